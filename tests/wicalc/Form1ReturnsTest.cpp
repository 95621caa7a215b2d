/*
 * Tests complete returns of full-year residents, from federal income through deduction, tax,
 * credits and payments to the refund or amount due. The early tests each take one kind of
 * household, starting from a different federal form or filing status, and check the main form
 * first and its second part after that, since the second part settles the total tax of the first.
 * The later tests check no hand-worked totals for the most part: they settle a return, change
 * something it was based on, settle again and compare it with a return built that way from the
 * start. Views are read after settling, and the builder functions leave that call to their
 * callers.
 */
#include <gmock/gmock.h>

#include "catalogue/state/ScheduleH.h"
#include "tests/wicalc/MainFormReturns.h"

// Whole returns of full-year residents. The tables give the standard deduction at the middle of a $500 step
// of income, and the tax at the middle of a $100 step.
namespace Testing::MainForms {
namespace {

TEST(Form1Returns, TheExampleCoupleGetsARefund) {
    TestReturn ret = TestReturn::fromExample("resident");
    ret.settle();

    // Income drops by the 300 of U.S. interest, and four exemptions take off 2,800: 80,770 - 4,501
    // - 2,800 = 73,469. The couple's credit is 3% of the smaller qualified income, 16,000. Net tax
    // is 4,472 - 300 - 480, and use tax is added after the credits.
    expectLines(ret.view(kFormID_WIForm1),
                {{Form1::marriedJointly, true},
                 {Form1::taxpayerLastName, "Halvorsen"},
                 {Form1::spouseFirstName, "Peter"},
                 {Form1::municipality, "Madison"},
                 {Form1::schoolDistrictNumber, "3269"},
                 {Form1::federalAGI, 81070},
                 {Form1::stateWages, 79700},
                 {Form1::usInterest, 300},
                 {Form1::wisconsinIncome, 80770},
                 {Form1::standardDeduction, 4501},  // 16,750 - 19.778% x (80,750 - 18,820)
                 {Form1::exemptionCount, 4},
                 {Form1::taxableIncome, 73469},
                 {Form1::tax, 4472},  // 1,443.27 + 6.5% x (73,450 - 26,850)
                 {Form1::homeownersCredit, 300},
                 {Form1::marriedCoupleCredit, 480},
                 {Form1::netTax, 3692},
                 {Form1::useTax, 11},
                 {Form1::totalTax, 3703}});
    // 4,656 withheld less the 3,703 of total tax gives the 953.
    expectLines(ret.view(kFormID_WIForm1Part2), {{Form1Part2::page4SpouseSSN, "400-00-1002"},
                                                 {Form1Part2::smallerQualifiedIncome, 16000},
                                                 {Form1Part2::taxWithheld, 4656},
                                                 {Form1Part2::refund, 953},
                                                 {Form1Part2::amountOwed, kNoValue}});
    EXPECT_TRUE(ret.prints(kFormID_WIForm1) && ret.prints(kFormID_WIForm1Part2));
    // No credit on the worksheet is claimed, so it must not print.
    EXPECT_FALSE(ret.prints(kFormID_WICreditsWorksheet));
    EXPECT_THAT(ret.session().changedEntries(ret.file()), testing::IsEmpty());
}

TEST(Form1Returns, ASingleRenterOnForm1040EZOwesTax) {
    // The third argument picks the main federal form; the entries below have to go to that same
    // form.
    TestReturn ret = TestReturn::resident(kSingle, 12000, kFormID_FedForm87);
    ret.enter(kFormID_FedForm87, {{Fed1040EZ::unemployment, 4000}, {Fed1040EZ::adjustedGrossIncome, 16000}})
        .enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 50}})
        .enter(kFormID_WIForm1, {{Form1::rentHeatNotIncluded, 3600}})
        .settle();

    // The 2,000 subtracted is the part of the benefits Wisconsin leaves untaxed. Taxable income is
    // 14,000 - 9,199 - 700, which falls in the step with 4,150 at its middle. The retirement
    // penalty base stays empty on this federal form.
    expectLines(ret.view(kFormID_WIForm1),
                {{Form1::single, true},
                 {Form1::unemploymentSubtraction, 2000},  // 4,000 - half of (16,000 - 12,000)
                 {Form1::wisconsinIncome, 14000},
                 {Form1::standardDeduction, 9199},  // 9,300 - 12% x (14,250 - 13,410)
                 {Form1::taxableIncome, 4101},
                 {Form1::tax, 191},            // 4.6% x 4,150
                 {Form1::rentersCredit, 110},  // 3% x 3,650
                 {Form1::retirementPenaltyBase, kNoValue},
                 {Form1::totalTax, 81}});
    // 81 of tax less 50 withheld.
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::amountOwed, 31}, {Form1Part2::refund, kNoValue}});
}

