/*
 * Tests the three-page state return for people who were not full-year residents, from the income
 * split down to the refund or amount owed. A test builds a TestReturn, makes its entries, settles
 * it and then compares lines on the pages' views; what it expects are whole results, worked out by
 * hand in the remarks beside them. The chain under test is the same throughout: federal and
 * Wisconsin columns on the first page, then their ratio, the deduction and the prorated tax on the
 * second, then credits, payments and the balance on the third. The helpers that fill in many lines
 * at once are shared by tests with different residency, so one set of entries has to give
 * different results. The last test settles a return, changes its filing status and requires the
 * same pages as a new return.
 */
#include <gmock/gmock.h>

#include "catalogue/state/ScheduleI.h"
#include "tests/wicalc/MainFormReturns.h"

namespace Testing::MainForms {
namespace {

namespace Page1 = Form1NPR;
namespace Page2 = Form1NPRPart2;
namespace Page3 = Form1NPRPart3;

// The three pages are separate forms to the program, so an entry or a view has to name the page it
// belongs to.
constexpr FormID kPage1 = kFormID_WIForm1NPR;
constexpr FormID kPage2 = kFormID_WIForm1NPRPart2;
constexpr FormID kPage3 = kFormID_WIForm1NPRPart3;

TEST(Form1NPRReturns, TheExamplePartYearResidentGetsARefund) {
    TestReturn ret = TestReturn::fromExample("part-year");
    // Computed lines are read after settling; the views below depend on this call.
    ret.settle();

    expectLines(ret.view(kPage1), {{Page1::partYearResidentTaxpayer, true},
                                   {Page1::residentFrom, "06012010"},
                                   {Page1::residentTo, "12312010"},
                                   {Page1::schoolDistrictNumber, "1554"},
                                   {Page1::totalIncomeFederal, 45400},
                                   {Page1::totalIncomeWisconsin, 27250}});
    // The ratio is 25,850 / 44,000. Taxable income is 44,000 - 5,599 - 700, and the tax is looked
    // up at 37,750, the middle of the $100 step that holds 37,701. The renter's credit comes off
    // before proration: 2,227 - 116 = 2,111.
    expectLines(ret.view(kPage2), {{Page2::wisconsinIncome, 25850},
                                   {Page2::federalIncome, 44000},
                                   {Page2::ratio, 0.5875},
                                   {Page2::standardDeduction, 5599},  // 9,300 - 12% x (44,250 - 13,410)
                                   {Page2::taxableIncome, 37701},
                                   {Page2::tax, 2227},            // 1,081.91 + 6.5% x (37,750 - 20,130)
                                   {Page2::rentersCredit, 116},   // 2.4% x 4,850
                                   {Page2::proratedTax, 1240}});  // 0.5875 x 2,111
    // 1,540 withheld less the 1,240 of tax leaves the 300. The amount owed must be empty, not 0,
    // when there is a refund.
    expectLines(ret.view(kPage3),
                {{Page3::taxWithheld, 1540}, {Page3::refund, 300}, {Page3::amountOwed, kNoValue}});
    EXPECT_TRUE(ret.prints(kPage1) && ret.prints(kPage2) && ret.prints(kPage3));
    // The residents' form must stay out of the printout when this one is filed.
    EXPECT_FALSE(ret.prints(kFormID_WIForm1));
    // The example already holds settled values, so settling it again must not leave the session
    // with changed entries.
    EXPECT_THAT(ret.session().changedEntries(ret.file()), testing::IsEmpty());
}

TEST(Form1NPRReturns, TheExampleNonresidentCoupleOwesTax) {
    TestReturn ret = TestReturn::fromExample("nonresident");
    ret.settle();

    expectLines(ret.view(kPage1), {{Page1::allNonresident, true},
                                   {Page1::stateOfResidence, "IA"},
                                   {Page1::wagesFederal, 70000},
                                   {Page1::wagesWisconsin, 42000}});
    // The deduction and the tax are figured on the whole federal income of 70,000, and the
    // Wisconsin share is taken last: 70,000 - 6,578 - 2,100 = 61,322 is taxed, and 0.6000 x 3,686
    // rounds up to 2,212.
    expectLines(ret.view(kPage2), {{Page2::ratio, 0.6000},
                                   {Page2::standardDeduction, 6578},  // 16,750 - 19.778% x (70,250 - 18,820)
                                   {Page2::exemptions, 2100},
                                   {Page2::tax, 3686},  // 1,443.27 + 6.5% x (61,350 - 26,850)
                                   {Page2::proratedTax, 2212}});
    // The mirror of the refund case: 2,212 - 2,050 is owed and the refund line is empty.
    expectLines(ret.view(kPage3),
                {{Page3::taxWithheld, 2050}, {Page3::amountOwed, 162}, {Page3::refund, kNoValue}});
    EXPECT_THAT(ret.session().changedEntries(ret.file()), testing::IsEmpty());
}

// The entries that only someone who lived in Wisconsin may make.
void claimResidentsItems(TestReturn& ret) {
    // The federal wages go up to 48,500 while the Wisconsin wages stay as the caller built them,
    // which is what gives the couple a ratio below 1. The helper settles before it returns, so the
    // credits have been worked out once by the time a caller makes further entries.
    ret.enterByName(kFormID_FedForm1, {{"dependents", 1}, {"wages", 48500}, {"adjustedGrossIncome", 48500}})
        .enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 700}})
        .enter(kFormID_FedForm2, {{FedItemized::interestPaid, 9000}, {FedItemized::giftsToCharity, 1000}})
        .enter(kFormID_FedEicChild,
               {{FedEicChild::child1FirstName, "Cal"}, {FedEicChild::earnedIncomeCredit, 1000}})
        .enter(kFormID_WIInfo, {{Info::county, "Milwaukee"}})
        .enter(kPage2, {{Page2::propertyTaxesPaid, 2500}})
        .enter(kPage3, {{Page3::armedForcesCreditTaxpayer, 100},
                        {Page3::armedForcesCreditSpouse, 100},
                        {Page3::purchases, 1000},
                        {Page3::scheduleFCAmount, 150}})
        .settle();
}

