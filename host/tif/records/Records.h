#pragma once

#include "host/data/TifFieldDescriptor.h"

namespace Definitions {

// The record of a form in the electronic-filing data file; an empty list for a form that isn't filed.
DataMgmt::TifFieldDescriptorListPtr federalRecordOf(FormID form);
DataMgmt::TifFieldDescriptorListPtr wisconsinRecordOf(FormID form);

}  // namespace Definitions