TEST(Form1Returns, AHeadOfHouseholdOnForm1040AGetsTheEarnedIncomeAndHomesteadCredits) {
    TestReturn ret = TestReturn::resident(kHeadOfHousehold, 18000, kFormID_FedForm55);
    // The dependents are entered on the 1040A, since that is the main form here; with the filer
    // they make the three exemptions of 700.
    ret.enterByName(kFormID_FedForm55, {{"dependents", 2}})
        .enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 600}})
        .enter(kFormID_FedEicChild, {{FedEicChild::child1FirstName, "Cal"},
                                     {FedEicChild::child2FirstName, "Dee"},
                                     {FedEicChild::earnedIncomeCredit, 4700}})
        .enter(kFormID_WIForm1, {{Form1::propertyTaxesPaid, 1400}})
        .enter(kFormID_WIScheduleH, {{ScheduleH::propertyTaxesPaid, 1400}})
        .enter(kFormID_WIForm1Part2, {{Form1Part2::appliedToEstimatedTax, 200}})
        .settle();

    // 18,000 - 10,920 - 2,100 = 4,980 is taxed at 4,950, the middle of its step. The homeowner's
    // credit uses the middle of its own, narrower step, 1,412.50, so 169.50 rounds up to 170.
    expectLines(ret.view(kFormID_WIForm1),
                {{Form1::headOfHousehold, true},
                 {Form1::standardDeduction, 10920},  // 12,010 - 22.515% x (18,250 - 13,410)
                 {Form1::exemptions, 2100},
                 {Form1::tax, 228},               // 4.6% x 4,950
                 {Form1::homeownersCredit, 170},  // 12% x 1,412.50
                 {Form1::totalTax, 58}});
    // Both credits count as payments, so they can exceed the tax: 600 + 658 + 492 = 1,750, less 58
    // leaves 1,692. The 200 applied to next year's tax comes off the refund but not the
    // overpayment.
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::earnedIncomeCredit, 658},  // 14% x 4,700
                 {Form1Part2::homesteadCredit, 492},  // income of 17,000 takes 783 off the 1,400; 80% x 615
                 {Form1Part2::totalPayments, 1750},
                 {Form1Part2::overpayment, 1692},
                 {Form1Part2::refund, 1492}});
}

