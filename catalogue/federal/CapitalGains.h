/*
 * Gives readable names to the field numbers of the federal capital gain forms. Each form has a
 * struct of identifiers, one constexpr object of that struct, and a namespace whose names refer to
 * members of the object. Other code uses the names, such as FedScheduleD::netLongTerm, and gets
 * the identifier behind them. A number has meaning only together with its form, because the forms
 * reuse the same numbers.
 */
#pragma once

#include "catalogue/federal/FormIDs.h"

// Federal Schedule D (kFormID_FedForm8). The federal capital gains and losses.
struct FedForm8FieldIDs {
    // The number in a member's name repeats its initializer, and the two must be kept equal.
    // Members are not in numeric order, so look them up by name and not by position.
    VXImmutableIdentifier id487{487};
    VXImmutableIdentifier id490{490};
    // The numbers 2, 9, 16, 23 and 30 stand seven apart. The first three carry the descriptions of
    // short-term sales 1 to 3.
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id16{16};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id459{459};
    VXImmutableIdentifier id461{461};
    VXImmutableIdentifier id69{69};
    VXImmutableIdentifier id684{684};
    // The same step of seven runs from 73 to 101 on the long-term side, where 73 and 80 are the
    // descriptions of sales 1 and 2.
    VXImmutableIdentifier id73{73};
    VXImmutableIdentifier id80{80};
    VXImmutableIdentifier id87{87};
    VXImmutableIdentifier id94{94};
    VXImmutableIdentifier id101{101};
    VXImmutableIdentifier id141{141};
    VXImmutableIdentifier id486{486};
    VXImmutableIdentifier id488{488};
    VXImmutableIdentifier id140{140};
    VXImmutableIdentifier id142{142};
    VXImmutableIdentifier id694{694};
    VXImmutableIdentifier id770{770};
    VXImmutableIdentifier id772{772};
    VXImmutableIdentifier id700{700};
};
// Being inline, this is one object for the whole program, and the names below refer to its members
// instead of copying them.
inline constexpr FedForm8FieldIDs kFedForm8FieldIDs;

namespace FedScheduleD {
// Short-term gains and losses
inline constexpr const auto& shortSale1Description = kFedForm8FieldIDs.id2;
inline constexpr const auto& shortSale2Description = kFedForm8FieldIDs.id9;
inline constexpr const auto& shortSale3Description = kFedForm8FieldIDs.id16;
inline constexpr const auto& shortTermOtherForms = kFedForm8FieldIDs.id459;
inline constexpr const auto& shortTermPassThrough = kFedForm8FieldIDs.id461;
// The carryovers don't sit at matching places in the two halves: 69 for short-term, 142 for
// long-term.
inline constexpr const auto& shortTermCarryover = kFedForm8FieldIDs.id69;
inline constexpr const auto& netShortTerm = kFedForm8FieldIDs.id684;

// Long-term gains and losses
inline constexpr const auto& longSale1Description = kFedForm8FieldIDs.id73;
inline constexpr const auto& longSale2Description = kFedForm8FieldIDs.id80;
// 141 is next to 142, the long-term carryover, so a slip of one digit picks another valid field.
// On the short-term sales page 141 belongs to the series of sale rows instead.
inline constexpr const auto& form4797Gain = kFedForm8FieldIDs.id141;
inline constexpr const auto& longTermOtherForms = kFedForm8FieldIDs.id486;
inline constexpr const auto& longTermPassThrough = kFedForm8FieldIDs.id488;
inline constexpr const auto& longTermCarryover = kFedForm8FieldIDs.id142;
inline constexpr const auto& netLongTerm = kFedForm8FieldIDs.id694;
}  // namespace FedScheduleD

