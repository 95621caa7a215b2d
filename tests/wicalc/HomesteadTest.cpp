/*
 * Checks the homestead credit on a Wisconsin return, from the rent certificate through Schedule H
 * to the forms that take the credit. The tests build a TestReturn, enter fields form by form,
 * settle it so that the calculations run, and compare lines of the resulting views with expected
 * figures. Entries may be added after a settle, and the next settle must bring the dependent lines
 * up to date. The expected ages fit a return for 2010 on which a birthday on the following New
 * Year's Day already counts.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/RentCertificate.h"
#include "catalogue/state/ScheduleH.h"
#include "tests/support/ExpectLines.h"

namespace Testing {
namespace {

using namespace ScheduleH;
namespace Rent = RentCertificate;
constexpr FormID kSchedule = kFormID_WIScheduleH;
constexpr FormID kCertificate = kFormID_WIRentCertificate;

// Her income is too low to reduce the credit, which is 80% of 1,005.
TestReturn homeowner(DataMgmt::FilingStatus status = kSingle, int wagesPaid = 8'000) {
    // Wages are the only income unless a test adds more, so household income starts at 8,000 and
    // the sums in later tests build on that figure. Changing either default moves their expected
    // values.
    TestReturn made = TestReturn::resident(status, wagesPaid);
    made.enter(kSchedule, {{propertyTaxesPaid, 1'000}});
    return made;
}

TEST(Homestead, RenterExample) {
    TestReturn r = TestReturn::fromExample("renter");
    r.settle();
    // Settling may fill calculated lines, but it must leave the entries as the example file holds
    // them, so the list of changes is empty.
    EXPECT_EQ(r.session().changedEntries(r.file()), std::vector<std::string>{});
    expectLines(r.view(kCertificate), {{Rent::renterName, "ROSA M KESSLER"}, {Rent::occupancyRent, 6'600}});
    // A quarter of the 6,600 rent is 1,650, which is then held to 1,460. Taking off 712 leaves
    // 748, yet the credit rests on 745, so it is 596 and not the 598 that 80% of 748 would give.
    expectLines(r.view(kSchedule), {{taxpayerLastName, "Kessler"},
                                    {page3TaxpayerSSN, "222-33-4444"},
                                    {municipality, "Eau Claire"},
                                    {phone, "715-555-0142"},
                                    {age, 31},
                                    {householdIncome, 16'200},  // 16,000 + 1,200 - 2 x 500
                                    {taxesAndRent, 1'650},
                                    {cappedTaxesAndRent, 1'460},
                                    {incomeReduction, 712},                    // 8.785% of 8,107
                                    {homesteadCredit, 596}});                  // 80% of 745
    // The renter's credit of 200 is larger than the tax of 117, and the total stops at 0 instead
    // of going negative.
    expectLines(r.view(kFormID_WIForm1), {{Form1::standardDeduction, 11'371},  // 12,010 - 22.515% of 2,840
                                          {Form1::taxableIncome, 2'529},
                                          {Form1::tax, 117},
                                          {Form1::rentersCredit, 200},  // 3% of 6,650
                                          {Form1::totalTax, 0}});
    // With no tax left to pay, the refund is the plain sum of the withheld tax and the two
    // credits: 310 + 705 + 596 = 1,611.
    expectLines(r.view(kFormID_WIForm1Part2), {{Form1Part2::taxWithheld, 310},
                                               {Form1Part2::earnedIncomeCredit, 705},  // 14% of 5,036
                                               {Form1Part2::homesteadCredit, 596},
                                               {Form1Part2::refund, 1'611}});
    EXPECT_TRUE(r.prints(kSchedule));
    EXPECT_TRUE(r.prints(kCertificate));
}

TEST(Homestead, OnlyEligibleClaimantsGetTheCredit) {
    const FieldEntry dependent{FedInfo::taxpayerIsDependent, true};
    const auto born = [](const char* date) { return FieldEntry{FedInfo::taxpayerDateOfBirth, date}; };
    // The birth dates sit on both sides of a limit. Someone born on 01/01/1993 counts as 18 for
    // the year and someone born a day later as 17; a dependent has to reach 62 in the same way.
    // Medical assistance rules out the credit only together with a nursing home, so each of the
    // two answers is also tried alone.
    const struct {
        const char* name;
        FormID form;
        std::vector<FieldEntry> entries;
        bool eligible;
    } cases[] = {
        {"18 on New Year's Day", kFormID_FedInfo, {born("01/01/1993")}, true},
        {"17", kFormID_FedInfo, {born("01/02/1993")}, false},
        {"dependent of 61", kFormID_FedInfo, {dependent, born("01/02/1949")}, false},
        {"dependent of 62", kFormID_FedInfo, {dependent, born("01/01/1949")}, true},
        {"part-year resident", kFormID_WIInfo, {{Info::taxpayerPartYearResident, true}}, false},
        {"nursing home", kSchedule, {{nursingHomeYes, true}}, true},
        {"nursing home on assistance",
         kSchedule,
         {{nursingHomeYes, true}, {medicalAssistanceYes, true}},
         false},
        {"assistance at home", kSchedule, {{medicalAssistanceYes, true}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestReturn r = homeowner();
        r.enter(each.form, each.entries).settle();
        // An ineligible claimant still gets a household income. Only the credit line is left
        // empty, which is kNoValue and not a zero, and the schedule stays out of the printed
        // return.
        expectLines(r.view(kSchedule),
                    {{householdIncome, 8'000}, {homesteadCredit, each.eligible ? Value(804) : kNoValue}});
        EXPECT_EQ(r.prints(kSchedule), each.eligible);
    }
}

TEST(Homestead, CreditEndsAtTheIncomeLimit) {
    // One dollar of income separates a credit of 10 from none. At the limit the line has to be
    // empty, so a calculated 0 would fail here.
    const std::pair<int, Value> cases[] = {{24'679, 10}, {24'680, kNoValue}};
    for (const auto& [income, credit] : cases) {
        TestReturn r = TestReturn::resident(kSingle, income);
        // Taxes of 3,000 are above the 1,460 cap, so income alone decides the result.
        r.enter(kSchedule, {{propertyTaxesPaid, 3'000}});
        expectLines(r.settle().view(kSchedule), {{homesteadCredit, credit}});
    }
}

TEST(Homestead, DoesNotPrintWhenTheFarmlandCreditIsBetter) {
    TestReturn r = homeowner();
    r.enter(kCertificate, {{Rent::totalRent, 400}});
    // Even at the 1,460 cap the homestead credit is at most 80% of that, or 1,168, so 2,000 on the
    // other line is certain to be larger. The rent certificate supports Schedule H and has to drop
    // out with it, though it holds an entry.
    r.enter(kFormID_WIForm1Part2, {{Form1Part2::scheduleFCAmount, 2'000}}).settle();
    EXPECT_FALSE(r.prints(kSchedule));
    EXPECT_FALSE(r.prints(kCertificate));
}

// Answers given elsewhere fill the schedule's own questions. The residency answer follows the
// taxpayer, so a nonresident spouse does not change it. The town's name goes to the municipality
// line while the city line stays empty.
TEST(Homestead, AnswersTheQuestionsFromTheReturns) {
    TestReturn r = homeowner(kMarriedJointly);
    r.enter(kFormID_FedInfo,
            {{FedInfo::taxpayerDateOfBirth, "01/01/1946"}, {FedInfo::spouseDateOfBirth, "06/01/1940"}});
    r.enter(kFormID_WIInfo,
            {{Info::livedInTown, true}, {Info::townName, "Verona"}, {Info::spouseNonresident, true}});
    // On this joint return a marital change is taken to mean that the couple married. The nursing
    // home date has no nursing home answer beside it, so the calculation must clear it.
    r.enter(kSchedule, {{maritalChangeYes, true}, {nursingHomeDate, "02/02/2010"}});
    expectLines(r.settle().view(kSchedule), {{age, 65},
                                             {spouseFirstName, "Ben"},
                                             {page2SpouseSSN, "444-55-6666"},
                                             {spouse65Yes, true},
                                             {spouse65OrOver, true},
                                             {livedInTown, true},
                                             {cityName, kNoValue},
                                             {municipality, "Verona"},
                                             {fullYearResidentYes, true},
                                             {claimedAsDependentNo, true},
                                             {becameMarried, true},
                                             {nursingHomeDate, kNoValue}});
    EXPECT_TRUE(r.prints(kSchedule)) << "Form 1NPR takes the credit";
}

// Gives each line a different power of two, so that a missing or doubled line shows in the
// difference. If the line holding 8 were dropped, the total would be exactly 8 short.
TEST(Homestead, EveryEnteredIncomeLineCountsOnce) {
    const auto& other = kWIScheduleHFieldIDs;
    const FieldID lines[] = {returnIncomeAddition,
                             other.id64,
                             other.id65,
                             other.id66,
                             other.id67,
                             other.id201,
                             other.id202,
                             railroadRetirement,
                             otherPensions,
                             deferredCompensation,
                             retirementContributions,
                             scholarships,
                             supportPayments,
                             publicAssistance,
                             workersCompensation,
                             homeSaleGain,
                             nontaxableCapitalGains,
                             lossCarryforwards,
                             otherNontaxableIncome,
                             passThroughIncome,
                             vehicleDepreciation,
                             otherDepreciation};
    TestReturn r = homeowner();
    int amount = 1;
    for (const FieldID line : lines) {
        r.enter(kSchedule, {{line, amount}});
        // After the loop amount is one step past the last entry, so the entries add up to amount -
        // 1. With 22 lines that is 4,194,303; a list of 31 lines would overflow the int.
        amount *= 2;
    }
    // The one line that reduces income: 8,000 in wages less 3,000 gives the 5,000 expected below.
    r.enter(kSchedule, {{returnIncomeSubtraction, 3'000}});
    expectLines(r.settle().view(kSchedule), {{householdIncome, 5'000 + amount - 1}});
}

TEST(Homestead, NontaxableIncomeComesFromTheReturnsUnlessSpousesLivedApart) {
    TestReturn r = homeowner();
    // The adjusted gross income has to agree with its parts: 8,000 + 900 + 1,000 + 1,500 + 700 =
    // 12,100. The IRA distribution has a taxable amount but no gross one, and the schedule then
    // counts the 700 as gross too.
    r.enterByName(kFormID_FedForm1, {{"unemployment", 900},
                                     {"grossSocialSecurity", 5'000},
                                     {"taxableSocialSecurity", 1'000},
                                     {"grossPensions", 2'000},
                                     {"taxablePensions", 1'500},
                                     {"taxableIRADistributions", 700},
                                     {"adjustedGrossIncome", 12'100}});
    r.enter(kFormID_WIForm1, {{Form1::usInterestAdjustment, 60}}).enter(kSchedule, {{pensionRollovers, 100}});
    const auto schedule = r.settle().view(kSchedule);
    // Pensions come to 2,700 gross less 2,200 taxable less the 100 rolled over, or 400. The total
    // is 10,140 + 900 + 4,000 + 400 + 60 = 15,500, so amounts taken out of Wisconsin income come
    // back once each.
    expectLines(schedule, {{wisconsinIncome, 10'140},  // 12,100 - 900 - 1,000 - 60
                           {unemployment, 900},
                           {socialSecurity, 4'000},
                           {grossPensions, 2'700},
                           {pensions, 400},
                           {nontaxableInterest, 60},
                           {householdIncome, 15'500}});

    // Once the spouses have separate homes, the schedule's own entries replace the amounts from
    // the joint figures. The rollover entered earlier still counts: 150 - 10 - 100 leaves 40 of
    // pensions, and 6,000 + 300 + 40 + 5 = 6,345.
    r.enter(kSchedule, {{separateHomesYes, true},
                        {returnIncome, 6'000},
                        {unemployment, 0},
                        {grossSocialSecurity, 300},
                        {taxableSocialSecurity, 0},
                        {grossPensions, 150},
                        {taxablePensions, 10},
                        {usInterest, 5}});
    expectLines(r.settle().view(kSchedule), {{householdIncome, 6'345}});
}

TEST(Homestead, ListedIncomeReplacesTheReturns) {
    // With this main form the 8,000 in wages must not reach the schedule. Income is what is listed
    // there, 100 + 20 + 3 = 123, plus the other 400 and the 5,000 of social security benefits from
    // the federal form.
    TestReturn r = TestReturn::resident(kSingle, 8'000, kFormID_FedForm87);
    r.enter(kFormID_FedForm71, {{FedForm71::socialSecurityBenefits, 5'000}});
    r.enter(kSchedule, {{wages, 100}, {interest, 20}, {dividends, 3}, {otherTaxableIncome, 400}});
    expectLines(r.settle().view(kSchedule),
                {{wisconsinIncome, kNoValue}, {nonfilerIncome, 123}, {householdIncome, 5'523}});
}

// Property taxes of 1,000, rent of 1,000 with heat and of 400 without.
TEST(Homestead, SideSchedulesProrateTaxesAndRent) {
    // With no side schedule the total is 1,000 + 20% of 1,000 + 25% of 400 = 1,300. Acreage
    // reduces only the property tax: 0.2 acres is raised to 1.1, so 10,000 / 11,000 becomes 0.91
    // and 910 + 300 = 1,210. The personal use percentage then applies to taxes and rent together,
    // as in (500 + 300) x 50% = 400. Assistance keeps the 200 for heated rent and drops the 100,
    // so 1,200 / 12 x 7 = 700. On the cap, 1,460 / 12 is rounded to 122 before it is multiplied by
    // 5.
    const struct {
        const char* name;
        std::vector<FieldEntry> entries;
        int allowed;
    } cases[] = {
        {"none", {}, 1'300},
        // 50,000 / 80,000 is shown, and used, as 0.63.
        {"four acres",
         {{overOneAcre, true}, {landValue, 40'000}, {tenthsOfAcres, 40}, {improvementsValue, 40'000}},
         930},
        {"at least 1.1 acres", {{overOneAcre, true}, {landValue, 11'000}, {tenthsOfAcres, 2}}, 1'210},
        {"no assessed value", {{overOneAcre, true}}, 300},
        {"personal use", {{partlyPersonalUse, true}, {personalUsePercent, 60}}, 780},
        {"acres, then personal use",
         {{overOneAcre, true},
          {landValue, 9'000},
          {tenthsOfAcres, 20},
          {partlyPersonalUse, true},
          {personalUsePercent, 50}},
         400},
        {"assistance counts one kind of rent",
         {{receivedAssistance, true}, {publicAssistance, 10}, {monthsWithoutAssistance, 7}},
         700},
        {"assistance on the capped total",
         {{propertyTaxesPaid, 2'000},
          {receivedAssistance, true},
          {publicAssistance, 10},
          {monthsWithoutAssistance, 5}},
         610},
        {"assistance without an amount", {{receivedAssistance, true}, {monthsWithoutAssistance, 7}}, 0},
        {"none applies after all",
         {{noSpecialSituation, true}, {overOneAcre, true}, {receivedAssistance, true}},
         1'300},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestReturn r = homeowner();
        r.enter(kCertificate, {{Rent::totalRent, 1'000}, {Rent::heatIncluded, true}});
        // The second certificate is copy 3, so a gap in the copy numbers must not end the search
        // for rent.
        r.enter(kCertificate, {{Rent::totalRent, 400}}, 3);
        expectLines(r.enter(kSchedule, each.entries).settle().view(kSchedule),
                    {{taxesAndRent, each.allowed}});
    }
}

TEST(Homestead, PublicAssistanceEmptiesTheRentLines) {
    TestReturn r = TestReturn::resident(kSingle, 8'000);
    // Settling here first puts the rent on the schedule, so the later entries have to clear a line
    // that is already filled.
    r.enter(kCertificate, {{Rent::totalRent, 4'800}}).settle();
    r.enter(kSchedule, {{receivedAssistance, true}, {publicAssistance, 10}, {monthsWithoutAssistance, 2}});
    // The allowance survives although the rent line is empty: 25% of 4,800 is 1,200, or 100 a
    // month for 2 months.
    expectLines(r.settle().view(kSchedule), {{rentWithoutHeat, kNoValue}, {taxesAndRent, 200}});
}

TEST(RentCertificate, FiguresTheRentThatScheduleHTakes) {
    using namespace Rent;
    // Complete periods replace an entered total: 500 x 8 + 550 x 4 = 6,200. A period counted in
    // days uses a thirtieth of the monthly rent, 600 / 30 x 45 = 900. A rent and a length from
    // different periods do not pair up. Sharing is ignored for a single occupant, and half a
    // dollar rounds up. An unequal share uses a whole percentage, 33% of 6,000 = 1,980, less 80
    // for food and services. An amount in the allocation overrides the equal shares mark, so
    // without a shared total the rent is 0, not 1,500.
    const struct {
        const char* name;
        std::vector<FieldEntry> entries;
        int rent;
    } cases[] = {
        {"months",
         {{totalRent, 1}, {monthlyRent1, 500}, {periodLength1, 8}, {monthlyRent4, 550}, {periodLength4, 4}},
         6'200},
        {"days", {{countedInDays, true}, {monthlyRent2, 600}, {periodLength2, 45}}, 900},
        {"no complete period", {{totalRent, 3'000}, {monthlyRent1, 500}, {periodLength2, 8}}, 3'000},
        {"alone",
         {{totalRent, 3'000}, {occupants, 1}, {sharedUnequally, true}, {foodAndServices, 200}},
         2'800},
        {"equal shares", {{totalRent, 3'001}, {occupants, 2}, {sharedEqually, true}}, 1'501},
        {"food worth more", {{totalRent, 300}, {foodAndServices, 400}}, 0},
        // 3,000 of 9,000 is 33%.
        {"unequal shares",
         {{occupants, 2},
          {sharedUnequally, true},
          {rentPaidByAll, 6'000},
          {foodPaidByAll, 1'500},
          {utilitiesPaidByAll, 1'000},
          {otherPaidByAll, 500},
          {rentPaidByRenter, 2'000},
          {foodPaidByRenter, 600},
          {utilitiesPaidByRenter, 300},
          {otherPaidByRenter, 100},
          {foodAndServices, 80}},
         1'900},
        {"at most all of the rent",
         {{occupants, 2}, {rentPaidByAll, 6'000}, {foodPaidByRenter, 9'000}},
         6'000},
        {"no shared total",
         {{totalRent, 3'000}, {occupants, 2}, {sharedEqually, true}, {rentPaidByRenter, 900}},
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestReturn r = homeowner();
        r.enter(kCertificate, each.entries);
        expectLines(r.settle().view(kSchedule), {{certifiedRentWithoutHeat, each.rent}});
    }
}

TEST(RentCertificate, UnequalShareFollowsAChangedAllocationAtOnce) {
    TestReturn r = homeowner();
    r.enter(kCertificate, {{Rent::occupants, 2},
                           {Rent::sharedUnequally, true},
                           {Rent::rentPaidByAll, 6'000},
                           {Rent::rentPaidByRenter, 1'500}});
    // Writes to the state directly and runs the certificate just once, without settling. The
    // percentage must be refigured before the share that uses it: 2,400 / 6,000 is 40%, while a
    // leftover 25% would still give 1,500.
    r.settle().state().enter(kCertificate, 1, Rent::rentPaidByRenter, 2'400);
    r.session().engine->calculateAllCopies(kCertificate);
    expectLines(r.view(kCertificate), {{Rent::renterShare, 2'400}, {Rent::occupancyRent, 2'400}});
}

// The spouse mark takes effect only on a joint return. On a separate return it is ignored and the
// certificate names the taxpayer.
TEST(RentCertificate, IsTheSpousesOnlyOnAJointReturn) {
    const std::pair<DataMgmt::FilingStatus, const char*> cases[] = {{kMarriedJointly, "BEN LUND"},
                                                                    {kMarriedSeparately, "ADA LUND"}};
    for (const auto& [status, name] : cases) {
        TestReturn r = homeowner(status);
        r.enter(kCertificate, {{Rent::forSpouse, true}});
        expectLines(r.settle().view(kCertificate), {{Rent::renterName, name}});
    }
}

}  // namespace
}  // namespace Testing
