#include "wicalc/TaxFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/data/TaxReturn.h"
#include "host/utils/Rounding.h"

namespace WICalculationMgmt {
namespace {

using enum DataMgmt::FilingStatus;
using Utils::roundReal;

// A printed table gives one figure for a line of `width` dollars: that of the line's midpoint.
double lineMidpoint(double amount, double width) {
    return std::floor(amount / width) * width + width / 2;
}

// Tax

// The tax is `base` plus `rate` of the income over `from`. Each base is, to the cent, the tax that the
// bracket below has reached there.
struct Bracket {
    double from;
    double base;
    double rate;
};
using RateSchedule = std::array<Bracket, 5>;

struct RateSchedules {
    RateSchedule single;  // also head of household
    RateSchedule joint;
    RateSchedule separate;

    const RateSchedule& of(int filingStatus) const {
        if (filingStatus == kMarriedJointly) return joint;
        return filingStatus == kMarriedSeparately ? separate : single;
    }
};

constexpr RateSchedules kRates{
    .single = {{{0, 0, 0.046},
                {10'070, 463.22, 0.0615},
                {20'130, 1'081.91, 0.065},
                {151'000, 9'588.46, 0.0675},
                {221'660, 14'358.01, 0.0775}}},
    .joint = {{{0, 0, 0.046},
               {13'420, 617.32, 0.0615},
               {26'850, 1'443.27, 0.065},
               {201'340, 12'785.12, 0.0675},
               {295'550, 19'144.30, 0.0775}}},
    .separate = {{{0, 0, 0.046},
                  {6'710, 308.66, 0.0615},
                  {13'420, 721.33, 0.065},
                  {100'670, 6'392.58, 0.0675},
                  {147'770, 9'571.83, 0.0775}}},
};

constexpr RateSchedules kNextYearRates{
    .single = {{{0, 0, 0.046},
                {10'180, 468.28, 0.0615},
                {20'360, 1'094.35, 0.065},
                {152'740, 9'699.05, 0.0675},
                {224'210, 14'523.28, 0.0775}}},
    .joint = {{{0, 0, 0.046},
               {13'580, 624.68, 0.0615},
               {27'150, 1'459.24, 0.065},
               {203'650, 12'931.74, 0.0675},
               {298'940, 19'363.81, 0.0775}}},
    .separate = {{{0, 0, 0.046},
                  {6'790, 312.34, 0.0615},
                  {13'580, 729.93, 0.065},
                  {101'820, 6'465.53, 0.0675},
                  {149'470, 9'681.90, 0.0775}}},
};

constexpr double kTaxTableLineWidth = 100;
constexpr double kTaxTableEnd = 100'000;

// The tax table opens with three short lines, the same for every filing status.
struct ShortLine {
    double below;
    double tax;
};
constexpr std::array<ShortLine, 3> kShortLines{{{20, 0}, {40, 1}, {100, 3}}};

double taxOn(double income, const RateSchedule& schedule) {
    double tax = 0;
    for (const Bracket& bracket : schedule) {
        if (income > bracket.from) tax = bracket.base + bracket.rate * (income - bracket.from);
    }
    return roundReal(tax);
}

// Standard deduction

// The deduction is `full` up to the income `from`, falls by `rate` of the income over that, and holds through
// the income `through`.
struct SlidingScale {
    double full;
    double from;
    double rate;
    double through;

    double at(double income) const {
        if (income <= from - 1) return full;
        return income <= through ? full - rate * (income - from) : 0;
    }
};

struct SlidingScales {
    SlidingScale single;
    SlidingScale joint;
    SlidingScale separate;
    SlidingScale headOfHousehold;

    double at(double income, int filingStatus) const {
        if (filingStatus == kMarriedJointly) return joint.at(income);
        if (filingStatus == kMarriedSeparately) return separate.at(income);
        // A head of household's scale falls until it meets the single one, and then follows that.
        if (filingStatus == kHeadOfHousehold && income <= headOfHousehold.through) {
            return headOfHousehold.at(income);
        }
        return single.at(income);
    }
};

constexpr SlidingScales kDeductions{
    .single = {9'300, 13'410, 0.12, 90'909},
    .joint = {16'750, 18'820, 0.19778, 103'498},
    .separate = {7'960, 8'940, 0.19778, 49'186},
    .headOfHousehold = {12'010, 13'410, 0.22515, 39'183},
};

constexpr SlidingScales kNextYearDeductions{
    .single = {9'410, 13'560, 0.12, 91'977},
    .joint = {16'940, 19'040, 0.19778, 104'691},
    .separate = {8'050, 9'040, 0.19778, 49'742},
    .headOfHousehold = {12'150, 13'560, 0.22515, 39'618},
};

constexpr double kDeductionLineWidth = 500;
// Filing separately, the table has a short line where the deduction begins to fall.
constexpr double kSeparateShortLineEnd = 9'000;
constexpr double kSeparateShortLineDeduction = 7'954;

// Homestead credit

constexpr double kHomesteadIncomeThreshold = 8'060;
constexpr double kReductionLineWidth = 115;
constexpr double kReductionRate = 0.08785;
constexpr double kLastReductionLineStart = 24'620;
constexpr double kLastLineReduction = 1'457;

constexpr double kHomesteadLineWidth = 10;
constexpr double kHomesteadRate = 0.8;
constexpr double kLeastHomesteadCredit = 10;
constexpr double kOneCent = 0.01;

// School property tax credit

constexpr double kSchoolCreditLimit = 300;
constexpr double kRentLineWidth = 100;
constexpr double kRentWithHeatRate = 0.024;
constexpr double kRentWithoutHeatRate = 0.03;
constexpr double kPropertyTaxLineWidth = 25;
constexpr double kPropertyTaxRate = 0.12;

}  // namespace

double taxFromTaxTable(double income, short filingStatus) {
    for (const ShortLine& line : kShortLines) {
        if (income < line.below) return line.tax;
    }
    const double taxed = income < kTaxTableEnd ? lineMidpoint(income, kTaxTableLineWidth) : income;
    return taxOn(taxed, kRates.of(filingStatus));
}

double taxFromRateSchedule(double income, short filingStatus) {
    return taxOn(income, kNextYearRates.of(filingStatus));
}

double taxFromScaledRateSchedule(double income, short filingStatus, double ratio) {
    const RateSchedule& schedule = kNextYearRates.of(filingStatus);
    double tax = 0;
    for (auto bracket = schedule.rbegin(); bracket != schedule.rend(); ++bracket) {
        const double inBracket = std::max(income - bracket->from * ratio, 0.0);
        tax += bracket->rate * inBracket;
        income -= inBracket;
    }
    return tax;
}

double standardDeduction(double income, signed char filingStatus) {
    if (income < 0) return 0;
    if (filingStatus == kMarriedSeparately && income >= kDeductions.separate.from &&
        income < kSeparateShortLineEnd) {
        return kSeparateShortLineDeduction;
    }
    return kDeductions.at(lineMidpoint(income, kDeductionLineWidth), filingStatus);
}

double nextYearStandardDeduction(double income, signed char filingStatus) {
    return income > 0 ? kNextYearDeductions.at(income, filingStatus) : 0;
}

double homesteadIncomeReduction(double householdIncome) {
    if (householdIncome < kHomesteadIncomeThreshold) return 0;
    const double income = std::ceil(householdIncome);
    if (income > kHomesteadIncomeLimit) return kHomesteadTaxLimit;
    if (income >= kLastReductionLineStart) return kLastLineReduction;
    const double middleDollar =
        std::floor(lineMidpoint(income - kHomesteadIncomeThreshold, kReductionLineWidth));
    return roundReal(kReductionRate * middleDollar);
}

double homesteadCredit(double reducedPropertyTax) {
    if (reducedPropertyTax < kOneCent) return 0;
    const double counted =
        std::min(lineMidpoint(reducedPropertyTax, kHomesteadLineWidth), kHomesteadTaxLimit);
    return std::max(kHomesteadRate * counted, kLeastHomesteadCredit);
}

double schoolPropertyTaxCreditForRent(double rent, int heatNotIncluded) {
    if (rent < 1) return 0;
    const double rate = heatNotIncluded != 0 ? kRentWithoutHeatRate : kRentWithHeatRate;
    const double credit = std::min(rate * lineMidpoint(rent, kRentLineWidth), kSchoolCreditLimit);
    // The table is in whole dollars with heat included, and otherwise on its first two lines only.
    return heatNotIncluded == 0 || rent < 2 * kRentLineWidth ? roundReal(credit) : credit;
}

double schoolPropertyTaxCreditForPropertyTax(double propertyTax) {
    if (propertyTax < 1) return 0;
    const double credit =
        std::min(kPropertyTaxRate * lineMidpoint(propertyTax, kPropertyTaxLineWidth), kSchoolCreditLimit);
    // Only the table's first line is in whole dollars.
    return propertyTax < kPropertyTaxLineWidth ? roundReal(credit) : credit;
}

}  // namespace WICalculationMgmt
