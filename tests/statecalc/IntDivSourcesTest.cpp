/*
 * Checks how the engine turns a federal interest or dividend statement into one set of amounts:
 * total, regular, U.S. and tax-exempt, the last split by state. expectReadings() works through a
 * table of cases with a new return for each, and takes the reader as a member pointer so that the
 * same checks serve four readers. Rounding is part of what is tested: the total keeps its cents,
 * while tax-exempt amounts come out in whole dollars. The last two tests cover the payer's name
 * and the split of an amount between spouses.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/InterestAndDividends.h"
#include "host/primitives/VarnexException.h"
#include "host/utils/Text.h"
#include "tests/statecalc/SummaryReturn.h"

namespace Testing {
namespace {

using namespace StateCalculationMgmt;

using Reader = SourceAmounts (StateTaxReturnCalcEngine::*)(FormID, CopyNumber) const;

struct StatementCase {
    const char* what;
    std::vector<FieldEntry> entries;
    // Total, regular, U.S. obligations, tax-exempt, in state, out of state
    std::array<double, 6> amounts;
    bool hasAmounts = true;
    Owner owner = kOwnedByTaxpayer;
};

void expectReadings(FormID form, Reader reader, const std::vector<StatementCase>& cases) {
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.what);
        SummaryReturn ret;
        ret.enter(form, c.entries).settle();
        const SourceAmounts read = (ret.engine().*reader)(form, 1);
        // No tolerance is allowed. In doubles 0.10 + 0.20 gives 0.30000000000000004, so the case
        // that expects 0.30 fails unless the reader brings the sum back to cents. Amounts that a
        // case leaves out are compared as 0.
        EXPECT_EQ((std::array{read.total, read.regular, read.usObligations, read.taxExempt, read.inState,
                              read.outOfState}),
                  c.amounts);
        EXPECT_EQ(read.hasAmounts, c.hasAmounts);
        EXPECT_EQ(read.owner, c.owner);
    }
}

// An adjustment lowers the total but not the tax-exempt amount: 400 stays, its in-state part drops
// by 50 x 100 / 400 = 12.50, taken as 13, to 87, and out of state gets the rest of 350. Remainders
// stop at 0, as when a U.S. part of 15 exceeds interest of 10.
TEST(IncomeStatements, InterestStatement) {
    using namespace FedInterest;
    // With every amount filled in, interest is 1,000 + 200 + 40 + 8 = 1,248 and U.S. interest 560.
    // The 3 dollars move from one to the other, giving 1,245 and 563. Of both owner marks, the
    // spouse's wins. The shared adjustment takes 50 x 300 / 400 = 37.50, as 38, from regular
    // interest and the other 12 from U.S. interest, so the parts still add up to 350.
    expectReadings(
        kFormID_FedForm166, &StateTaxReturnCalcEngine::readInterestSource,
        {{"cents are kept", {{interest, 1234.56}, {joint, true}}, {1234.56, 1234.56}, true, kOwnedJointly},
         {"every amount",
          {{interest, 1000},
           {otherInterest1, 200},
           {otherInterest2, 40},
           {otherInterest3, 8},
           {usInterest, 500},
           {otherUSInterest, 60},
           {usPartOfInterest, 3},
           {taxExemptInterest, 99.50},
           {inStateTaxExempt, 30.49},
           {spouse, true},
           {joint, true}},
          {1907.50, 1245, 563, 100, 30, 70},
          true,
          kOwnedBySpouse},
         {"cents that cancel leave no regular interest",
          {{interest, 0.10}, {otherInterest1, 0.20}, {usPartOfInterest, 0.30}},
          {0.30, 0, 0.30}},
         {"a part above its whole",
          {{interest, 10}, {usPartOfInterest, 15}, {taxExemptInterest, 20}, {inStateTaxExempt, 25}},
          {30, 0, 15, 20, 25, 0}},
         {"adjustment to regular interest", {{interest, 100}, {adjustment, 100}}, {0, 0}},
         {"adjustment to U.S. interest alone", {{usInterest, 100}, {adjustment, 30}}, {70, 0, 70}},
         {"adjustment marked as U.S. interest",
          {{interest, 300}, {usInterest, 100}, {adjustment, 50}, {adjustsUSInterest, true}},
          {350, 300, 50}},
         {"adjustment shared, 37.50 rounding up",
          {{interest, 300}, {usInterest, 100}, {adjustment, 50}},
          {350, 262, 88}},
         {"adjustment to tax-exempt interest",
          {{taxExemptInterest, 400}, {inStateTaxExempt, 100}, {adjustment, 50}},
          {350, 0, 0, 400, 87, 263}},
         {"nothing received", {{adjustment, 50}}, {}, false}});
}

TEST(IncomeStatements, DividendStatement) {
    using namespace FedDividends;
    // Gains aren't part of the result but bear some of the adjustment: of 600 + 400, ordinary
    // dividends bear 60 of the 100 and come to 540. For restricted stock the full 100 comes off
    // the 600, and the 500 isn't broken down despite the U.S. percentage. Exempt dividends without
    // their mark still give amounts, but hasAmounts is false.
    expectReadings(
        kFormID_FedForm164, &StateTaxReturnCalcEngine::readDividendSource,
        {{"a quarter from U.S. obligations",
          {{ordinaryDividends, 1000}, {usPercent, 25}, {spouse, true}},
          {1000, 750, 250},
          true,
          kOwnedBySpouse},
         {"the U.S. share is whole dollars",
          {{ordinaryDividends, 100.60}, {usPercent, 100}},
          {100.60, 0, 101}},
         {"exempt-interest dividends",
          {{paysExemptDividends, true}, {exemptDividends, 400.40}, {inStateExempt, 100}, {joint, true}},
          {400.40, 0, 0, 400, 100, 300},
          true,
          kOwnedJointly},
         {"adjusted exempt-interest dividends",
          {{exemptDividends, 400}, {inStateExempt, 100}, {adjustment, 40}},
          {360, 0, 0, 400, 90, 270},
          false},
         {"adjustment shared with U.S. obligations",
          {{ordinaryDividends, 1000}, {usPercent, 25}, {adjustment, 100}},
          {900, 675, 225}},
         {"gains bear their share of the adjustment",
          {{ordinaryDividends, 600}, {gains1, 300}, {gains2, 100}, {adjustment, 100}},
          {540, 540}},
         {"gains alone", {{gains1, 300}, {adjustment, -100}}, {}, false},
         {"restricted stock",
          {{restrictedStock, true},
           {ordinaryDividends, 600},
           {usPercent, 25},
           {gains1, 400},
           {adjustment, 100}},
          {500}}});
}

TEST(IncomeStatements, StatementsOfBothInterestAndDividends) {
    // U.S. interest is contained in the interest here, while the interest statement adds it on
    // top: 1,000 - 300 = 700 is regular, and the total is 1,000 + 90. Dividends work the same way,
    // 500 - 40 = 460.
    const std::pair<FormID, std::vector<FieldEntry>> statements[] = {{kFormID_FedForm51,
                                                                      {{FedForm51::interest, 1000},
                                                                       {FedForm51::usInterest, 300},
                                                                       {FedForm51::taxExemptInterest, 90},
                                                                       {FedForm51::inStateTaxExempt, 20},
                                                                       {FedForm51::ordinaryDividends, 500},
                                                                       {FedForm51::usDividends, 40},
                                                                       {FedForm51::spouse, true}}},
                                                                     {kFormID_FedForm89,
                                                                      {{FedForm89::interest, 1000},
                                                                       {FedForm89::usInterest, 300},
                                                                       {FedForm89::taxExemptInterest, 90},
                                                                       {FedForm89::inStateTaxExempt, 20},
                                                                       {FedForm89::ordinaryDividends, 500},
                                                                       {FedForm89::usDividends, 40},
                                                                       {FedForm89::spouse, true}}}};
    for (const auto& [form, entries] : statements) {
        expectReadings(form, &StateTaxReturnCalcEngine::readOtherInterestSource,
                       {{"interest", entries, {1090, 700, 300, 90, 20, 70}, true, kOwnedBySpouse}});
        expectReadings(form, &StateTaxReturnCalcEngine::readOtherDividendSource,
                       {{"dividends", entries, {500, 460, 40}, true, kOwnedBySpouse}});
        // Given another kind of form, a reader returns an empty result without throwing. The owner
        // stays the taxpayer although the form is marked for the spouse.
        expectReadings(form, &StateTaxReturnCalcEngine::readInterestSource,
                       {{"another's form", entries, {}, false}});
    }
}

TEST(IncomeStatements, PayerName) {
    SummaryReturn ret;
    // Copies 1 and 2 carry the same two names and differ in the mark alone, so it is the mark that
    // selects the other payer, not the presence of a second name.
    ret.enter(kFormID_FedForm166, {{FedInterest::payerName, "Bank"}, {FedInterest::otherPayerName, "Buyer"}})
        .enter(kFormID_FedForm166,
               {{FedInterest::payerName, "Bank"},
                {FedInterest::otherPayerName, "Buyer"},
                {FedInterest::useOtherPayerName, true}},
               2)
        .enter(kFormID_FedForm164, {{FedDividends::payerName, "Fund"}})
        .enter(kFormID_FedForm51, {{FedForm51::payerName, "Firm"}})
        .enter(kFormID_FedForm89, {{FedForm89::payerName, "Trust"}})
        .settle();
    char name[Utils::kFieldTextSize];
    EXPECT_STREQ(ret.engine().getBankName(name, kFormID_FedForm166, 1), "Bank");
    EXPECT_STREQ(ret.engine().getBankName(name, kFormID_FedForm166, 2), "Buyer");
    EXPECT_STREQ(ret.engine().getBankName(name, kFormID_FedForm164, 1), "Fund");
    EXPECT_STREQ(ret.engine().getBankName(name, kFormID_FedForm51, 1), "Firm");
    EXPECT_STREQ(ret.engine().getBankName(name, kFormID_FedForm89, 1), "Trust");
    EXPECT_THROW(ret.engine().getBankName(name, kFormID_FedW2, 1), Exceptions::VarnexException);
}

TEST(IncomeStatements, AmountGoesToItsOwner) {
    struct Case {
        Owner owner;
        double amount;
        short filingStatus;
        std::pair<double, double> shares;
    };
    // Of an odd 101 dollars held jointly, the taxpayer gets 51 and the spouse 50, so no dollar is
    // lost. Under filing status 3 the taxpayer gets the whole joint amount. A negative amount
    // gives nothing to either.
    for (const Case& c : {Case{kOwnedByTaxpayer, 101, 2, {101, 0}}, Case{kOwnedBySpouse, 101, 2, {0, 101}},
                          Case{kOwnedJointly, 101, 2, {51, 50}}, Case{kOwnedJointly, 101, 0, {51, 50}},
                          Case{kOwnedJointly, 101, 3, {101, 0}}, Case{kOwnedByTaxpayer, -5, 2, {0, 0}}}) {
        std::pair<double, double> shares;
        StateTaxReturnCalcEngine::allocateByOwner(c.owner, shares.first, shares.second, c.amount,
                                                  c.filingStatus);
        EXPECT_EQ(shares, c.shares);
    }
}

}  // namespace
}  // namespace Testing
