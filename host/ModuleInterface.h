/*
 * Fixes the calling contract between a host and a state module as plain function types, one for
 * each exported function. The parameters impose an order of creation: the state return comes
 * first, then the printer, which takes both returns, then the calculation engine, which takes the
 * printer, then the auditor, which takes both of those, and last the TIF writer, which also takes
 * the auditor. The return factory gives back an int and hands its object over through `created`,
 * whereas the other factories return a raw pointer.
 */
#pragma once

#include <vector>

#include "host/calc/TaxReturnCalcEngine.h"
#include "host/data/VarnexConfiguration.h"

namespace AuditMgmt {
// A forward declaration is enough, because the factories name the class only behind a pointer or
// handle. The alias below is repeated in host/audit/TaxFormAuditor.h, and both must name the same
// type, or a source that includes both headers won't compile.
class TaxFormAuditor;
using TaxFormAuditorPtr = SmartPointers::NamedHandle<TaxFormAuditor>;
}  // namespace AuditMgmt
namespace DataMgmt {
class TaxDataStore;
}
namespace MacroExpansionMgmt {
class MacroExpander;
}
namespace ReportMgmt {
class TaxSummaryReport;
}
namespace TifWriteMgmt {
class TifFileWriter;
}
namespace TopicMgmt {
class TopicDesc;
}

// The functions that a state module exports under plain names. What a factory returns belongs to the host.
namespace ModuleInterface {

// Has the same type as the result of CompatVersion, so the number passes through that function
// unchanged.
inline constexpr unsigned short kCompatVersion = 4901;

using AuditMgmt::TaxFormAuditorPtr;
using CalculationMgmt::TaxReturnCalcEnginePtr;
using DataMgmt::TaxReturnPtr;
using DataMgmt::VarnexConfiguration;
using TaxFormPrintMgmt::TaxFormPrinterPtr;

using CompatVersion = unsigned short();
using CreateTaxReturnInstance = int(TaxReturnPtr federal, DataMgmt::TaxReturnDescPtr desc,
                                    Utils::StringPoolPtr pool, DataMgmt::TaxReturn** created);
using CreateTaxFormPrinterInstance = TaxFormPrintMgmt::TaxFormPrinter*(TaxReturnPtr federal,
                                                                       TaxReturnPtr state);
using CreateCalcEngineInstance = CalculationMgmt::TaxReturnCalcEngine*(TaxReturnPtr federal,
                                                                       TaxReturnPtr state,
                                                                       TaxFormPrinterPtr printer);
using CreateAuditorInstance = AuditMgmt::TaxFormAuditor*(TaxReturnPtr federal, TaxReturnPtr state,
                                                         VarnexConfiguration* configuration,
                                                         TaxReturnCalcEnginePtr engine,
                                                         TaxFormPrinterPtr printer);
using CreateTifFileWriterInstance = TifWriteMgmt::TifFileWriter*(TaxReturnPtr federal, TaxReturnPtr state,
                                                                 TaxReturnCalcEnginePtr engine,
                                                                 TaxFormPrinterPtr printer,
                                                                 TaxFormAuditorPtr auditor,
                                                                 VarnexConfiguration* configuration);
using CreateMacroExpanderInstance = MacroExpansionMgmt::MacroExpander*(TaxReturnPtr first,
                                                                       TaxReturnPtr state);
using CreateTaxSummaryReport = ReportMgmt::TaxSummaryReport*(TaxReturnPtr state);
using CreateInterviewHierarchy = std::vector<TopicMgmt::TopicDesc*>*(DataMgmt::TaxDataStore& dataStore);

}  // namespace ModuleInterface
