/*
 * Expands macros by name and compares the texts. A macro may depend on entries in the state
 * return, such as a first name or the total tax, or on the federal return, as the office locator
 * does. The helpers make a new expander for each macro, so nothing is carried over from one
 * expansion to the next.
 */
#include <memory>

#include <gtest/gtest.h>

#include "catalogue/state/Form1.h"
#include "catalogue/state/Info.h"
#include "host/interview/MacroExpander.h"
#include "host/primitives/VarnexException.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

std::string expand(const DataMgmt::TaxReturnPtr& first, const DataMgmt::TaxReturnPtr& state,
                   const char* macro) {
    // The factory hands over a plain pointer that the caller must delete; the unique_ptr does so
    // even if expandMacro throws.
    const std::unique_ptr<MacroExpansionMgmt::MacroExpander> expander(
        createMacroExpanderInstance(first, state));
    return expander->expandMacro(macro);
}

std::string expand(const BareReturns& returns, const char* macro) {
    return expand(returns.federal, returns.state, macro);
}

TEST(Macros, AFilerIsCalledByNameOnceThereIsOne) {
    const BareReturns unnamed;
    // Both names are entered at once, so a macro that took the wrong person's name would show it.
    const BareReturns named(
        {{kFormID_WIInfo, Info::taxpayerFirstName, "Ada"}, {kFormID_WIInfo, Info::spouseFirstName, "Ben"}});
    const struct {
        const char *macro, *withoutName, *withName;
    } cases[] = {
        {"TPNameYou", "You", "Ada"},
        {"TPNameYouLC", "you", "Ada"},
        {"SpName", "Spouse", "Ben"},
        {"SpNameYourSpLC", "your spouse", "Ben"},
        {"SpNameMySp", "My spouse", "Ben"},
        {"SpNameYourSp", "Your spouse", "Ben"},
        {"SpNameYourSpIC", "Your Spouse", "Ben"},
    };
    // Without a name, the macros differ in wording and capitals; with one, they all give the bare
    // name, so "your spouse" and "Your Spouse" both become "Ben".
    for (const auto& [macro, withoutName, withName] : cases) {
        EXPECT_EQ(expand(unnamed, macro), withoutName) << macro;
        EXPECT_EQ(expand(named, macro), withName) << macro;
    }
}

TEST(Macros, GiveTheTextsOfTheStateAndItsReturn) {
    const BareReturns returns(
        {{kFormID_WIInfo, Info::fullYearResident}, {kFormID_WIForm1, Form1::totalTax, 2816}});
    const std::pair<const char*, const char*> cases[] = {
        {"StateDescName", "Wisconsin"},
        {"StateDescText", "Wisconsin individual income tax return"},
        {"StateReturnTitle", "Wisconsin Return"},
        {"StateWord", "state"},
        {"StateAmountText", "2,816"},
        {"StateMailingAddress", "Wisconsin Department of Revenue\nP.O. Box 59\nMadison, WI 53785-0001"},
        {"PrintExtraPageCount", "NYI - expandPrintExtraPageCount"},
        {"EFileCost1a", "NYI - expandEFileCost1a"},
        {"TransmitStatusInfo", "NYI - expandTransmitStatusInfo"},
    };
    // The amount comes from the 2816 entered as total tax and gets its comma on the way.
    for (const auto& [macro, text] : cases) EXPECT_EQ(expand(returns, macro), text);
    // An unknown name must be an error, not an empty text.
    EXPECT_THROW(expand(returns, "NoSuchMacro"), Exceptions::VarnexException);
}

TEST(Macros, TheOfficeLocatorLosesItsScheme) {
    struct FederalReturn : DataMgmt::USTaxReturn {
        using USTaxReturn::USTaxReturn;
        std::string getOfficeLocatorURL(DataMgmt::TaxReturnType type) const override {
            // Answers with a wrong text for any other return type, so the test also notices if the
            // expander asks for the address of the wrong return.
            return type == DataMgmt::TaxReturnType::Wisconsin ? address : "the wrong return type";
        }
        std::string address;
    };
    const BareReturns returns;
    auto* federal = new FederalReturn(Definitions::federalReturn(), returns.pool);
    // Takes over the object, while the plain pointer stays behind to change the address between
    // rows. That pointer is good only as long as this handle lives.
    const DataMgmt::TaxReturnPtr first(federal);

    // The rows fit one rule: what follows the first slash and one more character is kept. In the
    // first row that slash is at position 6, so the text from position 8 stays. "a/b" and "a/"
    // have nothing left there and give an empty text, and an address without a slash is kept
    // whole.
    const std::pair<const char*, const char*> cases[] = {{"https://example.com/a/b", "example.com/a/b"},
                                                         {"example.com", "example.com"},
                                                         {"a/b", ""},
                                                         {"a/", ""},
                                                         {"", ""}};
    for (const auto& [address, shown] : cases) {
        federal->address = address;
        EXPECT_EQ(expand(first, returns.state, "StateOfficeLocator"), shown) << address;
    }
}

}  // namespace
}  // namespace Testing
