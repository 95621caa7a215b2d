/*
 * Checks the state form printer: the order in which forms follow one another, which forms are
 * listed for printing or auditing, and how a field's text is rewritten for the page. The order
 * depends on the residency boxes of the information worksheet, and without that worksheet there is
 * none. Text is rewritten in place in a buffer of fixed size, and the form's copy must exist for
 * anything to change.
 */
#include <gmock/gmock.h>

#include "catalogue/state/EstimatedTax.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/PaymentVoucher.h"
#include "catalogue/state/ScheduleH.h"
#include "host/utils/Text.h"
#include "shell/WITaxFormPrinter.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

using TaxFormPrintMgmt::kPrintTextSize;
using testing::ElementsAre;
using WITaxFormPrintMgmt::WITaxFormPrinter;

TEST(PrintOrder, FollowsTheResidencyBoxes) {
    // Form numbers in printing order. The last two orders differ only in 262 and 263, which need
    // the part-year or nonresident box together with a full-year or part-year box of the taxpayer
    // or spouse.
    const std::vector form1{255, 256, 50674, 262, 263, 264, 261, 265, 20, 21, 266, 254, 267, 493};
    const std::vector withHomestead{257, 258, 259, 260, 50674, 262, 263, 264, 261, 265, 20, 21, 266, 254};
    const std::vector withoutHomestead{257, 258, 259, 260, 50674, 264, 261, 265, 20, 21, 266, 254};
    const std::pair<std::vector<FieldID>, std::vector<int>> cases[] = {
        {{Info::fullYearResident, Info::partYearOrNonresident}, form1},
        {{Info::partYearOrNonresident, Info::taxpayerFullYearResident}, withHomestead},
        {{Info::partYearOrNonresident, Info::spouseFullYearResident}, withHomestead},
        {{Info::partYearOrNonresident, Info::taxpayerPartYearResident}, withHomestead},
        {{Info::partYearOrNonresident, Info::spousePartYearResident}, withHomestead},
        {{Info::partYearOrNonresident, Info::taxpayerNonresident}, withoutHomestead},
        {{Info::taxpayerPartYearResident}, withoutHomestead},
        {{}, withoutHomestead},
    };
    for (const auto& [boxes, expected] : cases) {
        const BareReturns returns;
        // Created even for the row without boxes, because a missing worksheet would end the order
        // at once.
        returns.state->getFormOrCreate(kFormID_WIInfo, 1);
        for (const FieldID box : boxes) returns.enter({{kFormID_WIInfo, box}});
        WITaxFormPrinter printer(returns.wisconsin());
        // All four functions must walk the same order.
        for (const auto next :
             {&WITaxFormPrinter::getNextFormToPrint, &WITaxFormPrinter::getNextFormToPrintMode1,
              &WITaxFormPrinter::getNextFormToPrintMode4, &WITaxFormPrinter::getNextFormToPrintMode5}) {
            std::vector<int> order;
            // Each call takes the last form and replaces it with the next; false ends the walk.
            for (FormID form; (printer.*next)(form);) order.push_back(form.number());
            EXPECT_EQ(order, expected);
        }
    }
}

TEST(PrintOrder, WithoutAnInformationWorksheetNothingFollowsAndNoWorksheetIsCreated) {
    const BareReturns returns;
    WITaxFormPrinter printer(returns.wisconsin());
    for (const auto next :
         {&WITaxFormPrinter::getNextFormToPrint, &WITaxFormPrinter::getNextFormToPrintMode1,
          &WITaxFormPrinter::getNextFormToPrintMode4, &WITaxFormPrinter::getNextFormToPrintMode5}) {
        // A real form, to show that a failed call leaves the argument unchanged.
        FormID form = kFormID_WIScheduleH;
        EXPECT_FALSE((printer.*next)(form));
        EXPECT_EQ(form, kFormID_WIScheduleH);
    }
    EXPECT_FALSE(returns.state->view(kFormID_WIInfo).exists());
}

