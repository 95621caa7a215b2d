/*
 * Checks how forms hold their entries: rounding and cutting, empty against zero, groups of boxes,
 * overrides, numbered copies, field order and the log of faults. The fixture creates two Wisconsin
 * forms and keeps references to them. Tests write either through the form's own methods, as the
 * module does, or through state.enter(), as the user does, and several rules depend on which of
 * the two wrote a value. Faults gather in a log that takeFaults() hands over.
 */
#include <set>

#include <gmock/gmock.h>

#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Info.h"
#include "host/data/Faults.h"
#include "host/utils/FormUtils.h"
#include "tests/support/BareReturns.h"

namespace {

using DataMgmt::EntryMode;
using DataMgmt::FaultKind;
using testing::ElementsAre;

class Form : public testing::Test {
protected:
    Testing::BareReturns returns;
    StateDataMgmt::StateTaxReturn& state = returns.wisconsin();
    DataMgmt::USTaxReturn& federal = state.getFederalReturn();
    DataMgmt::TaxForm& form1 = *state.getFormOrCreate(kFormID_WIForm1, 1);
    DataMgmt::TaxForm& info = *state.getFormOrCreate(kFormID_WIInfo, 1);
};

// Keeps the order of the log. Taking the faults also clears them, so each call sees only those
// since the last one.
std::vector<FaultKind> takeFaultKinds() {
    std::vector<FaultKind> kinds;
    for (const DataMgmt::Fault& fault : DataMgmt::takeFaults()) kinds.push_back(fault.kind);
    return kinds;
}

TEST_F(Form, AStoreRoundsDecimalHalvesAwayFromZero) {
    // Products such as 1.005 * 100 fall just below the half in binary (100.49999999999999) and
    // must still round as the decimal 100.5, to 101. The last case limits that leniency:
    // 1,000,000,000.4999 is no half and rounds down. The two cases at the ends of the 32-bit range
    // must be stored without overflow.
    const struct {
        double amount;
        long stored;
    } cases[] = {
        {0.046 * 250, 12},
        {-12.5, -13},
        {1.005 * 100, 101},
        {-1.005 * 100, -101},
        {12.4999, 12},
        {-0.4, 0},
        {2147483647.4, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {0.055 * 99'900, 5495},
        {1'000'000'000.4999, 1'000'000'000},
    };
    for (const auto& [amount, stored] : cases) {
        form1.assignIR(Form1::taxableIncome, amount);
        EXPECT_EQ(form1.getIN(Form1::taxableIncome), stored) << amount;
    }
}

TEST_F(Form, EmptyAndZeroReadAlikeButDiffer) {
    EXPECT_TRUE(form1.isNull(Form1::taxableIncome));
    form1.minIR(Form1::taxableIncome, Form1::taxableIncome, 300);
    form1.ge0(Form1::taxableIncome);
    EXPECT_TRUE(form1.isNull(Form1::taxableIncome)) << "limiting an entry doesn't make one";

    // A sum of two empty fields is an entry of zero: it is not null, yet it has no significant
    // value.
    form1.plus2(Form1::taxableIncome, Form1::wisconsinIncome, Form1::standardDeduction);
    EXPECT_TRUE(form1.nonNull(Form1::taxableIncome));
    EXPECT_FALSE(form1.hasSigValue(Form1::taxableIncome));

    // Copying an empty field copies the emptiness, so the zero from the sum disappears.
    form1.assignII(Form1::taxableIncome, Form1::wisconsinIncome);
    EXPECT_TRUE(form1.isNull(Form1::taxableIncome));

    info.assignText(Info::county, "  ");
    EXPECT_TRUE(info.nonNull(Info::county));
    EXPECT_FALSE(info.hasSigValue(Info::county));
}

TEST_F(Form, ATextIsCutToTheFieldsWidthOnAWholeCharacter) {
    info.assignText(Info::taxpayerFirstName, "Maximilianus Rex");
    EXPECT_EQ(info.text(Info::taxpayerFirstName), "Maximilianus");
    // The last character takes two bytes. Where only its first byte would fit, the whole character
    // has to go.
    info.assignText(Info::taxpayerSuffix, "Jr\xC3\xA9");
    EXPECT_EQ(info.text(Info::taxpayerSuffix), "Jr");
    info.assignII(Info::taxpayerMiddleInitial, Info::taxpayerFirstName);
    EXPECT_EQ(info.text(Info::taxpayerMiddleInitial), "M");
}

TEST_F(Form, ADefaultFillsAnEmptyGroupAndLeavesTheUsersBoxesAsTheyStand) {
    // Applies the default, then reads the three boxes. The first box is marked only when the whole
    // group is empty.
    const auto marked = [&] {
        Utils::setDefaultX(info, Info::livedInCity, Info::livedInVillage, Info::livedInTown);
        return std::vector{info.xMarked(Info::livedInCity), info.xMarked(Info::livedInVillage),
                           info.xMarked(Info::livedInTown)};
    };
    EXPECT_THAT(marked(), ElementsAre(true, false, false));
    state.enter(kFormID_WIInfo, 1, Info::livedInTown, true);
    state.enter(kFormID_WIInfo, 1, Info::livedInVillage, true);
    EXPECT_THAT(marked(), ElementsAre(true, true, true));

    // The town is still marked, so the group isn't empty and the default doesn't bring the city
    // back.
    info.setXNo({Info::livedInCity, Info::livedInVillage});
    EXPECT_THAT(marked(), ElementsAre(false, false, true));
}

TEST_F(Form, OneBoxOfAGroupKeepsTheUsersLatestChoiceOrElseTheOverride) {
    const auto marked = [&] {
        info.oneX(Info::livedInCity, Info::livedInVillage, Info::livedInTown);
        return std::vector{info.xMarked(Info::livedInCity), info.xMarked(Info::livedInVillage),
                           info.xMarked(Info::livedInTown)};
    };
    // The module marks the city and the user then marks the town and the village. The village
    // stays, as the user's latest choice.
    info.setX(Info::livedInCity);
    state.enter(kFormID_WIInfo, 1, Info::livedInTown, true);
    state.enter(kFormID_WIInfo, 1, Info::livedInVillage, true);
    EXPECT_THAT(marked(), ElementsAre(false, true, false));

    // The town is now an override, so it wins over the city although the user marks the city
    // later.
    state.enter(kFormID_WIInfo, 1, Info::livedInTown, true, EntryMode::Override);
    state.enter(kFormID_WIInfo, 1, Info::livedInCity, true);
    EXPECT_THAT(marked(), ElementsAre(false, false, true));
}

TEST_F(Form, AGroupThatRepeatsABoxKeepsItMarked) {
    info.setX(Info::single);
    info.setX(Info::marriedJointly);
    // The first box is listed twice. Clearing the others must not clear it through its second
    // mention.
    info.oneX(Info::single, Info::marriedJointly, Info::single);
    EXPECT_TRUE(info.xMarked(Info::single));
    EXPECT_FALSE(info.xMarked(Info::marriedJointly));
}

TEST_F(Form, ProtectionStopsTheUserAndAnOverrideStopsTheModule) {
    form1.makeProtected(Form1::taxableIncome);
    form1.assignIR(Form1::taxableIncome, 100);
    // Protection refuses the user's plain entry, while the module's 100 went in. An override gets
    // past the protection below.
    EXPECT_FALSE(state.enter(kFormID_WIForm1, 1, Form1::taxableIncome, 200));
    EXPECT_EQ(form1.getIN(Form1::taxableIncome), 100);

    EXPECT_TRUE(state.enter(kFormID_WIForm1, 1, Form1::taxableIncome, 300, EntryMode::Override));
    // Three ways for the module to change the field, by value, by copy and by clearing; none may
    // touch the override.
    form1.assignIR(Form1::taxableIncome, 100);
    form1.assignII(Form1::taxableIncome, Form1::wisconsinIncome);
    form1.setNull(Form1::taxableIncome);
    EXPECT_EQ(form1.getIN(Form1::taxableIncome), 300);
    EXPECT_FALSE(form1.noOverride(Form1::taxableIncome));
}

TEST_F(Form, CopiesMayHaveGapsAndEitherReturnReachesThem) {
    for (const CopyNumber copy : {CopyNumber{2}, CopyNumber{5}, CopyNumber{250}}) {
        state.enter(kFormID_FedW2, copy, FedW2::wages, 100);
    }
    // Copy numbers run from 1 to 250, so both neighbours of that range give no form.
    EXPECT_FALSE(state.getFormOrCreate(kFormID_FedW2, 251));
    EXPECT_FALSE(state.getFormOrCreate(kFormID_FedW2, 0));
    federal.deleteForm(kFormID_FedW2, 250);

    // The maximum is the highest number still present, not the count: after 250 is deleted, copies
    // 2 and 5 remain.
    EXPECT_EQ(federal.getMaxCopies(kFormID_FedW2), 5);
    EXPECT_EQ(federal.numFormCopies(kFormID_FedW2), 2);
    EXPECT_EQ(federal.getAllCopies(kFormID_FedW2, FedW2::wages), 200);
    EXPECT_EQ(federal.getIN(kFormID_FedW2, 3, FedW2::wages), 0);
    std::vector<int> visited;
    for (const auto& copy : federal.getForms(kFormID_FedW2)) visited.push_back(copy->getCopyNumber());
    EXPECT_THAT(visited, ElementsAre(2, 5));

    // The form ID decides which return holds the form. Created through the federal return, the
    // state form is found in the state return, and the federal form with the same number doesn't
    // appear.
    federal.getFormOrCreate(kFormID_StateForm2, 1);
    EXPECT_TRUE(state.view(kFormID_StateForm2).exists());
    EXPECT_FALSE(state.view(kFormID_FedForm2).exists());
}

TEST_F(Form, TheFieldIteratorGoesByPositionNotByNumber) {
    DataMgmt::VXFieldIDIter row = state.view(kFormID_StateForm20).iterAt(FieldID(30));
    // Eight positions on from field 30 lies field 17965, and eight further on lies 38. Comparisons
    // go by position too, so 17965 comes before 38.
    row += 8;
    EXPECT_EQ(row.getFieldID(), FieldID(17965));
    EXPECT_EQ((row + 8).getFieldID(), FieldID(38));
    EXPECT_EQ((row - 1).getFieldID(), FieldID(37));
    EXPECT_TRUE(row <= FieldID(38));
    EXPECT_FALSE(row + 9 <= FieldID(38));
    EXPECT_EQ(row.positionOf(FieldID(14)) - row.positionOf(FieldID(6)), 8);

    // The last field of the form; one step further is the end, where the ID is null.
    row = FieldID(247);
    EXPECT_FALSE(row.atEOL());
    row.next();
    EXPECT_TRUE(row.atEOL());
    EXPECT_EQ(row.getFieldID(), kNullFieldID);
}

TEST_F(Form, EachKindOfFaultIsLogged) {
    // An unknown field still reads as 0, but the read is logged.
    EXPECT_EQ(state.getIN(kFormID_WIScheduleH, 1, FieldID(99'999)), 0);
    form1.assignIR(FieldID(-1), 5);
    state.getFormOrCreate(FormID(999, true), 1);
    EXPECT_EQ(takeFaultKinds(), std::vector(3, FaultKind::UndefinedField));

    form1.assignText(Form1::taxableIncome, "5");
    form1.setX(Form1::wisconsinIncome);
    info.assignII(Info::county, Info::single);
    EXPECT_EQ(takeFaultKinds(), std::vector(3, FaultKind::WrongKind));

    // Rounds to one above the largest 32-bit amount, while the 2147483647.4 of the rounding test
    // still fits.
    form1.assignIR(Form1::taxableIncome, 2147483647.5);
    form1.assignIR(Form1::wisconsinIncome, -1e300);
    EXPECT_EQ(takeFaultKinds(), std::vector(2, FaultKind::AmountOutOfRange));
}

TEST(Definitions, EveryFieldHasItsOwnKeyAndFitsATextBuffer) {
    for (const auto& taxReturn : {Definitions::federalReturn(), Definitions::wisconsinReturn()}) {
        for (const auto& form : taxReturn->forms) {
            // Made anew for each form, so a name must be unique only within its form. Fields
            // without a name are exempt.
            std::set<std::string> names;
            for (const DataMgmt::FormFieldDesc& field : form->fields()) {
                SCOPED_TRACE(form->key() + " " + field.numberKey());
                EXPECT_TRUE(field.name.empty() || names.insert(field.name).second);
                EXPECT_LE(field.width(), 79U);
            }
        }
    }
    // The exact counts make this test fail when a form is added or dropped, so they have to be
    // changed along with the definitions.
    EXPECT_EQ(Definitions::federalReturn()->forms.size(), 42U);
    EXPECT_EQ(Definitions::wisconsinReturn()->forms.size(), 26U);
}

}  // namespace
