#pragma once

#include <string>

#include "host/data/TaxReturnDesc.h"

namespace BusinessMgmt {

// Knows which release of each return's forms is installed.
class BusinessMgr {
public:
    static const BusinessMgr& getInstance() {
        static const BusinessMgr sInstance;
        return sInstance;
    }

    std::string getVersion(const DataMgmt::TaxReturnDescPtr& taxReturn) const { return taxReturn->version; }
};

}  // namespace BusinessMgmt