TEST(Form1NPRReturns, ACoupleWithOneFullYearResidentGetsTheResidentsCredits) {
    // The 18,500 is the Wisconsin income and becomes the numerator of the ratio.
    TestReturn ret = mixedCouple(18500);
    claimResidentsItems(ret);

    expectLines(ret.view(kPage1), {{Page1::fullYearResidentPerson, "Taxpayer"},
                                   {Page1::nonresidentPerson, "Spouse"},
                                   {Page1::stateOfResidence, "IL"},
                                   {Page1::allNonresident, false}});
    // Credits come off the full tax before the ratio is applied: 2,009 - 293 - 300 = 1,416. The
    // deduction is prorated as well when it is set against the 10,000 of itemized deductions, but
    // the standard deduction line itself shows the whole 10,830.
    expectLines(ret.view(kPage2), {{Page2::ratio, 0.3814},             // 18,500 / 48,500
                                   {Page2::standardDeduction, 10830},  // 16,750 - 19.778% x (48,750 - 18,820)
                                   {Page2::tax, 2009},                 // 1,443.27 + 6.5% x (35,550 - 26,850)
                                   {Page2::itemizedDeductionCredit, 293},  // 5% x (10,000 - 0.3814 x 10,830)
                                   {Page2::homeownersCredit, 300},
                                   {Page2::proratedTax, 540}});  // 0.3814 x 1,416
    // Of the two 100s entered for service in the armed forces one counts, as one spouse is a
    // full-year resident. Total tax is 540 - 100 - 220 + 56 = 276. The refund is 700 withheld + 40
    // + 150 - 276 = 614.
    expectLines(ret.view(kPage3), {{Page3::armedForcesCredit, 100},
                                   {Page3::workingFamiliesCredit, 220},  // half of (540 - 100)
                                   {Page3::useTax, 56},
                                   {Page3::totalTax, 276},
                                   {Page3::earnedIncomeCredit, 40},
                                   {Page3::farmlandCredit, 150},
                                   {Page3::refund, 614}});
}

