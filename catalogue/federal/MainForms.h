/*
 * Gives readable names to the numbered fields of the three federal individual returns, and of the
 * form that tells which of them is filed. Each form has a struct of field numbers, one constant
 * object of it, and a namespace of references into that object. The form choice comes first in
 * use: it decides whether the names of Fed1040, Fed1040A or Fed1040EZ apply. Lines that the
 * returns share have the same name in each namespace but often a different number, so a number
 * taken from one return must not be used on another.
 */
#pragma once

#include "catalogue/federal/FormIDs.h"

// Form 1040 (kFormID_FedForm1). The federal individual income tax return, long form.
struct FedForm1FieldIDs {
    // This number is above 32767, so it does not fit a signed 16-bit integer; code that stores or
    // passes field numbers needs a wider or unsigned type. The members are not in numeric order,
    // and nothing in this header depends on their order.
    VXImmutableIdentifier id38873{38873};
    VXImmutableIdentifier id1{1};
    VXImmutableIdentifier id411{411};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id412{412};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id317{317};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    // Fields 22, 63, 116, 121 to 124, 158, 553, 188 and 189 get no name in Fed1040, so they are
    // reached by number through kFedForm1FieldIDs. A search for uses of such a field has to look
    // for the member, not for an alias.
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id63{63};
    VXImmutableIdentifier id80{80};
    VXImmutableIdentifier id81{81};
    VXImmutableIdentifier id82{82};
    VXImmutableIdentifier id584{584};
    VXImmutableIdentifier id83{83};
    VXImmutableIdentifier id85{85};
    VXImmutableIdentifier id87{87};
    VXImmutableIdentifier id89{89};
    VXImmutableIdentifier id90{90};
    VXImmutableIdentifier id91{91};
    VXImmutableIdentifier id92{92};
    VXImmutableIdentifier id94{94};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id650{650};
    VXImmutableIdentifier id689{689};
    VXImmutableIdentifier id690{690};
    VXImmutableIdentifier id414{414};
    VXImmutableIdentifier id318{318};
    VXImmutableIdentifier id386{386};
    VXImmutableIdentifier id381{381};
    VXImmutableIdentifier id116{116};
    VXImmutableIdentifier id117{117};
    VXImmutableIdentifier id110{110};
    VXImmutableIdentifier id111{111};
    VXImmutableIdentifier id551{551};
    VXImmutableIdentifier id651{651};
    VXImmutableIdentifier id333{333};
    VXImmutableIdentifier id334{334};
    VXImmutableIdentifier id119{119};
    VXImmutableIdentifier id121{121};
    VXImmutableIdentifier id122{122};
    VXImmutableIdentifier id123{123};
    VXImmutableIdentifier id124{124};
    VXImmutableIdentifier id158{158};
    VXImmutableIdentifier id553{553};
    VXImmutableIdentifier id163{163};
    VXImmutableIdentifier id184{184};
    VXImmutableIdentifier id471{471};
    VXImmutableIdentifier id472{472};
    VXImmutableIdentifier id473{473};
    VXImmutableIdentifier id474{474};
    VXImmutableIdentifier id188{188};
    VXImmutableIdentifier id189{189};
};
// A new field takes two steps: a member with its number in the struct above, then a reference in
// the namespace below. The references read from this object, so it has to stay ahead of them.
inline constexpr FedForm1FieldIDs kFedForm1FieldIDs;

