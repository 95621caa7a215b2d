/*
 * Checks lines of the Wisconsin income tax forms, from the heading through additions,
 * subtractions, tax and credits to the balance, along with use tax and the credits worksheet. The
 * tests build a return, type entries into its federal and state forms, settle it and compare the
 * resulting lines through expectLines(). Settling has to come between typing and comparing,
 * because the compared lines are calculated from the entries. Some tests type into the same return
 * again, and what was entered before stays in force. Expected values tell an empty line, kNoValue,
 * from one that shows 0.
 */
#include <gmock/gmock.h>

#include "catalogue/state/Form269.h"
#include "catalogue/state/ScheduleH.h"
#include "catalogue/state/ScheduleI.h"
#include "tests/wicalc/MainFormReturns.h"

namespace Testing::MainForms {
namespace {

using DataMgmt::FilingStatus;

// The spouse does not file on this return, so the name belongs on the line for a separate spouse
// and the ordinary spouse name stays empty. For the same reason the spouse's campaign fund choice
// is dropped although it was typed. The 2,500 of property taxes would give a credit of 300, and
// half of that is 150.
TEST(Form1Heading, AMarriedHeadOfHouseholdNamesTheSpouseAndHasHalfThePropertyTaxCredit) {
    TestReturn ret = TestReturn::resident(kHeadOfHousehold, 40000);
    ret.enter(kFormID_WIInfo, {{Info::headOfHouseholdMarried, true},
                               {Info::separateSpouseLastName, "Berg"},
                               {Info::separateSpouseSSN, "444-55-6666"},
                               {Info::livedInTown, true},
                               {Info::townName, "Dunn"},
                               {Info::taxpayerCampaignFundYes, true},
                               {Info::spouseCampaignFundYes, true}})
        .enter(kFormID_WIForm1, {{Form1::propertyTaxesPaid, 2500}})
        .settle();
    expectLines(ret.view(kFormID_WIForm1), {{Form1::headOfHouseholdMarried, true},
                                            {Form1::separateSpouseLastName, "Berg"},
                                            {Form1::spouseSSN, "444-55-6666"},
                                            {Form1::spouseLastName, kNoValue},
                                            {Form1::livedInCity, false},
                                            {Form1::municipality, "Dunn"},
                                            {Form1::campaignFundTaxpayer, true},
                                            {Form1::campaignFundSpouse, false},
                                            {Form1::homeownersCredit, 150}});
}

// The two losses typed below add up to 30,000, and what exceeds the limit for the income is added
// back. At 55,000 all of it is allowed, at 55,001 just 20,000, and above 600,000 nothing. Married
// filing separately halves both the income steps and the limits: from 27,501 the limit is 10,000,
// so 20,000 comes back.
TEST(Form1Additions, FarmLossesAreLimitedByNonfarmIncome) {
    const struct {
        FilingStatus status;
        int income;
        int addedBack;
    } cases[] = {
        {kSingle, 55000, 0},
        {kSingle, 55001, 10000},
        {kSingle, 100000, 12500},
        {kSingle, 150000, 15000},
        {kSingle, 200000, 17500},
        {kSingle, 250000, 20000},
        {kSingle, 300000, 22500},
        {kSingle, 600000, 25000},
        {kSingle, 600001, 30000},
        {kMarriedSeparately, 27500, 0},
        {kMarriedSeparately, 27501, 20000},
        {kMarriedSeparately, 37501, 21250},
        {kMarriedSeparately, 300001, 30000},
    };
    // Most rows sit on the upper end of an income band or one dollar past it, so changing a
    // comparison from "up to" to "below" would show up here.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.income);
        TestReturn ret = TestReturn::resident(row.status);
        ret.enter(
               kFormID_WIForm1,
               {{Form1::nonfarmIncome, row.income}, {Form1::farmLoss, 26000}, {Form1::otherFarmLoss, 4000}})
            .settle();
        expectLines(ret.view(kFormID_WIForm1), {{Form1::otherAdditions, row.addedBack}});
    }
}

// The second copy of the lump-sum form counts on a joint return alone. The first copy gives 1,000
// + 3,000 - 200 = 3,800, and the 500 of the second makes it 4,300.
TEST(Form1Additions, FederalLossCarryoversAndLumpSumsAreAddedBack) {
    for (const auto& [status, lumpSums] : {std::pair(kSingle, 3800), std::pair(kMarriedJointly, 4300)}) {
        TestReturn ret = TestReturn::resident(status);
        // The two carryovers have opposite signs on purpose: the addition takes each by its size,
        // so -700 and 50 make 750 and not -650.
        ret.enter(kFormID_FedForm57,
                  {{FedForm57::netOperatingLoss1, -700}, {FedForm57::netOperatingLoss2, 50}})
            .enter(kFormID_FedForm39, {{FedForm39::capitalGainPart, 1000},
                                       {FedForm39::ordinaryIncomePart, 3000},
                                       {FedForm39::federalEstateTax, 200}})
            .enter(kFormID_FedForm39, {{FedForm39::ordinaryIncomePart, 500}}, 2)
            .settle();
        expectLines(ret.view(kFormID_WIForm1), {{Form1::additionRow1Code, "02"},
                                                {Form1::additionRow1Amount, 750},
                                                {Form1::additionRow2Code, "03"},
                                                {Form1::additionRow2Amount, lumpSums}});
    }
}

// Apart from the negative one, the amounts are powers of two, so a sum tells which of them went
// into it. Rows are filled in the form's own order, which is not the order of the codes.
TEST(Form1Additions, ASixthCodedAmountTurnsTheLastRowIntoTheRest) {
    TestReturn ret = TestReturn::resident();
    ret.enter(kFormID_WIForm1, {{Form1::farmlandCreditAddition, 1},
                                {Form1::passiveForeignAddition, -50},
                                {Form1::addition10, 2},
                                {Form1::addition14, 4},
                                {Form1::filmServicesAddition, 8},
                                {Form1::addition13, 16},
                                {Form1::maritalPropertyAddition, 32}})
        .settle();
    // Six positive amounts are too many for five rows, so the last row takes code 99 and the sum
    // of the fifth and sixth, 16 + 32 = 48. The -50 uses no row and is left out of the total of
    // 63, yet its line still shows its code.
    expectLines(ret.view(kFormID_WIForm1), {{Form1::additionRow1Code, "04"},
                                            {Form1::additionRow2Code, "10"},
                                            {Form1::additionRow3Code, "14"},
                                            {Form1::additionRow4Code, "12"},
                                            {Form1::additionRow4Amount, 8},
                                            {Form1::additionRow5Code, "99"},
                                            {Form1::additionRow5Amount, 48},
                                            {Form1::moreThanFiveAdditions, true},
                                            {Form1::passiveForeignAdditionCode, "06"},
                                            {Form1::otherAdditions, 63}});

    // With one amount gone the other five fit. The rows move up, and the last one names its own
    // code and its 32 again.
    ret.enter(kFormID_WIForm1, {{Form1::addition10, 0}}).settle();
    expectLines(ret.view(kFormID_WIForm1), {{Form1::additionRow5Code, "55"},
                                            {Form1::additionRow5Amount, 32},
                                            {Form1::moreThanFiveAdditions, false}});

    // Four amounts remain, so the last row must be emptied in both code and amount, with nothing
    // left over from the previous settling.
    ret.enter(kFormID_WIForm1, {{Form1::addition14, 0}}).settle();
    expectLines(ret.view(kFormID_WIForm1), {{Form1::additionRow4Code, "55"},
                                            {Form1::additionRow5Code, kNoValue},
                                            {Form1::additionRow5Amount, kNoValue}});
}

// The disability limit is 5,200 and the retirement income limit 5,000, and a joint return doubles
// both. Related entity expenses can be subtracted only if some were added. The added amount is no
// ceiling, though: an addition of 1 lets the full 90 through, and with the 9 of income that makes
// 99.
TEST(Form1Subtractions, EnteredAmountsAreLimited) {
    const struct {
        const char* name;
        FilingStatus status;
        Entries entries;
        int subtracted;
    } cases[] = {
        {"disability", kSingle, {{Form1::disabilitySubtraction, 6000}}, 5200},
        {"disability, joint", kMarriedJointly, {{Form1::disabilitySubtraction, 11000}}, 10400},
        {"retirement income", kSingle, {{Form1::retirementIncomeSubtraction, 6000}}, 5000},
        {"retirement income, joint", kMarriedJointly, {{Form1::retirementIncomeSubtraction, 11000}}, 10000},
        {"military retirement",
         kSingle,
         {{Form1::militaryRetirement1, 30}, {Form1::militaryRetirement2, 4}},
         34},
        {"related entities, nothing added", kSingle, {{Form1::relatedEntityExpensesSubtraction, 90}}, 0},
        {"related entities",
         kSingle,
         {{Form1::relatedEntityExpensesAddition, 1},
          {Form1::relatedEntityExpensesSubtraction, 90},
          {Form1::relatedEntityIncomeSubtraction, 9}},
         99},
        {"U.S. interest", kSingle, {{Form1::usInterestAdjustment, 70}}, 70},
    };
    // The name goes into the trace because several rows share a filing status and would look alike
    // in a failure message.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TestReturn ret = TestReturn::resident(row.status, 50000);
        ret.enter(kFormID_WIForm1, row.entries).settle();
        expectLines(ret.view(kFormID_WIForm1), {{Form1::totalSubtractions, row.subtracted}});
    }
}

