/*
 * Checks the worksheet that gathers what the Wisconsin forms need to know about the filer: status,
 * residency, district, deaths and elections, much of it drawn from the federal return. Most tests
 * enter facts, settle the return and read the worksheet through a FormView. A view stays tied to
 * its return, so one taken early shows the new values after each later settle. The recurring rule
 * is that an answer which no longer applies must be emptied along with its details, even when the
 * filer typed it.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Info.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using DataMgmt::FormView;

// Fields known only by number are reached through this table; the others have names in Info.
constexpr const auto& kIDs = kWIInfoFieldIDs;

// Settles before taking the view, so a test can pass a return with pending entries and read
// finished values at once.
FormView settledInfo(TestReturn& ret) {
    return ret.settle().view(kFormID_WIInfo);
}

// A field is open when the filer may type in it. The calculation protects fields that do not
// apply, so this can change from one settle to the next.
bool isOpen(const FormView& form, FieldID field) {
    return !form.getField(field).isProtected();
}

TEST(InfoWorksheet, QuestionsHaveDefaultsThatGiveWayToTheFiler) {
    // Each pair holds the field numbers of the box marked by default and of its alternative.
    const std::pair<int, int> defaultAndOther[] = {
        {185, 186},     {188, 187}, {190, 189}, {156, 155}, {206, 205}, {159, 160}, {198, 199}, {162, 161},
        {16747, 16748}, {171, 170}, {173, 172}, {213, 212}, {176, 175}, {182, 181}, {184, 183}};
    TestReturn ret = TestReturn::resident();
    const FormView info = settledInfo(ret);
    EXPECT_TRUE(isOpen(info, Info::otherStateCode88));
    for (const auto& [byDefault, other] : defaultAndOther) {
        EXPECT_TRUE(info.xMarked(FieldID(byDefault))) << byDefault;
        // Nothing is settled inside this loop, so the defaults still to be checked are those of
        // the first calculation and not a response to the answers already changed.
        ret.enter(kFormID_WIInfo, {{FieldID(other), true}, {FieldID(byDefault), false}});
    }
    ret.settle();
    for (const auto& [byDefault, other] : defaultAndOther) {
        EXPECT_TRUE(info.xMarked(FieldID(other)) && !info.xMarked(FieldID(byDefault))) << other;
    }
    // This field was open under the default answers, so the calculation has to protect it again
    // once the answers change.
    EXPECT_FALSE(isOpen(info, Info::otherStateCode88));
}

TEST(InfoWorksheet, FlagsWhatTheFederalReturnHolds) {
    // The third column of text is the value before the entry and the fourth the value after it.
    // Two cases must change nothing: MN is no reciprocity state here, and regular depreciation
    // does not count as bonus depreciation does. A negative amount still sets the flag. W-2 facts
    // are looked for in later copies and later state slots, and amounts are added where two fields
    // feed one line, as in 30 + 400 = 430.
    const struct {
        FormID form;
        CopyNumber copy;
        std::vector<std::pair<std::string, Value>> entries;
        FieldID field;
        const char* without;
        const char* with;
    } cases[] = {
        {kFormID_FedW2, 3, {{"state4Code", "MI"}}, Info::hasReciprocityW2, "", "X"},
        {kFormID_FedW2, 1, {{"state2Code", "MN"}}, Info::hasReciprocityW2, "", ""},
        {kFormID_FedForm89, 2, {}, kIDs.id200, "", "X"},
        {kFormID_FedForm1, 1, {{"id158", 5}}, kIDs.id174, "", "X"},
        {kFormID_FedForm117, 1, {}, kIDs.id214, "X", ""},
        {kFormID_FedForm28, 2, {{"id19", 5}}, kIDs.id215, "", "X"},
        {kFormID_FedForm1, 1, {{"bonusDepreciation", -5}}, Info::hasDepreciation, "", "X"},
        {kFormID_FedForm1, 1, {{"regularDepreciation", 5}}, Info::hasDepreciation, "", ""},
        {kFormID_FedForm1, 1, {{"id553", 30}, {"tuitionAndFees", 400}}, kIDs.id220, "0", "430"},
        {kFormID_FedForm2, 1, {{"id17", 70}}, kIDs.id218, "", "70"},
        {kFormID_FedForm38, 1, {{"id57", 80}}, kIDs.id216, "0", "80"},
        // There is no tax on wages of 100, so all that was withheld is overpaid.
        {kFormID_FedW2, 1, {{"state1TaxWithheld", 9}}, Info::overpayment, "0", "9"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field.number());
        TestReturn ret = TestReturn::resident(kSingle, 100);
        // Reading the value before the entry shows that the entry caused the change and that the
        // flag was not already there.
        EXPECT_EQ(settledInfo(ret).valueString(each.field), each.without);
        // Two cases have no entries at all, so these calls alone must change their flag: it is the
        // presence of the form that counts.
        ret.enter(each.form, {}, each.copy).enterByName(each.form, each.entries, each.copy);
        EXPECT_EQ(settledInfo(ret).valueString(each.field), each.with);
    }
}

TEST(InfoWorksheet, FilingStatusFollowsTheFederalReturnInTheFirstCalculation) {
    // Status 5 shares the head of household box and code 4 with status 4, but only 4 opens the
    // question whether the filer is married. A number outside the known range, such as 9, falls
    // back to single.
    const struct {
        int federal;
        FieldID box;
        int code;
        bool asksWhetherMarried;
    } cases[] = {{1, Info::single, 1, false},
                 {2, Info::marriedJointly, 2, false},
                 {3, Info::marriedSeparately, 3, false},
                 {4, Info::headOfHousehold, 4, true},
                 {5, Info::headOfHousehold, 4, false},
                 {9, Info::single, 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.federal);
        const TestReturn ret;
        // Looks the field up by name, because the status is written straight to the state below
        // and that call takes a field ID.
        const FieldID status = ret.view(kFormID_FedForm55).desc().findField("filingStatus")->id;
        ret.state().enter(kFormID_FedForm55, 1, status, each.federal);
        ret.session().federal().chooseMainForm(kFormID_FedForm55);
        // Leaves a mark from an earlier status behind. The calculation must clear it as well as
        // set the right box, which is why the four boxes together have to add up to 1.
        ret.state().setXValue(kFormID_WIInfo, 1, Info::marriedSeparately, true);
        // Runs the worksheet once instead of settling, so a status that came right only on a
        // second pass would fail.
        ret.session().engine->calculateAllCopies(kFormID_WIInfo);

        const FormView info = ret.view(kFormID_WIInfo);
        EXPECT_TRUE(info.xMarked(each.box));
        EXPECT_EQ(
            info.sumOf({Info::single, Info::marriedJointly, Info::marriedSeparately, Info::headOfHousehold}),
            1);
        EXPECT_EQ(info.getIR(Info::filingStatusCode), each.code);
        EXPECT_EQ(isOpen(info, Info::headOfHouseholdMarried), each.asksWhetherMarried);
    }
}

// The spouse's name and number come from the federal information and are closed to typing. A name
// entered on the federal form itself takes precedence over the one put together from its parts.
TEST(InfoWorksheet, ASeparateFilerNamesTheSpouse) {
    TestReturn ret = TestReturn::resident(kMarriedSeparately);
    const FormView info = settledInfo(ret);
    EXPECT_EQ(info.text(Info::separateSpouseName), "BEN LUND");
    EXPECT_EQ(info.text(Info::separateSpouseFirstName), "Ben");
    EXPECT_EQ(info.text(Info::separateSpouseLastName), "Lund");
    EXPECT_EQ(info.text(Info::separateSpouseSSN), "444-55-6666");
    EXPECT_FALSE(isOpen(info, Info::separateSpouseSSN));

    ret.enter(kFormID_FedForm1, {{Fed1040::separateSpouseName, "Benjamin Lund"}}).settle();
    EXPECT_EQ(info.text(Info::separateSpouseName), "Benjamin Lund");

    // Changing to single must remove the spouse's details, including those filled in by the
    // earlier calculations.
    ret.enterByName(kFormID_FedForm1, {{"filingStatus", 1}}).settle();
    EXPECT_FALSE(info.anySigValue(
        {Info::separateSpouseName, Info::separateSpouseLastName, Info::separateSpouseSSN, Info::spouseSSN}));
}

TEST(InfoWorksheet, OnlyAMarriedHeadOfHouseholdHasASpouse) {
    for (const bool married : {true, false}) {
        TestReturn ret = TestReturn::resident(kHeadOfHousehold);
        // Two federal forms hold different numbers for the spouse, and the one from FedInfo must
        // win. The first name is typed on the worksheet itself and is still removed when the filer
        // is unmarried.
        ret.enter(kFormID_FedForm1, {{Fed1040::spouseSSN, "777-88-9999"}})
            .enter(kFormID_FedInfo, {{FedInfo::spouseSSN, "444-55-6666"}})
            .enter(kFormID_WIInfo,
                   {{married ? Info::headOfHouseholdMarried : Info::headOfHouseholdUnmarried, true},
                    {Info::separateSpouseFirstName, "Ben"}});
        const FormView info = settledInfo(ret);
        EXPECT_EQ(info.text(Info::spouseSSN), married ? "444-55-6666" : "");
        EXPECT_EQ(info.text(Info::separateSpouseFirstName), married ? "Ben" : "");
    }
}

TEST(InfoWorksheet, OnlyFullYearResidentsFileForm1) {
    using namespace Info;
    // Form 255 needs full-year residency from everyone on the return, and any other mix gives 257.
    // A separate return ignores the spouse's residency altogether. Spouses count as living apart
    // when their residencies differ, though a nonresident and a nonresident alien are treated
    // alike. The sale question opens only for a part-year resident who counts, and the local
    // address is kept while at least one person who counts lived in the state.
    const struct {
        DataMgmt::FilingStatus status;
        FieldID taxpayer;
        FieldID spouse;
        int mainForm;
        bool apart;
        bool partYear;
        bool livedHere;
    } cases[] = {
        {kMarriedJointly, taxpayerFullYearResident, spouseFullYearResident, 255, false, false, true},
        {kMarriedJointly, taxpayerFullYearResident, spousePartYearResident, 257, true, true, true},
        {kMarriedJointly, taxpayerNonresident, spouseFullYearResident, 257, true, false, true},
        {kMarriedJointly, taxpayerPartYearResident, spouseNonresident, 257, true, true, true},
        {kMarriedJointly, taxpayerPartYearResident, spousePartYearResident, 257, false, true, true},
        {kMarriedJointly, taxpayerNonresident, spouseNonresidentAlien, 257, false, false, false},
        {kMarriedSeparately, taxpayerFullYearResident, spousePartYearResident, 255, false, false, true},
        {kMarriedSeparately, taxpayerNonresident, spouseFullYearResident, 257, false, false, false},
    };
    for (const auto& each : cases) {
        // The cases have no names, so the trace shows the position in the table.
        SCOPED_TRACE(&each - cases);
        TestReturn ret = TestReturn::resident(each.status);
        const FormView info =
            settledInfo(ret.enter(kFormID_WIInfo, {{each.taxpayer, true}, {each.spouse, true}}));
        EXPECT_EQ(info.getIR(mainFormNumber), each.mainForm);
        EXPECT_EQ(info.xMarked(partYearOrNonresident), each.mainForm == 257);
        EXPECT_EQ(info.xMarked(separateDomiciles), each.apart);
        EXPECT_EQ(isOpen(info, bothSaleColumnsYes), each.partYear);
        // The address comes with the resident return, so in the two cases without a resident it
        // has to be cleared.
        EXPECT_EQ(info.anySigValue({county, livedInCity, cityName}), each.livedHere);
    }
}

TEST(InfoWorksheet, EachResidencyKeepsOnlyItsOwnDetails) {
    using namespace Info;
    // The details are the spouse's state, country and starting date, in that order. The federal
    // wording decides the residency unless a box is marked on the worksheet, as the nonresident
    // alien case does over a full-year status.
    const struct {
        const char* federalStatus;
        FieldID chosen;
        std::array<const char*, 3> details;
    } cases[] = {
        {"Full-year resident", {}, {"", "", ""}},
        {"Nonresident", {}, {"IA", "", ""}},
        {"Part-year resident", {}, {"", "", "07/01/2010"}},
        {"Full-year resident", spouseNonresidentAlien, {"", "Norway", ""}},
    };
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident(kMarriedJointly);
        // Supplies all three details every time, so an empty result means that the calculation
        // removed one that does not belong. The state comes from the federal address.
        ret.enter(kFormID_FedForm1, {{Fed1040::state, "IA"}})
            .enter(kFormID_FedInfo,
                   {{FedInfo::residency1State, "WI"}, {FedInfo::residency1Spouse, each.federalStatus}})
            .enter(kFormID_WIInfo, {{spouseCountry, "Norway"},
                                    {spouseResidentFrom, "07/01/2010"},
                                    {taxpayerResidenceState, "MN"}});
        if (!each.chosen.isNull()) ret.enter(kFormID_WIInfo, {{each.chosen, true}});
        const FormView info = settledInfo(ret);
        EXPECT_EQ(info.text(spouseResidenceState), each.details[0]);
        EXPECT_EQ(info.text(spouseCountry), each.details[1]);
        EXPECT_EQ(info.text(spouseResidentFrom), each.details[2]);
        // The taxpayer's own state must stay as entered, whatever happens to the spouse's.
        EXPECT_EQ(info.text(taxpayerResidenceState), "MN");
    }
}

TEST(InfoWorksheet, TheTaxDistrictHasOneMunicipalityAndAListedSchoolDistrict) {
    TestReturn ret = TestReturn::resident();
    const FormView info = settledInfo(ret);
    EXPECT_TRUE(info.xMarked(Info::livedInCity));
    EXPECT_EQ(info.text(Info::schoolDistrictNumber), "3269");

    // Moves from a city to a town. The city's mark and name must go, and the new school district
    // replaces the number found for the old one.
    ret.enter(kFormID_WIInfo, {{Info::livedInCity, false},
                               {Info::livedInTown, true},
                               {Info::townName, "Holton"},
                               {Info::schoolDistrict, "ABBOTSFORD"}})
        .settle();
    EXPECT_EQ(info.text(Info::townName), "Holton");
    EXPECT_FALSE(info.anySigValue({Info::livedInCity, Info::cityName}));
    // The number is compared as text because its leading zeros are part of it.
    EXPECT_EQ(info.text(Info::schoolDistrictNumber), "0007");

    // A district that is not on the list is emptied, but a number typed beside it is kept, so the
    // filer can still give one.
    ret.enter(kFormID_WIInfo, {{Info::schoolDistrict, "Atlantis"}, {Info::schoolDistrictNumber, "1234"}})
        .settle();
    EXPECT_TRUE(info.isNull(Info::schoolDistrict));
    EXPECT_EQ(info.text(Info::schoolDistrictNumber), "1234");
}

TEST(InfoWorksheet, ADeathCountsForTheYearThroughDecember31) {
    TestReturn ret = TestReturn::resident(kMarriedJointly);
    // The two dates are adjacent days on either side of the year's end. Both people are marked as
    // deceased, but only the death on December 31 counts for the year.
    ret.enter(kFormID_FedInfo,
              {{FedInfo::taxpayerDateOfDeath, "01/01/2011"}, {FedInfo::spouseDateOfDeath, "12/31/2010"}});
    const FormView info = settledInfo(ret);
    EXPECT_TRUE(info.xMarked(Info::taxpayerDeceased));
    EXPECT_FALSE(info.xMarked(Info::taxpayerDiedByYearEnd));
    EXPECT_TRUE(info.xMarked(Info::spouseDiedByYearEnd));

    // Taking the date away must undo both marks that were derived from it.
    ret.enter(kFormID_FedInfo, {{FedInfo::spouseDateOfDeath, {}}}).settle();
    EXPECT_FALSE(
        info.anySigValue({Info::spouseDeceased, Info::spouseDateOfDeath, Info::spouseDiedByYearEnd}));
}

TEST(InfoWorksheet, SomeSpecialConditionsTakeDetails) {
    // The code is looked up by the exact wording of the condition. Only some conditions take a
    // detail, and for the others the one entered must be removed.
    const struct {
        const char* condition;
        const char* code;
        bool detailed;
    } cases[] = {{"both decd, JOINT rtn", "08", true},
                 {"Divorce decree", "04", false},
                 {"Schedule RT enclosed", "16", false},
                 {"Unheard of", "", false}};
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident();
        const FormView info =
            settledInfo(ret.enter(kFormID_WIInfo, {{Info::specialCondition, each.condition},
                                                   {Info::specialConditionDetail, "May 3"}}));
        EXPECT_EQ(info.text(Info::specialConditionCode), each.code);
        // A wording without a code is not kept either, so the condition and its code are filled or
        // empty together.
        EXPECT_EQ(info.nonNull(Info::specialCondition), info.nonNull(Info::specialConditionCode));
        EXPECT_EQ(info.nonNull(Info::specialConditionDetail), each.detailed);
        EXPECT_EQ(info.xMarked(Info::specialConditionNeedsDetail), each.detailed);
    }
}

TEST(InfoWorksheet, ThePaperlessElectionStaysClosedOnceTheFilerClosesIt) {
    TestReturn ret = TestReturn::resident();
    const FormView info = settledInfo(
        ret.enter(kFormID_WIInfo, {{Info::paperless1099G, true}, {Info::email, "ada@example.org"}}));
    EXPECT_EQ(info.text(Info::email), "ada@example.org");

    // The filer's false must survive the calculation and not be marked again by default. The
    // request and the e-mail address depend on the offer and are cleared with it.
    ret.enter(kFormID_WIInfo, {{Info::paperlessOffered, false}}).settle();
    EXPECT_FALSE(info.anySigValue({Info::paperlessOffered, Info::paperless1099G, Info::email}));
}

TEST(InfoWorksheet, TheSpousesHealthSavingsAccountCountsOnlyJointly) {
    for (const auto status : {kMarriedJointly, kMarriedSeparately}) {
        TestReturn ret = TestReturn::resident(status);
        // Copy 2 of the federal form belongs to the spouse and copy 1 to the taxpayer. On a
        // separate return the spouse's 600 must neither appear nor set the common mark.
        const FormView info =
            settledInfo(ret.enter(kFormID_FedForm10297, {{FedForm10297::employerContributions, 600}}, 2));
        EXPECT_EQ(info.valueString(Info::employerHSASpouse), status == kMarriedJointly ? "600" : "");
        EXPECT_EQ(info.xMarked(Info::hasEmployerHSA), status == kMarriedJointly);

        // The taxpayer's own contribution sets the mark under both statuses, which shows that a
        // separate return leaves out only the spouse's copy.
        ret.enter(kFormID_FedForm10297, {{FedForm10297::employerContributions, 250}}).settle();
        EXPECT_EQ(info.getIR(Info::employerHSATaxpayer), 250);
        EXPECT_TRUE(info.xMarked(Info::hasEmployerHSA));
    }
}

}  // namespace
}  // namespace Testing
