#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The federal return's interest, payer by payer and by kind, with totals split by residency.
FormDefinition interestSummary() {
    FormDefinition form = stateForm(2, "StateForm2", "Interest summary");
    // Hidden keys, one for each display line: payer, federal form, copy and line type
    form.addRows("key", "Line key",
                 {
                     {text(79), "Text", "text"},
                 },
                 {
                     {3},  {4},  {5},  {6},  {7},  {8},  {9},  {10}, {11}, {12}, {13}, {14},
                     {15}, {16}, {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26},
                 });
    form.add({
        // Header
        {27, text(40), "taxpayerName", "Your name"},
        {28, text(11), "taxpayerSSN", "Your social security number"},
        {29, text(40), "spouseName", "Spouse's name"},
        {30, text(11), "spouseSSN", "Spouse's social security number"},
    });
    // Display lines
    form.addRows("line", "Line",
                 {
                     {text(40), "Caption", "payer or kind of income"},
                     {kDollars, "PayerTotal", "payer's total"},
                     {kDollars, "Kind", "kind number"},
                     {kDollars, "Amount", "amount"},
                     {kDollars, "StateAmount", "state amount"},
                 },
                 {
                     {31, 32, 33, 34, 35},      {36, 37, 38, 39, 40},      {41, 42, 43, 44, 45},
                     {46, 47, 48, 49, 50},      {51, 52, 53, 54, 55},      {56, 57, 58, 59, 60},
                     {61, 62, 63, 64, 65},      {66, 67, 68, 69, 70},      {71, 72, 73, 74, 75},
                     {76, 77, 78, 79, 80},      {81, 82, 83, 84, 85},      {86, 87, 88, 89, 90},
                     {91, 92, 93, 94, 95},      {96, 97, 98, 99, 100},     {101, 102, 103, 104, 105},
                     {106, 107, 108, 109, 110}, {111, 112, 113, 114, 115}, {116, 117, 118, 119, 120},
                     {121, 122, 123, 124, 125}, {126, 127, 128, 129, 130}, {131, 132, 133, 134, 135},
                     {136, 137, 138, 139, 140}, {141, 142, 143, 144, 145}, {146, 147, 148, 149, 150},
                 });
    form.add({
        // Totals
        {151, kDollars, "regularFederal", "Regular interest: federal"},
        {152, kDollars, "regularResident", "Regular interest: while a resident"},
        {153, kDollars, "regularNonresident", "Regular interest: while a nonresident"},
        {154, kDollars, "usObligationsFederal", "U.S. obligations: federal"},
        {155, kDollars, "usObligationsResident", "U.S. obligations: while a resident"},
        {156, kDollars, "usObligationsNonresident", "U.S. obligations: while a nonresident"},
        {157, kDollars, "excludedBondInterestFederal", "Excluded savings bond interest: federal"},
        {158, kDollars, "excludedBondInterestResident", "Excluded savings bond interest: while a resident"},
        {159, kDollars, "excludedBondInterestNonresident",
         "Excluded savings bond interest: while a nonresident"},
        {160, kDollars, "netUSObligationsFederal", "U.S. obligations after the exclusion: federal"},
        {161, kDollars, "netUSObligationsResident", "U.S. obligations after the exclusion: while a resident"},
        {162, kDollars, "netUSObligationsNonresident",
         "U.S. obligations after the exclusion: while a nonresident"},
        {163, kDollars, "outOfStateFederal", "Out-of-state municipal bonds: federal"},
        {164, kDollars, "outOfStateResident", "Out-of-state municipal bonds: while a resident"},
        {165, kDollars, "outOfStateNonresident", "Out-of-state municipal bonds: while a nonresident"},
        {166, kDollars, "inStateFederal", "In-state municipal bonds: federal"},
        {167, kDollars, "inStateResident", "In-state municipal bonds: while a resident"},
        {168, kDollars, "inStateNonresident", "In-state municipal bonds: while a nonresident"},
    });
    return form;
}

