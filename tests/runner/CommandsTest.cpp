/*
 * Runs the wi2010 program on example files and on small returns made here, and judges it from
 * outside: by exit status, by what it writes to its two output streams, and by the files it
 * leaves. Status 0 means success, 1 that a check found something or e-filing was refused, and 2
 * bad usage or bad input. The SmallReturn tests change one JSON document before they run a command
 * on it.
 */
#include <filesystem>
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "runner/PathText.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

std::string example(const std::string& name) {
    return projectPath("examples/" + name + ".json").string();
}

// The exit statuses of the error check and of the e-file check. Form 1NPR and Schedule H can't be e-filed.
struct Verdicts {
    int check;
    int efile;
};
// Keyed by file name without extension. The table must match the examples folder both ways, so a
// new example needs a row and a removed one must lose its row.
const std::map<std::string, Verdicts> kVerdicts = {
    {"efile", {0, 0}},     {"findings", {1, 1}}, {"investor", {0, 0}}, {"nonresident", {0, 1}},
    {"part-year", {0, 1}}, {"renter", {0, 1}},   {"resident", {0, 0}},
};

// Runs the commands that just print, then efile, which writes files. The e-file verdict serves
// twice: the check with --efile and the efile command itself must end with the same status.
void expectEveryCommandToRun(const std::string& file, Verdicts verdicts) {
    const struct {
        Words words;
        int status;
    } cases[] = {
        {{"calc", file}, 0},
        {{"check", file}, verdicts.check},
        {{"check", file, "--efile"}, verdicts.efile},
        {{"check", file, "--attachments"}, 0},
        {{"check", file, "--payment"}, 0},
        {{"print", file}, 0},
        {{"interview", file}, 0},
    };
    for (const auto& [words, status] : cases) {
        SCOPED_TRACE(testing::PrintToString(words));
        const RunResult run = runWi2010(words);
        EXPECT_EQ(run.status, status);
        EXPECT_NE(run.out, "");
        // Findings are a result, not a failure of the program, so they belong in the normal output
        // even when the status is 1.
        EXPECT_EQ(run.err, "");
    }

    const TemporaryFolder folder;
    const RunResult run = runWi2010({"efile", file, "--out", folder.path().string()});
    // A return that can't be e-filed must give a message on the error stream and no content in
    // state.tif; one that can must give the opposite.
    const bool filed = verdicts.efile == 0;
    EXPECT_EQ(run.status, verdicts.efile);
    EXPECT_EQ(run.err.empty(), filed) << run.err;
    EXPECT_EQ(contentOf(folder.path() / "state.tif").empty(), !filed);
}

TEST(Examples, EveryCommandRunsOnEachOfThem) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(projectPath("examples"))) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path());
        const auto verdicts = kVerdicts.find(entry.path().stem().string());
        // An assertion that ends the test, because the next line reads through the iterator and
        // must not do so at the end of the map.
        ASSERT_NE(verdicts, kVerdicts.end()) << "the example needs a row in kVerdicts";
        expectEveryCommandToRun(entry.path().string(), verdicts->second);
        ++count;
    }
    // The loop finds an example without a row; the count finds a row without an example.
    EXPECT_EQ(count, kVerdicts.size());
}

// A single resident with 150,000 of income, which leaves no standard deduction.
class SmallReturn : public testing::Test {
protected:
    // Writes the document as it stands at the moment of the call, so a test must make its changes
    // first and can run several commands on the same return. The options come after the file name.
    RunResult run(const std::string& command, const Words& options = {}) const {
        Words words = {command, folder.write("return.json", file.dump())};
        words.insert(words.end(), options.begin(), options.end());
        return runWi2010(words);
    }
    // The full line that the program prints for a complaint about the file: program name, path,
    // text and line end.
    std::string message(const std::string& text) const {
        return "wi2010: " + (folder.path() / "return.json").string() + ": " + text + "\n";
    }

