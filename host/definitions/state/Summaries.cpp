/*
 * Lays out the interest, dividend and income summaries, which split federal amounts by the filers'
 * residency. The first two share a helper that uses the numbers from 3 to 150, and each then adds
 * its own totals from 151 on. The income summary has fields for the results of both, so figures
 * pass from the first two forms to the third. A residency line is given by its first number and
 * takes three in a row.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// What the interest and dividend summaries have in common: 24 display lines, their keys and the header.
void addDisplayLines(FormDefinition& form) {
    // A line's hidden key holds its payer, federal form, copy and line type
    form.addRowRuns("key", "Line key", {{unprinted(text(79)), "Text", "text"}}, {{3, 26}});
    form.add({
        {27, text(40), "taxpayerName", "Your name"},
        {28, text(11), "taxpayerSSN", "Your social security number"},
        {29, text(40), "spouseName", "Spouse's name"},
        {30, text(11), "spouseSSN", "Spouse's social security number"},
    });
    const Columns line = {
        {text(40), "Caption", "payer or kind of income"},
        {kDollars, "PayerTotal", "payer's total"},
        {kDollars, "Kind", "kind number"},
        {kDollars, "Amount", "amount"},
        {kDollars, "StateAmount", "state amount"},
    };
    form.addRowRuns("line", "Line", line, {{31, 150}});
}

// The federal return's interest, payer by payer and by kind, with totals split by residency.
FormDefinition interestSummary() {
    FormDefinition form = stateForm(2, "StateForm2", "Interest summary");
    addDisplayLines(form);
    // The exclusion stands between the gross and the net line: U.S. obligations of 1,000 with 200
    // excluded leave 800. Starts are three apart, so the last line takes 166 to 168.
    form.addResidencyLines({
        {151, "regular", "Regular interest"},
        {154, "usObligations", "U.S. obligations"},
        {157, "excludedBondInterest", "Excluded savings bond interest"},
        {160, "netUSObligations", "U.S. obligations after the exclusion"},
        {163, "outOfState", "Out-of-state municipal bonds"},
        {166, "inState", "In-state municipal bonds"},
    });
    return form;
}

// The federal return's dividends, payer by payer and by kind, with totals split by residency.
FormDefinition dividendSummary() {
    FormDefinition form = stateForm(3, "StateForm3", "Dividend summary");
    addDisplayLines(form);
    // Number 157 means out-of-state funds here but the bond exclusion on the interest summary, so
    // the totals of the two forms cannot be matched by number.
    form.addResidencyLines({
        {151, "regular", "Regular dividends"},
        {154, "usObligations", "U.S. obligations"},
        {157, "outOfState", "Out-of-state municipal bond funds"},
        {160, "inState", "In-state municipal bond funds"},
    });
    return form;
}

// The federal income and adjustments, line by line, split by residency.
FormDefinition incomeSummary() {
    FormDefinition form = stateForm(4, "StateForm4", "Income summary");
    form.add({
        {7, kDollars, "lastResidencyCode", "Residency code of the last calculation"},
        // Carried from the interest and dividend summaries
        {8, kDollars, "interestFullYear", "Interest: full-year resident"},
        {9, kDollars, "interestResident", "Interest: while a resident"},
        {10, kDollars, "interestNonresident", "Interest: while a nonresident"},
        {11, kDollars, "dividendsFullYear", "Dividends: full-year resident"},
        {12, kDollars, "dividendsResident", "Dividends: while a resident"},
        {13, kDollars, "dividendsNonresident", "Dividends: while a nonresident"},
        // Header
        {22, text(40), "taxpayerName", "Your name"},
        {23, text(11), "taxpayerSSN", "Your social security number"},
        {24, text(40), "spouseName", "Spouse's name"},
        {25, text(11), "spouseSSN", "Spouse's social security number"},
    });
    // Income
    form.addResidencyLines({
        {26, "w2Wages", "Wages on Forms W-2"},
        {29, "otherWages", "Wages not on a Form W-2"},
        {32, "totalWages", "Total wages"},
    });
    // Interest and dividends have only a federal amount here because fields 8 to 13 already hold
    // their split. As a residency line, 35 would take 35 to 37 and run into the dividends and the
    // state refund.
    form.add({
        {35, kDollars, "interestFederal", "Taxable interest: federal"},
        {36, kDollars, "dividendsFederal", "Ordinary dividends: federal"},
    });
    form.addResidencyLines({
        {37, "stateRefund", "Taxable state refund"},
        {40, "alimonyReceived", "Alimony received"},
        {43, "businessIncome", "Business income or loss"},
        {46, "capitalGain", "Capital gain or loss"},
        {49, "otherGains", "Other gains or losses"},
        {52, "iraDistributions", "Taxable IRA distributions"},
        {55, "pensions", "Taxable pensions"},
        {58, "rentsAndRoyalties", "Rents, royalties and partnerships"},
        {61, "farmIncome", "Farm income or loss"},
        {64, "unemployment", "Unemployment compensation"},
        {67, "socialSecurity", "Taxable social security"},
        {70, "otherIncome", "Other income"},
        {73, "totalIncome", "Total income"},
    });
    // Adjustments
    form.addResidencyLines({
        {116, "educatorExpenses", "Educator expenses"},
        {10504, "reservistExpenses", "Reservists' business expenses"},
        {85, "hsaDeduction", "Health savings account deduction"},
        {88, "movingExpenses", "Moving expenses"},
        {91, "halfSelfEmploymentTax", "Half of self-employment tax"},
        {97, "taxpayerRetirementPlan", "Your self-employed retirement plan"},
        {100, "spouseRetirementPlan", "Spouse's self-employed retirement plan"},
        {94, "healthInsurance", "Self-employed health insurance"},
        {103, "earlyWithdrawalPenalty", "Penalty on early withdrawal"},
        {106, "alimonyPaid", "Alimony paid"},
        {76, "taxpayerIRADeduction", "Your IRA deduction"},
        {79, "spouseIRADeduction", "Spouse's IRA deduction"},
        {82, "studentLoanInterest", "Student loan interest"},
        {119, "tuitionAndFees", "Tuition and fees"},
        {23071, "domesticProduction", "Domestic production deduction"},
        {109, "otherAdjustments", "Other adjustments"},
        {112, "totalAdjustments", "Total adjustments"},
    });
    // This is a single amount, since total adjustments end at 114 and educator expenses start at
    // 116. Total income of 60,000 less adjustments of 4,000 gives 56,000.
    form.add({
        {115, kDollars, "adjustedGrossIncome", "Federal adjusted gross income"},
    });
    return form;
}

}  // namespace

Forms stateSummaries() {
    return {interestSummary(), dividendSummary(), incomeSummary()};
}

}  // namespace Definitions