TEST(Form1NPRReturns, WithoutAFullYearResidentThoseCreditsAreClosed) {
    // Shared by both returns below. Payments fall back to the 700 withheld because the earned
    // income and farmland credits no longer add to them. The credit lines must be empty, and the
    // entered farmland amount must go too.
    const Entries closed = {{Page3::armedForcesCredit, kNoValue},  {Page3::workingFamiliesCredit, kNoValue},
                            {Page3::earnedIncomeCredit, kNoValue}, {Page3::hasEarnedIncomeCredit, false},
                            {Page3::scheduleFCAmount, kNoValue},   {Page3::totalPayments, 700}};
    TestReturn movedIn = mixedCouple(18500);
    claimResidentsItems(movedIn);
    // The claims were settled while the taxpayer was still a full-year resident, so this change
    // has to withdraw credits that had already been given.
    movedIn.enter(kFormID_WIInfo, {{Info::taxpayerPartYearResident, true}}).settle();
    expectLines(movedIn.view(kPage3), closed);
    // The 540 is the same prorated tax as for the full-year resident: moving in during the year
    // costs the couple the third page's credits but neither the homeowner's credit nor the use
    // tax.
    expectLines(movedIn.view(kPage3), {{Page3::totalTax, 596}});  // 540 + 56

    TestReturn neverLivedHere = nonresident(kMarriedJointly, 18500);
    claimResidentsItems(neverLivedHere);
    // A couple who never lived in the state loses the property tax entry itself, and so the credit
    // based on it.
    expectLines(neverLivedHere.view(kPage2),
                {{Page2::propertyTaxesPaid, kNoValue}, {Page2::schoolPropertyTaxCredit, 0}});
    expectLines(neverLivedHere.view(kPage3), closed);
    // Without the homeowner's credit the tax before proration is 2,009 - 293 = 1,716. The ratio
    // has to be rounded to four places before it is used: 0.3814 x 1,716 gives 654, while the
    // unrounded 18,500 / 48,500 would give 655.
    expectLines(neverLivedHere.view(kPage3),
                {{Page3::useTax, kNoValue}, {Page3::totalTax, 654}});  // 0.3814 x 1,716
}

void enterEveryFederalLine(TestReturn& ret) {
    // Amounts differ from line to line so that a mixed-up line shows in the totals. On top of
    // wages of 50,000 the income lines add 26,000, for a total of 76,000, and the adjustments add
    // up to 7,600. The adjusted gross income of 68,400 is entered, not computed, so it has to be
    // kept in step with any amount changed here.
    ret.enterByName(kFormID_FedForm1, {{"taxableInterest", 1000},
                                       {"ordinaryDividends", 800},
                                       {"stateRefund", 100},
                                       {"alimonyReceived", 2000},
                                       {"businessIncome", 10000},
                                       {"capitalGain", 350},
                                       {"otherGains", -600},
                                       {"taxableIRADistributions", 3000},
                                       {"taxablePensions", 4000},
                                       {"rentsAndRoyalties", -1500},
                                       {"farmIncome", 700},
                                       {"unemployment", 5000},
                                       {"taxableSocialSecurity", 900},
                                       {"otherIncome", 250},
                                       {"reservistExpenses", 100},
                                       {"movingExpenses", 200},
                                       {"halfSelfEmploymentTax", 700},
                                       {"selfEmployedHealthInsurance", 400},
                                       {"retirementPlansTaxpayer", 1000},
                                       {"retirementPlansSpouse", 500},
                                       {"earlyWithdrawalPenalty", 50},
                                       {"alimonyPaid", 1200},
                                       {"iraDeductionTaxpayer", 2000},
                                       {"iraDeductionSpouse", 1000},
                                       {"studentLoanInterest", 300},
                                       {"otherAdjustments", 150},
                                       {"adjustedGrossIncome", 68400}})
        .enter(kFormID_FedForm166, {{FedInterest::payerName, "Bank"},
                                    {FedInterest::interest, 700},
                                    {FedInterest::usInterest, 300},
                                    {FedInterest::taxExemptInterest, 500}})
        .enter(kFormID_FedForm164, {{FedDividends::payerName, "Fund"},
                                    {FedDividends::ordinaryDividends, 800},
                                    {FedDividends::usPercent, 25}})
        .enter(kFormID_FedForm39, {{FedForm39::capitalGainPart, 1000},
                                   {FedForm39::ordinaryIncomePart, 3000},
                                   {FedForm39::federalEstateTax, 200}});
}

