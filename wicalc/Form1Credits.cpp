#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "wicalc/CreditsWorksheet.h"
#include "wicalc/ItemizedDeductionCredit.h"
#include "wicalc/MainFormPayments.h"
#include "wicalc/MarriedCoupleCredit.h"

namespace WICalculationMgmt {
namespace {

constexpr StateCalculationMgmt::HeaderFields kPageHeaders{
    .taxpayerName = Form1Part2::page3TaxpayerName,
    .taxpayerSSN = Form1Part2::page3TaxpayerSSN,
    .spouseName = Form1Part2::page3SpouseName,
    .spouseSSN = Form1Part2::page3SpouseSSN,
    .secondTaxpayerName = Form1Part2::page4TaxpayerName,
    .secondTaxpayerSSN = Form1Part2::page4TaxpayerSSN,
    .secondSpouseName = Form1Part2::page4SpouseName,
    .secondSpouseSSN = Form1Part2::page4SpouseSSN,
};

constexpr EarnedIncomeCreditLines kEarnedIncomeCreditLines{
    .applies = Form1Part2::hasEarnedIncomeCredit,
    .qualifyingChildren = Form1Part2::qualifyingChildren,
    .federalCredit = Form1Part2::federalEarnedIncomeCredit,
    .percent = Form1Part2::earnedIncomePercent,
    .credit = Form1Part2::earnedIncomeCredit,
};

constexpr HomesteadOrFarmlandLines kHomesteadOrFarmlandLines{
    .scheduleFCAmount = Form1Part2::scheduleFCAmount,
    .scheduleFCAAmount = Form1Part2::scheduleFCAAmount,
    .farmlandTotal = Form1Part2::farmlandTotal,
    .scheduleHAmount = Form1Part2::scheduleHAmount,
    .larger = Form1Part2::homesteadOrFarmland,
    .farmlandCreditFC = Form1Part2::farmlandCreditFC,
    .farmlandCreditFCA = Form1Part2::farmlandCreditFCA,
    .homesteadCredit = Form1Part2::homesteadCredit,
};

constexpr BalanceLines kBalanceLines{
    .totalTax = Form1Part2::totalTax,
    .payments = Form1Part2::totalPayments,
    .overpayment = Form1Part2::overpayment,
    .refund = Form1Part2::refund,
    .appliedToEstimatedTax = Form1Part2::appliedToEstimatedTax,
    .amountOwed = Form1Part2::amountOwed,
    .underpaymentInterest = Form1Part2::underpaymentInterest,
};

constexpr DesigneeLines kDesigneeLines{
    .yes = Form1Part2::designeeYes,
    .no = Form1Part2::designeeNo,
    .name = Form1Part2::designeeName,
    .phone = Form1Part2::designeePhone,
    .pin = Form1Part2::designeePIN,
};

// The interview shows these when it asks for the spouse's part of them.
void noteFederalAdjustments(const MainFormContext& c) {
    const FormView details = c.view(kFormID_FedForm57);
    c.form.assignIR(Form1Part2::federalOtherAdjustment1, details.getIR(FedForm57::otherAdjustment1));
    c.form.assignIR(Form1Part2::federalReservistExpenses, c.federal(PCTypes::ReservistExpenses));
    c.form.assignIR(Form1Part2::federalOtherAdjustment2, details.getIR(FedForm57::otherAdjustment2));
}

void takeRefundableCredits(const MainFormContext& c) {
    figureEarnedIncomeCredit(c, kEarnedIncomeCreditLines, true);
    c.form.assignII(Form1Part2::repaymentCredit, Form1Part2::repaymentCreditAmount);
    chooseHomesteadOrFarmland(c, kHomesteadOrFarmlandLines);
    c.form.plus2(Form1Part2::farmlandCredit, Form1Part2::farmlandCreditFC, Form1Part2::farmlandCreditFCA);

    const FormView credits = c.view(kFormID_WICreditsWorksheet);
    c.form.getII(Form1Part2::refundableCredits, credits, Credits::refundableCredits);
    c.form.assignIR(Form1Part2::totalScheduleCRCredits, sumOfWorksheetCredits(credits));
}

void addUpPayments(const MainFormContext& c) {
    c.form.assignIR(Form1Part2::taxWithheld, c.wisconsin.getStateTaxWithheldNoLocal(c.status));
    c.form.assignIR(Form1Part2::estimatedPayments, totalEstimatedPayments(c));
    takeRefundableCredits(c);
    c.form.setValueToSumOf(
        Form1Part2::totalPayments,
        {Form1Part2::taxWithheld, Form1Part2::estimatedPayments, Form1Part2::earnedIncomeCredit,
         Form1Part2::farmlandCreditFC, Form1Part2::farmlandCreditFCA, Form1Part2::repaymentCredit,
         Form1Part2::homesteadCredit, Form1Part2::veteransCredit, Form1Part2::refundableCredits});
}

}  // namespace

void WITaxReturnCalcEngine::computeForm1Credits(TaxFormPtr form, CopyNumber, int) {
    const MainFormContext c(*this, *form, kFormID_WIForm1);
    noteFederalAdjustments(c);
    c.fillPageHeader(kPageHeaders);
    c.form.getII(Form1Part2::totalTax, c.view(kFormID_WIForm1), Form1::totalTax);
    addUpPayments(c);
    figureRefundOrAmountOwed(c, kBalanceLines);
    openDesigneeLines(c.form, kDesigneeLines);
    c.fillPhone(Form1Part2::phone);
    figureForm1ItemizedDeductionCredit(c);
    figureForm1MarriedCoupleCredit(c);
    if (c.info.formYes(Info::fullYearResident)) c.markCalculated();
}

}  // namespace WICalculationMgmt
