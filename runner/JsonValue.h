#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Runner {

// A JSON value that keeps what an ordinary parse loses: a key given twice, and a number's exact digits.
struct JsonValue {
    enum class Type { Null, Boolean, Number, Text, List, Object };

    Type type = Type::Null;
    std::string key;   // in the enclosing object
    std::string text;  // a text's content, or a number or boolean as written
    std::vector<JsonValue> children;
};

// Throws InputError, with the line and column.
JsonValue parseJson(std::string_view json);

// In double quotes, with control characters escaped.
std::string inQuotes(const std::string& text);

}  // namespace Runner
