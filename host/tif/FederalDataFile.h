#pragma once

#include "host/data/USTaxReturn.h"
#include "host/data/VarnexConfiguration.h"

namespace TifWriteMgmt {

// Writes the federal data file, whose data section every state's file ends with: a header, and one record
// with the filers and the main amounts. When that fails, whatever stood under the file's name is still there.
[[nodiscard]] bool writeFederalDataFile(const DataMgmt::USTaxReturn& federal,
                                        const DataMgmt::VarnexConfiguration& configuration);

}  // namespace TifWriteMgmt
