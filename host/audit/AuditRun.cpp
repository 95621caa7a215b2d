#include "host/audit/AuditRun.h"

#include "host/audit/TaxDataMgrHandle.h"

namespace AuditMgmt {
namespace {

constexpr FormID kEFileWorksheet{183};
constexpr FieldID kNoReasonStored{28906};
constexpr FieldID kRefusalReason{28907};

// Names a return as the one being filed, for as long as this lives.
class CurrentFiling {
public:
    explicit CurrentFiling(DataMgmt::TaxReturnType type) { set(type); }
    CurrentFiling(const CurrentFiling&) = delete;
    CurrentFiling& operator=(const CurrentFiling&) = delete;
    ~CurrentFiling() { set(DataMgmt::TaxReturnType::None); }

private:
    static void set(DataMgmt::TaxReturnType type) {
        DataMgmt::TaxDataMgrHandle::getInstance().getEFileMgrHandle().setCurFileReturnType(type);
    }
};

// Entering the two fields, unlike writing them, also lifts an override, which would hide a refusal.
void clearVerdict(StateDataMgmt::StateTaxReturn& state) {
    state.notEFileable = 0;
    state.enter(kEFileWorksheet, 1, kNoReasonStored, 1);
    state.enter(kEFileWorksheet, 1, kRefusalReason, {});
}

}  // namespace

AuditResult performAudit(TaxFormAuditor& auditor, StateDataMgmt::StateTaxReturn& state, AuditType type) {
    if (type != AuditType::EFileCheck) return {*auditor.runAudit(type)};

    clearVerdict(state);
    const CurrentFiling filing(state.getReturnType());
    AuditResult result{*auditor.runAudit(type)};
    result.refused = state.notEFileable != 0 || state.hasSigValue(kEFileWorksheet, 1, kRefusalReason);
    return result;
}

}  // namespace AuditMgmt
