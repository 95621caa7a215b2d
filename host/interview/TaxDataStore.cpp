#include "host/interview/TaxDataStore.h"

#include "host/primitives/VarnexException.h"

namespace DataMgmt {

const TaxReturnPtr& TaxDataStore::getTaxReturn(TaxReturnType type) const {
    for (const TaxReturnPtr& taxReturn : returns_) {
        if (taxReturn && taxReturn->getReturnType() == type) return taxReturn;
    }
    throw Exceptions::VarnexException("No return of that type is open", "TaxDataStore", "getTaxReturn");
}

}  // namespace DataMgmt
