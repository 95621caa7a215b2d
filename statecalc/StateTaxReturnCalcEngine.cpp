/*
 * Drives the calculation of a state return and leaves the rules for its forms to the hooks of a
 * derived class. A full run clears the flags of all copies and then calls the hooks before, for
 * and after the return; a single copy goes through calculateFormCopy to calcStateForm. The
 * calculated flag on each copy links the two sides: it is cleared here and set again through
 * markCalculated.
 */
#include "statecalc/StateTaxReturnCalcEngine.h"

#include "catalogue/state/InterviewControl.h"
#include "host/utils/FormUtils.h"

namespace StateCalculationMgmt {

// `state` must be a StateTaxReturn: for another type the cast gives null, and the methods use
// stateReturn without testing it.
StateTaxReturnCalcEngine::StateTaxReturnCalcEngine(DataMgmt::TaxReturn* federal, DataMgmt::TaxReturn* state,
                                                   TaxFormPrintMgmt::TaxFormPrinterPtr printer)
    : TaxReturnCalcEngine(printer),
      federalReturn(federal),
      stateReturn(dynamic_cast<StateDataMgmt::StateTaxReturn*>(state)),
      interestSummaryFormID(kFormID_StateForm2),
      dividendSummaryFormID(kFormID_StateForm3),
      incomeSummaryFormID(kFormID_StateForm4) {}

void StateTaxReturnCalcEngine::calculateAll(int) {
    // Must come before the hooks, or it would wipe out the marks they set.
    clearCalculatedFlags();
    beforeReturnCalc();
    calcStateReturn();
    afterReturnCalc();
}

void StateTaxReturnCalcEngine::clearCalculatedFlags() {
    for (const DataMgmt::TaxFormIter copies : stateReturn->getForms()) {
        for (const TaxFormPtr& copy : copies) copy->calculated = false;
    }
}

// Copy 1 comes last, because it is the one that totals the others.
void StateTaxReturnCalcEngine::calculateAllCopies(const FormID& form) {
    for (CopyNumber copy = stateReturn->getMaxCopies(form); copy >= 1; --copy) {
        // Copy numbers can have gaps, so a number without a copy is skipped.
        if (const TaxFormPtr handle = stateReturn->getForm(form, copy)) {
            calculateFormCopy(form, copy, false, 1, 1, handle);
        }
    }
}

void StateTaxReturnCalcEngine::calculateFormCopy(const FormID& form, CopyNumber copy, bool markEntered,
                                                 int passOn, int reserved, TaxFormPtr) {
    // Form 14 doesn't reach the state's hook. Whatever `copy` says, copy 1 is used, and it is
    // created if it doesn't exist.
    if (form == kFormID_StateForm14) {
        if (const TaxFormPtr control = stateReturn->getFormOrCreate(kFormID_StateForm14, 1)) {
            Utils::setDefaultX(*control, InterviewControl::updateNowYes, InterviewControl::updateNowNo);
        }
    } else if (const TaxFormPtr handle = stateReturn->getForm(form, copy)) {
        calcStateForm(form, copy, markEntered, passOn, reserved, handle);
    }
}

void StateTaxReturnCalcEngine::calculateIfSaveNeeded(int unused) {
    if (stateReturn->isSaveNeeded()) calculateAll(unused);
}

long StateTaxReturnCalcEngine::getBalanceDue() {
    // The call needs a text buffer, but only the balance is used.
    char text[StateDataMgmt::kReturnInfoSize];
    long balance = 0;
    stateReturn->getReturnInfo(text, &balance, StateDataMgmt::kInfoBalanceDue);
    return balance;
}

void StateTaxReturnCalcEngine::markCalculated(TaxForm& form) {
    stateReturn->setDataEntered(form.getTypeID(), form.getCopyNumber(), true, false);
    form.calculated = true;
}

}  // namespace StateCalculationMgmt
