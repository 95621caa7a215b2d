#pragma once

#include <string_view>

#include "host/tif/TifFileWriter.h"

namespace StateTifWriteMgmt {

// Replaces the value of the field line that is being written.
inline void setValue(char* value, std::string_view text) {
    Utils::copyText(value, TifWriteMgmt::kTifValueSize, text);
}

}  // namespace StateTifWriteMgmt
