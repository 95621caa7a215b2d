#include "host/interview/TaxDataMgr.h"

namespace DataMgmt {

TaxDataMgr& TaxDataMgr::getInstance() {
    static TaxDataMgr sInstance;
    return sInstance;
}

}  // namespace DataMgmt
