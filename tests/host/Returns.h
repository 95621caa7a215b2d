#pragma once

#include "host/definitions/Returns.h"
#include "shell/WITaxReturn.h"

namespace Testing {

// An empty federal return and its state return, without any calculation.
struct Returns {
    Utils::StringPoolPtr pool{new Utils::StringPool};
    DataMgmt::TaxReturnPtr federalHandle{new DataMgmt::USTaxReturn(Definitions::federalReturn(), pool)};
    WIDataMgmt::WITaxReturn state{federalHandle, Definitions::wisconsinReturn(), pool};
    DataMgmt::USTaxReturn& federal = state.getFederalReturn();
};

}  // namespace Testing
