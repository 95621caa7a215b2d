/*
 * Checks that the state calculation creates the right forms and carries amounts to them, and that
 * a return changed step by step ends up equal to one calculated afresh. The CalculationOrder tests
 * settle a return or call its engine directly through engineOf, then look at copies, codes and
 * single amounts. The Recalculation tests mostly compare whole returns, which printedFields
 * flattens into maps, and often start from investors. Entries take effect on calculated fields
 * once the return is settled or the engine is run, so reading comes after that.
 */
#include <map>

#include <gmock/gmock.h>

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/federal/InterestAndDividends.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/InterestSummary.h"
#include "catalogue/state/StateSummary.h"
#include "tests/support/TestReturn.h"
#include "wicalc/WITaxReturnCalcEngine.h"

namespace Testing {
namespace {

using namespace WICalculationMgmt;

// The engine comes back non-const even from a const return, so calls through it can change the
// return's forms. The reference must not outlive the return.
WITaxReturnCalcEngine& engineOf(const TestReturn& ret) {
    return SmartPointers::objectAs<WITaxReturnCalcEngine>(ret.session().engine);
}

// Every filled field of every copy that prints, by form, copy and field.
std::map<std::string, std::string> printedFields(const TestReturn& ret) {
    std::map<std::string, std::string> fields;
    for (const DataMgmt::TaxFormIter copies : ret.state().getForms()) {
        for (const TaxFormPtr& copy : copies) {
            // A copy can exist without having been calculated; such copies are left out so that
            // they do not count as a difference.
            if (!copy->calculated) continue;
            const std::string place = copy->desc().key() + " " + std::to_string(copy->getCopyNumber()) + " ";
            for (const DataMgmt::FormField& field : copy->fields()) {
                // Empty fields get no entry, so a field that was cleared compares equal to one
                // that was never filled.
                if (!field.isNull()) fields[place + field.desc().numberKey()] = field.displayText();
            }
        }
    }
    return fields;
}

void expectSameReturn(const TestReturn& changed, const TestReturn& fresh) {
    EXPECT_THAT(printedFields(changed), testing::ContainerEq(printedFields(fresh)));
}

// Ada's bank, Ben's municipal bonds, and a Treasury bond and a fund that they hold together.
TestReturn investors(DataMgmt::FilingStatus status = kMarriedJointly) {
    // U.S. interest adds up to 1060: 40 from the bank, 1000 from the Treasury bond and 10 percent
    // of the fund's 200. The municipal bonds give 300. The tests below rely on these sums and on
    // the copy numbers 1 to 3.
    TestReturn ret = TestReturn::resident(status, 60'000);
    ret.enter(kFormID_FedForm166,
              {{FedInterest::payerName, "Bank"}, {FedInterest::interest, 900}, {FedInterest::usInterest, 40}})
        .enter(kFormID_FedForm166,
               {{FedInterest::payerName, "Bonds"},
                {FedInterest::taxExemptInterest, 300},
                {FedInterest::spouse, true}},
               2)
        .enter(kFormID_FedForm166,
               {{FedInterest::payerName, "Treasury"},
                {FedInterest::usInterest, 1000},
                {FedInterest::joint, true}},
               3)
        .enter(kFormID_FedForm164, {{FedDividends::payerName, "Fund"},
                                    {FedDividends::ordinaryDividends, 200},
                                    {FedDividends::usPercent, 10},
                                    {FedDividends::joint, true}});
    return ret;
}

TEST(CalculationOrder, CreatesTheFormsThatTheReturnNeeds) {
    // The copies of each case are listed in this order, so the two lists must be changed together.
    const FormID optional[] = {kFormID_WIForm1Part2, kFormID_WIForm1NPRPart3, kFormID_WIForm269,
                               kFormID_WIScheduleWD, kFormID_StateForm20,     kFormID_StateForm21};
    struct Case {
        const char* what;
        FormID form;
        std::vector<FieldEntry> entries;
        std::vector<int> copies;
    };
    // A net gain of 0 brings no sale forms, while a gain of 1 does, and so does a sale that has a
    // description but no amount. Another addition or subtraction on Form 1 brings form 269.
    const Case cases[] = {
        {"a resident", kFormID_FedForm8, {{FedScheduleD::netLongTerm, 0}}, {1, 0, 0, 0, 0, 0}},
        {"a nonresident",
         kFormID_FedInfo,
         {{FedInfo::residency1State, "WI"}, {FedInfo::residency1Taxpayer, "Nonresident"}},
         {0, 1, 0, 0, 0, 0}},
        {"a capital gain", kFormID_FedForm8, {{FedScheduleD::netLongTerm, 1}}, {1, 0, 0, 1, 1, 1}},
        {"a described sale",
         kFormID_FedForm8,
         {{FedScheduleD::shortSale1Description, "Stock"}},
         {1, 0, 0, 1, 1, 1}},
        {"another subtraction",
         kFormID_WIForm1,
         {{Form1::otherSubtractions, 5, DataMgmt::EntryMode::Override}},
         {1, 0, 1, 0, 0, 0}},
        {"another addition",
         kFormID_WIForm1,
         {{Form1::otherAdditions, 5, DataMgmt::EntryMode::Override}},
         {1, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TestReturn ret = TestReturn::resident();
        ret.enter(c.form, c.entries).settle();
        std::vector<int> copies;
        for (const FormID form : optional) copies.push_back(ret.state().getMaxCopies(form));
        EXPECT_EQ(copies, c.copies) << c.what;
        // These three are expected in every case, whatever the residency or entries.
        for (const FormID form : {kFormID_WIScheduleI, kFormID_WIScheduleH, kFormID_WICreditsWorksheet}) {
            EXPECT_TRUE(ret.view(form).exists()) << c.what;
        }
    }
}

// The pages of the other main form are calculated like any copy, and read that form's first page without
// creating it.
TEST(CalculationOrder, APageOfTheOtherMainFormBringsNoFirstPageWithIt) {
    const struct {
        const char* what;
        bool resident;
        FormID page, otherMainForm, mainForm;
    } cases[] = {
        {"a nonresident's Form 1 page 2", false, kFormID_WIForm1Part2, kFormID_WIForm1, kFormID_WIForm1NPR},
        {"a resident's Form 1NPR page 2", true, kFormID_WIForm1NPRPart2, kFormID_WIForm1NPR, kFormID_WIForm1},
        {"a resident's Form 1NPR page 3", true, kFormID_WIForm1NPRPart3, kFormID_WIForm1NPR, kFormID_WIForm1},
    };
    for (const auto& c : cases) {
        TestReturn ret = TestReturn::resident(kSingle, 30'000);
        if (!c.resident) {
            ret.enter(kFormID_FedInfo,
                      {{FedInfo::residency1State, "WI"}, {FedInfo::residency1Taxpayer, "Nonresident"}});
        }
        // An empty list of entries is enough to add the page to the return.
        ret.enter(c.page, {}).settle();
        // Asks whether the form exists, not whether it prints, because a first page created by a
        // mere read would be a failure too.
        EXPECT_FALSE(ret.view(c.otherMainForm).exists()) << c.what;
        EXPECT_TRUE(ret.prints(c.mainForm)) << c.what;
    }
}

// Federal copies 1 and 3 become state copies 1 and 2, and the single federal copy 250 becomes copy
// 1. The highest number and the count are both 2, which shows that no gap is left.
TEST(CalculationOrder, SaleWorksheetsAreNumberedWithoutTheFederalGaps) {
    TestReturn ret = TestReturn::resident();
    ret.enter(kFormID_FedForm9, {}, 1)
        .enter(kFormID_FedForm9, {}, 3)
        .enter(kFormID_FedForm10, {}, 250)
        .settle();
    EXPECT_EQ(ret.state().getMaxCopies(kFormID_StateForm20), 2);
    EXPECT_EQ(ret.state().numFormCopies(kFormID_StateForm20), 2);
    EXPECT_EQ(ret.state().getMaxCopies(kFormID_StateForm21), 1);
}

// The return is settled while it has no payers, and the entries then go straight into its forms. A
// single calculateAll must bring them through to Form 1, so a form calculated ahead of one that
// feeds it would show up as a missing amount.
TEST(CalculationOrder, OnePassCarriesBothSpousesInterestToForm1) {
    TestReturn ret = TestReturn::resident(kMarriedJointly);
    ret.settle();
    // Serves purely as a list of entries and is never settled itself.
    const TestReturn entries = investors();
    for (const auto& [form, copy, fields] : entries.file().copies) {
        for (const Runner::Entry& entry : fields)
            ret.state().enter(form->getTypeID(), copy, entry.field->id, entry.value);
    }
    engineOf(ret).calculateAll(0);
    EXPECT_EQ(ret.view(kFormID_WIForm1).getIN(Form1::municipalInterest), 300);
    EXPECT_EQ(ret.view(kFormID_WIForm1).getIN(Form1::usInterest), 40 + 1000 + 20);
}

// The third argument decides whether the form is marked as entered. The form stays uncalculated
// either way, so printedFields would skip it.
TEST(CalculationOrder, FormWithoutAComputationIsOnlyMarkedAsEntered) {
    const TestReturn ret;
    const TaxFormPtr form = ret.state().getFormOrCreate(kFormID_WIForm268, 1);
    engineOf(ret).calculateFormCopy(kFormID_WIForm268, 1, false, 0, 0, form);
    EXPECT_FALSE(form->isDataEntered());
    engineOf(ret).calculateFormCopy(kFormID_WIForm268, 1, true, 0, 0, form);
    EXPECT_TRUE(form->isDataEntered());
    EXPECT_FALSE(form->calculated);
}

// A nonresident box gives 3 even beside a full-year or part-year box. Part-year alone gives 2, but
// 4 together with id2, while id2 without a taxpayer's box gives 1, the same as no box at all. The
// spouse's box changes nothing.
TEST(CalculationOrder, ResidencyCodeFollowsTheTaxpayersBoxes) {
    const std::pair<std::vector<FieldID>, int> cases[] = {
        {{}, 1},
        {{Info::taxpayerPartYearResident}, 2},
        {{Info::taxpayerNonresident, Info::taxpayerFullYearResident}, 3},
        {{Info::taxpayerNonresidentAlien, Info::taxpayerPartYearResident}, 3},
        {{Info::taxpayerPartYearResident, kWIInfoFieldIDs.id2}, 4},
        {{Info::taxpayerFullYearResident}, 4},
        {{kWIInfoFieldIDs.id2, Info::spouseNonresident}, 1},
    };
    for (const auto& [boxes, code] : cases) {
        // A new return for each case keeps the boxes of earlier cases from adding up.
        const TestReturn ret;
        for (const FieldID box : boxes) ret.state().setXValue(kFormID_WIInfo, 1, box, true);
        EXPECT_EQ(engineOf(ret).getResidencyCode(), code);
    }
    // Settling also stores the code in the Info form; here it is read from there and not from the
    // engine.
    EXPECT_EQ(TestReturn::resident().settle().view(kFormID_WIInfo).getIN(Info::residencyCode), 4);
}

TEST(CalculationOrder, StateSummaryHoldsEitherAnOverpaymentOrAnAmountOwed) {
    struct Case {
        double overpaid, owed, useTax;
        const char* overpayment;
        const char* amountOwed;
    };
    // The summary is of the income tax alone, so use tax is taken back out.
    const Case cases[] = {
        {150, 0, 20, "170", ""}, {150, 0, -200, "", "50"}, {0, 80, 20, "", "60"},
        {0, 5, 20, "15", ""},    {0, 0, 0, "", "0"},
    };
    TestReturn ret = TestReturn::resident();
    ret.settle();
    TaxForm& payments = *ret.state().getForm(kFormID_WIForm1Part2, 1);
    payments.assignIR(Form1Part2::appliedToEstimatedTax, 7);
    ret.state().getForm(kFormID_WIInfo, 1)->assignIR(Info::extensionPayment, 9);
    // The view is taken once, before the loop, and shows the new values after each run.
    const FormView summary = ret.view(kFormID_StateForm32783);
    for (const Case& c : cases) {
        payments.assignIR(Form1Part2::overpayment, c.overpaid);
        payments.assignIR(Form1Part2::amountOwed, c.owed);
        ret.state().getForm(kFormID_WIForm1, 1)->assignIR(Form1::useTax, c.useTax);
        // Runs just the last step of the calculation, because a full one could replace the amounts
        // assigned above.
        engineOf(ret).afterReturnCalc();
        // Compares text, so that a blank field and a written 0 are told apart.
        EXPECT_EQ(summary.valueString(StateSummary::overpayment), c.overpayment);
        EXPECT_EQ(summary.valueString(StateSummary::amountOwed), c.amountOwed);
    }
    EXPECT_EQ(summary.getIN(StateSummary::overpaymentApplied), 7);
    EXPECT_EQ(summary.getIN(StateSummary::extensionPayment), 9);
}

TEST(CalculationOrder, RefundIsANegativeBalanceDue) {
    // These wages are below the standard deduction.
    TestReturn ret = TestReturn::resident(kSingle, 5000);
    ret.enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 150}}).settle();
    // No tax is due on these wages, so the whole 150 withheld comes back: 0 - 150.
    EXPECT_EQ(engineOf(ret).getBalanceDue(), -150);
}

// One return loses its payers one after another and is compared after every step, so anything left
// over from an earlier step would show. Copies keep their numbers when another is removed, which
// the later removals of copy 3 and then copy 2 depend on.
TEST(Recalculation, DeletedPayerLeavesWhatAFreshReturnGives) {
    const std::pair<FormID, CopyNumber> payers[] = {
        {kFormID_FedForm166, 1}, {kFormID_FedForm164, 1}, {kFormID_FedForm166, 3}, {kFormID_FedForm166, 2}};
    TestReturn changed = investors();
    changed.settle();
    for (const auto& [form, copy] : payers) {
        SCOPED_TRACE(testing::Message() << "without form " << form.number() << ", copy " << copy);
        changed.removeCopy(form, copy).settle();
        const TestReturn fresh;
        // Settles the same entries in a new return, so that the two differ in their history alone.
        fresh.session().settle(changed.file());
        expectSameReturn(changed, fresh);
    }
    // With no payers left the amount must really be 0; two returns that agreed on a wrong amount
    // would pass the comparison.
    EXPECT_EQ(changed.view(kFormID_WIForm1).getIN(Form1::usInterest), 0);
}

// Goes both ways, since joining two spouses' amounts and separating them can leave different
// fields behind.
TEST(Recalculation, ChangedFilingStatusLeavesWhatAFreshReturnGives) {
    for (const auto& [before, after] :
         {std::pair{kMarriedJointly, kMarriedSeparately}, {kMarriedSeparately, kMarriedJointly}}) {
        TestReturn changed = investors(before);
        changed.settle().enterByName(kFormID_FedForm1, {{"filingStatus", static_cast<int>(after)}}).settle();
        expectSameReturn(changed, investors(after).settle());
    }
}

TEST(Recalculation, TwoReturnsInOneProcessDoNotAffectEachOther) {
    const auto other = [] {
        TestReturn ret = TestReturn::resident(kSingle, 9000, kFormID_FedForm87);
        ret.enter(kFormID_FedInfo,
                  {{FedInfo::residency1State, "WI"}, {FedInfo::residency1Taxpayer, "Nonresident"}})
            .enter(kFormID_FedForm166, {{FedInterest::payerName, "Other bank"}, {FedInterest::interest, 5}});
        return ret;
    };
    // Records what each return gives by itself before the two exist side by side. printedFields
    // returns its own strings, so the temporary returns may go away.
    const auto coupleAlone = printedFields(investors().settle());
    const auto otherAlone = printedFields(other().settle());

    TestReturn first = investors();
    TestReturn second = other();
    first.settle();
    second.settle();
    // Alternates between the two engines form by form, so a value kept in common by both would
    // pass from one return to the other. Repeating the calculation of a settled return must also
    // change nothing.
    for (const FormID form : {kFormID_StateForm2, kFormID_StateForm4, kFormID_WIForm1}) {
        engineOf(first).calculateAllCopies(form);
        engineOf(second).calculateAllCopies(form);
    }
    EXPECT_THAT(printedFields(first), testing::ContainerEq(coupleAlone));
    EXPECT_THAT(printedFields(second), testing::ContainerEq(otherAlone));
}

TEST(Recalculation, EveryPayerCountsOnTheLargestReturn) {
    TestReturn ret = TestReturn::resident(kSingle, 60'000);
    // The payers all share one name, and they must still be counted separately.
    const std::string name(40, 'n');
    for (CopyNumber copy = 1; copy <= DataMgmt::kMaxCopies; ++copy) {
        ret.enterByName(
            kFormID_FedForm166,
            {{"payerName", name}, {"interest", 100}, {"usInterest", 10}, {"taxExemptInterest", 4}}, copy);
        ret.enterByName(kFormID_FedForm164,
                        {{"payerName", name},
                         {"ordinaryDividends", 50},
                         {"usPercent", 10},
                         {"exemptDividends", 54},
                         {"paysExemptDividends", true}},
                        copy);
        // The totals expected below are 750 times the amounts on forms 166 and 164 alone, so what
        // is entered on these two forms must not be added to them.
        for (const FormID form : {kFormID_FedForm51, kFormID_FedForm89}) {
            ret.enterByName(form,
                            {{"payerName", name},
                             {"interest", 110},
                             {"usInterest", 10},
                             {"taxExemptInterest", 4},
                             {"ordinaryDividends", 50},
                             {"usDividends", 5}},
                            copy);
        }
    }
    ret.settle();

    // Four payers of five lines fit on a copy.
    EXPECT_EQ(ret.state().getMaxCopies(kFormID_StateForm2), 188);
    EXPECT_EQ(ret.state().getAllCopies(kFormID_StateForm2, InterestSummary::regularFederal), 750 * 100);
    // Ten percent of each 50 in dividends is U.S. income, which leaves 45 here; the other 5 joins
    // the 10 of U.S. interest on Form 1.
    EXPECT_EQ(ret.state().getAllCopies(kFormID_StateForm3, DividendSummary::regularFederal), 750 * 45);
    EXPECT_EQ(ret.view(kFormID_WIForm1).getIN(Form1::usInterest), 750 * (10 + 5));
    EXPECT_EQ(ret.state().getAllCopies(kFormID_StateForm2, InterestSummary::outOfStateFederal), 750 * 4);
}

}  // namespace
}  // namespace Testing
