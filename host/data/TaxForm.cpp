/*
 * Writes values into one copy of a form. A calculated write looks up its destination, asks
 * acceptsWrite whether the field may change, then stores the number or pooled text and marks the
 * field as filled. The user's entries come through enter, which lifts any override during the
 * write, passes the value to those same functions, and then records how it was entered. The
 * override mark and entry order left there decide which fields later calculations may change and
 * which box of a group stays marked.
 */
#include "host/data/TaxForm.h"

#include <limits>
#include <utility>

#include "host/data/Faults.h"
#include "host/utils/Rounding.h"
#include "host/utils/Text.h"

namespace DataMgmt {
namespace {

constexpr std::int32_t kLowestAmount = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighestAmount = std::numeric_limits<std::int32_t>::max();

std::string placeOf(const TaxForm& form, const FormField& field) {
    return form.desc().key() + ", copy " + std::to_string(form.getCopyNumber()) + ", " + field.desc().key();
}

}  // namespace

// The base is built before storage_, so it can be pointed at the fields only in the body. storage_
// must not be resized after that, since show is given its address.
TaxForm::TaxForm(const TaxFormDescPtr& desc, CopyNumber copy, const Utils::StringPoolPtr& pool)
    : FormView(*desc), descriptor_(desc), pool_(pool), storage_(desc->emptyCopy()), copy_(copy) {
    show(storage_.data());
}

// A copy from an undefined source asks with the kind Undefined and is refused, which leaves the
// destination as it was.
inline bool TaxForm::acceptsWrite(const FormField& target, FieldKind kind) const {
    if (target.kind_ == kind && kind != FieldKind::Undefined) [[likely]]
        return !target.overridden_;
    // An undefined field has been logged as that already.
    if (target.kind_ != FieldKind::Undefined && kind != FieldKind::Undefined) logWrongKind(target);
    return false;
}

void TaxForm::assignIR(FieldID field, double amount) {
    FormField& target = getField(field);
    if (!acceptsWrite(target, FieldKind::Amount)) return;
    // Most amounts are whole already, and far from the limits.
    const std::int32_t whole = std::fabs(amount) <= kHighestAmount ? static_cast<std::int32_t>(amount) : 0;
    // A whole amount such as 12.0 equals its cast and is stored directly. 12.4 casts to 12,
    // differs, and is rounded. An amount past the limit isn't cast, which would be undefined
    // behavior; it compares as 0 and also goes to nearestInRange.
    target.number_ = whole == amount ? whole : nearestInRange(target, amount);
    target.filled_ = true;
}

std::int32_t TaxForm::nearestInRange(const FormField& target, double amount) const {
    const double rounded = Utils::roundReal(amount);
    // The test is on the rounded value because that is the one cast. Beyond the range the nearest
    // limit is stored and a fault logged.
    if (rounded >= kLowestAmount && rounded <= kHighestAmount) return static_cast<std::int32_t>(rounded);
    logFault(FaultKind::AmountOutOfRange, placeOf(*this, target) + ": the amount grows out of range");
    return amount < 0 ? kLowestAmount : kHighestAmount;
}

void TaxForm::assignText(FieldID field, std::string_view text) {
    FormField& target = getField(field);
    if (!acceptsWrite(target, FieldKind::Text)) return;
    // Cutting before the comparison lets a recalculation that repeats an overlong text stop here,
    // without another pool lookup.
    const std::string_view fitting = Utils::cut(text, target.desc().width());
    if (fitting == target.text()) return;
    if (fitting.empty()) {
        target.clear();
    } else {
        target.text_ = &pool_->intern(fitting);
        target.filled_ = true;
    }
}

void TaxForm::setXValue(FieldID box, bool marked) {
    FormField& target = getField(box);
    if (!acceptsWrite(target, FieldKind::Box)) return;
    if (marked) {
        target.number_ = 1;
        target.filled_ = true;
    } else {
        // An unmarked box is emptied rather than filled with 0.
        target.clear();
    }
}

void TaxForm::getII(FieldID field, const FormView& sourceForm, FieldID source) {
    const FormField& from = sourceForm.getField(source);
    FormField& target = getField(field);
    if (!acceptsWrite(target, from.kind_)) return;
    if (!from.filled_) {
        target.clear();
    } else if (from.kind_ != FieldKind::Text) {
        target.number_ = from.number_;
        target.filled_ = true;
    } else if (target.text_ != from.text_) {
        // Equal pointers mean the same pooled text, so nothing is left to do. Otherwise assignText
        // cuts the text to this field's width and interns it in this copy's pool.
        assignText(field, from.text());
    }
}

void TaxForm::oneX9(FieldList boxes) {
    // Pairs compare by their first member, so an overridden box outranks one that isn't, and the
    // later entry decides between equals.
    const auto claim = [](const FormField& box) { return std::pair(box.overridden_, box.entryOrder_); };
    FormField* kept = nullptr;
    for (const FieldID id : boxes) {
        FormField* box = &getField(id);
        // Called only to log a box of the wrong kind; the answer isn't needed.
        if (box->kind_ != FieldKind::Box) acceptsWrite(*box, FieldKind::Box);
        // A box listed twice would otherwise lose to itself and be cleared.
        if (!box->isMarked() || box == kept) continue;
        // After the swap, box is the loser, or null when there was none. With entry orders 3 and
        // then 5, the second box is kept and the first cleared. Equal claims don't swap, so the
        // first stays.
        if (kept == nullptr || claim(*box) > claim(*kept)) std::swap(kept, box);
        if (box != nullptr && !box->overridden_) box->clear();
    }
}

bool TaxForm::enter(FieldID field, const FieldValue& value, EntryMode mode) {
    FormField& target = getField(field);
    if (mode != EntryMode::Override && (target.protected_ || target.noEntry_)) return false;
    // acceptsWrite refuses an overridden field, so the mark has to be off during the write. A
    // plain entry leaves it off, which ends an earlier override.
    target.overridden_ = false;
    assignValue(field, value);
    target.overridden_ = mode == EntryMode::Override;
    target.tentative_ = mode == EntryMode::Tentative;
    target.entryOrder_ = ++entryCount_;
    // A plain entry that leaves the field empty doesn't count as data on the copy.
    if (target.filled_ || mode != EntryMode::Plain) dataEntered_ = userEntered_ = true;
    return true;
}

void TaxForm::assignValue(FieldID field, const FieldValue& value) {
    if (const auto* marked = std::get_if<bool>(&value)) {
        setXValue(field, *marked);
    } else if (const auto* amount = std::get_if<std::int32_t>(&value)) {
        assignIR(field, *amount);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        assignText(field, *text);
    } else {
        setNull(field);
    }
}

void TaxForm::logWrongKind(const FormField& target) const {
    logFault(FaultKind::WrongKind, placeOf(*this, target) + ": a value of the wrong kind was written");
}

}  // namespace DataMgmt
