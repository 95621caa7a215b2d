/*
 * Stores scaled amounts, applies a default and limits, and clears runs of fields on a state form.
 * The three methods don't depend on each other, and each looks up the form first and changes no
 * field if it isn't there.
 */
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

double scaleOf(int decimals) {
    constexpr std::array<double, 6> kScales = {1, 10, 100, 1'000, 10'000, 100'000};
    // A count of decimals outside 0 to 5 leaves the amount unscaled.
    return decimals >= 0 && decimals < std::ssize(kScales) ? kScales[decimals] : 1;
}

}  // namespace

void StateTaxReturnCalcEngine::assignWithDecimals(const FormID& form, CopyNumber copy, FieldID field,
                                                  double& amount, int decimals) {
    const TaxFormPtr target = stateReturn->getForm(form, copy);
    if (!target) {
        amount = 0;
        return;
    }
    const double scale = scaleOf(decimals);
    // With 4 decimals, 0.25 is stored as 2500 and read back as 0.25. Reading it back gives the
    // caller what the field really holds, including any rounding on the way in.
    target->assignIR(field, amount * scale);
    amount = target->getIR(field) / scale;
}

void StateTaxReturnCalcEngine::setDefaultOrClamp(const FormID& form, CopyNumber copy, FieldID field,
                                                 double byDefault, double lowest, double highest) {
    const TaxFormPtr target = stateReturn->getForm(form, copy);
    if (!target) return;
    if (target->isNull(field)) {
        target->assignIR(field, byDefault);
    } else if (target->getIR(field) > highest) {
        target->assignIR(field, highest);
    } else if (target->getIR(field) < lowest) {
        target->assignIR(field, lowest);
    }
}

void StateTaxReturnCalcEngine::clearFieldRange(const FormID& form, CopyNumber copy, FieldID first,
                                               FieldID last) {
    const TaxFormPtr target = stateReturn->getForm(form, copy);
    if (!target) return;
    const VXFieldIDIter top = target->desc().getFieldIDs();
    // The end lies one past the last field, so that field is cleared too.
    const VXFieldIDIter end =
        last.isNull() ? top + static_cast<int>(target->fields().size()) : target->iterAt(last) + 1;
    for (VXFieldIDIter field = first.isNull() ? top : target->iterAt(first); field < end; field.next()) {
        target->setNull(field);
    }
}

}  // namespace StateCalculationMgmt