void enterEveryWisconsinLine(TestReturn& ret) {
    // Several amounts are set above their federal counterpart on purpose of the tests below, which
    // expect them to be cut back: alimony of 2,500 against 2,000, dividends of 700 against 600
    // once the U.S. part is out, a lump-sum gain of 1,500 against 1,000. Others, such as the
    // business income of 12,000 against 10,000, are expected to stand. Raising or lowering one of
    // these can change which rule a test reaches.
    ret.enter(kPage1, {{Page1::stateWages, 30000},
                       {Page1::reciprocityWages, 1000},
                       {Page1::disabilityExclusion, 12000},
                       {Page1::wageAdditions, 400},
                       {Page1::usInterestAdjustment, 100},
                       {Page1::regularInterestWisconsin, 900},
                       {Page1::exemptMunicipalInterest, 100},
                       {Page1::municipalInterestWisconsin, 450},
                       {Page1::regularDividendsWisconsin, 700},
                       {Page1::alimonyReceivedWisconsin, 2500},
                       {Page1::businessIncomeWisconsin, 12000},
                       {Page1::otherGainsWisconsin, -100},
                       {Page1::iraDistributionsWisconsin, 1000},
                       {Page1::pensionsTaxableYes, true},
                       {Page1::wisconsinPartOfPensions, 2500},
                       {Page1::lumpSumCapitalGainWisconsin, 1500},
                       {Page1::lumpSumTaxableWisconsin, 2000},
                       {Page1::lumpSumEstateTaxWisconsin, 100},
                       {Page1::pensionSubtraction2, 400},
                       {Page1::rentalIncomeWisconsin, -2000},
                       {Page1::farmIncomeWisconsin, 300},
                       {Page1::unemploymentWhileResident, 2000},
                       {Page1::wisconsinPartOfOtherIncome, 50},
                       {Page1::otherIncomeAdjustment, 25}})
        .enter(kPage2, {{Page2::movingExpensesWisconsin, 250},
                        {Page2::selfEmploymentTaxWisconsin, 500},
                        {Page2::healthInsuranceWisconsin, 450},
                        {Page2::retirementPlansWisconsin, 2000},
                        {Page2::earlyWithdrawalWisconsin, 20},
                        {Page2::iraWisconsinTaxpayer, 2500},
                        {Page2::iraWisconsinSpouse, 600},
                        {Page2::otherAdjustmentsWisconsin, 500}});
}

// Both halves of the page meet here: the federal amounts set the limits, the Wisconsin entries are
// measured against them, and the spouse's share of the result drives the credit.
TEST(Form1NPRReturns, APartYearCoupleSplitsEveryLineAndClaimsTheMarriedCoupleCredit) {
    TestReturn ret = partYearResident(kMarriedJointly, 50000);
    enterEveryFederalLine(ret);
    enterEveryWisconsinLine(ret);
    ret.enter(kPage3, {{Page3::marriedCoupleCreditYes, true},
                       {Page3::grossWagesSpouse, 8000},
                       {Page3::wageExclusionSpouse, 500},
                       {Page3::businessIncomeSpouse, 3000},
                       {Page3::farmIncomeSpouse, 300},
                       {Page3::retirementPlansSpouse, 500}})
        .settle();

    // The disability exclusion of 12,000 counts for only 10,400. Interest is 600 of regular
    // interest plus 400 of municipal interest, each cut back from a larger entry. Lines not listed
    // here make up the rest of the Wisconsin total: -100 of other gains, 1,000 of IRA
    // distributions, -2,000 of rent and 300 of farm income.
    expectLines(ret.view(kPage1), {{Page1::wagesWisconsin, 19000},    // 30,000 - 1,000 - 10,400 + 400
                                   {Page1::interestWisconsin, 1000},  // 1,000 - 300 - 100, and 500 - 100
                                   {Page1::dividendsWisconsin, 600},
                                   {Page1::alimonyReceivedWisconsin, 2000},
                                   {Page1::businessIncomeWisconsin, 12000},
                                   {Page1::pensionsWisconsin, 5000},  // 2,500 + (1,000 + 2,000 - 100) - 400
                                   {Page1::unemploymentWisconsin, 2000},
                                   {Page1::otherIncomeWisconsin, 75},
                                   {Page1::totalIncomeFederal, 76000},
                                   {Page1::totalIncomeWisconsin, 40875}});
    // The IRA deduction is limited person by person, 2,000 + 600, not as a sum: 3,100 was entered
    // and 3,000 is the federal total, so a joint limit would give 3,000. The other adjustments
    // drop from 500 to the federal 150. The 33,855 in the ratio is 40,875 - 7,020.
    expectLines(ret.view(kPage2), {{Page2::iraDeductionWisconsin, 2600},
                                   {Page2::otherAdjustmentsWisconsin, 150},
                                   {Page2::otherAdjustmentsStatement, "See Stmt"},
                                   {Page2::totalAdjustmentsFederal, 7600},
                                   {Page2::totalAdjustmentsWisconsin, 7020},
                                   {Page2::ratio, 0.4950},            // 33,855 / 68,400
                                   {Page2::standardDeduction, 6974},  // 16,750 - 19.778% x (68,250 - 18,820)
                                   {Page2::tax, 3601},                // 1,443.27 + 6.5% x (60,050 - 26,850)
                                   {Page2::proratedTax, 1782}});
    // The taxpayer's side is what remains after the spouse's: 19,000 - 8,000 of wages and 12,000 -
    // 3,000 of business income. The credit is 3% of the smaller side, 9,700, and since no payments
    // were entered the whole 1,782 - 291 is owed.
    expectLines(ret.view(kPage3),
                {{Page3::qualifiedIncomeTaxpayer, 16750},  // 11,000 + 9,000 - (100 + 1,000 + 2,000 + 150)
                 {Page3::qualifiedIncomeSpouse, 9700},     // 7,500 + 3,300 - (500 + 600)
                 {Page3::marriedCoupleCredit, 291},
                 {Page3::amountOwed, 1491}});
}

