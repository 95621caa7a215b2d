#pragma once

#include <string>

#include "runner/ReturnFile.h"

namespace Testing {

// Drives a return through everything that the host does with one, and checks what must hold for any input.
// Gives the first thing that doesn't, or the empty text.
std::string exercise(const Runner::ReturnFile& file);

}  // namespace Testing