// The base follows from the results. A single filer has 12,000: half of the 8,000 above it is
// taxed, which leaves 1,000 of the 5,000 to subtract. A joint return has 18,000, so 1,000 is taxed
// and 4,000 subtracted. Separate filers have the single base if they lived apart, otherwise none.
// Half of 20,000 then exceeds the benefits, and all 5,000 stay taxable.
TEST(Form1Subtractions, TheUnemploymentBaseGoesByFilingStatusAndHome) {
    const struct {
        FilingStatus status;
        bool livedApart;
        int subtracted;
    } cases[] = {
        // Income counts as 21,000 less the 1,000 of social security, and half of the excess is taxed.
        {kSingle, false, 1000},
        {kMarriedJointly, false, 4000},
        {kMarriedSeparately, true, 1000},
        {kMarriedSeparately, false, 0},
    };
    for (const auto& row : cases) {
        TestReturn ret = TestReturn::resident(row.status, 15000);
        // The adjusted gross income is typed to match its parts: 15,000 of wages, 5,000 of
        // unemployment and 1,000 of social security.
        ret.enter(kFormID_FedForm1, {{Fed1040::unemployment, 5000},
                                     {Fed1040::taxableSocialSecurity, 1000},
                                     {Fed1040::adjustedGrossIncome, 21000}})
            .enter(kFormID_WIForm1, {{Form1::livedApart, row.livedApart}})
            .settle();
        expectLines(ret.view(kFormID_WIForm1), {{Form1::unemploymentSubtraction, row.subtracted}});
    }
}

