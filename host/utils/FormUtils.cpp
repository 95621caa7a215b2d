/*
 * Sets default and exclusive boxes on a form and counts a payer's display lines.
 */
#include "host/utils/FormUtils.h"

namespace Utils {

void setDefaultX(DataMgmt::TaxForm& form, FieldID defaultBox, FieldID second, FieldID third) {
    if (!form.xMarked(defaultBox) && !form.xMarked(second) && !form.xMarked(third)) form.setX(defaultBox);
}

void handleFilingChoice(DataMgmt::TaxForm& form, FieldID first, FieldID second) {
    form.oneX(first, second);
}

int countLines(double regular, double usObligations, double inState, double outOfState, double taxExempt) {
    const bool municipal = taxExempt != 0 || inState != 0 || outOfState != 0;
    // A payer with a regular and an in-state amount takes 1 + 1 + 0 + 2 = 4 lines.
    return 1 + (regular != 0 ? 1 : 0) + (usObligations != 0 ? 1 : 0) + (municipal ? 2 : 0);
}

}  // namespace Utils
