/*
 * Binds readable names to the numeric field identifiers of two federal forms, the information
 * worksheet and Schedule EIC, so that other code can refer to a field without writing its number.
 * For each form a struct holds the numbers, one constexpr object of that struct gives them static
 * storage, and a namespace holds references into the object. A name therefore leads through its
 * reference to a member and its number, with no copy and nothing that changes at run time. A
 * number has meaning only together with its form: 25, 27, 28 and 29 occur in both.
 */
#pragma once

#include "catalogue/federal/FormIDs.h"

// Federal information worksheet (kFormID_FedInfo). The personal data of the filers as the federal return
// knows them.
struct FedInfoFieldIDs {
    // The number comes from the initializer, not from the member's position, so the order of the
    // members does not matter to the aliases. The digits stand both in the name and in the braces,
    // and the compiler does not compare the two, so they have to be changed together.
    VXImmutableIdentifier id624{624};
    VXImmutableIdentifier id625{625};
    VXImmutableIdentifier id626{626};
    VXImmutableIdentifier id17994{17994};
    VXImmutableIdentifier id17995{17995};
    // Members without a name in namespace FedInfo, such as this one, are reached through the
    // object, as kFedInfoFieldIDs.id25.
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id765{765};
    VXImmutableIdentifier id766{766};
    VXImmutableIdentifier id711{711};
    VXImmutableIdentifier id712{712};
    VXImmutableIdentifier id789{789};
    VXImmutableIdentifier id790{790};
    VXImmutableIdentifier id791{791};
    VXImmutableIdentifier id792{792};
    VXImmutableIdentifier id1108{1108};
    VXImmutableIdentifier id1109{1109};
    VXImmutableIdentifier id52442{52442};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id478{478};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id6{6};
    // Named by a word where the other members of this struct carry their number. The identifier is
    // 736, so a search for id736 does not lead here.
    VXImmutableIdentifier careOf{736};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id671{671};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id557{557};
    VXImmutableIdentifier id558{558};
    VXImmutableIdentifier id493{493};
    VXImmutableIdentifier id673{673};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id13447{13447};
    VXImmutableIdentifier id486{486};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id450{450};
    VXImmutableIdentifier id536{536};
    VXImmutableIdentifier id70126{70126};
    VXImmutableIdentifier id392{392};
    VXImmutableIdentifier id391{391};
    VXImmutableIdentifier id393{393};
    VXImmutableIdentifier id394{394};
    VXImmutableIdentifier id675{675};
    VXImmutableIdentifier id43844{43844};
    VXImmutableIdentifier id43845{43845};
    VXImmutableIdentifier id679{679};
    VXImmutableIdentifier id43846{43846};
    VXImmutableIdentifier id43847{43847};
    VXImmutableIdentifier id683{683};
    VXImmutableIdentifier id43848{43848};
    VXImmutableIdentifier id43849{43849};
};
// Needs no initializer because every member of the struct has its own. It must stand above
// namespace FedInfo, whose constexpr references bind to its members. Being inline, it is one
// object across all translation units, so an alias refers to the same member wherever it is used.
inline constexpr FedInfoFieldIDs kFedInfoFieldIDs;

namespace FedInfo {
// Balance, as written in a return header
inline constexpr const auto& refund = kFedInfoFieldIDs.id17994;
// The balance is two identifiers, 17994 for a refund and 17995 for an amount owed, and not one
// signed figure.
inline constexpr const auto& amountOwed = kFedInfoFieldIDs.id17995;

// Filing answers
inline constexpr const auto& taxpayerDeceased = kFedInfoFieldIDs.id1108;
inline constexpr const auto& spouseDeceased = kFedInfoFieldIDs.id1109;
inline constexpr const auto& cancellationOfDebt = kFedInfoFieldIDs.id52442;

// Names and address
inline constexpr const auto& taxpayerSuffix = kFedInfoFieldIDs.id5;
// The name parts are not numbered in step. The spouse has 2 for the first name, 478 for the middle
// initial, 4 for the last name and 6 for the suffix, while 5 in between is the taxpayer's suffix.
inline constexpr const auto& spouseFirstName = kFedInfoFieldIDs.id2;
inline constexpr const auto& spouseMiddleInitial = kFedInfoFieldIDs.id478;
inline constexpr const auto& spouseLastName = kFedInfoFieldIDs.id4;
inline constexpr const auto& spouseSuffix = kFedInfoFieldIDs.id6;
inline constexpr const auto& careOf = kFedInfoFieldIDs.careOf;
inline constexpr const auto& street = kFedInfoFieldIDs.id20;
inline constexpr const auto& apartment = kFedInfoFieldIDs.id21;
inline constexpr const auto& state = kFedInfoFieldIDs.id23;
inline constexpr const auto& phone = kFedInfoFieldIDs.id671;

// The filers
inline constexpr const auto& taxpayerSSN = kFedInfoFieldIDs.id7;
// The spouse's number is the taxpayer's plus one for the SSN (7 and 8), the date of birth (9 and
// 10) and the date of death (557 and 558). The dependent answers break this with 29 and 450, so
// never compute one filer's identifier from the other's.
inline constexpr const auto& spouseSSN = kFedInfoFieldIDs.id8;
inline constexpr const auto& taxpayerDateOfBirth = kFedInfoFieldIDs.id9;
inline constexpr const auto& spouseDateOfBirth = kFedInfoFieldIDs.id10;
inline constexpr const auto& taxpayerDateOfDeath = kFedInfoFieldIDs.id557;
inline constexpr const auto& spouseDateOfDeath = kFedInfoFieldIDs.id558;
inline constexpr const auto& livedApartAllYear = kFedInfoFieldIDs.id673;
inline constexpr const auto& taxpayerIsDependent = kFedInfoFieldIDs.id29;
inline constexpr const auto& spouseIsDependent = kFedInfoFieldIDs.id450;

// Direct deposit
inline constexpr const auto& directDeposit = kFedInfoFieldIDs.id536;
inline constexpr const auto& accountNotForState = kFedInfoFieldIDs.id70126;
inline constexpr const auto& routingNumber = kFedInfoFieldIDs.id392;
// The account number is 391 and the routing number 392, the reverse of the order in which they are
// declared. Both have the same type, so a swap would still compile.
inline constexpr const auto& accountNumber = kFedInfoFieldIDs.id391;
inline constexpr const auto& checking = kFedInfoFieldIDs.id393;
inline constexpr const auto& savings = kFedInfoFieldIDs.id394;

// States lived in: Full-year resident, Part-year resident or Nonresident
inline constexpr const auto& residency1State = kFedInfoFieldIDs.id675;
// The three residency slots are regular. Slot n has its state at 675 + 4(n - 1), the taxpayer's
// answer at 43844 + 2(n - 1) and the spouse's one above that. Slot 3 gives 683, 43848 and 43849.
inline constexpr const auto& residency1Taxpayer = kFedInfoFieldIDs.id43844;
inline constexpr const auto& residency1Spouse = kFedInfoFieldIDs.id43845;
inline constexpr const auto& residency2State = kFedInfoFieldIDs.id679;
inline constexpr const auto& residency2Taxpayer = kFedInfoFieldIDs.id43846;
inline constexpr const auto& residency2Spouse = kFedInfoFieldIDs.id43847;
inline constexpr const auto& residency3State = kFedInfoFieldIDs.id683;
inline constexpr const auto& residency3Taxpayer = kFedInfoFieldIDs.id43848;
inline constexpr const auto& residency3Spouse = kFedInfoFieldIDs.id43849;
}  // namespace FedInfo

