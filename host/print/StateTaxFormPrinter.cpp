/*
 * Picks the forms of a state return that print, or that hold user entries. Both lists begin at the
 * empty form and let the state's getNextFormToPrint step through the order until it returns false,
 * while copyShouldPrint decides for each copy. getNextForm does such a step over a table and keeps
 * no position of its own.
 */
#include "host/print/StateTaxFormPrinter.h"

namespace StateTaxFormPrintMgmt {

StateTaxFormPrinter::~StateTaxFormPrinter() = default;

void StateTaxFormPrinter::formsToPrint(FormID* list, signed char& count, char& flag, char /*mode*/) {
    count = 0;
    flag = 0;
    for (FormID form; getNextFormToPrint(form);) {
        if (anyCopyShouldPrint(form, kNullFormID)) list[count++] = form;
    }
}

bool StateTaxFormPrinter::anyCopyShouldPrint(const FormID& form, const FormID& parentForm) {
    for (const DataMgmt::TaxFormPtr& copy : stateReturn_->getForms(form)) {
        if (copyShouldPrint(form, copy->getCopyNumber(), parentForm)) return true;
    }
    return false;
}

void StateTaxFormPrinter::formsToAudit(std::vector<FormID>& forms, signed char& printing,
                                       signed char& onlyEntered) {
    forms.clear();
    printing = 0;
    onlyEntered = 0;
    for (FormID form; getNextFormToPrint(form);) {
        const bool prints = anyCopyShouldPrint(form, kNullFormID);
        if (!prints && !hasUserEntries(form)) continue;
        forms.push_back(form);
        // A form that prints and has entries too counts as printing only.
        ++(prints ? printing : onlyEntered);
    }
}

bool StateTaxFormPrinter::isPrintFlagSet(const FormID& form, CopyNumber copy) const {
    const DataMgmt::TaxFormPtr handle = stateReturn_->getForm(form, copy);
    return handle && handle->calculated;
}

bool StateTaxFormPrinter::getNextForm(const Utils::printFormInfo* table, FormID current, FormID& next,
                                      char /*mode*/) {
    // `previous` trails the table by one entry and starts out empty, so the empty form matches at
    // the first entry. With A, B in the table, A gives B and B gives false. A form listed twice
    // would always lead back to its first successor.
    for (FormID previous; !table->form.isNull(); previous = table->form, ++table) {
        if (previous == current) {
            next = table->form;
            return true;
        }
    }
    return false;
}

bool StateTaxFormPrinter::hasUserEntries(FormID form) const {
    for (const DataMgmt::TaxFormPtr& copy : stateReturn_->getForms(form)) {
        if (copy->hasUserEntries()) return true;
    }
    return false;
}

}  // namespace StateTaxFormPrintMgmt
