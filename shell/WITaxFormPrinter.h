#pragma once

#include "host/print/StateTaxFormPrinter.h"
#include "shell/WITaxReturn.h"

namespace WITaxFormPrintMgmt {

// The order in which the Wisconsin forms print (PrintOrder.cpp) and how their fields read on paper
// (PrintText.cpp).
class WITaxFormPrinter final : public StateTaxFormPrintMgmt::StateTaxFormPrinter {
public:
    explicit WITaxFormPrinter(WIDataMgmt::WITaxReturn& wisconsin)
        : StateTaxFormPrinter(wisconsin), wiTaxReturn(&wisconsin) {}

    bool copyShouldPrint(const FormID& form, CopyNumber copy, const FormID& parentForm) override;
    void formatPrintText(char* text, const FormID& form, CopyNumber copy, const FieldID& field) override;
    bool getNextFormToPrint(FormID& form) override { return nextFormInPrintOrder(form, 0); }
    bool getNextFormToPrintMode1(FormID& form) override { return nextFormInPrintOrder(form, 1); }
    bool getNextFormToPrintMode4(FormID& form) override { return nextFormInPrintOrder(form, 4); }
    bool getNextFormToPrintMode5(FormID& form) override { return nextFormInPrintOrder(form, 5); }

    // Appends ".00" to a text without a decimal point, using up the blanks around it before it grows. The
    // buffer has kPrintTextSize bytes; cents that wouldn't fit are left off.
    static void appendCentsKeepWidth(char* text, bool append);
    // Each comma, up to 15 of them, becomes a leading blank. `out` has room for `text` and may be `text`.
    static char* removeCommasKeepWidth(char* out, const char* text);

private:
    bool nextFormInPrintOrder(FormID& form, char mode);

    WIDataMgmt::WITaxReturn* wiTaxReturn;
};

}  // namespace WITaxFormPrintMgmt
