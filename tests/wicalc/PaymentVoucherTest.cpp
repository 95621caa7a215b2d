/*
 * Checks the payment voucher: its scan line, the names and address it shows, and when it prints. A
 * shared builder overrides the amount owed on the second part of Form 1, so no test depends on a
 * tax calculation to reach its amount. The builder does not settle, which lets a test add filer
 * data or electronic filing first and settle once.
 */
#include <gtest/gtest.h>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/PaymentVoucher.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

// The override makes the amount hold through settle, including an amount of 0. The voucher gets no
// entries of its own.
TestReturn owing(int amount, DataMgmt::FilingStatus status = kSingle) {
    TestReturn ret = TestReturn::resident(status);
    ret.enter(kFormID_WIForm1Part2, {{Form1Part2::amountOwed, amount, DataMgmt::EntryMode::Override}})
        .enter(kFormID_WIPaymentVoucher, {});
    return ret;
}

// The amount fills the last ten places in cents, so 250 becomes 0000025000. The fourth digit
// before it brings the sum up to a multiple of ten: 127 gives 3, 109 gives 1 and 90 gives 0. Owing
// 250 or 0 gives the same sum of 127, so the amount plays no part in it. Without a joint spouse,
// nine nines stand in place of the second number, and "$$$$" passes through as typed.
TEST(PaymentVoucher, TheScanLineCarriesTheFilersAndTheAmountOwed) {
    const struct {
        DataMgmt::FilingStatus status;
        const char* ssn;
        int owed;
        const char* line;
    } cases[] = {
        // The digits of the check strings add up to 127, 90, 127 and 109.
        {kSingle, "111-22-3333", 250, "20801640131112233339999999990201012131410000025000"},
        {kMarriedJointly, "111-22-3333", 12'345, "20801640131112233334445566660201012101410001234500"},
        {kMarriedSeparately, "111-22-3333", 0, "20801640131112233339999999990201012131410000000000"},
        {kSingle, "111-22-$$$$", 1, "208016401311122$$$$9999999990201012111410000000100"},
    };
    for (const auto& each : cases) {
        TestReturn ret = owing(each.owed, each.status);
        ret.enter(kFormID_FedForm1, {{Fed1040::taxpayerSSN, each.ssn}}).settle();
        EXPECT_EQ(ret.view(kFormID_WIPaymentVoucher).text(PaymentVoucher::scanLine), each.line);
    }
}

// The middle initial joins the first name, the suffix joins the last name, and the apartment
// follows the street after "Apt".
TEST(PaymentVoucher, NamesTheFilersAndTheirAddress) {
    TestReturn ret = owing(250, kMarriedJointly);
    ret.enter(
           kFormID_FedForm1,
           {{Fed1040::taxpayerMiddleInitial, "M"}, {Fed1040::spouseSuffix, "Jr"}, {Fed1040::apartment, "4B"}})
        .enter(kFormID_FedInfo, {{FedInfo::phone, "608-555-0100"}})
        .settle();
    const std::pair<FieldID, const char*> expected[] = {{PaymentVoucher::taxpayerLastName, "Lund"},
                                                        {PaymentVoucher::taxpayerFirstName, "Ada M"},
                                                        {PaymentVoucher::spouseLastName, "Lund Jr"},
                                                        {PaymentVoucher::spouseFirstName, "Ben"},
                                                        {PaymentVoucher::street, "12 Elm St Apt 4B"},
                                                        {PaymentVoucher::city, "Madison"},
                                                        {PaymentVoucher::state, "WI"},
                                                        {PaymentVoucher::zip, "53703"},
                                                        {PaymentVoucher::phone, "608-555-0100"},
                                                        {PaymentVoucher::amountInCents, "250.00"}};
    for (const auto& [field, text] : expected)
        EXPECT_EQ(ret.view(kFormID_WIPaymentVoucher).valueString(field), text);
}

// Both conditions are needed: the second return is electronic but owes nothing, and the third owes
// 1 but is not electronic.
TEST(PaymentVoucher, PrintsOnlyForAnElectronicReturnThatOwes) {
    EXPECT_TRUE(owing(1).fileElectronically().settle().prints(kFormID_WIPaymentVoucher));
    EXPECT_FALSE(owing(0).fileElectronically().settle().prints(kFormID_WIPaymentVoucher));
    EXPECT_FALSE(owing(1).settle().prints(kFormID_WIPaymentVoucher));
}

}  // namespace
}  // namespace Testing
