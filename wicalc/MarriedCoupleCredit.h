#pragma once

#include "wicalc/MainFormContext.h"

// The credit for a joint return on which both spouses have earned income.
namespace WICalculationMgmt {

void figureForm1MarriedCoupleCredit(const MainFormContext& c);
void figureForm1NPRMarriedCoupleCredit(const MainFormContext& c);

}  // namespace WICalculationMgmt
