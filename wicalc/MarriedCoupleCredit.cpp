/*
 * Works out the married couple credit on the worksheets of Form 1 and Form 1NPR. Each form has its
 * own namespace for settling the claim, filling each spouse's wages, other earnings and
 * adjustments, and clearing the worksheet. Shared helpers then reduce each spouse's column to a
 * qualified income and take the credit from the smaller one. The steps pass their results through
 * the form's fields, so wages come before earned income, and adjustments before qualified income.
 * The two forms differ in their default answer and in what they do when the credit is declined.
 */
#include "wicalc/MarriedCoupleCredit.h"

#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"

namespace WICalculationMgmt {
namespace {

using DataMgmt::FieldList;

// The limits agree with each other, as 3 percent of 16,000 is 480. A change to the income cap or
// the rate needs a matching change to the credit cap.
constexpr double kQualifiedIncomeCap = 16000;
constexpr double kMarriedCoupleCreditRate = 0.03;
constexpr double kMarriedCoupleCreditCap = 480;

// One spouse's column.
struct Column {
    FieldID wages;
    FieldID selfEmploymentTotal;
    FieldID selfEmployment;
    FieldID earnedIncome;
    FieldID totalAdjustments;
    FieldID adjustments;
    FieldID qualifiedIncome;
};

// Ties the shared helpers to one form's fields. Each namespace below defines its own set, so the
// arithmetic is written once.
struct WorksheetLines {
    Column taxpayer;
    Column spouse;
    FieldID smallerQualifiedIncome;
    FieldID credit;
};

// The taxpayer's line holds the couple's amount, and keeps what the spouse's entry leaves of it.
void splitOffSpouse(TaxForm& form, FieldID taxpayer, FieldID spouse) {
    // Of a couple's 1,000, a spouse's entry of 300 leaves the taxpayer 700, and an entry of 1,200
    // is cut to 1,000 and leaves 0. The taxpayer's line must be refilled with the couple's amount
    // before each call, or the spouse's part would be taken off again on the next run.
    form.minII(spouse, spouse, taxpayer);
    form.minusII(taxpayer, taxpayer, spouse);
}

// Wages must already be in the column, since the last step adds them to the other earnings. Those
// earnings can be a loss, which then reduces the earned income.
void totalEarnedIncome(TaxForm& form, const Column& column, FieldList otherThanWages) {
    form.setValueToSumOf(column.selfEmploymentTotal, otherThanWages);
    form.assignII(column.selfEmployment, column.selfEmploymentTotal);
    form.plus2(column.earnedIncome, column.wages, column.selfEmployment);
}

void subtractAdjustments(TaxForm& form, const Column& column, FieldList adjustments) {
    form.setValueToSumOf(column.totalAdjustments, adjustments);
    form.assignII(column.adjustments, column.totalAdjustments);
    // Adjustments larger than the earned income give a qualified income of 0. As the credit
    // follows the smaller of the two incomes, that alone brings it to 0 for the couple.
    form.minusIIge0(column.qualifiedIncome, column.earnedIncome, column.adjustments);
}

void figureCredit(const MainFormContext& c, const WorksheetLines& lines) {
    const FieldID smaller = lines.smallerQualifiedIncome;
    c.form.minII(smaller, lines.taxpayer.qualifiedIncome, lines.spouse.qualifiedIncome);
    // With qualified incomes of 12,000 and 30,000, the smaller is under the cap and the credit is
    // 360. With 20,000 and 30,000, the line is cut to 16,000 and the credit is 480.
    c.form.minIR(smaller, smaller, kQualifiedIncomeCap);
    c.form.minRR(lines.credit, kMarriedCoupleCreditRate * c.stored(smaller), kMarriedCoupleCreditCap);
}

namespace OnForm1 {

using namespace Form1Part2;

// The values inside each column are matched by position to the members of Column. They all have
// the same type, so two swapped fields would compile and quietly put amounts on the wrong lines.
constexpr WorksheetLines kLines{
    .taxpayer = {wagesTaxpayer, selfEmploymentTotalTaxpayer, selfEmploymentTaxpayer, earnedIncomeTaxpayer,
                 totalAdjustmentsTaxpayer, adjustmentsTaxpayer, qualifiedIncomeTaxpayer},
    .spouse = {wagesSpouse, selfEmploymentTotalSpouse, selfEmploymentSpouse, earnedIncomeSpouse,
               totalAdjustmentsSpouse, adjustmentsSpouse, qualifiedIncomeSpouse},
    .smallerQualifiedIncome = smallerQualifiedIncome,
    .credit = marriedCoupleCredit,
};

// A joint return claims the credit unless the filers decline it. On any other return the answer is No and
// closed. That No isn't the filers' own, so it goes when the return becomes a joint one.
void settleClaim(const MainFormContext& c) {
    if (!c.joint()) {
        c.form.setX(marriedCoupleCreditNo);
        c.form.setXNo(marriedCoupleCreditYes);
        c.form.makeProtected({marriedCoupleCreditYes, marriedCoupleCreditNo});
        return;
    }
    // This has to look at the No box before the next step opens it, because being closed is what
    // tells the No set above from one the filers chose.
    if (c.form.getField(marriedCoupleCreditNo).isProtected()) c.form.setXNo(marriedCoupleCreditNo);
    c.form.unProtect({marriedCoupleCreditYes, marriedCoupleCreditNo});
    // Runs last, so that it sees whether a No is still there after the clean-up above.
    Utils::setDefaultX(c.form, marriedCoupleCreditYes, marriedCoupleCreditNo);
}

void clearWorksheet(const MainFormContext& c) {
    c.clearStored(wagesTaxpayer, marriedCoupleCredit);
    c.form.setNull({stateWagesTaxpayer, stateWagesSpouse, reservePayTaxpayer, netWagesTaxpayer,
                    netWagesSpouse, federalBusinessIncome, federalFarmIncome});
}

// Reserve or National Guard pay that was subtracted from income earns no credit.
void fillWages(const MainFormContext& c) {
    c.form.assignIR(stateWagesTaxpayer, c.wisconsin.getAllStateWages(StateDataMgmt::kTaxpayerOnly));
    c.form.assignIR(stateWagesSpouse, c.wisconsin.getAllStateWages(StateDataMgmt::kSpouseOnly));
    // The spouse's entry is limited twice, first to the spouse's own wages and then to the
    // couple's subtraction. With wages of 2,000, a subtraction of 1,500 and an entry of 3,000, it
    // becomes 2,000 and then 1,500, which leaves the taxpayer none.
    c.form.minII(reservePaySpouse, reservePaySpouse, stateWagesSpouse);
    c.form.getII(reservePayTaxpayer, c.view(kFormID_WIForm1), Form1::reservePaySubtraction);
    splitOffSpouse(c.form, reservePayTaxpayer, reservePaySpouse);

    // Uses the taxpayer's remaining part of the reserve pay, so it must follow the split.
    c.form.minusII(netWagesTaxpayer, stateWagesTaxpayer, reservePayTaxpayer);
    c.form.assignII(wagesTaxpayer, netWagesTaxpayer);
    c.form.minusII(netWagesSpouse, stateWagesSpouse, reservePaySpouse);
    c.form.assignII(wagesSpouse, netWagesSpouse);
}

void fillOtherEarnings(const MainFormContext& c) {
    // These federal amounts come separately for each spouse, so nothing is split here, unlike the
    // reserve pay.
    c.form.assignIR(businessIncomeTaxpayer, c.federal(PCTypes::BusinessIncomeTaxpayer));
    c.form.assignIR(businessIncomeSpouse, c.federal(PCTypes::BusinessIncomeSpouse));
    c.form.assignIR(farmIncomeTaxpayer, c.federal(PCTypes::FarmIncomeTaxpayer));
    c.form.assignIR(farmIncomeSpouse, c.federal(PCTypes::FarmIncomeSpouse));
    // The couple's totals go on the form but into neither spouse's sum, where they would count the
    // same income twice.
    c.form.assignIR(federalBusinessIncome, c.federal(PCTypes::BusinessIncome));
    c.form.assignIR(federalFarmIncome, c.federal(PCTypes::FarmIncome));

    totalEarnedIncome(
        c.form, kLines.taxpayer,
        {businessIncomeTaxpayer, farmIncomeTaxpayer, otherEarnings1Taxpayer, otherEarnings2Taxpayer});
    totalEarnedIncome(c.form, kLines.spouse,
                      {businessIncomeSpouse, farmIncomeSpouse, otherEarnings1Spouse, otherEarnings2Spouse});
}

void fillAdjustments(const MainFormContext& c) {
    c.form.assignIR(iraDeductionTaxpayer, c.federal(PCTypes::IraDeductionTaxpayer));
    c.form.assignIR(iraDeductionSpouse, c.federal(PCTypes::IraDeductionSpouse));
    c.form.assignIR(retirementPlansTaxpayer, c.federal(PCTypes::SelfEmployedRetirementTaxpayer));
    c.form.assignIR(retirementPlansSpouse, c.federal(PCTypes::SelfEmployedRetirementSpouse));

    // The rest count only with Form 1040.
    if (c.mainFederalForm != kFormID_FedForm1) {
        // The spouse's entries are reset as well as the taxpayer's, because both columns are
        // summed later. Only the IRA and retirement plan lines then remain as adjustments.
        for (const FieldID line :
             {otherAdjustment1Taxpayer, otherAdjustment1Spouse, reservistExpensesTaxpayer,
              reservistExpensesSpouse, disabilityExclusionTaxpayer, disabilityExclusionSpouse}) {
            c.form.zero(line);
        }
        c.form.setNull({otherAdjustment2Taxpayer, otherAdjustment2Spouse, otherAdjustment3Taxpayer,
                        otherAdjustment3Spouse});
        return;
    }
    const FormView details = c.view(kFormID_FedForm57);
    // From here on each adjustment follows one pattern: the taxpayer's line is loaded with the
    // couple's amount and the spouse's entry is split off at once. The pairs don't depend on each
    // other, but the two steps within a pair must keep their order.
    c.form.getII(otherAdjustment1Taxpayer, details, FedForm57::otherAdjustment1);
    splitOffSpouse(c.form, otherAdjustment1Taxpayer, otherAdjustment1Spouse);
    c.form.assignIR(reservistExpensesTaxpayer, c.federal(PCTypes::ReservistExpenses));
    splitOffSpouse(c.form, reservistExpensesTaxpayer, reservistExpensesSpouse);
    c.form.getII(otherAdjustment3Taxpayer, details, FedForm57::otherAdjustment3);
    splitOffSpouse(c.form, otherAdjustment3Taxpayer, otherAdjustment3Spouse);
    c.form.getII(otherAdjustment2Taxpayer, details, FedForm57::otherAdjustment2);
    splitOffSpouse(c.form, otherAdjustment2Taxpayer, otherAdjustment2Spouse);
    c.form.getII(disabilityExclusionTaxpayer, c.view(kFormID_WIForm1), Form1::disabilitySubtraction);
    splitOffSpouse(c.form, disabilityExclusionTaxpayer, disabilityExclusionSpouse);
}

// Expects the earned income and all adjustment lines to be settled. A new adjustment has to be
// added to both lists, or one spouse's income would be overstated.
void figureQualifiedIncome(TaxForm& form) {
    subtractAdjustments(
        form, kLines.taxpayer,
        {iraDeductionTaxpayer, retirementPlansTaxpayer, otherAdjustment1Taxpayer, reservistExpensesTaxpayer,
         disabilityExclusionTaxpayer, otherAdjustment3Taxpayer, otherAdjustment2Taxpayer});
    subtractAdjustments(
        form, kLines.spouse,
        {iraDeductionSpouse, retirementPlansSpouse, otherAdjustment1Spouse, reservistExpensesSpouse,
         disabilityExclusionSpouse, otherAdjustment3Spouse, otherAdjustment2Spouse});
}

}  // namespace OnForm1

// Only Wisconsin's column counts here, and the filers say which part of it is the spouse's.
namespace OnForm1NPR {

using namespace Form1NPRPart3;

// The order within each column matters here just as it does for Form 1. The credit goes to this
// worksheet's computed line.
constexpr WorksheetLines kLines{
    .taxpayer = {wagesTaxpayer, selfEmploymentTotalTaxpayer, selfEmploymentTaxpayer, earnedIncomeTaxpayer,
                 totalAdjustmentsTaxpayer, adjustmentsTaxpayer, qualifiedIncomeTaxpayer},
    .spouse = {wagesSpouse, selfEmploymentTotalSpouse, selfEmploymentSpouse, earnedIncomeSpouse,
               totalAdjustmentsSpouse, adjustmentsSpouse, qualifiedIncomeSpouse},
    .smallerQualifiedIncome = smallerQualifiedIncome,
    .credit = computedMarriedCoupleCredit,
};

// The credit is left unclaimed until the filers of a joint return ask for it.
void settleClaim(const MainFormContext& c) {
    // Taking away the Yes lets the default No take hold on a return that isn't joint. On a joint
    // return a Yes from the filers stays.
    if (!c.joint()) c.form.setXNo(marriedCoupleCreditYes);
    Utils::setDefaultX(c.form, marriedCoupleCreditNo, marriedCoupleCreditYes);
}

void clearWorksheet(const MainFormContext& c) {
    c.clearStored(wagesTaxpayer, computedMarriedCoupleCredit);
    c.form.setNull({grossWagesTaxpayer, netWagesTaxpayer, netWagesSpouse, totalBusinessIncome,
                    businessIncomeTaxpayer, farmIncomeTaxpayer, selfEmploymentTotalTaxpayer,
                    selfEmploymentTotalSpouse});
}

void fillWages(TaxForm& form, const FormView& page1) {
    // Loading the couple's Wisconsin wages afresh on every run is what makes it right to subtract
    // the spouse's part from the same line.
    form.getII(grossWagesTaxpayer, page1, Form1NPR::wagesWisconsin);
    splitOffSpouse(form, grossWagesTaxpayer, grossWagesSpouse);

    // Each exclusion is limited to that spouse's own gross wages, so it must follow the split. If
    // the taxpayer's part is 3,000, an exclusion of 3,500 becomes 3,000 and the net wages are 0.
    form.minII(wageExclusionTaxpayer, wageExclusionTaxpayer, grossWagesTaxpayer);
    form.minusII(netWagesTaxpayer, grossWagesTaxpayer, wageExclusionTaxpayer);
    form.assignII(wagesTaxpayer, netWagesTaxpayer);
    form.minII(wageExclusionSpouse, wageExclusionSpouse, grossWagesSpouse);
    form.minusII(netWagesSpouse, grossWagesSpouse, wageExclusionSpouse);
    form.assignII(wagesSpouse, netWagesSpouse);
}

// The spouse's part isn't limited: one spouse can have a profit and the other a loss.
void fillOtherEarnings(TaxForm& form, const FormView& page1) {
    const double business = page1.getIR(Form1NPR::businessIncomeWisconsin);
    const double farm = page1.getIR(Form1NPR::farmIncomeWisconsin);
    form.assignIR(totalBusinessIncome, business);
    // With a business total of 1,000, a spouse's loss of 500 puts 1,500 in the taxpayer's column.
    // The two parts still add up to the total on page 1.
    form.assignIR(businessIncomeTaxpayer, business - form.getIR(businessIncomeSpouse));
    form.assignIR(farmIncomeTaxpayer, farm - form.getIR(farmIncomeSpouse));

    totalEarnedIncome(form, kLines.taxpayer,
                      {businessIncomeTaxpayer, farmIncomeTaxpayer, otherEarnedIncomeTaxpayer});
    totalEarnedIncome(form, kLines.spouse, {businessIncomeSpouse, farmIncomeSpouse, otherEarnedIncomeSpouse});
}

void figureQualifiedIncome(TaxForm& form, const FormView& page2) {
    const auto share = [&](FieldID adjustment, FieldID taxpayer, FieldID spouse) {
        form.getII(taxpayer, page2, adjustment);
        // Without a positive entry for the spouse, the whole adjustment stays with the taxpayer.
        // An amount of 400 with a spouse's entry of 100 becomes 300 and 100.
        if (!form.gtZero(spouse)) return;
        splitOffSpouse(form, taxpayer, spouse);
        form.ge0(taxpayer);
    };
    share(Form1NPRPart2::reservistExpensesWisconsin, reservistExpensesTaxpayer, reservistExpensesSpouse);
    share(Form1NPRPart2::retirementPlansWisconsin, retirementPlansTaxpayer, retirementPlansSpouse);
    share(Form1NPRPart2::otherAdjustmentsWisconsin, otherAdjustmentsTaxpayer, otherAdjustmentsSpouse);
    // Part 2 has a separate IRA line for each spouse, so these skip the split.
    form.getII(iraDeductionTaxpayer, page2, Form1NPRPart2::iraWisconsinTaxpayer);
    form.getII(iraDeductionSpouse, page2, Form1NPRPart2::iraWisconsinSpouse);

    subtractAdjustments(
        form, kLines.taxpayer,
        {iraDeductionTaxpayer, retirementPlansTaxpayer, otherAdjustmentsTaxpayer, reservistExpensesTaxpayer});
    subtractAdjustments(
        form, kLines.spouse,
        {iraDeductionSpouse, retirementPlansSpouse, otherAdjustmentsSpouse, reservistExpensesSpouse});
}

}  // namespace OnForm1NPR
}  // namespace

void figureForm1MarriedCoupleCredit(const MainFormContext& c) {
    // The claim has to be settled first, since the test that follows reads the No box.
    OnForm1::settleClaim(c);
    if (c.joint() && !c.form.xMarked(Form1Part2::marriedCoupleCreditNo)) {
        OnForm1::fillWages(c);
        OnForm1::fillOtherEarnings(c);
        OnForm1::fillAdjustments(c);
    } else {
        // Clearing comes before the totals are figured again below, so that amounts from an
        // earlier claim don't produce a credit the couple has declined.
        OnForm1::clearWorksheet(c);
    }
    // A couple who decline the credit still see its totals, as zeros.
    if (!c.joint()) return;
    // Both columns must have their qualified income before the credit compares them.
    OnForm1::figureQualifiedIncome(c.form);
    figureCredit(c, OnForm1::kLines);
}

void figureForm1NPRMarriedCoupleCredit(const MainFormContext& c) {
    OnForm1NPR::settleClaim(c);
    // Unlike on Form 1, a declined credit ends here, and the totals are left cleared rather than
    // worked out as zeros.
    if (!c.joint() || c.form.xMarked(Form1NPRPart3::marriedCoupleCreditNo)) {
        OnForm1NPR::clearWorksheet(c);
        return;
    }
    // The worksheet draws on amounts entered on page 1 and in part 2, so those have to be up to
    // date before this runs. Wages and other earnings come from page 1, adjustments from part 2.
    const FormView page1 = c.view(kFormID_WIForm1NPR);
    OnForm1NPR::fillWages(c.form, page1);
    OnForm1NPR::fillOtherEarnings(c.form, page1);
    OnForm1NPR::figureQualifiedIncome(c.form, c.view(kFormID_WIForm1NPRPart2));
    figureCredit(c, OnForm1NPR::kLines);
}

}  // namespace WICalculationMgmt
