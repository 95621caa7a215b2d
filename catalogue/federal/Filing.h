#pragma once

#include "catalogue/federal/FormIDs.h"

// Return header (kFormID_FedForm131). The header with which the electronic-filing data of a return begins.
struct FedForm131FieldIDs {
    VXImmutableIdentifier id126{126};
    VXImmutableIdentifier id127{127};
    VXImmutableIdentifier id111{111};
    VXImmutableIdentifier id328{328};
    VXImmutableIdentifier id333{333};
    VXImmutableIdentifier id334{334};
    VXImmutableIdentifier id336{336};
    VXImmutableIdentifier id357{357};
};
inline constexpr FedForm131FieldIDs kFedForm131FieldIDs;

namespace FedReturnHeader {
inline constexpr const auto& districtNumber = kFedForm131FieldIDs.id126;
inline constexpr const auto& officeNumber = kFedForm131FieldIDs.id127;
inline constexpr const auto& refundCode = kFedForm131FieldIDs.id111;
inline constexpr const auto& state = kFedForm131FieldIDs.id328;
inline constexpr const auto& serviceCenter = kFedForm131FieldIDs.id336;
}  // namespace FedReturnHeader

// Electronic filing worksheet (kFormID_FedForm183). The state of electronic filing, with the first reason why
// the state return is refused.
struct FedForm183FieldIDs {
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id28906{28906};
    VXImmutableIdentifier id28907{28907};
    VXImmutableIdentifier id155{155};
};
inline constexpr FedForm183FieldIDs kFedForm183FieldIDs;

namespace FedEFile {
inline constexpr const auto& useFederalAccount = kFedForm183FieldIDs.id33;
inline constexpr const auto& bankName = kFedForm183FieldIDs.id34;
inline constexpr const auto& eFileFlag = kFedForm183FieldIDs.id28906;
inline constexpr const auto& refusalReason = kFedForm183FieldIDs.id28907;
}  // namespace FedEFile

// State tax payments (kFormID_FedForm190). The payments toward state income tax, each with its state.
struct FedForm190FieldIDs {
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id127{127};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id72{72};
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id81{81};
};
inline constexpr FedForm190FieldIDs kFedForm190FieldIDs;

namespace FedStatePayments {
// Estimated payments, which a state return lists one by one
inline constexpr const auto& payment1Date = kFedForm190FieldIDs.id10;
inline constexpr const auto& payment1Amount = kFedForm190FieldIDs.id11;
inline constexpr const auto& payment1State = kFedForm190FieldIDs.id12;
inline constexpr const auto& payment1Excluded = kFedForm190FieldIDs.id127;
inline constexpr const auto& payment2Date = kFedForm190FieldIDs.id13;
inline constexpr const auto& payment10Date = kFedForm190FieldIDs.id37;

// Other payments, which a state return takes as one total
inline constexpr const auto& otherPayment1Date = kFedForm190FieldIDs.id72;
inline constexpr const auto& otherPayment2Date = kFedForm190FieldIDs.id75;
inline constexpr const auto& otherPayment4Date = kFedForm190FieldIDs.id81;
}  // namespace FedStatePayments

// Federal form 155 (kFormID_FedForm155). A federal form with two entries that the Wisconsin name and address
// form mirrors.
struct FedForm155FieldIDs {
    VXImmutableIdentifier id41{41};
    VXImmutableIdentifier id42{42};
};
inline constexpr FedForm155FieldIDs kFedForm155FieldIDs;