// The continuation page copies its lines from Form 1, where the entries are made, and totals them:
// 10 + 5 = 15.
TEST(Form1Continuation, RepeatsTheCodedLinesAndPrintsOnlyWithThem) {
    TestReturn ret = TestReturn::resident(kSingle, 50000);
    ret.enter(kFormID_WIForm1, {{Form1::adoptionSubtraction, 10}, {Form1::subtraction27, 5}}).settle();
    expectLines(ret.view(kFormID_WIForm269),
                {{Form269::adoptionSubtraction, 10}, {Form269::totalOtherSubtractions, 15}});
    EXPECT_TRUE(ret.prints(kFormID_WIForm269));

    // Going back to zero must withdraw the page again, so whether it prints depends on the present
    // amounts and not on its having been filled once.
    ret.enter(kFormID_WIForm1, {{Form1::adoptionSubtraction, 0}, {Form1::subtraction27, 0}}).settle();
    EXPECT_FALSE(ret.prints(kFormID_WIForm269));
}

// The deduction is earned income plus 300, held between a floor and a ceiling. 400 + 300 is under
// the floor of 950, 2,000 + 300 lies between them, and 12,000 + 300 is cut to 9,300, the standard
// deduction at that income.
TEST(Form1Tax, ADependentsStandardDeductionGoesByEarnedIncome) {
    for (const auto& [wages, deduction] :
         {std::pair(400, 950), std::pair(2000, 2300), std::pair(12000, 9300)}) {
        TestReturn ret = TestReturn::resident(kSingle, wages);
        ret.enter(kFormID_FedInfo, {{FedInfo::taxpayerIsDependent, true}}).settle();
        expectLines(ret.view(kFormID_WIForm1), {{Form1::standardDeduction, deduction},
                                                {Form1::exemptions, 0},
                                                {Form1::workingFamiliesCredit, 0}});
    }
}

