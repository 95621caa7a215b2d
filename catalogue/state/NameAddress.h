#pragma once

#include "catalogue/state/FormIDs.h"

// Name and address form (kFormID_WINameAddress). The filers, the main amounts and the refund account that go
// with an electronically filed return.
struct WINameAddressFieldIDs {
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
    VXImmutableIdentifier id25{25};
};
inline constexpr WINameAddressFieldIDs kWINameAddressFieldIDs;

namespace NameAddress {
// Names and address
inline constexpr const auto& taxpayerLastName = kWINameAddressFieldIDs.id3;
inline constexpr const auto& taxpayerFirstName = kWINameAddressFieldIDs.id4;
inline constexpr const auto& taxpayerSSN = kWINameAddressFieldIDs.id5;
inline constexpr const auto& spouseLastName = kWINameAddressFieldIDs.id6;
inline constexpr const auto& spouseFirstName = kWINameAddressFieldIDs.id7;
inline constexpr const auto& spouseSSN = kWINameAddressFieldIDs.id8;
inline constexpr const auto& street = kWINameAddressFieldIDs.id9;
inline constexpr const auto& city = kWINameAddressFieldIDs.id10;
inline constexpr const auto& state = kWINameAddressFieldIDs.id11;
inline constexpr const auto& zip = kWINameAddressFieldIDs.id12;

// Amounts of the return
inline constexpr const auto& wages = kWINameAddressFieldIDs.id13;
inline constexpr const auto& wisconsinIncome = kWINameAddressFieldIDs.id14;
inline constexpr const auto& taxWithheld = kWINameAddressFieldIDs.id15;
inline constexpr const auto& homesteadCredit = kWINameAddressFieldIDs.id16;
inline constexpr const auto& overpayment = kWINameAddressFieldIDs.id17;
inline constexpr const auto& amountOwed = kWINameAddressFieldIDs.id18;

// Direct deposit of the refund
inline constexpr const auto& bankName = kWINameAddressFieldIDs.id19;
inline constexpr const auto& routingNumber = kWINameAddressFieldIDs.id20;
inline constexpr const auto& accountNumber = kWINameAddressFieldIDs.id21;
inline constexpr const auto& checking = kWINameAddressFieldIDs.id22;
inline constexpr const auto& savings = kWINameAddressFieldIDs.id23;

// Contact
inline constexpr const auto& phone = kWINameAddressFieldIDs.id25;
}  // namespace NameAddress
