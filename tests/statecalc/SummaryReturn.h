#pragma once

#include <optional>
#include <vector>

#include "statecalc/StateTaxReturnCalcEngine.h"
#include "tests/support/TestReturn.h"

namespace Testing {

// An amount field as a form shows it; `kEmpty` isn't 0.
using Amount = std::optional<long>;
using Amounts = std::vector<Amount>;
inline constexpr Amount kEmpty;

// A settled return whose shared summaries can be calculated one at a time, for any residency code.
class SummaryReturn : public TestReturn {
public:
    explicit SummaryReturn(TestReturn made = resident()) : TestReturn(std::move(made)) { settle(); }

    StateCalculationMgmt::StateTaxReturnCalcEngine& engine() const {
        return SmartPointers::objectAs<StateCalculationMgmt::StateTaxReturnCalcEngine>(session().engine);
    }
    DataMgmt::TaxForm& form(FormID id, CopyNumber copy = 1) const {
        return *state().getFormOrCreate(id, copy);
    }
};

// The `count` fields from `first` on.
inline Amounts amountsFrom(const DataMgmt::FormView& form, FieldID first, int count = 3) {
    Amounts amounts;
    for (int i = 0; i < count; ++i) {
        const FieldID field = form.iterAt(first) + i;
        amounts.push_back(form.isNull(field) ? kEmpty : form.getIN(field));
    }
    return amounts;
}

inline void setAmounts(DataMgmt::TaxForm& form, FieldID first, const Amounts& amounts) {
    DataMgmt::VXFieldIDIter field = form.iterAt(first);
    for (const Amount& amount : amounts) {
        form.setNull(field);
        if (amount) form.assignIR(field, static_cast<double>(*amount));
        field.next();
    }
}

}  // namespace Testing
