#pragma once

#include "catalogue/federal/FormIDs.h"

// Federal Schedule A (kFormID_FedForm2). The federal itemized deductions.
struct FedForm2FieldIDs {
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id44668{44668};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id170{170};
    VXImmutableIdentifier id43{43};
    VXImmutableIdentifier id44{44};
    VXImmutableIdentifier id45{45};
};
inline constexpr FedForm2FieldIDs kFedForm2FieldIDs;

namespace FedItemized {
inline constexpr const auto& medicalExpenses = kFedForm2FieldIDs.id7;
inline constexpr const auto& medicalDeduction = kFedForm2FieldIDs.id9;
inline constexpr const auto& mortgageInsurancePremiums = kFedForm2FieldIDs.id44668;
inline constexpr const auto& interestPaid = kFedForm2FieldIDs.id38;
inline constexpr const auto& giftsToCharity = kFedForm2FieldIDs.id44;
inline constexpr const auto& casualtyLosses = kFedForm2FieldIDs.id45;
}  // namespace FedItemized

// Federal Schedule C (kFormID_FedForm7). The profit or loss of one business other than a farm.
struct FedForm7FieldIDs {
    VXImmutableIdentifier id175{175};
    VXImmutableIdentifier id176{176};
    VXImmutableIdentifier id183{183};
};
inline constexpr FedForm7FieldIDs kFedForm7FieldIDs;

namespace FedBusiness {
inline constexpr const auto& taxpayer = kFedForm7FieldIDs.id175;
inline constexpr const auto& spouse = kFedForm7FieldIDs.id176;
inline constexpr const auto& grossReceipts = kFedForm7FieldIDs.id183;
}  // namespace FedBusiness

// Federal Schedule F (kFormID_FedForm16). The profit or loss of one farm.
struct FedForm16FieldIDs {
    VXImmutableIdentifier id122{122};
    VXImmutableIdentifier id123{123};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id71{71};
};
inline constexpr FedForm16FieldIDs kFedForm16FieldIDs;

namespace FedFarm {
inline constexpr const auto& taxpayer = kFedForm16FieldIDs.id122;
inline constexpr const auto& spouse = kFedForm16FieldIDs.id123;

// The income lines that make up gross receipts
inline constexpr const auto& receipts1 = kFedForm16FieldIDs.id19;
inline constexpr const auto& receipts2 = kFedForm16FieldIDs.id22;
inline constexpr const auto& receipts3 = kFedForm16FieldIDs.id23;
inline constexpr const auto& receipts4 = kFedForm16FieldIDs.id25;
inline constexpr const auto& receipts5 = kFedForm16FieldIDs.id27;
inline constexpr const auto& receipts6 = kFedForm16FieldIDs.id30;
inline constexpr const auto& receipts7 = kFedForm16FieldIDs.id34;

// Totals
inline constexpr const auto& grossIncome = kFedForm16FieldIDs.id36;
inline constexpr const auto& totalExpenses = kFedForm16FieldIDs.id71;
}  // namespace FedFarm

// Federal form 28 (kFormID_FedForm28). A federal form whose amount, totalled over its copies, marks a box of
// the information worksheet.
struct FedForm28FieldIDs {
    VXImmutableIdentifier id19{19};
};
inline constexpr FedForm28FieldIDs kFedForm28FieldIDs;

// Federal form 31 (kFormID_FedForm31). A dated amount that counts toward the yearly limit of 25,000 for 2003
// to 2009.
struct FedForm31FieldIDs {
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id135{135};
};
inline constexpr FedForm31FieldIDs kFedForm31FieldIDs;

namespace FedForm31 {
inline constexpr const auto& date = kFedForm31FieldIDs.id3;
inline constexpr const auto& amount = kFedForm31FieldIDs.id135;
}  // namespace FedForm31

// Federal form 38 (kFormID_FedForm38). A federal form with one amount that the information worksheet repeats.
struct FedForm38FieldIDs {
    VXImmutableIdentifier id57{57};
};
inline constexpr FedForm38FieldIDs kFedForm38FieldIDs;

// Form 4972 (kFormID_FedForm39). The federal tax on one filer's lump-sum distribution.
struct FedForm39FieldIDs {
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id121{121};
    VXImmutableIdentifier id129{129};
};
inline constexpr FedForm39FieldIDs kFedForm39FieldIDs;

namespace FedForm39 {
inline constexpr const auto& capitalGainPart = kFedForm39FieldIDs.id14;
inline constexpr const auto& ordinaryIncomePart = kFedForm39FieldIDs.id121;
inline constexpr const auto& federalEstateTax = kFedForm39FieldIDs.id129;
}  // namespace FedForm39

