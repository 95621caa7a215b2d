#pragma once

#include <cstdint>
#include <vector>

#include "host/data/StateTaxReturn.h"
#include "host/print/TaxFormPrinter.h"

namespace Utils {

// One entry of a print-order table. The first entry with the empty form ends the table.
struct printFormInfo {
    FormID form;
    std::uint8_t flag = 0;
    std::uint16_t count = 0;
};

}  // namespace Utils

namespace StateTaxFormPrintMgmt {

// The base of every state's printer. The state gives the order; the print flags say which copies print.
class StateTaxFormPrinter : public TaxFormPrintMgmt::TaxFormPrinter {
public:
    ~StateTaxFormPrinter() override;

    // Every mode lists the same forms. `flag` is cleared.
    void formsToPrint(FormID* list, signed char& count, char& flag, char mode) override;
    virtual bool anyCopyShouldPrint(const FormID& form, const FormID& parentForm);

    // The forms, in print order, that print or that the user has entered something in, and how many there
    // are of each sort.
    void formsToAudit(std::vector<FormID>& forms, signed char& printing, signed char& onlyEntered);

    // False for a copy that doesn't exist.
    bool isPrintFlagSet(const FormID& form, CopyNumber copy) const;

protected:
    // The return must outlive the printer.
    explicit StateTaxFormPrinter(StateDataMgmt::StateTaxReturn& stateReturn) : stateReturn_(&stateReturn) {}

    // Sets `next` to the form that follows `current` in the table, whether it prints or not, in every mode.
    // The empty form stands before the first. False, with `next` unchanged, when no form follows.
    static bool getNextForm(const Utils::printFormInfo* table, FormID current, FormID& next, char mode);

private:
    bool hasUserEntries(FormID form) const;

    StateDataMgmt::StateTaxReturn* stateReturn_;
};

}  // namespace StateTaxFormPrintMgmt