// An exemption is 700, with 250 more from age 65. Both spouses qualify at first, which gives 2 x
// 950 = 1,900. When the spouse becomes a dependent, both parts go for that spouse and 950 remains.
TEST(Form1Tax, ASpouseWhoIsADependentHasNoExemptions) {
    TestReturn ret = TestReturn::resident(kMarriedJointly, 50000);
    ret.enter(kFormID_FedInfo,
              {{FedInfo::taxpayerDateOfBirth, "01/01/1946"}, {FedInfo::spouseDateOfBirth, "01/01/1940"}})
        .settle();
    expectLines(ret.view(kFormID_WIForm1), {{Form1::age65Count, 2}, {Form1::exemptions, 1900}});

    ret.enter(kFormID_FedInfo, {{FedInfo::spouseIsDependent, true}}).settle();
    expectLines(ret.view(kFormID_WIForm1), {{Form1::claimedAsDependent, true},
                                            {Form1::age65Spouse, false},
                                            {Form1::exemptionCount, 1},
                                            {Form1::exemptions, 950}});
}

// Form 1040A carries no federal penalty taxes, so none of their lines can be entered, the added amounts too.
TEST(Form1Tax, OffForm1040EveryFederalPenaltyLineIsEmptyAndClosed) {
    // The last argument replaces Form 1040 as the federal return. The 9 and 10 are typed into
    // lines that should be closed, to see that they do not stay.
    TestReturn ret = TestReturn::resident(kSingle, 52000, kFormID_FedForm55);
    ret.enter(kFormID_WIForm1, {{Form1::addedPenalty1, 9}, {Form1::addedPenalty2, 10}}).settle();
    const DataMgmt::FormView form1 = ret.view(kFormID_WIForm1);

    // Collects the numbers of the offending fields instead of stopping at the first, so that a
    // failure lists them together.
    std::vector<int> openOrFilled;
    bool inSpan = false;
    // Walks the fields in form order from federalRetirementPenalty to netFederalPenalties. The
    // break comes after the check, so the closing line is tested too. A field added between the
    // two is covered without a change here.
    for (const DataMgmt::FormField& field : form1.fields()) {
        const FieldID id = field.desc().id;
        inSpan = inSpan || id == Form1::federalRetirementPenalty;
        if (inSpan && !(field.isProtected() && field.isNull())) openOrFilled.push_back(id.number());
        if (id == Form1::netFederalPenalties) break;
    }
    // Guards the check below. If the walk never reached the first penalty line, the list would be
    // empty and the test would pass without having looked at anything.
    EXPECT_TRUE(inSpan);
    EXPECT_THAT(openOrFilled, testing::IsEmpty());
    expectLines(form1, {{Form1::retirementPenaltyBase, kNoValue}, {Form1::retirementPenalty, 0}});
}

// Up to 9,000 of income, or 18,000 on a joint return, the credit is the whole tax. Over the next
// 1,000 it shrinks to nothing. At 9,500 half is left: 24 of 48.
TEST(Form1Credits, TheWorkingFamiliesCreditPhasesOutOverAThousandDollars) {
    const struct {
        FilingStatus status;
        int income;
        int otherCredit;
        int tax;
        int credit;
    } cases[] = {
        {kMarriedSeparately, 9000, 8, 21, 21},  // 4.6% x 450
        {kMarriedSeparately, 9500, 0, 48, 24},  // 4.6% x 1,050
        {kMarriedSeparately, 9500, 8, 48, 20}, {kMarriedSeparately, 9500, 60, 48, 0},
        {kMarriedSeparately, 10001, 0, 76, 0},  // 4.6% x 1,650
        {kMarriedJointly, 18500, 0, 16, 8},     // 4.6% x 350
    };
    // Within the phase-out the other credit comes off first: (48 - 8) / 2 = 20, and 60 against a
    // tax of 48 gives 0 and not a negative credit. Below the phase-out it makes no difference, as
    // the first row keeps all 21.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.income);
        TestReturn ret = TestReturn::resident(row.status, row.income);
        ret.enter(kFormID_WIForm1, {{Form1::armedForcesCreditTaxpayer, row.otherCredit}}).settle();
        expectLines(ret.view(kFormID_WIForm1),
                    {{Form1::tax, row.tax}, {Form1::workingFamiliesCredit, row.credit}});
    }
}

