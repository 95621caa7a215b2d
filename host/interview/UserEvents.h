#pragma once

#include "host/primitives/Identifiers.h"

// The buttons of an interview page.
inline constexpr VXImmutableIdentifier kUserEvent_NEXT{1};
inline constexpr VXImmutableIdentifier kUserEvent_BACK{2};
inline constexpr VXImmutableIdentifier kUserEvent_UPDATE_NOW{3};
