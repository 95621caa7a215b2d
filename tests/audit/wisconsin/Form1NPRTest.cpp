/*
 * Sets out, row by row, the entries on Wisconsin's Form 1NPR, its second and third parts and the
 * legal residence questionnaire, with the findings they must give. Each test passes its table to
 * expectFormCases() together with the form under audit; a line that names a form of its own
 * belongs to that form instead, such as a residency mark on the information worksheet. Many
 * findings have a neighbouring row that comes close and must stay silent, so a change to a
 * condition should keep both.
 */
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/LegalResidence.h"
#include "tests/audit/wisconsin/FormCases.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// No lines are entered, which shows that these instructions don't depend on any amount or attached
// statement.
TEST(Form1NPRChecks, EveryPaperReturnGetsThreeInstructions) {
    EXPECT_THAT(auditLines(kFormID_WIForm1NPR, {}, kPaperAttachments).lines,
                ElementsAre(HasSubstr("not staple"), HasSubstr("federal income tax return"),
                            HasSubstr("Form W-222")));
}

TEST(Form1NPRChecks, Income) {
    using namespace Form1NPR;
    // Shared by two rows: a state without an agreement, and exempt wages with no state at all.
    // Both are reported at the state, where the filer has to act.
    const Expected noAgreement = error(kBothChecks, reciprocityState, "reciprocal agreements");
    // Several findings need two entries together. A lump sum of 1 is silent until Wisconsin
    // pensions are entered too, and wages call for an explanation just when the adjusted figure
    // differs, as 8 does from 9. Other income without a description is noted at the description.
    // The child's income row therefore enters "Prize", which leaves the Form 8814 note, placed at
    // the amount, as its sole finding.
    const std::vector<FormCase> cases{
        {"reciprocity", {{reciprocityState, "mn"}, {reciprocityWages, 1}}, {}},
        {"no agreement", {{reciprocityState, "WI"}}, {noAgreement}},
        {"exempt wages without a state", {{reciprocityWages, 1}}, {noAgreement}},
        {"wages as on the W-2", {{stateWages, 9}, {adjustedStateWages, 9}}, {}},
        {"wages changed",
         {{stateWages, 9}, {adjustedStateWages, 8}},
         {listItem("explanation of the difference")}},
        {"lump sum, not taxed", {{lumpSumDistribution, 1}}, {}},
        {"lump sum",
         {{lumpSumDistribution, 1}, {pensionsWisconsin, 1}},
         {note(kErrorCheck, lumpSumDistribution, "multiple beneficiary")}},
        {"unemployment",
         {{unemploymentWhileResident, 1}},
         {note(kErrorCheck, unemploymentWhileResident, "railroad")}},
        {"other income",
         {{otherIncomeWisconsin, 1}},
         {note(kErrorCheck, otherIncomeDescription, "Descriptions")}},
        {"child's income",
         {{otherIncomeWisconsin, 1},
          {otherIncomeDescription, "Prize"},
          {Fed8814::childIncome, 1, kFormID_Fed8814}},
         {note(kErrorCheck, otherIncomeWisconsin, "Form 8814")}},
    };
    expectFormCases(kFormID_WIForm1NPR, {}, cases);
}

TEST(Form1NPRChecks, Adjustments) {
    using namespace Form1NPRPart2;
    // Takes the Wisconsin line, since the note appears at the empty column and not at the federal
    // amount that causes it.
    const auto emptyShare = [](FieldID line) {
        return note(kErrorCheck, line, "you may need to complete this line");
    };
    // A payer ID with no amounts is enough to have the statement listed, but just for a filer
    // marked as part-year or nonresident; the row without that mark expects nothing.
    const Line form1099G{Fed1099G::payerID, "39-1234567", kFormID_Fed1099G};
    // The Wisconsin share may differ from the federal amount: 1 beside 2 passes, and a blank is
    // what draws the note. Moving expenses are noted once a part-year resident is involved, and
    // the spouse alone suffices.
    const std::vector<FormCase> cases{
        {"federal column only",
         {{iraDeductionFederal, 1}, {selfEmploymentTaxFederal, 1}, {retirementPlansFederal, 1}},
         {emptyShare(iraDeductionWisconsin), emptyShare(selfEmploymentTaxWisconsin),
          emptyShare(retirementPlansWisconsin)}},
        {"both columns", {{iraDeductionFederal, 2}, {iraDeductionWisconsin, 1}}, {}},
        {"residents' move", {{movingExpensesWisconsin, 1}}, {}},
        {"part-year spouse's move",
         {{movingExpensesWisconsin, 1}, {Info::spousePartYearResident, true, kFormID_WIInfo}},
         {note(kErrorCheck, movingExpensesWisconsin, "moves into or within Wisconsin")}},
        {"other adjustments",
         {{otherAdjustmentsWisconsin, 1}},
         {note(kErrorCheck, otherAdjustmentsWisconsin, "line 30")}},
        {"Form 1099-G of a Form 1 filer", {form1099G}, {}},
        {"Form 1099-G",
         {form1099G, {Info::partYearOrNonresident, true, kFormID_WIInfo}},
         {listItem("1099-G to your Wisconsin Form 1NPR.")}},
    };
    expectFormCases(kFormID_WIForm1NPRPart2, {}, cases);
}

