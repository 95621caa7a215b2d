#pragma once

#include <string>
#include <vector>

#include "host/data/StateTaxReturn.h"
#include "runner/Module.h"
#include "runner/ReturnFile.h"

namespace Runner {

// One filer's two returns, open in the module, with the printer and the engine that every command needs.
class Session {
public:
    explicit Session(const Module& loaded);

    // Enters the file and recalculates until the return stops changing; gives the number of rounds. A return
    // that doesn't settle is logged as a fault.
    int settle(const ReturnFile& file);

    // A line for each entry of the file that the calculation changed or dropped, with both values.
    std::vector<std::string> changedEntries(const ReturnFile& file) const;

    DataMgmt::USTaxReturn& federal() const { return state().getFederalReturn(); }
    StateDataMgmt::StateTaxReturn& state() const { return *state_; }

    const Module module;
    DataMgmt::VarnexConfiguration configuration;
    const DataMgmt::TaxReturnPtr federalHandle;
    const DataMgmt::TaxReturnPtr stateHandle;
    const TaxFormPrintMgmt::TaxFormPrinterPtr printer;
    const CalculationMgmt::TaxReturnCalcEnginePtr engine;

private:
    void enter(const ReturnFile& file);

    StateDataMgmt::StateTaxReturn* state_;
};

}  // namespace Runner
