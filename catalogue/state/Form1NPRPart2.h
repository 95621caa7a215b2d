/*
 * Gives the fields of one form page their numeric identifiers and readable names; nothing in it
 * computes a figure. The struct holds the numbers, a single constexpr instance supplies the
 * objects, and the namespace binds one named reference to each member, so calling code can write
 * Form1NPRPart2::ratio in place of 24831. The instance has to be defined ahead of the namespace,
 * because the aliases bind to its members. A number identifies a field only together with its
 * form: 5 is taxpayerName here but page3SpouseName in Form1Part2.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Form 1NPR, page 2 (kFormID_WIForm1NPRPart2). Adjustments to income, the ratio of Wisconsin to federal
// income, deductions, exemptions and the prorated tax.
struct WIForm1NPRPart2FieldIDs {
    // The number is written twice in each member, once in the name and once in the initializer,
    // and the compiler does not compare them. If id107 were initialized with 108 it would still
    // compile, and schoolPropertyTaxCredit would then refer to field 108. Change both together.
    VXImmutableIdentifier id107{107};
    VXImmutableIdentifier id24792{24792};
    VXImmutableIdentifier id24793{24793};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id24796{24796};
    VXImmutableIdentifier id24797{24797};
    VXImmutableIdentifier id24800{24800};
    VXImmutableIdentifier id24801{24801};
    VXImmutableIdentifier id24802{24802};
    VXImmutableIdentifier id24803{24803};
    VXImmutableIdentifier id24804{24804};
    VXImmutableIdentifier id24805{24805};
    VXImmutableIdentifier id24806{24806};
    VXImmutableIdentifier id24807{24807};
    VXImmutableIdentifier id24808{24808};
    VXImmutableIdentifier id24809{24809};
    VXImmutableIdentifier id24810{24810};
    VXImmutableIdentifier id24811{24811};
    // Declaration order is not numeric order: 24798 and 24799 come after 24811 here. The aliases
    // below keep the same sequence as the struct, which makes the two lists easy to compare when a
    // field is added.
    VXImmutableIdentifier id24798{24798};
    VXImmutableIdentifier id24799{24799};
    VXImmutableIdentifier id24812{24812};
    VXImmutableIdentifier id24813{24813};
    VXImmutableIdentifier id24814{24814};
    VXImmutableIdentifier id24815{24815};
    VXImmutableIdentifier id24818{24818};
    VXImmutableIdentifier id24819{24819};
    VXImmutableIdentifier id24820{24820};
    VXImmutableIdentifier id24821{24821};
    VXImmutableIdentifier id24822{24822};
    // A number far from its neighbours does not mean the field belongs elsewhere. 52008 sits
    // between 24822 and 24823 because its alias, otherAdjustmentsStatement, belongs with the other
    // adjustments.
    VXImmutableIdentifier id52008{52008};
    VXImmutableIdentifier id24823{24823};
    VXImmutableIdentifier id24824{24824};
    VXImmutableIdentifier id24825{24825};
    VXImmutableIdentifier id24830{24830};
    VXImmutableIdentifier id24831{24831};
    // From here the numbers are small and have gaps, for example 10, 11, 15, 16, 26 and 27. A loop
    // counting from 9 to 38 would therefore produce values that name no member of this struct, and
    // would miss 99, 100 and 46254.
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id100{100};
    VXImmutableIdentifier id103{103};
    VXImmutableIdentifier id104{104};
    VXImmutableIdentifier id105{105};
    VXImmutableIdentifier id106{106};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id46254{46254};
    VXImmutableIdentifier id24{24};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id46255{46255};
    VXImmutableIdentifier id46256{46256};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id38{38};
};
// No initializer is given, so the object depends on the default member initializers above. A
// constexpr object must be fully initialized at compile time, so a new member needs its number in
// braces as well. The inline keyword lets several source files include this header and still share
// one object, so the references below have the same target everywhere.
inline constexpr WIForm1NPRPart2FieldIDs kWIForm1NPRPart2FieldIDs;

namespace Form1NPRPart2 {
// Figures kept for the interview
inline constexpr const auto& schoolPropertyTaxCredit = kWIForm1NPRPart2FieldIDs.id107;
// The two federal IRA figures per person are kept apart from iraDeductionFederal, which is field
// 24812. Their Wisconsin counterparts, 24798 and 24799, are named further down among the
// adjustments.
inline constexpr const auto& iraFederalTaxpayer = kWIForm1NPRPart2FieldIDs.id24792;
inline constexpr const auto& iraFederalSpouse = kWIForm1NPRPart2FieldIDs.id24793;

// Page header
inline constexpr const auto& taxpayerName = kWIForm1NPRPart2FieldIDs.id5;
inline constexpr const auto& taxpayerSSN = kWIForm1NPRPart2FieldIDs.id6;
inline constexpr const auto& spouseName = kWIForm1NPRPart2FieldIDs.id7;
inline constexpr const auto& spouseSSN = kWIForm1NPRPart2FieldIDs.id8;

// Adjustments to income
inline constexpr const auto& reservistExpensesFederal = kWIForm1NPRPart2FieldIDs.id24796;
// In the adjustment rows with a Federal and a Wisconsin alias, the Wisconsin number is the federal
// one plus 1, as with 24796 and 24797. This holds down to the totals, 24823 and 24824, but not for
// the income fields after them.
inline constexpr const auto& reservistExpensesWisconsin = kWIForm1NPRPart2FieldIDs.id24797;
inline constexpr const auto& movingExpensesFederal = kWIForm1NPRPart2FieldIDs.id24800;
inline constexpr const auto& movingExpensesWisconsin = kWIForm1NPRPart2FieldIDs.id24801;
inline constexpr const auto& selfEmploymentTaxFederal = kWIForm1NPRPart2FieldIDs.id24802;
inline constexpr const auto& selfEmploymentTaxWisconsin = kWIForm1NPRPart2FieldIDs.id24803;
inline constexpr const auto& retirementPlansFederal = kWIForm1NPRPart2FieldIDs.id24804;
inline constexpr const auto& retirementPlansWisconsin = kWIForm1NPRPart2FieldIDs.id24805;
inline constexpr const auto& healthInsuranceFederal = kWIForm1NPRPart2FieldIDs.id24806;
inline constexpr const auto& healthInsuranceWisconsin = kWIForm1NPRPart2FieldIDs.id24807;
inline constexpr const auto& earlyWithdrawalFederal = kWIForm1NPRPart2FieldIDs.id24808;
inline constexpr const auto& earlyWithdrawalWisconsin = kWIForm1NPRPart2FieldIDs.id24809;
inline constexpr const auto& alimonyPaidFederal = kWIForm1NPRPart2FieldIDs.id24810;
inline constexpr const auto& alimonyPaidWisconsin = kWIForm1NPRPart2FieldIDs.id24811;
// This pair splits by person and not by column: 24798 is the taxpayer and 24799 the spouse, both
// for Wisconsin. Treating 24799 as the Wisconsin side of 24798 would pick the wrong field.
inline constexpr const auto& iraWisconsinTaxpayer = kWIForm1NPRPart2FieldIDs.id24798;
inline constexpr const auto& iraWisconsinSpouse = kWIForm1NPRPart2FieldIDs.id24799;
inline constexpr const auto& iraDeductionFederal = kWIForm1NPRPart2FieldIDs.id24812;
inline constexpr const auto& iraDeductionWisconsin = kWIForm1NPRPart2FieldIDs.id24813;
inline constexpr const auto& studentLoanInterestFederal = kWIForm1NPRPart2FieldIDs.id24814;
inline constexpr const auto& studentLoanInterestWisconsin = kWIForm1NPRPart2FieldIDs.id24815;
inline constexpr const auto& federalReturnOtherAdjustments = kWIForm1NPRPart2FieldIDs.id24818;
inline constexpr const auto& scheduleIDifferences = kWIForm1NPRPart2FieldIDs.id24819;
inline constexpr const auto& revisedOtherAdjustments = kWIForm1NPRPart2FieldIDs.id24820;
// The federal number is odd from this row on, whereas it is even in the rows from 24796 to 24815.
// Telling the columns apart by odd and even numbers would swap them here.
inline constexpr const auto& otherAdjustmentsFederal = kWIForm1NPRPart2FieldIDs.id24821;
inline constexpr const auto& otherAdjustmentsWisconsin = kWIForm1NPRPart2FieldIDs.id24822;
inline constexpr const auto& otherAdjustmentsStatement = kWIForm1NPRPart2FieldIDs.id52008;
inline constexpr const auto& totalAdjustmentsFederal = kWIForm1NPRPart2FieldIDs.id24823;
inline constexpr const auto& totalAdjustmentsWisconsin = kWIForm1NPRPart2FieldIDs.id24824;

// Adjusted gross income
inline constexpr const auto& wisconsinIncome = kWIForm1NPRPart2FieldIDs.id24825;
// The order turns round here: Wisconsin comes first at 24825 and federal second at 24830, with a
// gap between. Use the names, since adding 1 to either number does not lead to the other.
inline constexpr const auto& federalIncome = kWIForm1NPRPart2FieldIDs.id24830;
inline constexpr const auto& ratio = kWIForm1NPRPart2FieldIDs.id24831;

// Standard deduction
inline constexpr const auto& taxBase = kWIForm1NPRPart2FieldIDs.id9;
inline constexpr const auto& claimedAsDependent = kWIForm1NPRPart2FieldIDs.id12;
inline constexpr const auto& nonresidentAlien = kWIForm1NPRPart2FieldIDs.id13;
// Fields 100 and 103 to 106 stand between 13 and 14, so the standard deduction group cannot be
// covered by a numeric range. Its result aliases are also distinct: regularStandardDeduction is
// 100, dependentStandardDeduction is 106 and standardDeduction is 14.
inline constexpr const auto& regularStandardDeduction = kWIForm1NPRPart2FieldIDs.id100;
inline constexpr const auto& dependentEarnedIncome = kWIForm1NPRPart2FieldIDs.id103;
inline constexpr const auto& dependentAddition = kWIForm1NPRPart2FieldIDs.id104;
inline constexpr const auto& dependentDeductionLimit = kWIForm1NPRPart2FieldIDs.id105;
inline constexpr const auto& dependentStandardDeduction = kWIForm1NPRPart2FieldIDs.id106;
inline constexpr const auto& standardDeduction = kWIForm1NPRPart2FieldIDs.id14;
inline constexpr const auto& incomeAfterDeduction = kWIForm1NPRPart2FieldIDs.id17;

// Exemptions
inline constexpr const auto& personalExemptions = kWIForm1NPRPart2FieldIDs.id18;
inline constexpr const auto& dependentExemptions = kWIForm1NPRPart2FieldIDs.id19;
inline constexpr const auto& ageExemptionAmount = kWIForm1NPRPart2FieldIDs.id20;
inline constexpr const auto& totalExemptions = kWIForm1NPRPart2FieldIDs.id21;
// Similar names in this group lead to different fields. totalExemptions is 21, exemptionCount is
// 23, and exemptions is 22, declared last in the group despite its lower number.
inline constexpr const auto& exemptionCount = kWIForm1NPRPart2FieldIDs.id23;
inline constexpr const auto& basicExemptions = kWIForm1NPRPart2FieldIDs.id46254;
inline constexpr const auto& age65Taxpayer = kWIForm1NPRPart2FieldIDs.id24;
inline constexpr const auto& age65Spouse = kWIForm1NPRPart2FieldIDs.id25;
inline constexpr const auto& age65Count = kWIForm1NPRPart2FieldIDs.id46255;
inline constexpr const auto& ageExemptions = kWIForm1NPRPart2FieldIDs.id46256;
inline constexpr const auto& exemptions = kWIForm1NPRPart2FieldIDs.id22;

// Tax and the credits taken before proration
inline constexpr const auto& taxableIncome = kWIForm1NPRPart2FieldIDs.id28;
inline constexpr const auto& tax = kWIForm1NPRPart2FieldIDs.id29;
inline constexpr const auto& itemizedDeductionCredit = kWIForm1NPRPart2FieldIDs.id30;
inline constexpr const auto& rentHeatIncluded = kWIForm1NPRPart2FieldIDs.id31;
inline constexpr const auto& rentHeatNotIncluded = kWIForm1NPRPart2FieldIDs.id32;
inline constexpr const auto& rentersCredit = kWIForm1NPRPart2FieldIDs.id33;
inline constexpr const auto& propertyTaxesPaid = kWIForm1NPRPart2FieldIDs.id34;
inline constexpr const auto& homeownersCredit = kWIForm1NPRPart2FieldIDs.id35;
inline constexpr const auto& totalCredits = kWIForm1NPRPart2FieldIDs.id36;
// Field 99 is placed between 36 and 37, so going from totalCredits to proratedTax by number alone
// would pass over taxAfterCredits.
inline constexpr const auto& taxAfterCredits = kWIForm1NPRPart2FieldIDs.id99;
// This is field 37, separate from ratio, which is field 24831. The two aliases name different
// identifiers, so a value stored under one is not thereby stored under the other.
inline constexpr const auto& prorationRatio = kWIForm1NPRPart2FieldIDs.id37;
inline constexpr const auto& proratedTax = kWIForm1NPRPart2FieldIDs.id38;
}  // namespace Form1NPRPart2
