#pragma once

#include "wicalc/MainFormContext.h"

// The credits against the tax, and the other taxes, that Form 1 and Form 1NPR share.
namespace WICalculationMgmt {

// One filer's entry.
void limitArmedForcesCredit(TaxForm& form, bool mayClaim, FieldID credit);

struct SchoolPropertyTaxLines {
    FieldID rentHeatIncluded;
    FieldID rentHeatNotIncluded;
    FieldID rentersCredit;
    FieldID propertyTaxesPaid;
    FieldID homeownersCredit;
    FieldID total;
};

// Spouses who file apart have half the limit each.
void figureSchoolPropertyTaxCredit(const MainFormContext& c, const SchoolPropertyTaxLines& lines,
                                   bool filesApart);

// The whole tax on a low income. Over the next $1,000 of income it is a falling share of what
// `earlierCredits` leave of the tax.
double workingFamiliesCreditFor(bool joint, double income, double tax, double earlierCredits);

struct OtherStateLines {
    FieldID taxPaid;
    FieldID code;
    FieldID credit;
    // These are boxes of the form that holds the answers.
    FieldID namedByAbbreviation;
    FieldID code99;
    FieldID code88;
    FieldID code77;
};

void takeOtherStateCredit(const MainFormContext& c, const OtherStateLines& lines, const FormView& answers);

struct UseTaxLines {
    FieldID purchases;
    FieldID purchasesAtLowerRate;
    FieldID purchasesAtHigherRate;
    FieldID useTax;
};

void figureUseTax(const MainFormContext& c, const UseTaxLines& lines);

struct RetirementPenaltyLines {
    FieldID federalPenalty;
    FieldID other1;
    FieldID other2;
    FieldID other3;
    FieldID other4;
    FieldID other5;
    FieldID total;
    FieldID exempt;
    FieldID added1;
    FieldID added2;
    FieldID net;
    FieldID base;
    FieldID penalty;
};

// The caller has filled or opened `other5` and opened the two added lines.
void figureRetirementPenalty(const MainFormContext& c, const RetirementPenaltyLines& lines, bool applies);

}  // namespace WICalculationMgmt