// Federal Schedule EIC (kFormID_FedEicChild). The federal earned income credit and up to three qualifying
// children.
struct FedEicChildFieldIDs {
    // The members run by detail first and by child second: 207, 209 and 53498 are the first names
    // of children one, two and three, then come the three last names, and so on.
    VXImmutableIdentifier id207{207};
    VXImmutableIdentifier id209{209};
    VXImmutableIdentifier id53498{53498};
    VXImmutableIdentifier id208{208};
    VXImmutableIdentifier id210{210};
    VXImmutableIdentifier id53499{53499};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id53500{53500};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id53502{53502};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id53503{53503};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id53505{53505};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id53509{53509};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id53510{53510};
    VXImmutableIdentifier id71{71};
    // Has no alias in the namespace below and is reached as kFedEicChildFieldIDs.id130.
    VXImmutableIdentifier id130{130};
};
inline constexpr FedEicChildFieldIDs kFedEicChildFieldIDs;

namespace FedEicChild {
// Qualifying children
inline constexpr const auto& child1FirstName = kFedEicChildFieldIDs.id207;
// Child 2 is child 1 plus 2 for the names (207 and 209, 208 and 210) and plus 7 for the other
// details (28 and 35, 25 and 32, 30 and 37). Child 3 follows neither step: its numbers run from
// 53498 to 53510 with gaps, so a loop over the children needs a table of these names rather than
// arithmetic.
inline constexpr const auto& child2FirstName = kFedEicChildFieldIDs.id209;
inline constexpr const auto& child3FirstName = kFedEicChildFieldIDs.id53498;
inline constexpr const auto& child1LastName = kFedEicChildFieldIDs.id208;
inline constexpr const auto& child2LastName = kFedEicChildFieldIDs.id210;
inline constexpr const auto& child3LastName = kFedEicChildFieldIDs.id53499;
inline constexpr const auto& child1SSN = kFedEicChildFieldIDs.id28;
inline constexpr const auto& child2SSN = kFedEicChildFieldIDs.id35;
inline constexpr const auto& child3SSN = kFedEicChildFieldIDs.id53500;
inline constexpr const auto& child1BirthYear = kFedEicChildFieldIDs.id25;
inline constexpr const auto& child2BirthYear = kFedEicChildFieldIDs.id32;
inline constexpr const auto& child3BirthYear = kFedEicChildFieldIDs.id53502;
inline constexpr const auto& child1Student = kFedEicChildFieldIDs.id26;
inline constexpr const auto& child2Student = kFedEicChildFieldIDs.id33;
inline constexpr const auto& child3Student = kFedEicChildFieldIDs.id53503;
inline constexpr const auto& child1Disabled = kFedEicChildFieldIDs.id27;
inline constexpr const auto& child2Disabled = kFedEicChildFieldIDs.id34;
inline constexpr const auto& child3Disabled = kFedEicChildFieldIDs.id53505;
inline constexpr const auto& child1Relationship = kFedEicChildFieldIDs.id29;
inline constexpr const auto& child2Relationship = kFedEicChildFieldIDs.id36;
inline constexpr const auto& child3Relationship = kFedEicChildFieldIDs.id53509;
inline constexpr const auto& child1Months = kFedEicChildFieldIDs.id30;
inline constexpr const auto& child2Months = kFedEicChildFieldIDs.id37;
inline constexpr const auto& child3Months = kFedEicChildFieldIDs.id53510;

// Credit
inline constexpr const auto& earnedIncomeCredit = kFedEicChildFieldIDs.id71;
}  // namespace FedEicChild