namespace Fed1040 {
// It stands apart from the groups below, although by its name it is a deduction, so look here as
// well as under the adjustments.
inline constexpr const auto& domesticProductionDeduction = kFedForm1FieldIDs.id38873;

// Names and address
inline constexpr const auto& taxpayerFirstName = kFedForm1FieldIDs.id1;
// The names and address fill fields 1 to 12, except for the middle initials, 411 and 412, and the
// apartment, 317. A loop over 1 to 12 would miss those three.
inline constexpr const auto& taxpayerMiddleInitial = kFedForm1FieldIDs.id411;
inline constexpr const auto& taxpayerLastName = kFedForm1FieldIDs.id2;
inline constexpr const auto& taxpayerSuffix = kFedForm1FieldIDs.id3;
// The two social security numbers are fields 11 and 12, after the zip code in field 10, and do not
// follow the names they belong to.
inline constexpr const auto& taxpayerSSN = kFedForm1FieldIDs.id11;
inline constexpr const auto& spouseFirstName = kFedForm1FieldIDs.id4;
inline constexpr const auto& spouseMiddleInitial = kFedForm1FieldIDs.id412;
inline constexpr const auto& spouseLastName = kFedForm1FieldIDs.id5;
inline constexpr const auto& spouseSuffix = kFedForm1FieldIDs.id6;
inline constexpr const auto& spouseSSN = kFedForm1FieldIDs.id12;
inline constexpr const auto& street = kFedForm1FieldIDs.id7;
inline constexpr const auto& apartment = kFedForm1FieldIDs.id317;
inline constexpr const auto& city = kFedForm1FieldIDs.id8;
inline constexpr const auto& state = kFedForm1FieldIDs.id9;
inline constexpr const auto& zip = kFedForm1FieldIDs.id10;

// Filing status
inline constexpr const auto& marriedSeparately = kFedForm1FieldIDs.id20;
// This is a field of its own, 21, separate from spouseFirstName and spouseLastName. Form 1040A has
// it under the same number and name, but Fed1040A has no counterpart to marriedSeparately.
inline constexpr const auto& separateSpouseName = kFedForm1FieldIDs.id21;

// Income
inline constexpr const auto& stateRefund = kFedForm1FieldIDs.id80;
inline constexpr const auto& alimonyReceived = kFedForm1FieldIDs.id81;
inline constexpr const auto& businessIncome = kFedForm1FieldIDs.id82;
// Kept in a field separate from the amount in capitalGain. Fed1040A names a capital gain field but
// no mark like this one.
inline constexpr const auto& scheduleDNotRequired = kFedForm1FieldIDs.id584;
inline constexpr const auto& capitalGain = kFedForm1FieldIDs.id83;
inline constexpr const auto& otherGains = kFedForm1FieldIDs.id85;
inline constexpr const auto& taxableIRADistributions = kFedForm1FieldIDs.id87;
inline constexpr const auto& taxablePensions = kFedForm1FieldIDs.id89;
inline constexpr const auto& rentsAndRoyalties = kFedForm1FieldIDs.id90;
inline constexpr const auto& farmIncome = kFedForm1FieldIDs.id91;
inline constexpr const auto& unemployment = kFedForm1FieldIDs.id92;
inline constexpr const auto& taxableSocialSecurity = kFedForm1FieldIDs.id94;
// Description and amount are neighbouring fields, 98 and 99, and have to be read or written as a
// pair. The other adjustments are split in the same way into 333 and 334.
inline constexpr const auto& otherIncomeDescription = kFedForm1FieldIDs.id98;
inline constexpr const auto& otherIncome = kFedForm1FieldIDs.id99;

// Adjustments to income
inline constexpr const auto& educatorExpenses = kFedForm1FieldIDs.id650;
inline constexpr const auto& reservistExpenses = kFedForm1FieldIDs.id689;
inline constexpr const auto& healthSavingsDeduction = kFedForm1FieldIDs.id690;
inline constexpr const auto& movingExpenses = kFedForm1FieldIDs.id414;
inline constexpr const auto& halfSelfEmploymentTax = kFedForm1FieldIDs.id318;
inline constexpr const auto& selfEmployedHealthInsurance = kFedForm1FieldIDs.id386;
inline constexpr const auto& earlyWithdrawalPenalty = kFedForm1FieldIDs.id381;
inline constexpr const auto& alimonyPaid = kFedForm1FieldIDs.id117;
// Taxpayer and spouse have separate fields, 110 and 111, so the deduction of a couple is found by
// reading both.
inline constexpr const auto& iraDeductionTaxpayer = kFedForm1FieldIDs.id110;
inline constexpr const auto& iraDeductionSpouse = kFedForm1FieldIDs.id111;
inline constexpr const auto& studentLoanInterest = kFedForm1FieldIDs.id551;
inline constexpr const auto& tuitionAndFees = kFedForm1FieldIDs.id651;
inline constexpr const auto& otherAdjustmentsDescription = kFedForm1FieldIDs.id333;
inline constexpr const auto& otherAdjustments = kFedForm1FieldIDs.id334;
// The same line has a different number on each return: 119 here, 80 on Form 1040A and 17 on Form
// 1040EZ. Code that needs it has to settle the filed form first.
inline constexpr const auto& adjustedGrossIncome = kFedForm1FieldIDs.id119;

// Tax and credits
inline constexpr const auto& retirementPlanTax = kFedForm1FieldIDs.id163;

// Refund
inline constexpr const auto& refund = kFedForm1FieldIDs.id184;
inline constexpr const auto& routingNumber = kFedForm1FieldIDs.id471;
// The account type is spread over two fields, 472 and 473, instead of one field with two values,
// so code that writes one has to consider the other.
inline constexpr const auto& checking = kFedForm1FieldIDs.id472;
inline constexpr const auto& savings = kFedForm1FieldIDs.id473;
inline constexpr const auto& accountNumber = kFedForm1FieldIDs.id474;
}  // namespace Fed1040