// With no condition code claimed, a number typed in its place is removed and a state's
// abbreviation stays. Without any tax paid to the other state even the abbreviation is cleared.
TEST(Form1Credits, TheOtherStateIsNamedByAbbreviationOnlyWithoutAConditionCode) {
    const struct {
        int taxPaid;
        const char* typed;
        Value shown;
    } cases[] = {{100, "MN", "MN"}, {100, "99", kNoValue}, {0, "MN", kNoValue}};
    for (const auto& row : cases) {
        TestReturn ret = TestReturn::resident(kSingle, 50000);
        ret.enter(kFormID_WIInfo, {{Info::otherStateConditionNo, true}})
            .enter(kFormID_WIForm1,
                   {{Form1::otherStateTaxPaid, row.taxPaid}, {Form1::otherStateCode, row.typed}})
            .settle();
        expectLines(ret.view(kFormID_WIForm1), {{Form1::otherStateCode, row.shown}});
    }
}

// The state credit is a share of the federal one, here 1,000: 4 % for one child, 14 % for two and
// 43 % for three. Without a child there is no credit, even though the federal amount is present.
TEST(Form1Credits, TheEarnedIncomeCreditGoesByTheNumberOfChildren) {
    // One part of a name is enough for a child to count, so the entries mix first and last names.
    const FieldEntry first{FedEicChild::child1FirstName, "Cal"};
    const FieldEntry second{FedEicChild::child2LastName, "Lund"};
    const FieldEntry third{FedEicChild::child3FirstName, "Eve"};
    const struct {
        Entries children;
        Value credit;
    } cases[] = {{{}, kNoValue},
                 {{first}, 40},
                 {{first, second}, 140},
                 {{first, second, third}, 430},
                 {{second, third}, 40}};
    // In the last row the first child's lines are blank, and the other two then bring the
    // one-child share of 40.
    for (const auto& row : cases) {
        TestReturn ret = TestReturn::resident(kHeadOfHousehold, 20000);
        ret.enter(kFormID_FedEicChild, row.children)
            .enter(kFormID_FedEicChild, {{FedEicChild::earnedIncomeCredit, 1000}})
            .settle();
        expectLines(ret.view(kFormID_WIForm1Part2),
                    {{Form1Part2::earnedIncomeCredit, row.credit},
                     {Form1Part2::hasEarnedIncomeCredit, !row.children.empty()}});
    }
}

// The homestead credit is 80 % of 1,460, or 1,168, and the two farmland amounts add up to the
// same. The return may have one kind or the other, so the one not chosen must be empty and stay
// out of the total.
TEST(Form1Credits, TheHomesteadCreditWinsATieWithTheFarmlandCredit) {
    TestReturn ret = TestReturn::resident(kSingle, 8000);
    ret.enter(kFormID_WIScheduleH, {{ScheduleH::propertyTaxesPaid, 1460}})
        .enter(kFormID_WIForm1Part2,
               {{Form1Part2::scheduleFCAmount, 1000}, {Form1Part2::scheduleFCAAmount, 168}})
        .settle();
    expectLines(ret.view(kFormID_WIForm1Part2), {{Form1Part2::homesteadCredit, 1168},
                                                 {Form1Part2::farmlandCreditFC, kNoValue},
                                                 {Form1Part2::totalPayments, 1168}});

    // One dollar more tips the choice: 1,000 + 169 = 1,169 beats 1,168. Now the homestead line is
    // the empty one.
    ret.enter(kFormID_WIForm1Part2, {{Form1Part2::scheduleFCAAmount, 169}}).settle();
    expectLines(ret.view(kFormID_WIForm1Part2), {{Form1Part2::homesteadCredit, kNoValue},
                                                 {Form1Part2::farmlandCreditFCA, 169},
                                                 {Form1Part2::totalPayments, 1169}});
}

