/*
 * Checks the payment side of the state return: estimated payments already made, direct deposit, a
 * yearly limit on two federal forms, and the split of next year's estimate into installments. The
 * first three are tested by entering federal data, settling, and reading the state info form,
 * sometimes twice to see that old results are withdrawn. The installment tests skip that route and
 * call the engine's split function directly through the helper split, then compare whole columns
 * of the resulting table.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/EstimatedTax.h"
#include "catalogue/state/Info.h"
#include "statecalc/StateTaxReturnCalcEngine.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using namespace StateCalculationMgmt;

// A payment without a state counts as this state's. Of the dated payments, 900 for MN and the
// excluded 70 drop out, which leaves 1000 and 500 in the first two rows. Of the others, 40 and 461
// give 501, and 800 for IA is ignored. The total of 2001 is just enough to mark the box for more
// than 2000.
TEST(EstimatedPaymentsMade, ThisStatesAreListedAndTheRestTotalled) {
    TestReturn ret = TestReturn::resident();
    ret.enterByName(kFormID_FedForm190, {{"payment1Date", "04/15/2010"},
                                         {"payment1Amount", 900},
                                         {"payment1State", "MN"},
                                         {"payment2Date", "06/15/2010"},
                                         {"payment2Amount", 1000},
                                         {"payment2State", "wi"},
                                         {"payment3Amount", 70},
                                         {"payment3State", "WI"},
                                         {"payment3Excluded", true},
                                         {"payment10Date", "01/14/2011"},
                                         {"payment10Amount", 500},
                                         {"otherPayment1Amount", 40},
                                         {"otherPayment2Amount", 800},
                                         {"otherPayment2State", "IA"},
                                         {"otherPayment4Amount", 461},
                                         {"otherPayment4State", "WI"}})
        .settle();
    const FormView info = ret.view(kFormID_WIInfo);
    // The date is read as the field directly before the amount, so these checks depend on the
    // field order of the form.
    EXPECT_EQ(info.text(info.iterAt(Info::payment1Amount) - 1), "06/15/2010");
    EXPECT_EQ(info.getIR(Info::payment1Amount), 1000);
    EXPECT_EQ(info.text(info.iterAt(Info::payment2Amount) - 1), "01/14/2011");
    EXPECT_EQ(info.getIR(Info::payment2Amount), 500);
    EXPECT_TRUE(info.getField(Info::payment2Amount).isProtected());
    EXPECT_TRUE(info.isNull(Info::payment3Amount));
    EXPECT_EQ(info.getIR(Info::listedPayments), 1500);
    EXPECT_EQ(info.getIR(Info::otherPayments), 501);
    EXPECT_EQ(info.getIR(Info::estimatedPayments), 2001);
    EXPECT_TRUE(info.xMarked(Info::estimatedPaymentsOver2000));

    // The second round must undo the first. An empty value clears the tenth payment, so its row
    // has to be emptied and unlocked. The others now sum to 40 - 100 = -60, which is left blank
    // and not subtracted from the 1500. The view made earlier is used again and shows the new
    // values.
    ret.enterByName(kFormID_FedForm190,
                    {{"payment2Amount", 1500}, {"payment10Amount", {}}, {"otherPayment4Amount", -100}})
        .settle();
    EXPECT_TRUE(info.isNull(Info::payment2Amount));
    EXPECT_TRUE(info.isNull(info.iterAt(Info::payment2Amount) - 1));
    EXPECT_FALSE(info.getField(Info::payment2Amount).isProtected());
    EXPECT_TRUE(info.isNull(Info::otherPayments));
    EXPECT_EQ(info.getIR(Info::estimatedPayments), 1500);
    EXPECT_FALSE(info.xMarked(Info::estimatedPaymentsOver2000));
}

// Returned unsettled, so that a test can add its own entries before the engine first sees the
// deposit.
TestReturn withFederalDeposit() {
    TestReturn ret = TestReturn::resident();
    ret.enter(kFormID_FedInfo, {{FedInfo::directDeposit, true},
                                {FedInfo::routingNumber, "075000019"},
                                {FedInfo::accountNumber, "555"},
                                {FedInfo::savings, true}});
    return ret;
}

// The second pass builds a new return in the same process. It would fail if the note that the
// federal choice has been applied were kept for the whole process instead of for each return.
TEST(DirectDeposit, EveryReturnOfAProcessGetsTheFederalChoiceOnce) {
    for (int i = 0; i < 2; ++i) {
        TestReturn ret = withFederalDeposit();
        const FormView info = ret.settle().view(kFormID_WIInfo);
        EXPECT_TRUE(info.xMarked(Info::directDepositYes));
        EXPECT_TRUE(info.xMarked(Info::useFederalAccount));
        EXPECT_EQ(info.text(Info::routingNumber), "075000019");
        EXPECT_EQ(info.text(Info::accountNumber), "555");
        EXPECT_TRUE(info.xMarked(Info::savings));
        EXPECT_TRUE(info.getField(Info::accountNumber).isProtected());
        EXPECT_FALSE(info.getField(Info::bankName).isProtected());

        // Once the filer takes the mark away, settling again must not bring it back: neither box
        // is marked, and the bank fields are locked.
        ret.enter(kFormID_WIInfo, {{Info::directDepositYes, false}}).settle();
        EXPECT_FALSE(info.anyYes({Info::directDepositYes, Info::directDepositNo}));
        EXPECT_TRUE(info.getField(Info::bankName).isProtected());
    }
}

TEST(DirectDeposit, IsDeclinedWithoutAFederalOneOrByTheFiler) {
    TestReturn without = TestReturn::resident();
    EXPECT_TRUE(without.settle().view(kFormID_WIInfo).xMarked(Info::directDepositNo));

    TestReturn declined = withFederalDeposit();
    // The filer's answer is entered before the first settle, so it has to win over a federal
    // deposit that was not yet copied.
    const FormView info =
        declined.enter(kFormID_WIInfo, {{Info::directDepositNo, true}}).settle().view(kFormID_WIInfo);
    EXPECT_FALSE(info.anySigValue({Info::directDepositYes, Info::useFederalAccount, Info::accountNumber}));
}

// The choice to use the federal account is locked, while the account number is open for the filer.
// The account type isn't carried over either: checking is marked although the federal account is
// savings.
TEST(DirectDeposit, AnAccountThatIsNotForTheStateIsLeftToTheFiler) {
    TestReturn ret = withFederalDeposit();
    ret.enter(kFormID_FedInfo, {{FedInfo::accountNotForState, true}}).settle();
    const FormView info = ret.view(kFormID_WIInfo);
    EXPECT_FALSE(info.anySigValue({Info::useFederalAccount, Info::routingNumber, Info::accountNumber}));
    EXPECT_TRUE(info.getField(Info::useFederalAccount).isProtected());
    EXPECT_FALSE(info.getField(Info::accountNumber).isProtected());
    EXPECT_TRUE(info.xMarked(Info::checking));
}

// Amounts are summed by calendar year over both forms, and the limit is passed only above 25,000:
// 20,000 + 5,000 is still within it, 20,000 + 5,001 is over. Dates one day apart, 12/31/2007 and
// 01/01/2008, fall into separate sums. The years 2003 and 2009 count, but 2002 and 2010 don't,
// even with 50,000.
TEST(YearlyLimit, AddsBothFormsByYearAcrossGapsInTheCopies) {
    const struct {
        const char* firstDate;
        const char* secondDate;
        int secondAmount;
        bool over;
    } cases[] = {
        {"01/01/2008", "12/31/2008", 5'000, false},  {"01/01/2003", "12/31/2003", 5'001, true},
        {"01/01/2009", "12/31/2009", 5'001, true},   {"12/31/2007", "01/01/2008", 5'001, false},
        {"01/01/2002", "12/31/2002", 30'000, false}, {"01/01/2010", "12/31/2010", 30'000, false},
    };
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident();
        // The forms are entered as copies 2 and 3, so a search that stops at the first absent copy
        // would miss them.
        ret.enter(kFormID_FedForm31, {{FedForm31::date, each.firstDate}, {FedForm31::amount, 20'000}}, 2)
            .enter(kFormID_FedForm126,
                   {{FedForm126::date, each.secondDate}, {FedForm126::amount, each.secondAmount}}, 3)
            .settle();
        EXPECT_EQ(ret.view(kFormID_WIInfo).xMarked(Info::yearlyTotalOverLimit), each.over) << each.firstDate;
    }
}

using Column = std::array<double, 4>;

// Takes one member from all four rows, so that a table can be compared column by column.
Column column(const InstallmentTable& table, double Installment::*member) {
    return {table[0].*member, table[1].*member, table[2].*member, table[3].*member};
}

struct Split {
    // The start value of -1 shows whether the engine set the count at all.
    short count = -1;
    InstallmentTable table;
};

// Marks one box on the estimated tax form and runs the split on it. The last two parameters are
// the filer's own number and amount, which are used when the override box is the one marked.
Split split(FieldID marked, double amount, double credit, double threshold = 0, short ownCount = 0,
            double ownAmount = 0) {
    using namespace EstimatedTax;
    const TestReturn ret;
    ret.state().setXValue(kFormID_WIEstimatedTax, 1, marked, true);
    Split result;
    // A value the split can't produce here, so a first row that was left untouched shows up as -1
    // instead of passing as zero.
    result.table[0].amount = -1;
    SmartPointers::objectAs<StateTaxReturnCalcEngine>(ret.session().engine)
        .splitEstimatedPayments(
            {kFormID_WIEstimatedTax, fourInstallments, threeInstallments, twoInstallments, oneInstallment},
            result.count, amount, credit, threshold, result.table,
            {kFormID_WIEstimatedTax, splitOverride, ownCount, ownAmount});
    return result;
}

// 1003 / 4 gives 250 with 3 left over, and those go one each to the last three rows. The credit of
// 300 covers the first 250 and 50 of the second, so the payments start with 0 and 201. The amount
// left falls from 753 to 0.
TEST(Installments, TheOddDollarsComeLastAndTheCreditFirst) {
    const InstallmentTable table = split(EstimatedTax::fourInstallments, 1003, 300).table;
    EXPECT_EQ(column(table, &Installment::amount), (Column{250, 251, 251, 251}));
    EXPECT_EQ(column(table, &Installment::creditApplied), (Column{250, 50, 0, 0}));
    EXPECT_EQ(column(table, &Installment::payment), (Column{0, 201, 251, 251}));
    EXPECT_EQ(column(table, &Installment::amountLeft), (Column{753, 502, 251, 0}));
    EXPECT_EQ(column(table, &Installment::creditLeft), (Column{50, 0, 0, 0}));
}

TEST(Installments, TheBoxesOrTheFilersOverrideSetTheirNumber) {
    using namespace EstimatedTax;
    // Fewer installments use the last rows of the table, so three of them leave the first row at
    // 0. The amount is rounded before it is split: 100.5 becomes 101, then 50 and 51. The
    // threshold applies after the credit: 100 - 40 = 60 reaches 60 and is paid, but 100 - 50 = 50
    // does not, and the count stays -1. The override ignores amount, credit and threshold and
    // splits its own 301 into 150 and 151; with a count of 0 it pays nothing.
    const struct {
        Split result;
        short count;
        Column payments;
    } cases[] = {
        {split(threeInstallments, 100, 0), 3, {0, 33, 33, 34}},
        {split(twoInstallments, 100.5, 0), 2, {0, 0, 50, 51}},
        {split(oneInstallment, 100, 40, 60), 1, {0, 0, 0, 60}},
        {split(prepareVouchersYes, 100, 0), 4, {25, 25, 25, 25}},
        {split(fourInstallments, 100, 50, 60), -1, {}},
        {split(splitOverride, 100, 50, 600, 2, 301), 2, {0, 0, 150, 151}},
        {split(splitOverride, 100, 0, 0, 0, 301), 0, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.result.count, each.count);
        EXPECT_EQ(column(each.result.table, &Installment::payment), each.payments);
        // The first amount equals the first payment in these cases, and it must be written even
        // when nothing is split.
        EXPECT_EQ(each.result.table[0].amount, each.payments[0]);
    }
}

}  // namespace
}  // namespace Testing