TEST(Form1Returns, AnOlderSeparateFilerItemizesAndOwesPenalties) {
    TestReturn ret = TestReturn::resident(kMarriedSeparately, 40000);
    // The entered adjusted gross income is the sum of the 40,000 of wages and the first three
    // lines here, so it has to change with them.
    ret.enter(kFormID_FedForm1, {{Fed1040::stateRefund, 300},
                                 {Fed1040::taxableSocialSecurity, 5000},
                                 {Fed1040::unemployment, 2000},
                                 {Fed1040::adjustedGrossIncome, 47300},
                                 {Fed1040::retirementPlanTax, 1200}})
        .enter(kFormID_FedForm40, {{FedForm40::excludedTax1, 200}})
        .enter(kFormID_FedInfo, {{FedInfo::taxpayerDateOfBirth, "05/14/1940"}})
        .enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 1500}})
        .enter(kFormID_FedForm166, {{FedInterest::payerName, "Bank"}, {FedInterest::taxExemptInterest, 900}})
        .enter(kFormID_FedForm2, {{FedItemized::medicalExpenses, 5000},
                                  {FedItemized::medicalDeduction, 1452},
                                  {FedItemized::interestPaid, 5000},
                                  {FedItemized::giftsToCharity, 1000}})
        .enter(kFormID_WIInfo, {{Info::otherStateCode88, true}, {Info::extensionPayment, 500}})
        .enter(kFormID_WIForm1, {{Form1::exemptMunicipalInterest, 200},
                                 {Form1::medicalInsuranceSubtraction, 700},
                                 {Form1::rentHeatIncluded, 5000},
                                 {Form1::propertyTaxesPaid, 2000},
                                 {Form1::minimumTax, 100},
                                 {Form1::otherStateTaxPaid, 207}})
        .enter(kFormID_WIForm1Part2, {{Form1Part2::underpaymentInterest, 25}})
        .settle();

    // Additions are 900 - 200 of municipal interest, so income is 47,300 + 700 - 6,000. The
    // exemption is 700 plus 250 for age. Order matters further down: the renter's and homeowner's
    // credits share one limit of 150, and the renter's is taken first. Then 2,426 - 269 - 121 - 29
    // + 100 of minimum tax gives 2,107, and the 207 paid to the other state comes off after that.
    // The penalty is 33% of 1,200 - 200.
    expectLines(
        ret.view(kFormID_WIForm1),
        {{Form1::marriedSeparately, true},
         {Form1::separateSpouseFirstName, "Ben"},
         {Form1::spouseSSN, "444-55-6666"},
         {Form1::totalAdditions, 700},
         {Form1::totalSubtractions, 6000},  // 300 + 5,000 + 700, and none of the unemployment compensation
         {Form1::wisconsinIncome, 42000},
         {Form1::standardDeduction, 1372},  // 7,960 - 19.778% x (42,250 - 8,940)
         {Form1::exemptions, 950},
         {Form1::tax, 2426},                     // 721.33 + 6.5% x (39,650 - 13,420)
         {Form1::itemizedDeductionCredit, 269},  // 5% x (1,452 - 700 + 5,000 + 1,000 - 1,372)
         {Form1::rentersCredit, 121},            // 2.4% x 5,050
         {Form1::homeownersCredit, 29},          // the rest of 150
         {Form1::taxWithMinimumTax, 2107},
         {Form1::otherStateCode, "88"},
         {Form1::netTax, 1900},
         {Form1::retirementPenalty, 330},
         {Form1::totalTax, 2230}});
    // 1,500 withheld and 500 paid with the extension fall 230 short; interest of 25 is added to
    // that.
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::totalPayments, 2000}, {Form1Part2::amountOwed, 255}});
}