// The federal return's dividends, payer by payer and by kind, with totals split by residency.
FormDefinition dividendSummary() {
    FormDefinition form = stateForm(3, "StateForm3", "Dividend summary");
    // Hidden keys, one for each display line: payer, federal form, copy and line type
    form.addRows("key", "Line key",
                 {
                     {text(79), "Text", "text"},
                 },
                 {
                     {3},  {4},  {5},  {6},  {7},  {8},  {9},  {10}, {11}, {12}, {13}, {14},
                     {15}, {16}, {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26},
                 });
    form.add({
        // Header
        {27, text(40), "taxpayerName", "Your name"},
        {28, text(11), "taxpayerSSN", "Your social security number"},
        {29, text(40), "spouseName", "Spouse's name"},
        {30, text(11), "spouseSSN", "Spouse's social security number"},
    });
    // Display lines
    form.addRows("line", "Line",
                 {
                     {text(40), "Caption", "payer or kind of income"},
                     {kDollars, "PayerTotal", "payer's total"},
                     {kDollars, "Kind", "kind number"},
                     {kDollars, "Amount", "amount"},
                     {kDollars, "StateAmount", "state amount"},
                 },
                 {
                     {31, 32, 33, 34, 35},      {36, 37, 38, 39, 40},      {41, 42, 43, 44, 45},
                     {46, 47, 48, 49, 50},      {51, 52, 53, 54, 55},      {56, 57, 58, 59, 60},
                     {61, 62, 63, 64, 65},      {66, 67, 68, 69, 70},      {71, 72, 73, 74, 75},
                     {76, 77, 78, 79, 80},      {81, 82, 83, 84, 85},      {86, 87, 88, 89, 90},
                     {91, 92, 93, 94, 95},      {96, 97, 98, 99, 100},     {101, 102, 103, 104, 105},
                     {106, 107, 108, 109, 110}, {111, 112, 113, 114, 115}, {116, 117, 118, 119, 120},
                     {121, 122, 123, 124, 125}, {126, 127, 128, 129, 130}, {131, 132, 133, 134, 135},
                     {136, 137, 138, 139, 140}, {141, 142, 143, 144, 145}, {146, 147, 148, 149, 150},
                 });
    form.add({
        // Totals
        {151, kDollars, "regularFederal", "Regular dividends: federal"},
        {152, kDollars, "regularResident", "Regular dividends: while a resident"},
        {153, kDollars, "regularNonresident", "Regular dividends: while a nonresident"},
        {154, kDollars, "usObligationsFederal", "U.S. obligations: federal"},
        {155, kDollars, "usObligationsResident", "U.S. obligations: while a resident"},
        {156, kDollars, "usObligationsNonresident", "U.S. obligations: while a nonresident"},
        {157, kDollars, "outOfStateFederal", "Out-of-state municipal bond funds: federal"},
        {158, kDollars, "outOfStateResident", "Out-of-state municipal bond funds: while a resident"},
        {159, kDollars, "outOfStateNonresident", "Out-of-state municipal bond funds: while a nonresident"},
        {160, kDollars, "inStateFederal", "In-state municipal bond funds: federal"},
        {161, kDollars, "inStateResident", "In-state municipal bond funds: while a resident"},
        {162, kDollars, "inStateNonresident", "In-state municipal bond funds: while a nonresident"},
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
        // Income
        {26, kDollars, "w2WagesFederal", "Wages on Forms W-2: federal"},
        {27, kDollars, "w2WagesResident", "Wages on Forms W-2: while a resident"},
        {28, kDollars, "w2WagesNonresident", "Wages on Forms W-2: while a nonresident"},
        {29, kDollars, "otherWagesFederal", "Wages not on a Form W-2: federal"},
        {30, kDollars, "otherWagesResident", "Wages not on a Form W-2: while a resident"},
        {31, kDollars, "otherWagesNonresident", "Wages not on a Form W-2: while a nonresident"},
        {32, kDollars, "totalWagesFederal", "Total wages: federal"},
        {33, kDollars, "totalWagesResident", "Total wages: while a resident"},
        {34, kDollars, "totalWagesNonresident", "Total wages: while a nonresident"},
        {35, kDollars, "interestFederal", "Taxable interest: federal"},
        {36, kDollars, "dividendsFederal", "Ordinary dividends: federal"},
        {37, kDollars, "stateRefundFederal", "Taxable state refund: federal"},
        {38, kDollars, "stateRefundResident", "Taxable state refund: while a resident"},
        {39, kDollars, "stateRefundNonresident", "Taxable state refund: while a nonresident"},
        {40, kDollars, "alimonyReceivedFederal", "Alimony received: federal"},
        {41, kDollars, "alimonyReceivedResident", "Alimony received: while a resident"},
        {42, kDollars, "alimonyReceivedNonresident", "Alimony received: while a nonresident"},
        {43, kDollars, "businessIncomeFederal", "Business income or loss: federal"},
        {44, kDollars, "businessIncomeResident", "Business income or loss: while a resident"},
        {45, kDollars, "businessIncomeNonresident", "Business income or loss: while a nonresident"},
        {46, kDollars, "capitalGainFederal", "Capital gain or loss: federal"},
        {47, kDollars, "capitalGainResident", "Capital gain or loss: while a resident"},
        {48, kDollars, "capitalGainNonresident", "Capital gain or loss: while a nonresident"},
        {49, kDollars, "otherGainsFederal", "Other gains or losses: federal"},
        {50, kDollars, "otherGainsResident", "Other gains or losses: while a resident"},
        {51, kDollars, "otherGainsNonresident", "Other gains or losses: while a nonresident"},
        {52, kDollars, "iraDistributionsFederal", "Taxable IRA distributions: federal"},
        {53, kDollars, "iraDistributionsResident", "Taxable IRA distributions: while a resident"},
        {54, kDollars, "iraDistributionsNonresident", "Taxable IRA distributions: while a nonresident"},
        {55, kDollars, "pensionsFederal", "Taxable pensions: federal"},
        {56, kDollars, "pensionsResident", "Taxable pensions: while a resident"},
        {57, kDollars, "pensionsNonresident", "Taxable pensions: while a nonresident"},
        {58, kDollars, "rentsAndRoyaltiesFederal", "Rents, royalties and partnerships: federal"},
        {59, kDollars, "rentsAndRoyaltiesResident", "Rents, royalties and partnerships: while a resident"},
        {60, kDollars, "rentsAndRoyaltiesNonresident",
         "Rents, royalties and partnerships: while a nonresident"},
        {61, kDollars, "farmIncomeFederal", "Farm income or loss: federal"},
        {62, kDollars, "farmIncomeResident", "Farm income or loss: while a resident"},
        {63, kDollars, "farmIncomeNonresident", "Farm income or loss: while a nonresident"},
        {64, kDollars, "unemploymentFederal", "Unemployment compensation: federal"},
        {65, kDollars, "unemploymentResident", "Unemployment compensation: while a resident"},
        {66, kDollars, "unemploymentNonresident", "Unemployment compensation: while a nonresident"},
        {67, kDollars, "socialSecurityFederal", "Taxable social security: federal"},
        {68, kDollars, "socialSecurityResident", "Taxable social security: while a resident"},
        {69, kDollars, "socialSecurityNonresident", "Taxable social security: while a nonresident"},
        {70, kDollars, "otherIncomeFederal", "Other income: federal"},
        {71, kDollars, "otherIncomeResident", "Other income: while a resident"},
        {72, kDollars, "otherIncomeNonresident", "Other income: while a nonresident"},
        {73, kDollars, "totalIncomeFederal", "Total income: federal"},
        {74, kDollars, "totalIncomeResident", "Total income: while a resident"},
        {75, kDollars, "totalIncomeNonresident", "Total income: while a nonresident"},
        // Adjustments
        {116, kDollars, "educatorExpensesFederal", "Educator expenses: federal"},
        {117, kDollars, "educatorExpensesResident", "Educator expenses: while a resident"},
        {118, kDollars, "educatorExpensesNonresident", "Educator expenses: while a nonresident"},
        {10504, kDollars, "reservistExpensesFederal", "Reservists' business expenses: federal"},
        {10505, kDollars, "reservistExpensesResident", "Reservists' business expenses: while a resident"},
        {10506, kDollars, "reservistExpensesNonresident",
         "Reservists' business expenses: while a nonresident"},
        {85, kDollars, "hsaDeductionFederal", "Health savings account deduction: federal"},
        {86, kDollars, "hsaDeductionResident", "Health savings account deduction: while a resident"},
        {87, kDollars, "hsaDeductionNonresident", "Health savings account deduction: while a nonresident"},
        {88, kDollars, "movingExpensesFederal", "Moving expenses: federal"},
        {89, kDollars, "movingExpensesResident", "Moving expenses: while a resident"},
        {90, kDollars, "movingExpensesNonresident", "Moving expenses: while a nonresident"},
        {91, kDollars, "halfSelfEmploymentTaxFederal", "Half of self-employment tax: federal"},
        {92, kDollars, "halfSelfEmploymentTaxResident", "Half of self-employment tax: while a resident"},
        {93, kDollars, "halfSelfEmploymentTaxNonresident",
         "Half of self-employment tax: while a nonresident"},
        {97, kDollars, "taxpayerRetirementPlanFederal", "Your self-employed retirement plan: federal"},
        {98, kDollars, "taxpayerRetirementPlanResident",
         "Your self-employed retirement plan: while a resident"},
        {99, kDollars, "taxpayerRetirementPlanNonresident",
         "Your self-employed retirement plan: while a nonresident"},
        {100, kDollars, "spouseRetirementPlanFederal", "Spouse's self-employed retirement plan: federal"},
        {101, kDollars, "spouseRetirementPlanResident",
         "Spouse's self-employed retirement plan: while a resident"},
        {102, kDollars, "spouseRetirementPlanNonresident",
         "Spouse's self-employed retirement plan: while a nonresident"},
        {94, kDollars, "healthInsuranceFederal", "Self-employed health insurance: federal"},
        {95, kDollars, "healthInsuranceResident", "Self-employed health insurance: while a resident"},
        {96, kDollars, "healthInsuranceNonresident", "Self-employed health insurance: while a nonresident"},
        {103, kDollars, "earlyWithdrawalPenaltyFederal", "Penalty on early withdrawal: federal"},
        {104, kDollars, "earlyWithdrawalPenaltyResident", "Penalty on early withdrawal: while a resident"},
        {105, kDollars, "earlyWithdrawalPenaltyNonresident",
         "Penalty on early withdrawal: while a nonresident"},
        {106, kDollars, "alimonyPaidFederal", "Alimony paid: federal"},
        {107, kDollars, "alimonyPaidResident", "Alimony paid: while a resident"},
        {108, kDollars, "alimonyPaidNonresident", "Alimony paid: while a nonresident"},
        {76, kDollars, "taxpayerIRADeductionFederal", "Your IRA deduction: federal"},
        {77, kDollars, "taxpayerIRADeductionResident", "Your IRA deduction: while a resident"},
        {78, kDollars, "taxpayerIRADeductionNonresident", "Your IRA deduction: while a nonresident"},
        {79, kDollars, "spouseIRADeductionFederal", "Spouse's IRA deduction: federal"},
        {80, kDollars, "spouseIRADeductionResident", "Spouse's IRA deduction: while a resident"},
        {81, kDollars, "spouseIRADeductionNonresident", "Spouse's IRA deduction: while a nonresident"},
        {82, kDollars, "studentLoanInterestFederal", "Student loan interest: federal"},
        {83, kDollars, "studentLoanInterestResident", "Student loan interest: while a resident"},
        {84, kDollars, "studentLoanInterestNonresident", "Student loan interest: while a nonresident"},
        {119, kDollars, "tuitionAndFeesFederal", "Tuition and fees: federal"},
        {120, kDollars, "tuitionAndFeesResident", "Tuition and fees: while a resident"},
        {121, kDollars, "tuitionAndFeesNonresident", "Tuition and fees: while a nonresident"},
        {23071, kDollars, "domesticProductionFederal", "Domestic production deduction: federal"},
        {23072, kDollars, "domesticProductionResident", "Domestic production deduction: while a resident"},
        {23073, kDollars, "domesticProductionNonresident",
         "Domestic production deduction: while a nonresident"},
        {109, kDollars, "otherAdjustmentsFederal", "Other adjustments: federal"},
        {110, kDollars, "otherAdjustmentsResident", "Other adjustments: while a resident"},
        {111, kDollars, "otherAdjustmentsNonresident", "Other adjustments: while a nonresident"},
        {112, kDollars, "totalAdjustmentsFederal", "Total adjustments: federal"},
        {113, kDollars, "totalAdjustmentsResident", "Total adjustments: while a resident"},
        {114, kDollars, "totalAdjustmentsNonresident", "Total adjustments: while a nonresident"},
        {115, kDollars, "adjustedGrossIncome", "Federal adjusted gross income"},
    });
    return form;
}

}  // namespace

Forms stateSummaries() {
    return {interestSummary(), dividendSummary(), incomeSummary()};
}

}  // namespace Definitions
