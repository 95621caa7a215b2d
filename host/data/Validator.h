#pragma once

#include <cstdint>

#include "host/data/FormFieldDesc.h"

namespace Validation {

inline constexpr std::uint8_t kEditMoney = 'F';
inline constexpr std::uint8_t kEditPercent = 'M';
inline constexpr std::uint8_t kEditOther = 'D';

// Says what sort of value a field takes.
class Validator {
public:
    explicit Validator(const DataMgmt::FormFieldDesc& field) : type_(field.type) {}

    // An amount with more decimals than cents have is a ratio. A count passes as money.
    std::uint8_t getEditCode() const {
        if (type_.kind != DataMgmt::FieldKind::Amount || type_.decimals > 2) return kEditOther;
        return type_.isPercent ? kEditPercent : kEditMoney;
    }

private:
    DataMgmt::FieldType type_;
};

}  // namespace Validation
