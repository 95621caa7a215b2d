#pragma once

#include <string>

#include "runner/Session.h"

namespace Bench {

// examples/<name>.json
Runner::ReturnFile example(const std::string& name);
// A resident with that many interest payers and as many dividend payers.
Runner::ReturnFile withPayers(int count);
// A resident with that many full pages of short-term sales and as many of long-term sales.
Runner::ReturnFile withSaleWorksheets(int count);

// The built module, loaded as the host loads it.
const Runner::Module& builtModule();

}  // namespace Bench
