/*
 * Maps the fields of one two-page form part to numeric identifiers and gives them names that
 * calling code can use. The struct fixes the numbers, the constexpr instance below it holds them,
 * and the namespace adds references into that instance, so an alias and its member are the same
 * object. Nothing here calculates or clears a value. Two groups of aliases are described as spans,
 * and for those the place of a field in the sequence matters as well as its number. Some alias
 * names, such as standardDeduction, also occur in Form1NPRPart2 with other numbers, so keep the
 * namespace in front of them.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Form 1, pages 3 and 4 (kFormID_WIForm1Part2). Form 1's payments, refund or amount owed, itemized deduction
// credit and married couple credit.
struct WIForm1Part2FieldIDs {
    // Number and name must agree, since the aliases find a member by its name while its value
    // comes from the braces. Field 100 is totalScheduleCRCredits on this form but
    // regularStandardDeduction on Form 1NPR page 2, so do not pass an identifier without knowing
    // which form it is for.
    VXImmutableIdentifier id100{100};
    VXImmutableIdentifier id101{101};
    VXImmutableIdentifier id103{103};
    VXImmutableIdentifier id16751{16751};
    VXImmutableIdentifier id42824{42824};
    VXImmutableIdentifier id42825{42825};
    VXImmutableIdentifier id42826{42826};
    VXImmutableIdentifier id42827{42827};
    VXImmutableIdentifier id42828{42828};
    VXImmutableIdentifier id56632{56632};
    // The farmland fields have consecutive numbers, 75646 to 75651, but are declared in three
    // places: this one first, then three after id14, then two after id17.
    VXImmutableIdentifier id75646{75646};
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id75647{75647};
    VXImmutableIdentifier id75648{75648};
    VXImmutableIdentifier id75649{75649};
    VXImmutableIdentifier id16{16};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id75650{75650};
    VXImmutableIdentifier id75651{75651};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id33943{33943};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id23459{23459};
    VXImmutableIdentifier id50493{50493};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id37472{37472};
    VXImmutableIdentifier id34730{34730};
    VXImmutableIdentifier id34731{34731};
    VXImmutableIdentifier id34732{34732};
    VXImmutableIdentifier id34733{34733};
    VXImmutableIdentifier id34734{34734};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id40{40};
    VXImmutableIdentifier id48487{48487};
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
    // Field 55509 is declared between 51 and 52 on purpose of position: it lies inside the span
    // from id42 to id55. Moving it to a numeric place at the end of the struct would take it out
    // of that sequence.
    VXImmutableIdentifier id55509{55509};
    VXImmutableIdentifier id52{52};
    VXImmutableIdentifier id53{53};
    VXImmutableIdentifier id54{54};
    VXImmutableIdentifier id55{55};
    VXImmutableIdentifier id56{56};
    VXImmutableIdentifier id57{57};
    // These six wage fields come before id58 and so stay outside the married couple credit span,
    // which starts there.
    VXImmutableIdentifier id70112{70112};
    VXImmutableIdentifier id70113{70113};
    VXImmutableIdentifier id70114{70114};
    VXImmutableIdentifier id70115{70115};
    VXImmutableIdentifier id70116{70116};
    VXImmutableIdentifier id70117{70117};
    VXImmutableIdentifier id58{58};
    VXImmutableIdentifier id59{59};
    VXImmutableIdentifier id60{60};
    VXImmutableIdentifier id61{61};
    VXImmutableIdentifier id62{62};
    VXImmutableIdentifier id63{63};
    // The numbers 64, 65, 66 and 69 are absent from this struct, so the span from id58 to id97 has
    // holes when counted by number.
    VXImmutableIdentifier id67{67};
    VXImmutableIdentifier id68{68};
    VXImmutableIdentifier id70{70};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id72{72};
    VXImmutableIdentifier id73{73};
    VXImmutableIdentifier id74{74};
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id76{76};
    VXImmutableIdentifier id77{77};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id79{79};
    VXImmutableIdentifier id80{80};
    VXImmutableIdentifier id81{81};
    VXImmutableIdentifier id82{82};
    VXImmutableIdentifier id83{83};
    VXImmutableIdentifier id84{84};
    VXImmutableIdentifier id85{85};
    // Fields 98 and 99 are declared ahead of 86, inside the sequence that ends with id97. Sorting
    // the members by number would put them after the end of the span.
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id86{86};
    VXImmutableIdentifier id87{87};
    VXImmutableIdentifier id88{88};
    VXImmutableIdentifier id89{89};
    VXImmutableIdentifier id90{90};
    VXImmutableIdentifier id91{91};
    VXImmutableIdentifier id92{92};
    VXImmutableIdentifier id93{93};
    VXImmutableIdentifier id94{94};
    VXImmutableIdentifier id95{95};
    VXImmutableIdentifier id96{96};
    VXImmutableIdentifier id97{97};
};
// Default initialization works because the members above carry their own initializers; a member
// added without one would have no number to take. Being inline, this is one object for the whole
// program, and the references in the namespace stay valid because it has static storage duration.
inline constexpr WIForm1Part2FieldIDs kWIForm1Part2FieldIDs;

namespace Form1Part2 {
// Amounts and marks kept for the interview and for electronic filing
inline constexpr const auto& totalScheduleCRCredits = kWIForm1Part2FieldIDs.id100;
// This group is gathered by use and not by number: it runs from 100 to 103, then to the 42824
// range, 56632 and 75646. The federal figures in it are separate from page fields with similar
// names. For instance, federalCasualtyLosses is 56632 while casualtyLosses is 55509.
inline constexpr const auto& hasEarnedIncomeCredit = kWIForm1Part2FieldIDs.id101;
inline constexpr const auto& efileSubRecords = kWIForm1Part2FieldIDs.id103;
inline constexpr const auto& federalBusinessIncome = kWIForm1Part2FieldIDs.id42824;
inline constexpr const auto& federalFarmIncome = kWIForm1Part2FieldIDs.id42825;
inline constexpr const auto& federalOtherAdjustment1 = kWIForm1Part2FieldIDs.id42826;
inline constexpr const auto& federalReservistExpenses = kWIForm1Part2FieldIDs.id42827;
inline constexpr const auto& federalOtherAdjustment2 = kWIForm1Part2FieldIDs.id42828;
inline constexpr const auto& federalCasualtyLosses = kWIForm1Part2FieldIDs.id56632;
inline constexpr const auto& farmlandCredit = kWIForm1Part2FieldIDs.id75646;

// Page 3 header
inline constexpr const auto& page3TaxpayerName = kWIForm1Part2FieldIDs.id3;
// Each of the two pages has its own name and number fields. The taxpayer's name is field 3 on page
// 3 and field 34 on page 4, so filling in one header does not fill in the other.
inline constexpr const auto& page3TaxpayerSSN = kWIForm1Part2FieldIDs.id4;
inline constexpr const auto& page3SpouseName = kWIForm1Part2FieldIDs.id5;
inline constexpr const auto& page3SpouseSSN = kWIForm1Part2FieldIDs.id6;

// Payments and refundable credits
inline constexpr const auto& totalTax = kWIForm1Part2FieldIDs.id7;
inline constexpr const auto& taxWithheld = kWIForm1Part2FieldIDs.id8;
inline constexpr const auto& estimatedPayments = kWIForm1Part2FieldIDs.id9;
inline constexpr const auto& qualifyingChildren = kWIForm1Part2FieldIDs.id11;
inline constexpr const auto& federalEarnedIncomeCredit = kWIForm1Part2FieldIDs.id12;
inline constexpr const auto& earnedIncomePercent = kWIForm1Part2FieldIDs.id13;
inline constexpr const auto& earnedIncomeCredit = kWIForm1Part2FieldIDs.id14;
inline constexpr const auto& scheduleFCAmount = kWIForm1Part2FieldIDs.id75647;
// The FC and FCA figures have two aliases each. The amounts are 75647 and 75648, while
// farmlandCreditFC and farmlandCreditFCA are 75650 and 75651, with farmlandTotal at 75649 between
// them.
inline constexpr const auto& scheduleFCAAmount = kWIForm1Part2FieldIDs.id75648;
inline constexpr const auto& farmlandTotal = kWIForm1Part2FieldIDs.id75649;
inline constexpr const auto& scheduleHAmount = kWIForm1Part2FieldIDs.id16;
inline constexpr const auto& homesteadOrFarmland = kWIForm1Part2FieldIDs.id17;
inline constexpr const auto& farmlandCreditFC = kWIForm1Part2FieldIDs.id75650;
inline constexpr const auto& farmlandCreditFCA = kWIForm1Part2FieldIDs.id75651;
inline constexpr const auto& repaymentCreditAmount = kWIForm1Part2FieldIDs.id20;
// The repayment credit likewise has two fields: repaymentCreditAmount is 20 and this one is 33943.
// Since the names differ by a single word, check the number when choosing between them.
inline constexpr const auto& repaymentCredit = kWIForm1Part2FieldIDs.id33943;
inline constexpr const auto& homesteadCredit = kWIForm1Part2FieldIDs.id23;
inline constexpr const auto& veteransCredit = kWIForm1Part2FieldIDs.id23459;
inline constexpr const auto& refundableCredits = kWIForm1Part2FieldIDs.id50493;
inline constexpr const auto& totalPayments = kWIForm1Part2FieldIDs.id26;

// Refund or amount owed
inline constexpr const auto& overpayment = kWIForm1Part2FieldIDs.id27;
inline constexpr const auto& refund = kWIForm1Part2FieldIDs.id28;
inline constexpr const auto& appliedToEstimatedTax = kWIForm1Part2FieldIDs.id29;
inline constexpr const auto& amountOwed = kWIForm1Part2FieldIDs.id30;
inline constexpr const auto& underpaymentInterest = kWIForm1Part2FieldIDs.id31;
inline constexpr const auto& scheduleUAttached = kWIForm1Part2FieldIDs.id37472;

// Third party designee and signature
inline constexpr const auto& designeeYes = kWIForm1Part2FieldIDs.id34730;
// Yes and No are two fields, 34730 and 34731, and not two values of one field. Code that changes
// the answer has to deal with both, or both marks could stand at once.
inline constexpr const auto& designeeNo = kWIForm1Part2FieldIDs.id34731;
inline constexpr const auto& designeeName = kWIForm1Part2FieldIDs.id34732;
inline constexpr const auto& designeePhone = kWIForm1Part2FieldIDs.id34733;
inline constexpr const auto& designeePIN = kWIForm1Part2FieldIDs.id34734;
inline constexpr const auto& phone = kWIForm1Part2FieldIDs.id33;

// Page 4 header
inline constexpr const auto& page4TaxpayerName = kWIForm1Part2FieldIDs.id34;
inline constexpr const auto& page4TaxpayerSSN = kWIForm1Part2FieldIDs.id35;
inline constexpr const auto& page4SpouseName = kWIForm1Part2FieldIDs.id36;
inline constexpr const auto& page4SpouseSSN = kWIForm1Part2FieldIDs.id37;

// Medical expenses for the itemized deduction credit
inline constexpr const auto& federalMedicalExpenses = kWIForm1Part2FieldIDs.id38;
inline constexpr const auto& medicalInsuranceSubtracted = kWIForm1Part2FieldIDs.id39;
inline constexpr const auto& longTermCareSubtracted = kWIForm1Part2FieldIDs.id40;
// Number 48487 falls between 40 and 41 in the sequence, so the medical group from 38 to 41 holds
// five fields and not four.
inline constexpr const auto& longTermCareAdjustment = kWIForm1Part2FieldIDs.id48487;
// This is field 41, the last one before the itemized deduction credit span. The span starts at
// medicalExpenses, field 42, so clearing the span leaves this figure and the four before it alone.
inline constexpr const auto& netMedicalExpenses = kWIForm1Part2FieldIDs.id41;

// Itemized deduction credit; cleared as one span, from medicalExpenses to itemizedDeductionCredit
inline constexpr const auto& medicalExpenses = kWIForm1Part2FieldIDs.id42;
inline constexpr const auto& federalInterestPaid = kWIForm1Part2FieldIDs.id43;
inline constexpr const auto& nonqualifyingInterest = kWIForm1Part2FieldIDs.id44;
inline constexpr const auto& otherNonqualifyingInterest = kWIForm1Part2FieldIDs.id45;
inline constexpr const auto& netInterestPaid = kWIForm1Part2FieldIDs.id46;
inline constexpr const auto& interestPaid = kWIForm1Part2FieldIDs.id47;
inline constexpr const auto& federalContributions = kWIForm1Part2FieldIDs.id48;
inline constexpr const auto& nonqualifyingContributions = kWIForm1Part2FieldIDs.id49;
inline constexpr const auto& netContributions = kWIForm1Part2FieldIDs.id50;
inline constexpr const auto& contributions = kWIForm1Part2FieldIDs.id51;
// In declaration order the span covers 15 fields, this one included. Counting from 42 to 55 by
// number gives only 14 and leaves out 55509, so a casualty loss would remain after the rest was
// cleared.
inline constexpr const auto& casualtyLosses = kWIForm1Part2FieldIDs.id55509;
inline constexpr const auto& itemizedDeductions = kWIForm1Part2FieldIDs.id52;
// Field 53 is a separate identifier from the standardDeduction of Form 1NPR page 2, which is 14.
// Bringing both namespaces into one scope with using directives would make the unqualified name
// ambiguous.
inline constexpr const auto& standardDeduction = kWIForm1Part2FieldIDs.id53;
inline constexpr const auto& excessDeductions = kWIForm1Part2FieldIDs.id54;
// Last field of the span. A field added to this calculation has to be declared before this one,
// and after medicalExpenses, to fall within the two ends.
inline constexpr const auto& itemizedDeductionCredit = kWIForm1Part2FieldIDs.id55;

// Claim and wages for the married couple credit
inline constexpr const auto& marriedCoupleCreditYes = kWIForm1Part2FieldIDs.id56;
// The claim is held in two fields, 56 for Yes and 57 for No. Both lie before wagesTaxpayer, so
// clearing the credit span does not touch the answer itself.
inline constexpr const auto& marriedCoupleCreditNo = kWIForm1Part2FieldIDs.id57;
inline constexpr const auto& stateWagesTaxpayer = kWIForm1Part2FieldIDs.id70112;
inline constexpr const auto& stateWagesSpouse = kWIForm1Part2FieldIDs.id70113;
inline constexpr const auto& reservePayTaxpayer = kWIForm1Part2FieldIDs.id70114;
inline constexpr const auto& reservePaySpouse = kWIForm1Part2FieldIDs.id70115;
// netWagesTaxpayer is 70116 and wagesTaxpayer is 58. The first stands outside the span and the
// second opens it, so after a clear the net wages can still hold a value while the wages are
// empty.
inline constexpr const auto& netWagesTaxpayer = kWIForm1Part2FieldIDs.id70116;
inline constexpr const auto& netWagesSpouse = kWIForm1Part2FieldIDs.id70117;

// Married couple credit; cleared as one span, from wagesTaxpayer to marriedCoupleCredit
inline constexpr const auto& wagesTaxpayer = kWIForm1Part2FieldIDs.id58;
// From here to the adjustments the fields come in pairs, taxpayer first and spouse next, with the
// spouse's number one higher: 58 and 59, or 67 and 68. The lower number is not always even, so
// find the partner by adding 1 to the taxpayer's number and not by testing for odd or even.
inline constexpr const auto& wagesSpouse = kWIForm1Part2FieldIDs.id59;
inline constexpr const auto& businessIncomeTaxpayer = kWIForm1Part2FieldIDs.id60;
inline constexpr const auto& businessIncomeSpouse = kWIForm1Part2FieldIDs.id61;
inline constexpr const auto& farmIncomeTaxpayer = kWIForm1Part2FieldIDs.id62;
inline constexpr const auto& farmIncomeSpouse = kWIForm1Part2FieldIDs.id63;
inline constexpr const auto& otherEarnings1Taxpayer = kWIForm1Part2FieldIDs.id67;
inline constexpr const auto& otherEarnings1Spouse = kWIForm1Part2FieldIDs.id68;
inline constexpr const auto& otherEarnings2Taxpayer = kWIForm1Part2FieldIDs.id70;
inline constexpr const auto& otherEarnings2Spouse = kWIForm1Part2FieldIDs.id71;
inline constexpr const auto& selfEmploymentTotalTaxpayer = kWIForm1Part2FieldIDs.id72;
inline constexpr const auto& selfEmploymentTotalSpouse = kWIForm1Part2FieldIDs.id73;
// Two pairs carry the self-employment figures, 72 and 73 for the totals and 74 and 75 for these.
// They are easy to mix up, since the names differ only by the word Total.
inline constexpr const auto& selfEmploymentTaxpayer = kWIForm1Part2FieldIDs.id74;
inline constexpr const auto& selfEmploymentSpouse = kWIForm1Part2FieldIDs.id75;
inline constexpr const auto& earnedIncomeTaxpayer = kWIForm1Part2FieldIDs.id76;
inline constexpr const auto& earnedIncomeSpouse = kWIForm1Part2FieldIDs.id77;
inline constexpr const auto& iraDeductionTaxpayer = kWIForm1Part2FieldIDs.id78;
inline constexpr const auto& iraDeductionSpouse = kWIForm1Part2FieldIDs.id79;
inline constexpr const auto& retirementPlansTaxpayer = kWIForm1Part2FieldIDs.id80;
inline constexpr const auto& retirementPlansSpouse = kWIForm1Part2FieldIDs.id81;
inline constexpr const auto& otherAdjustment1Taxpayer = kWIForm1Part2FieldIDs.id82;
inline constexpr const auto& otherAdjustment1Spouse = kWIForm1Part2FieldIDs.id83;
inline constexpr const auto& reservistExpensesTaxpayer = kWIForm1Part2FieldIDs.id84;
inline constexpr const auto& reservistExpensesSpouse = kWIForm1Part2FieldIDs.id85;
// The numbered adjustments are not in sequence: 1 is at 82 and 83, 3 at 98 and 99, and 2 follows
// at 86 and 87. Counting from 58 to 97 by number would miss this pair, although its place in the
// declaration order is inside the span.
inline constexpr const auto& otherAdjustment3Taxpayer = kWIForm1Part2FieldIDs.id98;
inline constexpr const auto& otherAdjustment3Spouse = kWIForm1Part2FieldIDs.id99;
inline constexpr const auto& otherAdjustment2Taxpayer = kWIForm1Part2FieldIDs.id86;
inline constexpr const auto& otherAdjustment2Spouse = kWIForm1Part2FieldIDs.id87;
inline constexpr const auto& disabilityExclusionTaxpayer = kWIForm1Part2FieldIDs.id88;
inline constexpr const auto& disabilityExclusionSpouse = kWIForm1Part2FieldIDs.id89;
inline constexpr const auto& totalAdjustmentsTaxpayer = kWIForm1Part2FieldIDs.id90;
inline constexpr const auto& totalAdjustmentsSpouse = kWIForm1Part2FieldIDs.id91;
// The same pattern as with self-employment: totalAdjustmentsTaxpayer is 90 and adjustmentsTaxpayer
// is 92, and both belong to the span.
inline constexpr const auto& adjustmentsTaxpayer = kWIForm1Part2FieldIDs.id92;
inline constexpr const auto& adjustmentsSpouse = kWIForm1Part2FieldIDs.id93;
inline constexpr const auto& qualifiedIncomeTaxpayer = kWIForm1Part2FieldIDs.id94;
inline constexpr const auto& qualifiedIncomeSpouse = kWIForm1Part2FieldIDs.id95;
// The pairing by person ends here. Fields 96 and 97 are single figures for the couple, so the rule
// of adding 1 for the spouse no longer applies: 97 is the credit and not a spouse's amount.
inline constexpr const auto& smallerQualifiedIncome = kWIForm1Part2FieldIDs.id96;
// Closes the span, which holds 38 fields in declaration order. The number 97 is not the highest
// among them, because 98 and 99 come earlier, so this end is a position and not an upper limit.
inline constexpr const auto& marriedCoupleCredit = kWIForm1Part2FieldIDs.id97;
}  // namespace Form1Part2
