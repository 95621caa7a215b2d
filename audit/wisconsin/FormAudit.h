#pragma once

#include <algorithm>
#include <string_view>

#include "audit/state/FormChecks.h"
#include "audit/wisconsin/WITaxFormAuditor.h"
#include "catalogue/federal/FormIDs.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "host/utils/Text.h"

namespace WIAuditMgmt {

using namespace StateAuditMgmt;
using DataMgmt::FieldList;
using DataMgmt::FormView;

// What the checks of one copy of a form work with: its reporter, and the return to read.
struct FormAudit : FormChecks {
    FormAudit(WITaxFormAuditor& owner, const FormView& audited, CopyNumber auditedCopy)
        : FormChecks(owner, audited.getTypeID(), auditedCopy),
          auditor(owner),
          wisconsin(*owner.wiTaxReturn),
          form(audited),
          first(view(audited.getTypeID())),
          info(view(kFormID_WIInfo)) {}

    // Any form of the Wisconsin or the federal return.
    FormView view(FormID other, CopyNumber otherCopy = 1) const { return wisconsin.view(other, otherCopy); }

    // An enclosure that an e-filed return does without.
    void attachOnPaper(bool present, FieldID field, std::string_view text) const {
        attach(onPaper() && present, field, text);
    }
    void attachOnPaper(bool present, std::string_view text) const {
        attachOnPaper(present, kNullFieldID, text);
    }

    // The checks that an amount above 0 on a line of the form raises.
    void attachFor(FieldID line, std::string_view text) const { attachOnPaper(first.gtZero(line), text); }
    void refuseFor(FieldID line, std::string_view text) const { refuse(first.gtZero(line), line, text); }

    // An entry that has to be filled in when it is `needed`.
    void require(KindMask kind, bool needed, FieldID entry, std::string_view text) const {
        missing(kind, needed && first.noSigValue(entry), entry, text);
    }

    WITaxFormAuditor& auditor;
    WIDataMgmt::WITaxReturn& wisconsin;
    // The audited copy, and copy 1 of the same form, which is the one that the return's figures come from.
    FormView form;
    FormView first;
    FormView info;
};

}  // namespace WIAuditMgmt
