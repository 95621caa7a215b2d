#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "host/primitives/CountedPtr.h"

namespace Utils {

// Holds the texts of a return's fields, each once. A text stays valid as long as the pool lives.
class StringPool {
public:
    const std::string& intern(std::string_view text) {
        const auto found = texts_.find(text);
        return found != texts_.end() ? *found : *texts_.emplace(text).first;
    }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> texts_;
};

using StringPoolPtr = SmartPointers::NamedHandle<StringPool>;

}  // namespace Utils
