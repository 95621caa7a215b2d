#pragma once

#include "wicalc/MainFormContext.h"

// Wisconsin has no itemized deductions, but a credit for some of the federal ones above the standard
// deduction.
namespace WICalculationMgmt {

void figureForm1ItemizedDeductionCredit(const MainFormContext& c);
void figureForm1NPRItemizedDeductionCredit(const MainFormContext& c);

}  // namespace WICalculationMgmt
