/*
 * Settles a test return, audits it and turns the outcome into something a test can count. The
 * entries go into the return first, audit() settles it and runs the auditor, and textsOf() then
 * joins findings and list items into one sequence for countWith() to search. Matching is by plain
 * substring, so case matters and an empty part matches each text.
 */
#include "tests/support/Audit.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "runner/Check.h"

namespace AuditMgmt {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Finding.
void PrintTo(const Finding& finding, std::ostream* out) {
    *out << "type " << static_cast<int>(finding.type) << " at form " << finding.form.number() << ", copy "
         << finding.copy << ", field " << finding.field.number() << ": " << finding.text;
}

}  // namespace AuditMgmt

namespace Testing {
namespace {

bool holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

AuditResult audit(TestReturn& taxReturn, AuditType type) {
    // This has to come before settle(), which hands the return file with its e-file flag to the
    // session.
    if (type == AuditType::EFileCheck) taxReturn.fileElectronically();
    Runner::Session& session = taxReturn.settle().session();
    return AuditMgmt::performAudit(*Runner::createAuditor(session), session.state(), type);
}

std::vector<std::string> textsOf(const AuditResult& result) {
    std::vector<std::string> texts;
    texts.reserve(result.findings.size() + result.lines.size());
    for (const AuditMgmt::Finding& finding : result.findings) texts.push_back(finding.text);
    texts.insert(texts.end(), result.lines.begin(), result.lines.end());
    return texts;
}

std::vector<AuditMgmt::Finding> findingsWith(const AuditResult& result, std::string_view part) {
    std::vector<AuditMgmt::Finding> found = result.findings;
    std::erase_if(found, [&](const AuditMgmt::Finding& finding) { return !holds(finding.text, part); });
    return found;
}

int countWith(const AuditResult& result, std::string_view part) {
    return static_cast<int>(
        std::ranges::count_if(textsOf(result), [&](const std::string& text) { return holds(text, part); }));
}

TestReturn& enterAll(TestReturn& taxReturn, const std::vector<FormEntries>& forms) {
    for (const auto& [form, entries, copy] : forms) taxReturn.enter(form, entries, copy);
    return taxReturn;
}

void expectCases(AuditType type, TestReturn (*makeReturn)(), const std::vector<AuditCase>& cases) {
    for (const AuditCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh return for each row keeps one row's entries from changing the count of the next.
        TestReturn taxReturn = makeReturn();
        const AuditResult result = audit(enterAll(taxReturn, each.entries), type);
        EXPECT_EQ(countWith(result, each.text), each.count) << testing::PrintToString(textsOf(result));
    }
}

}  // namespace Testing
