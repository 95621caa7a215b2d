/*
 * Holds pointers to the eight creating functions of a state module, through which the runner
 * reaches it without being linked to it. They start as null; ModuleLoader fills every one or
 * throws, so a module from a constructed loader is complete.
 */
#pragma once

#include "host/ModuleInterface.h"

namespace Runner {

// A state module's entry points.
struct Module {
    ModuleInterface::CreateTaxReturnInstance* createTaxReturnInstance = nullptr;
    ModuleInterface::CreateTaxFormPrinterInstance* createTaxFormPrinterInstance = nullptr;
    ModuleInterface::CreateCalcEngineInstance* createCalcEngineInstance = nullptr;
    ModuleInterface::CreateAuditorInstance* createAuditorInstance = nullptr;
    ModuleInterface::CreateTifFileWriterInstance* createTifFileWriterInstance = nullptr;
    ModuleInterface::CreateMacroExpanderInstance* createMacroExpanderInstance = nullptr;
    ModuleInterface::CreateTaxSummaryReport* createTaxSummaryReport = nullptr;
    ModuleInterface::CreateInterviewHierarchy* createInterviewHierarchy = nullptr;
};

}  // namespace Runner