TEST(Form1NPRIncome, NonresidentsHaveNoWisconsinPartOfWhatFollowsTheHome) {
    TestReturn ret = nonresident(kMarriedJointly, 50000);
    // The same entries as for the part-year couple, so each difference in the results comes from
    // residency.
    enterEveryFederalLine(ret);
    enterEveryWisconsinLine(ret);
    ret.settle();

    // Wages are the 50,000 the return was built with, not the 30,000 entered. Pensions are 2,500 -
    // 400: the lump-sum part is gone but the ordinary part and its subtraction stay. The federal
    // total is still 76,000, as residency changes the Wisconsin column only.
    expectLines(ret.view(kPage1), {{Page1::stateWages, 50000},
                                   {Page1::disabilityExclusion, kNoValue},
                                   {Page1::municipalInterest, 0},
                                   {Page1::alimonyReceivedWisconsin, kNoValue},
                                   {Page1::iraDistributionsWisconsin, kNoValue},
                                   {Page1::lumpSumDistribution, kNoValue},
                                   {Page1::pensionsWisconsin, 2100},
                                   {Page1::unemploymentWisconsin, kNoValue},
                                   {Page1::totalIncomeFederal, 76000}});
    // 6,800 is the part-year couple's 7,020 less 200 of moving expenses and 20 of early withdrawal
    // penalty, the two lines closed to nonresidents.
    expectLines(ret.view(kPage2), {{Page2::movingExpensesWisconsin, kNoValue},
                                   {Page2::earlyWithdrawalWisconsin, kNoValue},
                                   {Page2::totalAdjustmentsFederal, 7600},
                                   {Page2::totalAdjustmentsWisconsin, 6800}});
}

TEST(Form1NPRIncome, AWisconsinEntryNeedsAFederalAmount) {
    TestReturn ret = partYearResident(kSingle, 50000);
    // The federal lines are left out on purpose; the return has its wages but no other federal
    // income to split.
    enterEveryWisconsinLine(ret);
    ret.settle();
    // A single person's disability exclusion stops at 5,200, half of the couple's limit: 30,000 -
    // 1,000 - 5,200 + 400 = 24,200. The total adds just the 25 entered as an adjustment to other
    // income, which needs no federal amount behind it.
    expectLines(ret.view(kPage1), {{Page1::wagesWisconsin, 24200}, {Page1::totalIncomeWisconsin, 24225}});
    expectLines(ret.view(kPage2), {{Page2::totalAdjustmentsWisconsin, 500}});
}

