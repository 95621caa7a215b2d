/*
 * Names the fields of the interest summary that the state modules share, using a struct of
 * numbers, one constant instance and references grouped by section. Hidden keys, display captions
 * and totals occupy separate number ranges. For the keys and the captions only the first and last
 * entries are named; those mark the ends of each range.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Interest summary (kFormID_StateForm2). The federal return's interest, payer by payer and by kind, with
// totals split by residency.
struct StateForm2FieldIDs {
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id146{146};
    VXImmutableIdentifier id151{151};
    VXImmutableIdentifier id152{152};
    VXImmutableIdentifier id153{153};
    VXImmutableIdentifier id154{154};
    VXImmutableIdentifier id155{155};
    VXImmutableIdentifier id156{156};
    VXImmutableIdentifier id157{157};
    VXImmutableIdentifier id158{158};
    VXImmutableIdentifier id159{159};
    VXImmutableIdentifier id160{160};
    VXImmutableIdentifier id161{161};
    VXImmutableIdentifier id162{162};
    VXImmutableIdentifier id163{163};
    VXImmutableIdentifier id166{166};
};
inline constexpr StateForm2FieldIDs kStateForm2FieldIDs;

namespace InterestSummary {
// Hidden keys, one for each display line: payer, federal form, copy and line type
inline constexpr const auto& key1Text = kStateForm2FieldIDs.id3;
// The ends fit a run of consecutive numbers: key n is n + 2, so key 1 is 3 and key 24 is 26. The
// header starts straight after, at 27.
inline constexpr const auto& key24Text = kStateForm2FieldIDs.id26;

// Header
inline constexpr const auto& taxpayerName = kStateForm2FieldIDs.id27;
inline constexpr const auto& taxpayerSSN = kStateForm2FieldIDs.id28;
inline constexpr const auto& spouseName = kStateForm2FieldIDs.id29;
inline constexpr const auto& spouseSSN = kStateForm2FieldIDs.id30;

// Display lines
inline constexpr const auto& line1Caption = kStateForm2FieldIDs.id31;
inline constexpr const auto& line24Caption = kStateForm2FieldIDs.id146;

// Totals
inline constexpr const auto& regularFederal = kStateForm2FieldIDs.id151;
// Totals come in threes, federal, resident and nonresident, so each kind starts 3 above the last:
// 151, 154, 157, 160.
inline constexpr const auto& regularResident = kStateForm2FieldIDs.id152;
inline constexpr const auto& regularNonresident = kStateForm2FieldIDs.id153;
inline constexpr const auto& usObligationsFederal = kStateForm2FieldIDs.id154;
inline constexpr const auto& usObligationsResident = kStateForm2FieldIDs.id155;
inline constexpr const auto& usObligationsNonresident = kStateForm2FieldIDs.id156;
inline constexpr const auto& excludedBondInterestFederal = kStateForm2FieldIDs.id157;
inline constexpr const auto& excludedBondInterestResident = kStateForm2FieldIDs.id158;
inline constexpr const auto& excludedBondInterestNonresident = kStateForm2FieldIDs.id159;
inline constexpr const auto& netUSObligationsFederal = kStateForm2FieldIDs.id160;
inline constexpr const auto& netUSObligationsResident = kStateForm2FieldIDs.id161;
inline constexpr const auto& netUSObligationsNonresident = kStateForm2FieldIDs.id162;
inline constexpr const auto& outOfStateFederal = kStateForm2FieldIDs.id163;
// The step of 3 continues from outOfStateFederal at 163 to 166 here, but these last two kinds name
// a federal total only.
inline constexpr const auto& inStateFederal = kStateForm2FieldIDs.id166;
}  // namespace InterestSummary
