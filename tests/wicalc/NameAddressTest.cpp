/*
 * Checks the name and address form, which repeats filer, income and refund account data from other
 * forms, and two text helpers of the calculation engine. The form tests build a return with a
 * refund by direct deposit, settle it and read the copied fields; one of them then changes a
 * single fact and settles again. The helper tests call the engine directly on an information form
 * and read the result without settling afterwards.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/NameAddress.h"
#include "tests/support/TestReturn.h"
#include "wicalc/WITaxReturnCalcEngine.h"

namespace Testing {
namespace {

using WICalculationMgmt::WITaxReturnCalcEngine;

// There is no tax on wages of 5,000, so the 120 withheld come back.
TestReturn refundByDeposit() {
    TestReturn ret = TestReturn::resident(kMarriedSeparately, 5'000);
    ret.enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 120}})
        .enter(kFormID_WIInfo, {{Info::directDepositYes, true},
                                {Info::bankName, "Lake Bank"},
                                {Info::routingNumber, "075000019"},
                                {Info::accountNumber, "555"},
                                {Info::savings, true}})
        .enter(kFormID_WINameAddress, {});
    return ret;
}

// The form itself receives no entries, so the values read here come from calculation. The filer is
// married filing separately, so the spouse fields stay blank. The 120 withheld appears twice, as
// tax withheld and as the overpayment, because no tax uses it up. The form is filled in and still
// does not print.
TEST(NameAddress, RepeatsTheFilerTheAmountsAndTheRefundAccount) {
    using namespace NameAddress;
    TestReturn ret = refundByDeposit();
    const std::pair<FieldID, const char*> expected[] = {{taxpayerLastName, "Lund"},
                                                        {taxpayerFirstName, "Ada"},
                                                        {taxpayerSSN, "111-22-3333"},
                                                        {spouseLastName, ""},
                                                        {spouseFirstName, ""},
                                                        {spouseSSN, ""},
                                                        {street, "12 Elm St"},
                                                        {city, "Madison"},
                                                        {state, "WI"},
                                                        {zip, "53703"},
                                                        {wages, "5,000"},
                                                        {wisconsinIncome, "5,000"},
                                                        {taxWithheld, "120"},
                                                        {overpayment, "120"},
                                                        {bankName, "Lake Bank"},
                                                        {routingNumber, "075000019"},
                                                        {accountNumber, "555"},
                                                        {checking, ""},
                                                        {savings, "X"}};
    const DataMgmt::FormView form = ret.settle().view(kFormID_WINameAddress);
    for (const auto& [field, text] : expected) EXPECT_EQ(form.valueString(field), text) << field.number();
    EXPECT_FALSE(ret.prints(kFormID_WINameAddress));
}

// The account is dropped for different reasons: no withholding and so no refund, a No to direct
// deposit, a refund overridden to 0, or an amount owed overridden to 1.
TEST(NameAddress, DropsTheAccountWhenNothingIsDeposited) {
    using namespace NameAddress;
    const std::pair<FormID, FieldEntry> changes[] = {
        {kFormID_FedW2, {FedW2::state1TaxWithheld, 0}},
        {kFormID_WIInfo, {Info::directDepositNo, true}},
        {kFormID_WIForm1Part2, {Form1Part2::refund, 0, DataMgmt::EntryMode::Override}},
        {kFormID_WIForm1Part2, {Form1Part2::amountOwed, 1, DataMgmt::EntryMode::Override}},
    };
    for (const auto& [form, change] : changes) {
        // A new return for each change keeps the changes from adding up. Settling before the
        // change puts the account on the form first, so the second settle has to remove it and not
        // merely leave it out.
        TestReturn ret = refundByDeposit();
        ret.settle().enter(form, {change}).settle();
        EXPECT_FALSE(
            ret.view(kFormID_WINameAddress).anySigValue({bankName, routingNumber, accountNumber, savings}))
            << change.field.number();
    }
}

// The spaces around the name are trimmed before the suffix is joined, giving the 15 characters of
// "Christiansen Jr". The last name field holds them all, while the same call on the first name
// field leaves "Christiansen".
TEST(NameAddress, ANameIsCutToItsField) {
    TestReturn ret = TestReturn::resident();
    ret.enter(kFormID_FedForm1,
              {{Fed1040::taxpayerLastName, " Christiansen "}, {Fed1040::taxpayerSuffix, "Jr"}})
        .settle();
    auto& engine = SmartPointers::objectAs<WITaxReturnCalcEngine>(ret.session().engine);
    // A second copy of the form serves as the target, so the names written by hand stay apart from
    // those the settle put on the first copy.
    DataMgmt::TaxForm& form = *ret.state().getFormOrCreate(kFormID_WIInfo, 2);
    engine.assignTaxpayerLastName(form, Info::taxpayerLastName);
    engine.assignTaxpayerLastName(form, Info::taxpayerFirstName);
    EXPECT_EQ(form.text(Info::taxpayerLastName), "Christiansen Jr");
    EXPECT_EQ(form.text(Info::taxpayerFirstName), "Christiansen");
}

// The county field serves here as a plain text field to hold the samples. Before anything is
// assigned it must not read as yes. Surrounding spaces are ignored, but the rest has to match one
// of the accepted spellings, so "York" fails despite its first letter and "yES" fails on its
// capitals.
TEST(YesText, IsTheWholeText) {
    const TestReturn ret;
    EXPECT_FALSE(WITaxReturnCalcEngine::isYesText(ret.view(kFormID_WIInfo), Info::county));
    DataMgmt::TaxForm& form = *ret.state().getFormOrCreate(kFormID_WIInfo, 1);
    const std::pair<const char*, bool> cases[] = {{"Y", true},     {"y", true},   {"YES", true},
                                                  {" Yes ", true}, {"yes", true}, {"yES", false},
                                                  {"York", false}, {"No", false}};
    for (const auto& [text, yes] : cases) {
        form.assignText(Info::county, text);
        EXPECT_EQ(WITaxReturnCalcEngine::isYesText(form, Info::county), yes) << text;
    }
}

}  // namespace
}  // namespace Testing
