#pragma once

#include "host/data/TaxForm.h"

// Form 1's other additions and other subtractions. Each kind has a code, and the form has room for five.
namespace WICalculationMgmt {

// These fill the five rows and the total of the coded lines.
void listOtherAdditions(DataMgmt::TaxForm& form);
void listOtherSubtractions(DataMgmt::TaxForm& form);

}  // namespace WICalculationMgmt
