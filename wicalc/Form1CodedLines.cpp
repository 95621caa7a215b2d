/*
 * Lists the other additions and the other subtractions of Form 1, each in five rows of code and
 * amount, and stores the total of each list. Both go through fillAdjustmentRows and differ only in
 * their tables, overflow box and total field. With more than five positive amounts, the first four
 * in table order keep their own rows and the fifth row takes the sum of the others under code 99.
 * The total covers every positive amount, with or without its own row.
 */
#include "wicalc/Form1CodedLines.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/state/Form1.h"

namespace WICalculationMgmt {
namespace {

using DataMgmt::TaxForm;

// One possible adjustment: the field it is entered in, its code, and the field beside it that
// shows the code.
struct AdjustmentCodeEntry {
    FieldID codeField;
    FieldID amountField;
    // Codes need not be unique. Among the additions 05, 11 and 12 each occur twice, and such
    // entries are counted and listed separately, not merged.
    std::string_view code;
};

// One row of the list on the form, filled from whichever entry comes next.
struct AdjustmentRow {
    FieldID codeField;
    FieldID amountField;
};

// The order of a table decides which amounts get a row of their own.
constexpr AdjustmentCodeEntry otherAdditionEntries[] = {
    {Form1::farmLossAdditionCode, Form1::farmLossAddition, "01"},
    {Form1::federalNOLAdditionCode, Form1::federalNOLAddition, "02"},
    {Form1::lumpSumAdditionCode, Form1::lumpSumAddition, "03"},
    {Form1::farmlandCreditAdditionCode, Form1::farmlandCreditAddition, "04"},
    {Form1::developmentZonesAdditionCode, Form1::developmentZonesAddition, "05"},
    {Form1::technologyZoneAdditionCode, Form1::technologyZoneAddition, "05"},
    {Form1::passiveForeignAdditionCode, Form1::passiveForeignAddition, "06"},
    {Form1::enterpriseZoneJobsAdditionCode, Form1::enterpriseZoneJobsAddition, "07"},
    {Form1::dairyAndLivestockAdditionCode, Form1::dairyAndLivestockAddition, "08"},
    {Form1::dairyManufacturingAdditionCode, Form1::dairyManufacturingAddition, "09"},
    {Form1::addition10Code, Form1::addition10, "10"},
    {Form1::addition14Code, Form1::addition14, "14"},
    {Form1::filmServicesAdditionCode, Form1::filmServicesAddition, "12"},
    {Form1::refundableFilmServicesAdditionCode, Form1::refundableFilmServicesAddition, "12"},
    {Form1::filmCompanyAdditionCode, Form1::filmCompanyAddition, "11"},
    {Form1::refundableFilmCompanyAdditionCode, Form1::refundableFilmCompanyAddition, "11"},
    {Form1::addition13Code, Form1::addition13, "13"},
    {Form1::relatedEntityExpensesAdditionCode, Form1::relatedEntityExpensesAddition, "15"},
    {Form1::addition16Code, Form1::addition16, "16"},
    {Form1::addition17Code, Form1::addition17, "17"},
    {Form1::meatProcessingAdditionCode, Form1::meatProcessingAddition, "18"},
    {Form1::dairyCooperativesAdditionCode, Form1::dairyCooperativesAddition, "19"},
    {Form1::addition20Code, Form1::addition20, "20"},
    {Form1::woodyBiomassAdditionCode, Form1::woodyBiomassAddition, "21"},
    {Form1::foodProcessingAdditionCode, Form1::foodProcessingAddition, "22"},
    {Form1::addition23Code, Form1::addition23, "23"},
    {Form1::addition24Code, Form1::addition24, "24"},
    {Form1::sCorporationAdditionCode, Form1::sCorporationAddition, "51"},
    {Form1::passThroughAdditionCode, Form1::passThroughAddition, "52"},
    {Form1::assetBasisAdditionCode, Form1::assetBasisAddition, "53"},
    {Form1::partnershipBasisAdditionCode, Form1::partnershipBasisAddition, "54"},
    {Form1::maritalPropertyAdditionCode, Form1::maritalPropertyAddition, "55"},
};

// These stand in rising order of code, unlike the additions, where 14 comes before 12 and 11;
// sorting that table would change which amounts keep a row. With subtractions under 01, 03, 05,
// 14, 19 and 51, the first four keep their rows and 19 and 51 share the last.
constexpr AdjustmentCodeEntry otherSubtractionEntries[] = {
    {Form1::medicalInsuranceSubtractionCode, Form1::medicalInsuranceSubtraction, "01"},
    {Form1::longTermCareSubtractionCode, Form1::longTermCareSubtraction, "02"},
    {Form1::tuitionSubtractionCode, Form1::tuitionSubtraction, "03"},
    {Form1::militaryRetirementSubtractionCode, Form1::militaryRetirementSubtraction, "04"},
    {Form1::stateRetirementSubtractionCode, Form1::stateRetirementSubtraction, "05"},
    {Form1::federalRetirementSubtractionCode, Form1::federalRetirementSubtraction, "06"},
    {Form1::railroadRetirementSubtractionCode, Form1::railroadRetirementSubtraction, "07"},
    {Form1::adoptionSubtractionCode, Form1::adoptionSubtraction, "08"},
    {Form1::recoveriesSubtractionCode, Form1::recoveriesSubtraction, "09"},
    {Form1::wisconsinNOLSubtractionCode, Form1::wisconsinNOLSubtraction, "10"},
    {Form1::subtraction11Code, Form1::subtraction11, "11"},
    {Form1::nontaxableIncomeSubtractionCode, Form1::nontaxableIncomeSubtraction, "12"},
    {Form1::farmLossCarryoverSubtractionCode, Form1::farmLossCarryoverSubtraction, "13"},
    {Form1::collegeSavingsSubtractionCode, Form1::collegeSavingsSubtraction, "14"},
    {Form1::collegeDistributionSubtractionCode, Form1::collegeDistributionSubtraction, "15"},
    {Form1::disabilitySubtractionCode, Form1::disabilitySubtraction, "16"},
    {Form1::relatedPersonSaleSubtractionCode, Form1::relatedPersonSaleSubtraction, "17"},
    {Form1::repaymentSubtractionCode, Form1::repaymentSubtraction, "18"},
    {Form1::organDonationSubtractionCode, Form1::organDonationSubtraction, "19"},
    {Form1::reservePaySubtractionCode, Form1::reservePaySubtraction, "20"},
    {Form1::relatedEntityExpensesSubtractionCode, Form1::relatedEntityExpensesSubtraction, "21"},
    {Form1::subtraction22Code, Form1::subtraction22, "22"},
    {Form1::subtraction23Code, Form1::subtraction23, "23"},
    {Form1::subtraction24Code, Form1::subtraction24, "24"},
    {Form1::relatedEntityIncomeSubtractionCode, Form1::relatedEntityIncomeSubtraction, "25"},
    {Form1::retirementIncomeSubtractionCode, Form1::retirementIncomeSubtraction, "26"},
    {Form1::subtraction27Code, Form1::subtraction27, "27"},
    {Form1::sCorporationSubtractionCode, Form1::sCorporationSubtraction, "51"},
    {Form1::passThroughSubtractionCode, Form1::passThroughSubtraction, "52"},
    {Form1::assetBasisSubtractionCode, Form1::assetBasisSubtraction, "53"},
    {Form1::partnershipBasisSubtractionCode, Form1::partnershipBasisSubtraction, "54"},
    {Form1::maritalPropertySubtractionCode, Form1::maritalPropertySubtraction, "55"},
};

// The number of rows here sets the limit for overflowing, so it has to agree with the box for more
// than five additions.
constexpr AdjustmentRow otherAdditionRows[] = {
    {Form1::additionRow1Code, Form1::additionRow1Amount},
    {Form1::additionRow2Code, Form1::additionRow2Amount},
    {Form1::additionRow3Code, Form1::additionRow3Amount},
    {Form1::additionRow4Code, Form1::additionRow4Amount},
    {Form1::additionRow5Code, Form1::additionRow5Amount},
};

// As with the additions, the last row must be the one that can take the sum, because it is found
// by its position.
constexpr AdjustmentRow otherSubtractionRows[] = {
    {Form1::subtractionRow1Code, Form1::subtractionRow1Amount},
    {Form1::subtractionRow2Code, Form1::subtractionRow2Amount},
    {Form1::subtractionRow3Code, Form1::subtractionRow3Amount},
    {Form1::subtractionRow4Code, Form1::subtractionRow4Amount},
    {Form1::subtractionRow5Code, Form1::subtractionRow5Amount},
};

// No entry in either table uses this code, so a row that shows it holds a sum.
constexpr std::string_view kCodeForTheRest = "99";

// Only amounts above 0 are listed, and their total is returned. When there are more of them than rows, the
// last row holds the sum of the rest.
double fillAdjustmentRows(TaxForm& form, std::span<const AdjustmentCodeEntry> entries,
                          std::span<const AdjustmentRow> rows, FieldID overflowBox) {
    // A first pass is needed because the number of rows open to single amounts depends on how many
    // amounts there are in all.
    std::size_t count = 0;
    for (const AdjustmentCodeEntry& entry : entries) {
        // The code is written beside every entry, also when its amount is zero.
        form.assignText(entry.codeField, entry.code);
        if (form.gtZero(entry.amountField)) ++count;
    }
    const bool overflows = count > rows.size();
    // On overflow one row is kept back for the sum. Five amounts fill five rows, while six get
    // four rows of their own and leave two for the sum. The list of rows must not be empty, or the
    // subtraction would wrap around.
    const std::size_t ownRows = overflows ? rows.size() - 1 : count;

    std::size_t filled = 0;
    double total = 0;
    double rest = 0;
    for (const AdjustmentCodeEntry& entry : entries) {
        const double amount = form.getIR(entry.amountField);
        // This has to pass over the same entries as the count above, since ownRows rests on that
        // count. A negative amount is left out of the total too.
        if (amount <= 0) continue;
        total += amount;
        // For 100, 200, 300, 400, 500 and 600, the first four get their rows, the rest comes to
        // 1,100 and the total to 2,100.
        if (filled < ownRows) {
            form.assignText(rows[filled].codeField, entry.code);
            form.assignIR(rows[filled].amountField, amount);
            ++filled;
        } else {
            rest += amount;
        }
    }

    // The box is written on every run, so it is cleared again when the amounts fit once more.
    form.setXValue(overflowBox, overflows);
    if (overflows) {
        form.assignText(rows.back().codeField, kCodeForTheRest);
        // On overflow each row is now in use, so nothing is left to empty.
        form.assignIR(rows.back().amountField, rest);
    } else {
        // Rows beyond the last one filled are emptied, or they would keep codes and amounts from
        // an earlier calculation. With all five filled the span is empty and the loop does
        // nothing.
        for (const AdjustmentRow& row : rows.subspan(filled)) form.setNull({row.codeField, row.amountField});
    }
    return total;
}

}  // namespace

// The rows are filled while the argument is evaluated, so the total is stored after them. The
// amounts must be on the form before the call, since they are read from it.
void listOtherAdditions(TaxForm& form) {
    form.assignIR(
        Form1::totalOtherAdditions,
        fillAdjustmentRows(form, otherAdditionEntries, otherAdditionRows, Form1::moreThanFiveAdditions));
}

// The total is stored as a positive number, just as the single amounts are, and not as a negative
// one.
void listOtherSubtractions(TaxForm& form) {
    form.assignIR(Form1::totalOtherSubtractions,
                  fillAdjustmentRows(form, otherSubtractionEntries, otherSubtractionRows,
                                     Form1::moreThanFiveSubtractions));
}

}  // namespace WICalculationMgmt
