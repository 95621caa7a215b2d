/*
 * Fills a payment voucher with the filer's names and address, the amount owed on Form 1 in cents
 * and the line of digits for the payment processor. The amount is stored first, since both the
 * scan line and the decision to mark the voucher as calculated read it back from the form.
 */
#include "catalogue/state/PaymentVoucher.h"

#include "catalogue/state/Form1Part2.h"
#include "host/utils/Rounding.h"
#include "wicalc/FilerBlock.h"
#include "wicalc/ScanLine.h"

namespace WICalculationMgmt {
namespace {

constexpr FilerBlock kFilers{
    .taxpayerLastName = PaymentVoucher::taxpayerLastName,
    .taxpayerFirstName = PaymentVoucher::taxpayerFirstName,
    .taxpayerSSN = PaymentVoucher::taxpayerSSN,
    .spouseLastName = PaymentVoucher::spouseLastName,
    .spouseFirstName = PaymentVoucher::spouseFirstName,
    .spouseSSN = PaymentVoucher::spouseSSN,
    .street = PaymentVoucher::street,
    .phone = PaymentVoucher::phone,
    .city = PaymentVoucher::city,
    .state = PaymentVoucher::state,
    .zip = PaymentVoucher::zip,
};

// scanLineHead joins these three to 2010121 and puts them behind the payers' numbers and a 0.
constexpr ScanLinePurpose kReturnPayment{.year = "2010", .period = "12", .kind = '1'};

void fillPayment(const FormContext& c) {
    // An amount owed of 125 dollars is stored as 12500.
    c.form.assignIR(PaymentVoucher::amountInCents,
                    Utils::kCentsPerDollar * c.view(kFormID_WIForm1Part2).getIR(Form1Part2::amountOwed));
    const ScanLinePayers payers = scanLinePayers(c.view(kFormID_WIPaymentVoucher), c.form,
                                                 PaymentVoucher::taxpayerSSN, PaymentVoucher::spouseSSN);
    c.form.assignText(PaymentVoucher::scanLine, scanLine(scanLineHead(payers, kReturnPayment),
                                                         c.form.getIN(PaymentVoucher::amountInCents)));
}

}  // namespace

void WITaxReturnCalcEngine::computePaymentVoucher(TaxFormPtr form, CopyNumber, int) {
    const FormContext c(*this, *form);
    fillNamesAndSSNs(c, kFilers);
    assignAptStreet(c.form, kFilers.street);
    fillPlaceAndPhone(c, kFilers);
    c.form.setX(kWIPaymentVoucherFieldIDs.id70118);
    // This has to follow fillNamesAndSSNs, because the scan line is built from the social security
    // numbers on the voucher itself.
    fillPayment(c);
    // Only an electronically filed return needs a voucher for its payment.
    if (c.wisconsin.InElf() && c.form.gtZero(PaymentVoucher::amountInCents)) c.markCalculated();
}

}  // namespace WICalculationMgmt
