#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "host/data/TaxFormDesc.h"

namespace DataMgmt {

// The fields that an operation takes several of: a braced list, or an array that outlives the call.
class FieldList {
public:
    constexpr FieldList(const std::initializer_list<FieldID>& fields) : fields_(fields) {}
    template <std::size_t N>
    constexpr FieldList(const std::array<FieldID, N>& fields) : fields_(fields) {}
    template <std::size_t N>
    constexpr FieldList(const FieldID (&fields)[N]) : fields_(fields) {}

    constexpr auto begin() const { return fields_.begin(); }
    constexpr auto end() const { return fields_.end(); }

private:
    std::span<const FieldID> fields_;
};

// Reads one copy of a form. It is cheap to copy, and sees later writes to the copy. A view of a copy that
// doesn't exist reads as empty, also when the copy is created afterwards.
class FormView {
public:
    explicit FormView(const TaxFormDesc& desc) : desc_(&desc), fields_(desc.emptyCopy().data()) {}

    bool exists() const { return fields_ != desc_->emptyCopy().data(); }
    FormID getTypeID() const { return desc_->getTypeID(); }
    const TaxFormDesc& desc() const { return *desc_; }
    const FormField& getField(FieldID field) const { return fields_[desc_->slotOf(field)]; }
    // In the form's field order.
    std::span<const FormField> fields() const { return {fields_ + 1, desc_->fields().size()}; }
    // A field iterator that stands on `field`.
    VXFieldIDIter iterAt(FieldID field) const { return desc_->getFieldIDs() = field; }

    // The stored whole number, in the field's own unit; 0 for an empty field. A long may have only 32 bits,
    // so arithmetic is done on getIR's doubles.
    double getIR(FieldID field) const { return getField(field).number(); }
    long getIN(FieldID field) const { return getField(field).number(); }
    bool gtZero(FieldID field) const { return getField(field).number() > 0; }
    bool anyGtZero(FieldList fields) const {
        return std::any_of(fields.begin(), fields.end(), [this](FieldID field) { return gtZero(field); });
    }
    double sumOf(FieldList fields) const {
        double sum = 0;
        for (const FieldID field : fields) sum += getIR(field);
        return sum;
    }

    bool xMarked(FieldID box) const { return getField(box).isMarked(); }
    bool formYes(FieldID field) const { return getField(field).isYes(); }
    bool anyYes(FieldList fields) const {
        return std::any_of(fields.begin(), fields.end(), [this](FieldID field) { return formYes(field); });
    }

    // Of a text or date field. It stays valid when the field changes.
    const std::string& text(FieldID field) const { return getField(field).text(); }
    // Of a field of any kind, as the form shows it.
    std::string valueString(FieldID field) const { return getField(field).displayText(); }

    bool isNull(FieldID field) const { return getField(field).isNull(); }
    bool nonNull(FieldID field) const { return !isNull(field); }
    bool hasSigValue(FieldID field) const { return getField(field).hasSigValue(); }
    bool noSigValue(FieldID field) const { return !hasSigValue(field); }
    bool anySigValue(FieldList fields) const {
        return std::any_of(fields.begin(), fields.end(),
                           [this](FieldID field) { return hasSigValue(field); });
    }
    bool noOverride(FieldID field) const { return !getField(field).isOverridden(); }

protected:
    void show(const FormField* fields) { fields_ = fields; }

private:
    const TaxFormDesc* desc_;
    const FormField* fields_;
};

}  // namespace DataMgmt