TEST(PrintOrder, FlaggedFormsPrintAndEnteredOnesAreCheckedToo) {
    const BareReturns returns({{kFormID_WIInfo, Info::fullYearResident},
                               {kFormID_WIScheduleH, ScheduleH::taxpayerSSN, "111-22-3333"}});
    returns.state->getFormOrCreate(kFormID_WIScheduleI, 1);
    returns.state->getFormOrCreate(kFormID_WIRentCertificate, 1);
    returns.state->getFormOrCreate(kFormID_WIRentCertificate, 3)->calculated = true;
    returns.state->getFormOrCreate(kFormID_WIForm1, 1)->calculated = true;
    returns.state->getFormOrCreate(kFormID_WIForm1NPR, 1)->calculated = true;  // not in a resident's order
    WITaxFormPrinter printer(returns.wisconsin());

    // The flag counts per copy: only copy 3 is marked as calculated.
    EXPECT_FALSE(printer.copyShouldPrint(kFormID_WIRentCertificate, 1, kNullFormID));
    EXPECT_FALSE(printer.copyShouldPrint(kFormID_WIRentCertificate, 2, kNullFormID));
    EXPECT_TRUE(printer.copyShouldPrint(kFormID_WIRentCertificate, 3, kNullFormID));

    std::vector<FormID> forms(255);
    // Starts at a wrong count, which the call must replace with 2.
    signed char printing = 9;
    char flag = 0;
    printer.formsToPrint(forms.data(), printing, flag, 2);
    forms.resize(printing);
    EXPECT_THAT(forms, ElementsAre(kFormID_WIForm1, kFormID_WIRentCertificate));

    signed char onlyEntered = 9;
    printer.formsToAudit(forms, printing, onlyEntered);
    EXPECT_THAT(forms,
                ElementsAre(kFormID_WIForm1, kFormID_WIScheduleH, kFormID_WIRentCertificate, kFormID_WIInfo));
    EXPECT_EQ(printing + onlyEntered, 4);
}

std::string printed(const BareReturns& returns, FormID form, FieldID field, const std::string& shown,
                    CopyNumber copy = 1) {
    // formatPrintText edits the text in place, so the buffer has the full print size rather than
    // the length of the shown text.
    std::vector<char> text(kPrintTextSize);
    Utils::copyText(text.data(), text.size(), shown);
    WITaxFormPrinter(returns.wisconsin()).formatPrintText(text.data(), form, copy, field);
    return text.data();
}

TEST(PrintText, AmountsAndTextsReadAsTheScannerWantsThem) {
    // The ".00" uses up leading blanks that were already there, while a removed comma turns into a
    // leading blank: six blanks and "12" become three blanks and "12.00", still 8 wide, but
    // "1,234" becomes " 1234.00". With only one blank, " 12" grows to "12.00". Zero prints as
    // nothing, counts and percentages get no decimals, and the worksheet's texts stay as shown.
    const struct {
        BareReturns::Entry entry;
        const char *shown, *expected;
    } cases[] = {
        {{kFormID_WIForm1, Form1::tax, 1234}, "1,234", " 1234.00"},
        {{kFormID_WIForm1, Form1::federalAGI, -1234567}, "-1,234,567", "  -1234567.00"},
        {{kFormID_WIForm1, Form1::tax, 12}, "      12", "   12.00"},
        {{kFormID_WIForm1, Form1::tax, 12}, " 12", "12.00"},
        {{kFormID_WIForm1, Form1::tax, 0}, "0", ""},
        {{kFormID_WIForm1, Form1::exemptionCount, 1002}, "1,002", " 1002"},
        {{kFormID_WIForm1, Form1::exemptionCount, 0}, "0", ""},
        {{kFormID_WIForm1NPRPart2, Form1NPRPart2::exemptionCount, 2}, "2", "2"},
        {{kFormID_WIForm1NPRPart3, Form1NPRPart3::qualifyingChildren, 2}, "2", "2"},
        {{kFormID_WIForm1NPRPart3, Form1NPRPart3::earnedIncomePercent, 14}, "14", "14"},
        {{kFormID_WIForm1NPRPart3, Form1NPRPart3::refund, 14}, "14", "14.00"},
        {{kFormID_WIScheduleH, ScheduleH::wihomecrStatus, 12345}, "12,345", " 12345"},
        // A text that has a decimal point gets no second one.
        {{kFormID_WIForm1NPRPart3, Form1NPRPart3::ratio, 7500}, "0.7500", "0.7500"},
        {{kFormID_WIEstimatedTax, EstimatedTax::voucher1AmountInCents, 125000}, "1,250.00", " 1250.00"},
        {{kFormID_WIForm1, Form1::taxpayerLastName, "Lund-Berg, jr"}, "Lund-Berg, jr", "LUND-BERG, JR"},
        {{kFormID_WIForm1, Form1::single}, "x", "X"},
        {{kFormID_WIInfo, Info::taxpayerLastName, "Lund"}, "Lund", "Lund"},
        {{kFormID_WIInfo, Info::overpayment, 1234}, "1,234", "1,234"},
    };
    for (const auto& [entry, shown, expected] : cases) {
        EXPECT_EQ(printed(BareReturns({entry}), entry.form, entry.field, shown), expected) << shown;
    }
}

