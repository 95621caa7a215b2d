/*
 * Sets up the Wisconsin auditor and sends each form to its checks. A call to auditForm first runs
 * the checks common to all forms, then looks the form up in a table of member functions and calls
 * the matching routine with the same handle and copy number.
 */
#include "audit/wisconsin/WITaxFormAuditor.h"

#include "catalogue/state/FormIDs.h"

namespace WIAuditMgmt {

// The Wisconsin return goes to the base class and is also kept here under its own type, which
// maxEFileCopies needs. It must outlive the auditor.
WITaxFormAuditor::WITaxFormAuditor(DataMgmt::TaxReturn* federal, WIDataMgmt::WITaxReturn* wisconsin,
                                   DataMgmt::VarnexConfiguration* configuration,
                                   CalculationMgmt::TaxReturnCalcEnginePtr engine,
                                   TaxFormPrintMgmt::TaxFormPrinterPtr printer)
    : StateTaxFormAuditor(federal, wisconsin, configuration, engine, printer), wiTaxReturn(wisconsin) {}

void WITaxFormAuditor::auditForm(AuditMgmt::HelpID help, TopicID topic, bool flag, const FormID& form,
                                 TaxFormPtr handle, CopyNumber copy) {
    // Pairs a form with a private member function. All routines share this signature, so a new
    // form needs a method declared in the class and a row in the table.
    struct FormRoutine {
        FormID form;
        void (WITaxFormAuditor::*audit)(TaxFormPtr, CopyNumber);
    };
    // Any other form, such as the interest and dividend summaries, gets the common checks only.
    static constexpr FormRoutine kRoutines[] = {
        {kFormID_WIInfo, &WITaxFormAuditor::auditInfoWorksheet},
        {kFormID_WIForm1NPR, &WITaxFormAuditor::auditForm1NPR},
        {kFormID_WIForm1NPRPart2, &WITaxFormAuditor::auditForm1NPRPart2},
        {kFormID_WIForm1NPRPart3, &WITaxFormAuditor::auditForm1NPRPart3},
        {kFormID_WILegalResidence, &WITaxFormAuditor::auditLegalResidence},
        {kFormID_WIScheduleWD, &WITaxFormAuditor::auditScheduleWD},
        {kFormID_WIRentCertificate, &WITaxFormAuditor::auditRentCertificate},
        {kFormID_WIForm1, &WITaxFormAuditor::auditForm1},
        {kFormID_WIForm1Part2, &WITaxFormAuditor::auditForm1Part2},
        {kFormID_WIScheduleH, &WITaxFormAuditor::auditScheduleH},
        {kFormID_WIScheduleI, &WITaxFormAuditor::auditScheduleI},
        {kFormID_WICreditsWorksheet, &WITaxFormAuditor::auditCreditsWorksheet},
        {kFormID_StateForm4, &WITaxFormAuditor::auditIncomeSummary},
        {kFormID_StateForm21, &WITaxFormAuditor::auditLongTermSaleOfAssets},
        {kFormID_StateForm20, &WITaxFormAuditor::auditShortTermSaleOfAssets},
    };

    auditFormCommon(help, topic, flag, form, handle, copy);
    for (const FormRoutine& routine : kRoutines) {
        // The loop goes on after a match, so two rows for one form would both run, in table order.
        if (routine.form == form) (this->*routine.audit)(handle, copy);
    }
}

short WITaxFormAuditor::maxEFileCopies(const FormID& form) {
    // The interface returns a short, so the count is narrowed and has to stay within 32767.
    return static_cast<short>(wiTaxReturn->numFormCopies(form));
}

}  // namespace WIAuditMgmt
