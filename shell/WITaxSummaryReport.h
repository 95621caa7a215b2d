#pragma once

#include "host/report/TaxSummaryReport.h"
#include "shell/WITaxReturn.h"

namespace WIReportMgmt {

// The Wisconsin lines of the tax summary, as the return stands when the report is built.
class WITaxSummaryReport final : public ReportMgmt::TaxSummaryReport {
public:
    // Throws std::bad_cast unless the handle holds a Wisconsin return, which must outlive the report.
    explicit WITaxSummaryReport(DataMgmt::TaxReturnPtr stateReturn);

    void addSummaryFields() override;

private:
    const WIDataMgmt::WITaxReturn* wiTaxReturn;
};

}  // namespace WIReportMgmt
