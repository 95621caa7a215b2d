#include <cstdlib>

#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ShortTermSales.h"
#include "tif/TifValue.h"
#include "tif/WITifFileWriter.h"

namespace WITifWriteMgmt {
namespace {

using StateTifWriteMgmt::setValue;

// The box tells whether the federal and Wisconsin amounts of the row are deductions; it covers
// both columns.
struct AdjustmentRow {
    FieldID isDeduction;
    FieldID federal;
    FieldID wisconsin;
};

constexpr AdjustmentRow kAdjustmentRows[] = {
    {ScheduleI::adjustment1IsDeduction, ScheduleI::adjustment1Federal, ScheduleI::adjustment1Wisconsin},
    {ScheduleI::adjustment2IsDeduction, ScheduleI::adjustment2Federal, ScheduleI::adjustment2Wisconsin},
    {ScheduleI::adjustment3IsDeduction, ScheduleI::adjustment3Federal, ScheduleI::adjustment3Wisconsin},
    {ScheduleI::adjustment4IsDeduction, ScheduleI::adjustment4Federal, ScheduleI::adjustment4Wisconsin},
    {ScheduleI::adjustment5IsDeduction, ScheduleI::adjustment5Federal, ScheduleI::adjustment5Wisconsin},
    {ScheduleI::adjustment6IsDeduction, ScheduleI::adjustment6Federal, ScheduleI::adjustment6Wisconsin},
    {ScheduleI::adjustment7IsDeduction, ScheduleI::adjustment7Federal, ScheduleI::adjustment7Wisconsin},
    {ScheduleI::adjustment8IsDeduction, ScheduleI::adjustment8Federal, ScheduleI::adjustment8Wisconsin},
};

// Both dates are reformatted, while the gain is split over two lines.
struct SaleRow {
    FieldID acquired;
    FieldID sold;
    FieldID gain;
};

// The rows that an electronic return may have.
constexpr SaleRow kShortTermRows[] = {
    {ShortTermSales::sale1Acquired, ShortTermSales::sale1Sold, ShortTermSales::sale1GainResident},
    {ShortTermSales::sale2Acquired, ShortTermSales::sale2Sold, ShortTermSales::sale2GainResident},
    {ShortTermSales::sale3Acquired, ShortTermSales::sale3Sold, ShortTermSales::sale3GainResident},
    {ShortTermSales::sale4Acquired, ShortTermSales::sale4Sold, ShortTermSales::sale4GainResident},
    {ShortTermSales::sale5Acquired, ShortTermSales::sale5Sold, ShortTermSales::sale5GainResident},
    {ShortTermSales::sale6Acquired, ShortTermSales::sale6Sold, ShortTermSales::sale6GainResident},
    {ShortTermSales::sale7Acquired, ShortTermSales::sale7Sold, ShortTermSales::sale7GainResident},
    {ShortTermSales::sale8Acquired, ShortTermSales::sale8Sold, ShortTermSales::sale8GainResident},
    {ShortTermSales::sale9Acquired, ShortTermSales::sale9Sold, ShortTermSales::sale9GainResident},
    {ShortTermSales::sale10Acquired, ShortTermSales::sale10Sold, ShortTermSales::sale10GainResident},
    {ShortTermSales::sale11Acquired, ShortTermSales::sale11Sold, ShortTermSales::sale11GainResident},
    {ShortTermSales::sale12Acquired, ShortTermSales::sale12Sold, ShortTermSales::sale12GainResident},
    {ShortTermSales::sale13Acquired, ShortTermSales::sale13Sold, ShortTermSales::sale13GainResident},
};

// Must have as many rows as the short-term table. applySaleRules() picks one of the two arrays in
// a conditional expression, and arrays of different lengths would turn into pointers there, which
// a range loop can't take.
constexpr SaleRow kLongTermRows[] = {
    {LongTermSales::sale1Acquired, LongTermSales::sale1Sold, LongTermSales::sale1GainResident},
    {LongTermSales::sale2Acquired, LongTermSales::sale2Sold, LongTermSales::sale2GainResident},
    {LongTermSales::sale3Acquired, LongTermSales::sale3Sold, LongTermSales::sale3GainResident},
    {LongTermSales::sale4Acquired, LongTermSales::sale4Sold, LongTermSales::sale4GainResident},
    {LongTermSales::sale5Acquired, LongTermSales::sale5Sold, LongTermSales::sale5GainResident},
    {LongTermSales::sale6Acquired, LongTermSales::sale6Sold, LongTermSales::sale6GainResident},
    {LongTermSales::sale7Acquired, LongTermSales::sale7Sold, LongTermSales::sale7GainResident},
    {LongTermSales::sale8Acquired, LongTermSales::sale8Sold, LongTermSales::sale8GainResident},
    {LongTermSales::sale9Acquired, LongTermSales::sale9Sold, LongTermSales::sale9GainResident},
    {LongTermSales::sale10Acquired, LongTermSales::sale10Sold, LongTermSales::sale10GainResident},
    {LongTermSales::sale11Acquired, LongTermSales::sale11Sold, LongTermSales::sale11GainResident},
    {LongTermSales::sale12Acquired, LongTermSales::sale12Sold, LongTermSales::sale12GainResident},
    {LongTermSales::sale13Acquired, LongTermSales::sale13Sold, LongTermSales::sale13GainResident},
};

// In sSaleAmountFieldID after the first line of a gain. After that of a loss it holds the amount's field.
constexpr FieldID kGainFollows{-1};

// Empty text or text that doesn't start with a number gives 0. Reading stops at the first
// character that isn't a digit, so "1,234" would give 1.
long long wholeNumber(const char* text) {
    return std::strtoll(text, nullptr, 10);
}

// Schedule I shows a deduction without a sign; the file carries it as a negative amount.
void signDeduction(const FormView& scheduleI, FieldID field, char* value) {
    // A field that is in no row leaves the value as it is, so this can be called for any field of
    // the schedule.
    for (const AdjustmentRow& row : kAdjustmentRows) {
        if (field != row.federal && field != row.wisconsin) continue;
        const long long amount = wholeNumber(value);
        // With the box marked, "250" becomes "-250". The test for a positive amount keeps a value
        // that is already negative from losing its sign, and leaves zero and empty text alone.
        if (scheduleI.formYes(row.isDeduction) && amount > 0) setValue(value, std::to_string(-amount));
    }
}

// A text that isn't a date, such as "Various", is filed as it stands. The years 1900 to 1902 are taken for
// two-digit years that were given the wrong century.
std::string saleDate(const std::string& stored) {
    const long date = Utils::strDateToNumber(stored);
    // Zero or less means that the text wasn't read as a date.
    if (date <= 0) return stored;
    int year = Utils::year(date);
    // A sale stored under 1901 is filed under 2001, while 1903 stays as it is.
    if (year >= 1900 && year <= 1902) year += 100;
    return Utils::format("%04d-%02d-%02d", year, Utils::month(date), Utils::day(date));
}

}  // namespace

// Two fields serve as places to insert lines, and the sign rule runs for the others as well. The
// names and SSNs are needed only if at least one of the three adjustment groups has an amount.
void WITifFileWriter::applyScheduleIRules(const FormView& form, FieldID field, char* value) {
    if (field == ScheduleI::page2TaxpayerName &&
        form.anySigValue({ScheduleI::capitalGainAdjustment, ScheduleI::supplementalGainAdjustment,
                          ScheduleI::otherAdjustments})) {
        writeScheduleIFilers();
    }

    signDeduction(wiTaxReturn->view(kFormID_WIScheduleI), field, value);

    // The revised itemized deductions matter only to the credit.
    if (field == ScheduleI::medicalFederal) {
        // Without the credit the medical amount is blanked and the other deduction lines are left
        // out, so none of the group is filed. With it, the medical field keeps its value and the
        // rest of the group is written from here.
        if (wiTaxReturn->getIN(kFormID_WIForm1Part2, 1, Form1Part2::itemizedDeductionCredit) == 0) {
            setValue(value, "");
        } else {
            writeScheduleIDeductions();
        }
    }
}

// Takes the identity of both filers from Info rather than from the schedule itself.
void WITifFileWriter::writeScheduleIFilers() {
    writeLines(kFormID_WIInfo, 1,
               {
                   {"00005.000.001", Info::taxpayerSSN},
                   {"00055.000.001", Info::spouseSSN},
                   {"00060.001.001", Info::taxpayerLastName},
                   {"00060.002.001", Info::taxpayerSuffix},
                   {"00065.001.001", Info::spouseLastName},
                   {"00065.002.001", Info::spouseSuffix},
                   {"00070.001.001", Info::taxpayerFirstName},
                   {"00070.002.001", Info::taxpayerMiddleInitial},
                   {"00070.003.001", Info::spouseFirstName},
                   {"00070.004.001", Info::spouseMiddleInitial},
               });
}

void WITifFileWriter::writeScheduleIDeductions() {
    writeLines(kFormID_WIScheduleI, 1,
               {
                   {"00650.000.001", ScheduleI::medicalWisconsin},
                   {"00660.000.001", ScheduleI::contributionsFederal},
                   {"00670.000.001", ScheduleI::contributionsWisconsin},
               });
    // Interest has a fixed description, unlike the deductions after it, which bring their own
    // text. It is written only if there is a federal amount to describe, and the list is divided
    // in two so that the description comes directly before the interest amounts.
    if (wiTaxReturn->hasSigValue(kFormID_WIScheduleI, 1, ScheduleI::interestFederal)) {
        writeLine("00700.000.001", "INTEREST");
    }
    writeLines(kFormID_WIScheduleI, 1,
               {
                   {"00710.000.001", ScheduleI::interestFederal},
                   {"00720.000.001", ScheduleI::interestWisconsin},
                   {"00730.000.001", ScheduleI::deduction1Description},
                   {"00740.000.001", ScheduleI::deduction1Federal},
                   {"00750.000.001", ScheduleI::deduction1Wisconsin},
                   {"00760.000.001", ScheduleI::deduction2Description},
                   {"00770.000.001", ScheduleI::deduction2Federal},
                   {"00780.000.001", ScheduleI::deduction2Wisconsin},
                   {"00790.000.001", ScheduleI::deduction3Description},
                   {"00800.000.001", ScheduleI::deduction3Federal},
                   {"00810.000.001", ScheduleI::deduction3Wisconsin},
                   {"00820.000.001", ScheduleI::deduction4Description},
                   {"00830.000.001", ScheduleI::deduction4Federal},
                   {"00840.000.001", ScheduleI::deduction4Wisconsin},
                   {"00860.000.001", ScheduleI::deduction5Federal},
                   {"00870.000.001", ScheduleI::deduction5Wisconsin},
               });
}

// A date replaces the value with a reformatted copy of the form's text, and a gain goes through
// splitSaleAmount(). Fields outside the 13 rows pass through unchanged.
void WITifFileWriter::applySaleRules(const FormView& form, FieldID field, char* value) {
    // Any form other than the short-term one is searched with the long-term rows.
    for (const SaleRow& row : form.getTypeID() == kFormID_StateForm20 ? kShortTermRows : kLongTermRows) {
        if (field == row.acquired || field == row.sold) setValue(value, saleDate(form.text(field)));
        if (field == row.gain) splitSaleAmount(form, field, value);
    }
}

// An amount has two lines in a row: a loss goes into the first, without its sign, and a gain into the second.
void WITifFileWriter::splitSaleAmount(const FormView& form, FieldID field, char* value) {
    // This is the second line of a loss. A loss of 300 is filed as "300" on the first call, which
    // stores the field; this call empties the value and clears the state. The stored state has to
    // be checked before the sign, or the second line would be treated as a first one again.
    if (sSaleAmountFieldID == field) {
        setValue(value, "");
        sSaleAmountFieldID = kNullFieldID;
    } else if (sSaleAmountFieldID == kGainFollows) {
        // This is the second line of a gain, where the amount stays. The marker doesn't name a
        // field, so a call for another amount in between would use it up.
        sSaleAmountFieldID = kNullFieldID;
    } else if (form.getIN(field) < 0) {
        // First line of a loss: the amount stays here, and the field is remembered so that the
        // next line can be emptied.
        sSaleAmountFieldID = field;
    } else if (form.getIN(field) > 0) {
        // First line of a gain: it is left empty, and the marker lets the amount through on the
        // next call. A zero amount reaches none of these branches, so both of its lines keep their
        // value and no state is set.
        setValue(value, "");
        sSaleAmountFieldID = kGainFollows;
    }
    // Removes the sign that a loss still carries at this point. Emptied values read as 0 and stay
    // empty.
    makeAmountPositive(value);
}

// Rewrites only negative amounts, "-300" to "300"; other text keeps its exact form.
void WITifFileWriter::makeAmountPositive(char* value) {
    const long long amount = wholeNumber(value);
    if (amount < 0) setValue(value, Utils::removeChars(std::to_string(amount), '-'));
}

}  // namespace WITifWriteMgmt
