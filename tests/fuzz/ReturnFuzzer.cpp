// Fills returns with arbitrary values by the form definitions. A return that breaks a rule of exercise() is
// cut down to the entries that matter and shown, to be kept as a return file in tests/runner/fuzz-findings/.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>

#include <fuzzer/FuzzedDataProvider.h>

#include "host/data/USTaxReturn.h"
#include "host/definitions/Returns.h"
#include "host/utils/Text.h"
#include "tests/support/Exercise.h"
#include "tests/support/TestReturn.h"

namespace {

using DataMgmt::EntryMode;
using DataMgmt::FieldValue;
using DataMgmt::FormFieldDesc;
using Runner::CopyEntries;
using Runner::ReturnFile;

const std::vector<ReturnFile>& startingReturns() {
    // Built on the first call and kept for later runs, as loading the examples for each input
    // would be slow. ReturnMaker changes its own copy, so the list stays as it was.
    static const std::vector<ReturnFile> sReturns = [] {
        std::vector<ReturnFile> files;
        for (const FormID mainForm : {kFormID_FedForm1, kFormID_FedForm55, kFormID_FedForm87}) {
            files.push_back(Testing::TestReturn(mainForm).file());
        }
        for (const char* name : {"resident", "renter", "investor", "part-year", "nonresident", "efile"}) {
            files.push_back(Testing::TestReturn::fromExample(name).file());
        }
        return files;
    }();
    return sReturns;
}

// Turns the fuzzer's bytes into a return. Every choice is drawn from the input, so the same bytes
// make the same return again.
class ReturnMaker {
public:
    ReturnMaker(const std::uint8_t* data, std::size_t size)
        : input_(data, size), file_(pick(startingReturns())) {}

    ReturnFile make() {
        file_.efile = input_.ConsumeBool();
        // Each pass draws at least one choice in nextForm(), even when the form is then passed
        // over, so the loop ends.
        while (input_.remaining_bytes() > 0) {
            const DataMgmt::TaxFormDesc& form = nextForm();
            // A return has one main form, in copy 1. Another main form is skipped, while other
            // forms get copy 1 or, one time in four, a higher number that may leave gaps.
            if (!DataMgmt::USTaxReturn::isMainForm(form.getTypeID())) {
                fill(form, oneIn(4) ? input_.PickValueInArray<CopyNumber>({2, 3, 7, 250}) : 1);
                if (oneIn(200)) repeatUpTo250(form);
            } else if (form.getTypeID() == file_.mainFederalForm) {
                fill(form, 1);
            }
        }
        return file_;
    }

private:
    // True only for the highest number drawn: oneIn(4) needs a 4 out of 1 to 4. Once the input is
    // used up the provider returns the minimum, so the answer is then false for any chances above
    // 1.
    bool oneIn(int chances) { return input_.ConsumeIntegralInRange(1, chances) == chances; }

