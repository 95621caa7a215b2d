#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/primitives/Identifiers.h"

namespace DataMgmt {

enum class FieldKind : std::uint8_t { Undefined, Amount, Box, Text, Date };

struct FieldType {
    FieldKind kind = FieldKind::Undefined;
    std::uint8_t width = 0;     // of a text or date, in bytes
    std::uint8_t decimals = 0;  // of an amount's unit: 0 for dollars, 2 for cents
    bool isPercent = false;     // the amount is a percentage
    bool isPrinted = true;      // the field has a place on the paper form
};

// What a form's definition says about one field.
struct FormFieldDesc {
    FieldID id;
    FieldType type;
    std::string name;   // empty where the meaning isn't known
    std::string label;  // likewise

    bool isAmount() const { return type.kind == FieldKind::Amount; }
    bool isBoolean() const { return type.kind == FieldKind::Box; }
    bool isDate() const { return type.kind == FieldKind::Date; }
    // A date is a text too.
    bool isText() const { return type.kind == FieldKind::Text || isDate(); }
    std::size_t width() const { return type.width; }

    // "id116": the key that every field has in a return file.
    std::string numberKey() const { return "id" + std::to_string(id.number()); }
    std::string key() const { return name.empty() ? numberKey() : name; }
    std::string displayLabel() const {
        return label.empty() ? "Field " + std::to_string(id.number()) : label;
    }
};

}  // namespace DataMgmt
