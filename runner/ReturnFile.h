#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/TaxForm.h"

namespace Runner {

// Bad input, or a failed read or write. The message names the place.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Entry {
    const DataMgmt::FormFieldDesc* field;
    DataMgmt::FieldValue value;
    DataMgmt::EntryMode mode = DataMgmt::EntryMode::Plain;
};

struct CopyEntries {
    const DataMgmt::TaxFormDesc* form;
    CopyNumber copy;
    std::vector<Entry> entries;
};

// What the filer entered, on both returns.
struct ReturnFile {
    bool efile = false;
    FormID mainFederalForm;
    std::vector<CopyEntries> copies;
};

// Both throw InputError. `fileName` is for the messages.
ReturnFile parseReturnFile(std::string_view json, const std::string& fileName);
ReturnFile readReturnFile(const std::filesystem::path& path);

// "WIForm1, copy 1, propertyTaxes"
std::string placeOf(const CopyEntries& copy, const DataMgmt::FormFieldDesc& field);

// A value as a return file writes it; an empty one as what its field then reads as.
std::string describe(const DataMgmt::FieldValue& value, const DataMgmt::FormFieldDesc& field);

}  // namespace Runner
