/*
 * Compares the tax, deduction and credit formulas with a second calculation done in 64-bit
 * integers. The exact functions take whole dollars, work in cents or smaller units and round once
 * at the end through halfUp(), so floating-point error can't hide in the expected value. The tests
 * walk through the incomes or payments dollar by dollar, which catches an error at any edge of a
 * table line in the tested range. Separate expectations cover negative, fractional and very large
 * amounts.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "host/utils/Rounding.h"
#include "wicalc/TaxFormulas.h"

// The tables are worked again here in whole numbers, and compared with the formulas as a form stores them.
namespace WICalculationMgmt {
namespace {

using Exact = std::int64_t;

// 0 and 5 stand for the codes that count as single.
constexpr std::array<signed char, 6> kStatuses{0, 1, 2, 3, 4, 5};

// Adds half a dollar and lets integer division cut off the rest: 150 cents become 2 dollars, 149
// become 1. Division truncates toward zero, so this rounds properly only down to an amount of
// minus half a dollar; the slides end slightly below zero at worst, which gives 0.
double halfUp(Exact amount, Exact unitsPerDollar) {
    const Exact dollars = (amount + unitsPerDollar / 2) / unitsPerDollar;
    return static_cast<double>(dollars);
}

double dollars(Exact amount) {
    return static_cast<double>(amount);
}

// The base is the tax on all the income below the start of the bracket: 10,070 at 4.6% is 463.22,
// stored as 46322.
struct ExactBracket {
    Exact from;
    Exact baseInCents;
};
using ExactSchedule = std::array<ExactBracket, 5>;
// Hundredths of a percent, in the order of the brackets. Dollars times these give ten-thousandths
// of a dollar.
constexpr std::array<Exact, 5> kBasisPoints{460, 615, 650, 675, 775};

// Status 2 and 3 have their own tables. The others, including 0, 4 and 5, share the last one.
ExactSchedule scheduleFor2010(int status) {
    if (status == 2) return {{{0, 0}, {13420, 61732}, {26850, 144327}, {201340, 1278512}, {295550, 1914430}}};
    if (status == 3) return {{{0, 0}, {6710, 30866}, {13420, 72133}, {100670, 639258}, {147770, 957183}}};
    return {{{0, 0}, {10070, 46322}, {20130, 108191}, {151000, 958846}, {221660, 1435801}}};
}

ExactSchedule scheduleFor2011(int status) {
    if (status == 2) return {{{0, 0}, {13580, 62468}, {27150, 145924}, {203650, 1293174}, {298940, 1936381}}};
    if (status == 3) return {{{0, 0}, {6790, 31234}, {13580, 72993}, {101820, 646553}, {149470, 968190}}};
    return {{{0, 0}, {10180, 46828}, {20360, 109435}, {152740, 969905}, {224210, 1452328}}};
}

// Searches from the top bracket down and stops at the first at the latest. With
// upperBoundInclusive, an income equal to a bracket's start still belongs to the bracket below, so
// 10,180 is taxed wholly at 4.6%.
double exactTax(Exact income, const ExactSchedule& schedule, bool upperBoundInclusive) {
    std::size_t i = schedule.size() - 1;
    while (i > 0 && income < schedule[i].from + (upperBoundInclusive ? 1 : 0)) --i;
    // The base is multiplied by 100 to bring cents to the same unit as dollars times basis points.
    // For 61,850 this is 10,819,100 + 650 x 41,720 = 37,937,100, or 3,793.71, which rounds to
    // 3,794.
    return halfUp(schedule[i].baseInCents * 100 + kBasisPoints[i] * (income - schedule[i].from), 10000);
}

TEST(TaxFormulas, TaxIsExactOnEveryTableLineAndEveryDollarAbove) {
    for (const signed char status : kStatuses) {
        const ExactSchedule schedule = scheduleFor2010(status);
        for (Exact income = 100; income <= 320'000; ++income) {
            // Below 100,000 the table taxes the middle of each 100-dollar line, so 61,881 counts
            // as 61,850. From 100,000 on the income itself is taxed.
            const Exact taxed = income < 100'000 ? income - income % 100 + 50 : income;
            ASSERT_EQ(taxFromTaxTable(dollars(income), status), exactTax(taxed, schedule, false))
                << income << ", status " << int{status};
        }
        EXPECT_EQ(taxFromTaxTable(2'147'483'647, status), exactTax(2'147'483'647, schedule, false));
    }
}

// Below 100 the lines are narrower: 20 to 40 is taxed as 30, 1.38, and 40 to 100 as 70, 3.22. The
// regular lines start at 100 with 150 x 4.6% = 6.90, or 7.
TEST(TaxFormulas, TaxTableOpensWithShortLines) {
    const std::pair<double, double> lines[] = {{-500, 0}, {19, 0}, {20, 1}, {39.99, 1},
                                               {40, 3},   {99, 3}, {100, 7}};
    for (const auto& [income, tax] : lines) EXPECT_EQ(taxFromTaxTable(income, 2), tax) << income;
}

TEST(TaxFormulas, NextYearsTaxIsExactOnEveryDollar) {
    for (const signed char status : kStatuses) {
        const ExactSchedule schedule = scheduleFor2011(status);
        EXPECT_EQ(taxFromRateSchedule(-1000, status), 0);
        for (Exact income = 0; income <= 320'000; ++income) {
            ASSERT_EQ(taxFromRateSchedule(dollars(income), status), exactTax(income, schedule, true))
                << income << ", status " << int{status};
        }
    }
}

TEST(TaxFormulas, ScaledScheduleNarrowsEveryBracket) {
    // 5,090 x 4.6% + 5,090 x 6.15% + 19,820 x 6.5%
    EXPECT_NEAR(taxFromScaledRateSchedule(30'000, 1, 0.5), 234.14 + 313.035 + 1288.30, 1e-6);
    // 1,358, 1,357, 17,650 and 9,529 in the first four brackets, and 106 in the last.
    EXPECT_NEAR(taxFromScaledRateSchedule(30'000, 2, 0.1), 62.468 + 83.4555 + 1147.25 + 643.2075 + 8.215,
                1e-6);
    EXPECT_NEAR(taxFromScaledRateSchedule(7'000, 3, 1), 312.34 + 12.915, 1e-6);
    EXPECT_NEAR(taxFromScaledRateSchedule(1'000, 4, 0), 77.5, 1e-6);
    EXPECT_EQ(taxFromScaledRateSchedule(-1'000, 1, 0.5), 0);
}

// Rates are in thousandths of a percent.
double slide(Exact full, Exact rate, Exact excess) {
    // A rate of 12000 is 12%: 9,300 less 12% of 52,340 is 3,019.20, returned as 3,019.
    return halfUp(full * 100'000 - rate * excess, 100'000);
}

// The deduction is read at the middle of a 500-dollar line. For status 3 the line from 8,500 to
// 9,000 is split at 8,940, and its upper piece has its own middle: 8,970 is 30 over, which takes
// 5.93 off 7,960 and gives 7,954. Status 4 starts higher but falls faster, and from 39,184 on it
// shares the formula of the single filers, where both give about 6,207.
double exactDeduction(Exact income, int status) {
    const Exact r = income - income % 500 + 250;
    if (status == 2) return r < 18820 ? 16750 : r < 103499 ? slide(16750, 19778, r - 18820) : 0;
    if (status == 3) {
        if (income < 9000) return income < 8940 ? 7960 : 7954;
        return r < 49187 ? slide(7960, 19778, r - 8940) : 0;
    }
    if (r < 13410) return status == 4 ? 12010 : 9300;
    if (status == 4 && r < 39184) return slide(12010, 22515, r - 13410);
    return r < 90910 ? slide(9300, 12000, r - 13410) : 0;
}

// Works from the income itself instead of the middle of a line. An income of 0 gets no deduction
// here, while exactDeduction() gives it the full amount.
double exactNextYearDeduction(Exact x, int status) {
    if (x <= 0) return 0;
    if (status == 2) return x <= 19039 ? 16940 : x <= 104691 ? slide(16940, 19778, x - 19040) : 0;
    if (status == 3) return x <= 9039 ? 8050 : x <= 49742 ? slide(8050, 19778, x - 9040) : 0;
    if (x <= 13559) return status == 4 ? 12150 : 9410;
    if (status == 4 && x <= 39618) return slide(12150, 22515, x - 13560);
    return x <= 91977 ? slide(9410, 12000, x - 13560) : 0;
}

// The formulas keep the cents, as the last expectation shows with 9,300 - 12% of 340 = 9,259.20,
// so they are rounded before they are compared.
TEST(TaxFormulas, StandardDeductionsAreExactOnEveryDollar) {
    for (const signed char status : kStatuses) {
        EXPECT_EQ(standardDeduction(-1, status), 0);
        EXPECT_EQ(nextYearStandardDeduction(-1, status), 0);
        for (Exact income = 0; income <= 106'000; ++income) {
            ASSERT_EQ(Utils::roundReal(standardDeduction(dollars(income), status)),
                      exactDeduction(income, status))
                << income << ", status " << int{status};
            ASSERT_EQ(Utils::roundReal(nextYearStandardDeduction(dollars(income), status)),
                      exactNextYearDeduction(income, status))
                << income << ", status " << int{status};
        }
    }
    EXPECT_NEAR(standardDeduction(13'500, 1), 9259.2, 1e-6);
}

TEST(TaxFormulas, HomesteadTablesAreExactOnEveryDollar) {
    for (Exact income = -1; income <= 25'000; ++income) {
        // Lines are 115 dollars wide from 8,060 on and are read 57 dollars in. An income of 19,000
        // falls 95 lines up: 8.785% of 10,982 is 965.
        double reduction = income < 8060 ? 0 : halfUp(8785 * ((income - 8060) / 115 * 115 + 57), 100'000);
        // The last line is only 60 dollars wide, so its middle is 16,590 above 8,060 and gives
        // 1,457. From 24,680 on the reduction stays at 1,460.
        if (income >= 24620) reduction = income < 24680 ? 1457 : 1460;
        ASSERT_EQ(homesteadIncomeReduction(dollars(income)), reduction) << income;
    }
    EXPECT_EQ(homesteadIncomeReduction(8059.5), 0);
    // The half dollar counts as a full one here: 8,175 opens the second line, where 8.785% of 172
    // is 15. In the expectation above, 8,059.50 still stays under the threshold.
    EXPECT_EQ(homesteadIncomeReduction(8174.5), 15);

    for (Exact tax = -1; tax <= 1500; ++tax) {
        // Takes 80% of the middle of a 10-dollar line: 435 gives 43 x 8 + 4 = 348. The first line
        // gives 10, and from 1,460 on the credit stays at 1,168.
        const Exact credit = tax <= 0 ? 0 : tax < 10 ? 10 : tax < 1460 ? tax / 10 * 8 + 4 : 1168;
        ASSERT_NEAR(homesteadCredit(dollars(tax)), dollars(credit), 1e-9) << tax;
    }
}

TEST(TaxFormulas, SchoolPropertyTaxCreditsAreExactOnEveryDollar) {
    for (Exact paid = -1; paid <= 13'000; ++paid) {
        const Exact midpoint = paid / 100 * 100 + 50;
        const double withHeat = paid <= 0 ? 0 : paid < 12500 ? halfUp(24 * midpoint, 1000) : 300;
        // The factor 3 applied to dollars gives 3% in cents, so rent of 250 earns 750 cents. The
        // two lowest lines have amounts of their own.
        const Exact withoutHeatCents = paid <= 0 ? 0 : paid < 100 ? 200 : paid < 200 ? 500 : 3 * midpoint;
        // Equals 12% of the middle of a 25-dollar line: 25 is read as 37.50 and earns 450 cents.
        const Exact ownerCents = paid <= 0 ? 0 : paid < 25 ? 200 : paid / 25 * 300 + 150;
        const auto isCents = [](double credit, Exact cents) {
            cents = std::min<Exact>(cents, 30'000);
            // The tolerance alone would let 7.4999999 pass for 7.50, yet it would round to 7 on a
            // form. The second condition demands the right whole dollar as well.
            return std::abs(credit * 100 - dollars(cents)) < 1e-6 &&
                   Utils::roundReal(credit) == halfUp(cents, 100);
        };
        ASSERT_EQ(schoolPropertyTaxCreditForRent(dollars(paid), 0), withHeat) << paid;
        ASSERT_TRUE(isCents(schoolPropertyTaxCreditForRent(dollars(paid), 1), withoutHeatCents)) << paid;
        ASSERT_TRUE(isCents(schoolPropertyTaxCreditForPropertyTax(dollars(paid)), ownerCents)) << paid;
    }
}

}  // namespace
}  // namespace WICalculationMgmt
