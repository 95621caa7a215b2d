#pragma once

// The tables of tax year 2010, and those of 2011 for the estimated tax. Amounts are dollars, and a filing
// status other than 2, 3 and 4 counts as single.
namespace WICalculationMgmt {

// Whole dollars.
double taxFromTaxTable(double income, short filingStatus);
// Next year's tax, in whole dollars.
double taxFromRateSchedule(double income, short filingStatus);
// Next year's tax of a part-year resident or nonresident, whose brackets are narrowed to `ratio` (0 to 1) of
// their width. Not rounded.
double taxFromScaledRateSchedule(double income, short filingStatus, double ratio);

double standardDeduction(double income, signed char filingStatus);
double nextYearStandardDeduction(double income, signed char filingStatus);

// The highest household income that still earns a homestead credit.
inline constexpr double kHomesteadIncomeLimit = 24'679;
// The most property taxes and rent that count towards it.
inline constexpr double kHomesteadTaxLimit = 1'460;

double homesteadIncomeReduction(double householdIncome);
double homesteadCredit(double reducedPropertyTax);

double schoolPropertyTaxCreditForRent(double rent, int heatNotIncluded);
double schoolPropertyTaxCreditForPropertyTax(double propertyTax);

}  // namespace WICalculationMgmt
