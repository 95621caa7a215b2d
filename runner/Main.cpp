/*
 * Turns the command line into one command and the program's exit status. CommandLine declares the
 * subcommands and, while parsing, fills an Options object and remembers the chosen command. run
 * then loads the module that lies beside the executable and hands everything to execute.
 * Exceptions end in main: an InputError gives kExitBadInput, and any other standard exception
 * gives kExitFault.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include "runner/Commands.h"
#include "runner/ModuleLoader.h"
#include "runner/PathText.h"

namespace Runner {
namespace {

// The option parser would read "010" as an octal number.
std::string withoutLeadingZeros(std::string number) {
    while (number.size() > 1 && number.front() == '0') number.erase(0, 1);
    // The last character always stays: "010" gives "10", and "000" gives "0", which the range
    // check of --sequence then rejects.
    return number;
}

// The callback writes through the reference during the parse, so the path has to live at least
// until then.
CLI::Option* addPath(CLI::App& command, const std::string& name, std::filesystem::path& path,
                     const std::string& description) {
    return command.add_option_function<std::string>(
        name, [&path](const std::string& text) { path = pathOf(text); }, description);
}

// The callbacks hold this object's address and references to its options, so it has to stay in
// place until the parse is over.
struct CommandLine {
    CommandLine() {
        // On Windows too, a path that begins with a slash is a file rather than an option.
        app.allow_windows_style_options(false);
        // Exactly one subcommand is required, and its callback sets chosen, so chosen isn't null
        // after a parse that succeeds.
        app.require_subcommand(1);
        app.footer(
            "Exit status: 0 done; 1 the check found an error, or e-filing is refused; 2 bad usage or input;\n"
            "3 any other fault.");

        CLI::App& calc = add("calc", "Calculate the return and show its summary", runCalc);
        calc.add_flag("--json", options.json, "Write JSON, with every filled field");

        addCheck();

        add("print", "Show the forms that print, in print order, and the mailing address", runPrint);

        addEFile();

        add("interview", "Show the interview's topics and which of them apply", runInterview);
    }

    CLI::App& add(const std::string& name, const std::string& description, Command& command) {
        CLI::App& subcommand = *app.add_subcommand(name, description);
        addPath(subcommand, "FILE", options.file, "The return file (JSON)")->required();
        // The capture refers to the command function itself, not to the parameter, so it stays
        // valid after add returns.
        subcommand.callback([this, &command] { chosen = &command; });
        return subcommand;
    }

    void addCheck() {
        using enum AuditMgmt::AuditType;
        CLI::App& check = add("check", "Check the return for errors, or list what goes with it", runCheck);
        check.add_flag("--json", options.json, "Write JSON");

        // At most one of the three flags is accepted. Without any, auditType keeps its default,
        // the error check.
        CLI::App& instead = *check.add_option_group("Instead of the error check")->require_option(0, 1);
        const auto chooser = [this](AuditMgmt::AuditType type) {
            return [this, type] {
                options.auditType = type;
                // execute reads this before it settles the return, so the e-file check sees a
                // return that was calculated as filed electronically.
                options.efile = type == EFileCheck;
            };
        };
        instead.add_flag_callback("--efile", chooser(EFileCheck), "Check whether it can be e-filed");
        instead.add_flag_callback("--attachments", chooser(AttachmentList), "List what to attach");
        instead.add_flag_callback("--payment", chooser(PaymentList), "List the payment instructions");
    }

    void addEFile() {
        CLI::App& efile =
            add("efile", "Run the e-file check and, unless refused, write the data files", runEFile);
        efile.preparse_callback([this](std::size_t) { options.efile = true; });
        addPath(efile, "--out", options.outputFolder, "The folder for federal.tif and state.tif")->required();
        // Leading zeros go before the range is checked. The upper limit of 255 is what the
        // std::uint8_t in runEFile can hold.
        efile
            .add_option("--sequence", options.sequence,
                        "The state's position; above 1, it joins the existing state.tif")
            ->transform(withoutLeadingZeros)
            ->check(CLI::Range(1, 255));
    }

    CLI::App app{"Prepares a Wisconsin income tax return for 2010.", "wi2010"};
    Options options;
    Command* chosen = nullptr;
};

#ifdef _WIN32

// The C runtime gives the arguments in the code page; these are the same in UTF-8.
std::vector<std::string> argumentsInUtf8() {
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) throw std::runtime_error("the command line can't be read");
    std::vector<std::string> arguments;
    for (int index = 0; index < count; ++index) arguments.push_back(textOf(wide[index]));
    // The array and its strings are one block, which the caller has to free. The strings have been
    // converted by now, so nothing refers to it.
    LocalFree(wide);
    return arguments;
}

#endif

ExitStatus run(int argc, char** argv) {
#ifdef _WIN32
    std::vector<std::string> arguments = argumentsInUtf8();
    // These pointers lead into the strings of arguments, so that vector mustn't change while they
    // are in use. The null at the end follows the convention for argv, and argc doesn't count it.
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    argc = static_cast<int>(arguments.size());
    argv = words.data();
#endif
    CommandLine line;
    try {
        line.app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for a request for help, and exit then prints the text and returns 0.
        // Its various other codes are all mapped to kExitBadInput.
        return line.app.exit(error) == 0 ? kExitDone : kExitBadInput;
    }
    // Loading comes after the parse, so help and usage errors work without a module. The loader
    // has to outlive execute, because its destruction unloads the code that the module's pointers
    // lead to.
    const ModuleLoader loader(ModuleLoader::besideExecutable());
    return execute(*line.chosen, line.options, loader.module(), std::cout, std::cerr);
}

}  // namespace
}  // namespace Runner

int main(int argc, char** argv) {
    try {
        return Runner::run(argc, argv);
    } catch (const Runner::InputError& error) {
        std::cerr << "wi2010: " << error.what() << '\n';
        return Runner::kExitBadInput;
    } catch (const std::exception& error) {
        std::cerr << "wi2010: " << error.what() << '\n';
        return Runner::kExitFault;
    }
}
