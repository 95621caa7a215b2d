/*
 * Copies the filer's names and address, a few income and credit amounts and the refund account
 * onto one form. The wages come from the federal return, the other amounts from Wisconsin forms
 * and the account from the filer's general information. The amounts must be copied before the
 * account, because the account step reads the overpayment and the amount owed back from this form,
 * not from their sources.
 */
#include "catalogue/state/NameAddress.h"

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/ScheduleH.h"
#include "wicalc/FilerBlock.h"

namespace WICalculationMgmt {
namespace {

// The fill helpers take this table, so they can work without knowing this form's own field IDs.
constexpr FilerBlock kFilers{
    .taxpayerLastName = NameAddress::taxpayerLastName,
    .taxpayerFirstName = NameAddress::taxpayerFirstName,
    .taxpayerSSN = NameAddress::taxpayerSSN,
    .spouseLastName = NameAddress::spouseLastName,
    .spouseFirstName = NameAddress::spouseFirstName,
    .spouseSSN = NameAddress::spouseSSN,
    .street = NameAddress::street,
    .phone = NameAddress::phone,
    .city = NameAddress::city,
    .state = NameAddress::state,
    .zip = NameAddress::zip,
};

// The amounts are Form 1's only, and stay empty on a Form 1NPR return.
void copyAmounts(const FormContext& c) {
    const FormView part2 = c.view(kFormID_WIForm1Part2);
    c.form.assignIR(NameAddress::wages, c.federal(PCTypes::Wages));
    c.form.getII(NameAddress::wisconsinIncome, c.view(kFormID_WIForm1), Form1::wisconsinIncome);
    c.form.getII(NameAddress::taxWithheld, part2, Form1Part2::taxWithheld);
    c.form.getII(NameAddress::homesteadCredit, c.view(kFormID_WIScheduleH), ScheduleH::homesteadCredit);
    c.form.getII(NameAddress::overpayment, part2, Form1Part2::overpayment);
    c.form.getII(NameAddress::amountOwed, part2, Form1Part2::amountOwed);
}

// A refund counts only on the main form that matches the residency answer, so an amount left on
// the other form doesn't open the account lines.
bool hasRefund(const FormContext& c) {
    return (c.info.formYes(Info::fullYearResident) &&
            c.view(kFormID_WIForm1Part2).gtZero(Form1Part2::refund)) ||
           (c.info.formYes(Info::partYearOrNonresident) &&
            c.view(kFormID_WIForm1NPRPart3).gtZero(Form1NPRPart3::refund));
}

void copyRefundAccount(const FormContext& c) {
    c.form.oneX(NameAddress::checking, NameAddress::savings);
    const double overpayment = c.form.getIR(NameAddress::overpayment);
    // An overpayment alone is not enough. With an overpayment of 300 and a refund line of 0,
    // hasRefund fails and the account is cleared.
    if (overpayment == 0 || c.form.gtZero(NameAddress::amountOwed) ||
        !c.info.formYes(Info::directDepositYes) || !hasRefund(c)) {
        // Clearing the lines keeps an account copied by an earlier calculation from staying on the
        // form once a condition no longer holds.
        c.form.setNull({NameAddress::bankName, NameAddress::routingNumber, NameAddress::accountNumber,
                        NameAddress::checking, NameAddress::savings});
    } else if (overpayment > 0) {
        c.form.getII(NameAddress::checking, c.info, Info::checking);
        c.form.getII(NameAddress::savings, c.info, Info::savings);
        c.form.getII(NameAddress::routingNumber, c.info, Info::routingNumber);
        c.form.getII(NameAddress::accountNumber, c.info, Info::accountNumber);
        c.form.getII(NameAddress::bankName, c.info, Info::bankName);
    }
}

}  // namespace

// The form only feeds the host's own name and address form, so it is never marked for printing.
void WITaxReturnCalcEngine::computeFilingSummaryForm(TaxFormPtr form, CopyNumber, int) {
    const FormContext c(*this, *form);
    fillNamesAndSSNs(c, kFilers);
    fillStreet(c, kFilers);
    fillPlaceAndPhone(c, kFilers);
    copyAmounts(c);
    copyRefundAccount(c);
}

}  // namespace WICalculationMgmt
