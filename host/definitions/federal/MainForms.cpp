/*
 * Defines the three main federal returns and the small form that records which of them is filed.
 * The returns share many fields under the same keys but with different numbers, so the shared
 * tables list three numbers a row and a MainForm picks the one for the return being built. Each
 * return starts from its own number, key and title, then passes through the shared helpers and its
 * own tables, which add rows to the same form. The host's own fields have equal numbers on all
 * three returns and need no MainForm.
 */
#include <array>

#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// Picks one main form's number from a field's numbers on Forms 1040, 1040A and 1040EZ.
struct MainForm {
    // Position of the form's number among the three arguments: 0 for Form 1040, 1 for 1040A, 2 for
    // 1040EZ. It is used as an index with no range check, so no other value is allowed.
    std::size_t column;
    // The arguments must come in the order 1040, 1040A, 1040EZ. All are plain ints, so two swapped
    // numbers still compile and put the field at a wrong place on two forms.
    int operator()(int on1040, int on1040A, int on1040EZ) const {
        // Puts the three numbers in an array and takes the one at column: on(411, 178, 69) gives
        // 411 with k1040, 178 with k1040A and 69 with k1040EZ.
        return std::array{on1040, on1040A, on1040EZ}[column];
    }
};
// These three constants tie a form to its column. Reordering the parameters of the call operator
// means changing these values too.
constexpr MainForm k1040{0};
constexpr MainForm k1040A{1};
constexpr MainForm k1040EZ{2};

// Adds the rows to the caller's form in place. The MainForm must be the one that belongs to that
// form; nothing here compares it with the form's own number.
void addNamesAndAddress(FormDefinition& form, MainForm on) {
    // Forms 1040 and 1040A agree on most of these numbers but not on the two middle initials and
    // the apartment, for instance 317 against 123. Form 1040EZ has a numbering of its own, so a
    // number that fits the first two columns can't be assumed for the third.
    form.add({
        {on(1, 1, 31), text(12), "taxpayerFirstName", "Your first name"},
        {on(411, 178, 69), text(1), "taxpayerMiddleInitial", "Your middle initial"},
        {on(2, 2, 32), text(20), "taxpayerLastName", "Your last name"},
        {on(3, 3, 35), text(3), "taxpayerSuffix", "Your name suffix"},
        {on(11, 11, 9), text(11), "taxpayerSSN", "Your social security number"},
        {on(4, 4, 50), text(12), "spouseFirstName", "Spouse's first name"},
        {on(412, 179, 70), text(1), "spouseMiddleInitial", "Spouse's middle initial"},
        {on(5, 5, 51), text(20), "spouseLastName", "Spouse's last name"},
        {on(6, 6, 52), text(3), "spouseSuffix", "Spouse's name suffix"},
        {on(12, 12, 53), text(11), "spouseSSN", "Spouse's social security number"},
        {on(7, 7, 33), text(35), "street", "Street address"},
        {on(317, 123, 5), text(6), "apartment", "Apartment number"},
        {on(8, 8, 6), text(22), "city", "City"},
        {on(9, 9, 7), text(2), "state", "State"},
        {on(10, 10, 8), text(10), "zip", "ZIP code"},
    });
}

void addRefund(FormDefinition& form, MainForm on) {
    // The four bank account rows have consecutive numbers on each form: 471 to 474, 216 to 219 and
    // 105 to 108. The refund amount stands apart from them at 184, 135 or 27.
    form.add({
        {on(184, 135, 27), kDollars, "refund", "Refund"},
        {on(471, 216, 105), text(9), "routingNumber", "Routing number"},
        {on(472, 217, 106), kBox, "checking", "Checking account"},
        {on(473, 218, 107), kBox, "savings", "Savings account"},
        {on(474, 219, 108), text(17), "accountNumber", "Account number"},
    });
}

