#pragma once

#include <string_view>

#include "audit/state/StateTaxFormAuditor.h"

namespace StateAuditMgmt {

// How a finding is reported: in which runs, as what, and through which front end.
struct Reporting {
    KindMask kind;
    MessageType type;
    SuffixKind suffix = kSuffixNone;
    bool withReason = false;
};

// Bars e-filing of the state return, and may become the stored reason.
inline constexpr Reporting kStateRefusal{kAuditEFileRefusal, kAuditMsgError, kSuffixStateOnly, true};

// Reports the checks of one copy of a form, so that each reads as its rule:
//
//     check.attach(check.onPaper() && form.gtZero(minimumTax), "Attach Schedule MT");
//     check.missing(kAuditBothChecks, form.noSigValue(county), county, "County");
//
// A check is made whether or not its finding is present, because a trace shows both.
class FormChecks {
public:
    FormChecks(StateTaxFormAuditor& auditor, FormID form, CopyNumber copy, HelpID help = kNoAuditHelpID,
               TopicID topic = kNoTopic)
        : auditor_(&auditor), form_(form), copy_(copy), help_(help), topic_(topic) {}

    bool onPaper() const { return !auditor_->eFileMode; }
    CopyNumber copy() const { return copy_; }

    // The same reporter for findings that are placed on another form, or on none.
    FormChecks on(FormID form) const { return {*auditor_, form, copy_, help_, topic_}; }
    FormChecks onNoForm() const { return on(kNullFormID); }

    // The two checks: `kind` is kAuditErrorCheck, kAuditEFileCheck or kAuditBothChecks.
    void note(KindMask kind, bool present, FieldID field, std::string_view text) const {
        report({kind, kAuditMsgNote}, present, field, text);
    }
    void missing(KindMask kind, bool present, FieldID field, std::string_view text) const {
        report({kind, kAuditMsgMissing}, present, field, text);
    }
    void invalid(KindMask kind, bool present, FieldID field, std::string_view text) const {
        report({kind, kAuditMsgInvalid}, present, field, text);
    }
    void error(KindMask kind, bool present, FieldID field, std::string_view text) const {
        report({kind, kAuditMsgError}, present, field, text);
    }

    // A refusal names its field but no form, unless it is made with refuseOnForm.
    void refuse(bool present, FieldID field, std::string_view text) const {
        onNoForm().refuseOnForm(present, field, text);
    }
    void refuseOnForm(bool present, FieldID field, std::string_view text) const {
        report(kStateRefusal, present, field, text);
    }

    // The two lists.
    void attach(bool present, FieldID field, std::string_view text) const {
        report({kAuditAttachmentList, kAuditMsgNote}, present, field, text);
    }
    void attach(bool present, std::string_view text) const { attach(present, kNullFieldID, text); }
    void paymentInstruction(bool present, std::string_view text) const {
        report({kAuditPaymentList, kAuditMsgNote}, present, kNullFieldID, text);
    }

    void report(const Reporting& how, bool present, FieldID field, std::string_view text) const {
        if (how.withReason) {
            auditor_->auditCheckWithReason(help_, topic_, false, how.kind, present, how.type, form_, copy_,
                                           field, text, how.suffix);
        } else {
            auditor_->auditCheck(help_, topic_, false, how.kind, present, how.type, form_, copy_, field, text,
                                 how.suffix);
        }
    }

private:
    StateTaxFormAuditor* auditor_;
    FormID form_;
    CopyNumber copy_;
    HelpID help_;
    TopicID topic_;
};

}  // namespace StateAuditMgmt
