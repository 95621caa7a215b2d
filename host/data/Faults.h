#pragma once

#include <string>
#include <vector>

// Host operations report no error to their caller; they log a fault, which fails the test or the run.
namespace DataMgmt {

enum class FaultKind { UndefinedField, WrongKind, AmountOutOfRange, NotSettled };

struct Fault {
    FaultKind kind;
    std::string message;

    bool operator==(const Fault&) const = default;
};

// A fault that is in the log already isn't added again.
void logFault(FaultKind kind, std::string message);

bool hasFault(FaultKind kind);

// Empties the log.
std::vector<Fault> takeFaults();

}  // namespace DataMgmt
