#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/data/FormView.h"
#include "host/utils/StringPool.h"

namespace DataMgmt {

enum class EntryMode { Plain, Tentative, Override };

// One copy of a form. Every write names its destination first. Amounts are rounded to the field's unit as
// they are stored. Writes pass a protected field, and leave an overridden one as the user set it.
class TaxForm : public FormView {
public:
    TaxForm(const TaxFormDescPtr& desc, CopyNumber copy, const Utils::StringPoolPtr& pool);
    TaxForm(const TaxForm&) = delete;
    TaxForm& operator=(const TaxForm&) = delete;

    const TaxFormDescPtr& getTaxFormDescriptor() const { return descriptor_; }
    CopyNumber getCopyNumber() const { return copy_; }
    using FormView::getField;
    FormField& getField(FieldID field) { return storage_[desc().slotOf(field)]; }

    // Values
    void assignIR(FieldID field, double amount);
    void zero(FieldID field) { assignIR(field, 0); }
    // Cuts the text to the field's width. The empty text empties the field.
    void assignText(FieldID field, std::string_view text);
    // Copies a value, or its absence, between fields of one kind. An amount isn't rescaled.
    void assignII(FieldID field, FieldID source) { getII(field, *this, source); }
    void getII(FieldID field, const FormView& sourceForm, FieldID source);
    void setNull(FieldID field) {
        FormField& target = getField(field);
        if (target.filled_ && !target.overridden_) target.clear();
    }
    void setNull(FieldList fields) {
        for (const FieldID field : fields) setNull(field);
    }

    // Boxes
    void setXValue(FieldID box, bool marked);
    void setX(FieldID box) { setXValue(box, true); }
    void setXNo(FieldID box) { setXValue(box, false); }
    void setXNo(FieldList boxes) {
        for (const FieldID box : boxes) setXNo(box);
    }
    // Keeps at most one box of a group marked: the one that the user marked last, or else the first.
    void oneX9(FieldList boxes);
    void oneX(FieldID a, FieldID b, FieldID c) { oneX9({a, b, c}); }
    void oneX(FieldID a, FieldID b) { oneX9({a, b}); }

    // Protection, which only stops the user's entry
    void setProtected(FieldID field, bool isProtected) { getField(field).protected_ = isProtected; }
    void makeProtected(FieldID field) { setProtected(field, true); }
    void makeProtected(FieldList fields) {
        for (const FieldID field : fields) makeProtected(field);
    }
    void unProtect(FieldID field) { setProtected(field, false); }
    void unProtect(FieldList fields) {
        for (const FieldID field : fields) unProtect(field);
    }
    void makeProtectedAndSetNull(FieldID field) {
        makeProtected(field);
        setNull(field);
    }
    void makeProtectedAndSetNull(FieldList fields) {
        for (const FieldID field : fields) makeProtectedAndSetNull(field);
    }

    // Line arithmetic: I stands for a field, R for a number.
    void setValueToSumOf(FieldID field, FieldList terms) { assignIR(field, sumOf(terms)); }
    void plus2(FieldID field, FieldID a, FieldID b) { assignIR(field, getIR(a) + getIR(b)); }
    void plus3(FieldID field, FieldID a, FieldID b, FieldID c) { setValueToSumOf(field, {a, b, c}); }
    void minusII(FieldID field, FieldID a, FieldID b) { assignIR(field, getIR(a) - getIR(b)); }
    void minusIIge0(FieldID field, FieldID a, FieldID b) {
        assignIR(field, std::max(getIR(a) - getIR(b), 0.0));
    }
    void timesIR(FieldID field, FieldID a, double factor) { assignIR(field, getIR(a) * factor); }
    void divIR(FieldID field, FieldID a, double divisor) { assignIR(field, getIR(a) / divisor); }
    void minRR(FieldID field, double a, double b) { assignIR(field, std::min(a, b)); }
    void maxRR(FieldID field, double a, double b) { assignIR(field, std::max(a, b)); }

    // With `a` the destination itself these limit an entry, and an empty entry within the limit stays empty.
    void minIR(FieldID field, FieldID a, double b) { assignLimited(field, a, std::min(getIR(a), b)); }
    void maxIR(FieldID field, FieldID a, double b) { assignLimited(field, a, std::max(getIR(a), b)); }
    void minII(FieldID field, FieldID a, FieldID b) { minIR(field, a, getIR(b)); }
    void maxII(FieldID field, FieldID a, FieldID b) { maxIR(field, a, getIR(b)); }
    void ge0(FieldID field) { maxIR(field, field, 0); }

    void setPrintingEnabled(bool enabled) { calculated = enabled; }
    // A calculation or the user has put data on this copy.
    bool isDataEntered() const { return dataEntered_; }
    bool hasUserEntries() const { return userEntered_; }

    // The print flag. A full calculation clears it, and sets it on each copy that belongs to the return.
    bool calculated = false;

private:
    friend class TaxReturn;

    bool enter(FieldID field, const FieldValue& value, EntryMode mode);
    void assignValue(FieldID field, const FieldValue& value);
    bool acceptsWrite(const FormField& target, FieldKind kind) const;
    void assignLimited(FieldID field, FieldID source, double amount) {
        if (field != source || amount != getIR(field)) assignIR(field, amount);
    }
    void logWrongKind(const FormField& target) const;
    std::int32_t nearestInRange(const FormField& target, double amount) const;

    TaxFormDescPtr descriptor_;
    Utils::StringPoolPtr pool_;
    std::vector<FormField> storage_;
    CopyNumber copy_;
    std::uint32_t entryCount_ = 0;
    bool dataEntered_ = false;
    bool userEntered_ = false;
};

using TaxFormPtr = SmartPointers::NamedHandle<TaxForm>;

}  // namespace DataMgmt
