// The walk over the forms, and the way of a finding from its check to the host's report.
#include "audit/state/StateTaxFormAuditor.h"

#include <string>
#include <vector>

#include "catalogue/federal/Filing.h"
#include "catalogue/federal/FormIDs.h"
#include "host/audit/TaxDataMgrHandle.h"
#include "host/print/StateTaxFormPrinter.h"
#include "host/utils/Text.h"

namespace StateAuditMgmt {
namespace {

using DataMgmt::TaxDataMgrHandle;
using DataMgmt::TaxFormPtr;

// The two leading spaces set the suffix apart from the period that withPeriod has put at the end
// of the finding.
constexpr std::string_view kStateOnlyErrorSuffix =
    "  This error only affects your state return. You can still e-file your federal return and file your "
    "state return on paper. We'll guide you step-by-step through the process when you finish checking your "
    "return.";
constexpr std::string_view kGoBackFAQSuffix =
    "  For instructions on how to make this change, click the FAQ \"How can I go back to an Interview "
    "topic?\", located to the right.";
constexpr std::string_view kAuditListPrefix = "    - ";

// The host's code for a finding that came through a front end.
constexpr char kFrontEndCode = 1;

bool isTraceOn() {
    return TaxDataMgrHandle::getInstance().getUserInterface().isAuditTraceOn();
}

// Compares return types, so it holds while the return now being filed has the same type as the
// given one.
bool isBeingFiled(const DataMgmt::TaxReturn& taxReturn) {
    return TaxDataMgrHandle::getInstance().getEFileMgrHandle().getCurFileReturnType() ==
           taxReturn.getReturnType();
}

// An empty text would come back as a lone period, which is why emitAuditMsg tests for one first.
// "Tax is due" gains a period, and "Tax is due." stays as it is.
std::string withPeriod(std::string_view text) {
    std::string sentence(text);
    if (!sentence.ends_with('.')) sentence += '.';
    return sentence;
}

// Lowers the first letter and puts the list prefix before it: "Attach a copy." becomes "    -
// attach a copy." An empty string has no front character to read, hence the test, and yields the
// bare prefix.
std::string asListItem(std::string sentence) {
    if (!sentence.empty()) sentence.front() = Utils::toLower(sentence.front());
    return sentence.insert(0, kAuditListPrefix);
}

}  // namespace

// What a check hands to a front end.
struct StateTaxFormAuditor::Message {
    HelpID help;
    TopicID topic;
    KindMask kind;
    bool present;
    MessageType type;
    FormID form;
    CopyNumber copy;
    FieldID field;
    std::string_view text;
    SuffixKind suffix;
};

// The base class audits the state return; the federal one is kept beside it for the refusal
// worksheet. The printer is held as a plain pointer, so it must outlive the auditor.
StateTaxFormAuditor::StateTaxFormAuditor(DataMgmt::TaxReturn* federal, StateDataMgmt::StateTaxReturn* state,
                                         DataMgmt::VarnexConfiguration* configuration,
                                         const CalculationMgmt::TaxReturnCalcEnginePtr& engine,
                                         const TaxFormPrintMgmt::TaxFormPrinterPtr& printer)
    : TaxFormAuditor(state, configuration, engine),
      federalReturn(federal),
      stateReturn(state),
      statePrinter(&SmartPointers::objectAs<StateTaxFormPrintMgmt::StateTaxFormPrinter>(printer)) {}

// The report is created before the walk, because the findings of auditForm are added to it.
AuditMgmt::AuditReportPtr StateTaxFormAuditor::runAudit(AuditMgmt::AuditType type) {
    auditType = type;
    createNewReport(type);

    std::vector<FormID> forms;
    signed char printing = 0;
    signed char onlyEntered = 0;
    statePrinter->formsToAudit(forms, printing, onlyEntered);
    // The vector must hold at least printing + onlyEntered forms. With 5 and 2, indexes 0 to 6 are
    // walked. The sum is an int, so two signed char counts cannot overflow it.
    for (int index = 0; index < printing + onlyEntered; ++index) {
        for (const TaxFormPtr& copy : stateReturn->getForms(forms[index])) {
            auditForm(kNoAuditHelpID, kNoTopic, false, copy->getTypeID(), copy, copy->getCopyNumber());
        }
    }
    return getAuditReport();
}

// The unnamed flag is dropped. The braces fill Message by position, so their order must follow its
// members.
void StateTaxFormAuditor::auditCheck(HelpID help, TopicID topic, bool, KindMask kind, bool condition,
                                     MessageType type, const FormID& form, CopyNumber copy, FieldID field,
                                     std::string_view text, SuffixKind suffix) {
    routeAuditMsg({help, topic, kind, condition, type, form, copy, field, text, suffix});
}

void StateTaxFormAuditor::auditCheckWithReason(HelpID help, TopicID topic, bool, KindMask kind,
                                               bool condition, MessageType type, const FormID& form,
                                               CopyNumber copy, FieldID field, std::string_view text,
                                               SuffixKind suffix) {
    routeAuditMsgWithReason({help, topic, kind, condition, type, form, copy, field, text, suffix});
}

// Decides whether this run shows the finding. A nonzero listMask replaces the check's own bit, so
// a list run takes just the kinds on its list. Otherwise kAuditBothChecks passes in either check,
// and kAuditEFileRefusal needs eFileMode. Findings whose condition is false pass too, since the
// trace reports them.
void StateTaxFormAuditor::routeAuditMsg(Message message) {
    if (message.copy == 0) message.copy = 1;
    const KindMask runningCheck = eFileMode ? kAuditEFileCheck : kAuditErrorCheck;
    if ((message.kind & (listMask != 0 ? listMask : runningCheck)) != 0) emitAuditMsg(message);
}

// Storing the reason does not depend on routeAuditMsg having shown the finding: neither eFileMode
// nor listMask is looked at here.
void StateTaxFormAuditor::routeAuditMsgWithReason(Message message) {
    message.copy = 1;
    routeAuditMsg(message);
    if ((message.kind & kAuditEFileReason) == 0 || !message.present || !isBeingFiled(*stateReturn)) return;

    // The flag is 1 until a reason is stored, so the first refusal of a run is the one that stays.
    const TaxFormPtr worksheet = federalReturn->getForm(kFormID_FedForm183, 1);
    // The worksheet handle can be null, so it is tested before the flag is read. The comparison is
    // exact, which suits a flag of 1.
    if (!worksheet || !amountsEqual(worksheet->getIR(FedEFile::eFileFlag), 1.0)) return;
    // Built from the bare text, so the stored reason carries none of the suffixes that
    // emitAuditMsg adds.
    const std::string reason = withPeriod(message.text);
    worksheet->zero(FedEFile::eFileFlag);
    worksheet->assignText(FedEFile::refusalReason, reason);
    keepRefusalReason(reason);
}

// Takes one of two ways: a list run counts and writes items, while a check run hands the finding
// to the host's message functions, with its condition, even when that is false.
void StateTaxFormAuditor::emitAuditMsg(const Message& message) {
    // Adds a plain line that is tied to no form or field.
    const auto addLine = [&](std::string_view line) {
        addMessageToReport(message.help, message.topic, false, 0, kNullFormID, 1, kNullFieldID, "", line,
                           true);
    };
    std::string text = message.text.empty() ? std::string() : withPeriod(message.text);

    if (listMask != 0) {
        // Counts items that apply, traced or not. If two of three hold, the count rises by 2; the
        // report gets two lines, or three with the trace on, marked Y or N.
        if (message.present) ++listCount;
        if (isTraceOn()) {
            addLine((message.present ? "Y" : "N") + asListItem(text));
        } else if (message.present) {
            addLine(asListItem(text));
        }
        // Leaving here keeps suffixes and the marking of the return out of list runs.
        return;
    }

    if (message.suffix == kSuffixStateOnly && eFileMode) text += kStateOnlyErrorSuffix;
    if (message.suffix == kSuffixGoBackFAQ) text += kGoBackFAQSuffix;
    // The e-file check goes through showStateAuditMsg so that a refusing finding also marks the
    // state return.
    if (eFileMode) {
        showStateAuditMsg(message.help, message.topic, false, message.present, message.type, kFrontEndCode,
                          message.form, message.copy, message.field, text);
    } else {
        showAuditMsg(message.help, message.topic, false, message.present, message.type, kFrontEndCode,
                     message.form, message.copy, message.field, text);
    }
    if (isTraceOn()) addLine(message.present ? "--Yes--" : "--No--");
}

void StateTaxFormAuditor::showStateAuditMsg(HelpID help, TopicID topic, bool flag, bool condition,
                                            MessageType type, char code, const FormID& form, CopyNumber copy,
                                            FieldID field, std::string_view text) {
    // The mark is set but not cleared here, so a later finding that passes cannot undo an earlier
    // refusal.
    if (condition && AuditMgmt::isRefusingType(type)) stateReturn->notEFileable = 1;
    showAuditMsg(help, topic, flag, condition, type, code, form, copy, field, text);
}

}  // namespace StateAuditMgmt
