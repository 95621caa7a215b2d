/*
 * Sets out the entries on Wisconsin's Form 1 and its second part with the findings they must give:
 * papers to attach, notes, missing entries, errors and refusals. The tests go through
 * expectOnPage1() or expectOnPage3(), which add lines common to all rows and leave each row to
 * state what differs. Where a limit applies, rows sit directly on either side of it, so moving a
 * limit or changing whether it is inclusive breaks one of them. Findings are listed in the order
 * in which the audit reports them.
 */
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/ScheduleH.h"
#include "catalogue/state/ScheduleI.h"
#include "tests/audit/wisconsin/FormCases.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void expectOnPage1(const std::vector<FormCase>& cases) {
    // Gives the spouse a name and number in advance, since a joint return without them draws two
    // findings of its own. Rows can then mark a joint return freely, and the row that tests for a
    // missing spouse blanks both with {}.
    expectFormCases(kFormID_WIForm1, {{Form1::spouseFirstName, "Ben"}, {Form1::spouseSSN, "444-55-6666"}},
                    cases);
}

void expectOnPage3(const std::vector<FormCase>& cases) {
    // Residency is a line of the information worksheet, not of this form, so it is entered there
    // for every row.
    expectFormCases(kFormID_WIForm1Part2, {{Info::fullYearResident, true, kFormID_WIInfo}}, cases);
}

TEST(Form1Checks, APaperReturnCarriesTheFederalReturnAndItsStatements) {
    // A W-2 with wages, to bring out the instruction to attach copies of that form.
    const std::vector<Line> withW2{{FedW2::wages, 100, kFormID_FedW2}};
    EXPECT_THAT(auditLines(kFormID_WIForm1, withW2, kPaperAttachments).lines,
                ElementsAre(HasSubstr("federal income tax return"), HasSubstr("not staple"),
                            HasSubstr("copies of Forms W-2")));
    // With the same W-2, the e-file attachments must be empty: ElementsAre() without arguments
    // matches no lines at all.
    EXPECT_THAT(auditLines(kFormID_WIForm1, withW2, kEFileAttachments).lines, ElementsAre());
}

TEST(Form1Checks, Filers) {
    using namespace Form1;
    const Line died{FedInfo::taxpayerDateOfDeath, "06/01/2010", kFormID_FedInfo};
    // The refund is entered on the second part although page 1 is under audit, so the finding
    // about a decedent is expected on that other form, by way of on().
    const Line smallRefund{Form1Part2::refund, 50, kFormID_WIForm1Part2};
    // A decedent's return is refused when there is a refund and the return isn't joint; dropping
    // either condition silences it, and a refund of 50 is already enough. The fiscal year row
    // enters just the end year and expects the finding at the beginning of the year.
    expectOnPage1({
        {"fiscal year", {{fiscalYearEndYear, "2011"}}, {refusal(fiscalYearBegin, "fiscal year basis")}},
        {"joint without a spouse",
         {{marriedJointly, true}, {spouseFirstName, {}}, {spouseSSN, {}}},
         {missing(kEFileCheck, spouseFirstName,
                  "full name for married filing joint returns.  For instructions"),
          missing(kEFileCheck, spouseSSN, "number for married filing joint returns.  For instructions")}},
        {"any refund of a decedent",
         {died, smallRefund},
         {refusal(Form1Part2::refund, "Form I-804").on(kFormID_WIForm1Part2)}},
        {"decedent without a refund", {died}, {}},
        {"decedent on a joint return", {died, smallRefund, {marriedJointly, true}}, {}},
    });
}

