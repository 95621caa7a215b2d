// How a field reads on paper. The Department scans the forms, so amounts have no commas, texts are in
// capitals and identifying numbers are digits only.

#include <algorithm>
#include <string>

#include "catalogue/state/Credits.h"
#include "catalogue/state/EstimatedTax.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Form268.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/LegalResidence.h"
#include "catalogue/state/NameAddress.h"
#include "catalogue/state/PaymentVoucher.h"
#include "catalogue/state/RentCertificate.h"
#include "catalogue/state/ScheduleH.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ScheduleWD.h"
#include "host/utils/Text.h"
#include "shell/WITaxFormPrinter.h"

namespace WITaxFormPrintMgmt {
namespace {

using TaxFormPrintMgmt::kPrintTextSize;

// A text with more commas than this comes out shorter: 17 commas leave 15 blanks, so the result
// loses two characters.
constexpr std::size_t kMostBlanksForCommas = 15;

// Unused places of the lists hold the null field.
struct ScannedForm {
    FormID form;
    // Where this stays false, an amount prints with whatever decimals its text already has.
    bool showsCents = false;
    FieldID countsAndRatios[3] = {};  // which never show cents
    FieldID identifyingNumbers[10] = {};
};

// A form that isn't here keeps its texts exactly as they were. One listed with its ID alone still
// gets capitals, empty zeros and amounts without commas, so leaving out an entry is not the same
// as adding a bare one.
constexpr ScannedForm kScannedForms[] = {
    {.form = kFormID_WIForm1,
     .showsCents = true,
     .countsAndRatios = {Form1::exemptionCount},
     .identifyingNumbers = {Form1::taxpayerSSN, Form1::spouseSSN, Form1::page2TaxpayerSSN,
                            Form1::page2SpouseSSN}},
    {.form = kFormID_WIForm1Part2,
     .showsCents = true,
     .identifyingNumbers = {Form1Part2::page3TaxpayerSSN, Form1Part2::page3SpouseSSN,
                            Form1Part2::page4TaxpayerSSN, Form1Part2::page4SpouseSSN}},
    {.form = kFormID_WIForm1NPR,
     .showsCents = true,
     .identifyingNumbers = {Form1NPR::taxpayerSSN, Form1NPR::spouseSSN}},
    {.form = kFormID_WIForm1NPRPart2,
     .showsCents = true,
     .countsAndRatios = {Form1NPRPart2::ratio, Form1NPRPart2::exemptionCount, Form1NPRPart2::prorationRatio},
     .identifyingNumbers = {Form1NPRPart2::taxpayerSSN, Form1NPRPart2::spouseSSN}},
    {.form = kFormID_WIForm1NPRPart3,
     .showsCents = true,
     .countsAndRatios = {Form1NPRPart3::qualifyingChildren, Form1NPRPart3::earnedIncomePercent},
     .identifyingNumbers = {Form1NPRPart3::taxpayerSSN, Form1NPRPart3::spouseSSN}},
    {.form = kFormID_WILegalResidence,
     .identifyingNumbers = {LegalResidence::taxpayerSSN, LegalResidence::spouseSSN}},
    {.form = kFormID_WIRecyclingSurcharge},
    {.form = kFormID_WIScheduleH,
     .identifyingNumbers = {ScheduleH::taxpayerSSN, ScheduleH::spouseSSN, ScheduleH::page2TaxpayerSSN,
                            ScheduleH::page2SpouseSSN}},
    {.form = kFormID_WIRentCertificate, .identifyingNumbers = {RentCertificate::renterSSN}},
    {.form = kFormID_WIScheduleI,
     .identifyingNumbers = {ScheduleI::taxpayerSSN, ScheduleI::spouseSSN, ScheduleI::page2TaxpayerSSN,
                            ScheduleI::page2SpouseSSN}},
    {.form = kFormID_WIScheduleWD,
     .identifyingNumbers = {ScheduleWD::taxpayerSSN, ScheduleWD::spouseSSN, ScheduleWD::page2TaxpayerSSN,
                            ScheduleWD::page2SpouseSSN}},
    {.form = kFormID_WIEstimatedTax,
     .showsCents = true,
     .identifyingNumbers = {EstimatedTax::taxpayerSSN, EstimatedTax::spouseSSN,
                            EstimatedTax::voucher1TaxpayerSSN, EstimatedTax::voucher1SpouseSSN,
                            EstimatedTax::voucher2TaxpayerSSN, EstimatedTax::voucher2SpouseSSN,
                            EstimatedTax::voucher3TaxpayerSSN, EstimatedTax::voucher3SpouseSSN,
                            EstimatedTax::voucher4TaxpayerSSN, EstimatedTax::voucher4SpouseSSN}},
    {.form = kFormID_WINameAddress, .identifyingNumbers = {NameAddress::taxpayerSSN, NameAddress::spouseSSN}},
    {.form = kFormID_WIForm268,
     .showsCents = true,
     .identifyingNumbers = {Form268::taxpayerSSN, Form268::spouseSSN}},
    {.form = kFormID_WIPaymentVoucher,
     .identifyingNumbers = {PaymentVoucher::taxpayerSSN, PaymentVoucher::spouseSSN}},
    {.form = kFormID_WICreditsWorksheet,
     .identifyingNumbers = {Credits::taxpayerSSN, Credits::page2TaxpayerSSN}},
    {.form = kFormID_StateForm20},
    {.form = kFormID_StateForm21},
};

// Because spare places hold the null field, that field counts as listed wherever a list isn't
// full.
bool isListed(FieldID field, DataMgmt::FieldList list) {
    return std::find(list.begin(), list.end(), field) != list.end();
}

// For a replacement that is no longer than the text.
void rewrite(char* text, const std::string& replacement) {
    // The bound passed on is the replacement's own length and its terminator, not the buffer's
    // size. Only the rule above keeps the write within the text.
    Utils::copyText(text, replacement.size() + 1, replacement);
}

}  // namespace

// Rewrites the text in place in two steps: first by the field's type, then, for identifying
// numbers of either type, by dropping the dashes. On a form that shows cents, "1,234" becomes
// "1,234.00" and then " 1234.00".
void WITaxFormPrinter::formatPrintText(char* text, const FormID& form, CopyNumber copy,
                                       const FieldID& field) {
    const ScannedForm* scanned = std::ranges::find(kScannedForms, form, &ScannedForm::form);
    if (scanned == std::end(kScannedForms)) return;
    const DataMgmt::FormView view = wiTaxReturn->view(form, copy);
    // Without this copy of the form there is no field to ask for its type, so the text stays as it
    // is.
    if (!view.exists()) return;

    const DataMgmt::FormFieldDesc& desc = view.getField(field).desc();
    if (desc.isText() || desc.isBoolean()) {
        // Boolean fields take this path too, so their marks are capitalized and never treated as
        // amounts.
        rewrite(text, Utils::VXStringUtils::toUpperCase(text));
    } else if (view.getIN(field) == 0) {
        // A value of zero prints as an empty text rather than as 0 or 0.00.
        rewrite(text, "");
    } else {
        // The form's flag alone isn't enough: a count of 3 must not turn into 3.00.
        if (scanned->showsCents && !isListed(field, scanned->countsAndRatios))
            appendCentsKeepWidth(text, true);
        // This has to follow the cents, which strip the blanks around the text. The other way
        // round, "1,234" would first become " 1234" and then "1234.00", losing the blank that
        // stands for the comma.
        removeCommasKeepWidth(text, text);
    }
    // Removing characters can only shorten the text, as rewrite requires.
    if (isListed(field, scanned->identifyingNumbers)) rewrite(text, Utils::removeChars(text, '-'));
}

// Without `append` the text is only stripped and padded on the left to its old width, which aligns
// it to the right.
void WITaxFormPrinter::appendCentsKeepWidth(char* text, bool append) {
    std::string amount = text;
    const std::size_t width = amount.size();
    // An empty text stays empty, and one that already has a decimal point gets no second one.
    if (append && !amount.empty() && amount.find('.') == std::string::npos) amount += ".00";
    const std::string result = Utils::padStrLeft(Utils::strip(amount), width);
    // A result of the old width fits where the text was. A longer one must leave room for the
    // terminator in kPrintTextSize bytes; otherwise the text isn't touched at all.
    if (result.size() == width || result.size() < kPrintTextSize) {
        Utils::copyText(text, result.size() + 1, result);
    }
}

char* WITaxFormPrinter::removeCommasKeepWidth(char* out, const char* text) {
    const std::string_view original = text;
    const std::string digits = Utils::removeChars(original, ',');
    // "1,234,567" has 9 characters and 7 without commas, so two blanks go in front and the width
    // stays 9.
    const std::string blanks(std::min(original.size() - digits.size(), kMostBlanksForCommas), ' ');
    // The blanks and digits are copies by now, which is why `out` may be `text`.
    return Utils::copyText(out, original.size() + 1, blanks + digits);
}

}  // namespace WITaxFormPrintMgmt