// Medical expenses are 1,000 + 400 - 300 + 100 = 1,200. Interest is 6,000 less the 500 of
// insurance premiums and the 1,000 and 200 that do not qualify, or 4,300. Contributions start from
// Schedule I's 1,700 instead of the federal 2,000 and lose 100. The typed casualty loss of 900 is
// held to the federal 800. The credit is 5 % of the sum: 7,900 x 0.05 = 395.
TEST(Form1Credits, TheItemizedDeductionCreditTakesScheduleIsRevisionsAndTheFilersEntries) {
    TestReturn ret = TestReturn::resident(kSingle, 100000);
    ret.enter(kFormID_FedForm2, {{FedItemized::medicalExpenses, 8500},
                                 {FedItemized::medicalDeduction, 1000},
                                 {FedItemized::interestPaid, 6000},
                                 {FedItemized::mortgageInsurancePremiums, 500},
                                 {FedItemized::giftsToCharity, 2000},
                                 {FedItemized::casualtyLosses, 800}})
        .enter(kFormID_WIScheduleI,
               {{ScheduleI::extraMedicalExpenses, 400}, {ScheduleI::contributionsWisconsin, 1700}})
        .enter(kFormID_WIForm1, {{Form1::longTermCareSubtraction, 300}})
        .enter(kFormID_WIForm1Part2, {{Form1Part2::longTermCareAdjustment, 100},
                                      {Form1Part2::nonqualifyingInterest, 1000},
                                      {Form1Part2::otherNonqualifyingInterest, 200},
                                      {Form1Part2::nonqualifyingContributions, 100},
                                      {Form1Part2::casualtyLosses, 900}})
        .settle();
    // There is no standard deduction at this income.
    expectLines(ret.view(kFormID_WIForm1Part2), {{Form1Part2::medicalExpenses, 1200},
                                                 {Form1Part2::interestPaid, 4300},
                                                 {Form1Part2::contributions, 1600},
                                                 {Form1Part2::casualtyLosses, 800},
                                                 {Form1Part2::itemizedDeductionCredit, 395}});
}

// An overridden empty value is an answer of its own. Falling back to the federal deduction of
// 1,000 would undo what the filer did on Schedule I.
TEST(Form1Credits, MedicalExpensesEmptiedOnScheduleIStayEmpty) {
    TestReturn ret = TestReturn::resident(kSingle, 100000);
    ret.enter(kFormID_FedForm2, {{FedItemized::medicalExpenses, 8500}, {FedItemized::medicalDeduction, 1000}})
        .enter(kFormID_WIScheduleI, {{ScheduleI::medicalWisconsin, kNoValue, DataMgmt::EntryMode::Override}})
        .settle();
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::federalMedicalExpenses, kNoValue}, {Form1Part2::itemizedDeductionCredit, 0}});
}

// Each spouse's income is reduced by that spouse's own share of the adjustments. The filer types
// the spouse's share, and the taxpayer gets the rest: 3,000 - 1,000 of reserve pay and 700 - 200
// of disability income.
TEST(Form1Credits, TheMarriedCoupleCreditSplitsTheAdjustmentsAndCanBeDeclined) {
    TestReturn ret = TestReturn::resident(kMarriedJointly, 15000);
    // The federal amounts are typed to agree with each other: 29,000 of wages less 300 and 50 is
    // 28,650. The second W-2 belongs to the spouse, whose wages count for the credit although they
    // were earned in another state.
    ret.enterByName(kFormID_FedForm1, {{"wages", 29000},
                                       {"reservistExpenses", 300},
                                       {"retirementPlansSpouse", 50},
                                       {"adjustedGrossIncome", 28650}})
        .enterByName(kFormID_FedW2, {{"spouse", true}, {"state1Code", "IL"}, {"state1Wages", 14000}}, 2)
        .enter(kFormID_WIForm1, {{Form1::reservePaySubtraction, 3000}, {Form1::disabilitySubtraction, 700}})
        .enter(kFormID_WIForm1Part2, {{Form1Part2::reservePaySpouse, 1000},
                                      {Form1Part2::reservistExpensesSpouse, 900},
                                      {Form1Part2::disabilityExclusionSpouse, 200}})
        .settle();
    // The 900 typed as the spouse's reservist expenses is held to the 300 on the federal return,
    // which leaves nothing of it for the taxpayer.
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::qualifiedIncomeTaxpayer, 12500},  // 15,000 - 2,000 - 500
                 {Form1Part2::qualifiedIncomeSpouse, 12450}});  // 14,000 - 1,000 - 300 - 50 - 200
    // 3 % of the lower income: 12,450 x 0.03 = 373.50, rounded up to 374.
    expectLines(ret.view(kFormID_WIForm1), {{Form1::marriedCoupleCredit, 374}});

    // Declining clears the worksheet's incomes. The credit is then 0 on the worksheet but empty on
    // Form 1.
    ret.enter(kFormID_WIForm1Part2,
              {{Form1Part2::marriedCoupleCreditYes, false}, {Form1Part2::marriedCoupleCreditNo, true}})
        .settle();
    expectLines(ret.view(kFormID_WIForm1Part2),
                {{Form1Part2::wagesTaxpayer, kNoValue}, {Form1Part2::marriedCoupleCredit, 0}});
    expectLines(ret.view(kFormID_WIForm1), {{Form1::marriedCoupleCredit, kNoValue}});
}

