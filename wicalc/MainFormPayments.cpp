/*
 * Figures the refundable credits and the final balance from field IDs that the calling form
 * supplies. The earned income credit and the homestead or farmland choice fill their own lines and
 * close the ones that don't apply. The balance then compares payments with total tax and takes
 * either the refund path or the amount owed path, each of which clears the other's lines. Both
 * totals must therefore be final before the balance is figured.
 */
#include "wicalc/MainFormPayments.h"

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/ScheduleH.h"

namespace WICalculationMgmt {
namespace {

constexpr double kScheduleFCCap = 4200;

// The second and third child count only when the places before them are filled.
int qualifyingChildrenOn(const FormView& schedule) {
    const bool first = schedule.anySigValue({FedEicChild::child1FirstName, FedEicChild::child1LastName});
    const bool second = schedule.anySigValue({FedEicChild::child2FirstName, FedEicChild::child2LastName});
    const bool third = schedule.anySigValue({FedEicChild::child3FirstName, FedEicChild::child3LastName});
    // A name in the third place alone gives 1, and names in the first and third places also give
    // 1.
    if (first && second) return third ? 3 : 2;
    return first || second || third ? 1 : 0;
}

// Of the federal credit. Wisconsin gives none without a child.
constexpr double earnedIncomePercentFor(double children) {
    // Every count other than 1 or 2 falls through to 43, so the caller has to rule out 0
    // beforehand.
    if (children == 1) return 4;
    return children == 2 ? 14 : 43;
}

// Underpayment interest comes out of the overpayment, and what it exceeds it by is owed.
void figureRefund(TaxForm& form, const BalanceLines& lines, double interest) {
    form.setNull(lines.amountOwed);
    form.minusIIge0(lines.overpayment, lines.payments, lines.totalTax);
    // With an overpayment of 100, interest of 30 leaves 70 to refund, while interest of 150 leaves
    // no overpayment and makes 50 owed.
    const double afterInterest = form.getIR(lines.overpayment) - interest;
    if (interest > 0 && afterInterest < 0) {
        form.assignIR(lines.amountOwed, -afterInterest);
        form.setNull(lines.overpayment);
    } else {
        form.assignIR(lines.overpayment, afterInterest);
    }
    form.unProtect(lines.appliedToEstimatedTax);
    // The filer's entry is limited to the overpayment after interest, so this has to follow the
    // interest step. The refund is what the entry leaves.
    form.minII(lines.appliedToEstimatedTax, lines.appliedToEstimatedTax, lines.overpayment);
    form.ge0(lines.appliedToEstimatedTax);
    form.minusIIge0(lines.refund, lines.overpayment, lines.appliedToEstimatedTax);
}

void figureAmountOwed(TaxForm& form, const BalanceLines& lines, double interest) {
    form.minusIIge0(lines.amountOwed, lines.totalTax, lines.payments);
    // Interest is added after the shortfall is held at zero, so it's owed in full even when
    // payments equal the tax.
    form.assignIR(lines.amountOwed, form.getIR(lines.amountOwed) + interest);
    form.makeProtectedAndSetNull(lines.appliedToEstimatedTax);
    form.setNull({lines.overpayment, lines.refund});
}

}  // namespace

double totalEstimatedPayments(const FormContext& c) {
    return c.info.sumOf({Info::estimatedPayments, Info::extensionPayment});
}

void figureEarnedIncomeCredit(const FormContext& c, const EarnedIncomeCreditLines& lines, bool mayClaim) {
    const FormView schedule = c.view(kFormID_FedEicChild, c.copy);
    const bool hasFederalCredit = c.federal(PCTypes::EarnedIncomeCredit) > 0;
    // Children are counted only if the credit may be claimed and a federal credit exists. A zero
    // here closes the lines below and returns before a percentage is chosen.
    const int children = mayClaim && hasFederalCredit ? qualifyingChildrenOn(schedule) : 0;
    c.form.setXValue(lines.applies, children > 0);
    if (children == 0) {
        c.form.makeProtectedAndSetNull(
            {lines.qualifyingChildren, lines.federalCredit, lines.percent, lines.credit});
        return;
    }
    c.form.assignIR(lines.federalCredit, schedule.getIR(FedEicChild::earnedIncomeCredit));
    c.form.assignIR(lines.qualifyingChildren, children);
    c.form.assignIR(lines.percent, earnedIncomePercentFor(c.form.getIR(lines.qualifyingChildren)));
    // The percentage is a whole number, hence the division: a federal credit of 1,000 with two
    // children gives 1,000 * 14 / 100 = 140.
    c.form.assignIR(lines.credit, c.form.getIR(lines.federalCredit) * c.form.getIR(lines.percent) / 100);
}

void chooseHomesteadOrFarmland(const FormContext& c, const HomesteadOrFarmlandLines& lines) {
    // The cap applies to this one amount before the two farmland amounts are added, so the total
    // itself can exceed 4,200.
    c.form.minIR(lines.scheduleFCAmount, lines.scheduleFCAmount, kScheduleFCCap);
    c.form.plus2(lines.farmlandTotal, lines.scheduleFCAmount, lines.scheduleFCAAmount);
    c.form.getII(lines.scheduleHAmount, c.view(kFormID_WIScheduleH), ScheduleH::homesteadCredit);
    c.form.maxII(lines.larger, lines.farmlandTotal, lines.scheduleHAmount);

    // Equality with the larger amount also covers the case where both are zero, which leaves the
    // homestead line open and the farmland lines closed.
    if (c.form.getIR(lines.scheduleHAmount) == c.form.getIR(lines.larger)) {
        c.form.assignII(lines.homesteadCredit, lines.larger);
        c.form.makeProtectedAndSetNull({lines.farmlandCreditFC, lines.farmlandCreditFCA});
    } else {
        c.form.assignII(lines.farmlandCreditFC, lines.scheduleFCAmount);
        c.form.assignII(lines.farmlandCreditFCA, lines.scheduleFCAAmount);
        c.form.makeProtectedAndSetNull(lines.homesteadCredit);
    }
}

void figureRefundOrAmountOwed(const MainFormContext& c, const BalanceLines& lines) {
    // A negative entry counts as no interest, so it can't increase a refund.
    const double interest = std::max(c.form.getIR(lines.underpaymentInterest), 0.0);
    if (c.stored(lines.payments) > c.stored(lines.totalTax)) {
        figureRefund(c.form, lines, interest);
    } else {
        figureAmountOwed(c.form, lines, interest);
    }
}

void openDesigneeLines(TaxForm& form, const DesigneeLines& lines) {
    // The default has to be settled first, because the next line reads the Yes box to decide
    // whether the designee's details are open.
    Utils::setDefaultX(form, lines.no, lines.yes);
    enableFieldIf(form, form.xMarked(lines.yes), {lines.name, lines.phone, lines.pin});
}

}  // namespace WICalculationMgmt
