#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/primitives/CountedPtr.h"

namespace DataMgmt {

// What the user interface remembers about an open return without saving it.
class SessionProperties {
public:
    bool propertyExists(const std::string& key) const { return values_.contains(key); }
    // The property must exist.
    std::int8_t getVXInt8Property(const std::string& key) const { return values_.at(key); }
    void setVXInt8Property(const std::string& key, std::int8_t value) { values_[key] = value; }

private:
    std::map<std::string, std::int8_t> values_;
};

using SessionPropertiesPtr = SmartPointers::NamedHandle<SessionProperties>;

}  // namespace DataMgmt