// Form 1040A (kFormID_FedForm55). The federal individual income tax return, short form.
struct FedForm55FieldIDs {
    // Many numbers agree with Form 1040, which makes a mix-up easy to overlook: the last name is
    // field 2 on both, so code that uses the wrong struct still works for some fields and goes
    // wrong on others, such as 80 and 333.
    VXImmutableIdentifier id1{1};
    VXImmutableIdentifier id178{178};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id179{179};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id123{123};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    // Fields 22, 82 to 85, 107 and 108 get no name in Fed1040A. Their meaning cannot be taken from
    // Fed1040, where 82, 83 and 85 are named as income lines.
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id286{286};
    VXImmutableIdentifier id125{125};
    VXImmutableIdentifier id127{127};
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id129{129};
    VXImmutableIdentifier id332{332};
    VXImmutableIdentifier id77{77};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id251{251};
    VXImmutableIdentifier id333{333};
    VXImmutableIdentifier id80{80};
    VXImmutableIdentifier id82{82};
    VXImmutableIdentifier id83{83};
    VXImmutableIdentifier id84{84};
    VXImmutableIdentifier id85{85};
    VXImmutableIdentifier id135{135};
    VXImmutableIdentifier id216{216};
    VXImmutableIdentifier id217{217};
    VXImmutableIdentifier id218{218};
    VXImmutableIdentifier id219{219};
    VXImmutableIdentifier id107{107};
    VXImmutableIdentifier id108{108};
};
inline constexpr FedForm55FieldIDs kFedForm55FieldIDs;

namespace Fed1040A {
// Names and address
inline constexpr const auto& taxpayerFirstName = kFedForm55FieldIDs.id1;
// The middle initials, 178 and 179, and the apartment, 123, are the only names and address fields
// whose numbers differ from Form 1040; the other twelve agree.
inline constexpr const auto& taxpayerMiddleInitial = kFedForm55FieldIDs.id178;
inline constexpr const auto& taxpayerLastName = kFedForm55FieldIDs.id2;
inline constexpr const auto& taxpayerSuffix = kFedForm55FieldIDs.id3;
inline constexpr const auto& taxpayerSSN = kFedForm55FieldIDs.id11;
inline constexpr const auto& spouseFirstName = kFedForm55FieldIDs.id4;
inline constexpr const auto& spouseMiddleInitial = kFedForm55FieldIDs.id179;
inline constexpr const auto& spouseLastName = kFedForm55FieldIDs.id5;
inline constexpr const auto& spouseSuffix = kFedForm55FieldIDs.id6;
inline constexpr const auto& spouseSSN = kFedForm55FieldIDs.id12;
inline constexpr const auto& street = kFedForm55FieldIDs.id7;
inline constexpr const auto& apartment = kFedForm55FieldIDs.id123;
inline constexpr const auto& city = kFedForm55FieldIDs.id8;
inline constexpr const auto& state = kFedForm55FieldIDs.id9;
inline constexpr const auto& zip = kFedForm55FieldIDs.id10;

// Filing status
inline constexpr const auto& separateSpouseName = kFedForm55FieldIDs.id21;

// Income
inline constexpr const auto& capitalGain = kFedForm55FieldIDs.id286;
inline constexpr const auto& taxableIRADistributions = kFedForm55FieldIDs.id125;
inline constexpr const auto& taxablePensions = kFedForm55FieldIDs.id127;
inline constexpr const auto& unemployment = kFedForm55FieldIDs.id75;
inline constexpr const auto& taxableSocialSecurity = kFedForm55FieldIDs.id129;

// Adjustments to income
inline constexpr const auto& educatorExpenses = kFedForm55FieldIDs.id332;
// The names match Fed1040, but the numbers are 77 and 78 here against 110 and 111 there.
inline constexpr const auto& iraDeductionTaxpayer = kFedForm55FieldIDs.id77;
inline constexpr const auto& iraDeductionSpouse = kFedForm55FieldIDs.id78;
inline constexpr const auto& studentLoanInterest = kFedForm55FieldIDs.id251;
// Field 333 is the tuition line here, but on Form 1040 it is the description of the other
// adjustments. Reading it from the wrong form would give text where an amount is expected.
inline constexpr const auto& tuitionAndFees = kFedForm55FieldIDs.id333;
// Field 80 is adjusted gross income here and the state refund on Form 1040. With the wrong form
// the lookup would still name an existing field, so the mistake would show only as a wrong amount.
inline constexpr const auto& adjustedGrossIncome = kFedForm55FieldIDs.id80;

// Refund
inline constexpr const auto& refund = kFedForm55FieldIDs.id135;
// The four bank fields run in the same order on each return, from 216 here, from 471 on Form 1040
// and from 105 on Form 1040EZ.
inline constexpr const auto& routingNumber = kFedForm55FieldIDs.id216;
inline constexpr const auto& checking = kFedForm55FieldIDs.id217;
inline constexpr const auto& savings = kFedForm55FieldIDs.id218;
inline constexpr const auto& accountNumber = kFedForm55FieldIDs.id219;
}  // namespace Fed1040A

