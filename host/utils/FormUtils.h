#pragma once

#include "host/data/TaxForm.h"

namespace Utils {

// Marks `defaultBox` when no box of the group is marked. The filer's boxes are left as they stand, even
// several of them, so that the check can report them. A group of fewer than three repeats a box.
void setDefaultX(DataMgmt::TaxForm& form, FieldID defaultBox, FieldID second, FieldID third);

inline void setDefaultX(DataMgmt::TaxForm& form, FieldID defaultBox, FieldID other) {
    setDefaultX(form, defaultBox, other, other);
}

// Stores an amount other than 0; for 0 the field is left empty.
inline void maybeSetValue(DataMgmt::TaxForm& form, FieldID field, double amount) {
    if (amount != 0) {
        form.assignIR(field, amount);
    } else {
        form.setNull(field);
    }
}

// A return is filed in one way only, so at most one of the two boxes stays marked.
void handleFilingChoice(DataMgmt::TaxForm& form, FieldID first, FieldID second);

// The display lines of an interest or dividend payer: its own line, one for each taxable kind that has an
// amount, and both municipal lines when anything is tax-exempt.
int countLines(double regular, double usObligations, double inState, double outOfState, double taxExempt);

}  // namespace Utils
