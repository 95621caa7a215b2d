#pragma once

#include <memory>
#include <ostream>

#include "host/audit/AuditRun.h"
#include "host/tif/TifFileWriter.h"
#include "runner/Session.h"

// What the commands that check or file a return have in common.
namespace Runner {

// For AuditMgmt::performAudit. The session must outlive it.
AuditMgmt::TaxFormAuditorPtr createAuditor(Session& session);

// Writes into the folder that the session's configuration names. The session must outlive it.
std::unique_ptr<TifWriteMgmt::TifFileWriter> createWriter(Session& session,
                                                          const AuditMgmt::TaxFormAuditorPtr& auditor);

// The findings with their places, or the list; after an e-file check also the verdict and its reason.
void showAuditResult(const AuditMgmt::AuditResult& result, const Session& session, std::ostream& out);

}  // namespace Runner