// The host's own fields, alike on the three main forms. An amount's number is 90000 plus its PCTypes code.
void addCommonAmounts(FormDefinition& form) {
    // The code is recovered by subtracting 90000, so wages at 90013 has code 13. The rule covers
    // amounts only; the box at 90200 lies outside it. The kind kDollars also serves for plain
    // whole numbers here, such as the filing status and the number of dependents. The 90000 range
    // keeps these rows clear of the forms' own numbers, the highest of which is 38873.
    form.add({
        {90001, kDollars, "filingStatus", "Filing status (1 to 5)"},
        {90004, kDollars, "dependents", "Number of dependents"},
        {90009, kDollars, "otherWagesTaxpayer", "Your wages not on a Form W-2"},
        {90010, kDollars, "otherWagesSpouse", "Spouse's wages not on a Form W-2"},
        {90013, kDollars, "wages", "Wages, salaries and tips"},
        {90014, kDollars, "taxableInterest", "Taxable interest"},
        {90016, kDollars, "ordinaryDividends", "Ordinary dividends"},
        {90021, kDollars, "businessIncomeSpouse", "Spouse's part of business income or loss"},
        {90025, kDollars, "grossIRADistributions", "Gross IRA distributions"},
        {90030, kDollars, "grossPensions", "Gross pensions and annuities"},
        {90040, kDollars, "farmIncomeSpouse", "Spouse's part of farm income or loss"},
        {90043, kDollars, "unemploymentSpouse", "Spouse's part of unemployment compensation"},
        {90044, kDollars, "grossSocialSecurity", "Gross social security benefits"},
        {90058, kDollars, "retirementPlansTaxpayer", "Your self-employed SEP, SIMPLE and qualified plans"},
        {90059, kDollars, "retirementPlansSpouse", "Spouse's self-employed SEP, SIMPLE and qualified plans"},
        {90141, kDollars, "otherDepreciation1", "Other depreciation, first amount"},
        {90143, kDollars, "otherDepreciation2", "Other depreciation, second amount"},
        {90145, kDollars, "regularDepreciation", "Depreciation other than bonus depreciation"},
        {90147, kDollars, "bonusDepreciation", "Bonus depreciation"},
        {90200, kBox, "filesForm2555", "Files Form 2555 or 2555-EZ"},
    });
}

// The federal individual income tax return, long form.
FormDefinition fed1040() {
    FormDefinition form = federalForm(1, "FedForm1", "Form 1040");
    form.add({
        {38873, kDollars, "domesticProductionDeduction", "Domestic production activities deduction"},
    });
    addNamesAndAddress(form, k1040);
    // Rows with just a number and a kind, such as 22 and 63, get no key or label from this table,
    // so the number is all that identifies them. Several amounts are completed by rows from
    // addCommonAmounts: taxablePensions at 89 has its gross amount at 90030, and businessIncome at
    // 82 has the spouse's part at 90021.
    form.add({
        // Filing status
        {22, text(40)},
        {20, kBox, "marriedSeparately", "Married filing separately"},
        {21, text(50), "separateSpouseName", "Spouse's full name, if married filing separately"},
        {63, text(40)},
        // Income
        {80, kDollars, "stateRefund", "Taxable refunds of state and local income taxes"},
        {81, kDollars, "alimonyReceived", "Alimony received"},
        {82, kDollars, "businessIncome", "Business income or loss"},
        {584, kBox, "scheduleDNotRequired", "Schedule D is not required"},
        {83, kDollars, "capitalGain", "Capital gain or loss"},
        {85, kDollars, "otherGains", "Other gains or losses"},
        {87, kDollars, "taxableIRADistributions", "Taxable IRA distributions"},
        {89, kDollars, "taxablePensions", "Taxable pensions and annuities"},
        {90, kDollars, "rentsAndRoyalties", "Rents, royalties, partnerships, S corporations and trusts"},
        {91, kDollars, "farmIncome", "Farm income or loss"},
        {92, kDollars, "unemployment", "Unemployment compensation"},
        {94, kDollars, "taxableSocialSecurity", "Taxable social security benefits"},
        {98, text(40), "otherIncomeDescription", "Other income: type"},
        {99, kDollars, "otherIncome", "Other income"},
        // Adjustments to income
        {650, kDollars, "educatorExpenses", "Educator expenses"},
        {689, kDollars, "reservistExpenses", "Business expenses of reservists and performing artists"},
        {690, kDollars, "healthSavingsDeduction", "Health savings account deduction"},
        {414, kDollars, "movingExpenses", "Moving expenses"},
        {318, kDollars, "halfSelfEmploymentTax", "One-half of self-employment tax"},
        {386, kDollars, "selfEmployedHealthInsurance", "Self-employed health insurance deduction"},
        {381, kDollars, "earlyWithdrawalPenalty", "Penalty on early withdrawal of savings"},
        {116, text(11)},
        {117, kDollars, "alimonyPaid", "Alimony paid"},
        {110, kDollars, "iraDeductionTaxpayer", "Your IRA deduction"},
        {111, kDollars, "iraDeductionSpouse", "Spouse's IRA deduction"},
        {551, kDollars, "studentLoanInterest", "Student loan interest deduction"},
        {651, kDollars, "tuitionAndFees", "Tuition and fees deduction"},
        {333, text(30), "otherAdjustmentsDescription", "Other adjustments: type"},
        {334, kDollars, "otherAdjustments", "Other adjustments"},
        {119, kDollars, "adjustedGrossIncome", "Adjusted gross income"},
        // Tax and credits
        {121, kBox},
        {122, kBox},
        {123, kBox},
        {124, kBox},
        {158, kDollars},
        {553, kDollars},
        {163, kDollars, "retirementPlanTax", "Additional tax on IRAs and other retirement plans"},
    });
    // Must be given the same constant as addNamesAndAddress above. With k1040A the refund would
    // land on 135 instead of 184.
    addRefund(form, k1040);
    form.add({
        {188, text(30)},
        {189, text(30)},
    });
    addCommonAmounts(form);
    return form;
}

