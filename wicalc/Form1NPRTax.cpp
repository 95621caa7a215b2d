/*
 * Figures the tax page of Form 1NPR: adjustments to income, Wisconsin and federal income, the
 * deduction, exemptions, tax and credits. The tax is worked out on a base that covers the whole
 * income and is cut to Wisconsin's share only at the end, by the ratio of the two incomes. The
 * income page must be calculated first, because its totals and its nonresident box are read here.
 * Results pass from step to step through form fields, so each step relies on the ones before it.
 */
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/ScheduleI.h"
#include "shell/Residency.h"
#include "wicalc/Form1NPRColumns.h"
#include "wicalc/MainFormIncome.h"
#include "wicalc/MainFormTax.h"
#include "wicalc/TaxFormulas.h"

namespace WICalculationMgmt {
namespace {

namespace Page1 = Form1NPR;
namespace Page2 = Form1NPRPart2;

// Tells figureExemptions where this form keeps its exemption lines. figureTax subtracts the last
// of them, the exemptions total, straight after that call.
constexpr ExemptionLines kExemptionLines{
    .personalExemptions = Page2::personalExemptions,
    .dependentExemptions = Page2::dependentExemptions,
    .exemptionCount = Page2::exemptionCount,
    .basicExemptions = Page2::basicExemptions,
    .age65Taxpayer = Page2::age65Taxpayer,
    .age65Spouse = Page2::age65Spouse,
    .age65Count = Page2::age65Count,
    .ageExemptionAmount = Page2::ageExemptionAmount,
    .ageExemptions = Page2::ageExemptions,
    .totalExemptions = Page2::totalExemptions,
    .exemptions = Page2::exemptions,
};

// Used only when someone lived in Wisconsin. In the other case takeSchoolPropertyTaxCredit resets
// the credit lines by name, so a change of line here must be made there too.
constexpr SchoolPropertyTaxLines kSchoolPropertyTaxLines{
    .rentHeatIncluded = Page2::rentHeatIncluded,
    .rentHeatNotIncluded = Page2::rentHeatNotIncluded,
    .rentersCredit = Page2::rentersCredit,
    .propertyTaxesPaid = Page2::propertyTaxesPaid,
    .homeownersCredit = Page2::homeownersCredit,
    .total = Page2::schoolPropertyTaxCredit,
};

// The spouse's answer counts only on a joint return. This runs before the other steps because the
// student loan interest and the standard deduction both read the box.
void markDependent(const MainFormContext& c) {
    const FormView filers = c.view(kFormID_FedInfo);
    c.form.setXValue(Page2::claimedAsDependent,
                     filers.formYes(FedInfo::taxpayerIsDependent) ||
                         (c.joint() && filers.formYes(FedInfo::spouseIsDependent)));
}

void splitIraDeduction(const MainFormContext& c) {
    const double taxpayer = c.federal(PCTypes::IraDeductionTaxpayer);
    const double spouse = c.federal(PCTypes::IraDeductionSpouse);
    const bool deducted = taxpayer + spouse > 0;
    // Handles one person's row. Without an amount the federal field is cleared and the Wisconsin
    // entry is locked as well as cleared, so an old entry cannot reach the total.
    const auto split = [&](FieldID federal, FieldID wisconsin, double amount) {
        if (deducted && amount > 0) {
            limitFieldByAmount(c.form, federal, wisconsin, amount, kUpToFederalAmount);
        } else {
            c.form.setNull(federal);
            c.form.makeProtectedAndSetNull(wisconsin);
        }
    };
    split(Page2::iraFederalTaxpayer, Page2::iraWisconsinTaxpayer, taxpayer);
    // Passing 0 on a return that is not joint closes the spouse's row.
    split(Page2::iraFederalSpouse, Page2::iraWisconsinSpouse, c.joint() ? spouse : 0);

    if (!deducted) {
        c.form.setNull({Page2::iraDeductionFederal, Page2::iraDeductionWisconsin});
    } else if (c.joint()) {
        c.form.assignIR(Page2::iraDeductionFederal, taxpayer + spouse);
        // Each entry was already limited to that person's own deduction, so the sum needs no
        // further cap. With deductions of 3,000 and 2,000, Wisconsin can get at most 5,000.
        c.form.plus2(Page2::iraDeductionWisconsin, Page2::iraWisconsinTaxpayer, Page2::iraWisconsinSpouse);
    } else {
        c.form.assignIR(Page2::iraDeductionFederal, taxpayer);
        c.form.minII(Page2::iraDeductionWisconsin, Page2::iraWisconsinTaxpayer, Page2::iraDeductionFederal);
    }
}

// These count for Wisconsin in full, except a dependent's student loan interest.
void takeWholeAdjustments(const MainFormContext& c) {
    const double reservistExpenses = c.federal(PCTypes::ReservistExpenses);
    c.form.assignIR(Page2::reservistExpensesFederal, reservistExpenses);
    c.form.assignIR(Page2::reservistExpensesWisconsin, reservistExpenses);

    c.form.assignIR(Page2::alimonyPaidFederal, c.federal(PCTypes::AlimonyPaid));
    c.form.assignII(Page2::alimonyPaidWisconsin, Page2::alimonyPaidFederal);

    c.form.assignIR(Page2::studentLoanInterestFederal, c.federal(PCTypes::StudentLoanInterest));
    // The federal column keeps the interest even for a dependent. Only the Wisconsin deduction
    // drops to 0, which makes Wisconsin income higher by that amount.
    c.form.assignIR(
        Page2::studentLoanInterestWisconsin,
        c.form.xMarked(Page2::claimedAsDependent) ? 0 : c.form.getIR(Page2::studentLoanInterestFederal));
}

void splitEnteredAdjustments(const MainFormContext& c, const FormView& page1) {
    // Taken from the stored income page, where markResidency has set it. It restricts moving
    // expenses and the early withdrawal penalty; the other lines here do not depend on it.
    const bool allNonresident = page1.formYes(Page1::allNonresident);
    limitToResidents(c.form, Page2::movingExpensesFederal, Page2::movingExpensesWisconsin,
                     c.federal(PCTypes::MovingExpenses), allNonresident);
    limitToResidents(c.form, Page2::earlyWithdrawalFederal, Page2::earlyWithdrawalWisconsin,
                     c.federal(PCTypes::EarlyWithdrawalPenalty), allNonresident);
    limitFieldByAmount(c.form, Page2::selfEmploymentTaxFederal, Page2::selfEmploymentTaxWisconsin,
                       c.federal(PCTypes::HalfSelfEmploymentTax), kUpToFederalAmount);
    limitFieldByAmount(c.form, Page2::healthInsuranceFederal, Page2::healthInsuranceWisconsin,
                       c.federal(PCTypes::SelfEmployedHealthInsurance), kAnyAmount);
    // Both spouses share one line, so the limit applies to their sum. On a joint return with 4,000
    // and 2,500 the Wisconsin entry may be up to 6,500; otherwise the spouse's amount is left out.
    const double retirementPlans = c.federal(PCTypes::SelfEmployedRetirementTaxpayer) +
                                   (c.joint() ? c.federal(PCTypes::SelfEmployedRetirementSpouse) : 0);
    limitFieldByAmount(c.form, Page2::retirementPlansFederal, Page2::retirementPlansWisconsin,
                       retirementPlans, kUpToFederalAmount);
}

// What Schedule I adds to income that no other line of this form shows.
double addedByScheduleI(const FormView& scheduleI) {
    // The match is on the exact text. With any other wording in the description the first
    // adjustment's difference is not counted.
    const bool bonusDepreciation = scheduleI.text(ScheduleI::adjustment1Description) == "Bonus Deprec";
    return scheduleI.sumOf(
               {ScheduleI::entry1Difference, ScheduleI::entry2Difference, ScheduleI::entry3Difference}) +
           (bonusDepreciation ? scheduleI.getIR(ScheduleI::adjustment1Difference) : 0);
}

void splitOtherAdjustments(const MainFormContext& c, const FormView& scheduleI) {
    const double deducted = c.federal(PCTypes::OtherAdjustments);
    if (scheduleI.formYes(ScheduleI::inUse)) {
        c.form.assignIR(Page2::federalReturnOtherAdjustments, deducted);
        // The sign is turned because more income is shown here as a smaller deduction. With 1,000
        // deducted and 700 added by Schedule I, the federal adjustments become 300 and the income
        // comes out 700 higher.
        c.form.assignIR(Page2::scheduleIDifferences, -addedByScheduleI(scheduleI));
        c.form.plus2(Page2::revisedOtherAdjustments, Page2::federalReturnOtherAdjustments,
                     Page2::scheduleIDifferences);
        c.form.assignII(Page2::otherAdjustmentsFederal, Page2::revisedOtherAdjustments);
    } else {
        c.form.setNull({Page2::federalReturnOtherAdjustments, Page2::scheduleIDifferences,
                        Page2::revisedOtherAdjustments});
        c.form.assignIR(Page2::otherAdjustmentsFederal, deducted);
    }

    const FieldID entry = Page2::otherAdjustmentsWisconsin;
    if (c.form.gtZero(Page2::federalReturnOtherAdjustments)) {
        c.form.minII(entry, entry, Page2::federalReturnOtherAdjustments);
    } else {
        c.form.maxII(entry, entry, Page2::federalReturnOtherAdjustments);
    }
    // Set after the limits, because they can change the entry tested here. Otherwise the text is
    // emptied, so an old reference to a statement does not remain.
    c.form.assignText(Page2::otherAdjustmentsStatement, c.form.gtZero(entry) ? "See Stmt" : "");
}

// Both totals take the same ten lines, unlike the income totals on the first page. It must follow
// every step that writes an adjustment.
void totalAdjustments(TaxForm& form) {
    using namespace Page2;
    form.setValueToSumOf(
        totalAdjustmentsFederal,
        {reservistExpensesFederal, movingExpensesFederal, selfEmploymentTaxFederal, retirementPlansFederal,
         healthInsuranceFederal, earlyWithdrawalFederal, alimonyPaidFederal, iraDeductionFederal,
         studentLoanInterestFederal, otherAdjustmentsFederal});
    form.setValueToSumOf(
        totalAdjustmentsWisconsin,
        {reservistExpensesWisconsin, movingExpensesWisconsin, selfEmploymentTaxWisconsin,
         retirementPlansWisconsin, healthInsuranceWisconsin, earlyWithdrawalWisconsin, alimonyPaidWisconsin,
         iraDeductionWisconsin, studentLoanInterestWisconsin, otherAdjustmentsWisconsin});
}

void figureIncome(TaxForm& form, const FormView& page1, const FormView& scheduleI) {
    form.maxRR(Page2::wisconsinIncome,
               page1.getIR(Page1::totalIncomeWisconsin) - form.getIR(Page2::totalAdjustmentsWisconsin), 0);
    const double federal =
        scheduleI.formYes(ScheduleI::inUse)
            ? scheduleI.getIR(ScheduleI::revisedAGI) - page1.getIR(Page1::wageReduction)
            : page1.getIR(Page1::totalIncomeFederal) - form.getIR(Page2::totalAdjustmentsFederal);
    form.maxRR(Page2::federalIncome, federal, 0);
}

// The ratio is never above 1, and is 1 when either income is missing. Without Wisconsin income there is
// nothing to tax.
void figureRatioAndTaxBase(const MainFormContext& c) {
    const double wisconsin = c.stored(Page2::wisconsinIncome);
    const double federal = c.stored(Page2::federalIncome);
    // Wisconsin income of 30,000 out of 40,000 gives 0.75, while 50,000 against 40,000 is held to
    // 1. Testing both incomes first also avoids a division by zero.
    double ratio = wisconsin > 0 && federal > 0 ? std::min(wisconsin / federal, 1.0) : 1;
    c.engine.assignWithDecimals(kFormID_WIForm1NPRPart2, 1, Page2::ratio, ratio, kRatioDecimals);
    // The base is the larger income. Incomes of 30,000 and 40,000 give 40,000, and the ratio later
    // brings the tax back to Wisconsin's part. If Wisconsin's is the larger, it is the base and
    // the ratio is 1.
    c.form.assignIR(Page2::taxBase, wisconsin > 0 ? std::max(wisconsin, federal) : 0);
}

// The deduction is earned income plus a fixed addition, raised to a minimum and then held to the
// regular deduction. With no earned income the minimum applies if it is more than the addition,
// and a business or farm loss cannot push the limit below that minimum.
double dependentsDeduction(TaxForm& form, const FormView& page1, double regularDeduction) {
    form.assignIR(Page2::regularStandardDeduction, regularDeduction);
    form.assignIR(Page2::dependentEarnedIncome,
                  page1.sumOf({Page1::wagesFederal, Page1::businessIncomeFederal, Page1::farmIncomeFederal}));
    form.assignIR(Page2::dependentAddition, kDependentDeductionAddition);
    form.maxRR(Page2::dependentDeductionLimit,
               form.sumOf({Page2::dependentEarnedIncome, Page2::dependentAddition}),
               kDependentDeductionMinimum);
    form.minII(Page2::dependentStandardDeduction, Page2::dependentDeductionLimit,
               Page2::regularStandardDeduction);
    return form.getIR(Page2::dependentStandardDeduction);
}

// It goes by federal income. A nonresident alien gets one only on a joint return.
void takeStandardDeduction(const MainFormContext& c, const FormView& page1) {
    double deduction = standardDeduction(c.stored(Page2::federalIncome), c.status);
    if (c.form.xMarked(Page2::claimedAsDependent)) {
        deduction = dependentsDeduction(c.form, page1, deduction);
    } else {
        // Clears the dependent's worksheet, which would otherwise keep the amounts of an earlier
        // run in which the box was marked.
        c.form.setNull({Page2::regularStandardDeduction, Page2::dependentEarnedIncome,
                        Page2::dependentAddition, Page2::dependentDeductionLimit,
                        Page2::dependentStandardDeduction});
    }
    c.form.setXValue(Page2::nonresidentAlien, !c.joint() && c.info.anyYes({Info::taxpayerNonresidentAlien,
                                                                           Info::spouseNonresidentAlien}));
    // The nonresident alien rule comes last and overrides the dependent's amount too, though that
    // worksheet stays filled in.
    c.form.assignIR(Page2::standardDeduction, c.form.xMarked(Page2::nonresidentAlien) ? 0 : deduction);
    c.form.minusIIge0(Page2::incomeAfterDeduction, Page2::taxBase, Page2::standardDeduction);
}

void figureTax(const MainFormContext& c) {
    // Writes the exemptions that the next line subtracts. With 32,000 left after the deduction and
    // exemptions of 1,400, the taxable income is 30,600; larger exemptions give 0 instead of a
    // negative amount.
    figureExemptions(c, kExemptionLines);
    c.form.minusIIge0(Page2::taxableIncome, Page2::incomeAfterDeduction, Page2::exemptions);
    c.form.assignIR(Page2::tax, taxFromTaxTable(c.form.getIR(Page2::taxableIncome), c.status));
}

void takeSchoolPropertyTaxCredit(const MainFormContext& c) {
    const bool livedInWisconsin = WIDataMgmt::anyEverResident(c.info);
    enableFieldIf(c.form, livedInWisconsin,
                  {Page2::rentHeatIncluded, Page2::rentHeatNotIncluded, Page2::propertyTaxesPaid});
    if (livedInWisconsin) {
        figureSchoolPropertyTaxCredit(c, kSchoolPropertyTaxLines, c.answersAsFilingApart());
    } else {
        c.form.setNull({Page2::rentersCredit, Page2::homeownersCredit});
        // Adds the two fields just cleared, so that the total is brought in line with them.
        c.form.plus2(Page2::schoolPropertyTaxCredit, Page2::rentersCredit, Page2::homeownersCredit);
    }
}

// The itemized deduction credit is the one that page 3 figured on its last run.
void applyCredits(const MainFormContext& c) {
    // A change on page 3 reaches this credit only when this page is calculated again afterwards.
    c.form.getII(Page2::itemizedDeductionCredit, c.view(kFormID_WIForm1NPRPart3),
                 Form1NPRPart3::itemizedDeductionCredit);
    takeSchoolPropertyTaxCredit(c);
    // Adds the renter's and homeowner's credits one by one instead of their total; adding
    // schoolPropertyTaxCredit as well would count them twice. The call above must come first,
    // because it sets both.
    c.form.plus3(Page2::totalCredits, Page2::itemizedDeductionCredit, Page2::rentersCredit,
                 Page2::homeownersCredit);
    // Credits can bring the tax to 0 but not below: a tax of 900 with credits of 1,100 leaves 0,
    // and the other 200 is not carried into the prorated tax.
    c.form.minusIIge0(Page2::taxAfterCredits, Page2::tax, Page2::totalCredits);
}

// Up to here the tax is that on the whole income.
void prorateTax(const MainFormContext& c) {
    c.form.getII(Page2::prorationRatio, c.firstCopy, Page2::ratio);
    const double tax = c.form.getIR(Page2::taxAfterCredits);
    // At the whole ratio the tax passes through unchanged, without going through prorated.
    // Otherwise the ratio is applied: a tax of 2,000 at 0.75 comes to 1,500.
    const bool allWisconsin = c.stored(Page2::ratio) == kWholeRatio;
    c.form.assignIR(Page2::proratedTax,
                    allWisconsin ? tax : prorated(tax, c.form.getIR(Page2::prorationRatio)));
}

}  // namespace

// The adjustments are totalled before income is figured, and income before the ratio, the
// deduction and the tax. Moving a step up would make it work with amounts from an earlier run.
void WITaxReturnCalcEngine::computeForm1NPRTax(TaxFormPtr form, CopyNumber, int) {
    const MainFormContext c(*this, *form, kFormID_WIForm1NPR);
    const FormView page1 = c.view(kFormID_WIForm1NPR);
    const FormView scheduleI = c.view(kFormID_WIScheduleI);
    c.fillPageHeader({Page2::taxpayerName, Page2::taxpayerSSN, Page2::spouseName, Page2::spouseSSN});
    markDependent(c);
    takeWholeAdjustments(c);
    splitIraDeduction(c);
    splitEnteredAdjustments(c, page1);
    splitOtherAdjustments(c, scheduleI);
    totalAdjustments(c.form);
    figureIncome(c.form, page1, scheduleI);
    figureRatioAndTaxBase(c);
    takeStandardDeduction(c, page1);
    figureTax(c);
    applyCredits(c);
    prorateTax(c);
    if (c.info.formYes(Info::partYearOrNonresident)) c.markCalculated();
}

}  // namespace WICalculationMgmt
