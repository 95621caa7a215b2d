#pragma once

#include "catalogue/state/FormIDs.h"

// State summary (kFormID_StateForm32783). The outcome of the state return, set when a calculation ends.
struct StateForm32783FieldIDs {
    VXImmutableIdentifier id32784{32784};
    VXImmutableIdentifier id32785{32785};
    VXImmutableIdentifier id32786{32786};
    VXImmutableIdentifier id32787{32787};
};
inline constexpr StateForm32783FieldIDs kStateForm32783FieldIDs;

namespace StateSummary {
inline constexpr const auto& overpayment = kStateForm32783FieldIDs.id32784;
inline constexpr const auto& amountOwed = kStateForm32783FieldIDs.id32785;
inline constexpr const auto& extensionPayment = kStateForm32783FieldIDs.id32786;
inline constexpr const auto& overpaymentApplied = kStateForm32783FieldIDs.id32787;
}  // namespace StateSummary
