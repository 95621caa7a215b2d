/*
 * Names the fields of the dividend summary: a hidden key and a caption for the display lines, the
 * filers' header and the totals by kind. For the lines only the first and the last have names, so
 * they mark the ends of a range.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Dividend summary (kFormID_StateForm3). The federal return's dividends, payer by payer and by kind, with
// totals split by residency.
struct StateForm3FieldIDs {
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
    VXImmutableIdentifier id160{160};
};
inline constexpr StateForm3FieldIDs kStateForm3FieldIDs;

namespace DividendSummary {
// Hidden keys, one for each display line: payer, federal form, copy and line type
inline constexpr const auto& key1Text = kStateForm3FieldIDs.id3;
// The keys take 3 to 26, which is 24 numbers for 24 lines, so line n has key 2 + n. The header
// starts right after, at 27.
inline constexpr const auto& key24Text = kStateForm3FieldIDs.id26;

// Header
inline constexpr const auto& taxpayerName = kStateForm3FieldIDs.id27;
inline constexpr const auto& taxpayerSSN = kStateForm3FieldIDs.id28;
inline constexpr const auto& spouseName = kStateForm3FieldIDs.id29;
inline constexpr const auto& spouseSSN = kStateForm3FieldIDs.id30;

// Display lines
inline constexpr const auto& line1Caption = kStateForm3FieldIDs.id31;
// From 31 to 146 is 115, or 23 steps of 5, so line n has its caption at 31 + 5(n - 1). The last
// step ends at 150, just below the first total.
inline constexpr const auto& line24Caption = kStateForm3FieldIDs.id146;

// Totals
inline constexpr const auto& regularFederal = kStateForm3FieldIDs.id151;
inline constexpr const auto& regularResident = kStateForm3FieldIDs.id152;
inline constexpr const auto& regularNonresident = kStateForm3FieldIDs.id153;
inline constexpr const auto& usObligationsFederal = kStateForm3FieldIDs.id154;
inline constexpr const auto& usObligationsResident = kStateForm3FieldIDs.id155;
inline constexpr const auto& usObligationsNonresident = kStateForm3FieldIDs.id156;
// The out-of-state and in-state totals have a federal identifier only, without the resident split
// of the two kinds above.
inline constexpr const auto& outOfStateFederal = kStateForm3FieldIDs.id157;
inline constexpr const auto& inStateFederal = kStateForm3FieldIDs.id160;
}  // namespace DividendSummary
