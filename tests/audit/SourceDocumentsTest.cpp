/*
 * Checks which findings the audit of federal source documents gives for W-2, W-2G and 1099
 * entries, and how they vary with the state of the return. Small builders turn amounts and codes
 * into form entries, the tables pair them with expected texts, and expectCases() runs each table
 * under one check mask as an e-file check. The last two tests look past the texts, at the refusal
 * flag, the stored reason and the place a finding points to.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "tests/audit/SharedAudit.h"

namespace Testing {
namespace {

using namespace StateAuditMgmt;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr FieldID kFederalFilingStatus{90001};

// Captures by value, so the returned function stays valid after `checks` and `asNotes` go out of
// scope here.
SharedAudit::Checks sourceDocs(std::uint16_t checks, bool asNotes = false) {
    return [=](StateTaxFormAuditor& auditor) {
        auditor.auditFederalSourceDocs(kNoAuditHelpID, kNoTopic, false, kFormID_WIInfo, checks, asNotes);
    };
}

void expectCases(std::uint16_t checks, const std::vector<SharedCase>& cases) {
    expectSharedCases(AuditType::EFileCheck, sourceDocs(checks), cases);
}

// Uses the fourth state line and always Minnesota, so a finding on a Wisconsin return shows that
// lines of other states are compared too.
FormEntries w2(double wages, double tax, CopyNumber copy = 1) {
    return {kFormID_FedW2,
            {{FedW2::state4Code, "MN"}, {FedW2::state4Wages, wages}, {FedW2::state4TaxWithheld, tax}},
            copy};
}

// Enters codes and no amounts, which leaves the pairing of the lines as the one thing a row
// varies. Lines not given are entered as empty strings.
FormEntries w2States(const char* first, const char* second, const char* third = "", const char* fourth = "") {
    return {kFormID_FedW2,
            {{FedW2::state1Code, first},
             {FedW2::state2Code, second},
             {FedW2::state3Code, third},
             {FedW2::state4Code, fourth}}};
}

FormEntries w2G(double winnings, double tax) {
    return {kFormID_FedW2G, {{FedW2G::winnings, winnings}, {FedW2G::stateTaxWithheld, tax}}};
}

FormEntries form1099G(double unemployment, double tax) {
    return {kFormID_Fed1099G, {{Fed1099G::unemployment, unemployment}, {Fed1099G::stateTaxWithheld, tax}}};
}

// Takes the gross and the state distribution separately, so a row can show which of the two a
// check reads.
FormEntries form1099R(double gross, double stateDistribution, double tax) {
    return {kFormID_Fed1099R,
            {{Fed1099R::grossDistribution, gross},
             {Fed1099R::state2Distribution, stateDistribution},
             {Fed1099R::state2TaxWithheld, tax}}};
}

// The finding starts at equality: 500.24 withheld from 500.25 passes, 500.25 from 500.25 doesn't.
// Tax of 0.01 on wages of 0 is reported as well, and on copy 250, so the search can't stop at the
// first absent copy. Virginia's limit is a quarter: 24.99 of 100 passes, while 25 of 100 and 10 of
// 40 are reported.
TEST(SourceDocuments, WithholdingMustStayBelowTheAmount) {
    // The state decides which 1099s are compared. With 10 withheld from 10 on both, Wisconsin
    // reports neither and Iowa just the 1099-G. The 1099-R is measured against the gross: Illinois
    // reports 10 of 10 despite a state distribution of 99, and Connecticut accepts 10 of 99
    // despite a state distribution of 10.
    expectCases(
        kSrcDocWithholdingRatio,
        {
            {"a cent below", "WI", {w2(500.25, 500.24), w2G(80, 79.99)}, {}},
            {"equal, on another state's line",
             "WI",
             {w2(500.25, 500.25)},
             {"Your state tax withholding amount (500.25) in box 17 equals or exceeds your state wage amount "
              "(500.25) on copy 1 in box 16 of your form (W-2). If this is correct, you must file your "
              "return "
              "on paper. To e-file your Wisconsin return, you will need to go back to the federal interview "
              "to form W-2 and correct your state information."}},
            {"no wages, after a gap in the copies",
             "WI",
             {w2(9, 1), w2(0, 0.01, 250)},
             {"on copy 250 in box"}},
            {"winnings",
             "WI",
             {w2G(80, 90)},
             {"Your first state withholding amount (90.00) equals or exceeds your winnings amount (80.00) on "
              "copy 1 of your form (W-2G). If this"}},
            {"Wisconsin skips the 1099s", "WI", {form1099G(10, 10), form1099R(10, 10, 10)}, {}},
            {"1099-R against the gross",
             "IL",
             {form1099R(10, 99, 10), form1099G(10, 10)},
             {"second state withholding amount (10.00) equals or exceeds your gross distribution amount "
              "(10.00)"}},
            {"1099-R below the gross", "CT", {form1099R(99, 10, 10)}, {}},
            {"1099-G",
             "IA",
             {form1099R(10, 10, 10), form1099G(10, 10)},
             {"your unemployment amount (10.00)"}},
            {"below a quarter", "VA", {w2(100, 24.99), form1099G(10, 10)}, {}},
            {"a quarter",
             "VA",
             {form1099R(40, 0, 10), w2(100, 25)},
             {"(25.00) in Box 17 equals or exceeds twenty-five percent of your state wage amount (100.00)",
              "interview to form 1099-R and correct your state 1099-R information."}},
        });
}

TEST(SourceDocuments, StateAmountsNeedTheirState) {
    // Holds the payer alone. Combined with form1099G(0, 1) it leaves the state wage as the single
    // gap West Virginia reports, and without amounts it gives no finding.
    const FormEntries payer{kFormID_Fed1099G, {{Fed1099G::payerName, "DWD"}, {Fed1099G::payerID, "39-1"}}};
    // On a W-2G the tax calls for a state name, and winnings of 9 without tax don't. On the 1099-R
    // it is the state distribution: 0.01 is reported, but a tax of 1 beside a distribution of 0
    // isn't. The first row enters the 1099-R before the W-2G and still expects the W-2G finding
    // first, so order comes from the audit and not from the entries.
    expectCases(kSrcDocStateDataComplete,
                {
                    {"in the order of the documents",
                     "WI",
                     {form1099R(9, 0.01, 0), w2G(9, 0.01), form1099G(9, 1)},
                     {"did not enter a state name on copy 1 of your form (W-2G). If",
                      "did not enter the state name on the second line on copy 1 of your form (1099-R). If"}},
                    {"no state amounts", "WI", {form1099R(9, 0, 1), w2G(9, 0)}, {}},
                    {"state named", "WI", {w2G(9, 1), {kFormID_FedW2G, {{FedW2G::stateCode, "MN"}}}}, {}},
                    {"two items",
                     "ME",
                     {form1099G(9, 1)},
                     {"You are missing Payer Name and/or Payer ID and state name on copy 1 of your form "
                      "(1099-G). If"}},
                    {"one item", "WV", {payer, form1099G(0, 1)}, {"You are missing state wage on copy 1"}},
                    {"no item", "WV", {payer}, {}},
                });
}

TEST(SourceDocuments, SomeStatesRefuseTwoLinesOfOneState) {
    const std::string onW2 = "abbreviation on a single Form (W-2 Copy 1). If this";
    const FormEntries twice{kFormID_Fed1099R, {{Fed1099R::state1Code, "WI"}, {Fed1099R::state2Code, "WI"}}};
    expectCases(
        kSrcDocDuplicateState,
        {
            {"not Wisconsin", "WI", {w2States("WI", "WI"), twice}, {}},
            {"any state on lines 1 and 2, once", "MD", {w2States("wi", "WI", "MD", "MD"), twice}, {onW2}},
            {"lines 1 and 3", "IL", {w2States("IL", "WI", "IL")}, {onW2}},
            {"lines 2 and 4", "IL", {w2States("WI", "IL", "MN", "IL")}, {onW2}},
            {"lines 3 and 4", "IL", {w2States("WI", "MN", "IL", "IL")}, {onW2}},
            {"another state on line 3", "IL", {w2States("WI", "IL", "WI")}, {}},
            {"empty lines", "IL", {w2States("", "")}, {}},
            {"1099-R", "MA", {w2States("MA", "MA"), twice}, {"single form (1099-R Copy 1). If this"}},
        });
}

TEST(SourceDocuments, NewYorkKnowsTwoLocalities) {
    // Puts the same values on the third line of a W-2 and the second of a 1099-R, so each row
    // gives either no finding or one for each form, the W-2 first.
    const auto local = [](const char* state, const char* locality, double tax) {
        return std::vector<FormEntries>{
            {kFormID_FedW2,
             {{FedW2::state3Code, state}, {FedW2::state3Locality, locality}, {FedW2::state3LocalTax, tax}}},
            {kFormID_Fed1099R,
             {{Fed1099R::state2Code, state},
              {Fed1099R::state2Locality, locality},
              {Fed1099R::state2LocalTax, tax}}}};
    };
    // An unknown locality is reported even with no local tax, a blank one just when there is tax:
    // "Albany" with 0 fails, "" with 0 passes, "" with 5 fails. Case doesn't matter for the state
    // or the locality. Lines of other states, and returns of other states, are left alone.
    expectCases(kSrcDocLocality,
                {
                    {"accepted", "NY", local("NY", "yonkers", 5), {}},
                    {"no local tax", "NY", local("NY", "", 0), {}},
                    {"another state's line", "NY", local("NJ", "Newark", 5), {}},
                    {"another state's return", "WI", local("NY", "Albany", 5), {}},
                    {"unknown",
                     "NY",
                     local("ny", "Albany", 0),
                     {"the W-2 topic in the federal interview.  Please open your Federal W-2 form",
                      "on the second line of your state data on copy 1 your form (1099-R). Please open"}},
                    {"missing",
                     "NY",
                     local("NY", "", 5),
                     {"in Box 20 of your state data on copy 1 of your form (W-2). Please open",
                      "did not enter the locality name on the second line"}},
                });
}

TEST(SourceDocuments, NameSuffixes) {
    // Sets the filing status along with the suffixes because it decides whether the spouse's
    // suffix is read at all: a single filer with "MD" in both gets one finding, for the taxpayer.
    const auto filers = [](int status, const char* taxpayer, const char* spouse) {
        return std::vector<FormEntries>{
            {kFormID_FedForm1, {{kFederalFilingStatus, status}}},
            {kFormID_FedInfo, {{FedInfo::taxpayerSuffix, taxpayer}, {FedInfo::spouseSuffix, spouse}}}};
    };
    // VI is accepted and VII is not, so the numerals have an upper end. South Carolina refuses the
    // JR that Wisconsin takes in either case.
    expectCases(kSrcDocNameSuffix,
                {
                    {"accepted", "WI", filers(kMarriedJointly, "jr", "VI"), {}},
                    {"no spouse", "WI", filers(kSingle, "MD", "MD"), {"Taxpayer suffix must only be one"}},
                    {"spouse", "WI", filers(kMarriedSeparately, "", "VII"), {"remove your suffix.  For"}},
                    {"none allowed", "SC", filers(kMarriedJointly, "", "JR"), {"or title in Spouse name"}},
                });
}

// The limit itself passes: 0.99 is reported, 1 is not. The first row uses copy 2 to show that the
// text names the copy at fault.
TEST(SourceDocuments, W2WagesMustBeAtLeastOneDollar) {
    expectCases(
        kSrcDocW2WagesUnderOneDollar,
        {
            {"99 cents", "WI", {{kFormID_FedW2, {{FedW2::wages, 0.99}}, 2}}, {"W-2, copy 2.To e-file"}},
            {"one dollar", "WI", {{kFormID_FedW2, {{FedW2::wages, 1}}}}, {}},
        });
}

TEST(SourceDocuments, EachBitSelectsItsOwnCheck) {
    // One set of statements serves all the masks, so a check that ran without its bit would add a
    // text and fail the row.
    const std::vector<FormEntries> statements = {
        form1099G(9, 1),
        w2States("wi", "WI", "MN", "WI"),
        {kFormID_FedW2,
         {{FedW2::state1TaxWithheld, 1},
          {FedW2::state2TaxWithheld, 1},
          {FedW2::state3TaxWithheld, 1},
          {FedW2::state4TaxWithheld, 1},
          {FedW2::state4EmployerID, "036"}}},
        {kFormID_Fed1099Misc,
         {{Fed1099Misc::state1Code, "MN"},
          {Fed1099Misc::state1TaxWithheld, 1},
          {Fed1099Misc::state2Code, "WI"},
          {Fed1099Misc::state2TaxWithheld, 1}}},
    };
    // All four W-2 lines carry tax, yet two findings are expected: three lines name Wisconsin, one
    // Minnesota, and the fourth alone has an employer ID. On the 1099-MISC both lines have tax and
    // just the Wisconsin one, the second, is reported. The last mask must find nothing in these
    // same statements.
    const struct {
        std::uint16_t checks;
        std::vector<std::string> texts;
        bool storesReason;
    } cases[] = {
        {kSrcDoc1099GStateWithholding, {"state withholdings on a 1099-G.  For instructions"}, false},
        {kSrcDoc1099GUnemployment, {"Unemployment Compensation on a 1099-G.  For instructions"}, false},
        {kSrcDocW2EmployerStateID, {"Box 15 on copy 1", "Box 15 on copy 1"}, true},
        {kSrcDoc1099MiscStateWithholding, {"on copy 1 on your form 1099-MISC on the 2nd line."}, true},
        {0xE00E, {}, false},
    };
    for (const auto& [checks, texts, storesReason] : cases) {
        SCOPED_TRACE(checks);
        const AuditResult result =
            SharedAudit().enter(statements).run(AuditType::EFileCheck, sourceDocs(checks));
        expectTexts(result, texts);
        EXPECT_EQ(result.refused, !texts.empty());
        // Kept apart from `refused` because the two 1099-G findings refuse the return without
        // storing a reason.
        EXPECT_EQ(result.refusalReason.has_value(), storesReason);
    }
}

TEST(SourceDocuments, AsNotesTheFindingsPointAtTheStatementAndRefuseNothing) {
    SharedAudit audit;
    audit.enter({w2(5, 5, 2)});
    // As a note, the finding carries the form, copy 2 and the wage field of the offending line,
    // with no help topic.
    const AuditResult notes = audit.run(AuditType::EFileCheck, sourceDocs(kSrcDocWithholdingRatio, true));
    EXPECT_THAT(notes.findings,
                ElementsAre(FieldsAre(kAuditMsgNote, kFormID_FedW2, 2, FedW2::state4Wages, _, "", _)));
    EXPECT_FALSE(notes.refused);

    // Audits the same return again, so the change from note to error comes from `asNotes` alone.
    // The error has no form or field and offers the way back to the federal interview instead.
    const AuditResult refusal = audit.run(AuditType::EFileCheck, sourceDocs(kSrcDocWithholdingRatio));
    // An assertion, since the next check reads findings[0] and must not run on an empty list.
    ASSERT_THAT(refusal.findings,
                ElementsAre(FieldsAre(kAuditMsgError, kNullFormID, 1, kNullFieldID, _,
                                      AuditMgmt::kStateAudit_HowToGoBackToFedInterview, _)));
    EXPECT_EQ(refusal.refusalReason, refusal.findings[0].text);
}

}  // namespace
}  // namespace Testing
