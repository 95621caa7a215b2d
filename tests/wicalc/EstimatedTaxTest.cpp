/*
 * Checks the Wisconsin estimated tax form by building a return, typing entries into it, settling
 * it and comparing the lines that result. Every test goes through estimate(), which ends in a view
 * of the form, and the four installments or vouchers are read together as a Texts array through
 * eachOf(). Incomes come from the return unless a test sets useOwnAmounts, which puts the typed
 * ones in their place. Expected amounts are whole dollars, except in the voucher scan lines, which
 * carry cents. The recurring example is a single filer with 50,000 of income and 2,648 of tax.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/EstimatedTax.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "host/utils/Text.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using namespace EstimatedTax;
using DataMgmt::FormView;
using enum DataMgmt::EntryMode;
using Texts = std::array<std::string, 4>;

// The entries go in before settle(), because the lines read later are its results. Without entries
// it settles whatever the caller has already typed into ret. The view follows ret: the voucher
// test reads an earlier view again after a second call and finds the new values.
FormView estimate(TestReturn& ret, const std::vector<FieldEntry>& entries = {}) {
    return ret.enter(kFormID_WIEstimatedTax, entries).settle().view(kFormID_WIEstimatedTax);
}

// The field of that name in each of the four installments or vouchers.
Texts eachOf(const FormView& form, const std::string& row, const std::string& column) {
    Texts texts;
    // The index starts at 0 but the field names count from 1, so "voucher" and "City" give
    // voucher1City to voucher4City.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The lookup result is dereferenced at once, so row and column must spell a field that the
        // form has in all four places.
        texts[i] = form.valueString(
            form.desc().findField(Utils::format("%s%zu%s", row.c_str(), i + 1, column.c_str()))->id);
    }
    return texts;
}

// For a column that must read the same in all four places. An empty text expects four blanks.
Texts all(const std::string& text) {
    return {text, text, text, text};
}

TEST(EstimatedTax, AResidentIsTaxedOnThisYearsIncomeAtNextYearsRates) {
    // The deduction here already includes the exemptions, and the tax is figured on wages less
    // that sum. For the single filer 50,000 - 5,737 = 44,263, of which the first 20,360 makes the
    // 1,094.35 and the other 23,903 is taxed at 6.5 %.
    const struct {
        DataMgmt::FilingStatus status;
        FieldID box;
        double wages;
        double deduction;
        double tax;
    } cases[] = {
        // 9,410 - 12 % of 36,440 + 700; 1,094.35 + 6.5 % of 23,903
        {kSingle, single, 50'000, 5'737, 2'648},
        // 16,940 - 19.778 % of 60,960 + 1,400; 1,459.24 + 6.5 % of 46,567
        {kMarriedJointly, marriedJointly, 80'000, 6'283, 4'486},
        // 8,050 - 19.778 % of 30,960 + 700; 729.93 + 6.5 % of 23,793
        {kMarriedSeparately, marriedSeparately, 40'000, 2'627, 2'276},
        // 12,150 - 22.515 % of 16,440 + 700; 1,094.35 + 6.5 % of 491
        {kHeadOfHousehold, headOfHousehold, 30'000, 9'149, 1'126},
    };
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident(each.status, each.wages);
        // Neither entry applies to a full-year resident. They are typed to prove that the form
        // drops them, which is why the nonresident group must show no significant value below.
        const FormView form = estimate(ret, {{wisconsinIncome, 1}, {nonresident, true}});
        EXPECT_TRUE(form.xMarked(each.box));
        EXPECT_FALSE(form.anySigValue({nonresident, wisconsinIncome, federalIncome, ratio}));
        EXPECT_EQ(form.getIR(expectedIncome), each.wages);
        EXPECT_EQ(form.getIR(deductionAndExemptions), each.deduction);
        EXPECT_EQ(form.getIR(grossTax), each.tax);
        // No credits, other taxes or withholding are entered, so the whole gross tax remains to be
        // paid.
        EXPECT_EQ(form.getIR(balanceToPay), each.tax);
    }
}

TEST(EstimatedTax, CreditsOtherTaxesAndPaymentsCarryOverFromThisYear) {
    TestReturn ret = TestReturn::resident(kSingle, 50'000);
    // The 300 and 48 together are the 348 of credits taken off below, the 100 is added to the tax,
    // and the 50 is the overpayment that lowers the first installment.
    ret.enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 1'000}})
        .enter(kFormID_WIForm1, {{Form1::totalCredits, 300, Override},
                                 {Form1::marriedCoupleCredit, 48, Override},
                                 {Form1::minimumTax, 100}})
        .enter(kFormID_WIForm1Part2, {{Form1Part2::appliedToEstimatedTax, 50, Override}});
    // The typed 85 lies under the floor: the total tax is 2,400, and 85 % would ask for 2,040
    // instead of 2,160.
    const FormView form = estimate(ret, {{percentToPay, 85}});
    EXPECT_EQ(form.getIR(totalTax), 2'648 - 348 + 100);
    EXPECT_EQ(form.getIR(requiredPayment), 2'160);  // no less than 90 %
    // 2,160 less the 1,000 withheld. A quarter of that is 290, and the 50 carried over brings the
    // first payment down to 240.
    EXPECT_EQ(form.getIR(balanceToPay), 1'160);
    EXPECT_EQ(eachOf(form, "installment", "Payment"), (Texts{"240", "290", "290", "290"}));
}

TEST(EstimatedTax, ADependentKeepsThisYearsLimitedDeduction) {
    TestReturn ret = TestReturn::resident(kSingle, 3'000);
    ret.enter(kFormID_FedInfo, {{FedInfo::taxpayerIsDependent, true}});
    // Wages + 300, and no exemption.
    EXPECT_EQ(estimate(ret).getIR(deductionAndExemptions), 3'300);
}

// Half of the 60,000 in wages belongs to Wisconsin, so the return's own ratio is 0.5000.
TestReturn partYear() {
    TestReturn ret = TestReturn::resident(kSingle, 60'000);
    ret.enter(kFormID_FedW2, {{FedW2::state1Wages, 30'000}})
        .enter(kFormID_WIInfo, {{Info::taxpayerPartYearResident, true}});
    return ret;
}

// The deduction goes by the federal income and is taken whole, while the exemption of 700 and the
// bracket widths shrink with the ratio. In the first row 30,000 - 3,837 - 350 leaves 25,813, and
// the brackets are 5,090 wide instead of 10,180.
TEST(EstimatedTax, TheRatioScalesTheExemptionsAndTheBrackets) {
    const struct {
        int wisconsin;
        int federal;
        const char* share;
        double taxable;
        double tax;
    } cases[] = {
        // The deduction at 60,000 is 3,837. 4.6 % of 5,090 + 6.15 % of 5,090 + 6.5 % of 15,633
        {30'000, 60'000, "0.5000", 25'813, 1'563},
        // 4.6 % and 6.15 % of 3,392.99 + 6.5 % of 9,144.01
        {20'000, 60'000, "0.3333", 15'930, 959},
        {70'000, 60'000, "1.0000", 65'463, 4'026},
        {-5'000, 60'000, "0.0000", 0, 0},
        {2'000, 0, "0.0000", 2'000, 155},
    };
    // The last three rows test the ends of the ratio. 70,000 over 60,000 is held at 1, and a
    // negative income gives 0. Without federal income the ratio is 0 too: nothing comes off the
    // 2,000, and the brackets shrink to nothing, so all of it is taxed at 7.75 %, or 155.
    for (const auto& each : cases) {
        TestReturn ret = partYear();
        const FormView form = estimate(ret, {{useOwnAmounts, true},
                                             {nonresident, true},
                                             {wisconsinIncome, each.wisconsin},
                                             {federalIncome, each.federal}});
        EXPECT_EQ(form.valueString(ratio), each.share);
        EXPECT_EQ(form.getIR(taxableIncome), each.taxable);
        EXPECT_EQ(form.getIR(grossTax), each.tax);
    }
}

TEST(EstimatedTax, APartYearResidentsCreditsAreTheWisconsinShareOfThisYears) {
    TestReturn ret = partYear();
    ret.enter(kFormID_WIForm1NPRPart2, {{Form1NPRPart2::propertyTaxesPaid, 2'500}});
    // Nothing is typed on the form itself, so the incomes come from the return. They give the same
    // 1,563 as the first row of the ratio test.
    const FormView form = estimate(ret);
    EXPECT_TRUE(form.xMarked(partYearResident));
    EXPECT_EQ(form.getIR(grossTax), 1'563);
    EXPECT_EQ(form.getIR(credits), 150);  // half of the school property tax credit of 300
    EXPECT_EQ(form.getIR(balanceToPay), 1'413);
}

// A quarter of 1,003 is 250.75. The later quarters are rounded to 251 and the first takes the
// remaining 250. Quarters that are skipped fall due with the first one paid: 250 + 251 = 501, then
// 752, then the full 1,003.
TEST(EstimatedTax, FewerInstallmentsCatchUpOnTheEarlierQuarters) {
    const struct {
        FieldID installments;
        int overpayment;
        Texts amounts;
        // What is left after the overpayment, which is used up from the earliest installment on:
        // 300 covers the first 250, and the other 50 lowers 251 to 201.
        Texts payments;
        // The payments in cents, with 0 also where the payment itself is blank, since those
        // vouchers still have a scan line.
        std::array<int, 4> cents;
    } cases[] = {
        {fourInstallments,
         300,
         {"250", "251", "251", "251"},
         {"0", "201", "251", "251"},
         {0, 20'100, 25'100, 25'100}},
        {threeInstallments,
         300,
         {"", "501", "251", "251"},
         {"", "201", "251", "251"},
         {0, 20'100, 25'100, 25'100}},
        {twoInstallments, 300, {"", "", "752", "251"}, {"", "", "452", "251"}, {0, 0, 45'200, 25'100}},
        {oneInstallment, 300, {"", "", "", "1,003"}, {"", "", "", "703"}, {0, 0, 0, 70'300}},
        {fourInstallments, 1'004, all("0"), all("0"), {}},
    };
    // In the last row the overpayment of 1,004 exceeds the 1,003 due, so the installment amounts
    // become 0 as well as the payments.
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident();
        // 2,648 of tax, less 45 and 1,600, leaves 1,003.
        const FormView form = estimate(ret, {{useOwnAmounts, true},
                                             {expectedIncome, 50'000},
                                             {credits, 45},
                                             {taxWithheld, 1'600},
                                             {overpaymentApplied, each.overpayment},
                                             {each.installments, true}});
        EXPECT_EQ(eachOf(form, "installment", "Amount"), each.amounts);
        EXPECT_EQ(eachOf(form, "installment", "Payment"), each.payments);
        const Texts lines = eachOf(form, "voucher", "ScanLine");
        // The line ends in the payment as ten digits of cents, so 201 dollars reads 0000020100.
        // The nines stand where a joint voucher has the spouse's number.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The digits of the check string add up to 130.
            EXPECT_EQ(lines[i],
                      Utils::format("2080164013111223333999999999020110610141%010d", each.cents[i]));
        }
    }
}

TEST(EstimatedTax, TheVouchersNameBothSpousesAndPrintOnRequest) {
    TestReturn ret = TestReturn::resident(kMarriedJointly, 80'000);
    ret.enter(kFormID_FedInfo, {{FedInfo::phone, "608-555-0100"}});
    // Overriding the name on the first voucher is enough, because the other three must repeat it.
    const FormView form = estimate(ret, {{voucher1SpouseLastName, "Berg", Override}});
    const std::pair<const char*, const char*> expected[] = {{"TaxpayerLastName", "Lund"},
                                                            {"TaxpayerFirstName", "Ada"},
                                                            {"TaxpayerSSN", "111-22-3333"},
                                                            {"SpouseLastName", "Berg"},
                                                            {"SpouseFirstName", "Ben"},
                                                            {"SpouseSSN", "444-55-6666"},
                                                            {"Street", "12 Elm St"},
                                                            {"Phone", "608-555-0100"},
                                                            {"City", "Madison"},
                                                            {"State", "WI"},
                                                            {"Zip", "53703"},
                                                            {"Joint", "X"},
                                                            {"Individual", ""}};
    for (const auto& [column, text] : expected)
        EXPECT_EQ(eachOf(form, "voucher", column), all(text)) << column;
    // The digits of the check string add up to 99, and the last quarter of 4,486 is 1,122.
    EXPECT_EQ(form.text(voucher4ScanLine), "20801640131112233334445566660201106411410000112200");
    // Filled vouchers alone do not make the form print. That takes prepareVouchersYes, which is
    // set in the next step.
    EXPECT_FALSE(ret.prints(kFormID_WIEstimatedTax));

    // The new filing status ends joint filing, so the spouse's number must disappear from the
    // vouchers. The form is not fetched again: the checks read the earlier view.
    estimate(ret.enterByName(kFormID_FedForm1, {{"filingStatus", 3}}), {{prepareVouchersYes, true}});
    EXPECT_EQ(eachOf(form, "voucher", "SpouseSSN"), all(""));
    EXPECT_EQ(eachOf(form, "voucher", "Joint"), all(""));
    EXPECT_EQ(eachOf(form, "voucher", "Individual"), all("X"));
    EXPECT_TRUE(ret.prints(kFormID_WIEstimatedTax));
}

TEST(EstimatedTax, AnEstateOrATrustHasNoStandardDeduction) {
    for (const auto& [box, column] : {std::pair(estate, "Estate"), std::pair(trust, "Trust")}) {
        TestReturn ret = TestReturn::resident();
        // A standard deduction of the usual size would leave nothing to tax at 5,700, so the 230
        // proves that just the exemption of 700 was taken.
        const FormView form = estimate(ret, {{useOwnAmounts, true}, {box, true}, {expectedIncome, 5'700}});
        EXPECT_EQ(form.getIR(grossTax), 230);  // 4.6 % of 5,000, after the exemption
        EXPECT_EQ(eachOf(form, "voucher", column), all("X"));
        EXPECT_EQ(eachOf(form, "voucher", "Individual"), all(""));
    }
}

}  // namespace
}  // namespace Testing