TEST(Form1NPRIncome, TaxableUnemploymentIsProratedByWhatWasReceivedAsAResident) {
    // The benefits taxed are the lesser of 5,000 and half of the income above a base amount:
    // 12,000 for a single person, 18,000 for a joint return. At 20,000 a single person is taxed on
    // 4,000, of which the resident half is 2,000; a couple on 1,000, which leaves 500. A separate
    // filer who lived apart is treated as single, while one who did not has no base amount, so all
    // 5,000 count and 2,500 is taxed.
    const struct {
        DataMgmt::FilingStatus status;
        bool livedApart;
        int income;
        int taxed;
    } cases[] = {
        // Of 5,000 in benefits, half were received while a resident.
        {kSingle, false, 20000, 2000},
        {kSingle, false, 10000, 0},
        {kMarriedJointly, false, 20000, 500},
        {kMarriedSeparately, true, 20000, 2000},
        {kMarriedSeparately, false, 20000, 2500},
    };
    for (const auto& row : cases) {
        // Wages are the income less the benefits, so that the adjusted gross income entered below
        // agrees with its parts.
        TestReturn ret = partYearResident(row.status, row.income - 5000);
        ret.enter(kFormID_FedForm1,
                  {{Fed1040::unemployment, 5000}, {Fed1040::adjustedGrossIncome, row.income}})
            .enter(kFormID_FedInfo, {{FedInfo::livedApartAllYear, row.livedApart}})
            .enter(kPage1, {{Page1::unemploymentWhileResident, 2500}})
            .settle();
        expectLines(ret.view(kPage1), {{Page1::unemploymentWisconsin, row.taxed}});
    }
}

TEST(Form1NPRReturns, TheMarriedHeadOfHouseholdBoxCountsWhateverTheFilingStatus) {
    for (const DataMgmt::FilingStatus status : {kHeadOfHousehold, kSingle}) {
        TestReturn ret = partYearResident(status, 5000);
        // The box is overridden to true for both statuses, so it and not the filing status has to
        // decide the two results below.
        ret.enter(kFormID_WIInfo, {{Info::headOfHouseholdMarried, true, DataMgmt::EntryMode::Override}})
            .enter(kFormID_FedForm1, {{Fed1040::unemployment, 5000}, {Fed1040::adjustedGrossIncome, 10000}})
            .enter(kPage1, {{Page1::unemploymentWhileResident, 2500}})
            .enter(kPage2, {{Page2::propertyTaxesPaid, 2500}})
            .settle();
        // With no base amount, half of the 10,000 of income covers all the benefits.
        expectLines(ret.view(kPage1), {{Page1::livedWithSpouse, true}, {Page1::unemploymentWisconsin, 2500}});
        // The 2,500 of property taxes would give 300 to others; with the box checked the credit
        // stops at half of that.
        expectLines(ret.view(kPage2), {{Page2::homeownersCredit, 150}});
    }
}

TEST(Form1NPRTax, TheRatioProratesTheTaxOnTheLargerIncome) {
    // The edges of the ratio. With no Wisconsin income the ratio is 1 but there is nothing to tax.
    // With 1 of 40,000 the ratio rounds to 0.0000, so the tax vanishes although the tax base does
    // not. When Wisconsin income is the larger, it becomes the base and the ratio stops at 1,
    // while the deduction still follows federal income: 7,279 goes with 30,000, and 9,300 with 0.
    const struct {
        int wisconsin;
        int federal;
        double ratio;
        int taxBase;
        int tax;
    } cases[] = {
        {0, 40000, 1, 0, 0},
        {1, 40000, 0, 40000, 0},
        {30000, 40000, 0.75, 40000, 1451},  // deduction 6,079; 1,935 on 33,221
        {40000, 30000, 1, 40000, 1857},     // deduction 7,279; the tax on 32,021
        {40000, 0, 1, 40000, 1727},         // deduction 9,300; the tax on 30,000
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.wisconsin << " of " << row.federal);
        TestReturn ret = nonresident(kSingle, row.wisconsin);
        // Business income makes up the difference between the columns without touching Wisconsin
        // wages. It is negative in the rows where Wisconsin income is the larger.
        ret.enter(kFormID_FedForm1, {{Fed1040::businessIncome, row.federal - row.wisconsin},
                                     {Fed1040::adjustedGrossIncome, row.federal}})
            .settle();
        expectLines(
            ret.view(kPage2),
            {{Page2::ratio, row.ratio}, {Page2::taxBase, row.taxBase}, {Page2::proratedTax, row.tax}});
    }
}

