#pragma once

#include <string_view>

#include "host/data/PCTypes.h"
#include "host/data/TaxReturn.h"

namespace DataMgmt {

// The federal return. It is input: the host computes none of its lines.
class USTaxReturn : public TaxReturn {
public:
    USTaxReturn(const TaxReturnDescPtr& desc, const Utils::StringPoolPtr& pool);

    FilingStatus getFilingStatus() override;
    bool isForm2555Present() const override;

    static bool isMainForm(FormID form);
    // Records which of the three main forms the return is on.
    void chooseMainForm(FormID form);
    FormID mainForm() const;

    // In whole dollars, or the count or code that `code` names; 0 where the main form has no such line.
    double commonAmount(FormID mainForm, CopyNumber copy, Utils::PCTypes code) const;

    // Sums over the wage and tax statements, in cents. An empty `state` takes the wages of every state.
    struct ByFiler {
        double taxpayer = 0;
        double spouse = 0;
    };
    ByFiler statementTotals(FormID form, FieldID field) const;
    ByFiler stateWages(std::string_view state) const;
    ByFiler stateTaxWithheld(std::string_view state) const;
};

}  // namespace DataMgmt