TEST(Form1NPRChecks, CreditsAndPayments) {
    using namespace Form1NPRPart3;
    // Pairs the veterans' credit with one competing line, so the rows differ in nothing but that
    // line.
    const auto veteranWith = [](const Line& other) { return std::vector<Line>{{veteransCredit, 1}, other}; };
    const Expected taxBills = listItem("property tax bills");
    // The error comes on top of the request for tax bills, which the credit calls for by itself,
    // and doesn't replace it. Order matters in this list.
    const std::vector<Expected> doubleRelief{
        taxBills, error(kBothChecks, veteransCredit, "Form 1NPR Lines 42a and 42b")};
    // A state code of "77" gets Schedule OS and no more, while a nonresident's "IA" also draws a
    // request to confirm the state and a note at the credit. The competing relief may sit on
    // another part of the form: the homeowner's credit is on part 2, the farmland amount on this
    // one, and both give the same error. Schedule U is called for by its checkbox or by
    // underpayment interest, either one alone.
    const std::vector<FormCase> cases{
        {"other taxes",
         {{minimumTax, 1}, {retirementPenalty, 1}, {recyclingSurcharge, 1}, {scheduleHRAmount, 1}},
         {listItem("Schedule MT to your Wisconsin Form 1NPR."), listItem("5330 to your Form 1NPR."),
          listItem("Schedule RS"), listItem("Schedule HR")}},
        {"payments",
         {{taxWithheld, 1}, {farmlandCreditFC, 1}, {homesteadCredit, 1}},
         {listItem("withholding statements"), listItem("Schedule FC to"), listItem("Schedule H to")}},
        {"credits",
         {{earnedIncomeCredit, 1},
          {farmlandCreditFCA, 1},
          {repaymentCredit, 1},
          {Credits::filmServices, 1, kFormID_WICreditsWorksheet}},
         {listItem("Schedule EIC"), listItem("Schedule FC-A"), listItem("repayment of income"),
          listItem("Schedule FP")}},
        {"other state by code", {{otherStateCredit, 1}, {otherStateCode, "77"}}, {listItem("Schedule OS")}},
        {"nonresident's other state",
         {{otherStateCredit, 1}, {otherStateCode, "IA"}, {Info::taxpayerNonresident, true, kFormID_WIInfo}},
         {listItem("Schedule OS"), note(kBothChecks, otherStateCode, "Please confirm"),
          note(kErrorCheck, otherStateCredit, "tax-option (S) corporation")}},
        {"veteran", {{veteransCredit, 1}}, {taxBills}},
        {"veteran and homeowner", veteranWith({Form1NPRPart2::homeownersCredit, 1, kFormID_WIForm1NPRPart2}),
         doubleRelief},
        {"veteran and farmer", veteranWith({scheduleFCAAmount, 1}), doubleRelief},
        {"Schedule U marked", {{scheduleUAttached, true}}, {listItem("Schedule U")}},
        {"amount owed",
         {{amountOwed, 9}, {underpaymentInterest, 1}},
         {listItem("payment to page 1", kPaperPayment), listItem("Schedule U")}},
    };
    expectFormCases(kFormID_WIForm1NPRPart3, {}, cases);
}

