#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/audit/AuditRun.h"
#include "tests/support/TestReturn.h"

namespace AuditMgmt {
void PrintTo(const Finding& finding, std::ostream* out);
}

namespace Testing {

using AuditMgmt::AuditResult;
using AuditMgmt::AuditType;
using enum AuditMgmt::MessageType;

// Settles the return, as one that is filed electronically for the e-file check, and runs the module's
// auditor.
AuditResult audit(TestReturn& taxReturn, AuditType type);

// The texts of the findings, and then the items of a list.
std::vector<std::string> textsOf(const AuditResult& result);

// The findings whose text holds `part`.
std::vector<AuditMgmt::Finding> findingsWith(const AuditResult& result, std::string_view part);

// How many findings and list items hold `part`.
int countWith(const AuditResult& result, std::string_view part);

struct FormEntries {
    FormID form;
    std::vector<FieldEntry> entries;
    CopyNumber copy = 1;
};

TestReturn& enterAll(TestReturn& taxReturn, const std::vector<FormEntries>& forms);

// A row of a table of checks: with these entries, `count` findings or list items hold `text`.
struct AuditCase {
    std::string name;
    std::vector<FormEntries> entries;
    std::string text;
    int count = 1;
};

// Runs each case on a return of its own, which `makeReturn` supplies.
void expectCases(AuditType type, TestReturn (*makeReturn)(), const std::vector<AuditCase>& cases);

}  // namespace Testing
