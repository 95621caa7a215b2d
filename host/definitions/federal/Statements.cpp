/*
 * Defines the statements that employers and payers issue: wages, gambling winnings, retirement
 * distributions, government payments and miscellaneous income. Amounts are kept in cents, unlike
 * the whole dollars of the main returns. Each builder creates one form and fills it from a table;
 * the wage statement also uses addRows, which describes its repeated state lines once and lists
 * their numbers separately. federalStatements returns the five forms as one list.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The wage and tax statement of one employer.
FormDefinition fedW2() {
    FormDefinition form = federalForm(52, "FedW2", "Form W-2");
    form.add({
        {21, kCents, "wages", "Box 1: Wages, tips and other compensation"},
    });
    form.addRows("state", "State line",
                 {
                     {text(2), "Code", "state"},
                     {text(20), "EmployerID", "employer's state ID number"},
                     {kCents, "Wages", "state wages"},
                     {kCents, "TaxWithheld", "state income tax"},
                     {kCents, "LocalWages", "local wages"},
                     {kCents, "LocalTax", "local income tax"},
                     {text(20), "Locality", "locality name"},
                 },
                 {
                     {34, 8, 33, 32, 36, 35, 37},
                     {99, 107, 98, 97, 101, 100, 102},
                     {27781, 27782, 27783, 27784, 27785, 27786, 27787},
                     {27788, 27789, 27790, 27791, 27792, 27793, 27794},
                 });
    // The same number marks the spouse's statement on four of these five forms. On the main
    // returns 90001 is the filing status, so the form has to be known before the number is read.
    form.add({
        {90001, kBox, "spouse", "The statement is the spouse's"},
    });
    return form;
}

// A statement of gambling winnings.
FormDefinition fedW2G() {
    FormDefinition form = federalForm(54, "FedW2G", "Form W-2G");
    form.add({
        {12, kCents, "winnings", "Gross winnings"},
        {28, text(2), "stateCode", "State"},
        {25, kCents, "stateTaxWithheld", "State income tax withheld"},
        {90001, kBox, "spouse", "The statement is the spouse's"},
    });
    return form;
}

// A statement of distributions from a pension, annuity or retirement plan.
FormDefinition fed1099R() {
    FormDefinition form = federalForm(84, "Fed1099R", "Form 1099-R");
    form.add({
        {4, kCents, "grossDistribution", "Gross distribution"},
        {30, kCents, "state1TaxWithheld", "State line 1: state tax withheld"},
        {33, text(2), "state1Code", "State line 1: state"},
        {134, kCents, "state1Distribution", "State line 1: state distribution"},
        {168, kCents, "state2TaxWithheld", "State line 2: state tax withheld"},
        {169, text(2), "state2Code", "State line 2: state"},
        {171, kCents, "state2Distribution", "State line 2: state distribution"},
        {64, kCents, "state1LocalTax", "State line 1: local tax withheld"},
        {65, text(20), "state1Locality", "State line 1: locality name"},
        {172, kCents, "state2LocalTax", "State line 2: local tax withheld"},
        {173, text(20), "state2Locality", "State line 2: locality name"},
        {90001, kBox, "spouse", "The statement is the spouse's"},
    });
    return form;
}

// A statement of unemployment compensation and other government payments.
FormDefinition fed1099G() {
    FormDefinition form = federalForm(165, "Fed1099G", "Form 1099-G");
    // Ownership is marked by two boxes, 22 for the taxpayer and 23 for the spouse, instead of the
    // single box at 90001 on the other statements. The state comes before its tax in the table
    // although its number, 17, is the higher one.
    form.add({
        {5, text(11), "recipientSSN", "Recipient's social security number"},
        {22, kBox, "taxpayer", "The statement is yours"},
        {23, kBox, "spouse", "The statement is the spouse's"},
        {25, kBox},
        // Payer
        {10, text(40), "payerName", "Payer's name"},
        {29, text(40)},
        {30, text(35), "payerStreet", "Payer's street address"},
        {31, text(22), "payerCity", "Payer's city"},
        {32, text(2), "payerState", "Payer's state"},
        {33, text(10), "payerZip", "Payer's ZIP code"},
        {34, text(14), "payerPhone", "Payer's telephone number"},
        {26, text(11), "payerID", "Payer's federal identification number"},
        // Recipient
        {20719, text(20)},
        {20720, text(20)},
        {20721, text(20)},
        {20722, text(20)},
        {35, text(35), "recipientStreet", "Recipient's street address"},
        {37, text(22), "recipientCity", "Recipient's city"},
        {38, text(2), "recipientState", "Recipient's state"},
        {39, text(10), "recipientZip", "Recipient's ZIP code"},
        {40, text(20)},
        // Amounts
        {11, kCents, "unemployment", "Unemployment compensation"},
        {12, kCents},
        {13, kCents},
        {14, kCents},
        {15, kCents},
        {24555, kCents},
        {18, kCents},
        {19, kCents},
        {20, kCents},
        {17, text(2), "stateCode", "Box 10a: State"},
        {16, kCents, "stateTaxWithheld", "State income tax withheld"},
    });
    return form;
}

// A statement of miscellaneous income.
FormDefinition fed1099Misc() {
    FormDefinition form = federalForm(110, "Fed1099Misc", "Form 1099-MISC");
    // The state line keys match those of Form 1099-R, but the numbers differ, with state1Code at
    // 46 here and 33 there. These lines carry no distribution and no local tax.
    form.add({
        {21, text(40), "", "Entry that calls for attaching the statement"},
        {45, kCents, "state1TaxWithheld", "State line 1: state tax withheld"},
        {46, text(2), "state1Code", "State line 1: state"},
        {132, kCents, "state2TaxWithheld", "State line 2: state tax withheld"},
        {133, text(2), "state2Code", "State line 2: state"},
        {90001, kBox, "spouse", "The statement is the spouse's"},
    });
    return form;
}

}  // namespace

Forms federalStatements() {
    // Each form appears once here, however many statements a filer has; the definition describes
    // the layout and holds no amounts.
    return {fedW2(), fedW2G(), fed1099R(), fed1099G(), fed1099Misc()};
}

}  // namespace Definitions
