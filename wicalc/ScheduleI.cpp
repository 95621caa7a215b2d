/*
 * Refigures federal adjusted gross income and itemized deductions under Wisconsin's rules, on one
 * TaxForm that the helpers read and write in turn. computeScheduleI takes the income from the
 * federal form in use, corrects it for gains, adds the other adjustments to reach revisedAGI and
 * then revises the itemized deductions. The order matters, because each stage reads totals that
 * the one before it has stored. The schedule is marked calculated only when an adjustment shows a
 * difference or a Wisconsin amount differs from its federal one.
 */
#include "catalogue/state/ScheduleI.h"

#include <algorithm>
#include <array>

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/ScheduleWD.h"
#include "wicalc/ScheduleLines.h"

namespace WICalculationMgmt {
namespace {

using namespace ScheduleI;
using DataMgmt::VXFieldIDIter;

// The largest net loss that revisedCapitalGain may show. Married filers who file separately get
// the lower limit that follows.
constexpr double kFederalLossLimit = 3'000;
constexpr double kFederalLossLimitSeparate = 1'500;
constexpr double kMedicalThresholdRate = 0.075;

// The columns of an adjustment, and of an entry of the filer's own.
enum Column { kIsDeduction, kDescription, kFederal, kWisconsin, kDifference, kColumns };

// A row is known by its first field, and the other columns are reached by adding a Column to it.
// The field IDs of a row must therefore be consecutive and in the order of that enum.
constexpr std::array kEntryRows{entry1IsDeduction, entry2IsDeduction, entry3IsDeduction};
constexpr std::array kAdjustmentRows{adjustment1IsDeduction, adjustment2IsDeduction, adjustment3IsDeduction,
                                     adjustment4IsDeduction, adjustment5IsDeduction, adjustment6IsDeduction,
                                     adjustment7IsDeduction, adjustment8IsDeduction};
constexpr std::array kDifferences{adjustment1Difference, adjustment2Difference, adjustment3Difference,
                                  adjustment4Difference, adjustment5Difference, adjustment6Difference,
                                  adjustment7Difference, adjustment8Difference};

// The federal deductions that Wisconsin doesn't allow.
struct FederalItem {
    PCTypes amount;
    const char* description;
};
constexpr std::array<FederalItem, 5> kFederalItems{{
    {PCTypes::BonusDepreciation, "Bonus Deprec"},
    {PCTypes::EducatorExpenses, "Educator Exp"},
    {PCTypes::TuitionAndFees, "Tuition"},
    {PCTypes::HealthSavingsDeduction, "Health Svgs"},
    {PCTypes::DomesticProductionDeduction, "Dom Prod Ded"},
}};
// listFederalItems and listEntries don't check for a free row, so this keeps them within the form:
// 5 items and 3 entries can fill all 8 rows.
static_assert(kFederalItems.size() + kEntryRows.size() <= kAdjustmentRows.size());

// A federal amount and its Wisconsin counterpart. changesAnything compares the two sides.
struct Pair {
    FieldID federal;
    FieldID wisconsin;
};
constexpr std::array<Pair, 4> kMainPairs{{
    {federalAGI, revisedAGI},
    {medicalFederal, medicalWisconsin},
    {contributionsFederal, contributionsWisconsin},
    {interestFederal, interestWisconsin},
}};
constexpr std::array<Pair, 5> kOtherDeductions{{
    {deduction1Federal, deduction1Wisconsin},
    {deduction2Federal, deduction2Wisconsin},
    {deduction3Federal, deduction3Wisconsin},
    {deduction4Federal, deduction4Wisconsin},
    {deduction5Federal, deduction5Wisconsin},
}};

// A resident's is Schedule WD's net amount without Schedule T, and with the federal carryovers in place of
// Wisconsin's.
double computedCapitalGain(const FormContext& c) {
    // Other filers start from the federal gain itself, so no adjustment results unless they enter
    // an amount or the loss limit applies.
    if (!c.info.formYes(Info::fullYearResident)) return c.view(kFormID_FedForm1).getIR(Fed1040::capitalGain);
    namespace WD = ScheduleWD;
    const FormView wd = c.view(kFormID_WIScheduleWD);
    // Schedule WD has subtracted its Schedule T losses and prior carryovers and added its Schedule
    // T gains, so the signs are reversed here to undo that. A net of 1,000 after a Schedule T loss
    // of 200 and a Wisconsin carryover of 300 becomes 1,500. The federal carryovers are then added
    // with the sign they already have.
    return wd.getIR(WD::netGainOrLoss) + wd.sumOf({WD::shortScheduleTLoss, WD::longScheduleTLoss}) -
           wd.sumOf({WD::shortScheduleTGain, WD::longScheduleTGain}) +
           wd.sumOf({WD::shortPriorCarryover, WD::longPriorCarryover}) +
           c.view(kFormID_FedForm8)
               .sumOf({FedScheduleD::shortTermCarryover, FedScheduleD::longTermCarryover});
}

// The box decides who owns the line. When it is marked, the line is open and the filer's amount is
// left alone; otherwise the line is protected and overwritten on every run.
void enterOrCompute(TaxForm& form, FieldID enterBox, FieldID line, double computed) {
    const bool entered = form.xMarked(enterBox);
    form.setProtected(line, !entered);
    if (!entered) form.assignIR(line, computed);
}

void reviseCapitalGain(const FormContext& c, const FormView& form1040) {
    TaxForm& form = c.form;
    enterOrCompute(form, enterRevisedCapitalGain, revisedCapitalGain, computedCapitalGain(c));
    const bool separately = form1040.formYes(Fed1040::marriedSeparately);
    // The limit comes after enterOrCompute, so it also holds for an amount the filer entered. A
    // loss of 5,000 becomes -3,000, or -1,500 for a separate return.
    form.maxIR(revisedCapitalGain, revisedCapitalGain,
               -(separately ? kFederalLossLimitSeparate : kFederalLossLimit));

    assignBySign(form, capitalLoss, capitalGain, form1040.getIR(Fed1040::capitalGain));
    // Adding the loss and subtracting the gain takes the federal amount back out. With a revised
    // amount of -3,000 and a federal loss of 1,000, the adjustment is -3,000 + 1,000 = -2,000.
    form.assignIR(capitalGainAdjustment,
                  form.getIR(revisedCapitalGain) + form.getIR(capitalLoss) - form.getIR(capitalGain));
}

// Works like reviseCapitalGain but without a loss limit. The computed amount is the federal one,
// so the adjustment is zero until the filer enters another.
void reviseSupplementalGain(TaxForm& form, const FormView& form1040) {
    const double federalAmount = form1040.getIR(Fed1040::otherGains);
    assignBySign(form, supplementalLoss, supplementalGain, federalAmount);
    enterOrCompute(form, enterRevisedSupplementalGain, revisedSupplementalGain, federalAmount);
    form.assignIR(
        supplementalGainAdjustment,
        form.getIR(revisedSupplementalGain) + form.getIR(supplementalLoss) - form.getIR(supplementalGain));
}

void startFromForm1040(const FormContext& c, const FormView& form1040) {
    TaxForm& form = c.form;
    form.getII(federalAGI, form1040, Fed1040::adjustedGrossIncome);
    Utils::setDefaultX(form, reviseGainsNo, reviseGainsYes);
    form.assignIR(federalCapitalGain, form1040.getIR(Fed1040::capitalGain));
    if (form.xMarked(reviseGainsYes)) {
        reviseCapitalGain(c, form1040);
        reviseSupplementalGain(form, form1040);
    } else {
        // Adjustments left from an earlier run would otherwise still be added to the income below.
        c.clearRange(capitalLoss, supplementalGainAdjustment);
    }
    form.plus3(incomeAfterGains, federalAGI, capitalGainAdjustment, supplementalGainAdjustment);
}

// Forms 1040A and 1040EZ have no gains to revise.
void startFromShortForm(const FormContext& c) {
    const FieldID income = c.mainFederalForm == kFormID_FedForm55 ? Fed1040A::adjustedGrossIncome
                                                                  : Fed1040EZ::adjustedGrossIncome;
    c.form.assignIR(federalAGI, c.view(c.mainFederalForm).getIR(income));
    // The range begins at the question itself, so its answer is cleared along with the amounts.
    c.clearRange(reviseGainsYes, supplementalGainAdjustment);
    c.form.assignII(incomeAfterGains, federalAGI);
}

// Income rises by what Wisconsin deducts less, or counts more as income.
void figureDifference(TaxForm& form, FieldID rowHead) {
    const VXFieldIDIter row = form.iterAt(rowHead);
    // A deduction of 1,000 federally and 400 in Wisconsin raises income by 600. So does an income
    // item of 400 federally and 1,000 in Wisconsin.
    if (form.formYes(row + kIsDeduction)) {
        form.minusII(row + kDifference, row + kFederal, row + kWisconsin);
    } else {
        form.minusII(row + kDifference, row + kWisconsin, row + kFederal);
    }
}

// Writes one row for each nonzero item and moves the caller's iterator on, so that listEntries
// continues at the next free row. The difference column is left to figureDifference.
void listFederalItems(const FormContext& c, VXFieldIDIter& row) {
    for (const FederalItem& item : kFederalItems) {
        const double disallowed = c.federal(item.amount);
        if (disallowed == 0) continue;
        // Regular depreciation is allowed, and stands on both sides.
        const double allowed =
            item.amount == PCTypes::BonusDepreciation ? c.federal(PCTypes::Depreciation145) : 0;
        c.form.setX(row + kIsDeduction);
        c.form.assignText(row + kDescription, item.description);
        // With bonus depreciation of 5,000 and regular depreciation of 2,000, the row shows 7,000
        // against 2,000, and the difference is the disallowed 5,000. For the other items the
        // Wisconsin side is 0.
        c.form.assignIR(row + kFederal, disallowed + allowed);
        c.form.assignIR(row + kWisconsin, allowed);
        row += kColumns;
    }
}

void listEntries(TaxForm& form, VXFieldIDIter& row) {
    for (const FieldID entryHead : kEntryRows) {
        const VXFieldIDIter entry = form.iterAt(entryHead);
        // An entry needs both a description and at least one amount to be listed. A skipped entry
        // uses up no row, so the list has no gaps.
        if (form.noSigValue(entry + kDescription)) continue;
        if (!form.anySigValue({entry + kFederal, entry + kWisconsin})) continue;
        for (const Column column : {kIsDeduction, kDescription, kFederal, kWisconsin}) {
            form.assignII(row + column, entry + column);
        }
        row += kColumns;
    }
}

void addOtherAdjustments(const FormContext& c) {
    TaxForm& form = c.form;
    for (const FieldID entry : kEntryRows) figureDifference(form, entry);

    VXFieldIDIter nextRow = form.iterAt(kAdjustmentRows.front());
    listFederalItems(c, nextRow);
    listEntries(form, nextRow);
    // Empties the rows that this run didn't fill, which may still hold items from an earlier one.
    // When all 8 rows are taken, the iterator is already past the last difference and there is
    // nothing to clear.
    if (nextRow <= kDifferences.back()) c.clearRange(nextRow, kDifferences.back());

    // Has to follow both lists, since they fill in only the columns that the difference is figured
    // from.
    for (const FieldID row : kAdjustmentRows) figureDifference(form, row);
    form.setValueToSumOf(otherAdjustments, kDifferences);
    form.plus2(revisedAGI, incomeAfterGains, otherAdjustments);
}

// The threshold is taken of the revised income.
void reviseMedicalExpenses(TaxForm& form, const FormView& scheduleA) {
    form.getII(medicalFederal, scheduleA, FedItemized::medicalDeduction);
    form.assignIR(medicalExpenses, scheduleA.getIR(FedItemized::medicalExpenses));
    form.plus2(totalMedicalExpenses, medicalExpenses, extraMedicalExpenses);
    form.assignII(medicalAGI, revisedAGI);
    // The lower bound of 0 matters when the revised income is negative, as a negative threshold
    // would add to the allowed expenses. With an income of 40,000 the threshold is 3,000, and
    // expenses of 5,000 leave 2,000.
    form.maxRR(medicalThreshold, kMedicalThresholdRate * form.getIR(revisedAGI), 0);
    form.minusIIge0(allowedMedical, totalMedicalExpenses, medicalThreshold);
    form.assignII(medicalWisconsin, allowedMedical);
}

// Until the filer enters another amount, Wisconsin's is the federal one.
void defaultToFederal(TaxForm& form, const Pair& pair) {
    // Only an empty Wisconsin line is filled, so an amount already there survives recalculation.
    if (form.gtZero(pair.federal) && form.isNull(pair.wisconsin)) form.assignII(pair.wisconsin, pair.federal);
}

void reviseContributions(TaxForm& form, const FormView& scheduleA) {
    form.getII(contributionsFederal, scheduleA, FedItemized::giftsToCharity);
    form.unProtect(contributionsWisconsin);
    defaultToFederal(form, {contributionsFederal, contributionsWisconsin});
}

void reviseInterest(TaxForm& form, const FormView& scheduleA) {
    form.getII(interestFederal, scheduleA, FedItemized::interestPaid);
    // Without federal interest the whole computation is emptied, except for
    // otherDisallowedInterest, which this function only reads.
    if (!form.gtZero(interestFederal)) {
        form.setNull({interestPaid, disallowedInterest, allowedInterest, interestWisconsin});
        return;
    }
    form.getII(interestPaid, scheduleA, FedItemized::interestPaid);
    form.getII(disallowedInterest, scheduleA, FedItemized::mortgageInsurancePremiums);
    const double allowed =
        form.getIR(interestPaid) - form.sumOf({disallowedInterest, otherDisallowedInterest});
    // Interest of 9,000 with 500 and 300 disallowed leaves 8,200, which goes both to the worksheet
    // line and to the comparison with the federal amount.
    form.assignIR(allowedInterest, allowed);
    form.assignIR(interestWisconsin, allowed);
}

void reviseItemizedDeductions(const FormContext& c) {
    const FormView scheduleA = c.view(kFormID_FedForm2);
    reviseMedicalExpenses(c.form, scheduleA);
    reviseContributions(c.form, scheduleA);
    reviseInterest(c.form, scheduleA);
    for (const Pair& pair : kOtherDeductions) {
        defaultToFederal(c.form, pair);
        // The Wisconsin line is open to the filer only while there is a federal amount to revise.
        enableFieldIf(c.form, c.form.gtZero(pair.federal), pair.wisconsin);
    }
}

bool changesAnything(const FormView& form) {
    const auto differs = [&](const Pair& pair) {
        return form.getIR(pair.federal) != form.getIR(pair.wisconsin);
    };
    // The differences are tested as well as the totals, because adjustments of 500 and -500 cancel
    // out in revisedAGI and yet belong on the schedule.
    return form.anySigValue(kDifferences) || std::any_of(kMainPairs.begin(), kMainPairs.end(), differs) ||
           std::any_of(kOtherDeductions.begin(), kOtherDeductions.end(), differs);
}

}  // namespace

void WITaxReturnCalcEngine::computeScheduleI(TaxFormPtr form, CopyNumber, int) {
    const FormContext c{*this, *form};
    const FormView form1040 = c.view(kFormID_FedForm1);
    c.form.assignIR(federalOtherGains, form1040.getIR(Fed1040::otherGains));
    Utils::setDefaultX(c.form, kWIScheduleIFieldIDs.id89, kWIScheduleIFieldIDs.id88);
    c.form.setX(inUse);
    c.fillHeader({taxpayerName, taxpayerSSN, spouseName, spouseSSN, page2TaxpayerName, page2TaxpayerSSN,
                  page2SpouseName, page2SpouseSSN},
                 Utils::kNameInCapitals);

    // Both branches store federalAGI and incomeAfterGains, and addOtherAdjustments builds on the
    // latter.
    if (c.mainFederalForm == kFormID_FedForm1) {
        startFromForm1040(c, form1040);
    } else {
        startFromShortForm(c);
    }
    addOtherAdjustments(c);
    // Must come after addOtherAdjustments, since the medical threshold is a share of revisedAGI.
    reviseItemizedDeductions(c);
    if (changesAnything(c.form)) c.markCalculated();
}

}  // namespace WICalculationMgmt