TEST(Form1Checks, Additions) {
    using namespace Form1;
    // Code 53 brings this on in the first row of additions as in the fifth, so the search has to
    // cover the rows beyond the first. Code 54 with the same amount doesn't.
    const Expected scheduleT = refusal(otherAdditions, "Schedule T is not allowed");
    // An entered zero differs from a blank: a farm loss asks for non-farm income when that line is
    // empty and accepts 0 as an answer. The loss carryover is noted just for those filing
    // separately. The row for the second federal loss line expects its note at the first. More
    // than five additions give both an attachment to print and a refusal, in that order.
    expectOnPage1({
        {"loss carryover", {{federalNOLAddition, 1}}, {}},
        {"loss carryover, filing separately",
         {{federalNOLAddition, 1}, {marriedSeparately, true}},
         {note(kErrorCheck, federalNOLAddition, "only your loss carryover")}},
        {"farm loss", {{farmLoss, 1}}, {missing(kBothChecks, nonfarmIncome, "Non-farm")}},
        {"farm loss and no other income", {{farmLoss, 1}, {nonfarmIncome, 0}}, {}},
        {"federal loss", {{federalNOL2, 1}}, {note(kErrorCheck, federalNOL1, "publication 120")}},
        {"lump sum", {{lumpSumAddition, 1}}, {note(kErrorCheck, lumpSumAddition, "multiple beneficiary")}},
        {"basis of assets", {{assetBasisSubtraction, 1}}, {listItem("Wisconsin Schedule T")}},
        {"technology zone",
         {{technologyZoneAddition, 1}},
         {listItem("Schedule TC to your Wisconsin Form 1.")}},
        {"six additions",
         {{moreThanFiveAdditions, true}},
         {listItem("Other Addition codes. Since you have more than five Other Additions, you should print "
                   "the Other Additions Mini"),
          refusal(otherAdditions, "more than five Other Additions")}},
        {"Schedule T in row 1", {{additionRow1Code, "53"}, {otherAdditions, 1}}, {scheduleT}},
        {"Schedule T in row 5",
         {{additionRow1Code, "01"}, {additionRow5Code, "53"}, {otherAdditions, 1}},
         {scheduleT}},
        {"another code", {{additionRow1Code, "54"}, {otherAdditions, 1}}, {}},
    });
}