// The minimum tax of 1,000 serves as the whole tax, so 1,200 paid leaves 200 before interest.
// Interest of 50 leaves 150, from which the 100 asked for next year is applied and 50 refunded.
// Interest of 150 leaves just 50, so the applied amount is cut to that. Interest of 300 uses up
// the 200 and leaves 100 owed.
TEST(Form1Balance, UnderpaymentInterestComesOutOfTheOverpaymentFirst) {
    const struct {
        int paid;
        int interest;
        Value overpayment;
        Value applied;
        Value refund;
        Value owed;
    } cases[] = {
        {1200, 50, 150, 100, 50, kNoValue},
        {1200, 150, 50, 50, 0, kNoValue},
        {1200, 300, kNoValue, 0, 0, 100},
        {1000, 0, kNoValue, kNoValue, kNoValue, 0},
        {900, 50, kNoValue, kNoValue, kNoValue, 150},
    };
    // Applied amount and refund are 0 when interest has eaten up an excess payment, but empty when
    // the payments did not exceed the tax. The last row owes 100 of tax and 50 of interest.
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.paid << " paid, interest " << row.interest);
        TestReturn ret = TestReturn::resident();
        ret.enter(kFormID_WIInfo, {{Info::extensionPayment, row.paid}})
            .enter(kFormID_WIForm1, {{Form1::minimumTax, 1000}})
            .enter(kFormID_WIForm1Part2, {{Form1Part2::underpaymentInterest, row.interest},
                                          {Form1Part2::appliedToEstimatedTax, 100}})
            .settle();
        expectLines(ret.view(kFormID_WIForm1Part2), {{Form1Part2::overpayment, row.overpayment},
                                                     {Form1Part2::appliedToEstimatedTax, row.applied},
                                                     {Form1Part2::refund, row.refund},
                                                     {Form1Part2::amountOwed, row.owed}});
    }
}

// If the -500 were used as typed, subtracting it would raise the refund from 200 to 700. It has to
// count as 0, both with a refund and with an amount owed.
TEST(Balance, ANegativeAmountAppliedToNextYearAddsNothingToTheRefundOnEitherForm) {
    const struct {
        int interest;
        int refund;
        Value owed;
    } cases[] = {{0, 200, kNoValue}, {300, 0, 100}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.interest);
        TestReturn fullYear = TestReturn::resident();
        fullYear.enter(kFormID_WIInfo, {{Info::extensionPayment, 200}})
            .enter(kFormID_WIForm1Part2, {{Form1Part2::underpaymentInterest, row.interest},
                                          {Form1Part2::appliedToEstimatedTax, -500}})
            .settle();
        expectLines(fullYear.view(kFormID_WIForm1Part2), {{Form1Part2::appliedToEstimatedTax, 0},
                                                          {Form1Part2::refund, row.refund},
                                                          {Form1Part2::amountOwed, row.owed}});

        // The part-year form has balance lines of its own, so the same amounts are run through it
        // and must give the same answers.
        TestReturn partYear = partYearResident(kSingle, 0);
        partYear.enter(kFormID_WIInfo, {{Info::extensionPayment, 200}})
            .enter(kFormID_WIForm1NPRPart3, {{Form1NPRPart3::underpaymentInterest, row.interest},
                                             {Form1NPRPart3::appliedToEstimatedTax, -500}})
            .settle();
        expectLines(partYear.view(kFormID_WIForm1NPRPart3), {{Form1NPRPart3::appliedToEstimatedTax, 0},
                                                             {Form1NPRPart3::refund, row.refund},
                                                             {Form1NPRPart3::amountOwed, row.owed}});
    }
}

