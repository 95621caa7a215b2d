/*
 * Writes the return as plain text. The printer lists the forms, the state return supplies their
 * copies, and the printer then decides on each copy. A copy that passes goes out as a title and
 * one line for each field that has something to show, and the two mailing addresses close the
 * output.
 */
#include <array>
#include <span>

#include "host/utils/Text.h"
#include "runner/Commands.h"

namespace Runner {
namespace {

using TaxFormPrintMgmt::TaxFormPrinter;

// A mark without a label would tell the reader nothing.
bool isShown(const DataMgmt::FormField& field) {
    const DataMgmt::FormFieldDesc& desc = field.desc();
    return !field.isNull() && desc.type.isPrinted && !(desc.isBoolean() && desc.label.empty());
}

void printCopy(const DataMgmt::TaxForm& copy, TaxFormPrinter& printer, std::ostream& out) {
    out << copy.desc().title();
    if (copy.getCopyNumber() > 1) out << ", copy " << copy.getCopyNumber();
    out << '\n';
    for (const DataMgmt::FormField& field : copy.fields()) {
        if (!isShown(field)) continue;
        char text[TaxFormPrintMgmt::kPrintTextSize];
        Utils::copyText(text, sizeof text, field.displayText());
        // The printer gets the buffer to rewrite, so the check for a blank text has to come after
        // this call.
        printer.formatPrintText(text, copy.getTypeID(), copy.getCopyNumber(), field.desc().id);
        if (Utils::strip(text).empty()) continue;
        out << Utils::format("  %-66s %14s\n", field.desc().displayLabel().c_str(), text);
    }
    out << '\n';
}

void printAddress(const Invocation& run, StateDataMgmt::MailingAddressKind kind, const char* heading) {
    char address[StateDataMgmt::kMailingAddressSize];
    run.session.state().getMailingAddress(address, kind);
    // The trailing newlines go, so that the output below ends in just one; an address of newlines
    // alone is dropped with its heading.
    std::string_view lines = address;
    while (lines.ends_with('\n')) lines.remove_suffix(1);
    if (!lines.empty()) run.out << heading << '\n' << lines << '\n';
}

}  // namespace

ExitStatus runPrint(const Invocation& run) {
    TaxFormPrinter& printer = *run.session.printer;
    std::array<FormID, TaxFormPrintMgmt::kFormListSize> forms;
    signed char count = 0;
    char flag = 0;
    printer.formsToPrint(forms.data(), count, flag, 0);
    // count says how many entries the printer filled; the rest must stay unread.
    for (const FormID form : std::span(forms).first(count)) {
        for (const DataMgmt::TaxFormPtr& copy : run.session.state().getForms(form)) {
            if (printer.copyShouldPrint(form, copy->getCopyNumber(), kNullFormID))
                printCopy(*copy, printer, run.out);
        }
    }
    printAddress(run, StateDataMgmt::kReturnAddress, "Mail the return to:");
    printAddress(run, StateDataMgmt::kPaymentAddress, "\nMail a payment that goes with a voucher to:");
    return kExitDone;
}

}  // namespace Runner
