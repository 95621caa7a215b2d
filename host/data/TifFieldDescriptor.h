#pragma once

#include <string>
#include <vector>

#include "host/data/FormFieldDesc.h"
#include "host/primitives/CountedPtr.h"

namespace DataMgmt {

// Which of the writer's value hooks shapes a field's text for the electronic-filing data file.
enum class TifValueClass { Text, Name, Address, Date, AsStored, EditCode, Phone, Letters };

// The class of a field for which no other is given.
inline TifValueClass usualValueClass(const FormFieldDesc& field) {
    if (field.isAmount()) return TifValueClass::EditCode;
    if (field.isBoolean()) return TifValueClass::AsStored;
    return field.isDate() ? TifValueClass::Date : TifValueClass::Text;
}

// One line of a form's record. The first descriptor of a list has no field, and its text is the record's name
// and type; the text of every other is its line code.
struct TifFieldDescriptor {
    std::string text;
    FormID form;
    FieldID field;
    TifValueClass valueClass = TifValueClass::AsStored;
};

using TifFieldDescriptorList = std::vector<TifFieldDescriptor>;
using TifFieldDescriptorListPtr = SmartPointers::NamedHandle<const TifFieldDescriptorList>;

}  // namespace DataMgmt
