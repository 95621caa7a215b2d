#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "host/data/FormFieldDesc.h"

namespace DataMgmt {

// Empty, a box's mark, an amount in its field's unit, or a text.
using FieldValue = std::variant<std::monostate, bool, std::int32_t, std::string>;

// One field of one form copy. Its value is written through the TaxForm.
class FormField {
public:
    explicit FormField(const FormFieldDesc& desc);

    const FormFieldDesc& desc() const { return *desc_; }

    // An amount of 0 isn't empty; a box that isn't marked is.
    bool isNull() const { return !filled_; }
    // 0 when empty; 1 for a marked box.
    std::int32_t number() const { return number_; }
    // Empty for an amount or a box.
    const std::string& text() const { return *text_; }
    bool isMarked() const { return kind_ == FieldKind::Box && filled_; }
    // A marked box, or a text that reads yes.
    bool isYes() const { return isMarked() || (!text_->empty() && textReadsYes()); }
    // An amount other than 0, a marked box, or a text that isn't blank.
    bool hasSigValue() const { return number_ != 0 || text_->find_first_not_of(' ') != std::string::npos; }

    FieldValue value() const;
    // As a form shows it: "1,234", "12.50", "X", the text, or nothing.
    std::string displayText() const;

    bool isProtected() const { return protected_; }
    bool isOverridden() const { return overridden_; }
    bool isTentative() const { return tentative_; }
    // The field doesn't apply to this return, so it takes no entry even when unprotected.
    bool isNoEntry() const { return noEntry_; }
    void setNoEntry(bool noEntry) { noEntry_ = noEntry; }

    // Of two states of one field: the same value, and equally open for entry.
    bool operator==(const FormField& other) const {
        return filled_ == other.filled_ && number_ == other.number_ && text_ == other.text_ &&
               protected_ == other.protected_;
    }

private:
    friend class TaxForm;

    bool textReadsYes() const;
    void clear();

    const FormFieldDesc* desc_;
    const std::string* text_;  // in the return's string pool
    std::int32_t number_ = 0;
    std::uint32_t entryOrder_ = 0;  // of the user's entries on this copy; 0 for a value the program wrote
    FieldKind kind_;                // text for a date
    bool filled_ = false;
    bool protected_ = false;
    bool overridden_ = false;
    bool tentative_ = false;
    bool noEntry_ = false;
};

using FormFieldPtr = FormField*;

}  // namespace DataMgmt
