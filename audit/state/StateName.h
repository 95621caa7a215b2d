#pragma once

#include <string>

#include "host/data/StateTaxReturn.h"

namespace StateAuditMgmt {

// "Wisconsin", for the texts of the shared checks.
inline std::string stateNameOf(StateDataMgmt::StateTaxReturn& state) {
    char name[StateDataMgmt::kStateNameSize];
    return state.getStateName(name);
}

}  // namespace StateAuditMgmt
