/*
 * Keeps one log of distinct faults for the whole process, in the order first logged.
 */
#include "host/data/Faults.h"

#include <algorithm>
#include <utility>

namespace DataMgmt {
namespace {

std::vector<Fault> sFaults;

}  // namespace

void logFault(FaultKind kind, std::string message) {
    Fault fault{kind, std::move(message)};
    // Faults are equal when both kind and message match, so the same kind with another message is
    // added.
    if (std::find(sFaults.begin(), sFaults.end(), fault) == sFaults.end())
        sFaults.push_back(std::move(fault));
}

bool hasFault(FaultKind kind) {
    return std::any_of(sFaults.begin(), sFaults.end(),
                       [&](const Fault& fault) { return fault.kind == kind; });
}

std::vector<Fault> takeFaults() {
    // Leaves the log empty, so a fault taken here can be logged again.
    return std::exchange(sFaults, {});
}

}  // namespace DataMgmt
