/*
 * Runs the check command through the runner program and compares its exit status and output,
 * printed as text or, with --json, as an object of findings, items and verdict. check() supplies
 * the example file unless a test passes another, so the expected texts rest on the entries in
 * examples/findings.json. Status 1 goes with missing entries or errors, 0 with notes alone or a
 * list, and 2 with two lists asked for at once.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/support/RunnerProcess.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Far longer than the 79 characters that the e-file worksheet keeps of a reason, so a shortened
// one would not match.
const std::string kWithholdingReason =
    "Your state tax withholding amount (150.00) in box 17 equals or exceeds your state wage amount (150.00) "
    "on copy 2 in box 16 of your form (W-2). If this is correct, you must file your return on paper. To "
    "e-file your Wisconsin return, you will need to go back to the federal interview to form W-2 and correct "
    "your state information.";

RunResult check(std::vector<std::string> options, const std::string& file = "") {
    // The command and its file go in front of the options, so {"--efile"} becomes check, file,
    // --efile.
    options.insert(options.begin(),
                   {"check", file.empty() ? projectPath("examples/findings.json").string() : file});
    return runWi2010(options);
}

TEST(CheckCommand, ShowsEachFindingWithItsPlace) {
    const RunResult run = check({});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out,
                HasSubstr("Information worksheet, copy 1: Name of the village [WIInfo, villageName]\n"
                          "  missing: Name of the village you lived in.\n"));
    EXPECT_THAT(run.out, HasSubstr("School district [WIInfo, schoolDistrict]\n  tentative: \"Waunakee\"\n"));
    // The verdict on e-filing is printed only when --efile asks for it.
    EXPECT_THAT(run.out, Not(HasSubstr("E-filing")));

    const json result = json::parse(check({"--json"}).out);
    // JSON gives the field by its id, id104, where the printed text shows villageName.
    EXPECT_THAT(result["findings"], Contains(json::parse(R"({"type": 4, "form": "WIInfo", "copy": 1,
        "field": "id104", "text": "Name of the village you lived in."})")));
    EXPECT_EQ(result["refused"], false);
    EXPECT_EQ(result["reason"], nullptr);
}

TEST(CheckCommand, GivesTheWholeReasonOfARefusal) {
    const RunResult run = check({"--efile"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, StartsWith("The return as a whole\n  error: " + kWithholdingReason + "\n"));
    EXPECT_THAT(run.out, EndsWith("E-filing is refused: " + kWithholdingReason + "\n"));

    const json result = json::parse(check({"--efile", "--json"}).out);
    EXPECT_EQ(result["refused"], true);
    EXPECT_EQ(result["reason"], kWithholdingReason);
    // A null form is what the text prints as "The return as a whole".
    EXPECT_EQ(result["findings"][0]["form"], nullptr);
}

TEST(CheckCommand, NotesAloneAreNoFailure) {
    json file = json::parse(contentOf(projectPath("examples/findings.json")));
    // Index 1 is copy 2. Its state wages of 2999 now exceed the 150 withheld, which ends the
    // refusal, and the county and village name fill in what was missing, so that only a note is
    // left.
    file["federal"]["FedW2"][1]["state1Wages"] = 2999;
    file["state"]["WIInfo"][0].update({{"county", "Dane"}, {"villageName", "Waunakee"}});
    const TemporaryFolder folder;
    const std::string mended = folder.write("mended.json", file.dump());

    EXPECT_EQ(check({}, mended).status, 0);
    const RunResult run = check({"--efile"}, mended);
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("note: The federal wages and Wisconsin wages"));
    EXPECT_THAT(run.out, EndsWith("The return can be filed electronically.\n"));
}

TEST(CheckCommand, ShowsOneListAtATime) {
    const RunResult attachments = check({"--attachments"});
    EXPECT_EQ(attachments.status, 0);
    EXPECT_THAT(attachments.out,
                StartsWith("Attachments:\n    - attach a copy of your federal income tax return"));

    const json payment = json::parse(check({"--payment", "--json"}).out);
    EXPECT_EQ(payment["findings"], json::array());
    EXPECT_THAT(payment["items"][0].get<std::string>(), HasSubstr("write your Social Security number(s)"));

    EXPECT_EQ(check({"--attachments", "--efile"}).status, 2);
}

}  // namespace
}  // namespace Testing
