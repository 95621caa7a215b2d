/*
 * Checks the recycling surcharge schedule, which has copy 1 for the taxpayer and copy 2 for the
 * spouse. Receipts and income come from the federal business, farm and main forms or from the
 * filer's own entries on the schedule. They decide first whether a surcharge is due and then how
 * much, and a surcharge above zero makes the schedule print in the cases tabled here.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/Recycling.h"
#include "tests/support/ExpectLines.h"

namespace Testing {
namespace {

using namespace Recycling;
constexpr FormID kSchedule = kFormID_WIRecyclingSurcharge;

TEST(RecyclingSurcharge, AppliesFromItsThresholdsToEitherSpouse) {
    // Business receipts count from 4,000,000, but farm receipts have to exceed that figure. The
    // business part is 0.2% of income, held between 25 and 9,800: 5,000 would give 10 and becomes
    // 25, and 10,000,000 would give 20,000 and becomes 9,800. Farm receipts add 25, so the last
    // row is 200.50 plus 25, rounded to 226.
    const struct {
        int receipts, income, farm, due;
    } cases[] = {
        {3'999'999, 100'000, 4'000'000, 0},   {4'000'000, 100'000, 0, 200},      {4'000'000, 5'000, 0, 25},
        {4'000'000, -5'000, 0, 25},           {4'000'000, 10'000'000, 0, 9'800}, {0, 0, 4'000'001, 25},
        {4'000'000, 100'250, 4'000'001, 226},
    };
    for (const auto& each : cases) {
        for (const bool spouse : {false, true}) {
            SCOPED_TRACE(testing::Message() << each.receipts << ", " << each.income << ", spouse " << spouse);
            TestReturn r = TestReturn::resident(kMarriedJointly);
            // businessIncome is the couple's total and businessIncomeSpouse the spouse's share of
            // it, so entering the full amount in both leaves the taxpayer none.
            r.enterByName(kFormID_FedForm1, {{"businessIncome", each.income},
                                             {"businessIncomeSpouse", spouse ? each.income : 0}});
            const char* owner = spouse ? "spouse" : "taxpayer";
            // The business is on copy 2 for either owner, so the owner mark and not the copy
            // number must decide whose receipts they are.
            r.enterByName(kFormID_FedForm7, {{owner, true}, {"grossReceipts", each.receipts}}, 2);
            r.enterByName(kFormID_FedForm16, {{owner, true}, {"receipts1", each.farm}});
            r.enter(kSchedule, {}, 1).enter(kSchedule, {}, 2).settle();

            const CopyNumber own = spouse ? 2 : 1;
            const CopyNumber other = spouse ? 1 : 2;
            expectLines(r.view(kSchedule, own), {{filerName, spouse ? "Ben Lund" : "Ada Lund"},
                                                 {marriedJointly, true},
                                                 {surcharge, each.due}});
            EXPECT_EQ(r.prints(kSchedule, own), each.due > 0);
            expectLines(r.view(kSchedule, other), {{surchargeBase, kNoValue}, {surcharge, 0}});
        }
    }
}

TEST(RecyclingSurcharge, AddsTheFilersEntriesAndHonorsAnExemption) {
    TestReturn r = TestReturn::resident();
    // The copies are 1 and 3, so the sum must carry on past the gap. With the 500,000 entered
    // below, receipts come to exactly 4,000,000 and just reach the threshold.
    r.enter(kFormID_FedForm7, {{FedBusiness::taxpayer, true}, {FedBusiness::grossReceipts, 2'000'000}}, 1);
    r.enter(kFormID_FedForm7, {{FedBusiness::taxpayer, true}, {FedBusiness::grossReceipts, 1'500'000}}, 3);
    // The farm amounts double from 1 to 64, and with the 128 entered on the schedule they make
    // 255; any amount left out would show in the total.
    r.enter(kFormID_FedForm16, {{FedFarm::taxpayer, true},
                                {FedFarm::receipts1, 1},
                                {FedFarm::receipts2, 2},
                                {FedFarm::receipts3, 4},
                                {FedFarm::receipts4, 8},
                                {FedFarm::receipts5, 16},
                                {FedFarm::receipts6, 32},
                                {FedFarm::receipts7, 64}});
    r.enter(kSchedule, {{otherReceipts, 500'000},
                        {otherIncome1, 90'000},
                        {otherIncome2, 20'000},
                        {deduction1, 7'000},
                        {deduction2, 3'000},
                        {otherFarmReceipts, 128}});
    // The base is 90,000 + 20,000 - 7,000 - 3,000 = 100,000, and 0.2% of that is 200.
    expectLines(r.settle().view(kSchedule),
                {{grossFarmReceipts, 255}, {surchargeBase, 100'000}, {surcharge, 200}});

    // The exemption removes the surcharge and the printing but keeps the gross receipts on the
    // schedule.
    r.enter(kSchedule, {{exemptYes, true}}).settle();
    expectLines(r.view(kSchedule), {{exemptNo, false}, {grossReceipts, 4'000'000}, {surcharge, kNoValue}});
    EXPECT_FALSE(r.prints(kSchedule));
}

// A nonresident's typed business receipts survive the settle, whereas on a short form even the
// filer's other receipts are cleared.
TEST(RecyclingSurcharge, NonresidentsEnterTheirOwnAmountsAndShortFormsHaveNone) {
    TestReturn nonresident = TestReturn::resident();
    nonresident.enter(kFormID_WIInfo, {{Info::taxpayerNonresident, true}});
    nonresident.enter(kSchedule, {{businessReceipts, 5'000'000}}).settle();
    expectLines(nonresident.view(kSchedule), {{businessReceipts, 5'000'000}});

    TestReturn shortForm = TestReturn::resident(kSingle, 0, kFormID_FedForm55);
    shortForm.enter(kSchedule, {{otherReceipts, 5'000'000}}).settle();
    expectLines(shortForm.view(kSchedule), {{otherReceipts, kNoValue}, {surcharge, kNoValue}});
}

}  // namespace
}  // namespace Testing