TEST(Form1NPRTax, ScheduleIRevisesFederalIncomeAndTheOtherAdjustments) {
    TestReturn ret = nonresident(kSingle, 40000);
    ret.enterByName(kFormID_FedForm1, {{"bonusDepreciation", 1000}})
        .enter(kFormID_WIScheduleI,
               {{ScheduleI::entry1Description, "HSA wages"}, {ScheduleI::entry1Wisconsin, 200}})
        .enter(kPage1, {{Page1::wageReduction, 50}})
        .settle();
    // The revisions are carried as a negative adjustment, and subtracting it raises income: 40,000
    // - 50 + 1,000 + 200 = 41,150.
    expectLines(ret.view(kPage2), {{Page2::otherAdjustmentsFederal, -1200}, {Page2::federalIncome, 41150}});
}

TEST(Form1NPRTax, ADependentHasALimitedDeductionAndNoStudentLoanInterest) {
    TestReturn ret = nonresident(kSingle, 2000);
    ret.enter(kFormID_FedInfo, {{FedInfo::taxpayerIsDependent, true}})
        .enter(kFormID_FedForm1, {{Fed1040::studentLoanInterest, 100}})
        .settle();
    // The deduction is the 2,000 of wages plus 300, far below a single person's full amount. The
    // 100 of interest is entered federally but must come through as 0.
    expectLines(
        ret.view(kPage2),
        {{Page2::studentLoanInterestWisconsin, 0}, {Page2::standardDeduction, 2300}, {Page2::exemptions, 0}});
}

TEST(Form1NPRTax, OnlyOnAJointReturnIsTheSpouseADependent) {
    TestReturn ret = nonresident(kMarriedSeparately, 2000);
    ret.enter(kFormID_FedInfo, {{FedInfo::spouseIsDependent, true}}).settle();
    // The spouse's box is set, yet the return keeps the full deduction of a separate filer, 7,960,
    // at this low income.
    expectLines(ret.view(kPage2), {{Page2::claimedAsDependent, false}, {Page2::standardDeduction, 7960}});
}

TEST(Form1NPRTax, ANonresidentAlienHasAStandardDeductionOnlyOnAJointReturn) {
    for (const auto& [status, deduction] : {std::pair(kSingle, 0), std::pair(kMarriedJointly, 16750)}) {
        // The return starts as a resident's; the nonresident alien box alone moves it to this
        // form. At 10,000 the income is too low to reduce the joint deduction, so the full 16,750
        // is expected.
        TestReturn ret = TestReturn::resident(status, 10000);
        ret.enter(kFormID_WIInfo, {{Info::taxpayerNonresidentAlien, true}}).settle();
        expectLines(ret.view(kPage1), {{Page1::nonresidentTaxpayer, true}, {Page1::stateOfResidence, "99"}});
        expectLines(ret.view(kPage2), {{Page2::standardDeduction, deduction}});
    }
}

