/*
 * Carries payment data from the federal return to a state's forms: estimated payments already
 * made, the bank account for a refund, and the split of next year's estimate into installments. A
 * separate check adds up dated amounts by year and compares them with a limit. Repeated
 * calculation is expected, so fields that no longer apply are cleared or have their protection
 * changed. The deposit choice is the exception: it is proposed once, and a flag in the engine
 * remembers that.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>

#include "catalogue/federal/Filing.h"
#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "host/utils/FormUtils.h"
#include "host/utils/Text.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

// Estimated payments made

// The federal list of payments to the states. A row is addressed by its first field, the date.
class FederalPayments {
public:
    // The columns are measured once, on the first payment, as distances from its date. The other
    // rows must therefore lay out their fields in the same way. The state's text is only viewed,
    // so it must outlive this object.
    FederalPayments(FormView form, std::string_view state)
        : form_(form),
          state_(state),
          amountColumn_(places(FedStatePayments::payment1Date, FedStatePayments::payment1Amount)),
          stateColumn_(places(FedStatePayments::payment1Date, FedStatePayments::payment1State)),
          excludedColumn_(places(FedStatePayments::payment1Date, FedStatePayments::payment1Excluded)) {}

    const FormView& form() const { return form_; }
    double amount(const VXFieldIDIter& row) const { return form_.getIR(row + amountColumn_); }
    bool isExcluded(const VXFieldIDIter& row) const { return form_.formYes(row + excludedColumn_); }

    // Visits this state's rows, from the one at `first` through the one at `last`. A payment that names no
    // state counts as this state's.
    template <typename Visit>
    void forEachRow(FieldID first, FieldID second, FieldID last, Visit visit) const {
        // The step from one row to the next is the distance between the first two dates.
        const int rowLength = places(first, second);
        for (VXFieldIDIter row = form_.iterAt(first); row <= last; row += rowLength) {
            const std::string& state = form_.text(row + stateColumn_);
            // A row with a blank state needs an amount above zero, which keeps empty rows out. A
            // row that names this state is visited even with no amount.
            if (state.empty() ? amount(row) > 0 : Utils::equalsIgnoringCase(state, state_)) visit(row);
        }
    }

private:
    // Counts in the form's own field order, not by the values of the IDs.
    int places(FieldID from, FieldID to) const {
        return form_.iterAt(to).position() - form_.iterAt(from).position();
    }

    FormView form_;
    std::string_view state_;
    int amountColumn_;
    int stateColumn_;
    int excludedColumn_;
};

void totalOtherPayments(const FederalPayments& payments, TaxForm& target, FieldID totalField) {
    using namespace FedStatePayments;
    double total = 0;
    payments.forEachRow(otherPayment1Date, otherPayment2Date, otherPayment4Date,
                        [&](const VXFieldIDIter& row) { total += payments.amount(row); });
    // The field is protected only while there is a federal total to show.
    target.setProtected(totalField, total > 0);
    Utils::maybeSetValue(target, totalField, std::max(total, 0.0));
}

// Fills the slots from the front without gaps, whatever rows the payments had on the federal form.
// With payments in rows 2 and 5 for this state, slots 0 and 1 are used.
void listPayments(const FederalPayments& payments, TaxForm& target, std::span<const FieldID> amounts) {
    using namespace FedStatePayments;
    const auto dateOf = [&](FieldID amount) -> FieldID { return target.iterAt(amount) - 1; };
    std::size_t filled = 0;
    payments.forEachRow(payment1Date, payment2Date, payment10Date, [&](const VXFieldIDIter& row) {
        // Leaves only this visit. Once the slots are full, later rows are still visited but change
        // nothing.
        if (filled == amounts.size() || payments.isExcluded(row)) return;
        const FieldID amount = amounts[filled++];
        target.getII(dateOf(amount), payments.form(), row);
        target.assignIR(amount, payments.amount(row));
        target.makeProtected({dateOf(amount), amount});
    });
    // Clears what an earlier calculation may have left when there are now fewer payments.
    for (const FieldID amount : amounts.subspan(filled)) {
        const std::array unused{dateOf(amount), amount};
        target.unProtect(unused);
        target.setNull(unused);
    }
}

// Direct deposit

void proposeFederalDepositChoice(TaxForm& target, const DepositFields& fields, const FormView& federalInfo) {
    // An answer already given on the state form stands.
    if (target.xMarked(fields.yesBox) || target.xMarked(fields.noBox)) return;
    const bool deposit = federalInfo.anyYes({FedInfo::directDeposit, kFedInfoFieldIDs.id765});
    target.setXValue(fields.yesBox, deposit);
    target.setXValue(fields.noBox, !deposit);
    // The federal account is chosen only if both its numbers are there to copy.
    if (deposit && federalInfo.hasSigValue(FedInfo::routingNumber) &&
        federalInfo.hasSigValue(FedInfo::accountNumber)) {
        target.setX(fields.useFederalBox);
    }
}

void setAccountProtected(TaxForm& target, const DepositFields& fields, bool isProtected) {
    for (const FieldID field : {fields.routingNumber, fields.accountNumber, fields.checkingBox,
                                fields.savingsBox, fields.extraKindBox}) {
        // Some forms have no third kind of account, so that box may be null.
        if (!field.isNull()) target.setProtected(field, isProtected);
    }
}

void copyFederalAccount(TaxForm& target, const DepositFields& fields, const FormView& federalInfo) {
    target.assignText(fields.routingNumber, federalInfo.text(FedInfo::routingNumber));
    target.assignText(fields.accountNumber, federalInfo.text(FedInfo::accountNumber));
    target.getII(fields.checkingBox, federalInfo, FedInfo::checking);
    target.getII(fields.savingsBox, federalInfo, FedInfo::savings);
    if (!fields.extraKindBox.isNull()) target.setXNo(fields.extraKindBox);
}

// Yearly totals

constexpr int kFirstLimitedYear = 2003;
// Both end years count, which gives seven yearly totals.
constexpr int kLastLimitedYear = 2009;
constexpr double kYearlyLimit = 25'000;

struct DatedAmount {
    FormID form;
    FieldID date;
    FieldID amount;
};

constexpr DatedAmount kLimitedAmounts[] = {
    {kFormID_FedForm31, FedForm31::date, FedForm31::amount},
    {kFormID_FedForm126, FedForm126::date, FedForm126::amount},
};

// Installments

short chosenInstallments(const FormView& form, const InstallmentBoxes& boxes) {
    // If more than one box is marked the larger number wins, and with none marked there are four
    // installments.
    if (form.xMarked(boxes.four)) return 4;
    if (form.xMarked(boxes.three)) return 3;
    if (form.xMarked(boxes.two)) return 2;
    return form.xMarked(boxes.one) ? 1 : 4;
}

// Installments are whole dollars, and the odd dollars go to the last ones.
void spreadAmount(std::span<Installment> rows, double yearlyAmount, short count) {
    const double share = std::trunc(yearlyAmount / count);
    double allocated = share * static_cast<double>(rows.size());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const double oddDollar = allocated < yearlyAmount ? 1 : 0;
        row->amount = share + oddDollar;
        allocated += oddDollar;
    }
    double left = yearlyAmount;
    for (Installment& row : rows) {
        left -= row.amount;
        row.amountLeft = left;
    }
}

// The credit pays the earliest installments first.
void applyCredit(std::span<Installment> rows, double credit) {
    for (Installment& row : rows) {
        row.creditApplied = std::min(credit, row.amount);
        credit -= row.creditApplied;
        row.creditLeft = credit;
        row.payment = row.amount - row.creditApplied;
    }
}

}  // namespace

// Both parts must be filled in before the sums are taken, as the totals are read from the target's
// own fields.
void StateTaxReturnCalcEngine::copyFederalStateRow(TaxForm& target, const StatePaymentFields& fields) {
    const FederalPayments payments(federalReturn->view(kFormID_FedForm190), stateReturn->getAbbreviation());
    totalOtherPayments(payments, target, fields.otherTotal);
    listPayments(payments, target, fields.amounts);
    target.setValueToSumOf(fields.listTotal, fields.amounts);
    target.plus2(fields.grandTotal, fields.otherTotal, fields.listTotal);
}

void StateTaxReturnCalcEngine::copyFederalBankInfo(TaxForm& target, const DepositFields& fields) {
    const FormView federalInfo = federalReturn->view(kFormID_FedInfo);
    if (!depositDefaultOffered) {
        // Set even if the form already had an answer, so the federal choice isn't proposed again
        // in a later calculation.
        depositDefaultOffered = true;
        proposeFederalDepositChoice(target, fields, federalInfo);
    }
    target.oneX(fields.yesBox, fields.noBox);

    const bool deposit = target.xMarked(fields.yesBox);
    target.makeProtected(fields.useFederalBox);
    if (!fields.extraField.isNull()) target.setProtected(fields.extraField, !deposit);
    // Everything starts out protected, and the steps below open only what the filer may change.
    // Without a deposit the account fields stay protected.
    setAccountProtected(target, fields, true);
    if (!deposit) return;

    // If the federal account may not be used for the state, the box is answered no and stays
    // protected, and the filer enters an account below.
    if (federalInfo.formYes(FedInfo::accountNotForState)) {
        target.setXNo(fields.useFederalBox);
    } else {
        target.unProtect(fields.useFederalBox);
    }
    if (target.xMarked(fields.useFederalBox)) {
        copyFederalAccount(target, fields, federalInfo);
    } else {
        setAccountProtected(target, fields, false);
        // A form without a third box passes the savings box twice, so that no null field is handed
        // on.
        Utils::setDefaultX(target, fields.checkingBox, fields.savingsBox,
                           fields.extraKindBox.isNull() ? fields.savingsBox : fields.extraKindBox);
    }
}

bool StateTaxReturnCalcEngine::yearlyTotalExceedsLimit() const {
    std::array<double, kLastLimitedYear - kFirstLimitedYear + 1> totals{};
    for (const DatedAmount& source : kLimitedAmounts) {
        for (const TaxFormPtr& copy : federalReturn->getForms(source.form)) {
            const int year =
                StateDataMgmt::StateTaxReturn::dateParse(*copy, source.date, Utils::DATEPARSE_TYPE::Year);
            // Also keeps the index within the array: 2005 goes to place 2, while a year outside
            // the range is skipped.
            if (year >= kFirstLimitedYear && year <= kLastLimitedYear) {
                totals[year - kFirstLimitedYear] += copy->getIR(source.amount);
            }
        }
    }
    // Both forms count toward the same year. Amounts of 15,000 and 12,000 exceed the limit if both
    // fall in 2005, but not if one falls in 2006. Exactly 25,000 doesn't exceed it.
    return std::ranges::max(totals) > kYearlyLimit;
}

void StateTaxReturnCalcEngine::splitEstimatedPayments(const InstallmentBoxes& boxes, short& count,
                                                      double yearlyAmount, double credit, double threshold,
                                                      InstallmentTable& table,
                                                      const InstallmentOverride& byFiler) const {
    // Emptied first, so that the early returns leave zeros and not an older plan. Those before
    // `count` is set leave it as the caller passed it.
    table = {};
    const FormView form = stateReturn->view(boxes.form);
    const FormView overrideForm = stateReturn->view(byFiler.form);
    if (!form.exists() || !overrideForm.exists()) return;

    const bool overridden = overrideForm.xMarked(byFiler.box);
    if (overridden) {
        yearlyAmount = byFiler.amount;
        credit = 0;
        threshold = 0;
    }
    // The threshold is tested on what remains after the credit: 1,200 less 300 is 900, which is
    // below 1,000 and gives no installments. An amount equal to the threshold does.
    if (yearlyAmount - credit < threshold) return;

    count = overridden ? byFiler.count : chosenInstallments(form, boxes);
    // Three installments start at row 1 and use the last three rows. A count of zero gives 4 and
    // returns below, before spreadAmount would divide by it.
    const auto firstRow = static_cast<std::size_t>(std::abs(count - static_cast<int>(table.size())));
    if (firstRow >= table.size()) return;
    const std::span<Installment> rows = std::span(table).subspan(firstRow);
    spreadAmount(rows, yearlyAmount, count);
    applyCredit(rows, credit);
}

}  // namespace StateCalculationMgmt
