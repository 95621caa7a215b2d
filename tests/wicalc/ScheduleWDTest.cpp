/*
 * Checks the Wisconsin schedule of capital gains and losses with worked returns, from netting the
 * sales to the amounts that Form 1, Form 1NPR and two credits take from it. Many cases start from
 * investor(), which puts one short-term and one long-term result on the federal forms; a test then
 * adds its own entries and calls settle(). Views are read only after that, because they are
 * expected to hold calculated lines. Expected amounts are fixed numbers, so a changed rate, limit
 * or rounding shows up as a failed line. Some tests also pin down which forms print.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ScheduleH.h"
#include "catalogue/state/ScheduleWD.h"
#include "tests/support/ExpectLines.h"

namespace Testing {
namespace {

using namespace ScheduleWD;

// A resident with one sale of each kind. The federal return deducts a net loss up to 3,000.
TestReturn investor(int wages, int shortTerm, int longTerm, DataMgmt::FilingStatus status = kSingle) {
    // Losses of 200 and 7,800 net to -8,000 but are entered as -3,000; a net gain goes in whole.
    const int federalGain = std::max(shortTerm + longTerm, -3'000);
    TestReturn made = TestReturn::resident(status, wages);
    // The gain is entered twice because adjusted gross income already contains it: wages of 30,000
    // and a loss of 5,000 give -3,000 and 27,000. If the two entries disagreed, the state return
    // would correct for an amount that the income never had.
    made.enter(kFormID_FedForm1,
               {{Fed1040::capitalGain, federalGain}, {Fed1040::adjustedGrossIncome, wages + federalGain}});
    // With a single sale in each part, the gain of the sale is also the net of the part.
    made.enterByName(kFormID_FedForm8, {{"shortSale1Gain", shortTerm},
                                        {"netShortTerm", shortTerm},
                                        {"longSale1Gain", longTerm},
                                        {"netLongTerm", longTerm}});
    return made;
}

// Follows one stored return from the sales to the refund. The parts net to 1,500 - 3,500 = -2,000
// and 12,400 - 2,400 = 10,000, together 8,000. The exclusion is 30% of that 8,000, not of the
// long-term 10,000, because the short-term loss has used up part of the gain. That leaves 5,600
// taxable and 2,400 to subtract from the federal gain.
TEST(ScheduleWD, InvestorExample) {
    TestReturn r = TestReturn::fromExample("investor");
    r.settle();
    // An empty list means that settling gives the same entries that the example was stored with,
    // so a changed rule shows up here first.
    EXPECT_EQ(r.session().changedEntries(r.file()), std::vector<std::string>{});
    expectLines(r.view(kFormID_WIScheduleWD), {{taxpayerName, "Owen T Brandvold"},
                                               {page2TaxpayerSSN, "333-44-5555"},
                                               {shortSale1Description, "See worksheets"},
                                               {shortSale1Loss, 3'500},
                                               {shortSale1Gain, 1'500},
                                               {netShortTerm, -2'000},
                                               {gainDistributions, 400},
                                               {longTotalLoss, 2'400},
                                               {longTotalGain, 12'400},
                                               {netGainOrLoss, 8'000},
                                               {basicExclusion, 2'400},
                                               {taxableGain, 5'600},
                                               {gainAddition, kNoValue},
                                               {gainSubtraction, 2'400},
                                               {shortLoss, kNoValue}});
    // The deduction is worked from the middle of the 500-dollar table line, 65,750 - 13,410 =
    // 52,340, and the tax from the middle of the 100-dollar line, 61,850 - 20,130 = 41,720. The
    // total is 3,794 - 374 - 300 = 3,120.
    expectLines(r.view(kFormID_WIForm1), {{Form1::wisconsinIncome, 65'600},
                                          {Form1::standardDeduction, 3'019},  // 9,300 - 12% of 52,340
                                          {Form1::taxableIncome, 61'881},
                                          {Form1::tax, 3'794},                    // 1,081.91 + 6.5% of 41,720
                                          {Form1::itemizedDeductionCredit, 374},  // 5% of (10,500 - 3,019)
                                          {Form1::homeownersCredit, 300},
                                          {Form1::totalTax, 3'120}});
    expectLines(r.view(kFormID_WIForm1Part2), {{Form1Part2::refund, 480}});
    for (const FormID form : {kFormID_WIScheduleWD, kFormID_StateForm20, kFormID_StateForm21}) {
        EXPECT_TRUE(r.prints(form)) << form.number();
    }
    EXPECT_FALSE(r.prints(kFormID_WIScheduleI));
}

// The exclusion is worked on the smaller of the net gain and the long-term gain: 60% of the farm
// share and 30% of the rest. In the second case the net is 8,000 and half of it is farm gain, so
// 2,400 + 1,200 = 3,600. In the third, the farm gain of 99,000 exceeds the long-term gain, the
// share stops at 1, and 60% of 10,000 is excluded. The fifth rounds 301.50 up to 302. The last has
// a long-term loss, so nothing is excluded.
TEST(ScheduleWD, ExcludesPartOfTheLongTermGain) {
    const struct {
        int shortTerm, longTerm, farm;
        double share;
        int excluded;
    } cases[] = {
        {-2'000, 10'000, 0, 0, 2'400},
        {-2'000, 10'000, 5'000, 0.5, 3'600},
        {4'000, 10'000, 99'000, 1, 6'000},
        {0, 900'000, 300'000, 0.3333, 359'991},  // 270,000 + 30% of 299,970
        {0, 1'005, 0, 0, 302},
        {5'000, -1'000, 700, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.excluded);
        TestReturn r = investor(30'000, each.shortTerm, each.longTerm);
        r.enter(kFormID_WIScheduleWD, {{farmGain, each.farm}}).settle();
        // The exclusion comes off the net of both parts, for example 4,000 + 10,000 - 6,000 =
        // 8,000.
        const int taxed = each.shortTerm + each.longTerm - each.excluded;
        expectLines(r.view(kFormID_WIScheduleWD),
                    {{farmShare, each.share}, {totalExclusion, each.excluded}, {taxableGain, taxed}});
        expectLines(r.view(kFormID_WIForm1), {{Form1::capitalGainSubtraction, each.excluded},
                                              {Form1::wisconsinIncome, 30'000 + taxed}});
        // Without an exclusion the state gain equals the federal one, 4,000 in the last case, and
        // neither schedule is expected to print.
        EXPECT_EQ(r.prints(kFormID_WIScheduleWD), each.excluded != 0);
        EXPECT_EQ(r.prints(kFormID_StateForm21), each.excluded != 0);
    }
}

// The deductible loss stops at 500, or at the income if that is smaller, as with wages of 120. It
// uses up the short-term loss first: of 200 and 7,800, the 500 takes all 200 and then 300 of the
// long-term loss, which leaves 7,500. A gain in one part first reduces the loss in the other, so
// -4,000 and 1,000 carry over 2,500. An expected {} marks the part that had a gain, and 0 a loss
// that was used up.
TEST(ScheduleWD, LimitsALossAndCarriesTheRestOver) {
    const struct {
        int wages, shortTerm, longTerm, deducted;
        Value shortLeft, longLeft;
    } cases[] = {
        {30'000, -1'000, -2'000, 500, 500, 2'000}, {30'000, -200, -7'800, 500, 0, 7'500},
        {30'000, -4'000, 1'000, 500, 2'500, {}},   {30'000, 1'000, -4'000, 500, {}, 2'500},
        {30'000, -100, -250, 350, 0, 0},           {120, -1'000, -2'000, 120, 880, 2'000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.wages << ", " << each.shortTerm << ", " << each.longTerm);
        TestReturn r = investor(each.wages, each.shortTerm, each.longTerm);
        expectLines(r.settle().view(kFormID_WIScheduleWD), {{taxableGain, kNoValue},
                                                            {deductibleLoss, -each.deducted},
                                                            {shortCarryover, each.shortLeft},
                                                            {longCarryover, each.longLeft}});
        // The federal income already has up to 3,000 deducted, so wages of 30,000 come out at
        // 29,500 only if the part above the state limit is put back.
        expectLines(r.view(kFormID_WIForm1), {{Form1::wisconsinIncome, each.wages - each.deducted}});
    }
}

// Wages of 12,000, property taxes of 1,400 and mortgage interest of 12,000.
TEST(ScheduleWD, ReachesTheHomesteadAndItemizedDeductionCredits) {
    const struct {
        int longTerm, income, homestead, itemized;
    } cases[] = {
        // Reduction 8.785% of 10,982 = 965, 80% of 435; deduction 9,300 - 12% of 5,840 = 8,599.
        {10'000, 19'000, 348, 170},
        // Reduction 8.785% of 3,392 = 298, 80% of 1,105; deduction 9,300.
        {-8'000, 11'500, 884, 135},
    };
    // The incomes contain the taxable gain, not the whole one: 12,000 + 10,000 - 3,000 excluded =
    // 19,000, and 12,000 - 500 = 11,500 with the loss limited. The itemized credit is 5% of the
    // interest above the deduction, 5% of (12,000 - 8,599) = 170 in the first case.
    for (const auto& each : cases) {
        TestReturn r = investor(12'000, 0, each.longTerm);
        r.enter(kFormID_FedForm2, {{FedItemized::interestPaid, 12'000}});
        r.enter(kFormID_WIScheduleH, {{ScheduleH::propertyTaxesPaid, 1'400}}).settle();
        expectLines(r.view(kFormID_WIScheduleH), {{ScheduleH::householdIncome, each.income}});
        expectLines(r.view(kFormID_WIForm1Part2), {{Form1Part2::homesteadCredit, each.homestead}});
        expectLines(r.view(kFormID_WIForm1), {{Form1::itemizedDeductionCredit, each.itemized}});
    }
}

// Each entry is a different small or round number, so a total shows which lines went into it.
// Short-term losses are 1 + 7 + 300 + 2,000 = 2,308 and gains 10,000 + 20 + 90 + 4,000 = 14,110.
// Long-term losses are 40 + 600 + 1,000 = 1,640 and gains 20,000 + 3 + 7,000 = 27,003, without the
// 5 of form4797Gain. A federal loss moves to the loss column without its sign and leaves the gain
// column empty.
TEST(ScheduleWD, NetsEveryLineOfBothParts) {
    TestReturn r = investor(30'000, 10'000, 20'000);
    r.enter(kFormID_FedForm8, {{FedScheduleD::shortTermOtherForms, -1},
                               {FedScheduleD::shortTermPassThrough, 20},
                               {FedScheduleD::form4797Gain, 5},
                               {FedScheduleD::longTermOtherForms, 3},
                               {FedScheduleD::longTermPassThrough, -40}});
    // Both sales must reach the short-term totals, the 7 as a loss and the 90 as a gain, although
    // they are entered under different numbers, 2 and 5.
    r.enterByName(kFormID_FedForm9, {{"sale1Gain", -7}}, 2)
        .enterByName(kFormID_FedForm9, {{"sale1Gain", 90}}, 5);
    r.enter(kFormID_WIScheduleWD, {{shortScheduleTLoss, 300},
                                   {shortScheduleTGain, 4'000},
                                   {shortPriorCarryover, 2'000},
                                   {longScheduleTLoss, 600},
                                   {longScheduleTGain, 7'000},
                                   {longPriorCarryover, 1'000}});
    expectLines(r.settle().view(kFormID_WIScheduleWD), {{shortOtherFormsLoss, 1},
                                                        {shortOtherFormsGain, kNoValue},
                                                        {shortPassThroughGain, 20},
                                                        {shortTotalLoss, 2'308},
                                                        {shortTotalGain, 14'110},
                                                        {longOtherFormsGain, 3},
                                                        {longPassThroughLoss, 40},
                                                        {longTotalLoss, 1'640},
                                                        {longTotalGain, 27'003},
                                                        {netGainOrLoss, 37'165},
                                                        {taxableGain, 29'556}});  // less 30% of 25,363
}

// The federal return shows a gain of 1,000; last year's Wisconsin carryover turns it into a loss.
TEST(ScheduleWD, SubtractsBothTheFederalGainAndTheWisconsinLoss) {
    // The net is 1,000 - 1,300 = -300. The federal income of 31,000 has to lose the whole gain and
    // then the loss: 31,000 - 1,000 - 300 = 29,700.
    TestReturn r = investor(30'000, 1'000, 0);
    r.enter(kFormID_WIScheduleWD, {{longPriorCarryover, 1'300}}).settle();
    expectLines(r.view(kFormID_WIScheduleWD), {{gainSubtraction, 1'000}, {lossSubtraction, 300}});
    expectLines(r.view(kFormID_WIForm1), {{Form1::wisconsinIncome, 29'700}});
}

// Starts without investor() because there must be no sale: the 1,000 is purely distributions. Form
// 1 still subtracts 30% of it, 300, while the schedule and the long-term sales form stay out of
// the printed return.
TEST(ScheduleWD, DistributionsAloneGetTheExclusionWithoutTheSchedule) {
    TestReturn r = TestReturn::resident(kSingle, 30'000);
    r.enter(kFormID_FedForm1, {{Fed1040::capitalGain, 1'000}, {Fed1040::adjustedGrossIncome, 31'000}});
    r.enter(kFormID_FedForm5, {{FedForm5::capitalGainDistributions, 1'000}});
    r.enter(kFormID_FedForm8, {{FedScheduleD::netLongTerm, 1'000}}).settle();
    expectLines(r.view(kFormID_WIForm1), {{Form1::capitalGainSubtraction, 300}});
    EXPECT_FALSE(r.prints(kFormID_WIScheduleWD));
    EXPECT_FALSE(r.prints(kFormID_StateForm21));
}

// The sales net to -5,000. Partnerships brought 7,000 while a resident and 1,000 while a nonresident.
TEST(ScheduleWD, CarriesTheWisconsinColumnsToForm1NPR) {
    // A part-year resident counts the sales and the resident column: 7,000 - 5,000 = 2,000, less
    // 30%, gives 1,400. Counting both columns makes it 70% of 3,000 = 2,100, which is also
    // expected for a couple with one nonresident spouse. A nonresident counts only the 1,000,
    // without the loss on the sales, and carries 700.
    const struct {
        std::vector<FieldEntry> answers;
        int carried;
        DataMgmt::FilingStatus status = kSingle;
    } cases[] = {
        {{{Info::taxpayerPartYearResident, true}}, 1'400},
        {{{Info::taxpayerPartYearResident, true}, {Info::bothSaleColumnsYes, true}}, 2'100},
        {{{Info::taxpayerNonresident, true}}, 700},
        {{{Info::spouseNonresident, true}}, 2'100, kMarriedJointly},
    };
    for (const auto& each : cases) {
        TestReturn r = investor(30'000, -5'000, 0, each.status);
        r.enter(kFormID_WIInfo, each.answers).enter(kFormID_WIScheduleWD, {{carryToForm1NPRYes, true}});
        r.enter(kFormID_StateForm21, {{LongTermSales::partnershipsResident, 7'000},
                                      {LongTermSales::partnershipsNonresident, 1'000}});
        r.settle();
        // The schedule is carried to Form 1NPR here, so its comparison with the federal gain stays
        // empty.
        expectLines(r.view(kFormID_WIScheduleWD), {{taxableGain, each.carried}, {gainFederal, kNoValue}});
        expectLines(r.view(kFormID_WIForm1NPR), {{Form1NPR::capitalGainWisconsin, each.carried}});
        EXPECT_TRUE(r.prints(kFormID_WIScheduleWD));
    }
}

// Wages of 200 are below the usual limit of 500, so only 200 is deducted and 5,000 - 200 = 4,800
// is carried over.
TEST(ScheduleWD, LimitsAPartYearResidentsLossToWisconsinIncome) {
    TestReturn r = investor(200, -5'000, 0);
    r.enter(kFormID_WIInfo, {{Info::taxpayerPartYearResident, true}});
    r.enter(kFormID_WIScheduleWD, {{carryToForm1NPRYes, true}}).settle();
    expectLines(r.view(kFormID_WIScheduleWD), {{deductibleLoss, -200}, {shortCarryover, 4'800}});
}

// The carryover of 400 has to disappear when the return settles. Had it been kept, the net would
// be -400 instead of 0.
TEST(ScheduleWD, TakesNoEntriesWithoutForm1040) {
    TestReturn r = TestReturn::resident(kSingle, 30'000, kFormID_FedForm55);
    r.enter(kFormID_WIScheduleWD, {{shortPriorCarryover, 400}}).settle();
    expectLines(r.view(kFormID_WIScheduleWD), {{shortPriorCarryover, kNoValue}, {netGainOrLoss, 0}});
}

}  // namespace
}  // namespace Testing
