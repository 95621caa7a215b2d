// The checks that every copy of every state form gets.
#include <algorithm>
#include <string>

#include "audit/state/FormChecks.h"
#include "audit/state/StateName.h"
#include "catalogue/federal/FormIDs.h"
#include "host/utils/Text.h"

namespace StateAuditMgmt {
namespace {

using DataMgmt::FormField;
using DataMgmt::TaxFormPtr;

// By the host's state code: the states that take an e-filed return with foreign earned income.
constexpr int kStatesAcceptingForm2555[] = {1, 4, 5, 6, 14, 16, 19, 20, 22, 24, 25, 28, 32, 35, 37};

// Without kAuditEFileReason: it never becomes the stored reason.
constexpr Reporting kForm2555Refusal{kAuditEFileCheck, kAuditMsgError, kSuffixStateOnly, true};

// A finding about the number of copies points at the top of the form.
constexpr FieldID kFirstField{1};

// A limit of 0 bars the form altogether, 1 needs the singular, and anything else falls to the
// plural: a limit of 3 gives "Only 3 copies of".
std::string copyLimitText(int limit, const std::string& formName) {
    if (limit == 0) return Utils::format("%s may not be filed electronically.", formName.c_str());
    if (limit == 1) {
        return Utils::format("Only %d copy of %s  may be filed electronically.", limit, formName.c_str());
    }
    return Utils::format("Only %d copies of %s may be filed electronically.", limit, formName.c_str());
}

}  // namespace

void StateTaxFormAuditor::auditFormCommon(HelpID help, TopicID topic, bool, const FormID& form,
                                          TaxFormPtr handle, CopyNumber copy) {
    // Work for the whole return hangs on the information form, so it is not repeated with every
    // other form. The unnamed flag is ignored in this method, and false is passed on instead.
    if (form == stateReturn->getInfoFormID()) {
        listCount = 0;
        FormChecks(*this, form, 1, help, topic)
            .report(kForm2555Refusal, is2555EFileRefused(), kNullFieldID,
                    Utils::format("You cannot electronically file your %s return because you have filed a "
                                  "federal Form 2555 or 2555EZ",
                                  stateNameOf(*stateReturn).c_str()));
    }

    // Outside e-filing, overridden and tentative fields are shown only while listMask is zero.
    // When e-filing, a null handle skips both of the checks below.
    if (!stateReturn->InElf()) {
        if (listMask == 0) auditOverriddenFields(help, topic, false, form, copy);
    } else if (handle) {
        // The limit concerns all copies together, so copy 1 speaks for them; otherwise the same
        // finding would come back with each further copy.
        if (copy == 1) auditEFileCopyLimit(help, topic, false, form);
        overrideCheckOneForm(help, topic, false, handle, form, copy, kFormID_FedInfo);
    }
}

// A count of 0 means that the state is not in the table: with a Form 2555 present, state code 2 is
// refused and state code 5 is not.
bool StateTaxFormAuditor::is2555EFileRefused() {
    return federalReturn->isForm2555Present() &&
           std::ranges::count(kStatesAcceptingForm2555, stateReturn->getStateCode()) == 0;
}

void StateTaxFormAuditor::auditEFileCopyLimit(HelpID help, TopicID topic, bool flag, const FormID& form) {
    const int limit = maxEFileCopies(form);
    // A number of copies equal to the limit passes. With a limit of 0, a single copy is already
    // too many.
    if (stateReturn->numFormCopies(form) <= limit) return;
    epFailMsg(help, topic, flag, true, limit == 0 ? kAuditMsgNotEFileable : kAuditMsgTooManyCopies, 0, form,
              1, kFirstField, copyLimitText(limit, stateReturn->formName(form)));
}

void StateTaxFormAuditor::auditOverriddenFields(HelpID help, TopicID topic, bool flag, const FormID& form,
                                                CopyNumber copy) {
    const auto fields = stateReturn->view(form, copy).fields();
    const auto showValue = [&](const FormField& field, MessageType type) {
        showAuditMsg(help, topic, flag, true, type, 0, form, copy, field.desc().id,
                     Utils::format("\"%s\"", field.displayText().c_str()));
    };
    // Two passes put all overrides ahead of all tentative values. A field that is both is shown
    // twice, once under each type.
    for (const FormField& field : fields) {
        if (field.isOverridden()) showValue(field, kAuditMsgOverride);
    }
    for (const FormField& field : fields) {
        if (field.isTentative()) showValue(field, kAuditMsgTentative);
    }
}

}  // namespace StateAuditMgmt
