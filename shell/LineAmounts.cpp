// The summary lines of the two main forms.

#include <algorithm>
#include <limits>

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/FormIDs.h"
#include "shell/WITaxReturn.h"

namespace WIDataMgmt {
namespace {

using DataMgmt::FormView;

// What the amount owed or overpaid includes besides the income tax.
double form1Extras(const FormView& form1, const FormView& part2) {
    return part2.getIR(Form1Part2::underpaymentInterest) +
           form1.sumOf({Form1::useTax, Form1::totalDonations, Form1::advanceEarnedIncomeCredit});
}

// Here all four amounts are on Part 3, whereas Form 1 keeps the interest on its second part.
double form1NPRExtras(const FormView& part3) {
    return part3.sumOf({Form1NPRPart3::underpaymentInterest, Form1NPRPart3::useTax,
                        Form1NPRPart3::totalDonations, Form1NPRPart3::advanceEarnedIncomeCredit});
}

// A code without a case gives 0, which the caller can't tell from a line whose amount is 0.
double form1Line(const FormView& form1, const FormView& part2, unsigned lineCode) {
    switch (lineCode) {
        case kLineFederalIncomeForm1: return form1.getIR(Form1::federalAGI);
        case kLineAdditions:
            return form1.sumOf({Form1::otherAdditions, Form1::capitalGainAddition, Form1::municipalInterest});
        case kLineSubtractions: return form1.getIR(Form1::totalSubtractions);
        case kLineWisconsinIncomeForm1: return form1.getIR(Form1::wisconsinIncome);
        case kLineSurchargeAndMinimumTax: return form1.sumOf({Form1::recyclingSurcharge, Form1::minimumTax});
        case kLineTax: return form1.getIR(Form1::totalTax);
        case kLineTaxWithheld: return part2.getIR(Form1Part2::taxWithheld);
        case kLinePayments: return part2.getIR(Form1Part2::totalPayments);
        case kLineOverpayment: return part2.getIR(Form1Part2::overpayment);
        case kLineRefund: return part2.getIR(Form1Part2::refund);
        // Both codes read the same line.
        case kLineAppliedToNextYear:
        case kLineCarriedForward: return part2.getIR(Form1Part2::appliedToEstimatedTax);
        case kLineAmountOwed: return part2.getIR(Form1Part2::amountOwed);
        // The extras have already reduced the overpayment, so adding them back gives that of the
        // income tax alone: 300 overpaid with extras of 50 makes 350.
        case kLineIncomeTaxOverpaid: return part2.getIR(Form1Part2::overpayment) + form1Extras(form1, part2);
        // The amount owed contains the extras, so they come off: 200 owed with extras of 50 leaves
        // 150. When the extras are larger the result is negative, as with 30 owed and extras of
        // 50, which gives -20.
        case kLineIncomeTaxOwed: return part2.getIR(Form1Part2::amountOwed) - form1Extras(form1, part2);
        default: return 0;
    }
}

// The lines are on Parts 2 and 3 of Form 1NPR, so its first part isn't needed here.
double form1NPRLine(const FormView& part2, const FormView& part3, unsigned lineCode) {
    switch (lineCode) {
        case kLineWisconsinIncome1NPR: return part2.getIR(Form1NPRPart2::wisconsinIncome);
        case kLineFederalIncome1NPR: return part2.getIR(Form1NPRPart2::federalIncome);
        case kLineIncomeRatio1NPR: return part2.getIR(Form1NPRPart2::ratio);
        case kLineTaxableIncome1NPR: return part2.getIR(Form1NPRPart2::taxableIncome);
        case kLineSurchargeAndMinimumTax:
            return part3.sumOf({Form1NPRPart3::recyclingSurcharge, Form1NPRPart3::minimumTax});
        case kLineTax: return part3.getIR(Form1NPRPart3::totalTax);
        case kLineTaxWithheld: return part3.getIR(Form1NPRPart3::taxWithheld);
        case kLinePayments: return part3.getIR(Form1NPRPart3::totalPayments);
        case kLineOverpayment: return part3.getIR(Form1NPRPart3::overpayment);
        case kLineRefund: return part3.getIR(Form1NPRPart3::refund);
        case kLineAppliedToNextYear:
        case kLineAppliedToNextYear1NPR:
        case kLineCarriedForward: return part3.getIR(Form1NPRPart3::appliedToEstimatedTax);
        case kLineAmountOwed: return part3.getIR(Form1NPRPart3::amountOwed);
        // The extras are added back here and taken off below, as on Form 1.
        case kLineIncomeTaxOverpaid: return part3.getIR(Form1NPRPart3::overpayment) + form1NPRExtras(part3);
        case kLineIncomeTaxOwed: return part3.getIR(Form1NPRPart3::amountOwed) - form1NPRExtras(part3);
        default: return 0;
    }
}

// The limit is the same in both directions, so that a caller may negate the result.
long limitedTo32Bits(double amount) {
    // A double holds 2147483647 exactly, so the limit isn't rounded. -2147483648 is left out
    // because its negation wouldn't fit in 32 bits.
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    // The clamp has to come before the cast, since converting a double that is out of range is
    // undefined. The cast drops a fraction towards zero: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<long>(std::clamp(amount, -kLargest, kLargest));
}

}  // namespace

// The copy number plays no part, as the views are asked for by form alone. A form other than the
// two main ones gives 0.
long WITaxReturn::getLineAmount(const FormID& mainForm, CopyNumber /*copy*/, unsigned lineCode) const {
    if (mainForm == kFormID_WIForm1) {
        return limitedTo32Bits(form1Line(view(kFormID_WIForm1), view(kFormID_WIForm1Part2), lineCode));
    }
    if (mainForm == kFormID_WIForm1NPR) {
        return limitedTo32Bits(
            form1NPRLine(view(kFormID_WIForm1NPRPart2), view(kFormID_WIForm1NPRPart3), lineCode));
    }
    return 0;
}

}  // namespace WIDataMgmt
