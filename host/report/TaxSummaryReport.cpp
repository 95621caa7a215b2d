/*
 * Builds the report's header from the tax year and the return's display name; the constructor here
 * adds no lines.
 */
#include "host/report/TaxSummaryReport.h"

#include "host/utils/Dates.h"

namespace ReportMgmt {

TaxSummaryReport::TaxSummaryReport(const DataMgmt::TaxReturnPtr& taxReturn)
    : header_(std::to_string(Utils::kHostTaxYear) + " " +
              SmartPointers::objectAs<DataMgmt::TaxReturn>(taxReturn).getDisplayName() + " Tax Summary") {}

TaxSummaryReport::~TaxSummaryReport() = default;

}  // namespace ReportMgmt
