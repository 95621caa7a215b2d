// The reader either refuses a file or gives entries that their fields hold unchanged.
#include <cstdlib>

#include "host/data/Faults.h"
#include "runner/ReturnFile.h"
#include "tests/support/BareReturns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Runner::ReturnFile file;
    // Only InputError counts as a refusal. Any other exception leaves the function and ends the
    // run as a failure.
    try {
        file = Runner::parseReturnFile({reinterpret_cast<const char*>(data), size}, "input");
    } catch (const Runner::InputError&) {
        return 0;
    }

    // Made anew for each input, so no entry of an earlier run can affect this one.
    const Testing::BareReturns returns;
    for (const auto& [form, copy, entries] : file.copies) {
        for (const auto& [field, value, mode] : entries) {
            if (!returns.state->enter(form->getTypeID(), copy, field->id, value, mode)) std::abort();
            const auto held = returns.state->view(form->getTypeID(), copy).getField(field->id).value();
            // Comparing the descriptions catches a value that the field has shortened or altered.
            if (Runner::describe(held, *field) != Runner::describe(value, *field)) std::abort();
        }
    }
    // A logged fault fails the run even if the values read back correctly.
    if (!DataMgmt::takeFaults().empty()) std::abort();
    return 0;
}