// Form 1040EZ (kFormID_FedForm87). The federal income tax return for single and joint filers with no
// dependents.
struct FedForm87FieldIDs {
    // The numbering does not follow the other two returns, not even for names and address: the
    // taxpayer's first name is field 31 here and field 1 on both of them.
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id69{69};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id70{70};
    VXImmutableIdentifier id51{51};
    VXImmutableIdentifier id52{52};
    VXImmutableIdentifier id53{53};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id91{91};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id105{105};
    VXImmutableIdentifier id106{106};
    VXImmutableIdentifier id107{107};
    VXImmutableIdentifier id108{108};
    // Fields 48 and 64 get no name in Fed1040EZ and are reached through kFedForm87FieldIDs.
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id64{64};
};
inline constexpr FedForm87FieldIDs kFedForm87FieldIDs;

namespace Fed1040EZ {
// Names and address
inline constexpr const auto& taxpayerFirstName = kFedForm87FieldIDs.id31;
inline constexpr const auto& taxpayerMiddleInitial = kFedForm87FieldIDs.id69;
inline constexpr const auto& taxpayerLastName = kFedForm87FieldIDs.id32;
inline constexpr const auto& taxpayerSuffix = kFedForm87FieldIDs.id35;
// Field 9 holds the social security number here but the state on Forms 1040 and 1040A, so a
// mixed-up form would put one in place of the other.
inline constexpr const auto& taxpayerSSN = kFedForm87FieldIDs.id9;
inline constexpr const auto& spouseFirstName = kFedForm87FieldIDs.id50;
inline constexpr const auto& spouseMiddleInitial = kFedForm87FieldIDs.id70;
inline constexpr const auto& spouseLastName = kFedForm87FieldIDs.id51;
inline constexpr const auto& spouseSuffix = kFedForm87FieldIDs.id52;
inline constexpr const auto& spouseSSN = kFedForm87FieldIDs.id53;
inline constexpr const auto& street = kFedForm87FieldIDs.id33;
// Apartment, city, state and zip are fields 5 to 8. On the other two returns the same numbers are
// the spouse's last name and suffix, the street and the city.
inline constexpr const auto& apartment = kFedForm87FieldIDs.id5;
inline constexpr const auto& city = kFedForm87FieldIDs.id6;
inline constexpr const auto& state = kFedForm87FieldIDs.id7;
inline constexpr const auto& zip = kFedForm87FieldIDs.id8;

// Income
inline constexpr const auto& unemployment = kFedForm87FieldIDs.id91;
// Each name in Fed1040EZ also exists in Fed1040A and Fed1040, so the same logic can be written for
// all three returns by changing the namespace. The reverse does not hold: there is no capitalGain
// here, for example.
inline constexpr const auto& adjustedGrossIncome = kFedForm87FieldIDs.id17;

// Refund
inline constexpr const auto& refund = kFedForm87FieldIDs.id27;
inline constexpr const auto& routingNumber = kFedForm87FieldIDs.id105;
inline constexpr const auto& checking = kFedForm87FieldIDs.id106;
inline constexpr const auto& savings = kFedForm87FieldIDs.id107;
inline constexpr const auto& accountNumber = kFedForm87FieldIDs.id108;
}  // namespace Fed1040EZ

// Federal form choice (kFormID_FedForm104). Which federal return is filed; with neither box marked it is Form
// 1040.
struct FedForm104FieldIDs {
    // These numbers are fields of the choice form itself. They are not the form numbers of the
    // returns, which are 55 for Form 1040A and 87 for Form 1040EZ.
    VXImmutableIdentifier id181{181};
    VXImmutableIdentifier id183{183};
};
inline constexpr FedForm104FieldIDs kFedForm104FieldIDs;

namespace FedFormChoice {
// The choice is held as two separate marks, and Form 1040 has none of its own. Code has to test
// both before it settles on Form 1040, and the order of its tests decides the result if both are
// marked.
inline constexpr const auto& form1040A = kFedForm104FieldIDs.id181;
inline constexpr const auto& form1040EZ = kFedForm104FieldIDs.id183;
}  // namespace FedFormChoice