// Federal Schedule D-1, short-term (kFormID_FedForm9). The short-term sales that do not fit on federal
// Schedule D.
struct FedRowFieldIDsA {
    // The 24 numbers follow 1 + 7 × (row - 1). Row 13 gives 1 + 84 = 85, which is
    // sale13Description below, and row 24 gives 162.
    VXImmutableIdentifier id1{1};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id43{43};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id57{57};
    VXImmutableIdentifier id64{64};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id85{85};
    VXImmutableIdentifier id92{92};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id106{106};
    VXImmutableIdentifier id113{113};
    VXImmutableIdentifier id120{120};
    VXImmutableIdentifier id127{127};
    VXImmutableIdentifier id134{134};
    VXImmutableIdentifier id141{141};
    VXImmutableIdentifier id148{148};
    VXImmutableIdentifier id155{155};
    VXImmutableIdentifier id162{162};
};
inline constexpr FedRowFieldIDsA kFedRowFieldIDsA;

namespace FedShortTermSales {
inline constexpr const auto& sale1Description = kFedRowFieldIDsA.id1;
inline constexpr const auto& sale2Description = kFedRowFieldIDsA.id8;
// The names skip some rows: row 3, at 15, has an identifier but no name. The named ones come in
// neighbouring pairs, 1 and 2, 4 and 5, 13 and 14, each pair seven apart.
inline constexpr const auto& sale4Description = kFedRowFieldIDsA.id22;
inline constexpr const auto& sale5Description = kFedRowFieldIDsA.id29;
inline constexpr const auto& sale13Description = kFedRowFieldIDsA.id85;
inline constexpr const auto& sale14Description = kFedRowFieldIDsA.id92;
}  // namespace FedShortTermSales

// Federal Schedule D-1, long-term (kFormID_FedForm10). The long-term sales that do not fit on federal
// Schedule D.
struct FedRowFieldIDsB {
    // Repeats the numbers of the short-term page in a type of its own, so the two pages can change
    // independently. Row 14 is again 1 + 7 × 13 = 92.
    VXImmutableIdentifier id1{1};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id43{43};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id57{57};
    VXImmutableIdentifier id64{64};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id85{85};
    VXImmutableIdentifier id92{92};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id106{106};
    VXImmutableIdentifier id113{113};
    VXImmutableIdentifier id120{120};
    VXImmutableIdentifier id127{127};
    VXImmutableIdentifier id134{134};
    VXImmutableIdentifier id141{141};
    VXImmutableIdentifier id148{148};
    VXImmutableIdentifier id155{155};
    VXImmutableIdentifier id162{162};
    // One step beyond row 24, since 162 + 7 = 169. The short-term struct has no such member, so
    // the two are not interchangeable.
    VXImmutableIdentifier id169{169};
};
inline constexpr FedRowFieldIDsB kFedRowFieldIDsB;

namespace FedLongTermSales {
// Same names and numbers as in FedShortTermSales. The namespace tells the reader which page is
// meant, and the form has to be chosen to match, as the number alone can't show a mix-up.
inline constexpr const auto& sale1Description = kFedRowFieldIDsB.id1;
inline constexpr const auto& sale2Description = kFedRowFieldIDsB.id8;
inline constexpr const auto& sale4Description = kFedRowFieldIDsB.id22;
inline constexpr const auto& sale5Description = kFedRowFieldIDsB.id29;
inline constexpr const auto& sale13Description = kFedRowFieldIDsB.id85;
inline constexpr const auto& sale14Description = kFedRowFieldIDsB.id92;
}  // namespace FedLongTermSales

// Federal form 5 (kFormID_FedForm5). A source of capital gain distributions, totalled over its copies.
struct FedForm5FieldIDs {
    VXImmutableIdentifier id160{160};
};
inline constexpr FedForm5FieldIDs kFedForm5FieldIDs;

namespace FedForm5 {
// Names the field on a single copy. A total over the copies has to be formed by the code that
// reads it.
inline constexpr const auto& capitalGainDistributions = kFedForm5FieldIDs.id160;
}  // namespace FedForm5
