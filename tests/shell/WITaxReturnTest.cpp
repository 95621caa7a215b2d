/*
 * Checks the answers a Wisconsin return gives to the program around it: its names and codes, the
 * fields of the filers, the main forms, the filing status, the need for summaries, the update
 * answer and the mapping of federal fields. The tests start from a BareReturns, change it with
 * enter or getFormOrCreate, and compare what the object from wisconsin() says. Entries stay on the
 * return between steps, which is how the tests show which of several marked boxes takes
 * precedence.
 */
#include <gmock/gmock.h>

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Info.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

using enum DataMgmt::FilingStatus;
using TopicMgmt::TopicStatus;

TEST(WITaxReturn, SaysWhoTheStateIsAndWhereTheFilersAreKept) {
    const BareReturns returns;
    WIDataMgmt::WITaxReturn& ret = returns.wisconsin();
    // The calls receive only a pointer and no length, so the caller has to provide the published
    // sizes.
    std::vector<char> abbreviation(StateDataMgmt::kStateAbbreviationSize);
    std::vector<char> name(StateDataMgmt::kStateNameSize);

    EXPECT_STREQ(ret.getStateAbbreviation(abbreviation.data()), "WI");
    EXPECT_STREQ(ret.getStateName(name.data()), "Wisconsin");
    EXPECT_EQ(ret.getStateCode(), 51);
    EXPECT_EQ(ret.getStateReturnTag(), 0x56583057U);
    EXPECT_EQ(ret.getStateReturnTag2(), 0x56583057U);
    EXPECT_EQ(ret.getInfoFormID(), FormID(254, true));

    // Collected into one list, so that a mismatch shows all the numbers together. The order is
    // that of the calls: taxpayer, spouse, then filing status.
    std::vector<int> numbers;
    for (const FieldID field :
         {ret.getTaxpayerFirstNameFieldID(), ret.getTaxpayerLastNameFieldID(), ret.getTaxpayerSuffixFieldID(),
          ret.getTaxpayerSSNFieldID(), ret.getSpouseFirstNameFieldID(), ret.getSpouseLastNameFieldID(),
          ret.getSpouseSuffixFieldID(), ret.getSpouseSSNFieldID(), ret.getFilingStatusFieldID()}) {
        numbers.push_back(field.number());
    }
    EXPECT_THAT(numbers, testing::ElementsAre(27, 29, 30, 31, 32, 34, 35, 36, 4));
}

TEST(WITaxReturn, MainFormsFollowTheInformationWorksheet) {
    const BareReturns returns;
    WIDataMgmt::WITaxReturn& ret = returns.wisconsin();
    // With nothing entered the return counts as not full-year, so Form 1NPR is the default, and
    // Form 1040 is the federal one.
    EXPECT_EQ(ret.getMainStateFormID(), kFormID_WIForm1NPR);
    EXPECT_EQ(ret.isNonresidentFormNeeded(), TopicStatus::Needed);
    EXPECT_EQ(ret.mainFederalFormID(), kFormID_FedForm1);

    // Both residency boxes are marked, and the full-year box decides.
    returns.enter({{kFormID_WIInfo, Info::partYearOrNonresident},
                   {kFormID_WIInfo, Info::fullYearResident},
                   {kFormID_WIInfo, Info::federalForm1040EZ}});
    EXPECT_EQ(ret.getMainStateFormID(), kFormID_WIForm1);
    EXPECT_EQ(ret.isNonresidentFormNeeded(), TopicStatus::NotNeeded);
    EXPECT_EQ(ret.mainFederalFormID(), kFormID_FedForm87);

    // The box for Form 1040EZ remains marked, so this shows that the one for Form 1040A is
    // considered first.
    returns.enter({{kFormID_WIInfo, Info::federalForm1040A}});
    EXPECT_EQ(ret.mainFederalFormID(), kFormID_FedForm55);
}

TEST(WITaxReturn, FilingStatusIsTheFirstMarkedBoxOfTheMainFormAndAMissingOneIsNotCreated) {
    const struct {
        FormID form;
        FieldID headOfHousehold, separate, joint;
    } forms[] = {
        {kFormID_WIForm1, Form1::headOfHousehold, Form1::marriedSeparately, Form1::marriedJointly},
        {kFormID_WIForm1NPR, Form1NPR::headOfHousehold, Form1NPR::marriedSeparately,
         Form1NPR::marriedJointly},
    };
    for (const auto& [form, headOfHousehold, separate, joint] : forms) {
        // The third value marks the full-year box only in the Form 1 round. Left unmarked, it
        // selects Form 1NPR, so getFilingStatus reads the form under test.
        const BareReturns returns({{kFormID_WIInfo, Info::fullYearResident, form == kFormID_WIForm1}});
        WIDataMgmt::WITaxReturn& ret = returns.wisconsin();
        EXPECT_EQ(ret.getFilingStatus(), kSingle);
        // Asking for the status must not have created the main form; a missing one simply counts
        // as single.
        EXPECT_FALSE(ret.view(form).exists());
        returns.enter({{form, headOfHousehold}});
        EXPECT_EQ(ret.getFilingStatus(), kHeadOfHousehold);
        // The earlier boxes stay marked, so each step shows the new box winning over them: joint
        // before separate, separate before head of household.
        returns.enter({{form, separate}});
        EXPECT_EQ(ret.getFilingStatus(), kMarriedSeparately);
        returns.enter({{form, joint}});
        EXPECT_EQ(ret.getFilingStatus(), kMarriedJointly);
        // filingStatusOf looks at the form it is given. The main form says joint by now, yet the
        // missing Schedule H gives single and stays missing.
        EXPECT_EQ(ret.filingStatusOf(kFormID_WIScheduleH), kSingle);
        EXPECT_FALSE(ret.view(kFormID_WIScheduleH).exists());
    }
}