TEST(Form1NPRChecks, Designee) {
    using namespace Form1NPRPart3;
    // Fills in the name and phone number so that a row's findings can come from the PIN alone.
    const auto withPIN = [](const char* pin) {
        return std::vector<Line>{
            {designeeYes, true}, {designeeName, "Cy"}, {designeePhone, "555-0100"}, {designeePIN, pin}};
    };
    // Depends on the number of characters: "1234" and "123456" get it, "00000" and "1234x" don't.
    const Expected fiveDigits = missing(kErrorCheck, designeePIN, "do not enter all 00000");
    const Expected reminder = note(kBothChecks, designeePIN, "only digits");
    // The reminder comes with each row, whatever the PIN. Length is counted in characters and not
    // in UTF-8 bytes: "1234é" takes six bytes but has five characters and passes, while "12é3"
    // takes five bytes, has four characters and is reported. A blank PIN gets three findings: the
    // missing entry, the length and the reminder.
    const std::vector<FormCase> cases{
        {"no entries",
         {{designeeYes, true}},
         {missing(kErrorCheck, designeeName, "the name"),
          missing(kErrorCheck, designeePhone, "the phone number"),
          missing(kErrorCheck, designeePIN, "or check NO"), fiveDigits, reminder}},
        {"four digits", withPIN("1234"), {fiveDigits, reminder}},
        {"six digits", withPIN("123456"), {fiveDigits, reminder}},
        {"zeros", withPIN("00000"), {reminder}},
        {"a letter", withPIN("1234x"), {reminder}},
        {"five characters in six bytes", withPIN("1234é"), {reminder}},
        {"four characters in five bytes", withPIN("12é3"), {fiveDigits, reminder}},
    };
    expectFormCases(kFormID_WIForm1NPRPart3, {}, cases);
}

TEST(LegalResidenceChecks, AYesCallsForItsDetails) {
    using namespace LegalResidence;
    const auto lacks = [](FieldID entry, const char* textPart) {
        return missing(kErrorCheck, entry, textPart);
    };
    // One finding, placed at the question, covers both details, so giving just the state or just
    // the date still produces it.
    const Expected noResidence = lacks(establishedResidence, "State and/or date");
    // Asked for once, after the dates, however many ties to Wisconsin are answered with yes.
    const Expected unexplained = lacks(tiesExplanation, "explanation");
    // An answer counts as yes in any case, as "Yes", "YES" and "yes" show, but "Y" doesn't.
    // Listing for insurance calls for the explanation and no date. For a home that was owned, the
    // second answer picks the detail: yes asks for the date of disposal, no for the reason it was
    // kept.
    const std::vector<FormCase> cases{
        {"doesn't apply",
         {{appliesYes, false}, {movedIn, true}, {movedAway, true}, {renewedLicense, "Yes"}},
         {}},
        {"moved in", {{movedIn, true}}, {lacks(formerState, "legal residence from")}},
        {"moved back", {{movedBack, true}}, {lacks(moveDate, "moved from Wisconsin")}},
        {"residence without a date", {{establishedResidence, "Yes"}, {newState, "Iowa"}}, {noResidence}},
        {"residence without a state",
         {{establishedResidence, "Yes"}, {newResidenceDate, "05/01/2010"}},
         {noResidence}},
        {"ties to the new state",
         {{familyMoved, "Yes"},
          {registeredToVote, "YES"},
          {purchasedHome, "yes"},
          {obtainedLicense, "Yes"},
          {registeredVehicle, "Yes"},
          {filedResidentReturns, "Yes"}},
         {lacks(familyMovedDate, "spouse and children"), lacks(registeredToVoteDate, "to vote"),
          lacks(purchasedHomeDate, "a home"), lacks(obtainedLicenseDate, "driver's license"),
          lacks(registeredVehicleDate, "vehicle"), lacks(filedResidentReturnsYears, "Years")}},
        {"answered with a date", {{registeredToVote, "Yes"}, {registeredToVoteDate, "05/01/2010"}}, {}},
        {"not a yes", {{registeredToVote, "Y"}, {purchasedHome, "No"}}, {}},
        {"ties to Wisconsin",
         {{workedInWisconsin, "Yes"},
          {purchasedPlates, "Yes"},
          {renewedLicense, "Yes"},
          {votedInWisconsin, "Yes"},
          {attendedSchools, "Yes"},
          {sportingLicense, "Yes"}},
         {lacks(workedInWisconsinDate, "performed services"), lacks(purchasedPlatesDate, "plates"),
          lacks(renewedLicenseDate, "renewed"), lacks(votedInWisconsinDate, "voted"),
          lacks(attendedSchoolsDate, "schools"), lacks(sportingLicenseDate, "hunting"), unexplained}},
        {"a tie without a date", {{listedForInsurance, "Yes"}}, {unexplained}},
        {"an explained tie", {{tradeLicense, "Yes"}, {tiesExplanation, "Still practising"}}, {}},
        {"home sold",
         {{ownedHome, "Yes"}, {disposedOfHome, "Yes"}},
         {lacks(disposedOfHomeDate, "Date you disposed")}},
        {"home kept",
         {{ownedHome, "Yes"}, {disposedOfHome, "No"}},
         {lacks(disposedOfHomeWhyNot, "have not disposed")}},
    };
    // The questionnaire applies in each row unless the row overrides the line, as the first does
    // with false; its other answers then lead to no findings.
    expectFormCases(kFormID_WILegalResidence, {{appliesYes, true}}, cases);
}

}  // namespace
}  // namespace Testing
