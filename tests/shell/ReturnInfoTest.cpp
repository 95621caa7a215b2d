/*
 * Checks what a Wisconsin return reports on request: tax and balance, instructions for a deceased
 * filer, reasons against e-filing and the mailing addresses. The tests build a BareReturns from
 * field entries and query it through ask or address, which own the output buffers. Calls of enter
 * add to what the return already holds, so a later expectation in a test depends on the entries
 * made before it. The balance and address tests run the same steps for both rows of kMainForms,
 * because the amounts sit in different places on the two main forms.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

using namespace StateDataMgmt;
using Answer = std::pair<long, std::string>;

// The buffers have exactly the published size, so that the sanitizer sees any write beyond it.
Answer ask(const BareReturns& returns, unsigned kind) {
    // The filler contains no terminator, so the text read back ends in the right place only if the
    // call writes one itself.
    std::vector<char> text(
        kind == kInfoDeceasedFilerInstructions ? kDeceasedFilerInstructionsSize : kReturnInfoSize, '?');
    // Starting from -1 exposes a call that leaves the number alone, since the kinds without a
    // number are expected to store 0.
    long value = -1;
    returns.wisconsin().getReturnInfo(text.data(), &value, kind);
    return {value, text.data()};
}

// Works like ask, but this query has no numeric output, so the text is the whole answer.
std::string address(const BareReturns& returns, int kind) {
    std::vector<char> text(kMailingAddressSize, '?');
    returns.wisconsin().getMailingAddress(text.data(), kind);
    return text.data();
}

// A residency box that selects a main form, and the places where that form keeps its amounts. The
// tax has a page of its own because Form 1 has it on the form itself and the other amounts on part
// 2, while Form 1NPR has them all on part 3.
struct MainForm {
    BareReturns::Entry residency;
    FormID taxPage, paymentsPage;
    FieldID tax, refund, owed, homesteadCredit;
};

const MainForm kMainForms[] = {
    {{kFormID_WIInfo, Info::fullYearResident},
     kFormID_WIForm1,
     kFormID_WIForm1Part2,
     Form1::totalTax,
     Form1Part2::refund,
     Form1Part2::amountOwed,
     Form1Part2::homesteadCredit},
    {{kFormID_WIInfo, Info::partYearOrNonresident},
     kFormID_WIForm1NPRPart3,
     kFormID_WIForm1NPRPart3,
     Form1NPRPart3::totalTax,
     Form1NPRPart3::refund,
     Form1NPRPart3::amountOwed,
     Form1NPRPart3::homesteadCredit},
};

TEST(ReturnInfo, GivesTheBalanceAndTheTax) {
    for (const MainForm& form : kMainForms) {
        const BareReturns returns({form.residency, {form.taxPage, form.tax, 2816}});
        EXPECT_EQ(ask(returns, kInfoTax), Answer(2816, "2,816"));
        // Neither a refund nor an amount owed is entered yet, and the balance still gets a text,
        // "0".
        EXPECT_EQ(ask(returns, kInfoBalanceDue), Answer(0, "0"));
        // A refund is a negative balance, but its text carries no sign: 1150 gives -1150 and
        // "1,150".
        returns.enter({{form.paymentsPage, form.refund, 1150}});
        EXPECT_EQ(ask(returns, kInfoBalanceDue), Answer(-1150, "1,150"));
        // The refund of 1150 is still on the form. The result 75 shows that an amount owed wins
        // outright; netting the two would give -1075.
        returns.enter({{form.paymentsPage, form.owed, 75}});
        EXPECT_EQ(ask(returns, kInfoBalanceDue), Answer(75, "75"));
    }
}

TEST(ReturnInfo, AnswersTheSimpleKinds) {
    const BareReturns returns;
    EXPECT_EQ(ask(returns, 2), Answer(0, "Wisconsin Department of Revenue"));
    EXPECT_EQ(ask(returns, 6), Answer(4, ""));
    // Kind 3 belongs here only until setInElf(true) is called, after which it answers 1. The kind
    // is streamed so that a failure tells which one it was.
    for (const unsigned kind : {3, 4, 5, 7, 9, 13, 99}) EXPECT_EQ(ask(returns, kind), Answer(0, "")) << kind;
    returns.wisconsin().setInElf(true);
    EXPECT_EQ(ask(returns, 3), Answer(1, ""));
}

TEST(ReturnInfo, SaysWhoSignsForADeceasedFiler) {
    // The spacing is part of these pieces, so they are joined without separators: this one starts
    // with a blank because a name comes before it, and it ends with one because another sentence
    // follows.
    const std::string probate =
        " died during the year, the return should be signed by the personal representative if there is an "
        "estate to probate or by either a personal representative or a surviving heir if there is no estate "
        "to probate. The person filing the return should sign it and indicate his or her relationship to the "
        "deceased (for example, 'surviving heir' or 'personal representative'). ";
    const std::string signature =
        "'s signature. If someone else is the personal representative, he or she must also sign in their "
        "official capacity (for example, 'personal representative'). ";
    const std::string acrossTheTop =
        "The person filing the return should write 'deceased,' the deceased taxpayer's name(s), and the "
        "date(s) of death across the top of the return. ";
    const std::string surviving = " write \"Filing as Surviving Spouse\" in the space for ";

    // Both names fill their fields, and one would be a format if it were taken as one.
    const std::string ada = "Adalheidis%s", ben = "Benediktinus";
    // The spouse's death counts only on a joint return, so the second row, where both died, gives
    // the text for Ada alone. When one spouse survives, the wording depends on which: a surviving
    // taxpayer is addressed as "you", a surviving spouse is named.
    const struct {
        bool joint, adaDied, benDied;
        std::string text;
    } cases[] = {
        {false, false, true, ""},
        {false, true, true, "Because " + ada + probate + acrossTheTop},
        {true, false, false, ""},
        {true, true, true, "Because both " + ada + " and " + ben + probate + acrossTheTop},
        {true, false, true,
         "Because " + ben + " died during the year, you should" + surviving + ben + signature + acrossTheTop},
        {true, true, false,
         "Because " + ada + " died during the year, " + ben + " should sign the return and" + surviving +
             ada + signature + acrossTheTop},
    };
    for (const auto& [joint, adaDied, benDied, text] : cases) {
        // No residency box is entered, which makes Form 1NPR the main form, so the joint box has
        // to be set there and not on Form 1.
        const BareReturns returns({{kFormID_WIForm1NPR, Form1NPR::marriedJointly, joint},
                                   {kFormID_WIInfo, Info::taxpayerFirstName, ada},
                                   {kFormID_WIInfo, Info::spouseFirstName, ben},
                                   {kFormID_WIInfo, Info::taxpayerDateOfDeath, adaDied ? "03/01/2010" : ""},
                                   {kFormID_WIInfo, Info::spouseDateOfDeath, benDied ? "04/01/2010" : ""}});
        EXPECT_EQ(ask(returns, kInfoDeceasedFilerInstructions), Answer(0, text));
    }
}

TEST(ReturnInfo, GivesTheFirstReasonAgainstEFiling) {
    const Answer deceased{0, "Wisconsin does not support e-filing on behalf of a deceased taxpayer"};
    const Answer partYear{0, "This program does not support efiling for part- year residents"};
    const Answer nonresident{0, "This program does not support efiling for nonresidents"};
    // Rows with two obstacles fix the order: a death comes before part-year residency, and that
    // before nonresidency. Here a death is a box on the federal information, not a date on the
    // state worksheet as in the test above.
    const std::pair<Entries, Answer> cases[] = {
        {{}, {1, ""}},
        {{{kFormID_FedInfo, FedInfo::taxpayerDeceased}, {kFormID_WIInfo, Info::taxpayerPartYearResident}},
         deceased},
        {{{kFormID_FedInfo, FedInfo::spouseDeceased}}, deceased},
        {{{kFormID_WIInfo, Info::taxpayerPartYearResident}, {kFormID_WIInfo, Info::taxpayerNonresident}},
         partYear},
        {{{kFormID_WIInfo, Info::taxpayerNonresident}}, nonresident},
        {{{kFormID_WIInfo, Info::taxpayerNonresidentAlien}}, nonresident},
    };
    for (const auto& [entries, answer] : cases) {
        EXPECT_EQ(ask(BareReturns(entries), kInfoMayFileElectronically), answer);
    }
}

TEST(MailingAddress, DependsOnTheHomesteadCreditAndThenOnTheAmountOwed) {
    const std::string agency = "Wisconsin Department of Revenue\n";
    for (const MainForm& form : kMainForms) {
        const BareReturns returns({form.residency, {form.paymentsPage, form.refund, 150}});
        EXPECT_EQ(address(returns, kReturnAddress), agency + "P.O. Box 59\nMadison, WI 53785-0001");
        EXPECT_EQ(address(returns, kPaymentAddress), "");

        // An amount owed of 1 is enough to change the return address and to bring up a payment
        // address, although the refund of 150 is still entered.
        returns.enter({{form.paymentsPage, form.owed, 1}});
        EXPECT_EQ(address(returns, kReturnAddress), agency + "P.O. Box 268\nMadison, WI 53790-0001");
        EXPECT_EQ(address(returns, kPaymentAddress),
                  agency + "P.O. Box 930208\nMilwaukee, WI 53293-0208\n\n");
        EXPECT_EQ(address(returns, 1), "");

        // The amount owed is still there, so the new address shows that the homestead credit is
        // considered first.
        returns.enter({{form.paymentsPage, form.homesteadCredit, 1}});
        EXPECT_EQ(address(returns, kReturnAddress), agency + "P.O. Box 34\nMadison, WI 53786-0001");
    }
}

}  // namespace
}  // namespace Testing