    template <class List>
    const typename List::value_type& pick(const List& list) {
        // The list must not be empty, since size() - 1 would wrap around. The result refers into
        // the list.
        return list[input_.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
    }

    // Often one that the return has already, so that its entries meet.
    const DataMgmt::TaxFormDesc& nextForm() {
        if (oneIn(2)) return *pick(file_.copies).form;
        return *pick((oneIn(2) ? Definitions::federalReturn() : Definitions::wisconsinReturn())->forms);
    }

    // Finds the copy or appends an empty one. The reference points into file_.copies, so a later
    // call that appends can invalidate it.
    CopyEntries& copyOf(const DataMgmt::TaxFormDesc& form, CopyNumber copy) {
        const auto found =
            std::find_if(file_.copies.begin(), file_.copies.end(),
                         [&](const CopyEntries& each) { return each.form == &form && each.copy == copy; });
        return found != file_.copies.end() ? *found : file_.copies.emplace_back(CopyEntries{&form, copy, {}});
    }

    // Neighbouring fields belong together, so a run of them is filled.
    void fill(const DataMgmt::TaxFormDesc& form, CopyNumber copy) {
        // Looked up before the test for fields, so a form without fields still gets its copy.
        std::vector<Runner::Entry>& entries = copyOf(form, copy).entries;
        if (form.fields().empty()) return;
        // Everything from the picked field to the end of the form. The run is capped by it: a
        // length of 12 that starts at the third field from the end fills three.
        const auto rest = std::span(&pick(form.fields()), std::to_address(form.fields().end()));
        const auto length = input_.PickValueInArray<std::size_t>({1, 1, 1, 2, 4, 12, 100});
        for (const FormFieldDesc& field : rest.first(std::min(length, rest.size()))) {
            // Keeps one entry per field in a copy. The new entry goes to the end, so the list
            // stays in the order of entry.
            std::erase_if(entries, [&](const Runner::Entry& earlier) { return earlier.field == &field; });
            const EntryMode mode = oneIn(120)  ? EntryMode::Override
                                   : oneIn(60) ? EntryMode::Tentative
                                               : EntryMode::Plain;
            entries.push_back({&field, valueFor(field), mode});
        }
    }

    void repeatUpTo250(const DataMgmt::TaxFormDesc& form) {
        // Allowed once per return, because one call can add entries to hundreds of copies.
        if (std::exchange(repeated_, true)) return;
        // Taken by value, because the loop appends copies and may move the list that a reference
        // would point into.
        const std::vector<Runner::Entry> entries = copyOf(form, 1).entries;
        for (CopyNumber copy = 2; copy <= DataMgmt::kMaxCopies; ++copy) copyOf(form, copy).entries = entries;
    }

    FieldValue valueFor(const FormFieldDesc& field) {
        if (field.isBoolean()) return !oneIn(4);
        if (field.isAmount()) return amount();
        return std::string(Utils::cut(field.isDate() ? date() : text(field.width()), field.width()));
    }

    std::int32_t amount() {
        using Limits = std::numeric_limits<std::int32_t>;
        if (oneIn(16))
            return input_.PickValueInArray({Limits::min(), Limits::max(), -1, 21'474'837, 4'000'000});
        // Drawing the upper limit first makes small amounts common; a single draw over the whole
        // range would hardly ever give one below 100.
        const int highest =
            input_.PickValueInArray({5, 100, 3'000, 30'000, 300'000, 10'000'000, Limits::max()});
        // The range starts at 0, so even the largest value can be negated without overflow.
        return input_.ConsumeIntegralInRange(0, highest) * (oneIn(6) ? -1 : 1);
    }

    std::string date() {
        const int month = input_.ConsumeIntegralInRange(1, 12);
        // Stops at 28 so that the day exists in every month.
        const int day = input_.ConsumeIntegralInRange(1, 28);
        return Utils::format(
            "%02d/%02d/%s", month, day,
            input_.PickValueInArray({"2010", "10", "2011", "2008", "1940", "1901", "0001", "9999"}));
    }

    std::string text(std::size_t width) {
        const std::string piece = oneIn(8) ? date() : input_.PickValueInArray(kTexts);
        std::string text = piece;
        // Repeats the piece until the width is reached, and valueFor() cuts the excess: "WI" for a
        // width of 5 grows to "WIWIWI" and ends as "WIWIW". An empty piece would never grow, hence
        // the test for it.
        if (oneIn(4)) {
            while (!piece.empty() && text.size() < width) text += piece;
        }
        return text;
    }

    static constexpr const char* kTexts[] = {
        "",
        " ",
        "WI",
        "wi",
        "MN",
        "IL",
        "NY",
        "Yes",
        "No",
        "y",
        "%s",
        "%n%d",
        "||",
        "A||166||1||2",
        "|",
        "\xC3\xA9",
        "\xF0\x9F\x98\x80",
        "0",
        "-",
        "/",
        "12345",
        "00000",
        "111-22-3333",
        "075000022",
        "99",
        "53",
        "JR",
        "a@b.c",
        "Milwaukee",
        "Fond du Lac",
        "Racine",
        "Calumet",
        "Madison",
        "Divorce decree",
        "Exten.-combat zone",
        "Full-year resident",
        "Part-year resident",
        "Nonresident",
        "Bonus Deprec",
        "Son",
        "VARIOUS",
        "c/o 5, \"x\"",
    };

    // Must stay ahead of file_, whose initializer already draws from it through pick().
    FuzzedDataProvider input_;
    ReturnFile file_;
    bool repeated_ = false;
};

// Drops every copy and entry that the problem doesn't need.
void cutDown(ReturnFile& file, const std::string& problem) {
    const auto dropUnneeded = [&](auto& list, std::size_t kept) {
        // Goes from the back, so removing an element doesn't shift those still to be tried. The
        // first `kept` elements are never tried.
        for (std::size_t i = list.size(); i-- > kept;) {
            const auto dropped = list[i];
            list.erase(list.begin() + i);
            // Puts the element back unless the very same problem remains, so the search can't
            // drift to a different one.
            if (Testing::exercise(file) != problem) list.insert(list.begin() + i, dropped);
        }
    };
    // Brings the main form to the front, where keeping one element protects it. The partition is
    // stable, so the other copies keep their order.
    std::stable_partition(file.copies.begin(), file.copies.end(), [&](const CopyEntries& copy) {
        return copy.form->getTypeID() == file.mainFederalForm;
    });
    dropUnneeded(file.copies, 1);
    // Copies go first, which leaves fewer entries to try one by one. Here even the main form may
    // lose all its entries.
    for (CopyEntries& copy : file.copies) dropUnneeded(copy.entries, 0);
}

void show(const ReturnFile& file) {
    std::cerr << "efile: " << std::boolalpha << file.efile << '\n';
    for (const CopyEntries& copy : file.copies) {
        std::cerr << copy.form->key() << ", copy " << copy.copy << '\n';
        for (const auto& [field, value, mode] : copy.entries) {
            std::cerr << "    " << field->key() << ": " << Runner::describe(value, *field)
                      << (mode == EntryMode::Override ? " (override)\n" : "\n");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReturnFile file = ReturnMaker(data, size).make();
    // An empty text means that no rule was broken. Otherwise the return is cut down before it is
    // printed, and abort() reports the input to the fuzzer.
    if (const std::string problem = Testing::exercise(file); !problem.empty()) {
        cutDown(file, problem);
        std::cerr << problem << ":\n";
        show(file);
        std::abort();
    }
    return 0;
}
