#pragma once

#include "wicalc/MainFormContext.h"

// The rules on income, deductions and exemptions that Form 1 and Form 1NPR share.
namespace WICalculationMgmt {

// State and municipal interest, received directly or through a fund.
double totalMunicipalInterest(const FormContext& c);

constexpr double disabilityExclusionLimit(bool joint) {
    return joint ? 10400 : 5200;
}

// Unemployment compensation is taxed up to this share of the income above the base amount.
inline constexpr double kTaxedShareOfExcessIncome = 0.5;
// `sharedHome`: married, filing without the spouse, and not living apart all year.
constexpr double unemploymentBaseAmount(bool joint, bool sharedHome) {
    if (joint) return 18000;
    return sharedHome ? 0 : 12000;
}

// A dependent's standard deduction is at most the earned income plus the addition, or the minimum if more.
inline constexpr double kDependentDeductionAddition = 300;
inline constexpr double kDependentDeductionMinimum = 950;

struct ExemptionLines {
    FieldID personalExemptions;
    FieldID dependentExemptions;
    FieldID exemptionCount;
    FieldID basicExemptions;
    FieldID age65Taxpayer;
    FieldID age65Spouse;
    FieldID age65Count;
    FieldID ageExemptionAmount;
    FieldID ageExemptions;
    FieldID totalExemptions;
    FieldID exemptions;
};

void figureExemptions(const MainFormContext& c, const ExemptionLines& lines);

}  // namespace WICalculationMgmt
