/*
 * Checks how the filers' names, identifiers, address and residency get from the federal forms into
 * the state return. A test builds a TestReturn, enters federal fields, settles it, and then either
 * reads the state forms or calls the engine directly through engineOf. The entries have to come
 * before settle, because the asserts look at what it leaves behind. Direct calls write into a
 * local buffer or into a form whose fields are borrowed for their widths. Tables of cases build a
 * new return for each row, so nothing carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/FilerNames.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/NameAddress.h"
#include "host/utils/Text.h"
#include "statecalc/StateTaxReturnCalcEngine.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using namespace StateCalculationMgmt;

// Casts the session's engine to the concrete class, because the tests call functions of that class
// directly. The reference is meant to be used while the TestReturn that owns the session is alive.
StateTaxReturnCalcEngine& engineOf(const TestReturn& ret) {
    return SmartPointers::objectAs<StateTaxReturnCalcEngine>(ret.session().engine);
}

// A form with text fields of many widths, to write into.
TaxForm& blankForm(const TestReturn& ret) {
    // Copy 1 is asked for each time, so a test can write through one call and read the result back
    // through the next.
    return *ret.state().getFormOrCreate(kFormID_WINameAddress, 1);
}

// Field names are the link between the forms: the same name is entered on the federal form and
// looked up on the state forms. Repeating this for three federal forms shows that the source
// follows the form that is filed.
TEST(PersonalData, EveryItemComesFromTheFederalFormThatIsFiled) {
    const std::vector<std::pair<std::string, Value>> items = {{"taxpayerFirstName", "Ada"},
                                                              {"taxpayerMiddleInitial", "M"},
                                                              {"taxpayerLastName", "Lund"},
                                                              {"taxpayerSuffix", "II"},
                                                              {"taxpayerSSN", "111-22-3333"},
                                                              {"spouseFirstName", "Ben"},
                                                              {"spouseMiddleInitial", "K"},
                                                              {"spouseLastName", "Berg"},
                                                              {"spouseSuffix", "Jr"},
                                                              {"spouseSSN", "444-55-6666"},
                                                              {"street", "12 Elm St"},
                                                              {"apartment", "4B"},
                                                              {"city", "Madison"},
                                                              {"state", "WI"},
                                                              {"zip", "53703"}};
    for (const FormID federalForm : {kFormID_FedForm1, kFormID_FedForm55, kFormID_FedForm87}) {
        SCOPED_TRACE(federalForm.number());
        TestReturn ret = TestReturn::resident(kMarriedJointly, 0, federalForm);
        ret.enterByName(federalForm, items).enter(kFormID_FedInfo, {{FedInfo::careOf, "Cy Lund"}}).settle();

        const FormView info = ret.view(kFormID_WIInfo);
        const FormView names = ret.view(kFormID_StateForm15);
        for (const auto& [name, value] : items) {
            // All items must stay text, since std::get throws if the value holds another type.
            const auto& expected = std::get<std::string>(value.held);
            // The lookup is dereferenced without a check, so each item name must exist on this
            // form.
            EXPECT_EQ(info.text(info.desc().findField(name)->id), expected);
            // This form may lack some of the items. A name it doesn't have gives a null pointer
            // and is skipped.
            if (const auto* field = names.desc().findField(name)) {
                EXPECT_EQ(names.text(field->id), expected);
            }
        }
        EXPECT_EQ(info.text(Info::careOf), "Cy Lund");
        // The three marks are compared with the loop's form, so exactly one of them may be set in
        // each round.
        EXPECT_EQ(info.xMarked(Info::federalForm1040), federalForm == kFormID_FedForm1);
        EXPECT_EQ(info.xMarked(Info::federalForm1040A), federalForm == kFormID_FedForm55);
        EXPECT_EQ(info.xMarked(Info::federalForm1040EZ), federalForm == kFormID_FedForm87);
        EXPECT_TRUE(ret.prints(kFormID_StateForm15));
    }
}

// The first and last name of the taxpayer, Ada Lund, come from TestReturn::resident; the middle
// initial, the suffix and the spouse are entered here. Last names match in any letter case, and a
// shared one is then given once, in the spouse's spelling: "Lund" and "LUND" give "Ada M LUND II &
// Ben".
TEST(FilerNames, ASharedLastNameIsGivenOnceAndNeverLost) {
    const struct {
        const char* spouseFirst;
        const char* spouseLast;
        // Code 1 gives the taxpayer alone, 10 the spouse alone, and 0 and 2 both. With a shared
        // last name, 0 puts it at the end without the suffix, "ADA M & BEN LUND", while 2 keeps it
        // with the taxpayer.
        short person;
        int style;
        const char* expected;
    } cases[] = {
        {"Ben", "Lund", 1, Utils::kNameAsEntered, "Ada M Lund II"},
        {"Ben", "Lund", 10, Utils::kNameInCapitals, "BEN LUND"},
        {"Ben", "LUND", 2, Utils::kNameAsEntered, "Ada M LUND II & Ben"},
        {"Ben", "lund", 0, Utils::kNameInCapitals, "ADA M & BEN LUND"},
        {"Ben", "Berg", 2, Utils::kNameAsEntered, "Ada M Lund II & Ben Berg"},
        {"Ben", "", 2, Utils::kNameAsEntered, "Ada M Lund II & Ben"},
        {"", "", 0, Utils::kNameInCapitals, "ADA M LUND II"},
    };
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident(kMarriedJointly);
        ret.enter(kFormID_FedForm1, {{Fed1040::taxpayerMiddleInitial, "M"},
                                     {Fed1040::taxpayerSuffix, "II"},
                                     {Fed1040::spouseFirstName, each.spouseFirst},
                                     {Fed1040::spouseLastName, each.spouseLast}})
            .settle();
        char names[kPersonTextSize];
        // The returned pointer is what gets compared, so the function must hand back the finished
        // text and not just fill the buffer.
        EXPECT_STREQ(engineOf(ret).buildFilerNames(names, kFormID_WIInfo, each.person, each.style),
                     each.expected);
    }
}

TEST(FormHeader, RepeatsTheFilersAndDropsTheSpouseUnlessJoint) {
    TestReturn ret = TestReturn::resident(kMarriedJointly);
    ret.settle();
    TaxForm& form = blankForm(ret);
    // The two null ids stand for places that a form doesn't have, which the header must pass over
    // without disturbing the others. The remaining fields serve only as places to write.
    const HeaderFields fields{.taxpayerName = NameAddress::taxpayerLastName,
                              .taxpayerSSN = NameAddress::taxpayerSSN,
                              .spouseName = kNullFieldID,
                              .spouseSSN = NameAddress::spouseSSN,
                              .secondTaxpayerName = NameAddress::street,
                              .secondTaxpayerSSN = kNullFieldID,
                              .secondSpouseName = NameAddress::city,
                              .secondSpouseSSN = NameAddress::phone,
                              .extra = NameAddress::bankName};

    // The last argument turns the names into capitals even though the style asks for them as
    // entered. The second call leaves it out and gets "Ada Lund".
    engineOf(ret).fillFormHeader(form, kFormID_WIInfo, kMarriedJointly, Utils::kNameAsEntered, fields, true);
    EXPECT_EQ(form.text(fields.taxpayerName), "ADA LUND");
    EXPECT_EQ(form.text(fields.secondTaxpayerName), "ADA LUND");
    EXPECT_EQ(form.text(fields.taxpayerSSN), "111-22-3333");
    EXPECT_EQ(form.text(fields.secondSpouseName), "BEN LUND");
    EXPECT_EQ(form.text(fields.secondSpouseSSN), "444-55-6666");

    // The same form is filled again on purpose. The spouse's fields still hold values from the
    // joint call, so they end up empty only if the engine clears them instead of skipping them.
    engineOf(ret).fillFormHeader(form, kFormID_WIInfo, kMarriedSeparately, Utils::kNameAsEntered, fields);
    EXPECT_EQ(form.text(fields.taxpayerName), "Ada Lund");
    EXPECT_FALSE(
        form.anySigValue({fields.spouseSSN, fields.secondSpouseName, fields.secondSpouseSSN, fields.extra}));
}

TEST(FormHeader, NamePartsSkipMissingFieldsAndDropTheSpouseUnlessJoint) {
    TestReturn ret = TestReturn::resident(kMarriedJointly);
    ret.settle();
    TaxForm& names = *ret.state().getForm(kFormID_StateForm15, 1);
    // The filing status is taken from the argument, not from the return, which is joint. Only the
    // first name fields are passed, so the taxpayer's first name turns to capitals while the last
    // name keeps the "Lund" that settling wrote.
    engineOf(ret).fillNameFields(names, kFormID_WIInfo, kSingle, {FilerNames::taxpayerFirstName},
                                 {FilerNames::spouseFirstName}, kNullFieldID, true);
    EXPECT_EQ(names.text(FilerNames::taxpayerFirstName), "ADA");
    EXPECT_EQ(names.text(FilerNames::taxpayerLastName), "Lund");
    EXPECT_TRUE(names.isNull(FilerNames::spouseFirstName));
}

// The apartment is kept whole and the street gives way. "1200 North Lake Mendota Way Apt 123" has
// 35 characters and stays; with "Road" it would have 36, so the space after "Apt" goes. In 22
// characters the street is cut to "1200 NORTH LAK", 14 characters, which leaves 8 for " APT 123".
// The "%s" row makes sure that the street is copied as plain text and not used as a format.
TEST(StreetAndApartment, AreJoinedToFit) {
    const struct {
        const char* street;
        const char* apartment;
        const char* formatted;
        const char* in22Characters;
    } cases[] = {
        {"12 Elm St", "4B", "12 Elm St Apt 4B", "12 ELM ST APT 4B"},
        {"1200 North Lake Mendota Way", "123", "1200 North Lake Mendota Way Apt 123",
         "1200 NORTH LAK APT 123"},
        {"1200 North Lake Mendota Road", "123", "1200 North Lake Mendota Road Apt123",
         "1200 NORTH LAK APT 123"},
        {"12 %s St", "", "12 %s St", "12 %S ST"},
        {"", "4B", "Apartment 4B", "APARTMENT 4B"},
        {"", "", "", ""},
    };
    for (const auto& each : cases) {
        TestReturn ret = TestReturn::resident();
        ret.enter(kFormID_FedForm1, {{Fed1040::street, each.street}, {Fed1040::apartment, each.apartment}})
            .settle();
        // The buffer is not initialised, so the row without street and apartment passes only if
        // the function writes an empty string itself.
        char text[kPersonTextSize];
        EXPECT_STREQ(engineOf(ret).formatAptStreet(text, kFormID_WIInfo), each.formatted);
        engineOf(ret).assignAptStreet(blankForm(ret), NameAddress::city, true);
        EXPECT_EQ(blankForm(ret).text(NameAddress::city), each.in22Characters);
    }
}

// The federal rows are searched in order for this state, ignoring letter case, and the first known
// status wins. Each spouse is looked up separately. In the row with the unknown status, the
// taxpayer moves on from "?" to the second row, while the spouse has no status in either row and
// falls back to the address in MN, hence nonresident.
TEST(ResidencyStatus, ComesFromTheFederalListOrElseTheAddress) {
    using namespace FedInfo;
    const struct {
        const char* name;
        const char* addressState;
        std::vector<FieldEntry> rows;
        ResidencyCode taxpayer;
        ResidencyCode spouse;
    } cases[] = {
        {"no list, at home", "wi", {}, kFullYearResident, kFullYearResident},
        {"no list, away", "MN", {}, kNonresident, kNonresident},
        {"third row, in any letter case",
         "WI",
         {{residency1State, "MN"},
          {residency1Taxpayer, "Full-year resident"},
          {residency2State, "IA"},
          {residency3State, "wi"},
          {residency3Taxpayer, "PART-YEAR resident"},
          {residency3Spouse, "Nonresident"}},
         kPartYearResident,
         kNonresident},
        {"an unknown status goes on",
         "MN",
         {{residency1State, "WI"},
          {residency1Taxpayer, "?"},
          {residency2State, "WI"},
          {residency2Taxpayer, "Full-year resident"}},
         kFullYearResident,
         kNonresident},
        {"an empty row hides no later one",
         "WI",
         {{residency2State, "WI"}, {residency2Taxpayer, "Nonresident"}},
         kNonresident,
         kFullYearResident},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestReturn ret = TestReturn::resident(kMarriedJointly);
        ret.enter(kFormID_FedForm1, {{Fed1040::state, each.addressState}})
            .enter(kFormID_FedInfo, each.rows)
            .settle();
        // The flag selects the person: false for the taxpayer, true for the spouse.
        EXPECT_EQ(engineOf(ret).getResidencyStatus(false), each.taxpayer);
        EXPECT_EQ(engineOf(ret).getResidencyStatus(true), each.spouse);
    }
}

}  // namespace
}  // namespace Testing