    const TemporaryFolder folder;
    // GoogleTest makes a new fixture object for each test, so changes to this document don't reach
    // the next one.
    json file = json::parse(R"({"federal": {"FedForm1": [{
        "taxpayerFirstName": "Ada", "taxpayerSSN": "111-22-3333", "state": "WI", "filingStatus": 1,
        "adjustedGrossIncome": 150000}]}})");
};

TEST_F(SmallReturn, CalcShowsTheSummary) {
    // The tax is fixed by an override, so the expected refund can be followed by hand: 4000.50
    // withheld is rounded up to 4,001, and 4,001 less 2,800 is 1,201.
    file["state"]["WIForm1"] = json::parse(R"([{"id134": {"override": 2800}}])");
    file["federal"]["FedW2"] = json::parse(R"([{"state1Code": "WI", "state1TaxWithheld": 4000.50}])");
    EXPECT_EQ(run("calc").out,
              "2010 Wisconsin Tax Summary\n"
              "  Federal AGI                      150,000\n"
              "  Wisconsin Additions                    0\n"
              "  Wisconsin Subtractions                 0\n"
              "  Wisconsin AGI                    150,000\n"
              "  Wisconsin Tax                      2,800\n"
              "  Wisconsin Tax Payments             4,001\n"
              "  Wisconsin Refund                   1,201\n"
              "  Amount You Owe                         0\n");
}

TEST_F(SmallReturn, CalcAsJsonGivesTheFilledFieldsInNaturalUnits) {
    file["state"]["WIEstimatedTax"] = json::parse(R"([{
        "ratio": {"override": 0.75}, "voucher1AmountInCents": {"override": 12.34}}])");
    // The first copy is left out and the second is present but empty, two cases that the output
    // must keep apart.
    file["state"]["WIRentCertificate"] = json::parse("[null, {}]");
    const json result = json::parse(run("calc", {"--json"}).out);

    EXPECT_EQ(result.size(), 3U);
    // One entry for each of the eight lines that the plain summary shows.
    EXPECT_EQ(result.at("summary").size(), 8U);
    EXPECT_EQ(result.at("summary").at(0), json::parse(R"({"label": "Federal AGI", "amount": 150000})"));
    EXPECT_THAT(result.at("rounds").get<int>(), testing::AllOf(testing::Ge(2), testing::Le(10)));

    const json& state = result.at("state");
    const json& form1 = state.at("WIForm1").at(0);
    // Compares the text of the number, not its value, so an amount written as 149300.0 would fail.
    // It is 700 less than the income of 150,000.
    EXPECT_EQ(form1.at("id133").dump(), "149300");
    EXPECT_EQ(form1.at("id20"), "111-22-3333");
    EXPECT_EQ(form1.at("id30"), true);
    EXPECT_FALSE(form1.contains("id31")) << "a box that isn't marked";
    // Ratios and amounts in cents come out as they are entered, 0.75 and 12.34, not in a unit used
    // for storage.
    EXPECT_EQ(state.at("WIEstimatedTax").at(0).at("id24"), 0.75);
    EXPECT_EQ(state.at("WIEstimatedTax").at(0).at("id71"), 12.34);
    // The missing copy keeps its place as null; without it the second copy would move to index 0
    // and the output could not be matched with the input.
    EXPECT_EQ(state.at("WIRentCertificate").at(0), nullptr);
    EXPECT_TRUE(state.at("WIRentCertificate").at(1).is_object());
    EXPECT_FALSE(state.contains("FedForm1"));
}

TEST_F(SmallReturn, AChangedOrDroppedEntryIsReportedWithBothValues) {
    // Two of the four entries survive the calculation, the property taxes and the county, and must
    // not be reported. The income is entered under its id but reported under its name.
    file["state"]["WIForm1"] = json::parse(R"([{"id133": 5, "propertyTaxesPaid": 2400}])");
    file["state"]["WIInfo"] = json::parse(R"([{"county": "Dane", "spouseCountry": "Peru"}])");
    const RunResult result = run("calc");

    // Such a report is a notice: the command still succeeds, and the notice goes to the error
    // stream so that the summary stays clean.
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, StartsWith("2010 Wisconsin Tax Summary\n"));
    EXPECT_EQ(
        result.err,
        message("WIForm1, copy 1, taxableIncome: entered 5, but the calculation left 149300") +
            message(R"(WIInfo, copy 1, spouseCountry: entered "Peru", but the calculation left it empty)"));
}