TEST(Form1Checks, Subtractions) {
    using namespace Form1;
    const auto retired = [](bool joint, int income) {
        return std::vector<Line>{{retirementIncomeSubtraction, 1},
                                 {marriedJointly, joint},
                                 {ScheduleI::federalAGI, income, kFormID_WIScheduleI}};
    };
    // Takes the status as a field, because each filing status is a separate mark on the
    // information worksheet. Unlike the retirement rows, income is read from Form 1 itself.
    const auto student = [](FieldID status, int income) {
        return std::vector<Line>{
            {tuitionSubtraction, 1}, {status, true, kFormID_WIInfo}, {federalAGI, income}};
    };
    // Draws a note while the subtraction for nontaxable income is blank; an amount of 1 there
    // silences it.
    const Line childIncome{Fed8814::childIncome, 1, kFormID_Fed8814};
    const Expected noExclusion = error(kBothChecks, retirementIncomeSubtraction, "Retirement Exclusion");
    const Expected noTuition = error(kBothChecks, tuitionSubtraction, "tuition expense subtraction");
    // Tuition is refused on reaching 50,000 when filing separately, 60,000 for single filers and
    // heads of household, and 100,000 jointly. Related entity expenses work the other way round:
    // exactly 100,000 passes, and 100,001 is the first amount to call for Schedule RT.
    expectOnPage1({
        {"child's income", {childIncome}, {note(kBothChecks, nontaxableIncomeSubtraction, "Form 8814")}},
        {"child's income subtracted", {childIncome, {nontaxableIncomeSubtraction, 1}}, {}},
        {"six subtractions",
         {{moreThanFiveSubtractions, true}},
         {listItem("more than five Other Subtraction, you"),
          refusal(otherSubtractions, "more than five Other Subtractions")}},
        {"retired, below", retired(false, 14'999), {}},
        {"retired, at the limit", retired(false, 15'000), {noExclusion}},
        {"retired jointly, below", retired(true, 29'999), {}},
        {"retired jointly, at the limit", retired(true, 30'000), {noExclusion}},
        {"tuition, separate, below", student(Info::marriedSeparately, 49'999), {}},
        {"tuition, separate", student(Info::marriedSeparately, 50'000), {noTuition}},
        {"tuition, single, below", student(Info::single, 59'999), {}},
        {"tuition, single", student(Info::single, 60'000), {noTuition}},
        {"tuition, head of household, below", student(Info::headOfHousehold, 59'999), {}},
        {"tuition, head of household", student(Info::headOfHousehold, 60'000), {noTuition}},
        {"tuition, joint, below", student(Info::marriedJointly, 99'999), {}},
        {"tuition, joint", student(Info::marriedJointly, 100'000), {noTuition}},
        {"Wisconsin loss", {{wisconsinNOLSubtraction, 1}}, {listItem("net operating loss carryforward")}},
        {"disability",
         {{disabilitySubtraction, 1}},
         {listItem("Schedule 2440W"), refusal(disabilitySubtraction, "Disability Income Exclusion")}},
        {"related entities, at the threshold", {{relatedEntityExpensesSubtraction, 100'000}}, {}},
        {"related entities", {{relatedEntityExpensesSubtraction, 100'001}}, {listItem("Schedule RT")}},
    });
}

TEST(Form1Checks, CreditsAndOtherTaxes) {
    using namespace Form1;
    const Expected scheduleOS = listItem("Schedule OS");
    const Expected otherState = refusal(otherStateCredit, "paid to other states");
    // The credit and the state code are checked separately. A credit without a code gives Schedule
    // OS, a refusal and the missing state; code "88" removes the last of these. A code of "MN"
    // with no credit gives just the request to confirm it. The married couple credit needs a joint
    // return, so the same amount of 1 passes with that mark and fails without it. Some credits and
    // taxes are both listed as an attachment and refused, while the historic credit is refused
    // alone.
    expectOnPage1({
        {"historic rehabilitation",
         {{historicRehabilitationCredit, 1}},
         {refusal(historicRehabilitationCredit, "Historic")}},
        {"minimum tax",
         {{minimumTax, 1}},
         {listItem("Schedule MT"), refusal(minimumTax, "Alternative Minimum Tax")}},
        {"married couple credit", {{marriedCoupleCredit, 1}, {marriedJointly, true}}, {}},
        {"married couple credit, not joint",
         {{marriedCoupleCredit, 1}},
         {error(kEFileCheck, marriedCoupleCredit, "must be Married filing Joint")}},
        {"other state unnamed",
         {{otherStateCredit, 1}},
         {scheduleOS, otherState, missing(kBothChecks, otherStateCode, "must enter the state")}},
        {"other state by code", {{otherStateCredit, 1}, {otherStateCode, "88"}}, {scheduleOS, otherState}},
        {"other state by name",
         {{otherStateCode, "MN"}},
         {note(kBothChecks, otherStateCode, "Please confirm")}},
        {"surcharge",
         {{recyclingSurcharge, 25}},
         {listItem("Schedule RS"), refusal(recyclingSurcharge, "recycling surcharge")}},
        {"penalties and film credit",
         {{scheduleHRAmount, 1},
          {retirementPenalty, 1},
          {Credits::refundableFilmServices, 1, kFormID_WICreditsWorksheet}},
         {listItem("Schedule HR"), listItem("5330 to your Form 1."), listItem("Schedule FP")}},
    });
}

TEST(Form1Checks, PaymentsAndRefundableCredits) {
    using namespace Form1Part2;
    // Keeps the veterans' credit constant and varies the one line that competes with it.
    const auto veteranWith = [](const Line& other) { return std::vector<Line>{{veteransCredit, 1}, other}; };
    const Expected taxBills = listItem("property tax bills");
    // The tax bills are wanted for the veterans' credit in any case; the error joins them when a
    // second relief is claimed. The renter's credit is on page 1 and the homestead amount on this
    // form, and either one triggers it.
    const std::vector<Expected> doubleRelief{taxBills,
                                             error(kBothChecks, veteransCredit, "Form 1 Lines 22a and 22b")};
    // A homestead credit by itself asks for nothing; Schedule H is listed once that schedule says
    // the return was already filed. Gifts are compared with the federal figure, so 9 against 9
    // passes and 8 against 9 is an error. A long-term care amount in one field is noted at
    // another, the adjustment. The 1099-G is listed on its payer ID, without any amount.
    expectOnPage3({
        {"papers",
         {{taxWithheld, 1}, {earnedIncomeCredit, 1}, {repaymentCredit, 1}, {scheduleUAttached, true}},
         {listItem("withholding statements"), listItem("Schedule EIC"), listItem("repayment of income"),
          listItem("Schedule U")}},
        {"Schedule FC",
         {{farmlandCreditFC, 1}},
         {listItem("Schedule FC to"), refusal(farmlandCreditFC, "Farmland")}},
        {"Schedule FC-A",
         {{farmlandCreditFCA, 1}},
         {listItem("Schedule FC-A to"), refusal(farmlandCreditFCA, "Farmland")}},
        {"underpayment",
         {{underpaymentInterest, 1}},
         {refusal(underpaymentInterest, "interest on underpayment")}},
        {"homestead credit", {{homesteadCredit, 1}}, {}},
        {"homestead credit, return filed",
         {{homesteadCredit, 1}, {ScheduleH::returnAlreadyFiled, true, kFormID_WIScheduleH}},
         {listItem("Schedule H")}},
        {"veteran", {{veteransCredit, 1}}, {taxBills}},
        {"veteran and renter", veteranWith({Form1::rentersCredit, 1, kFormID_WIForm1}), doubleRelief},
        {"veteran and homestead", veteranWith({scheduleHAmount, 1}), doubleRelief},
        {"Forms 1099",
         {{Fed1099G::payerID, "39-1234567", kFormID_Fed1099G},
          {kFed1099MiscFieldIDs.id21, "Acme", kFormID_Fed1099Misc}},
         {listItem("1099-G to your Wisconsin Form 1."), listItem("1099-MISC to your Wisconsin Form 1.")}},
        {"gifts as on the federal return", {{contributions, 9}, {federalContributions, 9}}, {}},
        {"gifts changed",
         {{contributions, 8}, {federalContributions, 9}},
         {error(kEFileCheck, contributions, "charitable")}},
        {"long-term care",
         {{longTermCareSubtracted, 1}},
         {note(kBothChecks, longTermCareAdjustment, "long-term care")}},
    });
}

TEST(Form1Checks, Designee) {
    using namespace Form1Part2;
    // Completes the designee's name and phone number, so that no finding but the PIN's can appear.
    const auto withPIN = [](const char* pin) {
        return std::vector<Line>{
            {designeeYes, true}, {designeeName, "Cy"}, {designeePhone, "555-0100"}, {designeePIN, pin}};
    };
    // The PIN is examined just when a designee is marked: "00000" passes without that mark and
    // counts as missing with it. A letter is an error of its own kind, while the two UTF-8 bytes
    // of "é" must go through without a finding. Here the findings belong to both checks, and there
    // is no standing reminder as on Form 1NPR.
    expectOnPage3({
        {"no entries",
         {{designeeYes, true}},
         {missing(kBothChecks, designeeName, "the name"),
          missing(kBothChecks, designeePhone, "the phone number"),
          missing(kBothChecks, designeePIN, "the PIN")}},
        {"no designee", {{designeePIN, "00000"}}, {}},
        {"zeros", withPIN("00000"), {missing(kBothChecks, designeePIN, "not all zeros")}},
        {"a letter", withPIN("1234x"), {error(kBothChecks, designeePIN, "numbers only")}},
        {"short", withPIN("12"), {}},
        {"beyond ASCII", withPIN("123é"), {}},
    });
}

}  // namespace
}  // namespace Testing
