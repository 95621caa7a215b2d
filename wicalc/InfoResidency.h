#pragma once

#include "wicalc/FormContext.h"

namespace WICalculationMgmt {

// Settles each filer's residency on the information worksheet, and from that chooses Form 1 or Form 1NPR.
void fillInfoResidency(const FormContext& c);

}  // namespace WICalculationMgmt
