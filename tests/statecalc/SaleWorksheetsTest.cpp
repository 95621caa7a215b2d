/*
 * Checks the two state worksheets for short-term and long-term sales, which gather rows from
 * federal Schedule D and its continuation sheets and total them in a federal, a resident and a
 * nonresident column. Most tests start from seller, add entries, settle, and compare selected
 * lines with expectLines. The base sales of 1,000 short-term and 2,000 long-term are part of the
 * totals in those tests. The tests cover which rows are taken, how copies are paired, the summary
 * rows below the sales, and which columns follow the federal amounts.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ShortTermSales.h"
#include "statecalc/StateTaxReturnCalcEngine.h"
#include "tests/support/ExpectLines.h"

namespace Testing {
namespace {

namespace Short = ShortTermSales;
namespace Long = LongTermSales;
using Engine = StateCalculationMgmt::StateTaxReturnCalcEngine;

constexpr FormID kShortTerm = kFormID_StateForm20;
constexpr FormID kLongTerm = kFormID_StateForm21;

// Builds the field names from the row's prefix, such as "shortSale1Gain". The prefix is also
// entered as the description, so a line on the state sheet tells which federal row it came from.
void enterSale(TestReturn& taxReturn, FormID form, const std::string& row, int gain, CopyNumber copy = 1) {
    taxReturn.enterByName(form, {{row + "Description", row}, {row + "Gain", gain}}, copy);
}

// Schedule D shows one short-term and one long-term sale.
TestReturn seller(DataMgmt::FilingStatus status = kSingle) {
    // Left unsettled, so that a test can add entries before the first calculation.
    TestReturn made = TestReturn::resident(status, 40'000);
    enterSale(made, kFormID_FedForm8, "shortSale1", 1'000);
    enterSale(made, kFormID_FedForm8, "longSale1", 2'000);
    return made;
}

// For fields that are looked up by name. The name must exist on the form, since the result is
// dereferenced unchecked.
FieldID named(const DataMgmt::FormView& form, const char* name) {
    return form.desc().findField(name)->id;
}

TEST(SaleWorksheets, ListScheduleDAndThenTheContinuationSheetWithoutGaps) {
    TestReturn r = TestReturn::resident(kMarriedJointly, 40'000);
    r.enterByName(kFormID_FedForm8, {{"shortSale1Description", "Alder"},
                                     {"shortSale1Acquired", "3/7/09"},
                                     {"shortSale1Sold", "VARIOUS"},
                                     {"shortSale1Price", 900},
                                     {"shortSale1Cost", 600},
                                     {"shortSale1Gain", 300},
                                     {"shortSale2Price", 77},
                                     {"shortSale3Description", "No amounts"},
                                     {"shortSale5Gain", -120}});
    enterSale(r, kFormID_FedForm9, "sale24", 50);
    const auto sheet = r.settle().view(kShortTerm);

    expectLines(sheet, {{Short::taxpayerName, "Ada Lund"},
                        {Short::spouseSSN, "444-55-6666"},
                        {Short::sale1Description, "Alder"},
                        {Short::sale1Acquired, "03/07/2009"},
                        {Short::sale1Sold, "VARIOUS"},
                        {named(sheet, "sale1Price"), 900},
                        {named(sheet, "sale1Cost"), 600},
                        {Short::sale1GainFederal, 300},
                        {Short::sale2Description, "No amounts"},
                        {named(sheet, "sale2GainFederal"), kNoValue},
                        {Short::sale3GainResident, -120},
                        {Short::sale4Description, "sale24"},
                        {Short::sale5Description, kNoValue},
                        {Short::gainsFederal, 350},
                        {Short::lossesFederal, 120},
                        {Short::netFederal, 230},
                        {Short::netResident, 230}});

    // Without the continuation sheet its line must disappear and not linger from the last
    // calculation, which leaves 300 - 120 = 180.
    r.removeCopy(kFormID_FedForm9, 1).settle();
    expectLines(sheet,
                {{Short::sale4Description, kNoValue}, {Short::netFederal, 180}, {Short::netResident, 180}});
}

// Fills each federal row: 5 + 24 = 29 short-term lines and 5 + 25 = 30 long-term ones. The last
// line is checked to show that none is cut off. The short-term gains are 5 x 1,000 plus 1 to 24,
// which is 5,300; the long-term ones are 1 to 25, which is 325, against losses of 5,000.
TEST(SaleWorksheets, HaveRoomForEveryFederalRow) {
    TestReturn r = TestReturn::resident();
    for (int row = 1; row <= 25; ++row) {
        const std::string number = std::to_string(row);
        if (row <= 5) enterSale(r, kFormID_FedForm8, "shortSale" + number, 1'000);
        if (row <= 5) enterSale(r, kFormID_FedForm8, "longSale" + number, -1'000);
        if (row <= 24) enterSale(r, kFormID_FedForm9, "sale" + number, row);
        enterSale(r, kFormID_FedForm10, "sale" + number, row);
    }
    r.settle();
    expectLines(r.view(kShortTerm), {{Short::sale29GainFederal, 24}, {Short::gainsResident, 5'300}});
    expectLines(r.view(kLongTerm),
                {{Long::sale30GainFederal, 25}, {Long::gainsResident, 325}, {Long::lossesResident, 5'000}});
}

// A state copy goes with the next continuation copy that exists, not with the one of the same
// number. Short-term copies 1 and 3 feed state copies 1 and 2. The long-term copies are entered as
// 250 and then 7, yet 7 comes first, so the order is that of the copy numbers.
TEST(SaleWorksheets, ReadTheContinuationSheetsWhateverGapsTheyHave) {
    TestReturn r = seller();
    enterSale(r, kFormID_FedForm9, "sale1", 10, 1);
    enterSale(r, kFormID_FedForm9, "sale1", 30, 3);
    enterSale(r, kFormID_FedForm10, "sale1", 900, 250);
    enterSale(r, kFormID_FedForm10, "sale1", 70, 7);
    r.settle();
    expectLines(r.view(kShortTerm, 1), {{Short::netResident, 1'010}});
    expectLines(r.view(kShortTerm, 2), {{Short::sale1GainFederal, 30}, {Short::netResident, 30}});
    expectLines(r.view(kLongTerm, 1), {{Long::netResident, 2'070}});
    expectLines(r.view(kLongTerm, 2), {{Long::netResident, 900}});
    EXPECT_TRUE(r.prints(kShortTerm, 2));

    // Copy 3 now moves up to the first state copy, 1,000 + 30. The second state copy can still be
    // read, but it is down to zero and must no longer print.
    r.removeCopy(kFormID_FedForm9, 1).settle();
    expectLines(r.view(kShortTerm, 1), {{Short::netResident, 1'030}});
    expectLines(r.view(kShortTerm, 2), {{Short::netResident, 0}});
    EXPECT_FALSE(r.prints(kShortTerm, 2));
}

// Schedule D's long-term figure for other forms contains the Form 4797 gain, which has its own
// line here, so it is taken out: 650 - 700 = -50. Distributions add 20 and 100 from two forms.
// Carryovers are entered as negatives, shown as positives and subtracted: 2,000 + 700 - 50 + 9,000
// + 120 - 3 = 11,767.
TEST(SaleWorksheets, SummaryRowsStandOnTheFirstCopyOnly) {
    TestReturn r = seller();
    r.enter(kFormID_FedForm8, {{FedScheduleD::shortTermOtherForms, -40},
                               {FedScheduleD::shortTermPassThrough, 300},
                               {FedScheduleD::shortTermCarryover, -5},
                               {FedScheduleD::form4797Gain, 700},
                               {FedScheduleD::longTermOtherForms, 650},
                               {FedScheduleD::longTermPassThrough, 9'000},
                               {FedScheduleD::longTermCarryover, -3}});
    r.enter(kFormID_Fed8814, {{Fed8814::capitalGainDistributions, 20}}, 2);
    r.enter(kFormID_FedForm5, {{FedForm5::capitalGainDistributions, 100}});
    // Amounts placed on the second copies must be wiped, or the summary rows would count again
    // there.
    r.enter(kShortTerm, {{Short::otherFormsFederal, 11}, {Short::otherFormsResident, 11}}, 2);
    r.enter(kLongTerm, {{Long::form4797Federal, 11}, {Long::form4797Resident, 11}}, 2);
    r.settle();

    expectLines(r.view(kShortTerm), {{Short::otherFormsResident, -40},
                                     {Short::partnershipsResident, 300},
                                     {Short::carryoverFederal, 5},
                                     {Short::netFederal, 1'255},
                                     {Short::netResident, 1'255}});
    expectLines(r.view(kLongTerm), {{Long::form4797Resident, 700},
                                    {Long::otherFormsResident, -50},
                                    {Long::partnershipsResident, 9'000},
                                    {Long::distributionsResident, 120},
                                    {Long::carryoverFederal, 3},
                                    {Long::netFederal, 11'767},
                                    {Long::netResident, 11'767}});
    expectLines(r.view(kShortTerm, 2), {{Short::otherFormsResident, kNoValue}, {Short::netFederal, 0}});
    expectLines(
        r.view(kLongTerm, 2),
        {{Long::form4797Federal, kNoValue}, {Long::form4797Resident, kNoValue}, {Long::netResident, 0}});
}

// Form 4797, distributions and the carryover are raised to zero, while the other two rows keep
// their minus sign: 2,000 - 20 - 300 = 1,680.
TEST(SaleWorksheets, ThreeLongTermSummaryRowsAreNeverNegative) {
    TestReturn r = seller();
    r.enter(kLongTerm, {{Long::form4797Resident, -1},
                        {Long::otherFormsResident, -20},
                        {Long::partnershipsResident, -300},
                        {Long::distributionsResident, -4},
                        {Long::carryoverResident, -5}});
    expectLines(r.settle().view(kLongTerm), {{Long::form4797Resident, 0},
                                             {Long::distributionsResident, 0},
                                             {Long::carryoverResident, 0},
                                             {Long::netResident, 1'680}});
}

TEST(SaleWorksheets, TakeTheForm4797GainFromTheChosenSource) {
    TestReturn r = seller();
    r.enter(kFormID_FedForm1, {{Fed1040::otherGains, 30}});
    r.enter(kFormID_FedForm8, {{FedScheduleD::form4797Gain, 400}}).settle();
    // The return is settled first because the sheet must exist before it is dereferenced here.
    const DataMgmt::TaxFormPtr sheet = r.state().getForm(kLongTerm, 1);
    const std::pair<Engine::Form4797Source, int> cases[] = {
        {Engine::kFromMainForm, 30}, {Engine::kFromScheduleD, 400}, {Engine::kFromBothForms, 430}};
    // The same sheet is calculated three times, so each source has to replace the previous figure
    // and not add to it: 30, 400, then 30 + 400 = 430.
    for (const auto& [source, gain] : cases) {
        SmartPointers::objectAs<Engine>(r.session().engine)
            .calcLongTermSaleWorksheet(*sheet, kFormID_WIInfo, kSingle, 0, 1, source);
        expectLines(*sheet, {{Long::form4797Federal, gain}});
    }
}

// The filer enters 600 while a resident and -150 while a nonresident, against a federal gain of 1,000.
TEST(SaleWorksheets, ResidencyDecidesWhichColumnsCount) {
    // A full-year resident's column follows the federal 1,000 and overrides the 600. A part-year
    // answer opens only the resident column, even beside a nonresident alien spouse, unless the
    // box for both columns is marked. Two nonresidents use the nonresident column alone, and one
    // nonresident with a spouse who gave no answer uses both.
    const struct {
        const char* name;
        std::vector<FieldEntry> answers;
        int resident;
        int nonresident;
    } cases[] = {
        {"full-year", {}, 1'000, 0},
        {"part-year", {{Info::taxpayerPartYearResident, true}, {Info::spouseNonresidentAlien, true}}, 600, 0},
        {"part-year, both columns",
         {{Info::spousePartYearResident, true},
          {Info::taxpayerNonresident, true},
          {Info::bothSaleColumnsYes, true}},
         600,
         -150},
        {"nonresidents", {{Info::taxpayerNonresident, true}, {Info::spouseNonresident, true}}, 0, -150},
        {"nonresident spouse", {{Info::spouseNonresident, true}}, 600, -150},
        {"nonresident taxpayer", {{Info::taxpayerNonresidentAlien, true}}, 600, -150},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestReturn r = seller(kMarriedJointly);
        r.enter(kFormID_WIInfo, each.answers);
        r.enterByName(kShortTerm, {{"sale1GainResident", 600}, {"sale1GainNonresident", -150}});
        const auto sheet = r.settle().view(kShortTerm);
        expectLines(sheet, {{Short::gainsResident, each.resident},
                            {Short::lossesNonresident, -each.nonresident},
                            {Short::netResident, each.resident},
                            {Short::netNonresident, each.nonresident}});
        // A column is open to the filer only while it counts the filer's own amount. Where the
        // engine sets it to 1,000 or 0, it is locked.
        EXPECT_EQ(sheet.getField(Short::sale1GainResident).isProtected(), each.resident != 600);
        EXPECT_EQ(sheet.getField(Short::otherFormsNonresident).isProtected(), each.nonresident == 0);
    }
}

// The new gains are written straight into the state and each sheet is calculated once, without
// settling. The totals must be right after that single pass, with none of them still based on the
// old sale.
TEST(SaleWorksheets, AResidentsTotalsFollowAChangedSaleAtOnce) {
    TestReturn r = seller();
    r.settle();
    const auto scheduleD = r.state().view(kFormID_FedForm8);
    r.state().enter(kFormID_FedForm8, 1, named(scheduleD, "shortSale1Gain"), -400);
    r.state().enter(kFormID_FedForm8, 1, named(scheduleD, "longSale1Gain"), 2'500);
    r.session().engine->calculateAllCopies(kShortTerm);
    r.session().engine->calculateAllCopies(kLongTerm);
    expectLines(r.view(kShortTerm),
                {{Short::gainsResident, 0}, {Short::lossesResident, 400}, {Short::netResident, -400}});
    expectLines(r.view(kLongTerm), {{Long::gainsResident, 2'500}, {Long::netResident, 2'500}});
}

// The first settle puts the federal 1,000 into the resident column. From then on the amount
// belongs to the filer, so the change to 1,700 reaches the federal column only, unlike for a
// full-year resident.
TEST(SaleWorksheets, APartYearResidentsColumnKeepsItsAmountWhenTheSaleChanges) {
    TestReturn r = seller();
    r.enter(kFormID_WIInfo, {{Info::taxpayerPartYearResident, true}}).settle();
    enterSale(r, kFormID_FedForm8, "shortSale1", 1'700);
    expectLines(r.settle().view(kShortTerm), {{Short::netFederal, 1'700}, {Short::netResident, 1'000}});
}

}  // namespace
}  // namespace Testing
