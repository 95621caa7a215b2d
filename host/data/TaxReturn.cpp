/*
 * Keeps the copies of a return's forms and finds the return that holds a given form. copiesOf
 * picks the holder, looks up the form's slot there, and falls back on slot 0, a form without
 * fields or copies. Reads of a single copy go through view, which shows a missing copy as empty,
 * while writes first get the copy's handle. Changes by the user mark both paired returns as
 * needing a save.
 */
#include "host/data/TaxReturn.h"

#include <algorithm>
#include <utility>

#include "host/data/Faults.h"
#include "host/utils/Dates.h"
#include "host/utils/Text.h"

namespace DataMgmt {
namespace {

[[gnu::noinline]] void logUndefinedForm(FormID form) {
    logFault(
        FaultKind::UndefinedField,
        Utils::format("there is no %s form %d", form.isStateForm() ? "state" : "federal", form.number()));
}

}  // namespace

TaxReturn::TaxReturn(const TaxReturnDescPtr& desc, const Utils::StringPoolPtr& pool)
    : desc_(desc),
      pool_(pool),
      sessionProperties_(new SessionProperties),
      isStateReturn_(desc->returnType != TaxReturnType::Federal) {
    // This must come first, because the index answers 0 for a number it doesn't hold.
    forms_.push_back({TaxFormDescPtr(new TaxFormDesc(kNullFormID, "An undefined form", "", {})), {}});
    for (const TaxFormDescPtr& form : desc->forms) {
        // The size before the push is the slot that the form is about to take, so the first form
        // gets 1.
        index_.add(form->getTypeID().number(), forms_.size());
        forms_.push_back({form, {}});
    }
}

TaxReturn::~TaxReturn() = default;

void TaxReturn::MapFormField(const FormID&, CopyNumber copy, FieldID field, CopyNumber& shownCopy,
                             FieldID& shownField) const {
    shownCopy = copy;
    shownField = field;
}

bool TaxReturn::isForm2555Present() const {
    return false;
}

void TaxReturn::getFieldDisplayValuePairs(TaxFormPtr&, FormFieldPtr&, Properties::DisplayValuePairs&) {}

std::string TaxReturn::getOfficeLocatorURL(TaxReturnType type) const {
    return Utils::format("https://www.example.com/offices/%d", static_cast<int>(type));
}

void TaxReturn::pairWith(TaxReturn& federal) {
    otherReturn_ = &federal;
    federal.otherReturn_ = this;
}

void TaxReturn::unpair() {
    // Call this only while paired. The other return may have been paired with a newer one since,
    // and that link must stay.
    if (otherReturn_->otherReturn_ == this) otherReturn_->otherReturn_ = nullptr;
    otherReturn_ = nullptr;
}

inline const TaxReturn& TaxReturn::holderOf(FormID form) const {
    return form.isStateForm() == isStateReturn_ || otherReturn_ == nullptr ? *this : *otherReturn_;
}

const FormCopies& TaxReturn::copiesOf(FormID form) const {
    const TaxReturn& holder = holderOf(form);
    // The index knows only numbers, not whether they are state or federal. An unpaired return
    // asked for the other kind must not look the number up, or it could find an unrelated form.
    const std::size_t slot =
        form.isStateForm() == holder.isStateReturn_ ? holder.index_.find(form.number()) : 0;
    if (slot == 0) [[unlikely]]
        logUndefinedForm(form);
    return holder.forms_[slot];
}

FormCopies& TaxReturn::copiesOf(FormID form) {
    // The cast is sound because the result belongs to this non-const return or to the one behind
    // the non-const otherReturn_.
    return const_cast<FormCopies&>(std::as_const(*this).copiesOf(form));
}

std::string TaxReturn::buildCleanFormName(FormID form) const {
    const std::string& title = formName(form);
    // Without a comma, find gives npos and the whole title is kept.
    return title.substr(0, title.find(','));
}

std::string TaxReturn::getLineID(FormID form, FieldID field) const {
    const std::string& label = getTaxFormDescriptor(form)->getFieldDesc(field).label;
    if (!label.starts_with("Line ") && !label.starts_with("Box ")) return {};
    const std::size_t start = label.find(' ') + 1;
    return label.substr(start, label.find_first_of(":, ", start) - start);
}

TaxFormPtr TaxReturn::getFormUVPtr(FormID form, CopyNumber copy, bool create) {
    auto& [desc, copies, numbers] = copiesOf(form);
    if (copy >= 1 && copy <= copies.size() && copies[copy - 1]) return copies[copy - 1];
    if (!create || copy < 1 || copy > kMaxCopies || desc->getTypeID().isNull()) return noCopy_;

    // The form may belong to the other return, so the copy takes its holder's pool.
    TaxFormPtr created(new TaxForm(desc, copy, holderOf(form).pool_));
    // Creating copy 3 first leaves copies 1 and 2 as empty handles, while numbers holds just 3.
    if (copy > copies.size()) copies.resize(copy, noCopy_);
    copies[copy - 1] = created;
    // A copy that fills a gap is inserted in its place, which keeps numbers rising for
    // nthCopyNumber.
    numbers.insert(std::upper_bound(numbers.begin(), numbers.end(), copy), copy);
    return created;
}

void TaxReturn::deleteForm(const FormID& form, CopyNumber copy) {
    auto& [desc, copies, numbers] = copiesOf(form);
    if (copy < 1 || copy > copies.size()) return;
    std::erase(numbers, copy);
    // The gap is kept only while a higher copy exists. With copies 1 and 3, deleting 3 also drops
    // the gap at 2, so getMaxCopies gives 1.
    copies[copy - 1] = noCopy_;
    while (!copies.empty() && !copies.back()) copies.pop_back();
    noteUserChange();
}

CopyNumber TaxReturn::numFormCopies(FormID form) const {
    return static_cast<CopyNumber>(copiesOf(form).numbers.size());
}

CopyNumber TaxReturn::nthCopyNumber(FormID form, CopyNumber n) const {
    const std::vector<CopyNumber>& numbers = copiesOf(form).numbers;
    // With copies 2 and 5, n = 2 gives 5.
    return n >= 1 && n <= numbers.size() ? numbers[n - 1] : 0;
}

FormView TaxReturn::view(FormID form, CopyNumber copy) const {
    const auto& [desc, copies, numbers] = copiesOf(form);
    if (copy >= 1 && copy <= copies.size() && copies[copy - 1])
        return static_cast<FormView&>(*copies[copy - 1]);
    // Built from the definition alone, so reading a missing copy doesn't create it.
    return FormView(*desc);
}

char* TaxReturn::formString(char* buffer, FormID form, CopyNumber copy, FieldID field) const {
    const FormField& source = view(form, copy).getField(field);
    if (source.desc().isText()) return Utils::safestrncpy(buffer, source.text());
    return Utils::safestrncpy(buffer, source.displayText());
}

std::string TaxReturn::getText(const FormField& field, std::size_t width) {
    std::string text = field.displayText();
    if (field.desc().isDate() && text.size() > width) {
        // A date that is too wide is shortened by its century, so the year 2024 prints as 24. Text
        // that can't be read as a date is left for the plain cut below.
        if (const long date = Utils::strDateToNumber(text); date > 0) {
            text = Utils::format("%02d/%02d/%02d", Utils::month(date), Utils::day(date),
                                 Utils::year(date) % 100);
        }
    }
    text.resize(Utils::cut(text, width).size());
    return text;
}

void TaxReturn::tifAppendAPTtoStreet(char* street, FormID form, CopyNumber copy, FieldID apartment) const {
    if (noSigValue(form, copy, apartment)) return;
    const std::string number =
        Utils::VXStringUtils::toUpperCase(Utils::strip(view(form, copy).text(apartment)));
    // The new text is finished in a string of its own before street is overwritten, since street
    // is also read here. "12 Elm St" with "4b" becomes "12 Elm St APT 4B".
    Utils::safestrncpy(street, Utils::format("%s APT %s", street, number.c_str()));
}

double TaxReturn::getAllCopies(FormID form, FieldID field) const {
    const auto& [desc, copies, numbers] = copiesOf(form);
    // Looked up once for all copies, so an undefined field is logged once and not for each copy.
    const std::size_t slot = desc->slotOf(field);
    double sum = 0;
    for (const TaxFormPtr& copy : copies) {
        if (copy) sum += copy->storage_[slot].number();
    }
    return sum;
}

bool TaxReturn::reachedAge(int years, FormID form, FieldID birthDate) const {
    const long born = Utils::strDateToNumber(view(form).text(birthDate));
    // For tax year 2023 and age 65, the latest birth date that counts is January 1, 1959, because
    // that person reaches 65 on December 31.
    return born > 0 && born <= Utils::dateToNumber(1, 1, Utils::kHostTaxYear + 1 - years);
}

void TaxReturn::setXValue(FormID form, CopyNumber copy, FieldID box, bool marked) {
    if (const TaxFormPtr target = getFormOrCreate(form, copy)) target->setXValue(box, marked);
}

void TaxReturn::setDataEntered(FormID form, CopyNumber copy, bool entered, bool byUser) {
    const TaxFormPtr target = getForm(form, copy);
    if (!target) return;
    target->dataEntered_ = entered;
    // Unless byUser is set, the record of the user's entries is kept, even when the data mark is
    // cleared.
    if (byUser) target->userEntered_ = entered;
}

bool TaxReturn::enter(FormID form, CopyNumber copy, FieldID field, const FieldValue& value, EntryMode mode) {
    const TaxFormPtr target = getFormOrCreate(form, copy);
    // A refused entry returns before the change is noted, so it doesn't call for a save.
    if (!target || !target->enter(field, value, mode)) return false;
    noteUserChange();
    return true;
}

void TaxReturn::noteUserChange() {
    saveNeeded_ = true;
    if (otherReturn_ != nullptr) otherReturn_->saveNeeded_ = true;
}

}  // namespace DataMgmt