TEST(Form1Returns, AFarmCoupleTakesTheEnteredCreditsAndPaysTheOtherTaxes) {
    TestReturn ret = TestReturn::resident(kMarriedJointly, 60000);
    // All of the farm income and the IRA deduction are the spouse's, so the spouse has the smaller
    // qualified income. 60,000 + 12,000 - 2,000 gives the 70,000 entered.
    ret.enterByName(kFormID_FedForm1, {{"farmIncome", 12000},
                                       {"farmIncomeSpouse", 12000},
                                       {"iraDeductionSpouse", 2000},
                                       {"adjustedGrossIncome", 70000}})
        .enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 1000}})
        .enter(
            kFormID_WICreditsWorksheet,
            {{Credits::postsecondaryEducation, 100}, {Credits::jobsTax, 150}, {Credits::meatProcessing, 400}})
        .enter(kFormID_WIForm1, {{Form1::armedForcesCreditTaxpayer, 500},
                                 {Form1::armedForcesCreditSpouse, 200},
                                 {Form1::historicRehabilitationCredit, 57},
                                 {Form1::recyclingSurcharge, 25},
                                 {Form1::purchases, 1000},
                                 {Form1::advanceEarnedIncomeCredit, 40},
                                 {Form1::endangeredResourcesDonation, 1},
                                 {Form1::firefightersDonation, 2},
                                 {Form1::stadiumDonation, 4},
                                 {Form1::prostateCancerDonation, 8},
                                 {Form1::breastCancerDonation, 16},
                                 {Form1::militaryFamilyDonation, 32},
                                 {Form1::veteransDonation, 64},
                                 {Form1::secondHarvestDonation, 128},
                                 {Form1::multipleSclerosisDonation, 256},
                                 {Form1::otherPenalty1, 10},
                                 {Form1::scheduleHRAmount, 20},
                                 {Form1::otherPenalty2, 40},
                                 {Form1::otherPenalty3, 80}})
        .enter(kFormID_WIForm1Part2, {{Form1Part2::scheduleFCAmount, 5000},
                                      {Form1Part2::scheduleFCAAmount, 300},
                                      {Form1Part2::repaymentCreditAmount, 60},
                                      {Form1Part2::veteransCredit, 70}})
        .settle();

    // Income is 70,000 plus an addition of 400. The taxpayer's 500 for service in the armed forces
    // is cut to 300, while the spouse's 200 stands. The jobs credit comes off after the couple's
    // credit: 3,757 - 657 - 300 - 150 = 2,650. In the total, 55 is use tax on the purchases and
    // 150 the four penalties.
    expectLines(ret.view(kFormID_WIForm1),
                {{Form1::additionRow1Code, "18"},
                 {Form1::wisconsinIncome, 70400},
                 {Form1::standardDeduction, 6578},   // 16,750 - 19.778% x (70,250 - 18,820)
                 {Form1::tax, 3757},                 // 1,443.27 + 6.5% x (62,450 - 26,850)
                 {Form1::totalCredits, 657},         // 300 + 200 + 57 + 100
                 {Form1::marriedCoupleCredit, 300},  // 3% x (12,000 - 2,000)
                 {Form1::netTax, 2650},
                 {Form1::totalDonations, 511},
                 {Form1::totalTax, 3431}});  // 2,650 + 25 + 55 + 40 + 511 + 150
    // The 5,000 entered from Schedule FC counts for only 4,200, and with the other schedule's 300
    // makes 4,500. The 650 is all three worksheet credits, but just the 400 is refundable and
    // joins the payments.
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::farmlandCredit, 4500},
                 {Form1Part2::totalScheduleCRCredits, 650},
                 {Form1Part2::totalPayments, 6030},  // 1,000 + 4,200 + 300 + 60 + 70 + 400
                 {Form1Part2::refund, 2599}});
    EXPECT_TRUE(ret.prints(kFormID_WICreditsWorksheet));
}

TestReturn twoEarners(int status) {
    // Built as a joint return and then given the status asked for, so the spouse's wages, birth
    // date and credit entries are on file under each status. A rule that ignores them for other
    // statuses is therefore put to the test.
    TestReturn ret = TestReturn::resident(kMarriedJointly, 30000);
    ret.enterByName(kFormID_FedForm1, {{"filingStatus", status},
                                       {"wages", 42000},
                                       {"unemployment", 3000},
                                       {"adjustedGrossIncome", 45000}})
        .enter(kFormID_FedInfo, {{FedInfo::spouseDateOfBirth, "09/02/1940"}})
        .enterByName(kFormID_FedW2,
                     {{"spouse", true},
                      {"wages", 12000},
                      {"state1Code", "WI"},
                      {"state1Wages", 12000},
                      {"state1TaxWithheld", 400}},
                     2)
        .enter(kFormID_WIForm1, {{Form1::armedForcesCreditSpouse, 100},
                                 {Form1::disabilitySubtraction, 6000},
                                 {Form1::propertyTaxesPaid, 2500}});
    return ret;
}

