/*
 * Names the questions and answers of the residence questionnaire, from the opening question on
 * whether it applies to the last one on property. The struct holds the numbers in near page order,
 * and the LegalResidence references give them meaning, group by group. Most questions take two or
 * three neighbouring fields: the answer, then a date, then a reason. That layout is regular only
 * within a group, so check the names before relying on an offset.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Legal residence questionnaire (kFormID_WILegalResidence). The questions on a change of legal residence that
// go with Form 1NPR.
struct WILegalResidenceFieldIDs {
    // The one member named for its role rather than its number; identifier 1 is therefore taken
    // although no id1 appears.
    VXImmutableIdentifier wilrqStatus{1};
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
    // 24 and 25 have no member, and 29 and 30 are skipped a little further on. Code that walks the
    // numbers from 2 to 77 would pass through values not declared here.
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id33{33};
    // Declared ahead of id34, out of numeric order. Neither of them, nor id36, has an alias, so
    // these three are named through kWILegalResidenceFieldIDs.
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id40{40};
    VXImmutableIdentifier id41{41};
    VXImmutableIdentifier id42{42};
    VXImmutableIdentifier id43{43};
    VXImmutableIdentifier id44{44};
    VXImmutableIdentifier id45{45};
    VXImmutableIdentifier id46{46};
    VXImmutableIdentifier id47{47};
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id49{49};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id51{51};
    VXImmutableIdentifier id52{52};
    VXImmutableIdentifier id53{53};
    VXImmutableIdentifier id54{54};
    VXImmutableIdentifier id55{55};
    VXImmutableIdentifier id56{56};
    VXImmutableIdentifier id57{57};
    VXImmutableIdentifier id58{58};
    VXImmutableIdentifier id59{59};
    VXImmutableIdentifier id60{60};
    VXImmutableIdentifier id61{61};
    VXImmutableIdentifier id62{62};
    VXImmutableIdentifier id63{63};
    VXImmutableIdentifier id64{64};
    VXImmutableIdentifier id65{65};
    VXImmutableIdentifier id66{66};
    VXImmutableIdentifier id67{67};
    VXImmutableIdentifier id68{68};
    VXImmutableIdentifier id69{69};
    VXImmutableIdentifier id70{70};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id72{72};
    VXImmutableIdentifier id73{73};
    VXImmutableIdentifier id74{74};
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id76{76};
    VXImmutableIdentifier id77{77};
};
// The references below bind to members of this object and not to copies, so a number changed in
// the struct reaches every use of its alias after a rebuild.
inline constexpr WILegalResidenceFieldIDs kWILegalResidenceFieldIDs;

namespace LegalResidence {
inline constexpr const auto& wilrqStatus = kWILegalResidenceFieldIDs.wilrqStatus;
inline constexpr const auto& appliesYes = kWILegalResidenceFieldIDs.id2;
// The opening question has a field for each answer, 2 for Yes and 3 for No, whereas the later
// questions, such as familyMoved, are named by a single field.
inline constexpr const auto& appliesNo = kWILegalResidenceFieldIDs.id3;

// Page header
inline constexpr const auto& taxpayerName = kWILegalResidenceFieldIDs.id4;
// The header aliases share their names with those of InterestSummary but not their numbers: the
// taxpayer's SSN is 5 here and 28 there. The namespace prefix is what keeps the two forms apart.
inline constexpr const auto& taxpayerSSN = kWILegalResidenceFieldIDs.id5;
inline constexpr const auto& spouseName = kWILegalResidenceFieldIDs.id6;
inline constexpr const auto& spouseSSN = kWILegalResidenceFieldIDs.id7;

// Legal residence during the year
inline constexpr const auto& fullYearResidentDetail = kWILegalResidenceFieldIDs.id8;
// In this group the detail field comes before the box it belongs to: detail 8 and box 9, then 10
// and 11, 12 and 13, 14 and 15. Elsewhere on the form the answer comes first.
inline constexpr const auto& fullYearResident = kWILegalResidenceFieldIDs.id9;
inline constexpr const auto& movedAwayDetail = kWILegalResidenceFieldIDs.id10;
inline constexpr const auto& movedAway = kWILegalResidenceFieldIDs.id11;
inline constexpr const auto& movedBackDetail = kWILegalResidenceFieldIDs.id12;
inline constexpr const auto& movedBack = kWILegalResidenceFieldIDs.id13;
inline constexpr const auto& movedInDetail = kWILegalResidenceFieldIDs.id14;
inline constexpr const auto& movedIn = kWILegalResidenceFieldIDs.id15;
inline constexpr const auto& formerState = kWILegalResidenceFieldIDs.id16;
// Moving in takes two further fields, formerState at 16 and this date at 17, which push the
// nonresident pair to 18 and 19.
inline constexpr const auto& movedInDate = kWILegalResidenceFieldIDs.id17;
inline constexpr const auto& nonresidentDetail = kWILegalResidenceFieldIDs.id18;
inline constexpr const auto& nonresident = kWILegalResidenceFieldIDs.id19;
inline constexpr const auto& stateOfResidence = kWILegalResidenceFieldIDs.id20;

// The move from Wisconsin
inline constexpr const auto& moveDate = kWILegalResidenceFieldIDs.id21;
inline constexpr const auto& intendedToReturn = kWILegalResidenceFieldIDs.id22;
// Holds when the filer meant to return, which has a meaning only alongside intendedToReturn.
inline constexpr const auto& intendedToReturnWhen = kWILegalResidenceFieldIDs.id23;
inline constexpr const auto& establishedResidence = kWILegalResidenceFieldIDs.id26;
inline constexpr const auto& newState = kWILegalResidenceFieldIDs.id27;
inline constexpr const auto& newResidenceDate = kWILegalResidenceFieldIDs.id28;
inline constexpr const auto& familyMoved = kWILegalResidenceFieldIDs.id31;
inline constexpr const auto& familyMovedDate = kWILegalResidenceFieldIDs.id32;
inline constexpr const auto& jobStartDate = kWILegalResidenceFieldIDs.id33;
// The number jumps from jobStartDate at 33 to 37 because 34, 35 and 36 are the members without an
// alias.
inline constexpr const auto& jobExplanation = kWILegalResidenceFieldIDs.id37;

// Ties to the new state
inline constexpr const auto& registeredToVote = kWILegalResidenceFieldIDs.id38;
// The five questions in this group take three fields each, the answer, the date and the reason why
// not, so the answers lie 3 apart: 38, 41, 44, 47 and 50.
inline constexpr const auto& registeredToVoteDate = kWILegalResidenceFieldIDs.id39;
inline constexpr const auto& registeredToVoteWhyNot = kWILegalResidenceFieldIDs.id40;
inline constexpr const auto& purchasedHome = kWILegalResidenceFieldIDs.id41;
inline constexpr const auto& purchasedHomeDate = kWILegalResidenceFieldIDs.id42;
inline constexpr const auto& purchasedHomeWhyNot = kWILegalResidenceFieldIDs.id43;
inline constexpr const auto& obtainedLicense = kWILegalResidenceFieldIDs.id44;
inline constexpr const auto& obtainedLicenseDate = kWILegalResidenceFieldIDs.id45;
inline constexpr const auto& obtainedLicenseWhyNot = kWILegalResidenceFieldIDs.id46;
inline constexpr const auto& registeredVehicle = kWILegalResidenceFieldIDs.id47;
inline constexpr const auto& registeredVehicleDate = kWILegalResidenceFieldIDs.id48;
inline constexpr const auto& registeredVehicleWhyNot = kWILegalResidenceFieldIDs.id49;
inline constexpr const auto& filedResidentReturns = kWILegalResidenceFieldIDs.id50;
// The middle field of this last set holds years rather than a date, so code that treats every
// middle field of the group as a date would misread it.
inline constexpr const auto& filedResidentReturnsYears = kWILegalResidenceFieldIDs.id51;
inline constexpr const auto& filedResidentReturnsWhyNot = kWILegalResidenceFieldIDs.id52;

// Ties kept to Wisconsin
inline constexpr const auto& workedInWisconsin = kWILegalResidenceFieldIDs.id53;
// Ties to Wisconsin have no reason field, so the spacing drops from 3 to 2: answers at 53, 55, 57,
// 59 and 61, each followed by its date.
inline constexpr const auto& workedInWisconsinDate = kWILegalResidenceFieldIDs.id54;
inline constexpr const auto& purchasedPlates = kWILegalResidenceFieldIDs.id55;
inline constexpr const auto& purchasedPlatesDate = kWILegalResidenceFieldIDs.id56;
inline constexpr const auto& renewedLicense = kWILegalResidenceFieldIDs.id57;
inline constexpr const auto& renewedLicenseDate = kWILegalResidenceFieldIDs.id58;
inline constexpr const auto& votedInWisconsin = kWILegalResidenceFieldIDs.id59;
inline constexpr const auto& votedInWisconsinDate = kWILegalResidenceFieldIDs.id60;
inline constexpr const auto& attendedSchools = kWILegalResidenceFieldIDs.id61;
inline constexpr const auto& attendedSchoolsDate = kWILegalResidenceFieldIDs.id62;
inline constexpr const auto& sportingLicense = kWILegalResidenceFieldIDs.id63;
inline constexpr const auto& sportingLicenseDate = kWILegalResidenceFieldIDs.id64;
// The sporting license breaks the pairs with two extra fields, type at 65 and county at 66, so the
// next question starts at 67 and not at 65.
inline constexpr const auto& sportingLicenseType = kWILegalResidenceFieldIDs.id65;
inline constexpr const auto& sportingLicenseCounty = kWILegalResidenceFieldIDs.id66;
inline constexpr const auto& listedForInsurance = kWILegalResidenceFieldIDs.id67;
// This question and listedForInsurance before it are single fields without a date, so 68 is an
// answer and not the date for 67.
inline constexpr const auto& listedInWill = kWILegalResidenceFieldIDs.id68;
inline constexpr const auto& listedInProceedings = kWILegalResidenceFieldIDs.id69;
inline constexpr const auto& listedInProceedingsDate = kWILegalResidenceFieldIDs.id70;
inline constexpr const auto& tradeLicense = kWILegalResidenceFieldIDs.id71;
inline constexpr const auto& tradeLicenseDate = kWILegalResidenceFieldIDs.id72;
// One explanation field closes the group; it is not tied by name to any single question above.
inline constexpr const auto& tiesExplanation = kWILegalResidenceFieldIDs.id73;

// Wisconsin property
inline constexpr const auto& ownedHome = kWILegalResidenceFieldIDs.id74;
inline constexpr const auto& disposedOfHome = kWILegalResidenceFieldIDs.id75;
inline constexpr const auto& disposedOfHomeDate = kWILegalResidenceFieldIDs.id76;
// The disposal question returns to the three-field layout, answer 75, date 76 and reason 77, while
// ownedHome at 74 stands alone before it.
inline constexpr const auto& disposedOfHomeWhyNot = kWILegalResidenceFieldIDs.id77;
}  // namespace LegalResidence