TEST(WITaxReturn, ASummaryIsNeededOnceItExists) {
    const BareReturns returns;
    WIDataMgmt::WITaxReturn& ret = returns.wisconsin();
    EXPECT_EQ(ret.isIntSummaryNeeded(), TopicStatus::NotNeeded);
    // Creating the form is enough, no field has to be filled. The interest summary does not make
    // the dividend summary needed, as the two are judged separately.
    ret.getFormOrCreate(kFormID_StateForm2, 1);
    EXPECT_EQ(ret.isIntSummaryNeeded(), TopicStatus::Needed);
    EXPECT_EQ(ret.isDivSummaryNeeded(), TopicStatus::NotNeeded);
    ret.getFormOrCreate(kFormID_StateForm3, 1);
    EXPECT_EQ(ret.isDivSummaryNeeded(), TopicStatus::Needed);
}

TEST(WITaxReturn, RecordsTheUpdateAnswer) {
    const FieldID yes(9015), no(9016), updated(14454);
    const BareReturns returns;
    // Marks yes again before each answer, so that finding it unmarked afterwards proves
    // setUpdateAnswers cleared it. The return is shared by the calls, so the other two boxes carry
    // over from one call to the next.
    const auto boxesAfter = [&](bool answer) {
        returns.enter({{kFormID_StateForm14, yes}});
        returns.wisconsin().setUpdateAnswers(answer);
        const DataMgmt::FormView form = returns.state->view(kFormID_StateForm14);
        return std::tuple(form.xMarked(yes), form.xMarked(no), form.xMarked(updated));
    };
    EXPECT_EQ(boxesAfter(true), std::tuple(false, false, true));
    EXPECT_EQ(boxesAfter(false), std::tuple(false, true, false));
    // The answer false removed the updated mark and set no. The answer true sets updated again but
    // leaves no as it was, so both are marked now.
    EXPECT_EQ(boxesAfter(true), std::tuple(false, true, true));
}

TEST(WITaxReturn, MapsFederalFormsAndFields) {
    // Field 0 asks for the state form, another number for the state field, and 0 in the result
    // means that there is none. For example, field 624 of form 92 becomes field 18. The last
    // column is the location of the debug report, or 0 without one: field 711 of form 92 has no
    // counterpart and passes silently, while field 9 is reported at 178.
    const struct {
        int form, field, stateForm, stateField;
        unsigned long reportedAt;
    } cases[] = {
        {92, 0, 254, 0, 0},   {92, 624, 0, 18, 0},  {92, 625, 0, 19, 0},  {92, 626, 0, 20, 0},
        {92, 536, 0, 110, 0}, {92, 766, 0, 24, 0},  {92, 392, 0, 115, 0}, {92, 391, 0, 116, 0},
        {92, 393, 0, 112, 0}, {92, 394, 0, 113, 0}, {92, 711, 0, 0, 0},   {92, 9, 0, 0, 178},
        {43, 0, 267, 0, 0},   {43, 5, 0, 0, 0},     {155, 0, 0, 0, 0},    {155, 41, 0, 1, 0},
        {155, 42, 0, 2, 0},   {155, 43, 0, 0, 199}, {136, 0, 493, 0, 0},  {136, 1, 0, 0, 217},
        {183, 0, 254, 0, 0},  {183, 33, 0, 111, 0}, {183, 34, 0, 114, 0}, {183, 155, 0, 0, 0},
        {183, 35, 0, 0, 234}, {52, 0, 0, 0, 238},   {52, 21, 0, 0, 238},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "form " << each.form << ", field " << each.field);
        // A new return for each row keeps the report of an earlier row from being taken for this
        // one.
        const BareReturns returns;
        // Both outputs start with values that no row expects, so the call has to overwrite them
        // even when it finds no counterpart.
        FormID form = kFormID_WIScheduleH;
        FieldID field(99);
        returns.wisconsin().mapFederalField(FormID(each.form), FieldID(each.field), form, field);
        EXPECT_EQ(form, FormID(each.stateForm, each.stateForm != 0));
        EXPECT_EQ(field.number(), each.stateField);
        EXPECT_EQ(returns.wisconsin().lastDebugReport().location, each.reportedAt);
    }
}

}  // namespace
}  // namespace Testing
