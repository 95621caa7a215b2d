#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audit/state/FormChecks.h"
#include "tests/support/Audit.h"

namespace Testing {

using StateAuditMgmt::StateTaxFormAuditor;

// Runs the shared checks on their own, over a return that is never calculated. It has Wisconsin's name and
// forms, but can pass for another state's by its abbreviation and its return type.
class SharedAudit {
public:
    using Checks = std::function<void(StateTaxFormAuditor&)>;

    explicit SharedAudit(const std::string& abbreviation = "WI", int returnType = 49);

    SharedAudit& enter(const std::vector<FormEntries>& forms);
    StateDataMgmt::StateTaxReturn& state() const;

    // Every copy gets the common checks, and the information worksheet then `checks`.
    AuditResult run(AuditType type, const Checks& checks = {}) const;

    short copyLimit = DataMgmt::kMaxCopies;  // of every form but the information worksheet

private:
    DataMgmt::TaxReturnPtr federal_;
    DataMgmt::TaxReturnPtr state_;
    TaxFormPrintMgmt::TaxFormPrinterPtr printer_;
};

// A row of a table: in that state, these entries give exactly the findings that hold these texts, in order.
struct SharedCase {
    std::string name;
    std::string state;
    std::vector<FormEntries> entries;
    std::vector<std::string> texts;
};

void expectTexts(const AuditResult& result, const std::vector<std::string>& parts);
void expectSharedCases(AuditType type, const SharedAudit::Checks& checks,
                       const std::vector<SharedCase>& cases);

}  // namespace Testing
