#pragma once

#include "catalogue/federal/FormIDs.h"

namespace StateCalculationMgmt {

// One line on each of the three federal main forms; null where the form doesn't have it.
struct MainFormLine {
    FieldID form1040{};
    FieldID form1040A{};
    FieldID form1040EZ{};

    constexpr FieldID on(FormID mainFederalForm) const {
        if (mainFederalForm == kFormID_FedForm55) return form1040A;
        return mainFederalForm == kFormID_FedForm87 ? form1040EZ : form1040;
    }
};

}  // namespace StateCalculationMgmt