// The file holds a FedForm1, and that decides. The override on the other box is undone and
// reported, and the income is still taken from FedForm1, as the unchanged 150,000 shows.
TEST_F(SmallReturn, TheMainFederalFormIsTheOneInTheFileEvenAgainstAnOverride) {
    file["federal"]["FedForm104"] = json::parse(R"([{"form1040A": {"override": true}}])");
    const RunResult result = run("calc");

    EXPECT_THAT(result.out, ContainsRegex("Federal AGI +150,000\n"));
    EXPECT_EQ(result.err,
              message("FedForm104, copy 1, form1040A: entered true, but the calculation left false"));
}

TEST_F(SmallReturn, AnAmountThatGrowsOutOfRangeIsBadInputAndGivesNoResult) {
    // The largest value of a signed 32-bit integer. It is valid as an entry, but the 100 of
    // interest added below takes the sum past the limit during the calculation.
    file["federal"]["FedForm1"][0]["adjustedGrossIncome"] = 2'147'483'647;
    file["federal"]["FedForm166"] =
        json::parse(R"([{"payerName": "City of Duluth", "taxExemptInterest": 100}])");
    const std::filesystem::path out = folder.path() / "out";

    // All four commands calculate first and so must fail alike: status 2 as for bad input, not the
    // 1 of a finding, and nothing in the output that might be taken for a result.
    for (const RunResult& result :
         {run("calc"), run("check"), run("print"), run("efile", {"--out", out.string()})}) {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, message("WIForm1, copy 1, incomeWithAdditions: the amount grows out of range"));
    }
    // The efile command must fail before it even creates its output folder.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Print texts differ from the values in JSON: the number 111-22-3333 loses its dashes and 149300
// gains two decimals. No tax was withheld, so an amount is due and a second address follows for
// the payment. The addresses must be the last thing printed.
TEST_F(SmallReturn, PrintShowsPrintTextsAndBothAddressesOfABalanceDue) {
    const std::string out = run("print").out;
    EXPECT_THAT(out, ContainsRegex("\n  Your social security number +111223333\n"));
    EXPECT_THAT(out, ContainsRegex("\n  Taxable income +149300\\.00\n"));
    EXPECT_THAT(out,
                EndsWith("\nMail the return to:\n"
                         "Wisconsin Department of Revenue\nP.O. Box 268\nMadison, WI 53790-0001\n"
                         "\nMail a payment that goes with a voucher to:\n"
                         "Wisconsin Department of Revenue\nP.O. Box 930208\nMilwaukee, WI 53293-0208\n"));
}

// The lines that aren't a form's fields.
Words printedHeadings(const std::string& name) {
    std::istringstream out(runWi2010({"print", example(name)}).out);
    Words headings;
    for (std::string line; std::getline(out, line);) {
        // Fields are printed with an indent, so a line that is neither empty nor indented is a
        // heading. The lines of the address pass this test too, which is why they appear in the
        // expected lists.
        if (!line.empty() && !line.starts_with(' ')) headings.push_back(line);
    }
    return headings;
}

TEST(PrintCommand, ShowsTheFormsInPrintOrderAndThenTheAddress) {
    // The list must match completely and in order, so an extra form in the output fails as well as
    // a missing one.
    EXPECT_THAT(printedHeadings("renter"),
                ElementsAre("Form 1", "Form 1, pages 3 and 4", "Schedule H", "Rent Certificate",
                            "Information worksheet", "Mail the return to:", "Wisconsin Department of Revenue",
                            "P.O. Box 34", "Madison, WI 53786-0001"));
    EXPECT_THAT(printedHeadings("part-year"),
                ElementsAre("Form 1NPR", "Form 1NPR, page 2", "Form 1NPR, page 3", "Information worksheet",
                            "Mail the return to:", "Wisconsin Department of Revenue", "P.O. Box 59",
                            "Madison, WI 53785-0001"));
}

