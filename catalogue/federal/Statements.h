/*
 * Gives names to the fields of five kinds of income statement and decides which filer a 1099-G
 * belongs to. Each form has a struct of numbered identifiers, one constexpr object of it and a
 * namespace of references that bind to that object and so must follow it. State figures come in
 * numbered slots, four on the W-2 and two each on the 1099-R and 1099-MISC, while the W-2G and
 * 1099-G have a single unnumbered set. Names such as state1Code recur across the namespaces and
 * need their qualifier. The ownership test reads its statement through a FormView.
 */
#pragma once

#include "catalogue/federal/FormIDs.h"
#include "host/data/FormView.h"

// Form W-2 (kFormID_FedW2). The wage and tax statement of one employer.
struct FedW2FieldIDs {
    // Identifiers are distinct only within a form: 21 is the wages here and is also a member of
    // Fed1099MiscFieldIDs. Use an identifier only with the form whose namespace it comes from,
    // since the type is the same for all of them and the compiler cannot tell them apart.
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id107{107};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id97{97};
    VXImmutableIdentifier id100{100};
    VXImmutableIdentifier id102{102};
    VXImmutableIdentifier id27781{27781};
    VXImmutableIdentifier id27782{27782};
    VXImmutableIdentifier id27783{27783};
    VXImmutableIdentifier id27784{27784};
    VXImmutableIdentifier id27786{27786};
    VXImmutableIdentifier id27787{27787};
    VXImmutableIdentifier id27788{27788};
    VXImmutableIdentifier id27789{27789};
    VXImmutableIdentifier id27790{27790};
    VXImmutableIdentifier id27791{27791};
    VXImmutableIdentifier id27793{27793};
    VXImmutableIdentifier id27794{27794};
};
// Being constexpr, the object is complete at compile time, so the identifiers can be used even
// while other global objects are still being initialized.
inline constexpr FedW2FieldIDs kFedW2FieldIDs;

namespace FedW2 {
inline constexpr const auto& wages = kFedW2FieldIDs.id21;
// Slot 2 is slot 1 plus 65 for the code (34 and 99), wages (33 and 98), tax withheld (32 and 97),
// local tax (35 and 100) and locality (37 and 102). The employer ID is the exception, 8 and 107,
// so the step cannot be applied to the whole slot.
inline constexpr const auto& state1Code = kFedW2FieldIDs.id34;
inline constexpr const auto& state1EmployerID = kFedW2FieldIDs.id8;
inline constexpr const auto& state1Wages = kFedW2FieldIDs.id33;
inline constexpr const auto& state1TaxWithheld = kFedW2FieldIDs.id32;
inline constexpr const auto& state1LocalTax = kFedW2FieldIDs.id35;
inline constexpr const auto& state1Locality = kFedW2FieldIDs.id37;
inline constexpr const auto& state2Code = kFedW2FieldIDs.id99;
inline constexpr const auto& state2EmployerID = kFedW2FieldIDs.id107;
inline constexpr const auto& state2Wages = kFedW2FieldIDs.id98;
inline constexpr const auto& state2TaxWithheld = kFedW2FieldIDs.id97;
inline constexpr const auto& state2LocalTax = kFedW2FieldIDs.id100;
inline constexpr const auto& state2Locality = kFedW2FieldIDs.id102;
// Slot 4 is slot 3 plus 7 throughout, for example 27781 and 27788 for the code. Within a slot the
// number after the tax withheld is skipped, 27785 here and 27792 in slot 4, so the local tax is
// two above the withholding. Wages come below the withholding here, 27783 and 27784, but above it
// in slots 1 and 2.
inline constexpr const auto& state3Code = kFedW2FieldIDs.id27781;
inline constexpr const auto& state3EmployerID = kFedW2FieldIDs.id27782;
inline constexpr const auto& state3Wages = kFedW2FieldIDs.id27783;
inline constexpr const auto& state3TaxWithheld = kFedW2FieldIDs.id27784;
inline constexpr const auto& state3LocalTax = kFedW2FieldIDs.id27786;
inline constexpr const auto& state3Locality = kFedW2FieldIDs.id27787;
inline constexpr const auto& state4Code = kFedW2FieldIDs.id27788;
inline constexpr const auto& state4EmployerID = kFedW2FieldIDs.id27789;
inline constexpr const auto& state4Wages = kFedW2FieldIDs.id27790;
inline constexpr const auto& state4TaxWithheld = kFedW2FieldIDs.id27791;
inline constexpr const auto& state4LocalTax = kFedW2FieldIDs.id27793;
inline constexpr const auto& state4Locality = kFedW2FieldIDs.id27794;
}  // namespace FedW2

// Form W-2G (kFormID_FedW2G). A statement of gambling winnings.
struct FedW2GFieldIDs {
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id25{25};
};
inline constexpr FedW2GFieldIDs kFedW2GFieldIDs;

namespace FedW2G {
inline constexpr const auto& winnings = kFedW2GFieldIDs.id12;
// The code has the higher number, 28, and the tax withheld the lower, 25.
inline constexpr const auto& stateCode = kFedW2GFieldIDs.id28;
inline constexpr const auto& stateTaxWithheld = kFedW2GFieldIDs.id25;
}  // namespace FedW2G

// Form 1099-R (kFormID_Fed1099R). A statement of distributions from a pension, annuity or retirement plan.
struct Fed1099RFieldIDs {
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id134{134};
    VXImmutableIdentifier id168{168};
    VXImmutableIdentifier id169{169};
    VXImmutableIdentifier id171{171};
    VXImmutableIdentifier id64{64};
    VXImmutableIdentifier id65{65};
    VXImmutableIdentifier id172{172};
    VXImmutableIdentifier id173{173};
};
inline constexpr Fed1099RFieldIDs kFed1099RFieldIDs;

