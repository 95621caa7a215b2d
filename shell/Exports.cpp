/*
 * Creates the module's objects for the host. The state return comes first; the printer, the
 * engine, the auditor and the TIF writer are then built on the handles of what was made before
 * them. What new creates here goes out as a bare pointer, for the caller to own.
 */
#include "shell/Exports.h"

#include <typeinfo>

#include "audit/wisconsin/WITaxFormAuditor.h"
#include "interview/InterviewHierarchy.h"
#include "interview/StateMacroExpander.h"
#include "shell/WITaxFormPrinter.h"
#include "shell/WITaxReturn.h"
#include "shell/WITaxSummaryReport.h"
#include "tif/WITifFileWriter.h"
#include "wicalc/WITaxReturnCalcEngine.h"

using DataMgmt::TaxReturnPtr;
using DataMgmt::USTaxReturn;
using SmartPointers::objectAs;
using TaxFormPrintMgmt::TaxFormPrinterPtr;
using WIDataMgmt::WITaxReturn;

unsigned short compatVersion() {
    return 4901;
}

int createTaxReturnInstance(TaxReturnPtr federal, DataMgmt::TaxReturnDescPtr desc, Utils::StringPoolPtr pool,
                            DataMgmt::TaxReturn** created) {
    // Tested before the allocation, so that a throw leaves *created as the caller set it.
    if (!desc || !pool) throw std::bad_cast();
    *created = new WITaxReturn(federal, desc, pool);
    // The result goes out through created; a failure is an exception, so the number is 0 on every
    // return.
    return 0;
}

// ModuleInterface fixes the signature, so the federal handle stays a parameter although the state
// return alone is used.
TaxFormPrintMgmt::TaxFormPrinter* createTaxFormPrinterInstance(TaxReturnPtr /*federal*/, TaxReturnPtr state) {
    return new WITaxFormPrintMgmt::WITaxFormPrinter(objectAs<WITaxReturn>(state));
}

// The engine gets bare pointers to the returns, so both must outlive it. Session sees to that by
// declaring engine after their handles.
CalculationMgmt::TaxReturnCalcEngine* createCalcEngineInstance(TaxReturnPtr federal, TaxReturnPtr state,
                                                               TaxFormPrinterPtr printer) {
    return new WICalculationMgmt::WITaxReturnCalcEngine(&objectAs<USTaxReturn>(federal),
                                                        &objectAs<WITaxReturn>(state), printer);
}

AuditMgmt::TaxFormAuditor* createAuditorInstance(TaxReturnPtr federal, TaxReturnPtr state,
                                                 DataMgmt::VarnexConfiguration* configuration,
                                                 CalculationMgmt::TaxReturnCalcEnginePtr engine,
                                                 TaxFormPrinterPtr printer) {
    return new WIAuditMgmt::WITaxFormAuditor(&objectAs<USTaxReturn>(federal), &objectAs<WITaxReturn>(state),
                                             configuration, engine, printer);
}

TifWriteMgmt::TifFileWriter* createTifFileWriterInstance(TaxReturnPtr federal, TaxReturnPtr state,
                                                         CalculationMgmt::TaxReturnCalcEnginePtr engine,
                                                         TaxFormPrinterPtr printer,
                                                         AuditMgmt::TaxFormAuditorPtr auditor,
                                                         DataMgmt::VarnexConfiguration* configuration) {
    // The writer takes the handles themselves, so this cast is made for its test alone. It gives
    // null for an empty handle too.
    if (dynamic_cast<USTaxReturn*>(federal.get()) == nullptr) throw std::bad_cast();
    return new WITifWriteMgmt::WITifFileWriter(federal, state, engine, printer, auditor, configuration);
}

ReportMgmt::TaxSummaryReport* createTaxSummaryReport(TaxReturnPtr state) {
    return new WIReportMgmt::WITaxSummaryReport(state);
}

MacroExpansionMgmt::MacroExpander* createMacroExpanderInstance(TaxReturnPtr first, TaxReturnPtr state) {
    return new StateMacroExpansionMgmt::StateMacroExpander(first, state);
}

// The one factory here that takes no return: the data store is its whole input.
std::vector<TopicMgmt::TopicDesc*>* createInterviewHierarchy(DataMgmt::TaxDataStore& dataStore) {
    return buildInterviewHierarchy(dataStore);
}
