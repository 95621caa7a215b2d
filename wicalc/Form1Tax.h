#pragma once

#include "wicalc/MainFormContext.h"

// Page 2 of Form 1: from Wisconsin income to the tax, to the net tax, to the total tax.
namespace WICalculationMgmt {

void figureForm1Tax(const MainFormContext& c);
void applyForm1Credits(const MainFormContext& c);
void addForm1OtherTaxes(const MainFormContext& c);

}  // namespace WICalculationMgmt
