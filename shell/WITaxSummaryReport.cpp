/*
 * Builds the Wisconsin part of the tax summary by reading line amounts off the return's main state
 * form and adding each as a labelled field. Which income lines appear depends on the main form in
 * use, while the tax, payment, refund and amount owed lines follow on either form.
 */
#include "shell/WITaxSummaryReport.h"

#include "catalogue/state/FormIDs.h"

namespace WIReportMgmt {

using namespace WIDataMgmt;

WITaxSummaryReport::WITaxSummaryReport(DataMgmt::TaxReturnPtr stateReturn)
    : TaxSummaryReport(stateReturn), wiTaxReturn(&SmartPointers::objectAs<WITaxReturn>(stateReturn)) {
    // The call needs wiTaxReturn, which the initialiser list has set by now. Inside a constructor
    // it runs this class's own version.
    addSummaryFields();
}

void WITaxSummaryReport::addSummaryFields() {
    const FormID mainForm = wiTaxReturn->mainStateFormID();
    const auto add = [&](const char* label, LineCode line) {
        addField(label, wiTaxReturn->getLineAmount(mainForm, 1, line));
    };

    if (mainForm == kFormID_WIForm1) {
        add("Federal AGI", kLineFederalIncomeForm1);
        add("Wisconsin Additions", kLineAdditions);
        add("Wisconsin Subtractions", kLineSubtractions);
        add("Wisconsin AGI", kLineWisconsinIncomeForm1);
    } else {
        add("Federal AGI ", kLineFederalIncome1NPR);
        add("Wisconsin AGI", kLineWisconsinIncome1NPR);
        add("Wisconsin Taxable Income", kLineTaxableIncome1NPR);
    }
    add("Wisconsin Tax", kLineTax);
    add("Wisconsin Tax Payments", kLinePayments);
    add("Wisconsin Refund", kLineRefund);
    add("Amount You Owe", kLineAmountOwed);
}

}  // namespace WIReportMgmt
