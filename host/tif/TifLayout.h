#pragma once

#include <string>
#include <string_view>

#include "host/data/TaxReturnDesc.h"
#include "host/data/VarnexConfiguration.h"
#include "host/io/FileName.h"

// What the federal and the states' data files have in common.
namespace TifWriteMgmt {

// "federal.tif", or "state.tif", which all the states of one filing share.
IOMgmt::FileName dataFileName(const DataMgmt::VarnexConfiguration& configuration,
                              DataMgmt::TaxReturnType returnType);

struct RecordHead {
    std::string_view name;
    std::string_view type;  // "0" for none
};

// The two words of the first descriptor.
RecordHead recordHeadOf(const DataMgmt::TifFieldDescriptorList& descriptors);

// "D WISCHH     001 X T " and the type, or a blank for none.
std::string recordLine(RecordHead head, unsigned number);

// "CODE VALUE", or the code alone for an empty value.
std::string fieldLine(std::string_view lineCode, std::string_view value);

// A field's value before any hook has shaped it. An amount is in its natural unit and has no commas.
std::string storedText(const DataMgmt::FormField& field);

}  // namespace TifWriteMgmt