// Federal form 40 (kFormID_FedForm40). The parts of the federal additional tax on retirement plans that
// Wisconsin leaves out.
struct FedForm40FieldIDs {
    VXImmutableIdentifier id245{245};
    VXImmutableIdentifier id11334{11334};
};
inline constexpr FedForm40FieldIDs kFedForm40FieldIDs;

namespace FedForm40 {
inline constexpr const auto& excludedTax1 = kFedForm40FieldIDs.id245;
inline constexpr const auto& excludedTax2 = kFedForm40FieldIDs.id11334;
}  // namespace FedForm40

// Form 8814 (kFormID_Fed8814). A parent's election to report one child's interest and dividends.
struct Fed8814FieldIDs {
    VXImmutableIdentifier id16{16};
    VXImmutableIdentifier id48{48};
};
inline constexpr Fed8814FieldIDs kFed8814FieldIDs;

namespace Fed8814 {
inline constexpr const auto& childIncome = kFed8814FieldIDs.id16;
inline constexpr const auto& capitalGainDistributions = kFed8814FieldIDs.id48;
}  // namespace Fed8814

// Federal form 57 (kFormID_FedForm57). The amounts behind several lines of Form 1040.
struct FedForm57FieldIDs {
    VXImmutableIdentifier id267{267};
    VXImmutableIdentifier id81{81};
    VXImmutableIdentifier id90{90};
    VXImmutableIdentifier id91{91};
    VXImmutableIdentifier id97{97};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id49{49};
    VXImmutableIdentifier id122{122};
    VXImmutableIdentifier id279{279};
    VXImmutableIdentifier id136{136};
    VXImmutableIdentifier id253{253};
    VXImmutableIdentifier id324{324};
};
inline constexpr FedForm57FieldIDs kFedForm57FieldIDs;

namespace FedForm57 {
inline constexpr const auto& netOperatingLoss2 = kFedForm57FieldIDs.id97;
inline constexpr const auto& netOperatingLoss1 = kFedForm57FieldIDs.id98;
inline constexpr const auto& form8885Amount = kFedForm57FieldIDs.id324;
inline constexpr const auto& otherEarnedIncome1 = kFedForm57FieldIDs.id81;
inline constexpr const auto& otherEarnedIncome2 = kFedForm57FieldIDs.id90;
inline constexpr const auto& otherEarnedIncome3 = kFedForm57FieldIDs.id91;
inline constexpr const auto& otherAdjustment1 = kFedForm57FieldIDs.id49;
inline constexpr const auto& otherAdjustment2 = kFedForm57FieldIDs.id122;
inline constexpr const auto& otherAdjustment3 = kFedForm57FieldIDs.id279;
inline constexpr const auto& otherRetirementTax1 = kFedForm57FieldIDs.id136;
inline constexpr const auto& otherRetirementTax2 = kFedForm57FieldIDs.id253;
}  // namespace FedForm57

// Federal form 71 (kFormID_FedForm71). The social security benefits of a filer of Form 1040EZ.
struct FedForm71FieldIDs {
    VXImmutableIdentifier id10{10};
};
inline constexpr FedForm71FieldIDs kFedForm71FieldIDs;

namespace FedForm71 {
inline constexpr const auto& socialSecurityBenefits = kFedForm71FieldIDs.id10;
}  // namespace FedForm71

// Federal form 126 (kFormID_FedForm126). A dated amount that counts toward the yearly limit of 25,000 for
// 2003 to 2009.
struct FedForm126FieldIDs {
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id36{36};
};
inline constexpr FedForm126FieldIDs kFedForm126FieldIDs;

namespace FedForm126 {
inline constexpr const auto& date = kFedForm126FieldIDs.id33;
inline constexpr const auto& amount = kFedForm126FieldIDs.id36;
}  // namespace FedForm126

// Federal form 181 (kFormID_FedForm181). The parts of wages that do not count toward a dependent's standard
// deduction.
struct FedForm181FieldIDs {
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id19{19};
};
inline constexpr FedForm181FieldIDs kFedForm181FieldIDs;

namespace FedForm181 {
inline constexpr const auto& excludedWages1 = kFedForm181FieldIDs.id18;
inline constexpr const auto& excludedWages2 = kFedForm181FieldIDs.id19;
}  // namespace FedForm181

// Form 8889 (kFormID_FedForm10297). Health savings accounts: copy 1 is the taxpayer's, copy 2 the spouse's.
struct FedForm10297FieldIDs {
    VXImmutableIdentifier id10201{10201};
};
inline constexpr FedForm10297FieldIDs kFedForm10297FieldIDs;

namespace FedForm10297 {
inline constexpr const auto& employerContributions = kFedForm10297FieldIDs.id10201;
}  // namespace FedForm10297
