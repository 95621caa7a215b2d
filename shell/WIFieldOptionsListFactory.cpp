/*
 * Builds the choices of three worksheet fields from the return's row tables. The form's type and
 * the field's ID select a table, and its rows are then added in table order.
 */
#include "shell/WIFieldOptionsListFactory.h"

#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"

namespace FieldOptionsMgmt {
namespace {

// The loop has no other bound than an empty text, so `textOf` must give one at some row. That row
// itself isn't added.
template <class TextOfRow>
void offerRows(Properties::DisplayValuePairs& choices, TextOfRow textOf) {
    choices.addPair("");
    for (short row = 0; *textOf(row) != '\0'; ++row) choices.addPair(textOf(row));
}

}  // namespace

bool WIFieldOptionsListFactory::fillDisplayValuePairs(const DataMgmt::TaxFormPtr& form,
                                                      const DataMgmt::FormFieldPtr& field,
                                                      Properties::DisplayValuePairs& choices) const {
    choices.clear();
    if (form->getTypeID() != kFormID_WIInfo) return false;

    const FieldID id = field->desc().id;
    if (id == Info::county) {
        offerRows(choices, [this](short row) { return wiTaxReturn->getCountyRow(row).name; });
    } else if (id == Info::schoolDistrict) {
        offerRows(choices, [this](short row) { return wiTaxReturn->getSchoolDistrictRow(row).name; });
    } else if (id == Info::specialCondition) {
        offerRows(choices, [this](short row) { return wiTaxReturn->getSpecialConditionRow(row).text; });
    } else {
        // WITaxReturn::getFieldDisplayValuePairs takes this as its cue to ask the base class.
        return false;
    }
    return true;
}

}  // namespace FieldOptionsMgmt
