/*
 * Checks the part of StateTaxReturnCalcEngine that does not depend on a particular state: the
 * order of the hooks, the walk over form copies, the update question, the display lines and the
 * helpers that round, default, clamp and clear fields. RecordingEngine fills in the state's share
 * with functions that calculate nothing, and lists the hooks and form calculations it is asked
 * for. The fixture runs it on the state return of a TestReturn, so tests create forms there, call
 * the engine and then read the list or the fields.
 */
#include <gmock/gmock.h>

#include "catalogue/state/IncomeSummary.h"
#include "catalogue/state/InterestSummary.h"
#include "catalogue/state/InterviewControl.h"
#include "host/utils/Text.h"
#include "tests/statecalc/SummaryReturn.h"

namespace Testing {
namespace {

using namespace StateCalculationMgmt;
using testing::ElementsAre;
using testing::IsEmpty;

// A state that computes nothing, and notes what the frame asks of it.
class RecordingEngine : public StateTaxReturnCalcEngine {
public:
    // The engine works on the session's own returns, so a form that a test creates through the
    // fixture is one the engine finds.
    explicit RecordingEngine(const TestReturn& of)
        : StateTaxReturnCalcEngine(&of.session().federal(), &of.state(), of.session().printer) {}

    void beforeReturnCalc() override { calls.emplace_back("before"); }
    void calcStateReturn() override { calls.emplace_back("return"); }
    void afterReturnCalc() override { calls.emplace_back("after"); }
    // Notes form, copy and the three values passed along, for example "2/250 (0 1 1)", so that one
    // comparison of the list covers number, order and arguments of the calls.
    void calcStateForm(const FormID& form, CopyNumber copy, bool markEntered, int passOn, int reserved,
                       TaxFormPtr handle) override {
        // The handle has to be the very object that the return stores for this copy, not merely an
        // equal one.
        EXPECT_EQ(handle.get(), stateReturn->getForm(form, copy).get());
        calls.push_back(
            Utils::format("%d/%d (%d %d %d)", form.number(), copy, markEntered, passOn, reserved));
    }
    FormID getMainStateFormID() override { return {}; }
    FormID getMainFederalFormID() override { return {}; }
    DataMgmt::FilingStatus getFilingStatus() override { return kSingle; }
    // These calculations of single forms leave no entry in the list, and calcStateForm above does
    // not pass anything on to them.
    void calcCommonStateForm(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcScheduleI(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcRecyclingSurcharge(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcPaymentVoucher(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcCreditsWorksheet(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcUnusedForm18(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcUnusedForm19(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcEstimatedTax(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcForm1NPRFront(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcScheduleWD(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcShortTermSaleOfAssets(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcLongTermSaleOfAssets(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcForm1(const FormID&, TaxFormPtr, CopyNumber, int) override {}
    void calcForm1NPRBack(const FormID&, TaxFormPtr, CopyNumber, int) override {}

    using StateTaxReturnCalcEngine::displayColumns;
    std::vector<std::string> calls;
};

class EngineFrame : public testing::Test {
protected:
    TaxForm& create(FormID form, CopyNumber copy = 1) { return *ret.state().getFormOrCreate(form, copy); }

    // Has to stay before the engine, which is built from it: members are constructed in the order
    // of declaration and destroyed in reverse.
    TestReturn ret;
    RecordingEngine engine{ret};
};

TEST_F(EngineFrame, FullCalculationClearsEveryPrintFlagAndRunsTheHooksInOrder) {
    // The flags are set by hand, as the final checks would otherwise hold without any clearing.
    // Copy 7 has no copies before it, so a loop that counted from 1 up to the number of copies
    // would miss it.
    create(kFormID_WIInfo).calculated = true;
    create(kFormID_StateForm2, 7).calculated = true;
    engine.calculateAll(0);
    EXPECT_THAT(engine.calls, ElementsAre("before", "return", "after"));
    EXPECT_FALSE(ret.prints(kFormID_WIInfo));
    EXPECT_FALSE(ret.prints(kFormID_StateForm2, 7));
}

TEST_F(EngineFrame, WalksEveryCopyLastFirstWhateverTheGaps) {
    for (const CopyNumber copy : std::initializer_list<CopyNumber>{2, 3, 250})
        create(kFormID_StateForm2, copy);
    // The copies come in the order 250, 3, 2. Form 3 has no copies and adds no call. The count of
    // 3 below shows that the walk did not create the missing copy 1.
    engine.calculateAllCopies(kFormID_StateForm2);
    engine.calculateAllCopies(kFormID_StateForm3);
    EXPECT_THAT(engine.calls, ElementsAre("2/250 (0 1 1)", "2/3 (0 1 1)", "2/2 (0 1 1)"));
    EXPECT_EQ(ret.state().numFormCopies(kFormID_StateForm2), 3);
}

TEST_F(EngineFrame, OneCopyIsCalculatedOnlyWhenItExists) {
    create(kFormID_StateForm2, 2);
    // Copy 1 is missing, so the call is dropped and creates nothing. For copy 2 the handle is left
    // empty as well, and the engine has to look up the form, because calcStateForm compares the
    // handle with the stored one.
    engine.calculateFormCopy(kFormID_StateForm2, 1, true, 7, 8, {});
    engine.calculateFormCopy(kFormID_StateForm2, 2, true, 7, 8, {});
    EXPECT_THAT(engine.calls, ElementsAre("2/2 (1 7 8)"));
    EXPECT_FALSE(ret.view(kFormID_StateForm2, 1).exists());
}

TEST_F(EngineFrame, UpdateQuestionDefaultsToYesOnCopy1OfTheControlForm) {
    // Copy 5 is asked for, but the default is written to copy 1, the one copy this form may have.
    engine.calculateFormCopy(kFormID_StateForm14, 5, false, 0, 0, {});
    TaxForm& control = create(kFormID_StateForm14);
    EXPECT_TRUE(control.xMarked(InterviewControl::updateNowYes));
    EXPECT_EQ(ret.state().getMaxCopies(kFormID_StateForm14), 1);

    // An answer of no has to survive the next calculation, so yes may be marked only while the
    // question is open.
    control.setXNo(InterviewControl::updateNowYes);
    control.setX(InterviewControl::updateNowNo);
    engine.calculateAllCopies(kFormID_StateForm14);
    EXPECT_FALSE(control.xMarked(InterviewControl::updateNowYes));
    // The frame deals with the control form itself and does not hand it to calcStateForm.
    EXPECT_THAT(engine.calls, IsEmpty());
}

TEST_F(EngineFrame, UnchangedReturnIsNotRecalculated) {
    engine.calculateIfSaveNeeded(0);
    EXPECT_THAT(engine.calls, IsEmpty());
    ret.state().setSaveNeeded(true);
    engine.calculateIfSaveNeeded(0);
    EXPECT_THAT(engine.calls, ElementsAre("before", "return", "after"));
}

TEST_F(EngineFrame, OwnerColumnNamesTheSpouseOnlyOnAJointReturn) {
    // The spouse's number is the text field before the first line.
    engine.displayColumns.owner = DisplayColumns::kBeforeTheLine;
    TaxForm& summary = create(kFormID_StateForm2);
    // Jointly owned interest shows "J" under status 8 but "T" under status 1. The column belongs
    // to payer lines: the last row has another type and must remove the "T" that the row before
    // left in the same field.
    const std::tuple<int, Owner, short, const char*> cases[] = {{kPayerLine, kOwnedBySpouse, 2, "S"},
                                                                {kPayerLine, kOwnedJointly, 8, "J"},
                                                                {kPayerLine, kOwnedJointly, 1, "T"},
                                                                {kRegularInterestLine, kOwnedJointly, 2, ""}};
    for (const auto& [type, owner, status, text] : cases) {
        // Taken anew for each row, so that every row is written to the first line.
        VXFieldIDIter line = summary.iterAt(InterestSummary::line1Caption);
        engine.fillDisplayLine(summary, line, {.lineType = type, .amounts = {.owner = owner}}, 1, status);
        EXPECT_EQ(summary.text(InterestSummary::spouseSSN), text);
    }
}

TEST_F(EngineFrame, AssignWithDecimalsGivesBackWhatTheFieldHolds) {
    const FieldID field = IncomeSummary::interestFederal;
    double amount = 5;
    // Without the form there is nothing to hold the amount, so 5 comes back as 0, and the form is
    // not created.
    engine.assignWithDecimals(kFormID_StateForm4, 1, field, amount, 2);
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(ret.view(kFormID_StateForm4).exists());

    const TaxForm& form = create(kFormID_StateForm4);
    // The field holds a whole number, scaled by the decimals. With 2, 12.345 is stored as 1235 and
    // comes back as 12.35; with 5 nothing is lost. Both 6 and -1 are outside the accepted range
    // and act like 0.
    const std::tuple<int, long, double> cases[] = {
        {0, 12, 12}, {2, 1235, 12.35}, {5, 1234500, 12.345}, {6, 12, 12}, {-1, 12, 12}};
    for (const auto& [decimals, stored, result] : cases) {
        // The amount is input and output at once, so it has to be set again for each row.
        amount = 12.345;
        engine.assignWithDecimals(kFormID_StateForm4, 1, field, amount, decimals);
        EXPECT_EQ(form.getIN(field), stored) << decimals;
        EXPECT_DOUBLE_EQ(amount, result) << decimals;
    }
}

TEST_F(EngineFrame, EmptyFieldGetsTheDefaultAndAnEntryIsClamped) {
    TaxForm& form = create(kFormID_StateForm4);
    // The default is 5 and the range 1 to 9. An entered 0 is not empty: it is raised to 1 and does
    // not get the default.
    const std::pair<Amount, long> cases[] = {{kEmpty, 5}, {0, 1}, {7, 7}, {10, 9}};
    for (const auto& [entry, result] : cases) {
        setAmounts(form, IncomeSummary::interestFederal, {entry});
        engine.setDefaultOrClamp(kFormID_StateForm4, 1, IncomeSummary::interestFederal, 5, 1, 9);
        EXPECT_EQ(form.getIN(IncomeSummary::interestFederal), result);
    }
}

TEST_F(EngineFrame, RangeIsClearedInFieldOrderWithBothEndsIncluded) {
    using namespace IncomeSummary;
    TaxForm& form = create(kFormID_StateForm4);
    // Returns one character per probe, 'x' for a field that is still filled and '-' for a cleared
    // one. The probes are listed in field order and include neighbours of the range ends, so an
    // end that is off by one shows up.
    const auto filledAfterClearing = [&](FieldID first, FieldID last) {
        std::string filled;
        const FieldID probes[] = {lastResidencyCode,   totalIncomeNonresident, educatorExpensesFederal,
                                  hsaDeductionFederal, hsaDeductionResident,   adjustedGrossIncome};
        // A zero counts as filled, unlike null, and refilling before each call makes the calls
        // independent.
        for (const FieldID probe : probes) form.zero(probe);
        engine.clearFieldRange(kFormID_StateForm4, 1, first, last);
        for (const FieldID probe : probes) filled += form.isNull(probe) ? '-' : 'x';
        return filled;
    };
    EXPECT_EQ(filledAfterClearing(educatorExpensesFederal, hsaDeductionFederal), "xx--xx");
    // A null ID leaves that end open: as the first it means from the start of the form, as the
    // last through to its end, and two of them clear every probe.
    EXPECT_EQ(filledAfterClearing(kNullFieldID, educatorExpensesFederal), "---xxx");
    EXPECT_EQ(filledAfterClearing(hsaDeductionResident, kNullFieldID), "xxxx--");
    EXPECT_EQ(filledAfterClearing(kNullFieldID, kNullFieldID), "------");
}

}  // namespace
}  // namespace Testing
