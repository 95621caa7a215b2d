#pragma once

#include "catalogue/federal/FormIDs.h"
#include "catalogue/state/Info.h"
#include "host/utils/FormUtils.h"
#include "host/utils/Text.h"
#include "wicalc/WITaxReturnCalcEngine.h"

namespace WICalculationMgmt {

using enum DataMgmt::FilingStatus;
using Utils::PCTypes;

// What the steps of a form's computation work with: the copy in hand and the rest of the return.
struct FormContext {
    FormContext(WITaxReturnCalcEngine& owner, TaxForm& inHand)
        : engine(owner),
          wisconsin(owner.wisconsinReturn()),
          form(inHand),
          copy(inHand.getCopyNumber()),
          info(view(kFormID_WIInfo)),
          mainFederalForm(owner.getMainFederalFormID()) {}

    // Any form of the Wisconsin or the federal return.
    FormView view(FormID other, CopyNumber otherCopy = 1) const { return wisconsin.view(other, otherCopy); }
    // A line of the federal return, whichever main form it is on.
    double federal(PCTypes line) const { return wisconsin.pullCommon(mainFederalForm, 1, line); }
    FilingStatus filingStatus() const { return wisconsin.getFilingStatus(); }

    void fillHeader(const StateCalculationMgmt::HeaderFields& fields,
                    int nameStyle = Utils::kNameAsEntered) const {
        engine.fillFormHeader(form, kFormID_WIInfo, filingStatus(), nameStyle, fields);
    }
    void fillPhone(FieldID field) const {
        engine.pullCommonText(mainFederalForm, form.getTypeID(), copy, field, PCTypes::Phone);
    }
    void clearRange(FieldID first, FieldID last) const {
        engine.clearFieldRange(form.getTypeID(), copy, first, last);
    }
    void markCalculated() const { engine.markCalculated(form); }

    WITaxReturnCalcEngine& engine;
    WIDataMgmt::WITaxReturn& wisconsin;
    TaxForm& form;
    CopyNumber copy;
    FormView info;
    FormID mainFederalForm;
};

// Opens an entry, or else empties and closes it.
inline void enableFieldIf(TaxForm& form, bool enable, FieldID field) {
    if (enable) {
        form.unProtect(field);
    } else {
        form.makeProtectedAndSetNull(field);
    }
}

inline void enableFieldIf(TaxForm& form, bool enable, DataMgmt::FieldList fields) {
    for (const FieldID field : fields) enableFieldIf(form, enable, field);
}

}  // namespace WICalculationMgmt
