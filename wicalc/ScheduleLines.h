#pragma once

#include <algorithm>

#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "wicalc/FormContext.h"

// Rules that several schedules have in common.
namespace WICalculationMgmt {

inline constexpr double kWholePercent = 100;

// A signed amount stands on one of two lines, as a positive amount, and the other line is empty.
inline void assignBySign(TaxForm& form, FieldID negativeLine, FieldID positiveLine, double amount) {
    form.assignIR(amount < 0 ? negativeLine : positiveLine, amount < 0 ? -amount : amount);
    form.setNull(amount < 0 ? positiveLine : negativeLine);
}

// Stores part / whole, limited to 0 to 1, and gives the share as the form shows it.
inline double assignShare(const FormContext& c, FieldID share, FieldID part, FieldID whole, int decimals) {
    double ratio = c.form.gtZero(whole) ? std::clamp(c.form.getIR(part) / c.form.getIR(whole), 0.0, 1.0) : 0;
    c.engine.assignWithDecimals(c.form.getTypeID(), c.copy, share, ratio, decimals);
    return ratio;
}

// The main form leaves its line empty when the farmland preservation credit is the better one.
inline bool mainFormTakesHomesteadCredit(const FormContext& c) {
    return c.view(kFormID_WIForm1Part2).hasSigValue(Form1Part2::homesteadCredit) ||
           c.view(kFormID_WIForm1NPRPart3).hasSigValue(Form1NPRPart3::homesteadCredit);
}

}  // namespace WICalculationMgmt
