/*
 * Gathers the findings, lines and refusal reason of one audit run into a report. A run has to
 * start with createNewReport, because the later calls read what it sets: a nonzero listMask makes
 * showAuditMsg drop findings, and the report's type decides whether epFailMsg marks the return.
 */
#include "host/audit/TaxFormAuditor.h"

namespace AuditMgmt {
namespace {

// The 0 for both checks is what lets showAuditMsg accept findings.
KindMask listMaskOf(AuditType type) {
    if (type == AuditType::AttachmentList) return kAuditAttachmentList;
    if (type == AuditType::PaymentList) return kAuditPaymentList;
    return 0;
}

}  // namespace

// Starts with an empty report, so report_ can be used even before createNewReport.
TaxFormAuditor::TaxFormAuditor(StateDataMgmt::StateTaxReturn* auditedReturn, DataMgmt::VarnexConfiguration*,
                               const CalculationMgmt::TaxReturnCalcEnginePtr& engine)
    : auditedReturn_(auditedReturn), engine_(engine), report_(new AuditReport) {}

TaxFormAuditor::~TaxFormAuditor() = default;

void TaxFormAuditor::createNewReport(AuditType type) {
    report_ = AuditReportPtr(new AuditReport{.type = type});
    listMask = listMaskOf(type);
    listCount = 0;
    // InElf is asked only for a list. The error check always gets false and the e-file check true,
    // whatever the return says.
    eFileMode = listMask != 0 ? auditedReturn_->InElf() : type == AuditType::EFileCheck;
}

void TaxFormAuditor::showAuditMsg(HelpID help, TopicID topic, bool, bool condition, MessageType type, char,
                                  const FormID& form, CopyNumber copy, FieldID field, std::string_view text) {
    if (!condition || listMask != 0) return;
    report_->findings.push_back({type, form, copy, field, std::string(text), std::string(help), topic});
}

void TaxFormAuditor::epFailMsg(HelpID help, TopicID topic, bool flag, bool condition, MessageType type,
                               char code, const FormID& form, CopyNumber copy, FieldID field,
                               std::string_view text) {
    // Tests the report's type, not eFileMode, which can also be true in a list. performAudit
    // clears this mark before the run and reads it afterwards for its verdict.
    if (condition && report_->type == AuditType::EFileCheck) auditedReturn_->notEFileable = 1;
    showAuditMsg(help, topic, flag, condition, type, code, form, copy, field, text);
}

void TaxFormAuditor::addMessageToReport(HelpID, TopicID, bool, char, const FormID&, CopyNumber, FieldID,
                                        std::string_view firstText, std::string_view secondText, bool) {
    // emplace_back returns the new string, so "A" and "B" become the single line "AB", with no
    // separator.
    report_->lines.emplace_back(firstText).append(secondText);
}

void TaxFormAuditor::overrideCheckOneForm(HelpID help, TopicID topic, bool flag, DataMgmt::TaxFormPtr handle,
                                          const FormID& form, CopyNumber copy, const FormID&) {
    for (const DataMgmt::FormField& field : handle->fields()) {
        if (!field.isOverridden()) continue;
        // The finding's text is the shown value in quotes, so an overridden field that is empty
        // yields just the two quotes.
        epFailMsg(help, topic, flag, true, kAuditMsgOverride, 0, form, copy, field.desc().id,
                  std::string(1, '"').append(field.displayText()).append(1, '"'));
    }
}

// A later reason replaces an earlier one.
void TaxFormAuditor::keepRefusalReason(std::string_view reason) {
    report_->refusalReason = reason;
}

}  // namespace AuditMgmt
