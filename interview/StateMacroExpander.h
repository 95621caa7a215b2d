/*
 * Declares the macro expander for state returns, which overrides the host's expansion methods one
 * by one. Callers reach it through the host's MacroExpander interface, while the private helpers
 * choose between a filer's name and a fallback text. Since it is final, a state with wording of
 * its own can't derive from it.
 */
#pragma once

#include "host/data/StateTaxReturn.h"
#include "host/interview/MacroExpander.h"

namespace StateMacroExpansionMgmt {

// The macro texts of any state. What is particular to one comes from its return.
class StateMacroExpander final : public MacroExpansionMgmt::MacroExpander {
public:
    // Throws std::bad_cast unless `state` holds a state return.
    StateMacroExpander(const DataMgmt::TaxReturnPtr& first, const DataMgmt::TaxReturnPtr& state);

    std::string expandTPNameYou() const override;
    std::string expandTPNameYouLC() const override;
    std::string expandSpName() const override;
    std::string expandSpNameYourSpLC() const override;
    std::string expandSpNameMySp() const override;
    std::string expandSpNameYourSp() const override;
    std::string expandSpNameYourSpIC() const override;
    std::string expandStateDescName() const override;
    std::string expandStateDescText() const override;
    std::string expandStateMailingAddress() const override;
    std::string expandPrintExtraPageCount() const override;
    std::string expandEFileCost1a() const override;
    std::string expandStateAmountText() const override;
    std::string expandStateReturnTitle() const override;
    std::string expandStateWord() const override;
    std::string expandTransmitStatusInfo() const override;
    std::string expandStateOfficeLocator() const override;

private:
    std::string taxpayerNameOr(const char* fallback) const;
    std::string spouseNameOr(const char* fallback) const;
    // Shared by the two helpers above: gives the field's text from the info form, or the fallback
    // if that is empty.
    std::string nameOr(FieldID field, const char* fallback) const;

    // A plain pointer that owns nothing. The state return has to stay alive for as long as macros
    // are expanded.
    StateDataMgmt::StateTaxReturn* stateReturn_;
};

}  // namespace StateMacroExpansionMgmt
