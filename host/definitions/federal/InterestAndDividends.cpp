/*
 * Builds the definitions of the federal forms that carry interest and dividend income. Two are
 * statements of one payer kept in cents, two are combined statements kept in whole dollars, and
 * the last is a schedule with a single field. Each builder creates a form from its number, key and
 * title, adds a table of fields and returns the form by value. The builders share no state;
 * federalInterestAndDividends, the one function reachable from other source files, runs them and
 * gathers the results.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The interest received from one payer.
FormDefinition fedInterest() {
    FormDefinition form = federalForm(166, "FedForm166", "Interest statement");
    // Each row gives the field's number, its kind, its key and its label. Numbers belong to the
    // form and follow no sequence: otherInterest1 and otherInterest2 are 17 and 18, but
    // otherInterest3 is 79, so a number has to be looked up and not counted on from its neighbour.
    form.add({
        {3, kBox, "spouse", "The statement is the spouse's"},
        {4, kBox, "joint", "The statement is both spouses'"},
        {77, kBox, "useOtherPayerName", "Show the other payer name"},
        {9, text(40), "payerName", "Payer's name"},
        {10, kCents, "interest", "Interest income"},
        {12, kCents, "usInterest", "Interest on U.S. savings bonds and Treasury obligations"},
        {48, kCents, "taxExemptInterest", "Tax-exempt interest"},
        {83, kCents, "inStateTaxExempt", "Part of the tax-exempt interest that is from this state"},
        {17, kCents, "otherInterest1", "Other taxable interest, first amount"},
        {18, kCents, "otherInterest2", "Other taxable interest, second amount"},
        {53, kCents, "usPartOfInterest", "Part of the taxable interest that is from U.S. obligations"},
        {54, kCents, "otherUSInterest", "Other interest on U.S. obligations"},
        {78, text(40), "otherPayerName", "Other payer name"},
        {79, kCents, "otherInterest3", "Other taxable interest, third amount"},
        {25, kBox, "adjustsUSInterest", "The adjustment is to interest on U.S. obligations"},
        {27, kCents, "adjustment", "Adjustment that reduces the interest"},
    });
    return form;
}

// The dividends received from one payer.
FormDefinition fedDividends() {
    FormDefinition form = federalForm(164, "FedForm164", "Dividend statement");
    // A number means something only together with its form: 54 is a box here but an amount in
    // cents on the interest statement. The U.S. part is held as a percentage, usPercent, where the
    // interest statement holds it as an amount.
    form.add({
        {3, kBox, "spouse", "The statement is the spouse's"},
        {4, kBox, "joint", "The statement is both spouses'"},
        {54, kBox, "paysExemptDividends", "The statement is for exempt-interest dividends"},
        {5, text(40), "payerName", "Payer's name"},
        {6, kCents, "ordinaryDividends", "Ordinary dividends"},
        {40, decimal(2), "usPercent", "Percentage of the dividends from U.S. obligations"},
        {7, kCents, "gains1", "Gains distributed, first amount"},
        {11, kCents, "gains2", "Gains distributed, second amount"},
        {41, kCents, "exemptDividends", "Exempt-interest dividends"},
        {52, kCents, "inStateExempt", "Part of the exempt-interest dividends from this state"},
        {19, kBox, "restrictedStock", "The dividends are on restricted stock"},
        {32, kCents, "adjustment", "Adjustment that reduces the dividends"},
    });
    return form;
}

// Forms 51 and 89: a statement of both interest and dividends from one payer, in whole dollars.
FormDefinition fedCombinedStatement(int number, const char* key, const char* title) {
    // Picks the field number for the form being built: on(209, 130) gives 209 for form 51 and 130
    // for form 89. Anything other than 51 takes the second number, so the function may be called
    // only with 51 or 89.
    const auto on = [number](int form51, int form89) { return number == 51 ? form51 : form89; };
    FormDefinition form = federalForm(number, key, title);
    // Both forms get the same keys, kinds and labels and differ only in their numbers. A new row
    // therefore needs two numbers, form 51's first.
    form.add({
        {on(209, 130), kDollars, "taxExemptInterest", "Tax-exempt interest"},
        {on(367, 146), kBox, "spouse", "The statement is the spouse's"},
        {on(5, 9), text(40), "payerName", "Payer's name"},
        {on(17, 15), kDollars, "interest", "Interest income"},
        {on(341, 139), kDollars, "usInterest", "Part of the interest that is from U.S. obligations"},
        {on(18, 16), kDollars, "ordinaryDividends", "Ordinary dividends"},
        {on(381, 151), kDollars, "usDividends", "Part of the dividends that is from U.S. obligations"},
        {on(383, 153), kDollars, "inStateTaxExempt",
         "Part of the tax-exempt interest that is from this state"},
    });
    return form;
}

// The federal schedule of interest and ordinary dividends.
FormDefinition fedForm3() {
    FormDefinition form = federalForm(3, "FedForm3", "Federal Schedule B");
    form.add({
        {68, kDollars, "excludedBondInterest", "Excludable interest on U.S. savings bonds"},
    });
    return form;
}

}  // namespace

Forms federalInterestAndDividends() {
    // The number passed here also selects the column of field numbers, so it must agree with the
    // key and title beside it.
    return {fedInterest(), fedDividends(), fedCombinedStatement(51, "FedForm51", "Federal form 51"),
            fedCombinedStatement(89, "FedForm89", "Federal form 89"), fedForm3()};
}

}  // namespace Definitions