// The federal individual income tax return, short form.
FormDefinition fed1040A() {
    // The form number is the host's own and not the printed name: Form 1040A is 55, and Form
    // 1040EZ below is 87.
    FormDefinition form = federalForm(55, "FedForm55", "Form 1040A");
    addNamesAndAddress(form, k1040A);
    // Keys shared with Form 1040 keep their spelling but not their numbers: adjustedGrossIncome is
    // 80 here and 119 there, where 80 is stateRefund. Some numbers even change kind, as 333 is an
    // amount here and a text on Form 1040. Copying a row from one return to the other therefore
    // needs a new number.
    form.add({
        // Filing status
        {22, text(40)},
        {21, text(50), "separateSpouseName", "Spouse's full name, if married filing separately"},
        // Income
        {286, kDollars, "capitalGain", "Capital gain or loss"},
        {125, kDollars, "taxableIRADistributions", "Taxable IRA distributions"},
        {127, kDollars, "taxablePensions", "Taxable pensions and annuities"},
        {75, kDollars, "unemployment", "Unemployment compensation"},
        {129, kDollars, "taxableSocialSecurity", "Taxable social security benefits"},
        // Adjustments to income
        {332, kDollars, "educatorExpenses", "Educator expenses"},
        {77, kDollars, "iraDeductionTaxpayer", "Your IRA deduction"},
        {78, kDollars, "iraDeductionSpouse", "Spouse's IRA deduction"},
        {251, kDollars, "studentLoanInterest", "Student loan interest deduction"},
        {333, kDollars, "tuitionAndFees", "Tuition and fees deduction"},
        {80, kDollars, "adjustedGrossIncome", "Adjusted gross income"},
        {82, kBox},
        {83, kBox},
        {84, kBox},
        {85, kBox},
    });
    addRefund(form, k1040A);
    form.add({
        {107, text(30)},
        {108, text(30)},
    });
    // Adds the full common set, so this form also has fields such as farmIncomeSpouse although its
    // own table has no farmIncome.
    addCommonAmounts(form);
    return form;
}

// The federal income tax return for single and joint filers with no dependents.
FormDefinition fed1040EZ() {
    FormDefinition form = federalForm(87, "FedForm87", "Form 1040EZ");
    addNamesAndAddress(form, k1040EZ);
    // Few rows are needed of its own, since wages, taxable interest and the other common amounts
    // come from addCommonAmounts. Number 91 is unemployment here but farmIncome on Form 1040.
    form.add({
        // Income
        {91, kDollars, "unemployment", "Unemployment compensation"},
        {17, kDollars, "adjustedGrossIncome", "Adjusted gross income"},
    });
    addRefund(form, k1040EZ);
    // The counterparts on Form 1040A are 107 and 108, numbers that addRefund has already used on
    // this form for the savings box and the account number.
    form.add({
        {48, text(30)},
        {64, text(30)},
    });
    addCommonAmounts(form);
    return form;
}

// Which federal return is filed; with neither box marked it is Form 1040.
FormDefinition fedFormChoice() {
    FormDefinition form = federalForm(104, "FedForm104", "Federal form choice");
    // Form 1040 has no box of its own, so code that reads this form has to take two unmarked boxes
    // as an answer and not as missing data.
    form.add({
        {181, kBox, "form1040A", "Files Form 1040A"},
        {183, kBox, "form1040EZ", "Files Form 1040EZ"},
    });
    return form;
}

}  // namespace

Forms federalMainForms() {
    // The three returns come first and the choice form last. A new main form has to be added to
    // this list to leave the file, as its builder is local to it.
    return {fed1040(), fed1040A(), fed1040EZ(), fedFormChoice()};
}

}  // namespace Definitions
