/*
 * Defines the estimated tax worksheet with its four vouchers, the name and address form, a form
 * that is only printed and the voucher for the amount owed. These forms repeat names, addresses
 * and amounts for payment or electronic filing, so many keys recur from form to form under
 * different numbers. Each builder fills one form, and stateVouchers returns all four in a fixed
 * order.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// Next year's estimated tax, its installments and the four payment vouchers.
FormDefinition estimatedTax() {
    FormDefinition form = stateForm(266, "WIEstimatedTax", "Estimated tax worksheet and vouchers");
    // The worksheet narrows the tax down to what each installment must bring in. By the captions,
    // a tax of 10,000 at 90 percent requires 9,000, and 6,000 withheld leaves 3,000, or 750 in
    // each of four installments; an applied overpayment of 200 turns the first into a payment of
    // 550. The percentage is kept as 90 and not as 0.90, while the income ratio is a fraction:
    // 30,000 of 40,000 is 0.75. For installment n the amount is field 41 + n, the credit 45 + n
    // and the payment 49 + n.
    form.add({
        // Settings of the installment split, kept by the calculation
        {2, kBox, "splitInFour", "Split the payment into four installments"},
        {3, kBox, "splitInFewer", "Split the payment into fewer installments"},
        {4, kBox, "splitOverride", "Override the installment split"},
        // Choices and header
        {5, kBox, "prepareVouchersYes", "Prepare the vouchers: yes"},
        {6, kBox, "prepareVouchersNo", "Prepare the vouchers: no"},
        {7, text(40), "taxpayerName", "Your name"},
        {8, text(11), "taxpayerSSN", "Your social security number"},
        {9, text(40), "spouseName", "Spouse's name"},
        {10, text(11), "spouseSSN", "Spouse's social security number"},
        {11, kBox, "useThisYearsAmounts", "Use this year's amounts"},
        {12, kBox, "useOwnAmounts", "Use your own estimates"},
        // Filing status
        {13, kBox, "single", "Single"},
        {14, kBox, "marriedJointly", "Married filing jointly"},
        {15, kBox, "marriedSeparately", "Married filing separately"},
        {16, kBox, "headOfHousehold", "Head of household"},
        // Residency
        {17, kBox, "fullYearResident", "Full-year resident"},
        {18, kBox, "nonresident", "Nonresident"},
        {19, kBox, "partYearResident", "Part-year resident"},
        {20, kBox, "estate", "Estate"},
        {21, kBox, "trust", "Trust"},
        {22, kDollars, "wisconsinIncome", "Wisconsin income of a nonresident or part-year resident"},
        {23, kDollars, "federalIncome", "Federal income of a nonresident or part-year resident"},
        {24, decimal(4), "ratio", "Ratio of Wisconsin income to federal income"},
        // Number of installments
        {25, kBox, "fourInstallments", "Four installments"},
        {26, kBox, "threeInstallments", "Three installments"},
        {27, kBox, "twoInstallments", "Two installments"},
        {28, kBox, "oneInstallment", "One installment"},
        // Worksheet
        {29, kDollars, "overpaymentApplied", "2010 overpayment applied to 2011 estimated tax"},
        {30, kDollars, "expectedIncome", "Wisconsin income expected in 2011"},
        {31, kDollars, "deductionAndExemptions", "Standard deduction and exemptions"},
        {32, kDollars, "taxableIncome", "Estimated taxable income"},
        {33, kDollars, "grossTax", "Estimated tax before credits"},
        {34, kDollars, "credits", "Credits"},
        {35, kDollars, "taxAfterCredits", "Tax after credits"},
        {36, kDollars, "otherTaxes", "Other taxes"},
        {37, kDollars, "totalTax", "Total estimated tax"},
        {38, kDollars, "percentToPay", "Percentage of the tax to pay (90 to 100)"},
        {39, kDollars, "requiredPayment", "Required annual payment"},
        {40, kDollars, "taxWithheld", "Wisconsin tax expected to be withheld"},
        {41, kDollars, "balanceToPay", "Estimated tax to pay in installments"},
        // Installments
        {42, kDollars, "installment1Amount", "Installment 1: amount"},
        {43, kDollars, "installment2Amount", "Installment 2: amount"},
        {44, kDollars, "installment3Amount", "Installment 3: amount"},
        {45, kDollars, "installment4Amount", "Installment 4: amount"},
        {46, kDollars, "installment1Credit", "Installment 1: overpayment applied"},
        {47, kDollars, "installment2Credit", "Installment 2: overpayment applied"},
        {48, kDollars, "installment3Credit", "Installment 3: overpayment applied"},
        {49, kDollars, "installment4Credit", "Installment 4: overpayment applied"},
        {50, kDollars, "installment1Payment", "Installment 1: amount to pay"},
        {51, kDollars, "installment2Payment", "Installment 2: amount to pay"},
        {52, kDollars, "installment3Payment", "Installment 3: amount to pay"},
        {53, kDollars, "installment4Payment", "Installment 4: amount to pay"},
    });
    // Vouchers
    form.addRows(
        "voucher", "Voucher",
        {
            {text(24), "TaxpayerLastName", "your last name"},
            {text(14), "TaxpayerFirstName", "your first name and initial"},
            {text(11), "TaxpayerSSN", "your social security number"},
            {kBox, "Trust", "trust"},
            {text(24), "SpouseLastName", "spouse's last name"},
            {text(14), "SpouseFirstName", "spouse's first name and initial"},
            {text(11), "SpouseSSN", "spouse's social security number"},
            {kBox, "Estate", "estate"},
            {kBox, "Individual", "individual"},
            {text(45), "Street", "street address and apartment"},
            {text(14), "Phone", "telephone number"},
            {kBox, "Joint", "joint"},
            {text(22), "City", "city or post office"},
            {text(2), "State", "state"},
            {text(10), "Zip", "ZIP code"},
            {kCents, "AmountInCents", "amount of payment"},
            {text(60), "ScanLine", "scan line"},
        },
        {
            {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 39376, 68, 69, 70, 71, 16558},
            {74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 39377, 86, 87, 88, 89, 16559},
            {92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 39378, 104, 105, 106, 107, 16560},
            {110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 39379, 122, 123, 124, 125, 16561},
        });
    // The voucher rows list 17 numbers in column order. Their main blocks start 18 apart, at 56,
    // 74, 92 and 110, but the joint box and the scan line lie outside them: voucher 1 has 39376
    // where 67 would be expected, and 16558 at the end. That is why the rows are written out and
    // not given as runs. A number left out or swapped would bind all later columns of its row to
    // the wrong fields. The voucher amounts are kCents while the payments in 50 to 53 are
    // kDollars, so the two differ in type.
    return form;
}

// The filers, the main amounts and the refund account that go with an electronically filed return.
FormDefinition nameAddress() {
    FormDefinition form = stateForm(267, "WINameAddress", "Name and address form");
    // The name fields are wide enough for joined parts: 12 letters of first name, a space and an
    // initial make 14, and 20 letters of last name, a space and a 3-letter suffix make 24. Routing
    // and account numbers are text because they can begin with a zero, which a numeric field would
    // lose. The account type has two boxes, so a return without direct deposit can leave both
    // empty.
    form.add({
        {1, text(20)},
        {2, text(20)},
        // Names and address
        {3, text(24), "taxpayerLastName", "Your last name"},
        {4, text(14), "taxpayerFirstName", "Your first name and initial"},
        {5, text(11), "taxpayerSSN", "Your social security number"},
        {6, text(24), "spouseLastName", "Spouse's last name"},
        {7, text(14), "spouseFirstName", "Spouse's first name and initial"},
        {8, text(11), "spouseSSN", "Spouse's social security number"},
        {9, text(45), "street", "Street address and apartment"},
        {10, text(22), "city", "City or post office"},
        {11, text(2), "state", "State"},
        {12, text(10), "zip", "ZIP code"},
        // Amounts of the return
        {13, kDollars, "wages", "Federal wages"},
        {14, kDollars, "wisconsinIncome", "Wisconsin income"},
        {15, kDollars, "taxWithheld", "Wisconsin tax withheld"},
        {16, kDollars, "homesteadCredit", "Homestead credit"},
        {17, kDollars, "overpayment", "Amount overpaid"},
        {18, kDollars, "amountOwed", "Amount you owe"},
        // Direct deposit of the refund
        {19, text(40), "bankName", "Name of the financial institution"},
        {20, text(9), "routingNumber", "Routing number"},
        {21, text(17), "accountNumber", "Account number"},
        {22, kBox, "checking", "Checking account"},
        {23, kBox, "savings", "Savings account"},
        // Contact
        {25, text(14), "phone", "Telephone number"},
    });
    return form;
}

// A form that is only printed; nothing on it is calculated or checked.
FormDefinition form268() {
    FormDefinition form = stateForm(268, "WIForm268", "Form 268");
    // Only these three fields are defined, and their numbers leave gaps, so a field's position in
    // the list says nothing about its number.
    form.add({
        {5, text(11), "taxpayerSSN", "Your social security number"},
        {9, text(11), "spouseSSN", "Spouse's social security number"},
        {19, kDollars, "", "Amount"},
    });
    return form;
}

// The voucher that goes with the payment of the amount owed on an electronically filed Form 1.
FormDefinition paymentVoucher() {
    FormDefinition form = stateForm(493, "WIPaymentVoucher", "Payment voucher");
    // The same keys have other numbers here than on the name and address form: 5 is the last name
    // on this voucher but the social security number there. Data copied between the two must go by
    // key. The ZIP code's ten characters fit five digits, a hyphen and four more. The amount is
    // kCents, as on the estimated tax vouchers, while the amount owed on the name and address form
    // is kDollars.
    form.add({
        {70118, kBox},
        // Names and address
        {5, text(24), "taxpayerLastName", "Your last name"},
        {6, text(14), "taxpayerFirstName", "Your first name and initial"},
        {2, text(11), "taxpayerSSN", "Your social security number"},
        {7, text(24), "spouseLastName", "Spouse's last name"},
        {8, text(14), "spouseFirstName", "Spouse's first name and initial"},
        {4, text(11), "spouseSSN", "Spouse's social security number"},
        {9, text(45), "street", "Street address and apartment"},
        {10, text(14), "phone", "Telephone number"},
        {11, text(22), "city", "City or post office"},
        {12, text(2), "state", "State"},
        {13, text(10), "zip", "ZIP code"},
        // Payment
        {14, kCents, "amountInCents", "Amount of payment"},
        {16562, text(60), "scanLine", "Scan line"},
    });
    return form;
}

}  // namespace

Forms stateVouchers() {
    // The three voucher and address forms stay separate from the worksheet even where they hold
    // the same person's data, so a corrected name has to reach each of them.
    return {estimatedTax(), nameAddress(), form268(), paymentVoucher()};
}

}  // namespace Definitions
