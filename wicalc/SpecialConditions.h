#pragma once

#include "catalogue/state/Info.h"
#include "host/data/FormView.h"
#include "host/utils/Text.h"

namespace WICalculationMgmt {

// For these conditions the filer adds a date or a place.
inline bool specialConditionNeedsDetail(const DataMgmt::FormView& info) {
    return Utils::isOneOfIgnoringCase(info.text(Info::specialConditionCode),
                                      {"02", "03", "06", "07", "08", "09"});
}

// The worksheet field that a form prints beside the special condition's code.
inline FieldID specialConditionText(const DataMgmt::FormView& info) {
    return specialConditionNeedsDetail(info) ? Info::specialConditionDetail : Info::specialCondition;
}

}  // namespace WICalculationMgmt
