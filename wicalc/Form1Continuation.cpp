#include "catalogue/state/Form1.h"
#include "catalogue/state/Form269.h"
#include "wicalc/FormContext.h"

namespace WICalculationMgmt {
namespace {

struct RepeatedLine {
    FieldID onForm1;
    FieldID here;
};

// The coded amounts that have no line here count only in the two totals.
constexpr RepeatedLine kRepeatedLines[] = {
    {Form1::nonfarmIncome, Form269::nonfarmIncome},
    {Form1::farmLoss, Form269::farmLoss},
    {Form1::otherFarmLoss, Form269::otherFarmLoss},
    {Form1::farmLossLimit, Form269::farmLossLimit},
    {Form1::excessFarmLoss, Form269::excessFarmLoss},
    {Form1::lumpSumAddition, Form269::lumpSumAddition},
    {Form1::farmlandCreditAddition, Form269::farmlandCreditAddition},
    {Form1::developmentZonesAddition, Form269::developmentZonesAddition},
    {Form1::technologyZoneAddition, Form269::technologyZoneAddition},
    {Form1::passiveForeignAddition, Form269::passiveForeignAddition},
    {Form1::dairyAndLivestockAddition, Form269::dairyAndLivestockAddition},
    {Form1::totalOtherAdditions, Form269::totalOtherAdditions},
    {Form1::medicalInsuranceSubtraction, Form269::medicalInsuranceSubtraction},
    {Form1::longTermCareSubtraction, Form269::longTermCareSubtraction},
    {Form1::tuitionSubtraction, Form269::tuitionSubtraction},
    {Form1::militaryRetirementSubtraction, Form269::militaryRetirementSubtraction},
    {Form1::stateRetirementSubtraction, Form269::stateRetirementSubtraction},
    {Form1::federalRetirementSubtraction, Form269::federalRetirementSubtraction},
    {Form1::railroadRetirementSubtraction, Form269::railroadRetirementSubtraction},
    {Form1::adoptionSubtraction, Form269::adoptionSubtraction},
    {Form1::recoveriesSubtraction, Form269::recoveriesSubtraction},
    {Form1::wisconsinNOLSubtraction, Form269::wisconsinNOLSubtraction},
    {Form1::subtraction11, Form269::subtraction11},
    {Form1::nontaxableIncomeSubtraction, Form269::nontaxableIncomeSubtraction},
    {Form1::farmLossCarryoverSubtraction, Form269::farmLossCarryoverSubtraction},
    {Form1::collegeSavingsSubtraction, Form269::collegeSavingsSubtraction},
    {Form1::collegeDistributionSubtraction, Form269::collegeDistributionSubtraction},
    {Form1::disabilitySubtraction, Form269::disabilitySubtraction},
    {Form1::relatedPersonSaleSubtraction, Form269::relatedPersonSaleSubtraction},
    {Form1::repaymentSubtraction, Form269::repaymentSubtraction},
    {Form1::organDonationSubtraction, Form269::organDonationSubtraction},
    {Form1::reservePaySubtraction, Form269::reservePaySubtraction},
    {Form1::subtraction22, Form269::subtraction22},
    {Form1::totalOtherSubtractions, Form269::totalOtherSubtractions},
};

}  // namespace

void WITaxReturnCalcEngine::computeForm1Continuation(TaxFormPtr form, CopyNumber, int) {
    const FormContext c(*this, *form);
    const FormView form1 = c.view(kFormID_WIForm1);
    for (const RepeatedLine& line : kRepeatedLines) c.form.getII(line.here, form1, line.onForm1);

    if (form1.anyGtZero({Form1::totalOtherAdditions, Form1::totalOtherSubtractions})) {
        c.markCalculated();
    }
}

}  // namespace WICalculationMgmt
