#pragma once

#include "catalogue/state/FormIDs.h"

// Payment voucher (kFormID_WIPaymentVoucher). The voucher that goes with the payment of the amount owed on an
// electronically filed Form 1.
struct WIPaymentVoucherFieldIDs {
    VXImmutableIdentifier id70118{70118};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id16562{16562};
};
inline constexpr WIPaymentVoucherFieldIDs kWIPaymentVoucherFieldIDs;

namespace PaymentVoucher {
// Names and address
inline constexpr const auto& taxpayerLastName = kWIPaymentVoucherFieldIDs.id5;
inline constexpr const auto& taxpayerFirstName = kWIPaymentVoucherFieldIDs.id6;
inline constexpr const auto& taxpayerSSN = kWIPaymentVoucherFieldIDs.id2;
inline constexpr const auto& spouseLastName = kWIPaymentVoucherFieldIDs.id7;
inline constexpr const auto& spouseFirstName = kWIPaymentVoucherFieldIDs.id8;
inline constexpr const auto& spouseSSN = kWIPaymentVoucherFieldIDs.id4;
inline constexpr const auto& street = kWIPaymentVoucherFieldIDs.id9;
inline constexpr const auto& phone = kWIPaymentVoucherFieldIDs.id10;
inline constexpr const auto& city = kWIPaymentVoucherFieldIDs.id11;
inline constexpr const auto& state = kWIPaymentVoucherFieldIDs.id12;
inline constexpr const auto& zip = kWIPaymentVoucherFieldIDs.id13;

// Payment
inline constexpr const auto& amountInCents = kWIPaymentVoucherFieldIDs.id14;
inline constexpr const auto& scanLine = kWIPaymentVoucherFieldIDs.id16562;
}  // namespace PaymentVoucher
