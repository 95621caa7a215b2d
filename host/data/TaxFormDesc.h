#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/FormField.h"
#include "host/data/NumberIndex.h"
#include "host/primitives/CountedPtr.h"

namespace DataMgmt {

class VXFieldIDIter;

// The definition of a form: its fields, in the form's field order.
class TaxFormDesc {
public:
    TaxFormDesc(FormID id, std::string key, std::string title, std::vector<FormFieldDesc> fields);
    TaxFormDesc(const TaxFormDesc&) = delete;
    TaxFormDesc& operator=(const TaxFormDesc&) = delete;

    FormID getTypeID() const { return id_; }
    // The form's key in a return file: "WIForm1".
    const std::string& key() const { return key_; }
    // The name that a filer knows: "Form 1".
    const std::string& title() const { return title_; }

    std::span<const FormFieldDesc> fields() const { return std::span(fields_).subspan(1); }
    const FormFieldDesc& getFieldDesc(FieldID field) const { return fields_[slotOf(field)]; }
    // By "id<N>" or by name; null when there is no such field.
    const FormFieldDesc* findField(std::string_view key) const;

    // Stands on the form's first field.
    VXFieldIDIter getFieldIDs() const;

    // A field's place in a copy, from 1. For a field that the form doesn't define, a fault is logged and
    // slot 0 stands in, which reads as empty and takes no value.
    std::size_t slotOf(FieldID field) const {
        const std::size_t slot = index_.find(field.number());
        if (slot == 0) [[unlikely]]
            logUndefined(field);
        return slot;
    }
    const std::vector<FormField>& emptyCopy() const { return emptyCopy_; }

private:
    void logUndefined(FieldID field) const;

    FormID id_;
    std::string key_;
    std::string title_;
    std::vector<FormFieldDesc> fields_;
    std::vector<FormField> emptyCopy_;
    NumberIndex index_;
};

using TaxFormDescPtr = SmartPointers::NamedHandle<TaxFormDesc>;

// A position in a form's field order. It converts to the identifier of the field that stands there, which is
// the null identifier before the first field and after the last.
class VXFieldIDIter {
public:
    explicit VXFieldIDIter(const TaxFormDesc& form) : form_(&form) {}

    // Moves to a field.
    VXFieldIDIter& operator=(FieldID field) {
        position_ = positionOf(field);
        return *this;
    }

    int position() const { return position_; }
    int positionOf(FieldID field) const { return static_cast<int>(form_->slotOf(field)) - 1; }
    bool atEOL() const { return static_cast<std::size_t>(position_) >= form_->fields().size(); }
    FieldID getFieldID() const { return atEOL() ? kNullFieldID : form_->fields()[position_].id; }
    operator FieldID() const { return getFieldID(); }

    void next() { ++position_; }
    VXFieldIDIter& operator+=(int places) {
        position_ += places;
        return *this;
    }
    VXFieldIDIter operator+(int places) const { return VXFieldIDIter(*this) += places; }
    VXFieldIDIter operator-(int places) const { return *this + -places; }

    // Comparisons go by position, not by field number.
    auto operator<=>(const VXFieldIDIter& other) const { return position_ <=> other.position_; }
    auto operator<=>(FieldID field) const { return position_ <=> positionOf(field); }

private:
    const TaxFormDesc* form_;
    int position_ = 0;
};

inline VXFieldIDIter TaxFormDesc::getFieldIDs() const {
    return VXFieldIDIter(*this);
}

}  // namespace DataMgmt
