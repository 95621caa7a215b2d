#pragma once

#include "catalogue/state/FormIDs.h"
#include "wicalc/FormContext.h"

namespace WICalculationMgmt {

// What the steps of a page of Form 1 or Form 1NPR work with.
struct MainFormContext : FormContext {
    MainFormContext(WITaxReturnCalcEngine& owner, TaxForm& inHand, FormID firstPage)
        : FormContext(owner, inHand),
          status(wisconsin.filingStatusOf(firstPage)),
          firstCopy(view(inHand.getTypeID())) {}

    bool joint() const { return status == kMarriedJointly; }
    // Married, but filing without the spouse.
    bool filesApart() const { return filesApart(status); }
    bool filesApart(FilingStatus filing) const {
        return filing == kMarriedSeparately ||
               (filing == kHeadOfHousehold && info.formYes(Info::headOfHouseholdMarried));
    }
    // Form 1NPR's test of the same, which takes the worksheet's "married" box whatever the filing status.
    bool answersAsFilingApart() const {
        return status == kMarriedSeparately || info.formYes(Info::headOfHouseholdMarried);
    }

    // A line of this page as the return holds it.
    double stored(FieldID line) const { return firstCopy.getIR(line); }
    void clearStored(FieldID first, FieldID last) const {
        engine.clearFieldRange(form.getTypeID(), 1, first, last);
    }

    void fillPageHeader(const StateCalculationMgmt::HeaderFields& fields) const {
        engine.fillFormHeader(form, kFormID_WIInfo, status, Utils::kNameAsEntered, fields);
    }

    // From the boxes of the form's own first page, also when the other main form is the one being filed.
    FilingStatus status;
    FormView firstCopy;
};

}  // namespace WICalculationMgmt
