#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The federal itemized deductions.
FormDefinition fedItemized() {
    FormDefinition form = federalForm(2, "FedForm2", "Federal Schedule A");
    form.add({
        {7, kDollars, "medicalExpenses", "Medical and dental expenses"},
        {9, kDollars, "medicalDeduction", "Medical and dental expenses above 7.5% of income"},
        {17, kDollars},
        {44668, kDollars, "mortgageInsurancePremiums", "Qualified mortgage insurance premiums"},
        {38, kDollars, "interestPaid", "Total interest you paid"},
        {170, kDollars},
        {43, kDollars},
        {44, kDollars, "giftsToCharity", "Total gifts to charity"},
        {45, kDollars, "casualtyLosses", "Casualty and theft losses"},
    });
    return form;
}

// The profit or loss of one business other than a farm.
FormDefinition fedBusiness() {
    FormDefinition form = federalForm(7, "FedForm7", "Federal Schedule C");
    form.add({
        {175, kBox, "taxpayer", "The business is yours"},
        {176, kBox, "spouse", "The business is the spouse's"},
        {183, kDollars, "grossReceipts", "Gross receipts"},
    });
    return form;
}

// The profit or loss of one farm.
FormDefinition fedFarm() {
    FormDefinition form = federalForm(16, "FedForm16", "Federal Schedule F");
    form.add({
        {122, kBox, "taxpayer", "The farm is yours"},
        {123, kBox, "spouse", "The farm is the spouse's"},
        {15, kBox},
        // The income lines that make up gross receipts
        {19, kDollars, "receipts1", "Farm receipts, amount 1"},
        {22, kDollars, "receipts2", "Farm receipts, amount 2"},
        {23, kDollars, "receipts3", "Farm receipts, amount 3"},
        {25, kDollars, "receipts4", "Farm receipts, amount 4"},
        {27, kDollars, "receipts5", "Farm receipts, amount 5"},
        {30, kDollars, "receipts6", "Farm receipts, amount 6"},
        {34, kDollars, "receipts7", "Farm receipts, amount 7"},
        // Totals
        {36, kDollars, "grossIncome", "Gross income"},
        {71, kDollars, "totalExpenses", "Total expenses"},
    });
    return form;
}

// A federal form whose amount, totalled over its copies, marks a box of the information worksheet.
FormDefinition fedForm28() {
    FormDefinition form = federalForm(28, "FedForm28", "Federal form 28");
    form.add({
        {19, kDollars},
    });
    return form;
}

// A dated amount that counts toward the yearly limit of 25,000 for 2003 to 2009.
FormDefinition fedForm31() {
    FormDefinition form = federalForm(31, "FedForm31", "Federal form 31");
    form.add({
        {3, kDate, "date", "Date"},
        {135, kDollars, "amount", "Amount"},
    });
    return form;
}

// A federal form with one amount that the information worksheet repeats.
FormDefinition fedForm38() {
    FormDefinition form = federalForm(38, "FedForm38", "Federal form 38");
    form.add({
        {57, kDollars},
    });
    return form;
}

// The federal tax on one filer's lump-sum distribution.
FormDefinition fedForm39() {
    FormDefinition form = federalForm(39, "FedForm39", "Form 4972");
    form.add({
        {14, kDollars, "capitalGainPart", "Capital gain part of the distribution"},
        {121, kDollars, "ordinaryIncomePart", "Ordinary income part of the distribution"},
        {129, kDollars, "federalEstateTax", "Federal estate tax on the distribution"},
    });
    return form;
}

// The parts of the federal additional tax on retirement plans that Wisconsin leaves out.
FormDefinition fedForm40() {
    FormDefinition form = federalForm(40, "FedForm40", "Federal form 40");
    form.add({
        {245, kDollars, "excludedTax1", "Additional tax that Wisconsin leaves out, first amount"},
        {11334, kDollars, "excludedTax2", "Additional tax that Wisconsin leaves out, second amount"},
    });
    return form;
}

// A parent's election to report one child's interest and dividends.
FormDefinition fed8814() {
    FormDefinition form = federalForm(49, "Fed8814", "Form 8814");
    form.add({
        {16, kDollars, "childIncome", "Child's income included on your return"},
        {48, kDollars, "capitalGainDistributions", "Child's capital gain distributions"},
    });
    return form;
}

// The amounts behind several lines of Form 1040.
FormDefinition fedForm57() {
    FormDefinition form = federalForm(57, "FedForm57", "Federal form 57");
    form.add({
        {267, kDollars},
        {81, kDollars, "", "Other earned income, first amount"},
        {90, kDollars, "", "Other earned income, second amount"},
        {91, kDollars, "", "Other earned income, third amount"},
        {97, kDollars, "netOperatingLoss2", "Net operating loss, second amount"},
        {98, kDollars, "netOperatingLoss1", "Net operating loss, first amount"},
        {49, kDollars, "", "Adjustment to earned income, first amount"},
        {122, kDollars, "", "Adjustment to earned income, second amount"},
        {279, kDollars, "", "Adjustment to earned income, third amount"},
        {136, kDollars, "", "Other tax on retirement plans, first amount"},
        {253, kDollars, "", "Other tax on retirement plans, second amount"},
        {324, kDollars, "form8885Amount", "Health coverage tax credit from Form 8885"},
    });
    return form;
}

// The social security benefits of a filer of Form 1040EZ.
FormDefinition fedForm71() {
    FormDefinition form = federalForm(71, "FedForm71", "Federal form 71");
    form.add({
        {10, kDollars, "socialSecurityBenefits", "Gross social security benefits"},
    });
    return form;
}

// A federal form of which only its presence matters.
FormDefinition fedForm111() {
    return federalForm(111, "FedForm111", "Federal form 111");
}

// A federal form of which only its presence matters.
FormDefinition fedForm117() {
    return federalForm(117, "FedForm117", "Federal form 117");
}

// A dated amount that counts toward the yearly limit of 25,000 for 2003 to 2009.
FormDefinition fedForm126() {
    FormDefinition form = federalForm(126, "FedForm126", "Federal form 126");
    form.add({
        {33, kDate, "date", "Date"},
        {36, kDollars, "amount", "Amount"},
    });
    return form;
}

// The parts of wages that do not count toward a dependent's standard deduction.
FormDefinition fedForm181() {
    FormDefinition form = federalForm(181, "FedForm181", "Federal form 181");
    form.add({
        {18, kDollars, "excludedWages1", "Wages that are not earned income, first amount"},
        {19, kDollars, "excludedWages2", "Wages that are not earned income, second amount"},
    });
    return form;
}

// Health savings accounts: copy 1 is the taxpayer's, copy 2 the spouse's.
FormDefinition fedForm10297() {
    FormDefinition form = federalForm(10297, "FedForm10297", "Form 8889");
    form.add({
        {10201, kDollars, "employerContributions", "Employer contributions to the health savings account"},
    });
    return form;
}

}  // namespace

Forms federalOtherForms() {
    return {fedItemized(), fedBusiness(), fedFarm(),    fedForm28(),   fedForm31(), fedForm38(),
            fedForm39(),   fedForm40(),   fed8814(),    fedForm57(),   fedForm71(), fedForm111(),
            fedForm117(),  fedForm126(),  fedForm181(), fedForm10297()};
}

}  // namespace Definitions
