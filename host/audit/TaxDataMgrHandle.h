#pragma once

#include "host/data/TaxReturnDesc.h"

namespace UIBridgeMgmt {

class UserInterface {
public:
    // With the trace on, a report also records the checks that found nothing.
    bool isAuditTraceOn() const { return auditTrace_; }
    void setAuditTrace(bool on) { auditTrace_ = on; }

private:
    bool auditTrace_ = false;
};

}  // namespace UIBridgeMgmt

namespace EFileMgmt {

class EFileMgrHandle {
public:
    // The return that is being filed electronically at this moment; None between filings.
    DataMgmt::TaxReturnType getCurFileReturnType() const { return current_; }
    void setCurFileReturnType(DataMgmt::TaxReturnType type) { current_ = type; }

private:
    DataMgmt::TaxReturnType current_ = DataMgmt::TaxReturnType::None;
};

}  // namespace EFileMgmt

namespace DataMgmt {

// A module's way to the parts of the application that exist only once.
class TaxDataMgrHandle {
public:
    static TaxDataMgrHandle& getInstance();

    UIBridgeMgmt::UserInterface& getUserInterface() { return userInterface_; }
    EFileMgmt::EFileMgrHandle& getEFileMgrHandle() { return eFileMgr_; }

private:
    TaxDataMgrHandle() = default;

    UIBridgeMgmt::UserInterface userInterface_;
    EFileMgmt::EFileMgrHandle eFileMgr_;
};

}  // namespace DataMgmt
