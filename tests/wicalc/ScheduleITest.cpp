/*
 * Checks Schedule I, which restates federal income and itemized deductions under Wisconsin's rules
 * and passes the results to both parts of Form 1. Tests enter federal amounts and the filer's own
 * revisions, settle, and then read the schedule and the forms it feeds. Federal adjusted gross
 * income stays at the figure given to the builder even when federal deductions are entered, so
 * each expected income is that figure plus the adjustments. The schedule prints when something is
 * revised and stays unprinted when federal amounts pass through unchanged.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ScheduleWD.h"
#include "tests/support/ExpectLines.h"

namespace Testing {
namespace {

using namespace ScheduleI;
constexpr FormID kSchedule = kFormID_WIScheduleI;

// The three main forms must behave alike. The schedule shows the filer's name in capitals.
TEST(ScheduleI, PassesFederalIncomeOnUnchangedAndDoesNotPrint) {
    for (const FormID mainForm : {kFormID_FedForm1, kFormID_FedForm55, kFormID_FedForm87}) {
        TestReturn r = TestReturn::resident(kSingle, 40'000, mainForm);
        expectLines(r.settle().view(kSchedule), {{taxpayerName, "ADA LUND"}, {revisedAGI, 40'000}});
        EXPECT_FALSE(r.prints(kSchedule));
    }
}

// Federal items take the first rows and the filer's entries follow. The depreciation row sets
// 1,000 + 400 against 400, a difference of 1,000. The federal rows add up to 6,310, and the
// entries add 400, 7 and -30, which makes 6,687. The sign depends on the kind of entry: a smaller
// Wisconsin deduction raises income, and a smaller Wisconsin income item lowers it.
TEST(ScheduleI, ListsFederalItemsAndThenTheFilersOwn) {
    TestReturn r = TestReturn::resident(kSingle, 40'000);
    r.enterByName(kFormID_FedForm1, {{"bonusDepreciation", 1'000},
                                     {"regularDepreciation", 400},
                                     {"educatorExpenses", 250},
                                     {"tuitionAndFees", 2'000},
                                     {"healthSavingsDeduction", 3'000},
                                     {"domesticProductionDeduction", 60}});
    r.enter(kSchedule, {{entry1IsDeduction, true},
                        {entry1Description, "Expensing"},
                        {entry1Federal, 500},
                        {entry1Wisconsin, 100},
                        {entry2Description, "Benefits"},
                        {entry2Wisconsin, 7},
                        {entry3Description, "Recapture"},
                        {entry3Federal, 30}});
    // The view is kept and read again after later settles, so it has to show current values and
    // not a snapshot.
    const auto schedule = r.settle().view(kSchedule);
    expectLines(schedule, {{adjustment1Description, "Bonus Deprec"},
                           {adjustment1Federal, 1'400},
                           {adjustment1Wisconsin, 400},
                           {adjustment2Description, "Educator Exp"},
                           {adjustment3Description, "Tuition"},
                           {adjustment4Description, "Health Svgs"},
                           {adjustment5Description, "Dom Prod Ded"},
                           {adjustment6Difference, 400},
                           {adjustment7Difference, 7},
                           {adjustment8Description, "Recapture"},
                           {adjustment8Difference, -30},
                           {entry3Difference, -30},
                           {otherAdjustments, 6'687}});
    expectLines(r.view(kFormID_WIForm1), {{Form1::federalAGI, 46'687}});
    EXPECT_TRUE(r.prints(kSchedule));

    // Rows close up when an item drops out, so "Recapture" moves from row 8 to row 5 and the rows
    // behind it are cleared. Entry 1 leaves the list although its amounts were not changed. The
    // total falls by 1,000, 400 and 7 to 5,280.
    r.enterByName(kFormID_FedForm1, {{"bonusDepreciation", 0}});
    r.enter(kSchedule, {{entry1Description, ""}, {entry2Wisconsin, 0}}).settle();
    expectLines(schedule, {{adjustment1Description, "Educator Exp"},
                           {adjustment1Wisconsin, 0},
                           {adjustment5IsDeduction, false},
                           {adjustment5Description, "Recapture"},
                           {adjustment6Description, kNoValue},
                           {adjustment8Federal, kNoValue},
                           {otherAdjustments, 5'280}});
}

// A loss is cut to 3,000, or to 1,500 for married filing separately, and a gain such as 900 is
// left as entered. In the first case income becomes 40,000 - 3,000 + 1,000 = 38,000, because the
// revised amount replaces the federal one.
TEST(ScheduleI, RevisedCapitalLossKeepsTheFederalLimit) {
    const struct {
        bool separately;
        int federal, entered, revised;
    } cases[] = {{false, -1'000, -5'000, -3'000}, {true, 800, -5'000, -1'500}, {false, 800, 900, 900}};
    for (const auto& each : cases) {
        TestReturn r = TestReturn::resident(kSingle, 40'000);
        r.enter(kFormID_FedForm1,
                {{Fed1040::capitalGain, each.federal}, {Fed1040::marriedSeparately, each.separately}});
        r.enter(
            kSchedule,
            {{reviseGainsYes, true}, {enterRevisedCapitalGain, true}, {revisedCapitalGain, each.entered}});
        expectLines(r.settle().view(kSchedule),
                    {{revisedCapitalGain, each.revised}, {revisedAGI, 40'000 + each.revised - each.federal}});
    }
}

TEST(ScheduleI, RevisedCapitalGainLeavesOutScheduleTAndUsesFederalCarryovers) {
    TestReturn r = TestReturn::resident(kSingle, 40'000);
    r.enterByName(kFormID_FedForm8,
                  {{"longSale1Gain", 9'000}, {"shortTermCarryover", -100}, {"longTermCarryover", -2'000}});
    // None of these amounts may count. The result is 9,000 - 100 - 2,000 = 6,900, with the
    // carryovers taken from the federal form, and the distinct powers of two would make a stray
    // one visible.
    r.enter(kFormID_WIScheduleWD, {{ScheduleWD::shortScheduleTLoss, 1},
                                   {ScheduleWD::shortScheduleTGain, 2},
                                   {ScheduleWD::shortPriorCarryover, 4},
                                   {ScheduleWD::longScheduleTLoss, 8},
                                   {ScheduleWD::longScheduleTGain, 16},
                                   {ScheduleWD::longPriorCarryover, 32}});
    r.enter(kSchedule, {{reviseGainsYes, true}});
    expectLines(r.settle().view(kSchedule), {{revisedCapitalGain, 6'900}});
}

TEST(ScheduleI, SupplementalAdjustmentIsAlwaysTheRevisedLessTheFederalAmount) {
    TestReturn r = TestReturn::resident(kSingle, 40'000);
    r.enter(kSchedule,
            {{reviseGainsYes, true}, {enterRevisedSupplementalGain, true}, {revisedSupplementalGain, 700}});
    // The same return is used for each federal amount, so the adjustment has to be worked out anew
    // each time: 700 against 500 gives 200, against -200 gives 900, and against 0 gives 700.
    for (const int federal : {500, -200, 0}) {
        r.enter(kFormID_FedForm1, {{Fed1040::otherGains, federal}});
        expectLines(r.settle().view(kSchedule),
                    {{supplementalGainAdjustment, 700 - federal}, {revisedAGI, 40'700 - federal}});
    }
    r.enter(kSchedule, {{enterRevisedSupplementalGain, false}});
    expectLines(r.settle().view(kSchedule), {{supplementalGainAdjustment, 0}});
}

// The 700 is typed straight into the adjustment, and the settle must clear it so that income stays
// at 40,000.
TEST(ScheduleI, ShortFormsHaveNoSupplementalAdjustment) {
    TestReturn r = TestReturn::resident(kSingle, 40'000, kFormID_FedForm55);
    r.enter(kSchedule, {{reviseGainsYes, true}, {supplementalGainAdjustment, 700}});
    expectLines(r.settle().view(kSchedule), {{supplementalGainAdjustment, kNoValue}, {revisedAGI, 40'000}});
}

// The medical threshold is 7.5% of revised income, 38,000 plus the 2,000 of tuition added back,
// which is 3,000. Medical is then 4,000 + 100 - 3,000 = 1,100 and interest 9,000 - 600 - 50 =
// 8,350, together 9,450.
TEST(ScheduleI, RevisesItemizedDeductions) {
    TestReturn r = TestReturn::resident(kSingle, 38'000);
    r.enter(kFormID_FedForm1, {{Fed1040::tuitionAndFees, 2'000}});
    r.enter(kFormID_FedForm2, {{FedItemized::medicalExpenses, 4'000},
                               {FedItemized::medicalDeduction, 1'150},
                               {FedItemized::interestPaid, 9'000},
                               {FedItemized::mortgageInsurancePremiums, 600}});
    // A deduction without a Wisconsin entry takes the federal 80, an entered 0 is kept as a real
    // answer, and a Wisconsin amount without a federal one is removed.
    r.enter(kSchedule, {{extraMedicalExpenses, 100},
                        {otherDisallowedInterest, 50},
                        {deduction1Federal, 80},
                        {deduction2Wisconsin, 5},
                        {deduction5Federal, 90},
                        {deduction5Wisconsin, 0}});
    const auto schedule = r.settle().view(kSchedule);
    expectLines(schedule, {{medicalThreshold, 3'000},
                           {medicalWisconsin, 1'100},
                           {interestWisconsin, 8'350},
                           {deduction1Wisconsin, 80},
                           {deduction2Wisconsin, kNoValue},
                           {deduction5Wisconsin, 0}});
    expectLines(r.view(kFormID_WIForm1Part2), {{Form1Part2::itemizedDeductions, 9'450}});

    // Once the federal itemized form is gone, medical falls to 0 while the interest lines become
    // blank, so the two results are not interchangeable.
    r.removeCopy(kFormID_FedForm2, 1).settle();
    expectLines(schedule,
                {{medicalWisconsin, 0}, {interestWisconsin, kNoValue}, {allowedInterest, kNoValue}});
}

// No entry and an entry of 0 are different: the first keeps the federal 2,000, and the second
// allows nothing. The schedule prints just when the counted gift differs from the federal one.
TEST(ScheduleI, GiftsToCharityCountInFullUnlessTheFilerRevisesThem) {
    const std::pair<Value, int> cases[] = {{kNoValue, 2'000}, {1'500, 1'500}, {0, 0}};
    for (const auto& [entered, counted] : cases) {
        TestReturn r = TestReturn::resident(kSingle, 40'000);
        r.enter(kFormID_FedForm2, {{FedItemized::giftsToCharity, 2'000}});
        r.enter(kSchedule, {{contributionsWisconsin, entered}}).settle();
        expectLines(r.view(kFormID_WIForm1Part2), {{Form1Part2::contributions, counted}});
        EXPECT_EQ(r.prints(kSchedule), counted != 2'000);
    }
}

}  // namespace
}  // namespace Testing