TEST(Form1NPRCredits, AnAmendedReturnCountsTheOtherTaxesAndWhatWasSettledBefore) {
    TestReturn ret = partYearResident(kSingle, 40000);
    // Small, distinct amounts keep the sums below traceable to their entries. The veterans'
    // donation and the veterans' credit, for one, are 3 and 13, and land on opposite sides of the
    // balance.
    ret.enter(kFormID_FedForm1, {{Fed1040::retirementPlanTax, 800}})
        .enter(kFormID_WIInfo, {{Info::amendedReturn, true}, {Info::extensionPayment, 100}})
        .enter(kFormID_WICreditsWorksheet,
               {{Credits::waterConsumption, 30}, {Credits::fuelPump, 60}, {Credits::woodyBiomass, 7}})
        .enter(kPage3, {{Page3::historicRehabilitationCredit, 5},
                        {Page3::minimumTax, 200},
                        {Page3::otherStateTaxPaid, 40},
                        {Page3::otherStateCode77, true},
                        {Page3::recyclingSurcharge, 25},
                        {Page3::advanceEarnedIncomeCredit, 11},
                        {Page3::veteransDonation, 3},
                        {Page3::otherFederalPenalty5, 300},
                        {Page3::exemptPenalties, 150},
                        {Page3::addedPenalty1, 50},
                        {Page3::otherPenalty2, 1},
                        {Page3::otherWithholding, 2000},
                        {Page3::repaymentCreditAmount, 20},
                        {Page3::veteransCredit, 13},
                        {Page3::previouslyPaid, 400},
                        {Page3::previouslyRefunded, 90},
                        {Page3::underpaymentInterest, 10},
                        {Page3::designeeYes, true},
                        {Page3::designeeName, "Cal Lund"}})
        .settle();
    // Total tax is 2,000 + 330 + 25 + 11 + 3 + 1. The interest of 10 is not part of it but still
    // reduces the refund: 2,450 - 2,370 - 10 = 70.
    expectLines(ret.view(kPage3), {{Page3::netTax, 2000},  // 1,935 - 5 - 30 + 200 - 60 - 40
                                   {Page3::otherStateCode, "77"},
                                   {Page3::retirementPenalty, 330},  // 33% x (800 + 300 - 150 + 50)
                                   {Page3::totalTax, 2370},
                                   {Page3::netPayments, 2450},  // 2,000 + 100 + 20 + 13 + 7 + 400 - 90
                                   {Page3::refund, 70},
                                   {Page3::designeeName, "Cal Lund"}});

    // Turning both boxes off must also undo what depended on them, although the amounts and the
    // name were entered and never erased by the test.
    ret.enter(kFormID_WIInfo, {{Info::amendedReturn, false}})
        .enter(kPage3, {{Page3::designeeYes, false}})
        .settle();
    // The earlier settlement of 400 - 90 = 310 drops out of the payments, which turns the refund
    // into a balance due: 2,370 + 10 - 2,140 = 240.
    expectLines(ret.view(kPage3),
                {{Page3::netPayments, 2140}, {Page3::amountOwed, 240}, {Page3::designeeName, kNoValue}});
}

TEST(Form1NPRCredits, ANonresidentCoupleOwesNoRetirementPlanPenalty) {
    TestReturn ret = nonresident(kMarriedJointly, 40000);
    ret.enter(kFormID_FedForm1, {{Fed1040::retirementPlanTax, 1000}}).settle();
    // The federal tax of 1,000 is entered, so the 0 comes from residency and not from an empty
    // line.
    expectLines(ret.view(kPage3), {{Page3::retirementPenalty, 0}});
}

TestReturn partYearCouple(int status) {
    // The return is built as a joint one and given its status afterward, so the spouse's data and
    // the claim for the couple's credit are present whatever the status. It is returned unsettled,
    // and the caller has to settle it.
    TestReturn ret = partYearResident(kMarriedJointly, 50000);
    enterEveryFederalLine(ret);
    enterEveryWisconsinLine(ret);
    ret.enterByName(kFormID_FedForm1, {{"filingStatus", status}})
        .enter(kPage3, {{Page3::marriedCoupleCreditYes, true},
                        {Page3::marriedCoupleCreditNo, false},
                        {Page3::grossWagesSpouse, 8000}});
    return ret;
}

TEST(Form1NPRReturns, ChangingTheFilingStatusGivesWhatAFreshReturnGives) {
    for (const auto& [before, after] : {std::pair(1, 2), std::pair(2, 1), std::pair(2, 3), std::pair(3, 4)}) {
        SCOPED_TRACE(testing::Message() << "from " << before << " to " << after);
        TestReturn changed = partYearCouple(before);
        // The first settle matters: it leaves the lines computed under the old status in place, so
        // that anything the second one fails to clear or recompute shows up as a difference from
        // the new return.
        changed.settle().enterByName(kFormID_FedForm1, {{"filingStatus", after}}).settle();
        TestReturn fresh = partYearCouple(after);
        fresh.settle();
        // Whole pages are compared, so leftovers are caught on lines this test doesn't name.
        for (const FormID page : {kPage1, kPage2, kPage3}) expectSameOn(changed, fresh, page);
    }
}

}  // namespace
}  // namespace Testing::MainForms