namespace Fed1099R {
inline constexpr const auto& grossDistribution = kFed1099RFieldIDs.id4;
// The withholding is declared before the state code in this form, the other way round from the
// W-2. No single offset leads from one slot to the other: the withholding goes from 30 to 168,
// which is 138, but the distribution from 134 to 171, which is 37.
inline constexpr const auto& state1TaxWithheld = kFed1099RFieldIDs.id30;
inline constexpr const auto& state1Code = kFed1099RFieldIDs.id33;
inline constexpr const auto& state1Distribution = kFed1099RFieldIDs.id134;
inline constexpr const auto& state2TaxWithheld = kFed1099RFieldIDs.id168;
inline constexpr const auto& state2Code = kFed1099RFieldIDs.id169;
inline constexpr const auto& state2Distribution = kFed1099RFieldIDs.id171;
// The local figures of slot 1 stand after the state figures of slot 2, so the position in the list
// does not tell the slot; the name does.
inline constexpr const auto& state1LocalTax = kFed1099RFieldIDs.id64;
inline constexpr const auto& state1Locality = kFed1099RFieldIDs.id65;
inline constexpr const auto& state2LocalTax = kFed1099RFieldIDs.id172;
inline constexpr const auto& state2Locality = kFed1099RFieldIDs.id173;
}  // namespace Fed1099R

// Form 1099-G (kFormID_Fed1099G). A statement of unemployment compensation and other government payments.
struct Fed1099GFieldIDs {
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id26{26};
    // The members 20719 to 20722 have no alias and are reached through kFed1099GFieldIDs.
    VXImmutableIdentifier id20719{20719};
    VXImmutableIdentifier id20720{20720};
    VXImmutableIdentifier id20721{20721};
    VXImmutableIdentifier id20722{20722};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id40{40};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id24555{24555};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id16{16};
};
inline constexpr Fed1099GFieldIDs kFed1099GFieldIDs;

namespace Fed1099G {
inline constexpr const auto& recipientSSN = kFed1099GFieldIDs.id5;
// isTaxpayers does not read this box, so marking or clearing it leaves that function's answer
// unchanged.
inline constexpr const auto& taxpayer = kFed1099GFieldIDs.id22;
inline constexpr const auto& spouse = kFed1099GFieldIDs.id23;

// Payer
inline constexpr const auto& payerName = kFed1099GFieldIDs.id10;
inline constexpr const auto& payerStreet = kFed1099GFieldIDs.id30;
inline constexpr const auto& payerCity = kFed1099GFieldIDs.id31;
// Three fields of this form concern a state. This one (32) and recipientState (38) belong to
// addresses, while stateCode (17) stands with the state tax withheld.
inline constexpr const auto& payerState = kFed1099GFieldIDs.id32;
inline constexpr const auto& payerZip = kFed1099GFieldIDs.id33;
inline constexpr const auto& payerPhone = kFed1099GFieldIDs.id34;
inline constexpr const auto& payerID = kFed1099GFieldIDs.id26;

// Recipient
inline constexpr const auto& recipientStreet = kFed1099GFieldIDs.id35;
inline constexpr const auto& recipientCity = kFed1099GFieldIDs.id37;
inline constexpr const auto& recipientState = kFed1099GFieldIDs.id38;
inline constexpr const auto& recipientZip = kFed1099GFieldIDs.id39;

// Amounts
inline constexpr const auto& unemployment = kFed1099GFieldIDs.id11;
// The code is 17 and the tax withheld 16, so the pair is declared against the order of its
// numbers.
inline constexpr const auto& stateCode = kFed1099GFieldIDs.id17;
inline constexpr const auto& stateTaxWithheld = kFed1099GFieldIDs.id16;

// Whose statement it is, as the host's wage and withholding totals take it: the spouse's when the spouse's
// box is marked, and otherwise the taxpayer's, even when neither box is.
inline bool isTaxpayers(const DataMgmt::FormView& statement) {
    // Here spouse is Fed1099G::spouse, identifier 23. If both boxes are marked the result is
    // false, as with the spouse's alone; the taxpayer's box alone gives true. Every statement thus
    // falls to exactly one filer, and a caller adding up both filers counts none twice.
    return !statement.xMarked(spouse);
}
}  // namespace Fed1099G

// Form 1099-MISC (kFormID_Fed1099Misc). A statement of miscellaneous income.
struct Fed1099MiscFieldIDs {
    // Has no alias below; it is reached as kFed1099MiscFieldIDs.id21.
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id45{45};
    VXImmutableIdentifier id46{46};
    VXImmutableIdentifier id132{132};
    VXImmutableIdentifier id133{133};
};
inline constexpr Fed1099MiscFieldIDs kFed1099MiscFieldIDs;

namespace Fed1099Misc {
// In both slots the tax withheld is one below the state code, 45 and 46, then 132 and 133. Slot 2
// is slot 1 plus 87.
inline constexpr const auto& state1TaxWithheld = kFed1099MiscFieldIDs.id45;
inline constexpr const auto& state1Code = kFed1099MiscFieldIDs.id46;
inline constexpr const auto& state2TaxWithheld = kFed1099MiscFieldIDs.id132;
inline constexpr const auto& state2Code = kFed1099MiscFieldIDs.id133;
}  // namespace Fed1099Misc
