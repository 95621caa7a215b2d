#pragma once

#include "host/ModuleInterface.h"
#include "shell/ModuleExport.h"

// The module's entry points. A factory throws std::bad_cast for a handle that doesn't hold the object it
// needs.
extern "C" {
MODULE_EXPORT ModuleInterface::CompatVersion compatVersion;
MODULE_EXPORT ModuleInterface::CreateTaxReturnInstance createTaxReturnInstance;
MODULE_EXPORT ModuleInterface::CreateTaxFormPrinterInstance createTaxFormPrinterInstance;
MODULE_EXPORT ModuleInterface::CreateCalcEngineInstance createCalcEngineInstance;
MODULE_EXPORT ModuleInterface::CreateAuditorInstance createAuditorInstance;
MODULE_EXPORT ModuleInterface::CreateTifFileWriterInstance createTifFileWriterInstance;
MODULE_EXPORT ModuleInterface::CreateMacroExpanderInstance createMacroExpanderInstance;
MODULE_EXPORT ModuleInterface::CreateTaxSummaryReport createTaxSummaryReport;
MODULE_EXPORT ModuleInterface::CreateInterviewHierarchy createInterviewHierarchy;
}
