/*
 * Checks what the Wisconsin return reads out of the federal one: common amounts by code,
 * exemptions, ages, wages and withholding. The fixture enters values on the federal return and
 * reads them back through the state return that belongs to it. Amounts on statements are entered
 * in cents, written like 1000'50, and the sums come back in whole dollars.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/PersonalInformation.h"
#include "tests/support/BareReturns.h"

namespace {

using namespace std::string_literals;
using Utils::PCTypes;

class FederalAmounts : public testing::Test {
protected:
    void enter(FormID form, int field, const DataMgmt::FieldValue& value, CopyNumber copy = 1) {
        federal.enter(form, copy, FieldID(field), value);
    }
    double common(int code, FormID form = kFormID_FedForm1) const {
        return state.pullCommon(form, 1, static_cast<PCTypes>(code));
    }

    // Declared first because the two references below are taken from it while the fixture is
    // built.
    Testing::BareReturns returns;
    StateDataMgmt::StateTaxReturn& state = returns.wisconsin();
    DataMgmt::USTaxReturn& federal = state.getFederalReturn();
};

TEST_F(FederalAmounts, ACommonAmountIsTheLineOfWhicheverMainForm) {
    const FormID forms[] = {kFormID_FedForm1, kFormID_FedForm55, kFormID_FedForm87};
    // Every amount field holds its own number.
    for (const FormID form : forms) {
        for (const auto& field : federal.getTaxFormDescriptor(form)->fields()) {
            if (field.isAmount()) enter(form, field.id.number(), field.id.number());
        }
    }
    // Gives the field expected for each code on the three main forms, in the order of forms[]. As
    // every field holds its own number, the result tells which one was read. A number left out is
    // 0, so code 17 must give 80 on the first form and nothing on the other two.
    const struct {
        int code;
        int fields[3];
    } lines[] = {
        {17, {80}},      {18, {81}},          {19, {82}},        {22, {83, 286}},   {24, {85}},
        {27, {87, 125}}, {32, {89, 127}},     {35, {90}},        {38, {91}},        {41, {92, 75, 91}},
        {45, {94, 129}}, {46, {99}},          {49, {110, 77}},   {50, {111, 78}},   {51, {551, 251}},
        {53, {414}},     {54, {318}},         {57, {386}},       {61, {381}},       {62, {117}},
        {63, {334}},     {65, {119, 80, 17}}, {138, {650, 332}}, {139, {651, 333}}, {154, {689}},
        {155, {690}},    {159, {38873}},
    };
    for (int i = 0; i < 3; ++i) {
        for (const auto& [code, fields] : lines) EXPECT_EQ(common(code, forms[i]), fields[i]) << code;
        // These codes read the same field on all three forms, numbered 90000 plus the code.
        for (const int code : {1, 4, 9, 10, 13, 14, 16, 21, 25, 30, 40, 43, 44, 58, 59, 141, 143, 145, 147}) {
            EXPECT_EQ(common(code, forms[i]), 90000 + code);
        }
    }
    // Some codes are differences of two others. Code 20 is code 19 less code 21, and the negative
    // result shows that it isn't raised to zero.
    EXPECT_EQ(common(20), 82 - 90021);
    EXPECT_EQ(common(39), 91 - 90040);
    EXPECT_EQ(common(42, kFormID_FedForm55), 75 - 90043);
}

TEST_F(FederalAmounts, ExemptionsLeaveOutAFilerWhoIsADependent) {
    enter(kFormID_FedForm1, 90004, 3);
    enter(kFormID_FedForm1, 90001, 3);
    // Adds the 3 in field 90004 to one for each filer who counts: 3 + 1 here, and 3 + 2 once field
    // 90001 holds 2.
    EXPECT_EQ(common(6), 4);
    enter(kFormID_FedForm1, 90001, 2);
    EXPECT_EQ(common(6), 5);
    federal.enter(kFormID_FedInfo, 1, FedInfo::taxpayerIsDependent, true);
    EXPECT_EQ(common(70), 1);
    EXPECT_EQ(common(2), 0);
    EXPECT_EQ(common(3), 1);
    federal.enter(kFormID_FedInfo, 1, FedInfo::spouseIsDependent, true);
    // Both filers are dependents now, so only the 3 from field 90004 is left.
    EXPECT_EQ(common(6), 3);
}

TEST_F(FederalAmounts, AnAgeIsReachedOnTheDayBeforeTheBirthday) {
    // The cases sit around the end of 2010. Someone born on 01/01/1946 is still 64 by the plain
    // age but has reached 65 on December 31, the day before the birthday; one day later is too
    // late. A missing date gives age 0 and reaches nothing.
    const struct {
        std::string born;
        int age;
        bool reached65;
    } cases[] = {{"12/31/45", 65, true}, {"01/01/1946", 64, true}, {"01/02/1946", 64, false}, {"", 0, false}};
    for (const auto& [born, age, reached65] : cases) {
        federal.enter(kFormID_FedInfo, 1, FedInfo::taxpayerDateOfBirth, born);
        EXPECT_EQ(common(102), age) << born;
        EXPECT_EQ(state.reachedAge(65, kFormID_FedInfo, FedInfo::taxpayerDateOfBirth), reached65) << born;
    }
}

TEST_F(FederalAmounts, WagesAreSummedInCentsForTheSelectedFilers) {
    enter(kFormID_FedW2, 21, 1000'50);
    enter(kFormID_FedW2, 34, "wi"s);
    enter(kFormID_FedW2, 33, 100'40);
    enter(kFormID_FedW2, 27788, "MN"s);
    enter(kFormID_FedW2, 27790, 900'00);
    // Marks this statement as the spouse's. It is copy 3 and there is no copy 2, so the sums have
    // to pass over a gap.
    enter(kFormID_FedW2, 90001, true, 3);
    enter(kFormID_FedW2, 21, 20'40, 3);
    enter(kFormID_FedW2, 99, "WI"s, 3);
    enter(kFormID_FedW2, 98, 20'40, 3);

    const struct {
        int selector;
        double thisState, everyState;
    } cases[] = {{0, 121, 1021}, {2, 121, 1021}, {1, 100, 1000}, {3, 100, 1000}, {10, 20, 20}};
    // Rounding comes after the sum. Both filers have 100.40 + 20.40 = 120.80 in this state, which
    // gives 121, while rounding each first would give 120. Selectors 0 and 2 take both filers, 1
    // and 3 the taxpayer, and 10 the spouse.
    for (const auto& [selector, thisState, everyState] : cases) {
        EXPECT_EQ(state.getStateWages(selector), thisState) << selector;
        EXPECT_EQ(state.getAllStateWages(selector), everyState) << selector;
    }
    double taxpayer = 0;
    double spouse = 0;
    state.getFromW2(kFormID_FedW2, FieldID(21), taxpayer, spouse);
    EXPECT_EQ(taxpayer, 1001);
    EXPECT_EQ(spouse, 20);
}

TEST_F(FederalAmounts, WithholdingIsThisStatesRowsOfEveryKindOfStatement) {
    const struct {
        FormID form;
        int state, withheld, spouseBox;
    } rows[] = {
        {kFormID_FedW2, 34, 32, 90001},         {kFormID_FedW2, 99, 97, 90001},
        {kFormID_FedW2, 27781, 27784, 90001},   {kFormID_FedW2, 27788, 27791, 90001},
        {kFormID_FedW2G, 28, 25, 90001},        {kFormID_Fed1099R, 33, 30, 90001},
        {kFormID_Fed1099R, 169, 168, 90001},    {kFormID_Fed1099Misc, 46, 45, 90001},
        {kFormID_Fed1099Misc, 133, 132, 90001}, {kFormID_Fed1099G, 17, 16, 23},
    };
    for (const auto& row : rows) {
        enter(row.form, row.withheld, 70'00);
        // Without a state only the 1099-G counts as this state's; the other statements need "WI"
        // in the box of the same row.
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(1), row.form == kFormID_Fed1099G ? 70 : 0) << row.withheld;
        enter(row.form, row.state, "IL"s);
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(1), 0);
        enter(row.form, row.state, "WI"s);
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(1), 70);
        // Marking the spouse's box moves the whole amount from selector 1 to selector 10.
        enter(row.form, row.spouseBox, true);
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(1), 0);
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(10), 70);
        // Removes the statement so that its 70 doesn't add to the next row.
        federal.deleteForm(row.form, 1);
    }
}

// The same reading as the module's: the spouse's box alone decides.
TEST_F(FederalAmounts, AForm1099GIsTheSpousesWhenMarkedForTheSpouse) {
    const struct {
        bool taxpayers, spouses;
        double taxpayer, spouse;
    } cases[] = {{false, false, 70, 0}, {true, false, 70, 0}, {false, true, 0, 70}, {true, true, 0, 70}};
    enter(kFormID_Fed1099G, 16, 70'00);
    for (const auto& each : cases) {
        // Both boxes are written on each pass, so nothing is left over from the case before.
        enter(kFormID_Fed1099G, 22, each.taxpayers);
        enter(kFormID_Fed1099G, 23, each.spouses);
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(1), each.taxpayer) << each.taxpayers << each.spouses;
        EXPECT_EQ(state.getStateTaxWithheldNoLocal(10), each.spouse) << each.taxpayers << each.spouses;
    }
}

}  // namespace
