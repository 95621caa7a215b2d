#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "runner/Commands.h"
#include "runner/ModuleLoader.h"

namespace Runner {
namespace {

// The option parser would read "010" as an octal number.
std::string withoutLeadingZeros(std::string number) {
    while (number.size() > 1 && number.front() == '0') number.erase(0, 1);
    return number;
}

struct CommandLine {
    CommandLine() {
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
        subcommand.add_option("FILE", options.file, "The return file (JSON)")->required();
        subcommand.callback([this, &command] { chosen = &command; });
        return subcommand;
    }

    void addCheck() {
        using enum AuditMgmt::AuditType;
        CLI::App& check = add("check", "Check the return for errors, or list what goes with it", runCheck);
        check.add_flag("--json", options.json, "Write JSON");

        CLI::App& instead = *check.add_option_group("Instead of the error check")->require_option(0, 1);
        const auto chooser = [this](AuditMgmt::AuditType type) {
            return [this, type] {
                options.auditType = type;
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
        efile.add_option("--out", options.outputFolder, "The folder for federal.tif and state.tif")
            ->required();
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

ExitStatus run(int argc, char** argv) {
    CommandLine line;
    try {
        line.app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return line.app.exit(error) == 0 ? kExitDone : kExitBadInput;
    }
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