TEST(Form1Returns, ChangingTheFilingStatusGivesWhatAFreshReturnGives) {
    // Every ordered pair of different statuses is tried, since leaving a status and coming back to
    // it clear and fill different lines.
    for (const int before : {1, 2, 3, 4}) {
        for (const int after : {1, 2, 3, 4}) {
            if (before == after) continue;
            SCOPED_TRACE(testing::Message() << "from " << before << " to " << after);
            TestReturn changed = twoEarners(before);
            // Settling before the change leaves the old status's results on the return, which is
            // the state a new return never passes through.
            changed.settle().enterByName(kFormID_FedForm1, {{"filingStatus", after}}).settle();
            TestReturn fresh = twoEarners(after);
            fresh.settle();
            expectSameOn(changed, fresh, kFormID_WIForm1);
            expectSameOn(changed, fresh, kFormID_WIForm1Part2);
        }
    }
}

TestReturn coupleWithAdjustments(FormID mainFederalForm) {
    // The form is a parameter so that the same couple can be built on either federal form. Each
    // spouse earns 15,000, so the spouse's adjustments decide which income is the smaller.
    TestReturn ret = TestReturn::resident(kMarriedJointly, 15000, mainFederalForm);
    ret.enterByName(mainFederalForm, {{"wages", 30000}, {"adjustedGrossIncome", 30000}})
        .enterByName(kFormID_FedW2, {{"spouse", true}, {"state1Code", "WI"}, {"state1Wages", 15000}}, 2)
        .enter(kFormID_FedForm57, {{kFedForm57FieldIDs.id122, 3000}, {kFedForm57FieldIDs.id279, 2000}});
    return ret;
}

TEST(Form1Returns, ChangingFromForm1040To1040AGivesWhatAFreshReturnGives) {
    TestReturn changed = coupleWithAdjustments(kFormID_FedForm1);
    changed
        .enter(kFormID_WIForm1Part2,
               {{Form1Part2::otherAdjustment2Spouse, 600}, {Form1Part2::otherAdjustment3Spouse, 400}})
        .settle();
    // The 4,000 is the 3,000 from the federal form plus the 600 and 400 entered here. Checking it
    // first shows that the adjustments did count before the change.
    expectLines(changed.view(kFormID_WIForm1), {{Form1::marriedCoupleCredit, 330}});  // 3% x (15,000 - 4,000)

    TestReturn fresh = coupleWithAdjustments(kFormID_FedForm55);
    fresh.settle();
    // The session that settled the Form 1040 return now settles the 1040A file, so whatever it
    // carried over from the first return would show here.
    changed.session().settle(fresh.file());
    // With the adjustments gone the credit is 3% of the full 15,000.
    expectLines(changed.view(kFormID_WIForm1), {{Form1::marriedCoupleCredit, 450}});
    // The second part is compared because the two entered adjustments were made there, and the new
    // return has none.
    expectSameOn(changed, fresh, kFormID_WIForm1Part2);
}

TEST(Form1Returns, DeletingScheduleAGivesWhatAFreshReturnGives) {
    TestReturn changed = twoEarners(2);
    // Medical expenses of 20,000 are large enough to give an itemized deduction credit, which the
    // deletion then has to remove.
    changed
        .enter(kFormID_FedForm2, {{FedItemized::medicalExpenses, 20000}, {FedItemized::casualtyLosses, 500}})
        .enter(kFormID_WIForm1, {{Form1::longTermCareSubtraction, 300}})
        .settle();
    // Stops the test if there is no credit, since the comparison below would then pass without
    // showing anything.
    ASSERT_TRUE(changed.view(kFormID_WIForm1).gtZero(Form1::itemizedDeductionCredit));
    changed.removeCopy(kFormID_FedForm2, 1).settle();

    TestReturn fresh = twoEarners(2);
    // The long-term care entry is repeated because it belongs to the main form and has to outlive
    // the deleted schedule; without it the two returns would differ for a reason of the test's
    // own.
    fresh.enter(kFormID_WIForm1, {{Form1::longTermCareSubtraction, 300}}).settle();
    expectSameOn(changed, fresh, kFormID_WIForm1);
    expectSameOn(changed, fresh, kFormID_WIForm1Part2);
}

}  // namespace
}  // namespace Testing::MainForms
