/*
 * Checks how the engine carries texts, marks and dates from the federal return to fields of a
 * state form. For pullCommonText the source depends on a type number and on the federal main form;
 * the tables of rows go through expectPulls, which builds a return for each row and checks the
 * value and the protection of the target. The date tests call reformatDateField, which fits the
 * year to the target field. Federal entries are made first and settle is called before the engine
 * is used.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Info.h"
#include "host/primitives/VarnexException.h"
#include "statecalc/StateTaxReturnCalcEngine.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using StateCalculationMgmt::StateTaxReturnCalcEngine;
using Utils::PCTypes;

constexpr FormID k1040 = kFormID_FedForm1;
constexpr FormID k1040A = kFormID_FedForm55;
constexpr FormID k1040EZ = kFormID_FedForm87;

// The fields of the information worksheet that are written into.
constexpr FieldID kText30 = Info::taxpayerCountry;
// A field of three characters, which shows what happens to a value that is too long for it.
constexpr FieldID kText3 = Info::taxpayerSuffix;
constexpr FieldID kBox = Info::checking;

// The engine belongs to the session of the return, so the reference is good only while that return
// lives.
StateTaxReturnCalcEngine& engineOf(const TestReturn& ret) {
    return SmartPointers::objectAs<StateTaxReturnCalcEngine>(ret.session().engine);
}

// One row of a table: the federal entries, the state field to fill and its expected state. The
// type is a plain number, cast at the call, and locked tells whether the pull must leave the field
// protected.
struct Pull {
    int type;
    FormID mainForm;
    std::vector<FieldEntry> onMainForm;
    std::vector<FieldEntry> onFederalInfo;
    FieldID target;
    std::string expected;  // a text starts out as "old", and a box unmarked
    bool locked = false;
};

void expectPulls(const std::vector<Pull>& cases) {
    for (const Pull& each : cases) {
        SCOPED_TRACE(testing::Message() << "type " << each.type << " of form " << each.mainForm.number());
        TestReturn ret(each.mainForm);
        ret.enter(each.mainForm, each.onMainForm).enter(kFormID_FedInfo, each.onFederalInfo).settle();
        // The target is on copy 2, so a pull that ignored the copy number would not reach it.
        DataMgmt::TaxForm& form = *ret.state().getFormOrCreate(kFormID_WIInfo, 2);
        // The old text separates two outcomes: a row that expects an empty text proves that the
        // pull cleared the field, and one that expects "old" proves that it kept its hands off. A
        // box cannot take the text.
        if (each.target != kBox) form.assignText(each.target, "old");

        engineOf(ret).pullCommonText(each.mainForm, kFormID_WIInfo, 2, each.target,
                                     static_cast<PCTypes>(each.type));
        EXPECT_EQ(form.valueString(each.target), each.expected);
        EXPECT_EQ(form.getField(each.target).isProtected(), each.locked);
    }
}

// Types 117 and 118 copy the same kind of text, but only 117 protects the target afterwards, on
// all three main forms.
TEST(CommonText, CopiesTheLineOfEachMainForm) {
    const auto& on1040 = kFedForm1FieldIDs;
    const auto& on1040A = kFedForm55FieldIDs;
    const auto& on1040EZ = kFedForm87FieldIDs;
    // A text that is too long is cut at the end, here from fifty characters to thirty. Type 111
    // also trims blanks, and for the jury duty description it puts in the amount beside it: with
    // 1200 the result is "Jury duty pay $1,200".
    expectPulls({
        {104, k1040, {{on1040.id21, std::string(50, 'n')}}, {}, kText30, std::string(30, 'n')},
        {104, k1040A, {{on1040A.id21, "Ben"}}, {}, kText30, "Ben"},
        {104, k1040EZ, {}, {}, kText30, ""},
        {107, k1040, {{on1040.id22, "Cy"}}, {}, kText30, "Cy"},
        {107, k1040A, {{on1040A.id22, "Cy"}}, {}, kText30, "Cy"},
        {109, k1040, {{on1040.id98, "Prize"}}, {}, kText30, "Prize"},
        {109, k1040A, {}, {}, kText30, ""},
        {110, k1040, {{on1040.id116, "777-88-9999"}}, {}, kText30, "777-88-9999"},
        {110, k1040A, {}, {}, kText30, ""},
        {111, k1040, {{on1040.id333, " ABC "}}, {}, kText30, "ABC"},
        {111,
         k1040,
         {{on1040.id333, "Jury duty pay given"}, {on1040.id334, 1200}},
         {},
         kText30,
         "Jury duty pay $1,200"},
        {111, k1040A, {}, {}, kText30, ""},
        {113, k1040, {{on1040.id121, true}}, {}, kBox, "X"},
        {114, k1040, {{on1040.id122, true}}, {}, kBox, "X"},
        {115, k1040, {{on1040.id123, true}}, {}, kBox, "X"},
        {116, k1040, {{on1040.id124, true}}, {}, kBox, "X"},
        {113, k1040A, {{on1040A.id82, true}}, {}, kBox, "X"},
        {114, k1040A, {{on1040A.id83, true}}, {}, kBox, "X"},
        {115, k1040A, {{on1040A.id84, true}}, {}, kBox, "X"},
        {116, k1040A, {{on1040A.id85, true}}, {}, kBox, "X"},
        {117, k1040, {{on1040.id188, "Cook"}}, {}, kText30, "Cook", true},
        {117, k1040A, {{on1040A.id107, "Cook"}}, {}, kText30, "Cook", true},
        {117, k1040EZ, {{on1040EZ.id48, "Cook"}}, {}, kText30, "Cook", true},
        {118, k1040, {{on1040.id189, "Cook"}}, {}, kText30, "Cook"},
        {118, k1040A, {{on1040A.id108, "Cook"}}, {}, kText30, "Cook"},
        {118, k1040EZ, {{on1040EZ.id64, "Cook"}}, {}, kText30, "Cook"},
    });
}

TEST(CommonText, CopiesTheFederalPersonalData) {
    const auto& ids = kFedInfoFieldIDs;
    // Type 105 joins first and last name for Form 1040A but gives nothing for Form 1040EZ. Type
    // 108 keeps the end of a number that is too long, so 12345 becomes "345". For type 112 a
    // dependent spouse counts only together with the box id493. A phone number of blanks leaves
    // the old text unprotected, whereas a missing date of death in type 132 clears it. Dates get a
    // two-digit year.
    expectPulls({
        {105, k1040A, {}, {{ids.id27, "Cy"}, {ids.id13447, "Lund"}}, kText30, "Cy Lund"},
        {105, k1040EZ, {}, {{ids.id27, "Cy"}}, kText30, ""},
        {106, k1040, {}, {{ids.id486, "777-88-9999"}}, kText30, "777-88-9999"},
        {108, k1040, {}, {{ids.id28, 12345}}, kText3, "345"},
        {108, k1040, {}, {{ids.id28, 2009}}, kText30, "2009"},
        {108, k1040, {}, {}, kText3, ""},
        {112, k1040EZ, {}, {{FedInfo::taxpayerIsDependent, true}}, kBox, "X"},
        {112, k1040, {}, {{FedInfo::spouseIsDependent, true}}, kBox, ""},
        {112, k1040, {}, {{FedInfo::spouseIsDependent, true}, {ids.id493, true}}, kBox, "X"},
        {129, k1040, {}, {{FedInfo::phone, " 608-555-0100"}}, kText30, "608-555-0100", true},
        {129, k1040, {}, {{FedInfo::phone, "  "}}, kText30, "old"},
        {130, k1040, {}, {}, kText30, "old"},
        {131, k1040, {}, {{FedInfo::taxpayerDateOfDeath, "03/07/2010"}}, kText30, "03/07/10"},
        {132, k1040, {}, {{FedInfo::spouseDateOfDeath, "11/30/2010"}}, kText30, "11/30/10"},
        {132, k1040, {}, {}, kText30, ""},
        {133, k1040, {}, {{FedInfo::directDeposit, true}}, kBox, "X", true},
        {133, k1040, {}, {}, kBox, ""},
    });
}

TEST(CommonText, PrefersTheAccountThatGetsTheFederalRefund) {
    const std::vector<FieldEntry> savings = {
        {FedInfo::routingNumber, "075000019"}, {FedInfo::accountNumber, "555"}, {FedInfo::savings, true}};
    // With a refund on the main form, its routing number wins; without one, the number from the
    // federal information is used. An account number missing on the main form also falls back to
    // that: Form 1040EZ with a refund gives "555". The boxes differ by form: on Form 1040 without
    // a refund the savings mark counts, while on Form 1040A its own checking mark wins even then.
    // In the last row the federal information has only a routing number, and the box stays
    // unmarked and unprotected.
    expectPulls({
        {134,
         k1040,
         {{Fed1040::refund, 1}, {Fed1040::routingNumber, "075000022"}},
         savings,
         kText30,
         "075000022",
         true},
        {134, k1040, {{Fed1040::routingNumber, "075000022"}}, savings, kText30, "075000019", true},
        {135,
         k1040A,
         {{Fed1040A::refund, 1}, {Fed1040A::accountNumber, "777"}},
         savings,
         kText30,
         "777",
         true},
        {135, k1040EZ, {{Fed1040EZ::refund, 1}}, savings, kText30, "555", true},
        {135, k1040EZ, {}, {}, kText30, "old"},
        {136, k1040A, {{Fed1040A::checking, true}}, savings, kBox, "X", true},
        {137, k1040A, {{Fed1040A::checking, true}}, savings, kBox, "", true},
        {136, k1040, {{Fed1040::refund, 1}, {Fed1040::checking, true}}, savings, kBox, "X", true},
        {137, k1040, {{Fed1040::checking, true}}, savings, kBox, "X", true},
        {136, k1040A, {{Fed1040A::checking, true}}, {{FedInfo::routingNumber, "075000019"}}, kBox, ""},
    });
}

TEST(CommonText, ClosesAFieldWithoutSourceAndRefusesAnUnknownType) {
    TestReturn ret;
    ret.settle();
    const auto pull = [&](CopyNumber copy, FieldID field, int type) {
        engineOf(ret).pullCommonText(k1040, kFormID_WIInfo, copy, field, static_cast<PCTypes>(type));
    };
    // These types have no source, so the field is closed to entry instead of being filled.
    pull(1, kText30, 119);
    pull(1, kText3, 128);
    EXPECT_TRUE(ret.view(kFormID_WIInfo).getField(kText30).isNoEntry());
    EXPECT_TRUE(ret.view(kFormID_WIInfo).getField(kText3).isNoEntry());

    // The numbers 103 and 138 lie directly outside the range 104 to 137 that the tests here use.
    EXPECT_THROW(pull(1, kText30, 103), Exceptions::VarnexException);
    EXPECT_THROW(pull(1, kText30, 138), Exceptions::VarnexException);
    // The missing copy is noticed before the type is looked at, so even an unknown type passes
    // without an exception, and the copy is not created.
    EXPECT_NO_THROW(pull(2, kText30, 138));
    EXPECT_FALSE(ret.view(kFormID_WIInfo, 2).exists());
}

TEST(FederalDate, GetsAFullYearAndOtherTextIsKept) {
    for (const auto& [entered, expected] :
         {std::pair("03/07/09", "03/07/2009"), std::pair("Various", "Various")}) {
        TestReturn ret;
        // The source is a description, which can hold a date as well as any other text.
        ret.enter(k1040, {{Fed1040::otherIncomeDescription, entered}}).settle();
        // getForm does not create anything, so this relies on copy 1 of the worksheet being there
        // after settle.
        DataMgmt::TaxForm& form = *ret.state().getForm(kFormID_WIInfo, 1);
        engineOf(ret).reformatDateField(k1040, 1, Fed1040::otherIncomeDescription, form, kText30);
        EXPECT_EQ(form.text(kText30), expected);
    }
}

TEST(FederalDate, GetsATwoDigitYearInAFieldOfEight) {
    TestReturn ret;
    ret.enter(kFormID_FedInfo, {{FedInfo::taxpayerDateOfBirth, "03/07/2009"}}).settle();
    const FieldID date(1);
    // A form description made by hand, with a single date field of width 8. The entered date has
    // ten characters, so the year has to lose its century to fit: 03/07/2009 becomes 03/07/09.
    const DataMgmt::TaxFormDescPtr desc(new DataMgmt::TaxFormDesc(
        FormID(1, true), "Narrow", "Narrow", {{date, {DataMgmt::FieldKind::Date, 8}, "", ""}}));
    // The form stands outside the return, which works because reformatDateField takes the target
    // form by reference and not by its ID.
    DataMgmt::TaxForm form(desc, 1, Utils::StringPoolPtr(new Utils::StringPool));
    engineOf(ret).reformatDateField(kFormID_FedInfo, 1, FedInfo::taxpayerDateOfBirth, form, date);
    EXPECT_EQ(form.text(date), "03/07/09");
}

}  // namespace
}  // namespace Testing
