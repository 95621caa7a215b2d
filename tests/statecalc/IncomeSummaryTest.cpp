/*
 * Checks how federal income lines reach the state's income summary and how its resident and
 * nonresident columns react to the residency code. A test builds a return, enters federal amounts,
 * settles it and reads the summary back. For a residency or filing status of its own, it runs
 * calculate() on the settled return with the code as an argument, so the federal entries needn't
 * change. A blank column is told apart from one that shows 0.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/IncomeSummary.h"
#include "tests/statecalc/SummaryReturn.h"

namespace Testing {
namespace {

using namespace StateCalculationMgmt;
using namespace IncomeSummary;
using testing::ElementsAre;

constexpr FormID kSummary = kFormID_StateForm4;

// The summing pass comes second because it adds up the lines that the first pass fills.
void calculate(const SummaryReturn& ret, int residency, short filingStatus = kSingle) {
    ret.engine().calcIncomeSummary(ret.form(kSummary), kFormID_WIInfo, filingStatus, residency, 0);
    ret.engine().sumIncomeSummary(ret.form(kSummary));
}

// A federal line by its name, which is the same on each main form that has it.
const std::pair<const char*, FieldID> kIncome[] = {
    {"stateRefund", stateRefundFederal},
    {"alimonyReceived", alimonyReceivedFederal},
    {"businessIncome", businessIncomeFederal},
    {"capitalGain", capitalGainFederal},
    {"otherGains", otherGainsFederal},
    {"taxableIRADistributions", iraDistributionsFederal},
    {"taxablePensions", pensionsFederal},
    {"rentsAndRoyalties", rentsAndRoyaltiesFederal},
    {"farmIncome", farmIncomeFederal},
    {"unemployment", unemploymentFederal},
    {"taxableSocialSecurity", socialSecurityFederal},
    {"otherIncome", otherIncomeFederal},
    {"otherWagesTaxpayer", otherWagesFederal},
};
const std::pair<const char*, FieldID> kAdjustments[] = {
    {"educatorExpenses", educatorExpensesFederal},
    {"reservistExpenses", reservistExpensesFederal},
    {"healthSavingsDeduction", hsaDeductionFederal},
    {"movingExpenses", movingExpensesFederal},
    {"halfSelfEmploymentTax", halfSelfEmploymentTaxFederal},
    {"retirementPlansTaxpayer", taxpayerRetirementPlanFederal},
    {"retirementPlansSpouse", spouseRetirementPlanFederal},
    {"selfEmployedHealthInsurance", healthInsuranceFederal},
    {"earlyWithdrawalPenalty", earlyWithdrawalPenaltyFederal},
    {"alimonyPaid", alimonyPaidFederal},
    {"iraDeductionTaxpayer", taxpayerIRADeductionFederal},
    {"iraDeductionSpouse", spouseIRADeductionFederal},
    {"studentLoanInterest", studentLoanInterestFederal},
    {"tuitionAndFees", tuitionAndFeesFederal},
    {"domesticProductionDeduction", domesticProductionFederal},
    {"otherAdjustments", otherAdjustmentsFederal},
};

TEST(IncomeSummaryLines, EveryLineOfEachMainFormIsListedAndTotalled) {
    for (const FormID mainForm : {kFormID_FedForm1, kFormID_FedForm55, kFormID_FedForm87}) {
        SCOPED_TRACE(mainForm.number());
        SummaryReturn ret(TestReturn::resident(kMarriedJointly, 0, mainForm));
        // Powers of two, so that each line shows in its total.
        std::vector<std::pair<FieldID, int>> listed;
        // Returns the sum of what it entered: after 1, 2 and 4 the next amount is 8, and 8 - 1 =
        // 7. Income and adjustments both start from 1, which is fine because they go into
        // different totals.
        const auto enterAll = [&](const auto& lines) {
            int amount = 1;
            for (const auto& [name, line] : lines) {
                // The main forms differ in their lines. A missing one is skipped before the amount
                // doubles, so the sum still matches what was entered.
                if (ret.view(mainForm).desc().findField(name) == nullptr) continue;
                ret.enterByName(mainForm, {{name, amount}});
                listed.emplace_back(line, amount);
                amount *= 2;
            }
            return amount - 1;
        };
        const int income = enterAll(kIncome);
        const int adjustments = enterAll(kAdjustments);
        // The 777 isn't income less adjustments. Finding it on the summary proves that adjusted
        // gross income is carried over from the main form and not worked out again.
        ret.enterByName(
               mainForm,
               {{"taxableInterest", 10'000}, {"ordinaryDividends", 20'000}, {"adjustedGrossIncome", 777}})
            .settle();
        calculate(ret, kFullYearResident, kMarriedJointly);

        const FormView summary = ret.view(kSummary);
        for (const auto& [line, amount] : listed) {
            // Federal, resident and nonresident column. The last stays blank on a line, though the
            // totals below show 0 there.
            EXPECT_THAT(amountsFrom(summary, line), ElementsAre(amount, amount, kEmpty)) << line.number();
        }
        EXPECT_THAT(amountsFrom(summary, totalIncomeFederal), ElementsAre(income + 30'000, income, 0));
        EXPECT_THAT(amountsFrom(summary, totalAdjustmentsFederal), ElementsAre(adjustments, adjustments, 0));
        EXPECT_EQ(summary.getIN(adjustedGrossIncome), 777);
    }
}

TEST(IncomeSummaryLines, SpousesAmountsCountOnlyOnAJointReturn) {
    SummaryReturn ret(TestReturn::resident(kMarriedJointly, 30'000));
    ret.enterByName(kFormID_FedW2, {{"wages", 20'000}, {"spouse", true}}, 2)
        .enterByName(kFormID_FedForm1, {{"otherWagesTaxpayer", 100},
                                        {"otherWagesSpouse", 20},
                                        {"iraDeductionSpouse", 500},
                                        {"retirementPlansSpouse", 60}})
        .settle();
    const FormView summary = ret.view(kSummary);
    EXPECT_EQ(summary.getIN(totalWagesFederal), 50'120);
    EXPECT_EQ(summary.getIN(totalAdjustmentsFederal), 560);
    EXPECT_EQ(summary.text(spouseName), "Ben Lund");

    // The same return, now calculated as separate: the spouse's 20,000, 20, 500 and 60 drop out.
    // The view taken above shows the new amounts without being fetched again.
    calculate(ret, kBothColumns, kMarriedSeparately);
    EXPECT_EQ(summary.getIN(totalWagesFederal), 30'100);
    EXPECT_EQ(summary.getIN(totalAdjustmentsFederal), 0);
}

TEST(IncomeSummaryColumns, EntriesFollowTheResidency) {
    struct Case {
        // Codes 1 and 3 lock the resident column, 1 and 2 the nonresident one, and 4 locks
        // neither.
        int residencyBefore, residency;
        Amounts entries;
        // Pensions of 3,000 limit their columns; business income of 3,000 doesn't.
        Amounts pensions, business;
        // Of 4,000 in wages, the state rows show 2,500 from Wisconsin and 1,000 from Iowa.
        Amounts wages;
    };
    // From 4 to 4, pensions keep 2,000 and cut the 5,000 to the 1,000 left of 3,000, and wages cut
    // it to 3,500 - 2,000 = 1,500. From 4 to 2 the resident entry is dropped and starts again at
    // 0. From 2 to 3, blank nonresident wages take the 2,500 from Wisconsin, but 5,000 entered
    // under 3 stays, above the state rows.
    const Case cases[] = {
        {1, 1, {5000, 5000}, {3000, kEmpty}, {3000, kEmpty}, {3500, kEmpty}},
        {2, 2, {5000, 5000}, {3000, kEmpty}, {5000, kEmpty}, {3500, kEmpty}},
        {4, 2, {2000, 5000}, {0, kEmpty}, {0, kEmpty}, {0, kEmpty}},
        {3, 3, {5000, 5000}, {kEmpty, 3000}, {kEmpty, 5000}, {kEmpty, 5000}},
        {2, 3, {5000, kEmpty}, {kEmpty, kEmpty}, {kEmpty, kEmpty}, {kEmpty, 2500}},
        {4, 4, {2000, 5000}, {2000, 1000}, {2000, 5000}, {2000, 1500}},
        {2, 4, {2000, 5000}, {0, 3000}, {0, 5000}, {0, 3500}},
    };
    SummaryReturn ret(TestReturn::resident(kSingle, 4000));
    ret.enter(kFormID_FedW2,
              {{FedW2::state1Wages, 2500}, {kFedW2FieldIDs.id99, "IA"}, {kFedW2FieldIDs.id98, 1000}})
        .enter(kFormID_FedForm1, {{Fed1040::taxablePensions, 3000}, {Fed1040::businessIncome, 3000}})
        .settle();
    TaxForm& summary = ret.form(kSummary);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.residencyBefore << " to " << c.residency);
        // Brings the form into its state under the old residency, so that the second pass can
        // react to a changed code. The entries must come after it, or this pass would already
        // limit them.
        calculate(ret, c.residencyBefore);
        const FieldID columns[] = {pensionsResident, businessIncomeResident, w2WagesResident};
        for (const FieldID resident : columns) setAmounts(summary, resident, c.entries);
        calculate(ret, c.residency);

        EXPECT_EQ(amountsFrom(summary, pensionsResident, 2), c.pensions);
        EXPECT_EQ(amountsFrom(summary, businessIncomeResident, 2), c.business);
        EXPECT_EQ(amountsFrom(summary, w2WagesResident, 2), c.wages);
        EXPECT_EQ(summary.getIN(totalIncomeNonresident),
                  c.pensions[1].value_or(0) + c.business[1].value_or(0) + c.wages[1].value_or(0));
        for (const FieldID resident : columns) {
            EXPECT_EQ(summary.getField(resident).isProtected(), c.residency == 1 || c.residency == 3);
            EXPECT_EQ(summary.getField(summary.iterAt(resident) + 1).isProtected(), c.residency <= 2);
        }
    }
}

}  // namespace
}  // namespace Testing
