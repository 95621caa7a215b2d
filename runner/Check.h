#pragma once

#include <ostream>

#include "host/audit/AuditRun.h"
#include "runner/Session.h"

// What the commands that check a return have in common.
namespace Runner {

// For AuditMgmt::performAudit. The session must outlive it.
AuditMgmt::TaxFormAuditorPtr createAuditor(Session& session);

// The findings with their places, or the list; after an e-file check also the verdict and its reason.
void showAuditResult(const AuditMgmt::AuditResult& result, const Session& session, std::ostream& out);

}  // namespace Runner
