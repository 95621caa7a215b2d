#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/data/TaxFormDesc.h"
#include "host/data/TifFieldDescriptor.h"

namespace DataMgmt {

// Every state has a code of its own; these are the two returns that this host defines.
enum class TaxReturnType : int { None = 0, Federal = 1, Wisconsin = 49 };

// The definition of a return: what it is called and which forms it can hold.
struct TaxReturnDesc {
    std::string name;         // "Wisconsin"
    std::string description;  // "Wisconsin individual income tax return"
    TaxReturnType returnType;
    std::string abbreviation;  // "WI"
    std::string version;       // of its forms
    std::vector<TaxFormDescPtr> forms;
    // The lines of a form in the electronic-filing data file; none for a form that isn't filed.
    TifFieldDescriptorListPtr (*getTifFieldDescriptors)(FormID form) = nullptr;

    // By its key in a return file; null when there is no such form.
    const TaxFormDesc* findForm(std::string_view key) const {
        for (const TaxFormDescPtr& form : forms) {
            if (form->key() == key) return form.get();
        }
        return nullptr;
    }
};

using TaxReturnDescPtr = SmartPointers::NamedHandle<TaxReturnDesc>;

}  // namespace DataMgmt
