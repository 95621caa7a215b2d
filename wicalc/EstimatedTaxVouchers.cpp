/*
 * Recomputes the estimated tax worksheet and then fills the four payment vouchers that share its
 * form. The names are set on the first voucher and copied to the others, while numbers, address,
 * kind of payer, amount and scan line are set for each voucher in one loop over kVouchers. The
 * amounts come from the installment fields that the worksheet has just filled. The vouchers are
 * filled in any case, but the form is marked calculated only when the filer asked for them.
 */
#include <array>
#include <span>
#include <string>

#include "catalogue/state/EstimatedTax.h"
#include "host/utils/Rounding.h"
#include "wicalc/FilerBlock.h"
#include "wicalc/ScanLine.h"

namespace WICalculationMgmt {
namespace {

using namespace EstimatedTax;

// Holds field IDs, not values, so that one loop can fill all the vouchers.
struct Voucher {
    FilerBlock filers;
    FieldID trust;
    FieldID estate;
    FieldID joint;
    FieldID individual;
    FieldID amountInCents;
    FieldID scanLine;
    FieldID payment;  // on the worksheet
};

// The order matters: the first entry is the source of the names, and each entry is tied to the
// installment of the same number.
constexpr std::array<Voucher, 4> kVouchers{{
    {.filers = {voucher1TaxpayerLastName, voucher1TaxpayerFirstName, voucher1TaxpayerSSN,
                voucher1SpouseLastName, voucher1SpouseFirstName, voucher1SpouseSSN, voucher1Street,
                voucher1Phone, voucher1City, voucher1State, voucher1Zip},
     .trust = voucher1Trust,
     .estate = voucher1Estate,
     .joint = voucher1Joint,
     .individual = voucher1Individual,
     .amountInCents = voucher1AmountInCents,
     .scanLine = voucher1ScanLine,
     .payment = installment1Payment},
    {.filers = {voucher2TaxpayerLastName, voucher2TaxpayerFirstName, voucher2TaxpayerSSN,
                voucher2SpouseLastName, voucher2SpouseFirstName, voucher2SpouseSSN, voucher2Street,
                voucher2Phone, voucher2City, voucher2State, voucher2Zip},
     .trust = voucher2Trust,
     .estate = voucher2Estate,
     .joint = voucher2Joint,
     .individual = voucher2Individual,
     .amountInCents = voucher2AmountInCents,
     .scanLine = voucher2ScanLine,
     .payment = installment2Payment},
    {.filers = {voucher3TaxpayerLastName, voucher3TaxpayerFirstName, voucher3TaxpayerSSN,
                voucher3SpouseLastName, voucher3SpouseFirstName, voucher3SpouseSSN, voucher3Street,
                voucher3Phone, voucher3City, voucher3State, voucher3Zip},
     .trust = voucher3Trust,
     .estate = voucher3Estate,
     .joint = voucher3Joint,
     .individual = voucher3Individual,
     .amountInCents = voucher3AmountInCents,
     .scanLine = voucher3ScanLine,
     .payment = installment3Payment},
    {.filers = {voucher4TaxpayerLastName, voucher4TaxpayerFirstName, voucher4TaxpayerSSN,
                voucher4SpouseLastName, voucher4SpouseFirstName, voucher4SpouseSSN, voucher4Street,
                voucher4Phone, voucher4City, voucher4State, voucher4Zip},
     .trust = voucher4Trust,
     .estate = voucher4Estate,
     .joint = voucher4Joint,
     .individual = voucher4Individual,
     .amountInCents = voucher4AmountInCents,
     .scanLine = voucher4ScanLine,
     .payment = installment4Payment},
}};

// The later vouchers repeat the first, and so follow the filer's override of a name there.
void fillVoucherNames(const FormContext& c) {
    const FilerBlock& first = kVouchers.front().filers;
    // For a return that is not joint this empties the spouse's names, and the copies below carry
    // the blanks to the later vouchers.
    fillNames(c, first, c.filingStatus() == kMarriedJointly);
    for (const Voucher& later : std::span(kVouchers).subspan(1)) {
        c.form.assignII(later.filers.taxpayerLastName, first.taxpayerLastName);
        c.form.assignII(later.filers.taxpayerFirstName, first.taxpayerFirstName);
        c.form.assignII(later.filers.spouseLastName, first.spouseLastName);
        c.form.assignII(later.filers.spouseFirstName, first.spouseFirstName);
    }
}

void fillAddress(const FormContext& c, const FilerBlock& block) {
    fillStreet(c, block);
    fillPlaceAndPhone(c, block);
    // Protection comes after the filling, and the address is written anew on each calculation, so
    // a change to it belongs on the information worksheet.
    c.form.makeProtected({block.street, block.phone, block.city, block.state, block.zip});
}

// Trust and estate are tested before the status, because the worksheet marks a filing status for
// them as well.
FieldID payerKindBox(const FormView& worksheet, const Voucher& voucher) {
    if (worksheet.formYes(trust)) return voucher.trust;
    if (worksheet.formYes(estate)) return voucher.estate;
    return worksheet.formYes(marriedJointly) ? voucher.joint : voucher.individual;
}

// The head depends on the filers and the joint box but not on the voucher, so one string built
// before the loop serves all four.
std::string estimateScanLineHead(const FormContext& c) {
    return scanLineHead(scanLinePayers(c.view(kFormID_WIEstimatedTax), c.form, taxpayerSSN, spouseSSN),
                        {.year = "2011", .period = "06", .kind = c.form.xMarked(marriedJointly) ? '4' : '1'});
}

}  // namespace

void WITaxReturnCalcEngine::computeEstimatedTaxVouchers(TaxFormPtr form, CopyNumber copy, int passOn) {
    // The worksheet must come first, since the installment payments and the status and residency
    // marks read below are its results.
    computeEstimatedTaxWorksheet(form, copy, passOn);

    const FormContext c(*this, *form);
    fillVoucherNames(c);
    char jointSpouseSSN[Utils::kFieldTextSize];
    // The text is empty unless the return is joint, and fillSSNs then blanks the spouse's number
    // on each voucher.
    getJointSpouseSSN(jointSpouseSSN);
    const std::string head = estimateScanLineHead(c);
    for (const Voucher& voucher : kVouchers) {
        fillSSNs(c, voucher.filers, jointSpouseSSN);
        fillAddress(c, voucher.filers);
        // All four boxes are cleared first, so a payer whose kind has changed does not keep the
        // old mark.
        c.form.setXNo({voucher.trust, voucher.estate, voucher.joint, voucher.individual});
        c.form.setX(payerKindBox(c.form, voucher));
        // The amount in cents must be stored before the scan line is built, which reads it back
        // from the field. A payment of 250 becomes 25000.
        c.form.timesIR(voucher.amountInCents, voucher.payment, Utils::kCentsPerDollar);
        c.form.assignText(voucher.scanLine, scanLine(head, c.form.getIN(voucher.amountInCents)));
    }
    if (c.form.xMarked(prepareVouchersYes)) c.markCalculated();
}

}  // namespace WICalculationMgmt
