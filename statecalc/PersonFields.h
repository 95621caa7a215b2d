#pragma once

#include <array>
#include <cstddef>

#include "host/primitives/Identifiers.h"

namespace StateCalculationMgmt {

// The size, terminator included, of the buffer for a name, a name part or an address line.
inline constexpr std::size_t kPersonTextSize = 128;

// The items of the filers' personal data.
enum PersonCode : short {
    kNoPart = 0,
    kTaxpayerFirstName,
    kTaxpayerMiddleInitial,
    kTaxpayerLastName,
    kTaxpayerSuffix,
    kTaxpayerSSN,
    kSpouseFirstName,
    kSpouseMiddleInitial,
    kSpouseLastName,
    kSpouseSuffix,
    kSpouseSSN,
    kStreet,
    kApartment,
    kCity,
    kState,
    kZip,
    kExtraItem,
};

// One form's fields for the items from kTaxpayerFirstName to kZip.
using PersonFields = std::array<FieldID, kZip>;

// First name, middle initial, last name, suffix and social security number.
using NameFields = std::array<FieldID, 5>;

// The items that make up one name: first name, middle initial, last name and suffix.
using NameCodes = std::array<PersonCode, 4>;

// The worksheet's boxes that say which federal return is filed.
struct FederalFormBoxes {
    FieldID form1040;
    FieldID form1040A;
    FieldID form1040EZ;
};

// Where a form's header shows the filers. A field that the form doesn't have stays null.
struct HeaderFields {
    FieldID taxpayerName;
    FieldID taxpayerSSN;
    FieldID spouseName;
    FieldID spouseSSN;
    FieldID secondTaxpayerName;
    FieldID secondTaxpayerSSN;
    FieldID secondSpouseName;
    FieldID secondSpouseSSN;
    FieldID extra;
};

}  // namespace StateCalculationMgmt
