#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Properties {

// The choices that a field offers.
class DisplayValuePairs {
public:
    void clear() { choices_.clear(); }
    void addPair(std::string choice) { choices_.push_back(std::move(choice)); }
    const std::vector<std::string>& choices() const { return choices_; }

private:
    std::vector<std::string> choices_;
};

}  // namespace Properties
