#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/data/DisplayValuePairs.h"
#include "host/data/SessionProperties.h"
#include "host/data/TaxFormIter.h"
#include "host/data/TaxReturnDesc.h"

namespace DataMgmt {

enum FilingStatus : std::int8_t {
    kSingle = 1,
    kMarriedJointly = 2,
    kMarriedSeparately = 3,
    kHeadOfHousehold = 4,
    kQualifyingWidow = 5,  // federal only
};

inline constexpr CopyNumber kMaxCopies = 250;

// A federal or state return: the copies of its forms. An operation given a form of the other return passes
// on to that return. A copy that doesn't exist reads as empty.
class TaxReturn {
public:
    TaxReturn(const TaxReturn&) = delete;
    TaxReturn& operator=(const TaxReturn&) = delete;
    virtual ~TaxReturn();

    // Leaves a gap: the other copies keep their numbers.
    virtual void deleteForm(const FormID& form, CopyNumber copy);
    // Where a field is shown. This host shows every field where it is stored.
    virtual void MapFormField(const FormID& form, CopyNumber copy, FieldID field, CopyNumber& shownCopy,
                              FieldID& shownField) const;
    virtual FilingStatus getFilingStatus() = 0;
    virtual bool isForm2555Present() const;
    // The host has no choices of its own for any field, and leaves the list as it is.
    virtual void getFieldDisplayValuePairs(TaxFormPtr& form, FormFieldPtr& field,
                                           Properties::DisplayValuePairs& choices);
    // The web page that lists the offices which help with a return of that type.
    virtual std::string getOfficeLocatorURL(TaxReturnType type) const;

    const TaxReturnDescPtr& getTaxReturnDescriptor() const { return desc_; }
    TaxReturnType getReturnType() const { return desc_->returnType; }
    const std::string& getAbbreviation() const { return desc_->abbreviation; }
    const std::string& getDisplayName() const { return desc_->name; }
    SessionPropertiesPtr getSessionProperties() const { return sessionProperties_; }
    const TaxFormDescPtr& getTaxFormDescriptor(FormID form) const { return copiesOf(form).desc; }
    const std::string& formName(FormID form) const { return getTaxFormDescriptor(form)->title(); }
    // The name for use within a sentence: "Form 1NPR" for "Form 1NPR, page 2".
    std::string buildCleanFormName(FormID form) const;
    // The printed number of the field's line ("11b"); empty where the label begins with none.
    std::string getLineID(FormID form, FieldID field) const;

    // Copies. The handle is empty when the copy neither exists nor is created.
    TaxFormPtr getFormUVPtr(FormID form, CopyNumber copy, bool create);
    TaxFormPtr getForm(FormID form, CopyNumber copy) { return getFormUVPtr(form, copy, false); }
    TaxFormPtr getFormOrCreate(FormID form, CopyNumber copy) { return getFormUVPtr(form, copy, true); }
    // The highest copy number; there may be gaps below it.
    CopyNumber getMaxCopies(FormID form) const {
        return static_cast<CopyNumber>(copiesOf(form).copies.size());
    }
    CopyNumber getFormCount(FormID form) const { return getMaxCopies(form); }
    // The number of copies that exist.
    CopyNumber numFormCopies(FormID form) const;
    // The number of the n-th copy that exists, counting from 1; 0 when there are fewer.
    CopyNumber nthCopyNumber(FormID form, CopyNumber n) const;
    TaxFormIter getForms(FormID form) const { return TaxFormIter(copiesOf(form)); }
    TaxFormIterIter getForms() const { return TaxFormIterIter(std::span(forms_).subspan(1)); }

    // Reads
    FormView view(FormID form, CopyNumber copy = 1) const;
    double getIR(FormID form, CopyNumber copy, FieldID field) const { return view(form, copy).getIR(field); }
    long getIN(FormID form, CopyNumber copy, FieldID field) const { return view(form, copy).getIN(field); }
    bool formYes(FormID form, CopyNumber copy, FieldID field) const {
        return view(form, copy).formYes(field);
    }
    bool hasSigValue(FormID form, CopyNumber copy, FieldID field) const {
        return view(form, copy).hasSigValue(field);
    }
    bool noSigValue(FormID form, CopyNumber copy, FieldID field) const {
        return !hasSigValue(form, copy, field);
    }
    std::string getFieldAsString(FormID form, CopyNumber copy, FieldID field) const {
        return view(form, copy).valueString(field);
    }
    // The same text into a buffer of Utils::kFieldTextSize bytes.
    char* formString(char* buffer, FormID form, CopyNumber copy, FieldID field) const;
    // A field's text in at most `width` bytes. A date in fewer than ten has a two-digit year.
    static std::string getText(const FormField& field, std::size_t width);
    // Adds the apartment, if the field holds one, to the street in a buffer of that size.
    void tifAppendAPTtoStreet(char* street, FormID form, CopyNumber copy, FieldID apartment) const;
    // The field's sum over all copies of the form.
    double getAllCopies(FormID form, FieldID field) const;
    // Whether the person born on the date in copy 1 of the form is that old at the end of the tax year. By
    // the tax rule, an age is reached on the day before the birthday. False without a date.
    bool reachedAge(int years, FormID form, FieldID birthDate) const;

    // Writes
    // Copies a field of copy 1 of a form into the copy in hand.
    void getII(FormID sourceForm, FieldID source, TaxForm& target, FieldID field) const {
        target.getII(field, view(sourceForm), source);
    }
    // Creates the copy when it is missing.
    void setXValue(FormID form, CopyNumber copy, FieldID box, bool marked);
    void setDataEntered(FormID form, CopyNumber copy, bool entered, bool byUser);

    // The user's entry, which creates the copy when it is missing. Only an override passes a protected field;
    // false when the entry was stopped.
    bool enter(FormID form, CopyNumber copy, FieldID field, const FieldValue& value,
               EntryMode mode = EntryMode::Plain);
    // Whether the user has changed this return or the other one since it was last saved.
    bool isSaveNeeded() const { return saveNeeded_; }
    void setSaveNeeded(bool needed) { saveNeeded_ = needed; }

protected:
    TaxReturn(const TaxReturnDescPtr& desc, const Utils::StringPoolPtr& pool);

    // Makes this state return and its federal return pass operations on to each other.
    void pairWith(TaxReturn& federal);
    void unpair();

private:
    const TaxReturn& holderOf(FormID form) const;
    const FormCopies& copiesOf(FormID form) const;
    FormCopies& copiesOf(FormID form);
    void noteUserChange();

    TaxReturnDescPtr desc_;
    Utils::StringPoolPtr pool_;
    SessionPropertiesPtr sessionProperties_;
    // Element 0 stands in for any form that the return doesn't define, and never has a copy.
    std::vector<FormCopies> forms_;
    NumberIndex index_;
    TaxFormPtr noCopy_;
    TaxReturn* otherReturn_ = nullptr;
    bool isStateReturn_;
    bool saveNeeded_ = false;
};

using TaxReturnPtr = SmartPointers::NamedHandle<TaxReturn>;

}  // namespace DataMgmt
