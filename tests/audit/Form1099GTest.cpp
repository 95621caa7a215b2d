/*
 * Tests the e-file checks of federal form 1099-G: complete entries, consistent amounts and
 * numbers, and a limit on the number of copies. statement() builds a copy that passes, and each
 * case then spoils, moves or removes an entry, so that a finding can be traced to that one change.
 * eFileChecks() runs the whole set of checks, while the last test calls audit1099GWithholding with
 * one bit at a time. On a separate return, made by filingSeparately(), the spouse's copies are
 * left out of both the checks and the count.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Info.h"
#include "tests/audit/SharedAudit.h"

namespace Testing {
namespace {

using namespace StateAuditMgmt;
using AuditType::EFileCheck;

// A statement that passes every check, but for `changes`.
FormEntries statement(const std::vector<FieldEntry>& changes = {}, CopyNumber copy = 1) {
    FormEntries form{kFormID_Fed1099G,
                     {{Fed1099G::taxpayer, true},
                      {Fed1099G::recipientSSN, "111-22-3333"},
                      {Fed1099G::payerName, "Workforce Development"},
                      {Fed1099G::payerStreet, "201 E Washington Ave"},
                      {Fed1099G::payerCity, "Madison"},
                      {Fed1099G::payerState, "WI"},
                      {Fed1099G::payerZip, "53703"},
                      {Fed1099G::payerPhone, "608-555-0100"},
                      {Fed1099G::payerID, "39-0000001"},
                      {Fed1099G::recipientStreet, "12 Elm St"},
                      {Fed1099G::recipientCity, "Madison"},
                      {Fed1099G::recipientState, "WI"},
                      {Fed1099G::recipientZip, "53703"},
                      {Fed1099G::unemployment, 4000},
                      {Fed1099G::stateCode, "WI"},
                      {Fed1099G::stateTaxWithheld, 200}},
                     copy};
    // Changes go last because a later entry for the same field replaces the earlier one. Put
    // first, they would be undone by the defaults.
    form.entries.insert(form.entries.end(), changes.begin(), changes.end());
    return form;
}

// Blanks the field with an empty value; the other entries stay as they are.
FormEntries without(FieldID field, CopyNumber copy = 1) {
    return statement({{field, {}}}, copy);
}

FormEntries spouses(CopyNumber copy) {
    return statement({{Fed1099G::taxpayer, false}, {Fed1099G::spouse, true}}, copy);
}

// Takes the forms by value, so that a caller's list can be used again without the added state
// forms.
std::vector<FormEntries> filingSeparately(std::vector<FormEntries> forms) {
    forms.push_back({kFormID_WIInfo, {{Info::fullYearResident, true}}});
    forms.push_back({kFormID_WIForm1, {{Form1::marriedSeparately, true}}});
    return forms;
}

// Limits left at their defaults restrict nothing, so the tests that pass none see only the
// findings about the entries.
SharedAudit::Checks eFileChecks(bool skipOtherState = true, Form1099GLimits limits = {}) {
    return [=](StateTaxFormAuditor& auditor) {
        auditor.audit1099GEFile(kNoAuditHelpID, kNoTopic, false, skipOtherState, limits);
    };
}

// Amounts count in whole dollars, rounded. Withholding of 0.50 becomes 1 and calls for the payer's
// and recipient's entries, while 0.49 becomes 0 and leaves only the finding about the missing
// state name. In the same way -0.50 is reported as negative and -0.49 is not.
TEST(Form1099G, AStatementWithWithholdingMustBeCompleteAndConsistent) {
    // The two numbers are compared by their digits: "11-122 3333" and "111-22-3333" both read
    // 111223333 and so match, but "-" and "" have no digits and are not reported as equal. On a
    // separate return a copy marked for the spouse, or for both filers, is passed over, while one
    // marked for neither is still checked.
    expectSharedCases(
        EFileCheck, eFileChecks(),
        {
            {"complete", "WI", {statement()}, {}},
            {"nothing withheld", "WI", {{kFormID_Fed1099G, {{Fed1099G::unemployment, -5}}}}, {}},
            {"only the amounts",
             "WI",
             {{kFormID_Fed1099G, {{Fed1099G::unemployment, 9}, {Fed1099G::stateTaxWithheld, 0.50}}, 3}},
             {"file your Wisconsin tax return complete the payer's name on federal form 1099G. To access",
              "payer's street address", "payer's city", "payer's state", "payer's zipcode",
              "recipient's street address", "recipient's city", "recipient's state", "recipient's zipcode",
              "on copy 3 of your form 1099-G without entering the state name on line 10a of the form."}},
            {"less than half a dollar withheld",
             "WI",
             {{kFormID_Fed1099G, {{Fed1099G::unemployment, 9}, {Fed1099G::stateTaxWithheld, 0.49}}, 3}},
             {"on copy 3 of your form 1099-G without entering the state name on line 10a of the form."}},
            {"one entry", "WI", {without(Fed1099G::recipientCity)}, {"recipient's city"}},
            {"negative", "WI", {statement({{kFed1099GFieldIDs.id24555, -0.50}})}, {"must be positive"}},
            {"negative by cents", "WI", {statement({{kFed1099GFieldIDs.id24555, -0.49}})}, {}},
            {"same number", "WI", {statement({{Fed1099G::payerID, "11-122 3333"}})}, {"(EIN) cannot match"}},
            {"two empty numbers",
             "WI",
             {statement({{Fed1099G::payerID, "-"}, {Fed1099G::recipientSSN, ""}})},
             {}},
            {"another state", "WI", {statement({{Fed1099G::stateCode, "MN"}})}, {}},
            {"a separate return passes over the spouse's copy",
             "WI",
             filingSeparately(
                 {statement(
                      {{Fed1099G::taxpayer, false}, {Fed1099G::spouse, true}, {Fed1099G::payerName, ""}}),
                  without(Fed1099G::unemployment, 2)}),
             {"on copy 2 of your form 1099-G without any unemployment compensation."}},
            {"a separate return keeps a copy marked for neither and passes over one marked for both",
             "WI",
             filingSeparately({statement({{Fed1099G::taxpayer, false}, {Fed1099G::payerName, ""}}),
                               statement({{Fed1099G::spouse, true}, {Fed1099G::payerCity, ""}}, 2)}),
             {"payer's name"}},
        });
}

// These findings refuse the return by their type alone. A reason is stored only by a report that
// asks for it, so callers must not expect one whenever refused is true.
TEST(Form1099G, FindingsRefuseWithoutAStoredReason) {
    const AuditResult result =
        SharedAudit().enter({without(Fed1099G::payerZip)}).run(EFileCheck, eFileChecks());
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.refusalReason, std::nullopt);
}

TEST(Form1099G, OtherStatesChooseOtherTests) {
    const int unlistedReturnType = 9;
    SharedAudit audit("WI", unlistedReturnType);
    // Copy 1 lacks unemployment compensation, which the other set of tests does not report. Copy 2
    // is reported because "wi" is not accepted as Wisconsin.
    audit.enter({without(Fed1099G::unemployment), statement({{Fed1099G::stateCode, "wi"}}, 2)});
    expectTexts(audit.run(EFileCheck, eFileChecks(false)), {"other than Wisconsin on your federal 1099G To"});
}

TEST(Form1099G, CopiesWithWithholdingAreLimited) {
    // Copy 4 has nothing withheld and does not count, which leaves one copy for the taxpayer and
    // two for the spouse.
    const std::vector<FormEntries> copies = {statement(), spouses(2), spouses(3),
                                             without(Fed1099G::stateTaxWithheld, 4)};
    // A limit may be reached but not passed: three copies fit a total of 3 and break a total of 2.
    // Filing separately leaves only the taxpayer's copy, which fits a total of 1. A spouse limit
    // given without a taxpayer limit has no effect, since two copies pass a limit of 1.
    const struct {
        Form1099GLimits limits;
        bool separately;
        int findings;
    } cases[] = {
        {{.total = 3}, false, 0},
        {{.total = 2}, false, 1},
        {{.total = 1}, true, 0},
        {{.taxpayer = 1, .spouse = 2}, false, 0},
        {{.taxpayer = 2, .spouse = 1}, false, 1},
        {{.spouse = 1}, false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        SharedAudit audit;
        audit.enter(each.separately ? filingSeparately(copies) : copies);
        // The text gives the count of both filers together, 3, even where only the spouse's limit
        // of 1 is broken by two copies.
        expectTexts(audit.run(EFileCheck, eFileChecks(true, each.limits)),
                    std::vector<std::string>(each.findings, "You have 3 copies of the federal 1099G"));
    }
}

// A copy that is marked for neither filer is the taxpayer's; one marked for both is the spouse's.
TEST(Form1099G, TheCopyLimitCountsUnmarkedCopiesForTheTaxpayer) {
    const FormEntries unmarked = statement({{Fed1099G::taxpayer, false}});
    const FormEntries both = statement({{Fed1099G::spouse, true}}, 2);
    // The spouse limit of 5 is out of reach, so in those rows only the taxpayer's count can cause
    // a finding. An unmarked copy beside an ordinary one makes two for the taxpayer and breaks the
    // limit of 1; beside a copy marked for both it stays the only one. A null text expects no
    // finding.
    const struct {
        std::vector<FormEntries> copies;
        Form1099GLimits limits;
        bool separately;
        const char* text;
    } cases[] = {
        {{unmarked, spouses(2)}, {.taxpayer = 1, .spouse = 1}, false, nullptr},
        {{unmarked, statement({}, 2)}, {.taxpayer = 1, .spouse = 5}, false, "You have 2 copies"},
        {{unmarked, both}, {.taxpayer = 1, .spouse = 5}, false, nullptr},
        {{unmarked, both}, {.total = 1}, true, nullptr},
        {{unmarked, spouses(2)}, {.total = 1}, true, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        SharedAudit audit;
        audit.enter(each.separately ? filingSeparately(each.copies) : each.copies);
        expectTexts(audit.run(EFileCheck, eFileChecks(true, each.limits)),
                    each.text ? std::vector<std::string>{each.text} : std::vector<std::string>{});
    }
}

TEST(Form1099G, EachBitSelectsItsOwnCheck) {
    SharedAudit audit;
    // The copies carry their causes side by side, so a bit that also set off another check would
    // add a text. Copy 3 serves two bits, as 200 withheld is both without unemployment
    // compensation and above it. Copy 7 has 200 of each, and equal amounts are not an excess.
    audit.enter({statement({{Fed1099G::payerID, "111223333"}}), without(Fed1099G::stateCode, 2),
                 without(Fed1099G::unemployment, 3),
                 statement({{Fed1099G::payerPhone, ""}, {Fed1099G::stateCode, "wi"}}, 4),
                 statement({{Fed1099G::payerPhone, ""}, {Fed1099G::stateCode, "MN"}}, 5),
                 without(Fed1099G::payerID, 6), statement({{Fed1099G::unemployment, 200}}, 7)});
    // Copies 4 and 5 both lack the payer's telephone number, yet only one finding is expected;
    // their state codes differ.
    const std::pair<int, const char*> cases[] = {
        {k1099GPayerIDIsRecipients, "(EIN) cannot match"},
        {k1099GStateNameMissing, "copy 2 of your form 1099-G without entering the state name"},
        {k1099GWithholdingWithoutUnemployment, "copy 3 of your form 1099-G without any"},
        {k1099GWithholdingAboveUnemployment, "copy 3 of your form 1099-G which exceeds"},
        {k1099GPayerPhoneMissing, "payer's telephone number"},
        {k1099GPayerIDMissing, "payer's ID on the federal form"},
    };
    for (const auto& each : cases) {
        const auto checks = [&](StateTaxFormAuditor& auditor) {
            auditor.audit1099GWithholding(kNoAuditHelpID, kNoTopic, false, each.first);
        };
        expectTexts(audit.run(EFileCheck, checks), {each.second});
    }
}

}  // namespace
}  // namespace Testing
