/*
 * Gives each field of one form page a compile-time identifier in two layers: a struct that holds
 * the numbers, and a namespace of readable references onto the members of its one shared instance.
 * Code names a field through Form269, the reference leads to the struct member, and the member
 * supplies the number, so a renumbering is made in the struct alone. A number picks out a field
 * only together with its form: 7 is nonfarmIncome here but wiinfoStatus in Info.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Form 1 continuation (kFormID_WIForm269). Repeats Form 1's farm loss worksheet and its coded additions and
// subtractions on one page.
struct WIForm269FieldIDs {
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id16{16};
    // Members follow the order of the groups in the namespace, not numeric order, which is why
    // 34735 sits between 16 and 17. The number in the braces is the one that counts; the digits in
    // the member name are only a label and must be kept in step by hand.
    VXImmutableIdentifier id34735{34735};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id25587{25587};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id24{24};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id46{46};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id25589{25589};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id25590{25590};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id25591{25591};
    VXImmutableIdentifier id25592{25592};
    VXImmutableIdentifier id38206{38206};
    VXImmutableIdentifier id45{45};
};
// Being inline, this is one object for the whole program, so the references below have the same
// address in every source file. It needs no initializer because each member carries its own.
inline constexpr WIForm269FieldIDs kWIForm269FieldIDs;

namespace Form269 {
// Farm loss worksheet
inline constexpr const auto& nonfarmIncome = kWIForm269FieldIDs.id7;
inline constexpr const auto& farmLoss = kWIForm269FieldIDs.id8;
inline constexpr const auto& otherFarmLoss = kWIForm269FieldIDs.id9;
inline constexpr const auto& farmLossLimit = kWIForm269FieldIDs.id10;
inline constexpr const auto& excessFarmLoss = kWIForm269FieldIDs.id11;

// Other additions
inline constexpr const auto& lumpSumAddition = kWIForm269FieldIDs.id14;
inline constexpr const auto& farmlandCreditAddition = kWIForm269FieldIDs.id15;
inline constexpr const auto& developmentZonesAddition = kWIForm269FieldIDs.id16;
inline constexpr const auto& technologyZoneAddition = kWIForm269FieldIDs.id34735;
inline constexpr const auto& passiveForeignAddition = kWIForm269FieldIDs.id17;
inline constexpr const auto& dairyAndLivestockAddition = kWIForm269FieldIDs.id25587;
inline constexpr const auto& totalOtherAdditions = kWIForm269FieldIDs.id23;

// Other subtractions
inline constexpr const auto& medicalInsuranceSubtraction = kWIForm269FieldIDs.id24;
inline constexpr const auto& longTermCareSubtraction = kWIForm269FieldIDs.id25;
inline constexpr const auto& tuitionSubtraction = kWIForm269FieldIDs.id26;
inline constexpr const auto& militaryRetirementSubtraction = kWIForm269FieldIDs.id46;
inline constexpr const auto& stateRetirementSubtraction = kWIForm269FieldIDs.id27;
inline constexpr const auto& federalRetirementSubtraction = kWIForm269FieldIDs.id25589;
inline constexpr const auto& railroadRetirementSubtraction = kWIForm269FieldIDs.id28;
inline constexpr const auto& adoptionSubtraction = kWIForm269FieldIDs.id29;
inline constexpr const auto& recoveriesSubtraction = kWIForm269FieldIDs.id30;
inline constexpr const auto& wisconsinNOLSubtraction = kWIForm269FieldIDs.id31;
// The name holds a position, not an identifier: this is the eleventh subtraction in the list, but
// its field number is 25590.
inline constexpr const auto& subtraction11 = kWIForm269FieldIDs.id25590;
inline constexpr const auto& nontaxableIncomeSubtraction = kWIForm269FieldIDs.id32;
inline constexpr const auto& farmLossCarryoverSubtraction = kWIForm269FieldIDs.id33;
inline constexpr const auto& collegeSavingsSubtraction = kWIForm269FieldIDs.id34;
inline constexpr const auto& collegeDistributionSubtraction = kWIForm269FieldIDs.id35;
inline constexpr const auto& disabilitySubtraction = kWIForm269FieldIDs.id36;
inline constexpr const auto& relatedPersonSaleSubtraction = kWIForm269FieldIDs.id37;
inline constexpr const auto& repaymentSubtraction = kWIForm269FieldIDs.id39;
inline constexpr const auto& organDonationSubtraction = kWIForm269FieldIDs.id25591;
inline constexpr const auto& reservePaySubtraction = kWIForm269FieldIDs.id25592;
// This is the twenty-first alias in the group although its name says 22, so a subtraction's number
// cannot be worked out by counting lines.
inline constexpr const auto& subtraction22 = kWIForm269FieldIDs.id38206;
inline constexpr const auto& totalOtherSubtractions = kWIForm269FieldIDs.id45;
}  // namespace Form269
