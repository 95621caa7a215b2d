#pragma once

#include "catalogue/state/FormIDs.h"

// Schedule RS (kFormID_WIRecyclingSurcharge). The recycling surcharge on business and farm income; copy 1 is
// the taxpayer's, copy 2 the spouse's.
struct WIRecyclingSurchargeFieldIDs {
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id16{16};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id24{24};
    VXImmutableIdentifier id25{25};
};
inline constexpr WIRecyclingSurchargeFieldIDs kWIRecyclingSurchargeFieldIDs;

namespace Recycling {
inline constexpr const auto& marriedJointly = kWIRecyclingSurchargeFieldIDs.id2;
inline constexpr const auto& filerName = kWIRecyclingSurchargeFieldIDs.id5;
inline constexpr const auto& filerSSN = kWIRecyclingSurchargeFieldIDs.id6;
inline constexpr const auto& exemptYes = kWIRecyclingSurchargeFieldIDs.id7;
inline constexpr const auto& exemptNo = kWIRecyclingSurchargeFieldIDs.id26;

// Nonfarm gross receipts
inline constexpr const auto& businessReceipts = kWIRecyclingSurchargeFieldIDs.id8;
inline constexpr const auto& otherReceipts = kWIRecyclingSurchargeFieldIDs.id9;
inline constexpr const auto& grossReceipts = kWIRecyclingSurchargeFieldIDs.id10;

// Net business income
inline constexpr const auto& businessIncome = kWIRecyclingSurchargeFieldIDs.id11;
inline constexpr const auto& otherIncome1 = kWIRecyclingSurchargeFieldIDs.id12;
inline constexpr const auto& otherIncome2 = kWIRecyclingSurchargeFieldIDs.id13;
inline constexpr const auto& totalIncome = kWIRecyclingSurchargeFieldIDs.id14;
inline constexpr const auto& deduction1 = kWIRecyclingSurchargeFieldIDs.id15;
inline constexpr const auto& deduction2 = kWIRecyclingSurchargeFieldIDs.id16;
inline constexpr const auto& totalDeductions = kWIRecyclingSurchargeFieldIDs.id17;
inline constexpr const auto& netBusinessIncome = kWIRecyclingSurchargeFieldIDs.id18;

// Farm gross receipts
inline constexpr const auto& farmReceipts = kWIRecyclingSurchargeFieldIDs.id19;
inline constexpr const auto& otherFarmReceipts = kWIRecyclingSurchargeFieldIDs.id20;
inline constexpr const auto& grossFarmReceipts = kWIRecyclingSurchargeFieldIDs.id21;

// Surcharge
inline constexpr const auto& surchargeBase = kWIRecyclingSurchargeFieldIDs.id22;
inline constexpr const auto& businessSurcharge = kWIRecyclingSurchargeFieldIDs.id23;
inline constexpr const auto& farmSurcharge = kWIRecyclingSurchargeFieldIDs.id24;
inline constexpr const auto& surcharge = kWIRecyclingSurchargeFieldIDs.id25;
}  // namespace Recycling
