/*
 * Opens the two returns with the module's printer and engine, and brings a file's entries to a
 * calculated state. The constructor works as a chain, in which the federal return, the state
 * return, the printer and the engine each feed the next. settle repeats entry and calculation
 * until two rounds in a row leave the same snapshot of the state return. changedEntries compares
 * the file with what the forms then hold, so it belongs after settle.
 */
#include "runner/Session.h"

#include <utility>

#include "host/data/Faults.h"
#include "host/definitions/Returns.h"
#include "host/utils/Text.h"

namespace Runner {
namespace {

using DataMgmt::FormField;
using DataMgmt::TaxFormPtr;
using DataMgmt::TaxReturnPtr;

constexpr int kMaxRounds = 10;

// The full pass doesn't visit Form 1's continuation and the interview control form.
constexpr FormID kFormsOutsideThePass[] = {FormID(269, true), FormID(14, true)};

Utils::StringPoolPtr newPool() {
    return Utils::StringPoolPtr(new Utils::StringPool);
}

TaxReturnPtr createStateReturn(const Module& module, const TaxReturnPtr& federal) {
    DataMgmt::TaxReturn* created = nullptr;
    module.createTaxReturnInstance(federal, Definitions::wisconsinReturn(), newPool(), &created);
    return TaxReturnPtr(created);
}

// One copy at the end of a round. The fields are held as copies, since the next round changes the
// originals; the pointer serves only for the comparison.
struct CopyState {
    const DataMgmt::TaxForm* copy;
    bool prints;
    std::vector<FormField> fields;

    bool operator==(const CopyState&) const = default;
};

std::vector<CopyState> snapshotOf(const DataMgmt::TaxReturn& taxReturn) {
    std::vector<CopyState> snapshot;
    for (const DataMgmt::TaxFormIter copies : taxReturn.getForms()) {
        for (const TaxFormPtr& copy : copies) {
            snapshot.push_back(
                {copy.get(), copy->calculated, {copy->fields().begin(), copy->fields().end()}});
        }
    }
    return snapshot;
}

}  // namespace

// Members are initialised in the order of their declaration in the class, and the handles need the
// ones before them, so moving a declaration there would pass on a handle that isn't built yet.
Session::Session(const Module& loaded)
    : module(loaded),
      federalHandle(new DataMgmt::USTaxReturn(Definitions::federalReturn(), newPool())),
      stateHandle(createStateReturn(module, federalHandle)),
      printer(module.createTaxFormPrinterInstance(federalHandle, stateHandle)),
      engine(module.createCalcEngineInstance(federalHandle, stateHandle, printer)),
      state_(&SmartPointers::objectAs<StateDataMgmt::StateTaxReturn>(stateHandle)) {}

// Entering afresh in each round matters: an early pass may cap an entry against a line that is still 0.
int Session::settle(const ReturnFile& file) {
    // The first round compares with an empty snapshot, so a return with any copies takes at least
    // two.
    std::vector<CopyState> before;
    for (int round = 1; round <= kMaxRounds; ++round) {
        enter(file);
        engine->calculateAll(0);
        for (const FormID form : kFormsOutsideThePass) engine->calculateAllCopies(form);

        std::vector<CopyState> after = snapshotOf(state());
        if (after == before) return round;
        before = std::move(after);
    }
    // Lines that couldn't take their amounts no longer add up and may swing; the input is to blame for that.
    if (!DataMgmt::hasFault(DataMgmt::FaultKind::AmountOutOfRange)) {
        DataMgmt::logFault(DataMgmt::FaultKind::NotSettled,
                           Utils::format("the return has not settled in %d rounds", kMaxRounds));
    }
    // A return that settles in the last round gives this number too; only the fault tells the two
    // apart.
    return kMaxRounds;
}

void Session::enter(const ReturnFile& file) {
    for (const auto& [form, copy, entries] : file.copies) {
        // Federal and state copies alike go in through the state return, and a copy without
        // entries is created as well.
        state().getFormOrCreate(form->getTypeID(), copy);
        for (const Entry& entry : entries) {
            state().enter(form->getTypeID(), copy, entry.field->id, entry.value, entry.mode);
        }
    }
    federal().chooseMainForm(file.mainFederalForm);
    state().setInElf(file.efile);
}

std::vector<std::string> Session::changedEntries(const ReturnFile& file) const {
    std::vector<std::string> lines;
    for (const CopyEntries& copy : file.copies) {
        const DataMgmt::FormView form = state().view(copy.form->getTypeID(), copy.copy);
        for (const Entry& entry : copy.entries) {
            const FormField& field = form.getField(entry.field->id);
            const std::string entered = describe(entry.value, *entry.field);
            const std::string held = describe(field.value(), *entry.field);
            // Comparing the texts instead of the values lets an empty field match an entry of 0 or
            // false.
            if (entered == held) continue;
            lines.push_back(Utils::format(
                "%s: entered %s, but the calculation left %s", placeOf(copy, *entry.field).c_str(),
                entered.c_str(), field.isNull() && !entry.field->isBoolean() ? "it empty" : held.c_str()));
        }
    }
    return lines;
}

}  // namespace Runner
