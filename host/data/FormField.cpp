/*
 * Turns a field's stored state into a typed value or display text. An empty field and an amount of
 * 0 both hold the number 0, so filled_ is tested first.
 */
#include "host/data/FormField.h"

#include "host/utils/Text.h"

namespace DataMgmt {
namespace {

// New and cleared fields point here, so text_ needs no null check and operator==, which compares
// the pointers, finds them equal.
const std::string kNoText;

}  // namespace

FormField::FormField(const FormFieldDesc& desc)
    : desc_(&desc), text_(&kNoText), kind_(desc.isText() ? FieldKind::Text : desc.type.kind) {}

FieldValue FormField::value() const {
    if (!filled_) return {};
    if (kind_ == FieldKind::Box) return true;
    if (kind_ == FieldKind::Amount) return number_;
    return *text_;
}

std::string FormField::displayText() const {
    if (!filled_) return {};
    if (kind_ == FieldKind::Box) return "X";
    if (kind_ == FieldKind::Amount) return Utils::nStr(number_, desc_->type.decimals);
    return *text_;
}

bool FormField::textReadsYes() const {
    return Utils::isOneOfIgnoringCase(Utils::strip(*text_), {"Y", "Yes"});
}

// Resets the value and entry order only; protection, override, tentative and no-entry marks stay.
void FormField::clear() {
    text_ = &kNoText;
    number_ = 0;
    entryOrder_ = 0;
    filled_ = false;
}

}  // namespace DataMgmt
