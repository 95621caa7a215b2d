#pragma once

#include "shell/WITaxReturn.h"

namespace FieldOptionsMgmt {

// The choices of the information worksheet's county, school district and special condition.
class WIFieldOptionsListFactory {
public:
    explicit WIFieldOptionsListFactory(const WIDataMgmt::WITaxReturn& wisconsin) : wiTaxReturn(&wisconsin) {}
    virtual ~WIFieldOptionsListFactory() = default;

    // Replaces the list by the field's choices, the empty one first. For any other field it empties the
    // list and gives false.
    bool fillDisplayValuePairs(const DataMgmt::TaxFormPtr& form, const DataMgmt::FormFieldPtr& field,
                               Properties::DisplayValuePairs& choices) const;

private:
    const WIDataMgmt::WITaxReturn* wiTaxReturn;
};

}  // namespace FieldOptionsMgmt
