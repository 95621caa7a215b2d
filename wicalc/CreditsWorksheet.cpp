/*
 * Adds up the credits on the worksheet in three groups, two nonrefundable and one refundable, and
 * writes the group totals back to it. The same three field lists feed the form's totals and
 * sumOfWorksheetCredits, so a credit added to a list counts in both. The worksheet is marked
 * calculated only when a group total is above zero.
 */
#include "wicalc/CreditsWorksheet.h"

#include "catalogue/state/Credits.h"
#include "wicalc/FormContext.h"

namespace WICalculationMgmt {
namespace {

// A credit belongs in one of the three lists only; in two of them it would be counted twice by
// sumOfWorksheetCredits.
constexpr FieldID kCreditsBeforeMinimumTax[] = {Credits::otherNonrefundable1, Credits::otherNonrefundable2,
                                                Credits::postsecondaryEducation, Credits::waterConsumption};

constexpr FieldID kCreditsAfterMinimumTax[] = {Credits::manufacturersSalesTax,
                                               Credits::filmServices,
                                               Credits::manufacturingInvestment,
                                               Credits::dairyAndLivestock,
                                               Credits::fuelPump,
                                               Credits::developmentZones,
                                               Credits::technologyZone,
                                               Credits::economicDevelopment,
                                               Credits::angelInvestment,
                                               Credits::earlyStageSeed,
                                               Credits::internetEquipment,
                                               Credits::jobsTax};

constexpr FieldID kRefundableCredits[] = {Credits::enterpriseZoneJobs,     Credits::dairyManufacturing,
                                          Credits::dairyCooperatives,      Credits::meatProcessing,
                                          Credits::refundableFilmServices, Credits::refundableFilmCompany,
                                          Credits::woodyBiomass,           Credits::foodProcessing};

}  // namespace

// Reads the entry fields and not the stored group totals, so the result does not depend on
// computeCreditsWorksheet having run before.
double sumOfWorksheetCredits(const FormView& worksheet) {
    return worksheet.sumOf(kCreditsBeforeMinimumTax) + worksheet.sumOf(kCreditsAfterMinimumTax) +
           worksheet.sumOf(kRefundableCredits);
}

void WITaxReturnCalcEngine::computeCreditsWorksheet(TaxFormPtr form, CopyNumber, int) {
    const FormContext c(*this, *form);
    c.fillHeader({Credits::taxpayerName, Credits::taxpayerSSN}, Utils::kNameInCapitals);
    c.fillHeader({Credits::page2TaxpayerName, Credits::page2TaxpayerSSN}, Utils::kNameInCapitals);

    // Both nonrefundable groups must be stored before plus2 reads them back for their common
    // total.
    c.form.setValueToSumOf(Credits::certainNonrefundableCredits, kCreditsBeforeMinimumTax);
    c.form.setValueToSumOf(Credits::otherCredits, kCreditsAfterMinimumTax);
    c.form.plus2(Credits::totalNonrefundableCredits, Credits::certainNonrefundableCredits,
                 Credits::otherCredits);
    c.form.setValueToSumOf(Credits::refundableCredits, kRefundableCredits);

    // The common nonrefundable total needs no test here, as it is made up of the first two.
    if (c.form.anyGtZero(
            {Credits::certainNonrefundableCredits, Credits::otherCredits, Credits::refundableCredits})) {
        c.markCalculated();
    }
}

}  // namespace WICalculationMgmt
