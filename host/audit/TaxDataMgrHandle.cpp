/*
 * Builds the one shared instance at the first call, then returns it.
 */
#include "host/audit/TaxDataMgrHandle.h"

namespace DataMgmt {

TaxDataMgrHandle& TaxDataMgrHandle::getInstance() {
    static TaxDataMgrHandle instance;
    return instance;
}

}  // namespace DataMgmt
