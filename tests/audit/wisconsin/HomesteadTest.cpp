/*
 * Checks the audit of Schedule H and of the rent certificate, mostly through case tables that
 * expectFormCases runs. Whether a homestead claim exists is decided by lines on other forms: the
 * credit on Form 1 or Form 1NPR and the residency answers on the information worksheet. The small
 * helpers build those lines, and the tests combine them to show which checks depend on a claim and
 * which do not. Many cases come in pairs on either side of a limit, so a changed limit shows up as
 * one failing neighbour.
 */
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/RentCertificate.h"
#include "catalogue/state/ScheduleH.h"
#include "tests/audit/wisconsin/FormCases.h"

namespace Testing {
namespace {

constexpr const char* kNoEFiling = "does not support e-filing of Wisconsin Schedule H";

// The credit lies outside the audited form, so the line has to name its own form.
Line creditOnForm1() {
    return {Form1Part2::homesteadCredit, 10, kFormID_WIForm1Part2};
}

Line creditOnForm1NPR() {
    return {Form1NPRPart3::homesteadCredit, 10, kFormID_WIForm1NPRPart3};
}

// Passing false unmarks a box that the common lines have marked.
Line answer(FieldID box, bool marked = true) {
    return {box, marked, kFormID_WIInfo};
}

// The common answer makes the taxpayer a full-year resident, without which the claim cases below
// would raise nothing; a case can take it back.
void expectOnScheduleH(const std::vector<FormCase>& cases) {
    expectFormCases(kFormID_WIScheduleH, {answer(Info::taxpayerFullYearResident)}, cases);
}

// Two limits are tested. Household income of 24,679 still counts as a claim and 24,680 does not,
// which also silences the home sale item. Residency is met by either spouse: with the taxpayer's
// box unmarked, the spouse's box alone brings the refusal back.
TEST(ScheduleHChecks, EveryClaimThatCanEarnACreditIsChecked) {
    using namespace ScheduleH;
    // A refusal is on no form by default, but this one is reported on the schedule itself.
    const Expected refused = refusal(homesteadCredit, kNoEFiling).on(kFormID_WIScheduleH);
    const Line nonresident = answer(Info::taxpayerFullYearResident, false);
    expectOnScheduleH({
        {"24,500", {creditOnForm1(), {householdIncome, 24'500}}, {refused}},
        {"24,679",
         {creditOnForm1(), {householdIncome, 24'679}, {homeSaleGain, 1}},
         {refused, listItem("principal residence")}},
        {"24,680", {creditOnForm1(), {householdIncome, 24'680}, {homeSaleGain, 1}}, {}},
        {"no resident", {creditOnForm1(), nonresident}, {}},
        {"resident spouse", {creditOnForm1(), nonresident, answer(Info::spouseFullYearResident)}, {refused}},
    });
}

TEST(ScheduleHChecks, Questions) {
    using namespace ScheduleH;
    const Expected senior = listItem("age 65 or over");
    // An amount of 0 counts as an answer: in "complete answers", landValue 0 is enough to silence
    // the Schedule 1 note. A marital change without becameMarried is worded as a divorce, so
    // "divorced" needs no box of its own. The apartment note is placed on the street field, not on
    // the apartment that triggers it.
    expectOnScheduleH({
        {"64", {{age, 64}}, {}},
        {"65", {{age, 65}}, {senior}},
        {"spouse 65", {{spouse65OrOver, true}}, {senior}},
        {"nursing home",
         {{nursingHomeYes, true}},
         {missing(kErrorCheck, nursingHomeDate, "Date you entered"),
          missing(kErrorCheck, nursingHomeAddress, "Name and address")}},
        {"over an acre", {{overOneAcre, true}}, {note(kErrorCheck, landValue, "Schedule 1")}},
        {"married",
         {{maritalChangeYes, true}, {becameMarried, true}},
         {missing(kErrorCheck, maritalChangeDate, "became married in 2010.")}},
        {"divorced",
         {{maritalChangeYes, true}},
         {missing(kErrorCheck, maritalChangeDate, "became divorced in 2010.")}},
        {"assistance", {{receivedAssistance, true}}, {note(kErrorCheck, publicAssistance, "Schedule 3")}},
        {"complete answers",
         {{overOneAcre, true},
          {landValue, 0},
          {maritalChangeYes, true},
          {maritalChangeDate, "05/01/2010"},
          {receivedAssistance, true},
          {publicAssistance, 1}},
         {}},
        {"apartment", {{apartment, "4"}}, {note(kBothChecks, street, "suite or lot number")}},
        {"return filed", {{returnAlreadyFiled, true}}, {listItem("'Duplicate'")}},
    });
}

TEST(ScheduleHChecks, IncomeTaxesAndRent) {
    using namespace ScheduleH;
    const Expected landlord = listItem("statement from your landlord");
    // The two tax cases differ by the credit line alone: without it, the same property tax raises
    // nothing. With it, three runs respond, and the disclosure note has neither field nor form,
    // hence the explicit null form. On Form 1NPR the tax bill is also listed for an e-filed
    // return, and no refusal follows.
    expectOnScheduleH({
        {"income to explain",
         {{pensions, 1}, {nonfilerIncome, 1}, {otherTaxableIncome, 1}},
         {listItem("\"Rollover\""), listItem("income tax return for 2010."),
          listItem("other taxable income")}},
        {"dependents",
         {{dependents, 1}},
         {note(kErrorCheck, dependents, "more than six months"),
          note(kErrorCheck, dependents, "temporary absences")}},
        {"taxes without a credit", {{propertyTax, 1}, {taxesAndRent, 1}, answer(Info::fullYearResident)}, {}},
        {"claim on Form 1",
         {{propertyTax, 1}, {taxesAndRent, 1}, answer(Info::fullYearResident), creditOnForm1()},
         {refusal(homesteadCredit, kNoEFiling).on(kFormID_WIScheduleH),
          note(kErrorCheck, kNullFieldID, "disclosure requirements").on(kNullFormID),
          listItem("tax bill(s)")}},
        {"claim on Form 1NPR",
         {answer(Info::partYearOrNonresident), creditOnForm1NPR()},
         {listItem("tax bill(s)", kAllAttachments)}},
        {"rent with heat",
         {{rentWithHeat, 1}},
         {note(kBothChecks, rentWithHeat, "override rent amount"), landlord}},
        {"rent without heat",
         {{rentWithoutHeat, 1}},
         {note(kBothChecks, rentWithoutHeat, "override rent amount"), landlord}},
        {"mixed use",
         {{mixedUseTotal, 1}},
         {missing(kErrorCheck, personalUsePercent, "Enter the percentage")}},
        {"mixed use with a percentage", {{mixedUseTotal, 1}, {personalUsePercent, 60}}, {}},
    });
}

TEST(RentCertificateChecks, AHomesteadClaimNeedsThePropertyAndTheTimeRented) {
    using namespace RentCertificate;
    // The time is split over the first and the fourth period, so the expected results hold just
    // when both are added: 6 + 6 gives a full 12 months, while 6 alone would be listed as short.
    const auto rented = [](FieldID unit, int first, int last) {
        return std::vector<Line>{{unit, true}, {periodLength1, first}, {periodLength4, last}};
    };
    // A full year is silent, less gives a list item and more gives an error: 300 + 64 = 364 days
    // is short, 365 fits and 366 is too long. The short-period item is for paper when counted in
    // months, but for both kinds of attachments when counted in days. In the first case
    // heatIncluded is marked because rent without a heat answer raises a note of its own.
    const std::vector<FormCase> cases{
        {"half an address, one date",
         {{occupancyRent, 1}, {heatIncluded, true}, {street, "12 Elm St"}, {rentedFrom, "01/01/2010"}},
         {missing(kErrorCheck, street, "Address of property"),
          missing(kErrorCheck, rentedFrom, "listed in line 3.")}},
        {"11 months", rented(countedInMonths, 6, 5), {listItem("less than 12 months")}},
        {"12 months", rented(countedInMonths, 6, 6), {}},
        {"13 months",
         rented(countedInMonths, 6, 7),
         {error(kBothChecks, periodLength1, "exceeds 12 months")}},
        {"364 days", rented(countedInDays, 300, 64), {listItem("less than 365 days", kAllAttachments)}},
        {"365 days", rented(countedInDays, 300, 65), {}},
        {"366 days", rented(countedInDays, 300, 66), {error(kBothChecks, periodLength1, "exceeds 365 days")}},
    };
    // The same table must hold for both matching pairs: full-year resident with Form 1, and
    // part-year or nonresident with Form 1NPR.
    expectFormCases(kFormID_WIRentCertificate, {answer(Info::fullYearResident), creditOnForm1()}, cases);
    expectFormCases(kFormID_WIRentCertificate, {answer(Info::partYearOrNonresident), creditOnForm1NPR()},
                    cases);
}

TEST(RentCertificateChecks, WithoutAClaimOnTheFilersOwnFormOnlyTheRentIsChecked) {
    using namespace RentCertificate;
    // Thirteen months in one period is an error when the claim matches the residency, but is
    // silent here. The rent checks still work: services of 9 against a rent share of 9 pass and 10
    // raises the note, and marking either heat box answers the heat question.
    const std::vector<FormCase> cases{
        {"13 months", {{countedInMonths, true}, {periodLength1, 13}}, {}},
        {"services equal to the rent", {{foodAndServices, 9}, {renterShare, 9}}, {}},
        {"services above the rent",
         {{foodAndServices, 10}, {renterShare, 9}},
         {note(kErrorCheck, occupancyRent, "food and services")}},
        {"heat unanswered",
         {{occupancyRent, 1}},
         {note(kErrorCheck, heatIncluded, "in your rent  NOTE: For Schedule H")}},
        {"heat answered", {{occupancyRent, 1}, {heatNotIncluded, true}}, {}},
    };
    // The credit is on Form 1NPR although the filer is a full-year resident, so it does not count
    // as a claim on the filer's own form.
    expectFormCases(kFormID_WIRentCertificate, {answer(Info::fullYearResident), creditOnForm1NPR()}, cases);
}

TEST(RentCertificateChecks, EachCertificateIsCheckedOnItsOwn) {
    // The rent is entered on copy 2 alone. Copy 1 is created empty by the audit and must stay
    // silent, which shows that neither copy's entries leak into the other's result.
    const std::vector<Line> lines{{RentCertificate::occupancyRent, 1, kFormID_WIRentCertificate, 2}};
    EXPECT_THAT(auditLines(kFormID_WIRentCertificate, lines, kErrorCheck, 1).findings, testing::IsEmpty());
    EXPECT_THAT(auditLines(kFormID_WIRentCertificate, lines, kErrorCheck, 2).findings,
                testing::ElementsAre(testing::Field(&AuditMgmt::Finding::copy, 2)));
}

}  // namespace
}  // namespace Testing
