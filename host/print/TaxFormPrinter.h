#pragma once

#include <cstddef>

#include "host/data/TaxReturn.h"

namespace TaxFormPrintMgmt {

// The size, terminator included, of the buffer that formatPrintText rewrites.
inline constexpr std::size_t kPrintTextSize = 128;
// The number of forms that the list of formsToPrint has room for.
inline constexpr std::size_t kFormListSize = 255;

// Says which forms of a return print, in which order, and how each field reads on paper.
class TaxFormPrinter {
public:
    TaxFormPrinter(const TaxFormPrinter&) = delete;
    TaxFormPrinter& operator=(const TaxFormPrinter&) = delete;
    virtual ~TaxFormPrinter();

    virtual bool copyShouldPrint(const FormID& form, CopyNumber copy, const FormID& parentForm) = 0;
    // Fills `list`, which has room for kFormListSize forms, with the forms of the print order that have a
    // copy to print.
    virtual void formsToPrint(FormID* list, signed char& count, char& flag, char mode) = 0;
    virtual void formatPrintText(char* text, const FormID& form, CopyNumber copy, const FieldID& field) = 0;
    // Replaces `form` by the next one of the print order; the empty form stands before the first.
    virtual bool getNextFormToPrint(FormID& form) = 0;
    virtual bool getNextFormToPrintMode1(FormID& form) = 0;
    virtual bool getNextFormToPrintMode4(FormID& form) = 0;
    virtual bool getNextFormToPrintMode5(FormID& form) = 0;

protected:
    TaxFormPrinter() = default;
};

using TaxFormPrinterPtr = SmartPointers::NamedHandle<TaxFormPrinter>;

}  // namespace TaxFormPrintMgmt
