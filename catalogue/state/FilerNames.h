/*
 * Names the ten fields that hold the filers' name parts and numbers, through references into one
 * constexpr object.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Filers' names (kFormID_StateForm15). The name parts and numbers of the taxpayer and the spouse, taken from
// the federal return.
struct StateForm15FieldIDs {
    VXImmutableIdentifier id1{1};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
};
inline constexpr StateForm15FieldIDs kStateForm15FieldIDs;

namespace FilerNames {
inline constexpr const auto& taxpayerFirstName = kStateForm15FieldIDs.id1;
inline constexpr const auto& taxpayerMiddleInitial = kStateForm15FieldIDs.id2;
inline constexpr const auto& taxpayerLastName = kStateForm15FieldIDs.id3;
inline constexpr const auto& taxpayerSuffix = kStateForm15FieldIDs.id4;
inline constexpr const auto& taxpayerSSN = kStateForm15FieldIDs.id5;
// Each spouse field is the matching taxpayer field plus 5: first name 1 and 6, SSN 5 and 10. The
// numbers differ from the federal worksheet's, where 2 is the spouse's first name and not, as
// here, the taxpayer's middle initial, so copy by name and not by number.
inline constexpr const auto& spouseFirstName = kStateForm15FieldIDs.id6;
inline constexpr const auto& spouseMiddleInitial = kStateForm15FieldIDs.id7;
inline constexpr const auto& spouseLastName = kStateForm15FieldIDs.id8;
inline constexpr const auto& spouseSuffix = kStateForm15FieldIDs.id9;
inline constexpr const auto& spouseSSN = kStateForm15FieldIDs.id10;
}  // namespace FilerNames
