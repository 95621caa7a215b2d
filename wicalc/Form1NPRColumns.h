#pragma once

#include "wicalc/FormContext.h"

// Form 1NPR shows each federal amount beside the part of it that belongs to Wisconsin.
namespace WICalculationMgmt {

enum ColumnLimit {
    kUpToFederalAmount,  // the entry is open when the federal amount is above 0
    kAnyAmount,          // it is open for a federal gain or loss, and Wisconsin's part can be either
};

// Stores the federal amount, and opens or closes the entry for Wisconsin's part of it.
inline void limitFieldByAmount(TaxForm& form, FieldID federal, FieldID wisconsin, double amount,
                               ColumnLimit limit) {
    form.assignIR(federal, amount);
    const bool open = limit == kAnyAmount ? form.getIR(federal) != 0 : form.gtZero(federal);
    enableFieldIf(form, open, wisconsin);
    if (open && limit == kUpToFederalAmount) form.minII(wisconsin, wisconsin, federal);
}

// For an amount that belongs to Wisconsin only while a filer lives there.
inline void limitToResidents(TaxForm& form, FieldID federal, FieldID wisconsin, double amount,
                             bool allNonresident) {
    if (allNonresident) {
        form.assignIR(federal, amount);
        form.makeProtectedAndSetNull(wisconsin);
    } else {
        limitFieldByAmount(form, federal, wisconsin, amount, kUpToFederalAmount);
    }
}

// The ratio of Wisconsin to federal income is held in ten-thousandths.
inline constexpr int kRatioDecimals = 4;
inline constexpr double kWholeRatio = 10000;

constexpr double prorated(double amount, double ratio) {
    return amount * ratio / kWholeRatio;
}

}  // namespace WICalculationMgmt
