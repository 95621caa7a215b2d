#include "catalogue/state/Credits.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "shell/Residency.h"
#include "wicalc/CreditsWorksheet.h"
#include "wicalc/ItemizedDeductionCredit.h"
#include "wicalc/MainFormPayments.h"
#include "wicalc/MainFormTax.h"
#include "wicalc/MarriedCoupleCredit.h"

namespace WICalculationMgmt {
namespace {

namespace Page1 = Form1NPR;
namespace Page2 = Form1NPRPart2;
namespace Page3 = Form1NPRPart3;
using WIDataMgmt::anyFullYearResident;

constexpr OtherStateLines kOtherStateLines{
    .taxPaid = Page3::otherStateTaxPaid,
    .code = Page3::otherStateCode,
    .credit = Page3::otherStateCredit,
    .namedByAbbreviation = Page3::otherStateConditionNo,
    .code99 = Page3::otherStateCode99,
    .code88 = Page3::otherStateCode88,
    .code77 = Page3::otherStateCode77,
};

constexpr UseTaxLines kUseTaxLines{
    .purchases = Page3::purchases,
    .purchasesAtLowerRate = Page3::purchasesAtLowerRate,
    .purchasesAtHigherRate = Page3::purchasesAtHigherRate,
    .useTax = Page3::useTax,
};

constexpr RetirementPenaltyLines kRetirementPenaltyLines{
    .federalPenalty = Page3::federalRetirementPenalty,
    .other1 = Page3::otherFederalPenalty1,
    .other2 = Page3::otherFederalPenalty2,
    .other3 = Page3::otherFederalPenalty3,
    .other4 = Page3::otherFederalPenalty4,
    .other5 = Page3::otherFederalPenalty5,
    .total = Page3::totalFederalPenalties,
    .exempt = Page3::exemptPenalties,
    .added1 = Page3::addedPenalty1,
    .added2 = Page3::addedPenalty2,
    .net = Page3::netFederalPenalties,
    .base = Page3::retirementPenaltyBase,
    .penalty = Page3::retirementPenalty,
};

constexpr EarnedIncomeCreditLines kEarnedIncomeCreditLines{
    .applies = Page3::hasEarnedIncomeCredit,
    .qualifyingChildren = Page3::qualifyingChildren,
    .federalCredit = Page3::federalEarnedIncomeCredit,
    .percent = Page3::earnedIncomePercent,
    .credit = Page3::earnedIncomeCredit,
};

constexpr HomesteadOrFarmlandLines kHomesteadOrFarmlandLines{
    .scheduleFCAmount = Page3::scheduleFCAmount,
    .scheduleFCAAmount = Page3::scheduleFCAAmount,
    .farmlandTotal = Page3::farmlandTotal,
    .scheduleHAmount = Page3::scheduleHAmount,
    .larger = Page3::homesteadOrFarmland,
    .farmlandCreditFC = Page3::farmlandCreditFC,
    .farmlandCreditFCA = Page3::farmlandCreditFCA,
    .homesteadCredit = Page3::homesteadCredit,
};

constexpr BalanceLines kBalanceLines{
    .totalTax = Page3::totalTax,
    .payments = Page3::netPayments,
    .overpayment = Page3::overpayment,
    .refund = Page3::refund,
    .appliedToEstimatedTax = Page3::appliedToEstimatedTax,
    .amountOwed = Page3::amountOwed,
    .underpaymentInterest = Page3::underpaymentInterest,
};

constexpr DesigneeLines kDesigneeLines{
    .yes = Page3::designeeYes,
    .no = Page3::designeeNo,
    .name = Page3::designeeName,
    .phone = Page3::designeePhone,
    .pin = Page3::designeePIN,
};

void takeArmedForcesCredit(const MainFormContext& c) {
    limitArmedForcesCredit(c.form, c.info.formYes(Info::taxpayerFullYearResident),
                           Page3::armedForcesCreditTaxpayer);
    limitArmedForcesCredit(c.form, c.info.formYes(Info::spouseFullYearResident),
                           Page3::armedForcesCreditSpouse);
    if (anyFullYearResident(c.info)) {
        c.form.plus2(Page3::armedForcesCreditTotal, Page3::armedForcesCreditTaxpayer,
                     Page3::armedForcesCreditSpouse);
        c.form.assignII(Page3::armedForcesCredit, Page3::armedForcesCreditTotal);
    } else {
        c.form.makeProtectedAndSetNull({Page3::armedForcesCreditTotal, Page3::armedForcesCredit});
    }
}

void takeWorkingFamiliesCredit(const MainFormContext& c, const FormView& page2) {
    if (!anyFullYearResident(c.info)) {
        c.form.makeProtectedAndSetNull(Page3::workingFamiliesCredit);
    } else if (!c.joint() || page2.formYes(Page2::claimedAsDependent)) {
        c.form.zero(Page3::workingFamiliesCredit);
    } else {
        const double earlierCredits = c.firstCopy.sumOf({Page3::armedForcesCredit, Page3::scheduleHRAmount});
        c.form.assignIR(Page3::workingFamiliesCredit,
                        workingFamiliesCreditFor(c.joint(), page2.getIR(Page2::wisconsinIncome),
                                                 page2.getIR(Page2::proratedTax), earlierCredits));
    }
}

void applyCreditsBeforeMinimumTax(const MainFormContext& c, const FormView& credits) {
    const FormView page2 = c.view(kFormID_WIForm1NPRPart2);
    c.form.assignIR(Page3::proratedTax, page2.getIR(Page2::proratedTax));
    takeArmedForcesCredit(c);
    takeWorkingFamiliesCredit(c, page2);
    c.form.setValueToSumOf(Page3::miscellaneousCredits,
                           {Page3::scheduleHRAmount, Page3::armedForcesCredit, Page3::repaymentCreditAmount,
                            Page3::advanceEarnedIncomeCredit});
    c.form.getII(Page3::certainNonrefundableCredits, credits, Credits::certainNonrefundableCredits);
    c.form.assignIR(Page3::totalCredits,
                    c.firstCopy.sumOf({Page3::armedForcesCredit, Page3::historicRehabilitationCredit,
                                       Page3::workingFamiliesCredit, Page3::certainNonrefundableCredits}));
    c.form.minusIIge0(Page3::taxAfterCredits, Page3::proratedTax, Page3::totalCredits);
}

void askAboutOtherState(const MainFormContext& c) {
    Utils::setDefaultX(c.form, Page3::otherStateConditionYes, Page3::otherStateConditionNo);
    enableFieldIf(c.form, c.firstCopy.formYes(Page3::otherStateConditionYes),
                  {Page3::otherStateCode99, Page3::otherStateCode88, Page3::otherStateCode77});
}

// The married couple credit is the one figured at the end of this page's last run.
void applyCreditsAfterMinimumTax(const MainFormContext& c, const FormView& credits) {
    if (c.joint() && c.form.xMarked(Page3::marriedCoupleCreditYes)) {
        c.form.assignIR(Page3::marriedCoupleCredit, c.form.getIR(Page3::computedMarriedCoupleCredit));
    } else {
        c.form.setNull(Page3::marriedCoupleCredit);
    }
    c.form.getII(Page3::otherCredits, credits, Credits::otherCredits);
    askAboutOtherState(c);
    takeOtherStateCredit(c, kOtherStateLines, c.firstCopy);
    c.form.plus3(Page3::totalOtherCredits, Page3::otherCredits, Page3::marriedCoupleCredit,
                 Page3::otherStateCredit);
    c.form.minusIIge0(Page3::netTax, Page3::taxWithMinimumTax, Page3::totalOtherCredits);
}

// A nonresident owes none, unless filing with a spouse who lived in Wisconsin.
void addUseTax(const MainFormContext& c) {
    const bool nonresident =
        c.view(kFormID_WIForm1NPR).anyYes({Page1::nonresidentTaxpayer, Page1::nonresidentSpouse});
    if (nonresident && !c.info.formYes(Info::separateDomiciles)) {
        c.form.makeProtectedAndSetNull(Page3::purchases);
        c.form.setNull(Page3::useTax);
    } else {
        figureUseTax(c, kUseTaxLines);
    }
}

// Only Form 1040 carries the federal penalty taxes, and a nonresident couple owes Wisconsin nothing on them.
void addRetirementPenalty(const MainFormContext& c) {
    const bool nonresidentCouple =
        c.info.formYes(Info::taxpayerNonresident) && c.info.formYes(Info::spouseNonresident);
    const bool applies = !nonresidentCouple && c.mainFederalForm == kFormID_FedForm1;
    enableFieldIf(c.form, applies, {Page3::otherFederalPenalty5, Page3::addedPenalty1, Page3::addedPenalty2});
    figureRetirementPenalty(c, kRetirementPenaltyLines, applies);
}

void addOtherTaxes(const MainFormContext& c) {
    addUseTax(c);
    c.form.setValueToSumOf(
        Page3::totalDonations,
        {Page3::stadiumDonation, Page3::endangeredResourcesDonation, Page3::breastCancerDonation,
         Page3::veteransDonation, Page3::multipleSclerosisDonation, Page3::firefightersDonation,
         Page3::prostateCancerDonation, Page3::militaryFamilyDonation, Page3::secondHarvestDonation});
    addRetirementPenalty(c);
    c.form.setValueToSumOf(Page3::repaymentsAndPenalties, {Page3::otherPenalty1, Page3::scheduleHRAmount,
                                                           Page3::otherPenalty2, Page3::otherPenalty3});
    c.form.setValueToSumOf(Page3::totalTax, {Page3::netTax, Page3::recyclingSurcharge, Page3::useTax,
                                             Page3::advanceEarnedIncomeCredit, Page3::totalDonations,
                                             Page3::retirementPenalty, Page3::repaymentsAndPenalties});
}

void takeHomesteadOrFarmlandCredit(const MainFormContext& c) {
    enableFieldIf(c.form, anyFullYearResident(c.info), {Page3::scheduleFCAmount, Page3::scheduleFCAAmount});
    if (anyFullYearResident(c.info)) {
        chooseHomesteadOrFarmland(c, kHomesteadOrFarmlandLines);
    } else {
        c.form.makeProtectedAndSetNull({Page3::farmlandTotal, Page3::scheduleHAmount,
                                        Page3::homesteadOrFarmland, Page3::farmlandCreditFC,
                                        Page3::farmlandCreditFCA, Page3::homesteadCredit});
    }
    c.form.plus2(Page3::farmlandCredit, Page3::farmlandCreditFC, Page3::farmlandCreditFCA);
}

void takeRefundableCredits(const MainFormContext& c, const FormView& credits) {
    figureEarnedIncomeCredit(c, kEarnedIncomeCreditLines, anyFullYearResident(c.info));
    takeHomesteadOrFarmlandCredit(c);
    c.form.assignII(Page3::repaymentCredit, Page3::repaymentCreditAmount);
    c.form.getII(Page3::refundableCredits, credits, Credits::refundableCredits);
    c.form.assignIR(Page3::totalScheduleCRCredits, sumOfWorksheetCredits(credits));
}

void addUpPayments(const MainFormContext& c) {
    c.form.assignIR(Page3::withheldOnStatements, c.wisconsin.getStateTaxWithheldNoLocal(c.status));
    c.form.plus2(Page3::totalWithholding, Page3::withheldOnStatements, Page3::otherWithholding);
    c.form.assignII(Page3::taxWithheld, Page3::totalWithholding);
    c.form.assignIR(Page3::estimatedPayments, totalEstimatedPayments(c));
    enableFieldIf(c.form, c.view(kFormID_WIForm1NPR).formYes(Page1::amendedReturn),
                  {Page3::previouslyPaid, Page3::previouslyRefunded});
    c.form.setValueToSumOf(
        Page3::totalPayments,
        {Page3::taxWithheld, Page3::estimatedPayments, Page3::earnedIncomeCredit, Page3::farmlandCreditFC,
         Page3::farmlandCreditFCA, Page3::repaymentCredit, Page3::homesteadCredit, Page3::veteransCredit,
         Page3::refundableCredits, Page3::previouslyPaid});
    c.form.minusII(Page3::netPayments, Page3::totalPayments, Page3::previouslyRefunded);
}

void figureBalance(const MainFormContext& c) {
    figureRefundOrAmountOwed(c, kBalanceLines);
    if (c.form.isNull(Page3::refund)) c.form.makeProtected(Page3::refund);
}

}  // namespace

void WITaxReturnCalcEngine::computeForm1NPRCredits(TaxFormPtr form, CopyNumber, int) {
    const MainFormContext c(*this, *form, kFormID_WIForm1NPR);
    const FormView credits = c.view(kFormID_WICreditsWorksheet);
    c.fillPageHeader({Page3::taxpayerName, Page3::taxpayerSSN, Page3::spouseName, Page3::spouseSSN});
    applyCreditsBeforeMinimumTax(c, credits);
    c.form.plus2(Page3::taxWithMinimumTax, Page3::taxAfterCredits, Page3::minimumTax);
    applyCreditsAfterMinimumTax(c, credits);
    addOtherTaxes(c);
    takeRefundableCredits(c, credits);
    addUpPayments(c);
    figureBalance(c);
    openDesigneeLines(c.form, kDesigneeLines);
    figureForm1NPRItemizedDeductionCredit(c);
    figureForm1NPRMarriedCoupleCredit(c);
    if (c.info.formYes(Info::partYearOrNonresident)) c.markCalculated();
}

}  // namespace WICalculationMgmt
