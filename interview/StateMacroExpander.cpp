/*
 * Supplies the texts that stand in for macros in a state interview: the filers' names, the state's
 * name and description, its mailing address, its tax amount and its office address. The texts are
 * read from the return at the time of the call, so a changed name or amount shows up in the next
 * expansion. The name macros go through nameOr and differ just in the field they read and the
 * fallback wording. The constructor must have found a state return, because the expansions use its
 * pointer without a check.
 */
#include "interview/StateMacroExpander.h"

#include "host/utils/Text.h"

namespace StateMacroExpansionMgmt {

StateMacroExpander::StateMacroExpander(const DataMgmt::TaxReturnPtr& first,
                                       const DataMgmt::TaxReturnPtr& state)
    : MacroExpander(first, state),
      stateReturn_(&SmartPointers::objectAs<StateDataMgmt::StateTaxReturn>(state)) {}

// The filers' names

std::string StateMacroExpander::nameOr(FieldID field, const char* fallback) const {
    // The names are read from copy 1 of the form that the return itself names as its info form,
    // which keeps this code free of any one state's form numbers.
    const std::string name = stateReturn_->getFieldAsString(stateReturn_->getInfoFormID(), 1, field);
    // An empty field means that no name was entered yet. The fallback must not be null, since a
    // std::string is made from it.
    return name.empty() ? fallback : name;
}

std::string StateMacroExpander::taxpayerNameOr(const char* fallback) const {
    return nameOr(stateReturn_->getTaxpayerFirstNameFieldID(), fallback);
}

std::string StateMacroExpander::spouseNameOr(const char* fallback) const {
    return nameOr(stateReturn_->getSpouseFirstNameFieldID(), fallback);
}

// The fallbacks vary in case and person to suit the place in the sentence: "You" opens one and
// "you" stands inside one. An entered name is used as it is in both.
std::string StateMacroExpander::expandTPNameYou() const {
    return taxpayerNameOr("You");
}

std::string StateMacroExpander::expandTPNameYouLC() const {
    return taxpayerNameOr("you");
}

std::string StateMacroExpander::expandSpName() const {
    return spouseNameOr("Spouse");
}

std::string StateMacroExpander::expandSpNameYourSpLC() const {
    return spouseNameOr("your spouse");
}

std::string StateMacroExpander::expandSpNameMySp() const {
    return spouseNameOr("My spouse");
}

std::string StateMacroExpander::expandSpNameYourSp() const {
    return spouseNameOr("Your spouse");
}

std::string StateMacroExpander::expandSpNameYourSpIC() const {
    return spouseNameOr("Your Spouse");
}

// The state and its return

std::string StateMacroExpander::expandStateDescName() const {
    return stateReturn_->getTaxReturnDescriptor()->name;
}

std::string StateMacroExpander::expandStateDescText() const {
    return stateReturn_->getTaxReturnDescriptor()->description;
}

std::string StateMacroExpander::expandStateReturnTitle() const {
    return stateReturn_->getTaxReturnDescriptor()->name + " Return";
}

std::string StateMacroExpander::expandStateWord() const {
    return "state";
}

std::string StateMacroExpander::expandStateMailingAddress() const {
    // The return writes into this buffer, whose size has to stay the constant declared for mailing
    // addresses.
    char address[StateDataMgmt::kMailingAddressSize];
    stateReturn_->getMailingAddress(address, StateDataMgmt::kReturnAddress);
    return address;
}

std::string StateMacroExpander::expandStateAmountText() const {
    char text[StateDataMgmt::kReturnInfoSize];
    // getReturnInfo delivers a number as well as a text. The number is needed for the call but is
    // not used here.
    long tax = 0;
    stateReturn_->getReturnInfo(text, &tax, StateDataMgmt::kInfoTax);
    // The stripped text is copied into a new string because the buffer ends with this call.
    return std::string(Utils::strip(text));
}

// The address is shown without its scheme, which ends in a double slash.
std::string StateMacroExpander::expandStateOfficeLocator() const {
    std::string address = firstReturn().getOfficeLocatorURL(stateReturn_->getReturnType());
    if (const std::size_t slash = address.find('/'); slash != std::string::npos) address.erase(0, slash + 2);
    return address;
}

// The macros that have no text on a state return

std::string StateMacroExpander::expandPrintExtraPageCount() const {
    return "NYI - expandPrintExtraPageCount";
}

std::string StateMacroExpander::expandEFileCost1a() const {
    return "NYI - expandEFileCost1a";
}

std::string StateMacroExpander::expandTransmitStatusInfo() const {
    return "NYI - expandTransmitStatusInfo";
}

}  // namespace StateMacroExpansionMgmt
