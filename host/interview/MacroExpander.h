#pragma once

#include <string>
#include <string_view>

#include "host/data/TaxReturn.h"

namespace MacroExpansionMgmt {

// Gives the texts for which the macros of the interview's pages stand. It keeps both returns alive.
class MacroExpander {
public:
    MacroExpander(const MacroExpander&) = delete;
    MacroExpander& operator=(const MacroExpander&) = delete;
    virtual ~MacroExpander();

    // A macro is named as its operation is, without "expand". Throws VarnexException for any other name.
    std::string expandMacro(std::string_view name) const;

    virtual std::string expandTaxYear() const;
    virtual std::string expandTPNameYou() const = 0;
    virtual std::string expandTPNameYouLC() const = 0;
    virtual std::string expandSpName() const = 0;
    virtual std::string expandSpNameYourSpLC() const = 0;
    virtual std::string expandSpNameMySp() const = 0;
    virtual std::string expandSpNameYourSp() const = 0;
    virtual std::string expandSpNameYourSpIC() const = 0;
    virtual std::string expandStateDescName() const = 0;
    virtual std::string expandStateDescText() const = 0;
    virtual std::string expandStateMailingAddress() const = 0;
    virtual std::string expandPrintExtraPageCount() const = 0;
    virtual std::string expandEFileCost1a() const = 0;
    virtual std::string expandStateAmountText() const = 0;
    virtual std::string expandStateReturnTitle() const = 0;
    virtual std::string expandStateWord() const = 0;
    virtual std::string expandTransmitStatusInfo() const = 0;
    virtual std::string expandStateOfficeLocator() const = 0;

protected:
    // Throws std::bad_cast when `first` holds no return.
    MacroExpander(const DataMgmt::TaxReturnPtr& first, const DataMgmt::TaxReturnPtr& state);

    const DataMgmt::TaxReturn& firstReturn() const { return *first_; }

private:
    DataMgmt::TaxReturnPtr first_;
    DataMgmt::TaxReturnPtr state_;
};

}  // namespace MacroExpansionMgmt
