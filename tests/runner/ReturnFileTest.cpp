/*
 * Checks how a return file in JSON is read and what a bad one reports. Good amounts are parsed in
 * process and compared as whole cents. Bad files are written to a temporary folder and given to
 * the program's calc command, which must end with status 2, print nothing and write one message
 * naming the file and the place. Small builders wrap a fragment in an otherwise valid file, so a
 * row shows only what matters.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/Statements.h"
#include "runner/ReturnFile.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestReturn.h"

namespace {

// Supplies the one main form that a file must have. The argument must not be empty, since a comma
// precedes it.
std::string withFederal(const std::string& forms) {
    return R"({"federal": {"FedForm1": [{}], )" + forms + "}}";
}

// The null skips copy 1, so the given fields land in copy 2.
std::string withW2(const std::string& fields) {
    return withFederal(R"("FedW2": [null, {)" + fields + "}]");
}

// Starts with one copy, so a count below 1 still gives one.
std::string emptyCopies(int count) {
    std::string list = "[{}";
    for (int i = 1; i < count; ++i) list += ", {}";
    return list + "]";
}

TEST(ReturnFile, AnAmountIsReadExactlyInItsFieldsUnit) {
    // An exponent is applied before the cents are taken: 5.2e4 is 52000.00, or 5200000 cents. The
    // last two rows are the ends of the 32-bit range.
    const struct {
        const char* written;
        long cents;
    } cases[] = {
        {"2900.40", 290040}, {"0.07", 7},   {"-19.990", -1999},          {"5.2e4", 5200000},
        {"1250E-3", 125},    {"-0.000", 0}, {"21474836.47", 2147483647}, {"-21474836.48", -2147483647 - 1}};
    for (const auto& [written, cents] : cases) {
        const auto file = Runner::parseReturnFile(withW2(R"("wages": )" + std::string(written)), "test");
        // Entry 0 is FedForm1. The null copy has a number but no entry, so FedW2 copy 2 comes
        // next.
        const Runner::CopyEntries& w2 = file.copies.at(1);
        EXPECT_EQ(w2.copy, 2);
        EXPECT_EQ(w2.entries.at(0).field->id, FedW2::wages);
        EXPECT_EQ(std::get<std::int32_t>(w2.entries.at(0).value), cents) << written;
    }
}

TEST(ReturnFile, ABadFileGetsOneMessageThatNamesThePlace) {
    const std::string noMainForm =
        "federal: expected exactly one of FedForm1, FedForm55 and FedForm87, as copy 1";
    // Several rows sit one step past a limit: 251 copies, one cent above 21474836.47, three
    // decimals. In the first row "tru" fills columns 12 to 14, so the error is at column 15. The
    // keys wages and id21 mean the same field, so giving both is a duplicate. U+0085 is a control
    // character outside ASCII.
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {"{\n  \"efile\": tru }", "line 2, column 15: not valid JSON"},
        {"", "line 1, column 1: not valid JSON"},
        {std::string(100'000, '['), "the JSON is nested too deeply"},
        {"[]", R"(expected an object with "federal" and "state")"},
        {R"({"city": {}})", R"(unknown key "city")"},
        {R"({"efile": true, "efile": true})", R"("efile" is given twice)"},
        {R"({"efile": 1})", "efile: expected true or false"},
        {"{}", noMainForm},
        {withFederal(R"("FedForm55": [{}])"), noMainForm},
        {R"({"federal": {"FedForm1": [null, {}]}})", noMainForm},
        {withFederal(R"("WIInfo": [{}])"), R"(federal: unknown form "WIInfo")"},
        {withFederal(R"("FedForm1": [{}])"), R"(federal: "FedForm1" is given twice)"},
        {withFederal(R"("FedW2": {})"), "FedW2: expected a list of copies"},
        {withFederal(R"("FedW2": )" + emptyCopies(251)), "FedW2: more than 250 copies"},
        {withFederal(R"("FedW2": [7])"), "FedW2, copy 1: expected an object of fields, or null"},
        {withW2(R"("tips\n": 1)"), R"(FedW2, copy 2: unknown field "tips\n")"},
        {withW2(R"("wages": 1, "id21": 1)"), "FedW2, copy 2, id21: the field is given twice"},
        {withW2(R"("wages": "1")"), "FedW2, copy 2, wages: expected an amount"},
        {withW2(R"("spouse": 1)"), "FedW2, copy 2, spouse: expected true or false"},
        {withW2(R"("id34": null)"), "FedW2, copy 2, id34: expected a text"},
        {withW2(R"("wages": {"override": 1, "tentative": 1})"),
         R"(FedW2, copy 2, wages: expected one key, "override" or "tentative")"},
        {withW2(R"("wages": 1.005)"), "FedW2, copy 2, wages: more than 2 decimals"},
        {withFederal(R"("FedForm2": [{"id9": 1.5}])"), "FedForm2, copy 1, id9: expected a whole number"},
        {withW2(R"("wages": 21474836.48)"), "FedW2, copy 2, wages: the amount is out of range"},
        {withW2(R"("wages": 1e300)"), "FedW2, copy 2, wages: the amount is out of range"},
        {withW2(R"("id34": "WIS")"),
         "FedW2, copy 2, id34: the text is too long: 3 bytes, and the field holds 2"},
        {withW2(R"("id8": "1\r\nD X")"), "FedW2, copy 2, id8: the text holds a control character"},
        {withW2(R"("id8": "1\u0085")"), "FedW2, copy 2, id8: the text holds a control character"},
        {withFederal(R"("FedInfo": [{"id9": "02/29/1970"}])"),
         "FedInfo, copy 1, id9: not a possible date (MM/DD/YYYY)"},
    };
    const Testing::TemporaryFolder folder;
    for (const auto& [json, message] : cases) {
        const std::string file = folder.write("bad.json", json);
        const Testing::RunResult result = Testing::runWi2010({"calc", file});
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("wi2010: ").append(file).append(": ").append(message).append("\n"));
    }
}

}  // namespace
