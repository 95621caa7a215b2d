#pragma once

#include "audit/state/StateTaxFormAuditor.h"
#include "shell/WITaxReturn.h"

namespace WIAuditMgmt {

using DataMgmt::TaxFormPtr;

// The checks of every Wisconsin form. Their order matters: the first refusal of a run is the stored reason.
class WITaxFormAuditor final : public StateAuditMgmt::StateTaxFormAuditor {
public:
    WITaxFormAuditor(DataMgmt::TaxReturn* federal, WIDataMgmt::WITaxReturn* wisconsin,
                     DataMgmt::VarnexConfiguration* configuration,
                     CalculationMgmt::TaxReturnCalcEnginePtr engine,
                     TaxFormPrintMgmt::TaxFormPrinterPtr printer);

    void auditForm(AuditMgmt::HelpID help, TopicID topic, bool flag, const FormID& form, TaxFormPtr handle,
                   CopyNumber copy) override;
    // Wisconsin accepts as many copies of a form as the return has.
    short maxEFileCopies(const FormID& form) override;

    // Not owned.
    WIDataMgmt::WITaxReturn* const wiTaxReturn;

private:
    void auditInfoWorksheet(TaxFormPtr form, CopyNumber copy);
    void auditForm1(TaxFormPtr form, CopyNumber copy);
    void auditForm1Part2(TaxFormPtr form, CopyNumber copy);
    void auditForm1NPR(TaxFormPtr form, CopyNumber copy);
    void auditForm1NPRPart2(TaxFormPtr form, CopyNumber copy);
    void auditForm1NPRPart3(TaxFormPtr form, CopyNumber copy);
    void auditLegalResidence(TaxFormPtr form, CopyNumber copy);
    void auditScheduleH(TaxFormPtr form, CopyNumber copy);
    void auditRentCertificate(TaxFormPtr form, CopyNumber copy);
    void auditScheduleI(TaxFormPtr form, CopyNumber copy);
    void auditScheduleWD(TaxFormPtr form, CopyNumber copy);
    void auditLongTermSaleOfAssets(TaxFormPtr form, CopyNumber copy);
    void auditShortTermSaleOfAssets(TaxFormPtr form, CopyNumber copy);
    void auditCreditsWorksheet(TaxFormPtr form, CopyNumber copy);
    // The income summary has no checks of its own.
    void auditIncomeSummary(TaxFormPtr, CopyNumber) {}

    bool isLegalResidenceAnswerYes(const FieldID& question) const;
};

}  // namespace WIAuditMgmt
