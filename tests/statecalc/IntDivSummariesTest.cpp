/*
 * Checks the state's interest and dividend summaries, which list payers from the federal
 * statements line by line and pass their totals to the income summary. A key stored with a line
 * holds the payer's name, form, copy and line type, and leads the engine back to the statement.
 * The tests go from these keys, through the layout over copies of 24 lines, to amounts and
 * residency columns. Layout tests compare the filled lines as text, while column tests put amounts
 * straight into the form and call single engine steps.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/InterestAndDividends.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/IncomeSummary.h"
#include "catalogue/state/InterestSummary.h"
#include "host/primitives/VarnexException.h"
#include "tests/statecalc/SummaryReturn.h"

namespace Testing {
namespace {

using namespace StateCalculationMgmt;
using Engine = StateTaxReturnCalcEngine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr FormID kInterest = kFormID_StateForm2;
constexpr FormID kDividends = kFormID_StateForm3;
constexpr FormID kInterestStatement = kFormID_FedForm166;
constexpr FormID kDividendStatement = kFormID_FedForm164;

// The amount column of a line, from 1. Both summaries number their fields alike.
constexpr FieldID amountOfLine(int line) {
    return FieldID(34 + 5 * (line - 1));
}

// The lines that aren't blank, each as "caption;payer's total;kind;amount;state amount".
std::vector<std::string> linesOf(const FormView& summary) {
    std::vector<std::string> lines;
    for (VXFieldIDIter line = summary.iterAt(InterestSummary::line1Caption);
         line <= InterestSummary::line24Caption; line += 5) {
        std::string text = summary.valueString(line);
        for (int column = 1; column < 5; ++column)
            text.append(";").append(summary.valueString(line + column));
        if (text != ";;;;") lines.push_back(text);
    }
    return lines;
}

void addBanks(TestReturn& ret, CopyNumber count) {
    for (CopyNumber copy = 1; copy <= count; ++copy) {
        // A bank fills two lines, its name with the total and its regular interest. The return
        // isn't settled here, so a test can add more first.
        ret.enter(kInterestStatement, {{FedInterest::payerName, "Bank"}, {FedInterest::interest, 10}}, copy);
    }
}

// Comes to 1,290.50, listed as 1,291, on five lines: payer, regular, U.S., in state and out of
// state.
const std::vector<FieldEntry> kEveryKindOfInterest = {{FedInterest::payerName, "Bank"},
                                                      {FedInterest::interest, 1000.50},
                                                      {FedInterest::usInterest, 200},
                                                      {FedInterest::taxExemptInterest, 90},
                                                      {FedInterest::inStateTaxExempt, 20}};

// Keys

TEST(LineKeys, NumbersAreReadFromTheRight) {
    using Parts = std::tuple<std::string_view, int, int, int>;
    // Parts are taken off the end, so separators inside a name stay in it: "A||51||7||166||2||3"
    // is copy 2 of form 166 for the payer "A||51||7". A key cut short loses its last part, as
    // "ACME||166||2" yields the form but no copy. Numbers out of range, such as copy 251 or type
    // 10, read as 0.
    const std::pair<const char*, Parts> cases[] = {
        {"ACME||166||2||3", {"ACME", 166, 2, 3}},  {"A||51||7||166||2||3", {"A||51||7", 166, 2, 3}},
        {"A|||166||2||3", {"A|", 166, 2, 3}},      {"ACME||166||2", {"ACME", 166, 0, 0}},
        {"ACME||166", {"ACME", 0, 0, 0}},          {"ACME", {"", 0, 0, 0}},
        {"||99999999999||251||10", {"", 0, 0, 0}},
    };
    const SummaryReturn ret;
    TaxForm& summary = ret.form(kInterest);
    for (const auto& [text, parts] : cases) {
        summary.assignText(InterestSummary::key1Text, text);
        const LineKey key = Engine::getIntDivInfo(summary, InterestSummary::key1Text);
        EXPECT_EQ(Parts(key.name, key.source.number(), key.copy, key.lineType), parts) << text;
    }
}

TEST(LineKeys, EmptyPartsKeepTheStoredOnesAndImpossibleOnesAreRefused) {
    const SummaryReturn ret;
    TaxForm& summary = ret.form(kInterest);
    const auto set = [&](const LineKey& key) {
        Engine::setIntDivInfo(summary, InterestSummary::key1Text, key);
        return summary.text(InterestSummary::key1Text);
    };
    // Each call builds on the key that the one before it stored, so the order matters. A percent
    // sign in a name must come through unchanged, and 250 and 9 are the highest copy and type
    // accepted.
    EXPECT_EQ(set({"%s", kInterestStatement, 250, 9}), "%s||166||250||9");
    EXPECT_EQ(set({.source = kFormID_FedForm51}), "%s||51||250||9");
    EXPECT_EQ(set({.name = "B", .copy = 2}), "B||51||2||9");
    // However long the name, the three numbers must survive at the end, because without them the
    // key no longer leads to its statement.
    EXPECT_THAT(set({.name = std::string(79, 'n')}), testing::EndsWith("n||51||2||9"));

    const std::pair<LineKey, const char*> refused[] = {{{.source = kInterest}, "FedFormId > First StateForm"},
                                                       {{.copy = 251}, "FedCopyNum out of range"},
                                                       {{.lineType = 10}, "LineType out of range"}};
    for (const auto& c : refused) {
        EXPECT_THAT([&] { set(c.first); },
                    testing::ThrowsMessage<Exceptions::VarnexException>(HasSubstr(c.second)));
    }
}

TEST(LineKeys, PayerNameWithASeparatorStillPointsAtItsOwnStatement) {
    SummaryReturn ret;
    // Read from the left, this name would point at copy 2 and B's 7 dollars. The 100 listed for it
    // shows that the numbers behind the name are used.
    ret.enter(kInterestStatement, {{FedInterest::payerName, "A||166||2||2"}, {FedInterest::interest, 100}})
        .enter(kInterestStatement, {{FedInterest::payerName, "B"}, {FedInterest::interest, 7}}, 2)
        .settle();
    EXPECT_THAT(linesOf(ret.view(kInterest)),
                ElementsAre("A||166||2||2;100;;;", "- Regular Interest;;1;100;100", "B;7;;;",
                            "- Regular Interest;;1;7;7"));
}

TEST(LineKeys, KeyOfAnotherFormEndsTheList) {
    SummaryReturn ret;
    addBanks(ret, 3);
    // Three banks would fill six lines. The key that names form 52 stops the list, and the first
    // bank's two lines remain.
    ret.enter(kInterest, {{FieldID(5), "X||52||1||1", DataMgmt::EntryMode::Override}}).settle();
    EXPECT_THAT(linesOf(ret.view(kInterest)), SizeIs(2));
}

// Layout

TEST(SummaryLayout, EachKindOfAmountHasItsLine) {
    SummaryReturn ret;
    // Statements start at copy 2 and skip copy 4, so a gap mustn't end the search. The payer
    // without amounts gets no line, while the nominee, whose 5 dollars are cancelled by the
    // adjustment, is still listed with 0.
    ret.enter(kInterestStatement, kEveryKindOfInterest, 2)
        .enter(kInterestStatement, {{FedInterest::payerName, "Pays nothing"}}, 3)
        .enter(
            kInterestStatement,
            {{FedInterest::payerName, "Nominee"}, {FedInterest::interest, 5}, {FedInterest::adjustment, 5}},
            5)
        .enter(kFormID_FedForm51, {{FedForm51::payerName, "Firm"},
                                   {FedForm51::taxExemptInterest, 8},
                                   {FedForm51::ordinaryDividends, 60},
                                   {FedForm51::usDividends, 60}})
        .enter(kDividendStatement, {{FedDividends::payerName, "Employer"},
                                    {FedDividends::ordinaryDividends, 70},
                                    {FedDividends::restrictedStock, true}})
        .enter(kDividendStatement,
               {{FedDividends::payerName, "Fund"},
                {FedDividends::exemptDividends, 40},
                {FedDividends::paysExemptDividends, true}},
               2)
        .enter(kFormID_FedForm89, {{FedForm89::payerName, "Trust"}, {FedForm89::ordinaryDividends, 9}})
        .settle();
    EXPECT_THAT(
        linesOf(ret.view(kInterest)),
        ElementsAre("Bank;1,291;;;", "- Regular Interest;;1;1,001;1,001", "- U.S. Obligations;;2;200;0",
                    "- Muni Bonds - In State;;3;;0", "- Muni Bonds - Out of State;;4;90;90", "Nominee;0;;;",
                    "- Regular Interest;;1;0;0", "Firm;8;;;", "- Muni Bonds - In State;;3;;0",
                    "- Muni Bonds - Out of State;;4;8;8"));
    // Payers come by form, 164 before 51 before 89, whatever the order of entry. The Firm's 60 are
    // wholly from U.S. obligations, so it has no regular line.
    EXPECT_THAT(
        linesOf(ret.view(kDividends)),
        ElementsAre("Employer;70;;;", "- Restricted Stock;;;70;0", "Fund;40;;;",
                    "- Muni Bond Fund - In State;;3;;0", "- Muni Bond Fund - Out of State;;4;40;40",
                    "Firm;60;;;", "- U.S. Obligations;;2;60;0", "Trust;9;;;", "- Regular Dividends;;1;9;9"));
    const FormView dividends = ret.view(kDividends);
    EXPECT_EQ(dividends.getIN(DividendSummary::regularFederal), 9);
    EXPECT_EQ(dividends.getIN(DividendSummary::usObligationsFederal), 60);
    EXPECT_EQ(dividends.getIN(DividendSummary::outOfStateFederal), 40);
    EXPECT_EQ(dividends.text(DividendSummary::taxpayerName), "Ada Lund");
}

TEST(SummaryLayout, PayerThatDoesNotFitMovesToTheNextCopy) {
    struct Case {
        const char* what;
        std::vector<FieldEntry> last;
        std::size_t onCopy1, onCopy2;
    };
    // Eleven banks take 22 of the 24 lines.
    const Case cases[] = {
        {"two lines", {{FedInterest::interest, 1}}, 24, 0},
        {"three lines", {{FedInterest::interest, 1}, {FedInterest::usInterest, 1}}, 22, 3},
    };
    for (const Case& c : cases) {
        SummaryReturn ret;
        addBanks(ret, 11);
        ret.enter(kInterestStatement, c.last, 12).settle();
        EXPECT_THAT(linesOf(ret.view(kInterest, 1)), SizeIs(c.onCopy1)) << c.what;
        EXPECT_THAT(linesOf(ret.view(kInterest, 2)), SizeIs(c.onCopy2)) << c.what;
    }
}

TEST(SummaryLayout, RestrictedStockDoesNotSpillIntoTheHeader) {
    // 10 x 2 + 3 lines leave one, and restricted stock takes two.
    SummaryReturn ret;
    for (CopyNumber copy = 1; copy <= 12; ++copy) {
        ret.enter(kDividendStatement, {{FedDividends::ordinaryDividends, 10}}, copy);
    }
    // Adds to what copies 11 and 12 already hold. Copy 11 now splits its 10 dollars into a regular
    // and a U.S. line; without that third line the twelfth payer would still fit.
    ret.enter(kDividendStatement, {{FedDividends::usPercent, 50}}, 11)
        .enter(kDividendStatement, {{FedDividends::restrictedStock, true}}, 12)
        .settle();
    EXPECT_THAT(linesOf(ret.view(kDividends, 1)), SizeIs(23));
    EXPECT_THAT(linesOf(ret.view(kDividends, 2)), ElementsAre(";10;;;", "- Restricted Stock;;;10;0"));
}

TEST(SummaryLayout, LinesOfDeletedPayersAreCleared) {
    SummaryReturn ret;
    addBanks(ret, 15);
    ret.settle();
    ASSERT_TRUE(ret.prints(kInterest, 2));

    for (CopyNumber copy = 1; copy <= 13; ++copy) ret.removeCopy(kInterestStatement, copy);
    ret.engine().calculateAll(0);
    EXPECT_THAT(linesOf(ret.view(kInterest, 1)), SizeIs(4));
    EXPECT_THAT(linesOf(ret.view(kInterest, 2)), IsEmpty());
    // Two banks of 10 dollars are left. An amount that stayed behind on copy 2 would show up in
    // this sum over the copies.
    EXPECT_EQ(ret.state().getAllCopies(kInterest, InterestSummary::regularFederal), 20);
    EXPECT_FALSE(ret.prints(kInterest, 2));

    ret.removeCopy(kInterestStatement, 14).removeCopy(kInterestStatement, 15);
    ret.engine().calculateAll(0);
    EXPECT_THAT(linesOf(ret.view(kInterest, 1)), IsEmpty());
    EXPECT_TRUE(ret.view(kInterest).isNull(InterestSummary::key1Text));
    EXPECT_FALSE(ret.prints(kInterest, 1));
}

// Amounts

TEST(SummaryAmounts, SpousesIncomeCountsOnlyOnAJointReturn) {
    struct Case {
        DataMgmt::FilingStatus status;
        std::size_t lines;
        long outOfState;
    };
    // On a separate return the spouse's statement loses its three lines and the joint one keeps
    // its two. Joint amounts aren't halved: 101 and 75 count in full under both statuses.
    for (const Case& c : {Case{kMarriedJointly, 5, 300}, Case{kMarriedSeparately, 2, 0}}) {
        SummaryReturn ret(TestReturn::resident(c.status));
        ret.enter(kInterestStatement, {{FedInterest::taxExemptInterest, 300}, {FedInterest::spouse, true}})
            .enter(kInterestStatement, {{FedInterest::usInterest, 101}, {FedInterest::joint, true}}, 2)
            .enter(kDividendStatement, {{FedDividends::ordinaryDividends, 75}, {FedDividends::joint, true}})
            .settle();
        const FormView interest = ret.view(kInterest);
        EXPECT_THAT(linesOf(interest), SizeIs(c.lines));
        EXPECT_EQ(interest.getIN(InterestSummary::outOfStateFederal), c.outOfState);
        EXPECT_EQ(interest.getIN(InterestSummary::usObligationsFederal), 101);
        EXPECT_EQ(ret.view(kDividends).getIN(DividendSummary::regularFederal), 75);
    }
}

class InStateAmount : public testing::Test {
protected:
    void SetUp() override { ret.enter(kInterestStatement, kEveryKindOfInterest).settle(); }

    bool enterOnLine(int line, std::int32_t amount) {
        const bool accepted = ret.state().enter(kInterest, 1, amountOfLine(line), amount);
        ret.settle();
        return accepted;
    }
    Amounts inAndOutOfState() const {
        return {ret.view(kInterest).getIN(InterestSummary::inStateFederal),
                ret.view(kInterest).getIN(InterestSummary::outOfStateFederal)};
    }

    SummaryReturn ret;
};

TEST_F(InStateAmount, IsAnEntryLimitedToThePayersTotal) {
    EXPECT_FALSE(enterOnLine(2, 1));
    EXPECT_TRUE(enterOnLine(4, 35));
    EXPECT_THAT(inAndOutOfState(), ElementsAre(35, 55));
    enterOnLine(4, 5000);
    // The limit is the payer's total of 1,291, not the 90 of tax-exempt interest. Out of state
    // then stops at 0 instead of going negative.
    EXPECT_THAT(inAndOutOfState(), ElementsAre(1291, 0));
}

TEST_F(InStateAmount, ComesFromTheStatementUnderTheFullYearCode) {
    // The residency is the last argument here, while calcIncomeSummary() takes it one place
    // earlier. Under this code the 20 comes from the statement, 90 - 20 = 70 is left, and the line
    // is locked.
    ret.engine().calcInterestSummary(ret.form(kInterest), kFormID_WIInfo, kSingle, 0, kFullYearResident);
    EXPECT_THAT(inAndOutOfState(), ElementsAre(20, 70));
    EXPECT_TRUE(ret.view(kInterest).getField(amountOfLine(4)).isProtected());
}

TEST_F(InStateAmount, IsWipedForANewPayerWhoMayHaveNoName) {
    enterOnLine(4, 35);
    // A changed name means a new payer, so the old one's 35 must go. The second entry checks that
    // an empty name still matches itself, or settling would wipe the 40 too.
    ret.enter(kInterestStatement, {{FedInterest::payerName, ""}}).settle();
    EXPECT_THAT(inAndOutOfState(), ElementsAre(0, 90));
    enterOnLine(4, 40);
    EXPECT_THAT(inAndOutOfState(), ElementsAre(40, 50));
}

TEST_F(InStateAmount, IsNotTheAmountThatTheLineShowedBefore) {
    // The in-state line moves up to where the 200 dollars of U.S. interest stood.
    ret.enter(kInterestStatement, {{FedInterest::usInterest, 0}}).settle();
    EXPECT_THAT(inAndOutOfState(), ElementsAre(0, 90));
}

TEST(SummaryAmounts, ExcludedBondInterestIsTakenOffOnce) {
    const std::pair<FormID, double> cases[] = {
        {kFormID_FedForm1, 380}, {kFormID_FedForm55, 380}, {kFormID_FedForm87, 500}};
    for (const auto& [mainForm, net] : cases) {
        SummaryReturn ret(TestReturn::resident(kSingle, 0, mainForm));
        // Twelve banks fill copy 1, so the U.S. interest is on copy 2, where the exclusion stays
        // blank. Over both copies that makes 500 - 120 = 380; taken off twice it would be 260.
        // With form 87 nothing is taken off.
        addBanks(ret, 12);
        ret.enter(kInterestStatement, {{FedInterest::usInterest, 500}}, 13)
            .enter(kFormID_FedForm3, {{FedForm3::excludedBondInterest, 120}})
            .settle();
        EXPECT_EQ(ret.state().getAllCopies(kInterest, InterestSummary::netUSObligationsFederal), net);
        EXPECT_TRUE(ret.view(kInterest, 2).isNull(InterestSummary::excludedBondInterestFederal));
    }
}

// Residency columns

TEST(SummaryColumns, EntriesAreLimitedByTheFederalAmount) {
    struct Case {
        int residency;
        Amounts before, after;
    };
    // With both columns open, the resident one is limited first and the other gets at most the
    // rest: 700 of 1,000 leaves 300 for the entry of 500. Negative amounts mirror this. An entry
    // of the opposite sign becomes 0, and without a federal amount the state columns are blank.
    const Case cases[] = {
        {kFullYearResident, {600, 100, 100}, {600, kEmpty, kEmpty}},
        {kPartYearResident, {600, 900, 100}, {600, 600, kEmpty}},
        {kPartYearResident, {600, -5, kEmpty}, {600, 0, kEmpty}},
        {kPartYearResident, {0, 5, kEmpty}, {0, kEmpty, kEmpty}},
        {kNonresident, {600, 100, 900}, {600, kEmpty, 600}},
        {kNonresident, {-600, 100, -900}, {-600, kEmpty, -600}},
        {kBothColumns, {1000, 700, 500}, {1000, 700, 300}},
        {kBothColumns, {1000, 1200, 500}, {1000, 1000, 0}},
        {kBothColumns, {1000, kEmpty, -5}, {1000, kEmpty, 0}},
        {kBothColumns, {-1000, -700, -500}, {-1000, -700, -300}},
        {kBothColumns, {0, 5, 5}, {0, kEmpty, kEmpty}},
    };
    const SummaryReturn ret;
    TaxForm& summary = ret.form(kInterest);
    const std::array lines = {InterestSummary::regularFederal, InterestSummary::usObligationsFederal};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.residency);
        setAmounts(summary, lines[1], c.before);
        Engine::intDivSummaryAllocation1(summary, c.residency, lines);
        EXPECT_EQ(amountsFrom(summary, lines[1]), c.after);
        EXPECT_EQ(summary.getField(InterestSummary::usObligationsResident).isProtected(),
                  c.residency == kFullYearResident || c.residency == kNonresident);
        EXPECT_EQ(summary.getField(InterestSummary::usObligationsNonresident).isProtected(),
                  c.residency == kFullYearResident || c.residency == kPartYearResident);
    }
    // The lines handed over must follow one another on the form, and a pair with others in between
    // is refused.
    const std::array apart = {InterestSummary::regularFederal, InterestSummary::inStateFederal};
    EXPECT_THROW(Engine::intDivSummaryAllocation1(summary, kBothColumns, apart), Exceptions::VarnexException);
}

TEST(SummaryColumns, AreCarriedToTheIncomeSummaryByResidency) {
    // Interest, then dividends: full year, while a resident, while a nonresident.
    const std::pair<int, Amounts> cases[] = {
        {kFullYearResident, {1151, kEmpty, kEmpty, 800, kEmpty, kEmpty}},
        {kPartYearResident, {kEmpty, 670, kEmpty, kEmpty, 310, kEmpty}},
        {kNonresident, {kEmpty, kEmpty, 335, kEmpty, kEmpty, 120}},
        {kBothColumns, {kEmpty, 670, 335, kEmpty, 310, 120}},
    };
    SummaryReturn ret;
    ret.enter(kInterestStatement, kEveryKindOfInterest)
        .enter(kFormID_FedForm3, {{FedForm3::excludedBondInterest, 50}})
        .enter(kDividendStatement, {{FedDividends::ordinaryDividends, 800}, {FedDividends::usPercent, 25}})
        .settle();
    for (const auto& [residency, carried] : cases) {
        // Regular, U.S. and excluded bond interest, three columns each. The calculation replaces
        // the federal zeros. The state amounts are set anew for each residency because the
        // previous code blanks the columns it doesn't use.
        setAmounts(ret.form(kInterest), InterestSummary::regularFederal, {0, 600, 300, 0, 80, 40, 0, 10, 5});
        setAmounts(ret.form(kDividends), DividendSummary::regularFederal, {0, 300, 100, 0, 10, 20});
        ret.engine().calcInterestSummary(ret.form(kInterest), kFormID_WIInfo, kSingle, 0, residency);
        ret.engine().calcDividendSummary(ret.form(kDividends), kFormID_WIInfo, kSingle, 0, residency);
        // Comes last because it reads the columns that the two calculations have just limited.
        ret.engine().carryIntDivTotals(ret.form(kFormID_StateForm4), residency);
        EXPECT_EQ(amountsFrom(ret.view(kFormID_StateForm4), IncomeSummary::interestFullYear, 6), carried)
            << residency;
    }
}

}  // namespace
}  // namespace Testing