// The county sets the rate on the 1,000 of purchases: 5.6 %, 5.1 %, 5 % or 5.5 % in these rows.
// Case and surrounding spaces do not matter. The split into 400 and 600 counts in the one county
// with two rates, and elsewhere it must be ignored although it is filled in. Without a county
// there is no tax.
TEST(UseTax, GoesByTheCountyInAnyLetterCaseOnBothForms) {
    const std::pair<const char*, int> cases[] = {
        {"Milwaukee", 56}, {"OZAUKEE", 56}, {" racine ", 51},    {"Winnebago", 50},
        {"Dane", 55},      {"", 0},         {"Fond du Lac", 53},  // 5% x 400 + 5.5% x 600
    };
    for (const auto& [county, useTax] : cases) {
        SCOPED_TRACE(county);
        TestReturn fullYear = TestReturn::resident();
        fullYear.enter(kFormID_WIInfo, {{Info::county, county}})
            .enter(kFormID_WIForm1, {{Form1::purchases, 1000},
                                     {Form1::purchasesAtLowerRate, 400},
                                     {Form1::purchasesAtHigherRate, 600}})
            .settle();
        expectLines(fullYear.view(kFormID_WIForm1), {{Form1::useTax, useTax}});

        TestReturn partYear = partYearResident(kSingle, 0);
        partYear.enter(kFormID_WIInfo, {{Info::county, county}})
            .enter(kFormID_WIForm1NPRPart3, {{Form1NPRPart3::purchases, 1000},
                                             {Form1NPRPart3::purchasesAtLowerRate, 400},
                                             {Form1NPRPart3::purchasesAtHigherRate, 600}})
            .settle();
        expectLines(partYear.view(kFormID_WIForm1NPRPart3), {{Form1NPRPart3::useTax, useTax}});
    }
}

// The worksheet lists each group's credits directly above its subtotal.
TEST(CreditsWorksheet, EachCreditCountsOnceInItsOwnSubtotal) {
    // Gives each credit line its own power of two, so a subtotal shows bit by bit which lines it
    // holds. A credit left out clears its bit, and one counted twice carries into the next.
    TestReturn ret = TestReturn::resident();
    const DataMgmt::FormView blank = ret.view(kFormID_WICreditsWorksheet);
    int amount = 1;
    for (const DataMgmt::FormField& field : blank.fields()) {
        const FieldID line = field.desc().id;
        // The totals are passed over, because typing into them would replace the sums under test.
        // Skipping them before the amount doubles also keeps the bits of the credits without gaps.
        const bool isTotal = line == Credits::totalNonrefundableCredits ||
                             line == Credits::certainNonrefundableCredits || line == Credits::otherCredits ||
                             line == Credits::refundableCredits;
        if (!field.desc().isAmount() || isTotal) continue;
        ret.enter(kFormID_WICreditsWorksheet, {{line, amount}});
        amount *= 2;
    }
    ret.settle();
    // Bits follow the order on the worksheet: the first 4 credits, the next 12 and the last 8. A
    // credit line added or moved shifts the masks from that point on, so they must be adjusted
    // along with it.
    expectLines(ret.view(kFormID_WICreditsWorksheet), {{Credits::certainNonrefundableCredits, 0x00000F},
                                                       {Credits::otherCredits, 0x00FFF0},
                                                       {Credits::totalNonrefundableCredits, 0x00FFFF},
                                                       {Credits::refundableCredits, 0xFF0000},
                                                       {Credits::page2TaxpayerName, "ADA LUND"}});
    // Refundable credits are also added to income, so their mask must turn up among the additions,
    // without any of the nonrefundable bits. The credits line after it holds all 24.
    expectLines(ret.view(kFormID_WIForm1), {{Form1::otherAdditions, 0xFF0000}});
    expectLines(ret.view(kFormID_WIForm1Part2), {{Form1Part2::totalScheduleCRCredits, 0xFFFFFF}});
}

}  // namespace
}  // namespace Testing::MainForms
