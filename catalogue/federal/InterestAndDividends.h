/*
 * Gives readable names to the numbered fields of five federal forms that carry interest and
 * dividends. For each form a struct holds the field numbers, a single constant object supplies
 * them, and a namespace refers to that object's members by meaning. The references are bound at
 * compile time and hold no numbers of their own. A field number has meaning only within its form,
 * and some numbers recur on another form with a different meaning, so a name must be used with the
 * form it was declared for.
 */
#pragma once

#include "catalogue/federal/FormIDs.h"

// Interest statement (kFormID_FedForm166). The interest received from one payer.
struct FedForm166FieldIDs {
    // A member's name repeats the number in its braces, and the two have to change together. The
    // compiler would accept id3{4}, and FedInterest::spouse would then carry the number that
    // belongs to joint.
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id77{77};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id83{83};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id53{53};
    VXImmutableIdentifier id54{54};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id79{79};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id27{27};
};
// With no initializer here, the numbers come from the braces in the struct. The inline keyword
// makes this one object for the whole program; without it each source file would have its own
// constant, and the inline references below would not name the same object everywhere.
inline constexpr FedForm166FieldIDs kFedForm166FieldIDs;

namespace FedInterest {
// The name is a reference to the member itself, so it carries 3 because id3 does. The object has
// to be defined above it for the binding to compile.
inline constexpr const auto& spouse = kFedForm166FieldIDs.id3;
inline constexpr const auto& joint = kFedForm166FieldIDs.id4;
inline constexpr const auto& useOtherPayerName = kFedForm166FieldIDs.id77;
inline constexpr const auto& payerName = kFedForm166FieldIDs.id9;
inline constexpr const auto& interest = kFedForm166FieldIDs.id10;
inline constexpr const auto& usInterest = kFedForm166FieldIDs.id12;
inline constexpr const auto& taxExemptInterest = kFedForm166FieldIDs.id48;
inline constexpr const auto& inStateTaxExempt = kFedForm166FieldIDs.id83;
// The first two of these are fields 17 and 18 but otherInterest3 is field 79, so the group cannot
// be reached by counting up from the first.
inline constexpr const auto& otherInterest1 = kFedForm166FieldIDs.id17;
inline constexpr const auto& otherInterest2 = kFedForm166FieldIDs.id18;
inline constexpr const auto& usPartOfInterest = kFedForm166FieldIDs.id53;
inline constexpr const auto& otherUSInterest = kFedForm166FieldIDs.id54;
inline constexpr const auto& otherPayerName = kFedForm166FieldIDs.id78;
inline constexpr const auto& otherInterest3 = kFedForm166FieldIDs.id79;
inline constexpr const auto& adjustsUSInterest = kFedForm166FieldIDs.id25;
inline constexpr const auto& adjustment = kFedForm166FieldIDs.id27;
}  // namespace FedInterest

// Dividend statement (kFormID_FedForm164). The dividends received from one payer.
struct FedForm164FieldIDs {
    // Fields 3 and 4 mean the same here as on the interest statement, but 54 does not: it is
    // paysExemptDividends here and otherUSInterest there.
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id54{54};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id40{40};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id41{41};
    VXImmutableIdentifier id52{52};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id32{32};
};
inline constexpr FedForm164FieldIDs kFedForm164FieldIDs;

namespace FedDividends {
inline constexpr const auto& spouse = kFedForm164FieldIDs.id3;
inline constexpr const auto& joint = kFedForm164FieldIDs.id4;
inline constexpr const auto& paysExemptDividends = kFedForm164FieldIDs.id54;
inline constexpr const auto& payerName = kFedForm164FieldIDs.id5;
inline constexpr const auto& ordinaryDividends = kFedForm164FieldIDs.id6;
// Named as a percentage, where forms 51 and 89 have usDividends instead, so the two kinds of field
// are not interchangeable.
inline constexpr const auto& usPercent = kFedForm164FieldIDs.id40;
inline constexpr const auto& gains1 = kFedForm164FieldIDs.id7;
inline constexpr const auto& gains2 = kFedForm164FieldIDs.id11;
inline constexpr const auto& exemptDividends = kFedForm164FieldIDs.id41;
inline constexpr const auto& inStateExempt = kFedForm164FieldIDs.id52;
inline constexpr const auto& restrictedStock = kFedForm164FieldIDs.id19;
inline constexpr const auto& adjustment = kFedForm164FieldIDs.id32;
}  // namespace FedDividends

// Federal form 51 (kFormID_FedForm51). A statement of both interest and dividends from one payer, in whole
// dollars.
struct FedForm51FieldIDs {
    VXImmutableIdentifier id209{209};
    VXImmutableIdentifier id367{367};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id341{341};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id381{381};
    VXImmutableIdentifier id383{383};
};
inline constexpr FedForm51FieldIDs kFedForm51FieldIDs;

namespace FedForm51 {
// These eight names recur in FedForm89 with other numbers: interest is 17 here and 15 there.
// Parallel code for the two forms can differ in the namespace alone, but using directives for both
// in one scope would make the names ambiguous.
inline constexpr const auto& taxExemptInterest = kFedForm51FieldIDs.id209;
// Unlike the interest and dividend statements, this form has no joint field beside the spouse one.
inline constexpr const auto& spouse = kFedForm51FieldIDs.id367;
inline constexpr const auto& payerName = kFedForm51FieldIDs.id5;
inline constexpr const auto& interest = kFedForm51FieldIDs.id17;
inline constexpr const auto& usInterest = kFedForm51FieldIDs.id341;
inline constexpr const auto& ordinaryDividends = kFedForm51FieldIDs.id18;
inline constexpr const auto& usDividends = kFedForm51FieldIDs.id381;
inline constexpr const auto& inStateTaxExempt = kFedForm51FieldIDs.id383;
}  // namespace FedForm51

// Federal form 89 (kFormID_FedForm89). A statement of both interest and dividends from one payer, in whole
// dollars.
struct FedForm89FieldIDs {
    // None of these numbers occurs on form 51, so the two structs cannot stand in for each other
    // although their fields match in meaning.
    VXImmutableIdentifier id130{130};
    VXImmutableIdentifier id146{146};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id139{139};
    VXImmutableIdentifier id16{16};
    VXImmutableIdentifier id151{151};
    VXImmutableIdentifier id153{153};
};
inline constexpr FedForm89FieldIDs kFedForm89FieldIDs;

namespace FedForm89 {
inline constexpr const auto& taxExemptInterest = kFedForm89FieldIDs.id130;
inline constexpr const auto& spouse = kFedForm89FieldIDs.id146;
inline constexpr const auto& payerName = kFedForm89FieldIDs.id9;
inline constexpr const auto& interest = kFedForm89FieldIDs.id15;
inline constexpr const auto& usInterest = kFedForm89FieldIDs.id139;
inline constexpr const auto& ordinaryDividends = kFedForm89FieldIDs.id16;
inline constexpr const auto& usDividends = kFedForm89FieldIDs.id151;
inline constexpr const auto& inStateTaxExempt = kFedForm89FieldIDs.id153;
}  // namespace FedForm89

// Federal Schedule B (kFormID_FedForm3). The federal schedule of interest and ordinary dividends.
struct FedForm3FieldIDs {
    VXImmutableIdentifier id68{68};
};
inline constexpr FedForm3FieldIDs kFedForm3FieldIDs;

namespace FedForm3 {
// Field 68 is the only one declared for the schedule; its interest and dividend totals have no
// identifier here.
inline constexpr const auto& excludedBondInterest = kFedForm3FieldIDs.id68;
}  // namespace FedForm3
