/*
 * Names the fields of Form 1NPR, from the interview answers through the filers' details to total
 * income. As in the other catalogue headers, a struct supplies the numbers, one constexpr object
 * stores them and the namespace refers to its members. Many kinds of income have supporting
 * figures, followed by a pair of results, one for the federal column and one for the Wisconsin
 * column. The supporting figures and the results are separate identifiers with similar names, so
 * the suffix has to be read with care. No amounts are computed here.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Form 1NPR (kFormID_WIForm1NPR). The return of a nonresident or part-year resident: filers, residency, and
// income in a federal and a Wisconsin column.
struct WIForm1NPRFieldIDs {
    // The members follow the order of the aliases below, grouped by subject. The numbers jump back
    // and forth, because fields of one subject come from different ranges, as with 172 to 174
    // followed by 41 and 42 for the wages.
    VXImmutableIdentifier id144{144};
    VXImmutableIdentifier id145{145};
    VXImmutableIdentifier id146{146};
    // The members 147 to 150 are the only ones in this struct without an alias and are reached
    // through kWIForm1NPRFieldIDs.
    VXImmutableIdentifier id147{147};
    VXImmutableIdentifier id148{148};
    VXImmutableIdentifier id149{149};
    VXImmutableIdentifier id150{150};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id40{40};
    VXImmutableIdentifier id70109{70109};
    VXImmutableIdentifier id70140{70140};
    VXImmutableIdentifier id79428{79428};
    VXImmutableIdentifier id23751{23751};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id14{14};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id34767{34767};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id13{13};
    VXImmutableIdentifier id34768{34768};
    VXImmutableIdentifier id15{15};
    VXImmutableIdentifier id55860{55860};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id16{16};
    VXImmutableIdentifier id17{17};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id24{24};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id46243{46243};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id46244{46244};
    VXImmutableIdentifier id47533{47533};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id157{157};
    VXImmutableIdentifier id34769{34769};
    VXImmutableIdentifier id34770{34770};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id50485{50485};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id50486{50486};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id50487{50487};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id172{172};
    VXImmutableIdentifier id173{173};
    VXImmutableIdentifier id174{174};
    VXImmutableIdentifier id41{41};
    VXImmutableIdentifier id42{42};
    VXImmutableIdentifier id17232{17232};
    VXImmutableIdentifier id44{44};
    VXImmutableIdentifier id71596{71596};
    VXImmutableIdentifier id45{45};
    VXImmutableIdentifier id26506{26506};
    VXImmutableIdentifier id46{46};
    VXImmutableIdentifier id47{47};
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id49{49};
    VXImmutableIdentifier id158{158};
    VXImmutableIdentifier id159{159};
    VXImmutableIdentifier id38791{38791};
    VXImmutableIdentifier id160{160};
    VXImmutableIdentifier id161{161};
    VXImmutableIdentifier id162{162};
    VXImmutableIdentifier id163{163};
    VXImmutableIdentifier id164{164};
    VXImmutableIdentifier id171{171};
    VXImmutableIdentifier id165{165};
    VXImmutableIdentifier id166{166};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id51{51};
    VXImmutableIdentifier id167{167};
    VXImmutableIdentifier id168{168};
    VXImmutableIdentifier id169{169};
    VXImmutableIdentifier id170{170};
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
    VXImmutableIdentifier id66{66};
    VXImmutableIdentifier id67{67};
    VXImmutableIdentifier id68{68};
    VXImmutableIdentifier id69{69};
    VXImmutableIdentifier id70{70};
    VXImmutableIdentifier id153{153};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id154{154};
    VXImmutableIdentifier id72{72};
    VXImmutableIdentifier id155{155};
    VXImmutableIdentifier id73{73};
    VXImmutableIdentifier id74{74};
    VXImmutableIdentifier id140{140};
    VXImmutableIdentifier id141{141};
    VXImmutableIdentifier id142{142};
    VXImmutableIdentifier id156{156};
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id76{76};
    VXImmutableIdentifier id84{84};
    VXImmutableIdentifier id85{85};
    VXImmutableIdentifier id86{86};
    VXImmutableIdentifier id87{87};
    VXImmutableIdentifier id88{88};
    VXImmutableIdentifier id89{89};
    VXImmutableIdentifier id90{90};
    VXImmutableIdentifier id91{91};
    VXImmutableIdentifier id92{92};
    VXImmutableIdentifier id95{95};
    VXImmutableIdentifier id97{97};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id100{100};
    VXImmutableIdentifier id101{101};
    VXImmutableIdentifier id102{102};
    VXImmutableIdentifier id103{103};
    VXImmutableIdentifier id104{104};
};
// The references below are constant expressions only because this object has static storage. Made
// a local object, it could not be bound to in this way.
inline constexpr WIForm1NPRFieldIDs kWIForm1NPRFieldIDs;

namespace Form1NPR {
// Figures and answers kept for the interview
inline constexpr const auto& interviewInterest = kWIForm1NPRFieldIDs.id144;
// A form-level answer, distinct from nonresidentTaxpayer (33) and nonresidentSpouse (50486), which
// are kept for each filer.
inline constexpr const auto& allNonresident = kWIForm1NPRFieldIDs.id145;
inline constexpr const auto& hasLumpSum = kWIForm1NPRFieldIDs.id146;
inline constexpr const auto& fullYearResidentPerson = kWIForm1NPRFieldIDs.id32;
// The three Person fields (32, 36 and 40) are numbered in among the resident status boxes, with 31
// and 33 on either side of 32. They are interview fields, however, and not the boxes of either
// filer.
inline constexpr const auto& nonresidentPerson = kWIForm1NPRFieldIDs.id36;
inline constexpr const auto& partYearResidentPerson = kWIForm1NPRFieldIDs.id40;
// Separate from unemploymentFederal (91) and unemploymentWisconsin (92), which are the two columns
// of the return. In the same way interviewInterest (144) is not interestFederal (50).
inline constexpr const auto& interviewUnemployment = kWIForm1NPRFieldIDs.id70109;
inline constexpr const auto& unemploymentReceived = kWIForm1NPRFieldIDs.id70140;
inline constexpr const auto& askExemptMunicipalInterest = kWIForm1NPRFieldIDs.id79428;

// Names and address
inline constexpr const auto& amendedReturn = kWIForm1NPRFieldIDs.id23751;
// The number 10 is the taxpayer's SSN on this form but the spouse's date of birth on the federal
// worksheet. An identifier from FedInfo therefore compiles here and picks the wrong field.
inline constexpr const auto& taxpayerSSN = kWIForm1NPRFieldIDs.id10;
inline constexpr const auto& spouseSSN = kWIForm1NPRFieldIDs.id14;
inline constexpr const auto& taxpayerLastName = kWIForm1NPRFieldIDs.id8;
inline constexpr const auto& taxpayerFirstName = kWIForm1NPRFieldIDs.id9;
inline constexpr const auto& taxpayerMiddleInitial = kWIForm1NPRFieldIDs.id34767;
// The spouse's last name, first name and SSN (12, 13, 14) are the taxpayer's (8, 9, 10) plus 4.
// The middle initials are numbered apart, 34767 and 34768.
inline constexpr const auto& spouseLastName = kWIForm1NPRFieldIDs.id12;
inline constexpr const auto& spouseFirstName = kWIForm1NPRFieldIDs.id13;
inline constexpr const auto& spouseMiddleInitial = kWIForm1NPRFieldIDs.id34768;
inline constexpr const auto& street = kWIForm1NPRFieldIDs.id15;
inline constexpr const auto& apartment = kWIForm1NPRFieldIDs.id55860;
// The two campaign fund answers, 7 and 11, are numbered just before the last name of the filer
// they belong to, 8 and 12.
inline constexpr const auto& campaignFundTaxpayer = kWIForm1NPRFieldIDs.id7;
inline constexpr const auto& campaignFundSpouse = kWIForm1NPRFieldIDs.id11;
inline constexpr const auto& city = kWIForm1NPRFieldIDs.id16;
inline constexpr const auto& state = kWIForm1NPRFieldIDs.id17;
inline constexpr const auto& zip = kWIForm1NPRFieldIDs.id18;

// Filing status and tax district
inline constexpr const auto& single = kWIForm1NPRFieldIDs.id21;
// Filing status is spread over several identifiers rather than held as one value, so code that
// sets one status must see that the others do not stay set.
inline constexpr const auto& marriedJointly = kWIForm1NPRFieldIDs.id24;
// The tax district boxes, 20, 22 and 25, are numbered in among the filing statuses, 21, 24 and 26.
// A range of numbers would take in both kinds.
inline constexpr const auto& livedInCity = kWIForm1NPRFieldIDs.id20;
inline constexpr const auto& livedInVillage = kWIForm1NPRFieldIDs.id22;
inline constexpr const auto& livedInTown = kWIForm1NPRFieldIDs.id25;
inline constexpr const auto& marriedSeparately = kWIForm1NPRFieldIDs.id26;
inline constexpr const auto& municipality = kWIForm1NPRFieldIDs.id23;
inline constexpr const auto& county = kWIForm1NPRFieldIDs.id27;
// A second set of spouse name fields (46243, 46244 and 47533), apart from spouseLastName and its
// neighbours in the address block. The set has no SSN of its own.
inline constexpr const auto& separateSpouseLastName = kWIForm1NPRFieldIDs.id46243;
inline constexpr const auto& schoolDistrictNumber = kWIForm1NPRFieldIDs.id19;
inline constexpr const auto& separateSpouseFirstName = kWIForm1NPRFieldIDs.id46244;
inline constexpr const auto& separateSpouseMiddleInitial = kWIForm1NPRFieldIDs.id47533;
inline constexpr const auto& headOfHousehold = kWIForm1NPRFieldIDs.id30;
// Distinct from headOfHousehold (30), so there are two identifiers to look at for this status.
inline constexpr const auto& headOfHouseholdMarried = kWIForm1NPRFieldIDs.id157;
inline constexpr const auto& specialConditionCode = kWIForm1NPRFieldIDs.id34769;
// The code (34769) and this field (34770) are separate, so a special condition takes two fields.
inline constexpr const auto& specialCondition = kWIForm1NPRFieldIDs.id34770;

// Resident status
inline constexpr const auto& fullYearResidentTaxpayer = kWIForm1NPRFieldIDs.id31;
// The taxpayer's boxes are 31, 33 and 37 and the spouse's 50485, 50486 and 50487. The two filers
// can therefore have different residence, and each status has to be looked up for each of them.
inline constexpr const auto& fullYearResidentSpouse = kWIForm1NPRFieldIDs.id50485;
inline constexpr const auto& nonresidentTaxpayer = kWIForm1NPRFieldIDs.id33;
inline constexpr const auto& nonresidentSpouse = kWIForm1NPRFieldIDs.id50486;
// There is one state of residence for the form, not one for each filer, although the nonresident
// boxes are kept apart.
inline constexpr const auto& stateOfResidence = kWIForm1NPRFieldIDs.id34;
inline constexpr const auto& partYearResidentTaxpayer = kWIForm1NPRFieldIDs.id37;
inline constexpr const auto& partYearResidentSpouse = kWIForm1NPRFieldIDs.id50487;
// The period of residence is likewise a single pair of fields, 38 and 39, without a separate pair
// for the spouse.
inline constexpr const auto& residentFrom = kWIForm1NPRFieldIDs.id38;
inline constexpr const auto& residentTo = kWIForm1NPRFieldIDs.id39;

// Wages
inline constexpr const auto& federalReturnWages = kWIForm1NPRFieldIDs.id172;
inline constexpr const auto& wageReduction = kWIForm1NPRFieldIDs.id173;
// The three figures 172, 173 and 174 belong together: the wages of the federal return, the
// reduction and the reduced wages. None of them is the federal column itself, which is
// wagesFederal (48).
inline constexpr const auto& reducedWages = kWIForm1NPRFieldIDs.id174;
inline constexpr const auto& stateWages = kWIForm1NPRFieldIDs.id41;
inline constexpr const auto& reciprocityWages = kWIForm1NPRFieldIDs.id42;
inline constexpr const auto& otherWageSubtraction = kWIForm1NPRFieldIDs.id17232;
inline constexpr const auto& otherExemptWages = kWIForm1NPRFieldIDs.id71596;
inline constexpr const auto& disabilityExclusion = kWIForm1NPRFieldIDs.id44;
// The plural marks the combined subtractions, while reciprocityWages, otherWageSubtraction,
// otherExemptWages and disabilityExclusion above are the single ones. Adding this field to them
// would count the same amounts twice.
inline constexpr const auto& wageSubtractions = kWIForm1NPRFieldIDs.id45;
inline constexpr const auto& wageAdditions = kWIForm1NPRFieldIDs.id26506;
inline constexpr const auto& adjustedStateWages = kWIForm1NPRFieldIDs.id46;
inline constexpr const auto& reciprocityState = kWIForm1NPRFieldIDs.id47;
inline constexpr const auto& wagesFederal = kWIForm1NPRFieldIDs.id48;
// For most kinds of income the Wisconsin column is the federal one plus 1: 48 and 49 here, 50 and
// 51 for interest, 103 and 104 for the totals. The lump-sum fields do not follow this, so use the
// names.
inline constexpr const auto& wagesWisconsin = kWIForm1NPRFieldIDs.id49;

// Interest
inline constexpr const auto& federalReturnInterest = kWIForm1NPRFieldIDs.id158;
inline constexpr const auto& usInterestReported = kWIForm1NPRFieldIDs.id159;
// Numbered far from its neighbours 159 and 160, though it stands between them in the list.
inline constexpr const auto& usInterestAdjustment = kWIForm1NPRFieldIDs.id38791;
inline constexpr const auto& regularInterest = kWIForm1NPRFieldIDs.id160;
inline constexpr const auto& regularInterestWisconsin = kWIForm1NPRFieldIDs.id161;
inline constexpr const auto& municipalInterestReceived = kWIForm1NPRFieldIDs.id162;
inline constexpr const auto& exemptMunicipalInterest = kWIForm1NPRFieldIDs.id163;
inline constexpr const auto& taxableMunicipalInterest = kWIForm1NPRFieldIDs.id164;
// 171 falls outside the run 158 to 166 of the other interest figures and comes straight after 170,
// a dividend figure. A loop over the interest run would miss it.
inline constexpr const auto& municipalInterestWisconsin = kWIForm1NPRFieldIDs.id171;
inline constexpr const auto& municipalInterest = kWIForm1NPRFieldIDs.id165;
// A supporting figure, not the Wisconsin column of the return, which is interestWisconsin (51).
inline constexpr const auto& totalInterestWisconsin = kWIForm1NPRFieldIDs.id166;
inline constexpr const auto& interestFederal = kWIForm1NPRFieldIDs.id50;
inline constexpr const auto& interestWisconsin = kWIForm1NPRFieldIDs.id51;

// Dividends
inline constexpr const auto& federalReturnDividends = kWIForm1NPRFieldIDs.id167;
inline constexpr const auto& usDividends = kWIForm1NPRFieldIDs.id168;
inline constexpr const auto& regularDividends = kWIForm1NPRFieldIDs.id169;
// The Wisconsin part of the regular dividends only; the column on the return is dividendsWisconsin
// (53).
inline constexpr const auto& regularDividendsWisconsin = kWIForm1NPRFieldIDs.id170;
// As with interest, the results (52 and 53) have lower numbers than the figures that support them
// (167 to 170), so the order of the numbers does not show which comes first.
inline constexpr const auto& dividendsFederal = kWIForm1NPRFieldIDs.id52;
inline constexpr const auto& dividendsWisconsin = kWIForm1NPRFieldIDs.id53;

// Refunds, alimony, business income, gains and IRA distributions
inline constexpr const auto& stateRefundFederal = kWIForm1NPRFieldIDs.id54;
// The state refund just above has a federal identifier only, and so has socialSecurityFederal.
// Alimony starts the paired columns again with 55 and 56, so code that walks through the income
// lines must allow for a line with no Wisconsin field.
inline constexpr const auto& alimonyReceivedFederal = kWIForm1NPRFieldIDs.id55;
inline constexpr const auto& alimonyReceivedWisconsin = kWIForm1NPRFieldIDs.id56;
inline constexpr const auto& businessIncomeFederal = kWIForm1NPRFieldIDs.id57;
inline constexpr const auto& businessIncomeWisconsin = kWIForm1NPRFieldIDs.id58;
inline constexpr const auto& capitalGainFederal = kWIForm1NPRFieldIDs.id59;
inline constexpr const auto& capitalGainWisconsin = kWIForm1NPRFieldIDs.id60;
inline constexpr const auto& otherGainsFederal = kWIForm1NPRFieldIDs.id61;
inline constexpr const auto& otherGainsWisconsin = kWIForm1NPRFieldIDs.id62;
// The numbers 63 to 65 are not declared in this struct, so the pairs do not run on unbroken from
// 62.
inline constexpr const auto& iraDistributionsFederal = kWIForm1NPRFieldIDs.id66;
inline constexpr const auto& iraDistributionsWisconsin = kWIForm1NPRFieldIDs.id67;

// Pensions, annuities and lump-sum distributions
inline constexpr const auto& pensionsTaxableYes = kWIForm1NPRFieldIDs.id68;
// Yes and No are two identifiers, 68 and 69, so a question not yet answered can be told from a No,
// as long as both are read.
inline constexpr const auto& pensionsTaxableNo = kWIForm1NPRFieldIDs.id69;
inline constexpr const auto& wisconsinPartOfPensions = kWIForm1NPRFieldIDs.id70;
// In the three lump-sum pairs the federal number is the Wisconsin one plus 82: 153 and 71, 154 and
// 72, 155 and 73. The step of 1 used for the other columns would lead from 153 to
// lumpSumTaxableFederal.
inline constexpr const auto& lumpSumCapitalGainFederal = kWIForm1NPRFieldIDs.id153;
inline constexpr const auto& lumpSumCapitalGainWisconsin = kWIForm1NPRFieldIDs.id71;
inline constexpr const auto& lumpSumTaxableFederal = kWIForm1NPRFieldIDs.id154;
inline constexpr const auto& lumpSumTaxableWisconsin = kWIForm1NPRFieldIDs.id72;
inline constexpr const auto& lumpSumEstateTaxFederal = kWIForm1NPRFieldIDs.id155;
inline constexpr const auto& lumpSumEstateTaxWisconsin = kWIForm1NPRFieldIDs.id73;
inline constexpr const auto& lumpSumDistribution = kWIForm1NPRFieldIDs.id74;
inline constexpr const auto& pensionSubtraction1 = kWIForm1NPRFieldIDs.id140;
inline constexpr const auto& pensionSubtraction2 = kWIForm1NPRFieldIDs.id141;
// One letter separates this combined figure (142) from the single entries pensionSubtraction1
// (140) and pensionSubtraction2 (141).
inline constexpr const auto& pensionSubtractions = kWIForm1NPRFieldIDs.id142;
// A supporting figure; the columns of the return are pensionsFederal (75) and pensionsWisconsin
// (76).
inline constexpr const auto& adjustedPensions = kWIForm1NPRFieldIDs.id156;
inline constexpr const auto& pensionsFederal = kWIForm1NPRFieldIDs.id75;
inline constexpr const auto& pensionsWisconsin = kWIForm1NPRFieldIDs.id76;

// Rental and farm income
inline constexpr const auto& rentalIncomeFederal = kWIForm1NPRFieldIDs.id84;
inline constexpr const auto& rentalIncomeWisconsin = kWIForm1NPRFieldIDs.id85;
inline constexpr const auto& farmIncomeFederal = kWIForm1NPRFieldIDs.id86;
inline constexpr const auto& farmIncomeWisconsin = kWIForm1NPRFieldIDs.id87;

// Unemployment compensation and social security
inline constexpr const auto& unemploymentWhileResident = kWIForm1NPRFieldIDs.id88;
// Living with the spouse and living apart are two fields, 89 and 90, that exclude each other.
// Setting one calls for clearing the other.
inline constexpr const auto& livedWithSpouse = kWIForm1NPRFieldIDs.id89;
inline constexpr const auto& livedApart = kWIForm1NPRFieldIDs.id90;
inline constexpr const auto& unemploymentFederal = kWIForm1NPRFieldIDs.id91;
inline constexpr const auto& unemploymentWisconsin = kWIForm1NPRFieldIDs.id92;
inline constexpr const auto& socialSecurityFederal = kWIForm1NPRFieldIDs.id95;

// Other income and totals
inline constexpr const auto& wisconsinPartOfOtherIncome = kWIForm1NPRFieldIDs.id97;
inline constexpr const auto& otherIncomeAdjustment = kWIForm1NPRFieldIDs.id98;
// The supporting figures for other income are 97 to 99, and the columns that go on the return are
// 100 and 101.
inline constexpr const auto& adjustedOtherIncome = kWIForm1NPRFieldIDs.id99;
inline constexpr const auto& otherIncomeFederal = kWIForm1NPRFieldIDs.id100;
inline constexpr const auto& otherIncomeWisconsin = kWIForm1NPRFieldIDs.id101;
// The description, 102, sits between the other income columns and the totals, so a pass over 100
// to 104 would meet it among the amounts.
inline constexpr const auto& otherIncomeDescription = kWIForm1NPRFieldIDs.id102;
inline constexpr const auto& totalIncomeFederal = kWIForm1NPRFieldIDs.id103;
// The last field of the form in this catalogue, which ends at total income.
inline constexpr const auto& totalIncomeWisconsin = kWIForm1NPRFieldIDs.id104;
}  // namespace Form1NPR
