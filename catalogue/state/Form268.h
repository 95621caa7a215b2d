#pragma once

#include "catalogue/state/FormIDs.h"

// Form 268 (kFormID_WIForm268). A form that is only printed; nothing on it is calculated or checked.
struct WIForm268FieldIDs {
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id9{9};
};
inline constexpr WIForm268FieldIDs kWIForm268FieldIDs;

namespace Form268 {
inline constexpr const auto& taxpayerSSN = kWIForm268FieldIDs.id5;
inline constexpr const auto& spouseSSN = kWIForm268FieldIDs.id9;
}  // namespace Form268
