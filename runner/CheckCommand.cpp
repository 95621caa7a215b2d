/*
 * Audits the settled return in the way that the options ask for, and shows the result as text or
 * JSON. runCheck drives this: it creates an auditor, hands it to performAudit, passes the result
 * to one of the two writers and derives the exit status from it. createAuditor and showAuditResult
 * also serve the e-file command, which shows a refusal with them before it writes anything.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "runner/Check.h"
#include "runner/Commands.h"

namespace Runner {
namespace {

using namespace AuditMgmt;
using DataMgmt::TaxReturn;
using Json = nlohmann::ordered_json;

// A type without a case of its own is shown as an error.
const char* nameOf(MessageType type) {
    switch (type) {
        case kAuditMsgOverride: return "overridden";
        case kAuditMsgTentative: return "tentative";
        case kAuditMsgInvalid: return "invalid";
        case kAuditMsgMissing: return "missing";
        case kAuditMsgNote: return "note";
        default: return "error";
    }
}

// As the printed form names the place, then by its keys in the return file, which is where it is mended.
std::string placeOf(const Finding& finding, const TaxReturn& taxReturn) {
    // This test has to come before the descriptor look-up, whose result is dereferenced: a finding
    // on the whole return has no form to look up.
    if (finding.form.isNull()) return "The return as a whole";
    const DataMgmt::TaxFormDesc& form = *taxReturn.getTaxFormDescriptor(finding.form);
    const std::string copy = form.title() + ", copy " + std::to_string(finding.copy);
    if (finding.field.isNull()) return copy + " [" + form.key() + "]";
    const DataMgmt::FormFieldDesc& field = form.getFieldDesc(finding.field);
    return copy + ": " + field.displayLabel() + " [" + form.key() + ", " + field.key() + "]";
}

Json toJson(const Finding& finding, const TaxReturn& taxReturn) {
    // A default Json is null, so a finding without a form or a field still has all five keys. The
    // field's key is built from its number: field 12 gives "id12".
    return {
        {"type", static_cast<int>(finding.type)},
        {"form", finding.form.isNull() ? Json() : Json(taxReturn.getTaxFormDescriptor(finding.form)->key())},
        {"copy", finding.copy},
        {"field", finding.field.isNull() ? Json() : Json("id" + std::to_string(finding.field.number()))},
        {"text", finding.text},
    };
}

void writeJson(const AuditResult& result, const Invocation& run) {
    // Starting from an explicit array makes an empty result come out as [] rather than null.
    Json findings = Json::array();
    for (const Finding& finding : result.findings) findings.push_back(toJson(finding, run.session.state()));
    const Json all = {
        {"findings", findings},
        {"items", result.lines},
        {"refused", result.refused},
        {"reason", result.refusalReason ? Json(*result.refusalReason) : Json()},
    };
    run.out << all.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

void showList(const AuditResult& result, const char* heading, std::ostream& out) {
    out << heading << (result.lines.empty() ? ": none.\n" : ":\n");
    for (const std::string& line : result.lines) out << line << '\n';
}

void showFindings(const AuditResult& result, const TaxReturn& taxReturn, std::ostream& out) {
    for (const Finding& finding : result.findings) {
        out << placeOf(finding, taxReturn) << "\n  " << nameOf(finding.type) << ": " << finding.text << '\n';
    }
    if (result.findings.empty()) out << "No findings.\n";
}

// A refusal without a reason of its own points back to the findings, so showFindings has to run
// first.
void showVerdict(const AuditResult& result, std::ostream& out) {
    if (!result.refused) {
        out << "\nThe return can be filed electronically.\n";
    } else if (result.refusalReason) {
        out << "\nE-filing is refused: " << *result.refusalReason << '\n';
    } else {
        out << "\nE-filing is refused because of the findings above.\n";
    }
}

}  // namespace

// The auditor gets a pointer to the session's configuration, not a copy made here, and runEFile
// still changes that configuration after this call.
TaxFormAuditorPtr createAuditor(Session& session) {
    return TaxFormAuditorPtr(session.module.createAuditorInstance(
        session.federalHandle, session.stateHandle, &session.configuration, session.engine, session.printer));
}

void showAuditResult(const AuditResult& result, const Session& session, std::ostream& out) {
    // The two list audits show their lines only; findings and a refusal don't appear in their
    // text, though the JSON form includes them for every audit type.
    if (result.type == AuditType::AttachmentList) return showList(result, "Attachments", out);
    if (result.type == AuditType::PaymentList) return showList(result, "Payment instructions", out);
    showFindings(result, session.state(), out);
    if (result.type == AuditType::EFileCheck) showVerdict(result, out);
}

ExitStatus runCheck(const Invocation& run) {
    // The temporary auditor lives until the end of this statement, which spans the whole audit.
    const AuditResult result =
        performAudit(*createAuditor(run.session), run.session.state(), run.options.auditType);
    if (run.options.json) {
        writeJson(result, run);
    } else {
        showAuditResult(result, run.session, run.out);
    }
    // A finding of a refusing type fails the command even when the audit as a whole isn't marked
    // as refused, so a plain error check can end with kExitRefused too.
    const bool foundError = std::ranges::any_of(result.findings, isRefusingType, &Finding::type);
    return result.refused || foundError ? kExitRefused : kExitDone;
}

}  // namespace Runner
