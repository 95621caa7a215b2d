#pragma once

#include <span>
#include <vector>

#include "host/data/TaxForm.h"

namespace DataMgmt {

// The copies of one form in a return. Copy n is element n - 1, a gap is an empty handle, and the last
// element is never a gap.
struct FormCopies {
    TaxFormDescPtr desc;
    std::vector<TaxFormPtr> copies;
    // Of the copies that exist, in rising order.
    std::vector<CopyNumber> numbers;
};

// Walks the existing copies of one form in rising order: `for (const TaxFormPtr& copy : getForms(form))`.
class TaxFormIter {
public:
    explicit TaxFormIter(const FormCopies& form) : form_(&form) { skipGaps(); }

    bool atEOL() const { return index_ >= form_->copies.size(); }
    void next() {
        ++index_;
        skipGaps();
    }
    // By value, because creating a copy moves the return's own handles.
    TaxFormPtr operator*() const { return form_->copies[index_]; }

    TaxFormIter begin() const { return *this; }
    static std::default_sentinel_t end() { return {}; }
    bool operator==(std::default_sentinel_t) const { return atEOL(); }
    void operator++() { next(); }

private:
    void skipGaps() {
        while (!atEOL() && !form_->copies[index_]) ++index_;
    }

    const FormCopies* form_;
    std::size_t index_ = 0;
};

// Walks the forms of a return, giving a TaxFormIter for each.
class TaxFormIterIter {
public:
    explicit TaxFormIterIter(std::span<const FormCopies> forms) : rest_(forms) {}

    bool atEOL() const { return rest_.empty(); }
    void next() { rest_ = rest_.subspan(1); }
    TaxFormIter operator*() const { return TaxFormIter(rest_.front()); }

    TaxFormIterIter begin() const { return *this; }
    static std::default_sentinel_t end() { return {}; }
    bool operator==(std::default_sentinel_t) const { return atEOL(); }
    void operator++() { next(); }

private:
    std::span<const FormCopies> rest_;
};

}  // namespace DataMgmt
