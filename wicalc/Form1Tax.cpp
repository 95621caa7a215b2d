/*
 * Carries Form 1 from Wisconsin income to the total tax in three stages. figureForm1Tax takes off
 * the deduction and exemptions and looks up the tax, applyForm1Credits lowers that tax by two
 * groups of credits with the minimum tax added between them, and addForm1OtherTaxes adds use tax,
 * donations and penalties. The stages pass nothing to each other directly: each reads lines that
 * the one before stored on the form, so they must run in that order. The constant tables tell
 * shared routines which Form 1 field plays which part.
 */
#include "wicalc/Form1Tax.h"

#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "wicalc/MainFormIncome.h"
#include "wicalc/MainFormTax.h"
#include "wicalc/TaxFormulas.h"

namespace WICalculationMgmt {
namespace {

constexpr ExemptionLines kExemptionLines{
    .personalExemptions = Form1::personalExemptions,
    .dependentExemptions = Form1::dependentExemptions,
    .exemptionCount = Form1::exemptionCount,
    .basicExemptions = Form1::basicExemptions,
    .age65Taxpayer = Form1::age65Taxpayer,
    .age65Spouse = Form1::age65Spouse,
    .age65Count = Form1::age65Count,
    .ageExemptionAmount = Form1::ageExemptionAmount,
    .ageExemptions = Form1::ageExemptions,
    .totalExemptions = Form1::totalExemptions,
    .exemptions = Form1::exemptions,
};

constexpr SchoolPropertyTaxLines kSchoolPropertyTaxLines{
    .rentHeatIncluded = Form1::rentHeatIncluded,
    .rentHeatNotIncluded = Form1::rentHeatNotIncluded,
    .rentersCredit = Form1::rentersCredit,
    .propertyTaxesPaid = Form1::propertyTaxesPaid,
    .homeownersCredit = Form1::homeownersCredit,
    .total = Form1::schoolPropertyTaxCredit,
};

// The credit's own lines are on Form 1, but the condition and the three codes are fields of the
// information worksheet. That is why takeOtherStateCredit is handed c.info along with this table.
constexpr OtherStateLines kOtherStateLines{
    .taxPaid = Form1::otherStateTaxPaid,
    .code = Form1::otherStateCode,
    .credit = Form1::otherStateCredit,
    .namedByAbbreviation = Info::otherStateConditionNo,
    .code99 = Info::otherStateCode99,
    .code88 = Info::otherStateCode88,
    .code77 = Info::otherStateCode77,
};

constexpr UseTaxLines kUseTaxLines{
    .purchases = Form1::purchases,
    .purchasesAtLowerRate = Form1::purchasesAtLowerRate,
    .purchasesAtHigherRate = Form1::purchasesAtHigherRate,
    .useTax = Form1::useTax,
};

constexpr RetirementPenaltyLines kRetirementPenaltyLines{
    .federalPenalty = Form1::federalRetirementPenalty,
    .other1 = Form1::otherFederalPenalty1,
    .other2 = Form1::otherFederalPenalty2,
    .other3 = Form1::otherFederalPenalty3,
    .other4 = Form1::otherFederalPenalty4,
    .other5 = Form1::otherFederalPenalty5,
    .total = Form1::totalFederalPenalties,
    .exempt = Form1::exemptPenalties,
    .added1 = Form1::addedPenalty1,
    .added2 = Form1::addedPenalty2,
    .net = Form1::netFederalPenalties,
    .base = Form1::retirementPenaltyBase,
    .penalty = Form1::retirementPenalty,
};

// Nothing here stops the result from going below zero: wages of 5,000 with 400 excluded and a
// business loss of 1,000 give 3,600, and a larger loss gives a negative figure.
// takeStandardDeduction absorbs that with its minimum.
double dependentsEarnedIncome(const MainFormContext& c) {
    const double notEarned =
        c.view(kFormID_FedForm181).sumOf({FedForm181::excludedWages1, FedForm181::excludedWages2});
    const double otherEarnings = c.view(kFormID_FedForm57)
                                     .sumOf({FedForm57::otherEarnedIncome1, FedForm57::otherEarnedIncome2,
                                             FedForm57::otherEarnedIncome3});
    return c.federal(PCTypes::Wages) - notEarned + c.federal(PCTypes::BusinessIncome) +
           c.federal(PCTypes::FarmIncome) + otherEarnings;
}

void takeStandardDeduction(const MainFormContext& c) {
    // The box must be settled before the test below reads it back. One dependent spouse is enough
    // to limit the deduction for the whole return.
    c.form.setXValue(
        Form1::claimedAsDependent,
        c.view(kFormID_FedInfo).anyYes({FedInfo::taxpayerIsDependent, FedInfo::spouseIsDependent}));
    double deduction = standardDeduction(c.stored(Form1::wisconsinIncome), c.status);
    if (c.form.xMarked(Form1::claimedAsDependent)) {
        // The limit is earned income plus a fixed addition, but not less than the minimum. It can
        // only lower the deduction: with 8,000 from the formula, a limit of 3,000 gives 3,000,
        // while a limit of 9,000 leaves 8,000.
        const double limit =
            std::max(dependentsEarnedIncome(c) + kDependentDeductionAddition, kDependentDeductionMinimum);
        deduction = std::min(deduction, limit);
    }
    c.form.assignIR(Form1::standardDeduction, deduction);
    c.form.minusIIge0(Form1::incomeAfterDeduction, Form1::page2WisconsinIncome, Form1::standardDeduction);
}

void takeArmedForcesCredit(const MainFormContext& c) {
    // The flag says whether the filer can have the credit at all: true for the taxpayer, but for
    // the spouse only on a joint return. Both lines must be limited before they are added up.
    limitArmedForcesCredit(c.form, true, Form1::armedForcesCreditTaxpayer);
    limitArmedForcesCredit(c.form, c.joint(), Form1::armedForcesCreditSpouse);
    c.form.plus2(Form1::armedForcesCreditTotal, Form1::armedForcesCreditTaxpayer,
                 Form1::armedForcesCreditSpouse);
    c.form.assignII(Form1::armedForcesCredit, Form1::armedForcesCreditTotal);
}

void takeWorkingFamiliesCredit(const MainFormContext& c) {
    // A filer claimed as a dependent gets an explicit zero, which also replaces any amount left
    // from an earlier run.
    if (c.federal(PCTypes::ClaimedAsDependent) == 1) {
        c.form.zero(Form1::workingFamiliesCredit);
        return;
    }
    // These are the credits that come ahead of this one, so their lines must be filled before this
    // method runs.
    const double earlierCredits =
        c.firstCopy.sumOf({Form1::itemizedDeductionCredit, Form1::armedForcesCredit, Form1::rentersCredit,
                           Form1::homeownersCredit, Form1::scheduleHRAmount});
    c.form.assignIR(Form1::workingFamiliesCredit,
                    workingFamiliesCreditFor(c.joint(), c.stored(Form1::wisconsinIncome),
                                             c.stored(Form1::tax), earlierCredits));
}

void applyCreditsBeforeMinimumTax(const MainFormContext& c, const FormView& laterPages,
                                  const FormView& credits) {
    c.form.getII(Form1::itemizedDeductionCredit, laterPages, Form1Part2::itemizedDeductionCredit);
    // The order matters: the armed forces, renter's and homeowner's credits go into the earlier
    // credits that takeWorkingFamiliesCredit reads. Moved ahead of them, it would work from
    // amounts of the previous run.
    takeArmedForcesCredit(c);
    figureSchoolPropertyTaxCredit(c, kSchoolPropertyTaxLines, c.filesApart());
    takeWorkingFamiliesCredit(c);
    c.form.getII(Form1::certainNonrefundableCredits, credits, Credits::certainNonrefundableCredits);
    c.form.setValueToSumOf(Form1::totalCredits,
                           {Form1::itemizedDeductionCredit, Form1::armedForcesCredit, Form1::rentersCredit,
                            Form1::homeownersCredit, Form1::historicRehabilitationCredit,
                            Form1::workingFamiliesCredit, Form1::certainNonrefundableCredits});
    c.form.minusIIge0(Form1::taxAfterCredits, Form1::tax, Form1::totalCredits);
}

void applyCreditsAfterMinimumTax(const MainFormContext& c, const FormView& laterPages,
                                 const FormView& credits) {
    // Both conditions are needed, because a yes on the later pages can outlast a change of filing
    // status. Without the null in the other branch, an old amount would still count in the sum
    // below.
    if (c.joint() && laterPages.formYes(Form1Part2::marriedCoupleCreditYes)) {
        c.form.assignIR(Form1::marriedCoupleCredit, laterPages.getIR(Form1Part2::marriedCoupleCredit));
    } else {
        c.form.setNull(Form1::marriedCoupleCredit);
    }
    takeOtherStateCredit(c, kOtherStateLines, c.info);
    c.form.getII(Form1::otherCredits, credits, Credits::otherCredits);
    c.form.plus3(Form1::totalOtherCredits, Form1::otherCredits, Form1::marriedCoupleCredit,
                 Form1::otherStateCredit);
    c.form.minusIIge0(Form1::netTax, Form1::taxWithMinimumTax, Form1::totalOtherCredits);
}

// Only Form 1040 carries the federal penalty taxes.
void addRetirementPenalty(const MainFormContext& c) {
    const bool applies = c.mainFederalForm == kFormID_FedForm1;
    if (applies) {
        // This line must be pulled before figureRetirementPenalty runs, as it is one of the
        // penalties named in the table.
        c.form.getII(Form1::otherFederalPenalty5, c.view(kFormID_FedForm57), FedForm57::otherRetirementTax1);
        c.form.unProtect({Form1::addedPenalty1, Form1::addedPenalty2});
    }
    // Called for other federal forms too, with applies false, so that the routine learns that the
    // penalty lines don't apply.
    figureRetirementPenalty(c, kRetirementPenaltyLines, applies);
}

}  // namespace

void figureForm1Tax(const MainFormContext& c) {
    // Must come first, because takeStandardDeduction subtracts from this copy of the income. For
    // example, income of 30,000 less a deduction of 8,000 and exemptions of 700 leaves 21,300 to
    // look up in the tax table.
    c.form.assignII(Form1::page2WisconsinIncome, Form1::wisconsinIncome);
    takeStandardDeduction(c);
    figureExemptions(c, kExemptionLines);
    c.form.minusIIge0(Form1::taxableIncome, Form1::incomeAfterDeduction, Form1::exemptions);
    c.form.assignIR(Form1::tax, taxFromTaxTable(c.form.getIR(Form1::taxableIncome), c.status));
}

// The itemized deduction and married couple credits are those that the later pages figured on their last run.
void applyForm1Credits(const MainFormContext& c) {
    const FormView laterPages = c.view(kFormID_WIForm1Part2);
    const FormView credits = c.view(kFormID_WICreditsWorksheet);
    applyCreditsBeforeMinimumTax(c, laterPages, credits);
    // The minimum tax is added between the two groups, so the first group can't reduce it but the
    // second can. A tax of 1,000 less 300 of first credits is 700; a minimum tax of 200 makes 900,
    // and 100 of other credits leaves a net tax of 800.
    c.form.plus2(Form1::taxWithMinimumTax, Form1::taxAfterCredits, Form1::minimumTax);
    applyCreditsAfterMinimumTax(c, laterPages, credits);

    // This sum is recorded but not subtracted here. The historic rehabilitation and armed forces
    // credits in it have already lowered the tax through totalCredits.
    c.form.assignIR(Form1::miscellaneousCredits,
                    c.form.sumOf({Form1::historicRehabilitationCredit, Form1::armedForcesCredit,
                                  Form1::advanceEarnedIncomeCredit}) +
                        laterPages.getIR(Form1Part2::repaymentCreditAmount));
}

void addForm1OtherTaxes(const MainFormContext& c) {
    figureUseTax(c, kUseTaxLines);
    // The information worksheet copies this total for a full-year resident.
    c.form.setValueToSumOf(
        Form1::totalDonations,
        {Form1::stadiumDonation, Form1::endangeredResourcesDonation, Form1::breastCancerDonation,
         Form1::veteransDonation, Form1::multipleSclerosisDonation, Form1::firefightersDonation,
         Form1::prostateCancerDonation, Form1::militaryFamilyDonation, Form1::secondHarvestDonation});
    addRetirementPenalty(c);
    c.form.setValueToSumOf(Form1::repaymentsAndPenalties, {Form1::otherPenalty1, Form1::scheduleHRAmount,
                                                           Form1::otherPenalty2, Form1::otherPenalty3});
    // Has to stay last: it adds the net tax from applyForm1Credits to the use tax, donations,
    // penalty and repayments filled just above.
    c.form.setValueToSumOf(Form1::totalTax, {Form1::netTax, Form1::recyclingSurcharge, Form1::useTax,
                                             Form1::advanceEarnedIncomeCredit, Form1::totalDonations,
                                             Form1::retirementPenalty, Form1::repaymentsAndPenalties});
}

}  // namespace WICalculationMgmt
