#pragma once

#include "host/data/FormView.h"

namespace WICalculationMgmt {

// Every credit entered on the worksheet, refundable or not.
double sumOfWorksheetCredits(const DataMgmt::FormView& worksheet);

}  // namespace WICalculationMgmt
