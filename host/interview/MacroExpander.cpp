#include "host/interview/MacroExpander.h"

#include <typeinfo>

#include "host/primitives/VarnexException.h"
#include "host/utils/Dates.h"

namespace MacroExpansionMgmt {
namespace {

struct Macro {
    std::string_view name;
    std::string (MacroExpander::*expand)() const;
};

constexpr Macro kMacros[] = {
    {"TaxYear", &MacroExpander::expandTaxYear},
    {"TPNameYou", &MacroExpander::expandTPNameYou},
    {"TPNameYouLC", &MacroExpander::expandTPNameYouLC},
    {"SpName", &MacroExpander::expandSpName},
    {"SpNameYourSpLC", &MacroExpander::expandSpNameYourSpLC},
    {"SpNameMySp", &MacroExpander::expandSpNameMySp},
    {"SpNameYourSp", &MacroExpander::expandSpNameYourSp},
    {"SpNameYourSpIC", &MacroExpander::expandSpNameYourSpIC},
    {"StateDescName", &MacroExpander::expandStateDescName},
    {"StateDescText", &MacroExpander::expandStateDescText},
    {"StateMailingAddress", &MacroExpander::expandStateMailingAddress},
    {"PrintExtraPageCount", &MacroExpander::expandPrintExtraPageCount},
    {"EFileCost1a", &MacroExpander::expandEFileCost1a},
    {"StateAmountText", &MacroExpander::expandStateAmountText},
    {"StateReturnTitle", &MacroExpander::expandStateReturnTitle},
    {"StateWord", &MacroExpander::expandStateWord},
    {"TransmitStatusInfo", &MacroExpander::expandTransmitStatusInfo},
    {"StateOfficeLocator", &MacroExpander::expandStateOfficeLocator},
};

}  // namespace

MacroExpander::MacroExpander(const DataMgmt::TaxReturnPtr& first, const DataMgmt::TaxReturnPtr& state)
    : first_(first), state_(state) {
    if (!first) throw std::bad_cast();
}

MacroExpander::~MacroExpander() = default;

std::string MacroExpander::expandMacro(std::string_view name) const {
    for (const Macro& macro : kMacros) {
        if (macro.name == name) return (this->*macro.expand)();
    }
    throw Exceptions::VarnexException("Unknown macro " + std::string(name), "MacroExpander", "expandMacro");
}

std::string MacroExpander::expandTaxYear() const {
    return std::to_string(Utils::kHostTaxYear);
}

}  // namespace MacroExpansionMgmt
