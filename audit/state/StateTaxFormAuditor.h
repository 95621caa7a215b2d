#pragma once

#include <cstdint>
#include <string_view>

#include "host/audit/TaxFormAuditor.h"

namespace StateTaxFormPrintMgmt {
class StateTaxFormPrinter;
}

namespace StateAuditMgmt {

using AuditMgmt::HelpID;
using AuditMgmt::kAuditAttachmentList;
using AuditMgmt::kAuditEFileCheck;
using AuditMgmt::kAuditEFileReason;
using AuditMgmt::kAuditErrorCheck;
using AuditMgmt::kAuditPaymentList;
using AuditMgmt::KindMask;
using AuditMgmt::kNoAuditHelpID;
using AuditMgmt::MessageType;
using enum AuditMgmt::MessageType;

inline constexpr KindMask kAuditBothChecks = kAuditErrorCheck | kAuditEFileCheck;
inline constexpr KindMask kAuditEFileRefusal = kAuditEFileCheck | kAuditEFileReason;

inline constexpr TopicID kNoTopic{};

// What follows a finding's text in the two checks. A list item has no suffix.
enum SuffixKind : int {
    kSuffixNone = 0,
    kSuffixStateOnly = 1,  // the federal return can still be e-filed; in the e-file check only
    kSuffixGoBackFAQ = 2,  // how to get back to an interview topic
};

// The checks of auditFederalSourceDocs.
enum SourceDocCheck : std::uint16_t {
    kSrcDocWithholdingRatio = 0x01,
    kSrcDocStateDataComplete = 0x10,
    kSrcDocDuplicateState = 0x20,
    kSrcDocLocality = 0x40,
    kSrcDocNameSuffix = 0x80,
    kSrcDoc1099GStateWithholding = 0x100,
    kSrcDoc1099GUnemployment = 0x200,
    kSrcDocW2EmployerStateID = 0x400,
    kSrcDoc1099MiscStateWithholding = 0x800,
    kSrcDocW2WagesUnderOneDollar = 0x1000,
};

// The checks of audit1099GWithholding.
enum Form1099GCheck : int {
    k1099GPayerIDIsRecipients = 0x01,
    k1099GStateNameMissing = 0x02,
    k1099GWithholdingWithoutUnemployment = 0x04,
    k1099GPayerPhoneMissing = 0x08,
    k1099GPayerIDMissing = 0x10,
    k1099GWithholdingAboveUnemployment = 0x20,
};

// How many Forms 1099-G with state withholding may be e-filed. 0 is no limit, and the two filers' own limits
// count only when both are given.
struct Form1099GLimits {
    int total = 0;
    int taxpayer = 0;
    int spouse = 0;
};

// A bank account's fields on a state form. The bank's name and a third type of account may be left out.
struct BankAccountFields {
    FieldID useAccount;
    FieldID carriedFromFederal;
    FieldID bankName;
    FieldID routingNumber;
    FieldID accountNumber;
    FieldID checking;
    FieldID savings;
    FieldID thirdType;
};

// What a federal "care of" address means for a state's return. No state form prints it.
enum CareOfPolicy : int {
    kCareOfRefusedByState = 1,
    kCareOfNoteOnly = 2,
    kCareOfRefusedByProgram = 3,
};

// The returns that get auditPaymentReminder's list item.
enum PaymentReminder : int { kRemindPaperFiler = 0x01, kRemindEFiler = 0x02 };

constexpr bool amountsEqual(double a, double b) {
    return a == b;
}

// The error check that all states share: the walk over the forms, the way from a check to the host's report,
// and the checks that hold no rule of one state alone.
class StateTaxFormAuditor : public AuditMgmt::TaxFormAuditor {
public:
    AuditMgmt::AuditReportPtr runAudit(AuditMgmt::AuditType type) override;
    virtual bool hasStateTaxWithheld(DataMgmt::TaxFormPtr form1099G);
    // showAuditMsg for the e-file check: a finding of a refusing type marks the return as not e-fileable.
    virtual void showStateAuditMsg(HelpID help, TopicID topic, bool flag, bool condition, MessageType type,
                                   char code, const FormID& form, CopyNumber copy, FieldID field,
                                   std::string_view text);
    virtual void auditEFileCopyLimit(HelpID help, TopicID topic, bool flag, const FormID& form);
    // A state's checks of one copy. They begin with auditFormCommon.
    virtual void auditForm(HelpID help, TopicID topic, bool flag, const FormID& form,
                           DataMgmt::TaxFormPtr handle, CopyNumber copy) = 0;
    virtual short maxEFileCopies(const FormID& form) = 0;

