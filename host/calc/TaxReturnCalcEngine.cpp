/*
 * Gives the abstract engine's virtual destructor its one definition.
 */
#include "host/calc/TaxReturnCalcEngine.h"

namespace CalculationMgmt {

TaxReturnCalcEngine::~TaxReturnCalcEngine() = default;

}  // namespace CalculationMgmt
