#pragma once

#include <initializer_list>
#include <vector>

#include "host/data/TaxReturn.h"

namespace DataMgmt {

// One filer's open returns, at most one of each type. It must outlive the topics that are built on it.
class TaxDataStore {
public:
    TaxDataStore(std::initializer_list<TaxReturnPtr> returns) : returns_(returns) {}
    TaxDataStore(const TaxDataStore&) = delete;
    TaxDataStore& operator=(const TaxDataStore&) = delete;

    // Throws VarnexException when no return of that type is open.
    const TaxReturnPtr& getTaxReturn(TaxReturnType type) const;

private:
    std::vector<TaxReturnPtr> returns_;
};

}  // namespace DataMgmt
