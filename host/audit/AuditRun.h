#pragma once

#include "host/audit/TaxFormAuditor.h"

namespace AuditMgmt {

struct AuditResult : AuditReport {
    // The verdict of an e-file check; false after any other run.
    bool refused = false;
};

// Runs one check or list over a return that has been calculated. For the e-file check, the return should have
// been calculated as one that is filed electronically; the verdict of any earlier check is cleared first.
AuditResult performAudit(TaxFormAuditor& auditor, StateDataMgmt::StateTaxReturn& state, AuditType type);

}  // namespace AuditMgmt