TEST(PrintText, ExactlyTheIdentifyingNumbersLoseTheirHyphens) {
    // Per form, the numbers of the text fields that lose their hyphens; an empty list means none
    // does.
    const std::pair<int, std::vector<int>> forms[] = {
        {255, {20, 23, 118, 120}},
        {256, {4, 6, 35, 37}},
        {257, {10, 14}},
        {258, {6, 8}},
        {259, {4, 6}},
        {260, {5, 7}},
        {261, {}},
        {262, {4, 7, 100, 102}},
        {263, {6}},
        {264, {4, 6, 61, 63}},
        {265, {3, 5, 210, 212}},
        {266, {8, 10, 58, 62, 76, 80, 94, 98, 112, 116}},
        {267, {5, 8}},
        {268, {5, 9}},
        {493, {2, 4}},
        {50674, {50675, 51295}},
        {20, {}},
        {21, {}},
    };
    const BareReturns returns;
    for (const auto& [number, expected] : forms) {
        const FormID form(number, true);
        std::vector<int> stripped;
        // The copy is created first, since a missing one would leave the text untouched and fail
        // the check below.
        for (const DataMgmt::FormFieldDesc& field :
             returns.state->getFormOrCreate(form, 1)->desc().fields()) {
            if (!field.isText()) continue;
            const std::string text = printed(returns, form, field.id, "a-b-c");
            // Either both hyphens go or both stay; the letters become capitals in both cases.
            EXPECT_THAT(text, testing::AnyOf("ABC", "A-B-C")) << number;
            if (text == "ABC") stripped.push_back(field.id.number());
        }
        EXPECT_THAT(stripped, testing::UnorderedElementsAreArray(expected)) << number;
    }
}

TEST(PrintText, AMissingCopyLeavesTheTextAsItIs) {
    // Only copy 1 of Form 1 is entered, and the payment voucher is never created.
    const BareReturns returns({{kFormID_WIForm1, Form1::tax, 1234}});
    EXPECT_EQ(printed(returns, kFormID_WIForm1, Form1::tax, "1,234", 2), "1,234");
    EXPECT_EQ(printed(returns, kFormID_WIPaymentVoucher, PaymentVoucher::taxpayerSSN, "1-2"), "1-2");
}

TEST(PrintText, LongTextsKeepTheirDigitsAndStayInTheirBuffer) {
    const BareReturns returns({{kFormID_WIForm1, Form1::tax, 1}});
    // Fills the buffer up to its terminator. There is no room for ".00", so the digits must come
    // back unchanged.
    const std::string full(kPrintTextSize - 1, '1');
    EXPECT_EQ(printed(returns, kFormID_WIForm1, Form1::tax, full), full);

    std::string text;
    for (int group = 0; group < 100; ++group) text += "111,";
    std::vector<char> out(text.size() + 1);
    // The 400 characters hold 300 digits and 100 commas, but only 15 blanks come back in place of
    // the commas, so a text this long does not keep its width.
    EXPECT_EQ(WITaxFormPrinter::removeCommasKeepWidth(out.data(), text.c_str()),
              std::string(15, ' ') + std::string(300, '1'));
}

}  // namespace
}  // namespace Testing