TEST(CommandLine, BadUsageOrAnUnreadableFileGivesAMessageAndStatus2) {
    const std::string file = example("resident");
    const TemporaryFolder folder;
    const std::string missing = (folder.path() / "missing.json").string();
    // The rows cover a missing command, an unknown one, a missing file name, two commands at once,
    // an option that belongs to another command, and a path that doesn't exist or is a folder. The
    // message needs only to contain the given text.
    const struct {
        Words words;
        std::string message;
    } cases[] = {
        {{}, "--help"},
        {{"compute", file}, "--help"},
        {{"calc"}, "FILE"},
        {{"calc", file, "print", file}, "--help"},
        {{"print", file, "--json"}, "--json"},
        {{"calc", missing}, missing + ": the file can't be read"},
        {{"calc", folder.path().string()}, folder.path().string() + ": the file can't be read"},
    };
    for (const auto& [words, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(words));
        const RunResult run = runWi2010(words);
        EXPECT_EQ(run.status, 2);
        // Bad usage must leave the normal output empty, so that a script reading it gets nothing
        // to misread.
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(message));
    }
}

// Read as octal, as a leading zero means in C, 010 would become 8. The record must show ten,
// filled to three digits.
TEST(CommandLine, ASequenceNumberWithALeadingZeroIsDecimal) {
    const TemporaryFolder folder;
    runWi2010({"efile", example("efile"), "--out", folder.path().string(), "--sequence", "010"});
    EXPECT_THAT(contentOf(folder.path() / "state.tif"), ContainsRegex("D SYSTRTN +010 "));
}

// Names that no single-byte code page holds.
TEST(CommandLine, PathsAreReadAndShownInUtf8) {
    namespace fs = std::filesystem;
    using Runner::pathOf;
    using Runner::textOf;
    const TemporaryFolder folder;
    // Paths are made from UTF-8 text through pathOf and turned back through textOf. A path built
    // from a plain string would be read in the system's code page on Windows and lose these
    // characters.
    const fs::path file = folder.path() / pathOf("Zoë 日本.json");
    fs::copy_file(projectPath("examples/efile.json"), file);
    const fs::path out = folder.path() / pathOf("Ελλάδα");

    const RunResult run = runWi2010({"efile", textOf(file), "--out", textOf(out)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Wrote " + textOf(out / "federal.tif") + "\nWrote " + textOf(out / "state.tif") + "\n");
    // The file must equal the stored one byte for byte, so neither the name of the input nor that
    // of the folder may find its way into it.
    EXPECT_EQ(contentOf(out / "state.tif"), contentOf(projectPath("tests/tif/efile.tif")));

    const fs::path missing = folder.path() / pathOf("Zoë 日本 2.json");
    // The name must come through unharmed in an error message as well, not just when the file is
    // opened.
    EXPECT_EQ(runWi2010({"calc", textOf(missing)}).err,
              "wi2010: " + textOf(missing) + ": the file can't be read\n");
}

TEST(CommandLine, HelpNamesTheCommandsAndTheirOptions) {
    const struct {
        Words words;
        Words named;
    } cases[] = {
        {{"--help"}, {"  calc ", "  check ", "  print ", "  efile ", "  interview ", "Exit status"}},
        {{"check", "--help"}, {"FILE", "--efile", "--attachments", "--payment", "--json"}},
        {{"efile", "--help"}, {"--out", "--sequence"}},
    };
    // Help that was asked for is a success: status 0 and nothing on the error stream, unlike the
    // hint to --help after bad usage.
    for (const auto& [words, named] : cases) {
        const RunResult run = runWi2010(words);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // The command names are searched with the spaces around them, so they must stand in an
        // indented list; the word "print" inside a sentence isn't enough.
        for (const std::string& word : named) EXPECT_THAT(run.out, HasSubstr(word));
    }
}

}  // namespace
}  // namespace Testing
