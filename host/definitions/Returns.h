#pragma once

#include "host/data/TaxReturnDesc.h"

// The two returns that the host defines. Each definition is built on first use and then shared.
namespace Definitions {

const DataMgmt::TaxReturnDescPtr& federalReturn();
const DataMgmt::TaxReturnDescPtr& wisconsinReturn();

}  // namespace Definitions