    // The front ends, which checks reach through FormChecks. `kind` says in which runs the finding is shown.
    void auditCheck(HelpID help, TopicID topic, bool flag, KindMask kind, bool condition, MessageType type,
                    const FormID& form, CopyNumber copy, FieldID field, std::string_view text,
                    SuffixKind suffix);
    // Reports on copy 1, and with kAuditEFileReason also stores the run's first refusal reason.
    void auditCheckWithReason(HelpID help, TopicID topic, bool flag, KindMask kind, bool condition,
                              MessageType type, const FormID& form, CopyNumber copy, FieldID field,
                              std::string_view text, SuffixKind suffix);

    // Every form: Form 2555, the limit on e-filed copies, and overridden and tentative entries.
    void auditFormCommon(HelpID help, TopicID topic, bool flag, const FormID& form,
                         DataMgmt::TaxFormPtr handle, CopyNumber copy);
    bool is2555EFileRefused();
    void auditOverriddenFields(HelpID help, TopicID topic, bool flag, const FormID& form, CopyNumber copy);

    // The federal statements. `checks` is a mask of SourceDocCheck; with `asNotes`, most of the findings
    // point at the statement and refuse nothing.
    void auditFederalSourceDocs(HelpID help, TopicID topic, bool flag, const FormID& callingForm,
                                std::uint16_t checks, bool asNotes);
    void audit1099GEFile(HelpID help, TopicID topic, bool flag, bool skipOtherState, Form1099GLimits limits);
    // `checks` is a mask of Form1099GCheck.
    void audit1099GWithholding(HelpID help, TopicID topic, bool flag, int checks);

    // Copy 1 of a state's information form.
    void auditAddressResidency(HelpID help, TopicID topic, bool flag, const FormID& form,
                               FieldID fullYearResident, FieldID nonresident, FieldID addressState);
    void auditResidencyPeriod(HelpID help, TopicID topic, bool flag, KindMask kind, const FormID& form,
                              FieldID partYearResident, FieldID startDate, FieldID endDate);
    // The account is checked when its box is marked and `condition` holds.
    void auditBankAccount(HelpID help, TopicID topic, bool flag, const FormID& form, KindMask kind,
                          bool condition, const BankAccountFields& account);
    void auditCareOf(HelpID help, TopicID topic, bool flag, int policy);
    // `filers` is a mask of PaymentReminder.
    void auditPaymentReminder(int filers);

    // The auditor owns none of these.
    DataMgmt::TaxReturn* const federalReturn;
    StateDataMgmt::StateTaxReturn* const stateReturn;
    StateTaxFormPrintMgmt::StateTaxFormPrinter* const statePrinter;

protected:
    StateTaxFormAuditor(DataMgmt::TaxReturn* federal, StateDataMgmt::StateTaxReturn* state,
                        DataMgmt::VarnexConfiguration* configuration,
                        const CalculationMgmt::TaxReturnCalcEnginePtr& engine,
                        const TaxFormPrintMgmt::TaxFormPrinterPtr& printer);

private:
    struct Message;

    void routeAuditMsg(Message message);
    void routeAuditMsgWithReason(Message message);
    void emitAuditMsg(const Message& message);
};

}  // namespace StateAuditMgmt
