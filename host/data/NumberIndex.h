#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace DataMgmt {

// Maps the sparse numbers of fields or forms to dense slots in two array reads. Slot 0 means "unknown".
class NumberIndex {
public:
    std::size_t find(int number) const {
        const auto n = static_cast<unsigned>(number);
        return n < kLimit ? slots_[pageStart_[n / kPageSize] + n % kPageSize] : 0;
    }

    void add(int number, std::size_t slot) {
        const auto n = static_cast<unsigned>(number);
        std::uint16_t& start = pageStart_.at(n / kPageSize);
        if (start == 0) {
            start = static_cast<std::uint16_t>(slots_.size());
            slots_.resize(slots_.size() + kPageSize);
        }
        slots_[start + n % kPageSize] = static_cast<std::uint16_t>(slot);
    }

private:
    static constexpr unsigned kPageSize = 256;
    static constexpr unsigned kLimit = 1U << 17U;

    std::array<std::uint16_t, kLimit / kPageSize> pageStart_{};
    // Every page without a number is the first one, which stays all zero.
    std::vector<std::uint16_t> slots_ = std::vector<std::uint16_t>(kPageSize);
};

}  // namespace DataMgmt
