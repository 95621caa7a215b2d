/*
 * Names the fields of the worksheet that holds the filers' details and answers, as constants fixed
 * at compile time. The struct pairs each member with its number, one inline instance holds them,
 * and the Info namespace binds topic-grouped references to many of those members. Some members
 * have no reference and are reached through kWIInfoFieldIDs itself. The constants say which field
 * is meant and carry no answer, so reading or writing a value also needs the form they belong to.
 * Related fields often lie far apart in number, so look them up by name rather than by
 * neighbouring numbers.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Information worksheet (kFormID_WIInfo). The filers, their filing status and residency, and the answers that
// the other forms consult.
struct WIInfoFieldIDs {
    // Members with a descriptive name hide their number, so the compiler would not object if an
    // id7{7} were added beside this one. Check the braces as well as the names before giving out a
    // number.
    VXImmutableIdentifier wiinfoStatus{7};
    VXImmutableIdentifier wiagiadjStatus{125};
    VXImmutableIdentifier wipynrincStatus{126};
    VXImmutableIdentifier wiincsumStatus{129};
    VXImmutableIdentifier wiidcrStatus{131};
    // The topic order decides the place here, not the number: 25575 falls between 131 and 132.
    VXImmutableIdentifier wivetproptxStatus{25575};
    VXImmutableIdentifier wiproptxStatus{132};
    VXImmutableIdentifier wimarriageStatus{133};
    VXImmutableIdentifier wieicStatus{134};
    VXImmutableIdentifier wiothstStatus{136};
    VXImmutableIdentifier wibuscrStatus{137};
    VXImmutableIdentifier wimisccrStatus{138};
    VXImmutableIdentifier wicrsumStatus{139};
    VXImmutableIdentifier wiamtStatus{141};
    // Another number outside its neighbours' run, 211 between 141 and 142. Sorting the list by
    // number would break its match with the status aliases, which repeat this order line for line.
    VXImmutableIdentifier wirecycleStatus{211};
    VXImmutableIdentifier wiusetaxStatus{142};
    VXImmutableIdentifier wiextpmtStatus{143};
    VXImmutableIdentifier wirepenStatus{144};
    VXImmutableIdentifier wiupintStatus{145};
    VXImmutableIdentifier wiothpenStatus{146};
    VXImmutableIdentifier witppsumStatus{147};
    VXImmutableIdentifier wimiscStatus{148};
    VXImmutableIdentifier wicontriStatus{150};
    VXImmutableIdentifier wirefundStatus{151};
    VXImmutableIdentifier wiextendStatus{152};
    VXImmutableIdentifier wiamendStatus{153};
    VXImmutableIdentifier wiesttaxStatus{154};
    // This member and id186 have no alias in Info, so code refers to them as kWIInfoFieldIDs.id185
    // and kWIInfoFieldIDs.id186.
    VXImmutableIdentifier id185{185};
    VXImmutableIdentifier id186{186};
    VXImmutableIdentifier id187{187};
    VXImmutableIdentifier id188{188};
    VXImmutableIdentifier id189{189};
    VXImmutableIdentifier id190{190};
    VXImmutableIdentifier id191{191};
    VXImmutableIdentifier id217{217};
    VXImmutableIdentifier id38418{38418};
    // Of the run from here to id162, only id17415 has an alias; the others are named by number
    // alone.
    VXImmutableIdentifier id155{155};
    VXImmutableIdentifier id156{156};
    VXImmutableIdentifier id17415{17415};
    VXImmutableIdentifier id157{157};
    VXImmutableIdentifier id158{158};
    VXImmutableIdentifier id159{159};
    VXImmutableIdentifier id160{160};
    VXImmutableIdentifier id218{218};
    VXImmutableIdentifier id161{161};
    VXImmutableIdentifier id162{162};
    VXImmutableIdentifier id16747{16747};
    VXImmutableIdentifier id16748{16748};
    VXImmutableIdentifier id70105{70105};
    VXImmutableIdentifier id70106{70106};
    VXImmutableIdentifier id70107{70107};
    // The seven members from 170 to 176 have no alias. The run's next number, 177, is exposed as
    // overpayment.
    VXImmutableIdentifier id170{170};
    VXImmutableIdentifier id171{171};
    VXImmutableIdentifier id172{172};
    VXImmutableIdentifier id173{173};
    VXImmutableIdentifier id174{174};
    VXImmutableIdentifier id175{175};
    VXImmutableIdentifier id176{176};
    VXImmutableIdentifier id177{177};
    VXImmutableIdentifier id219{219};
    // The fourteen members from here to id214 have no alias either. Their numbers are not in
    // ascending order, for example 216 comes before 205, so search for the number rather than scan
    // for its place.
    VXImmutableIdentifier id181{181};
    VXImmutableIdentifier id182{182};
    VXImmutableIdentifier id183{183};
    VXImmutableIdentifier id184{184};
    VXImmutableIdentifier id198{198};
    VXImmutableIdentifier id199{199};
    VXImmutableIdentifier id200{200};
    VXImmutableIdentifier id216{216};
    VXImmutableIdentifier id205{205};
    VXImmutableIdentifier id206{206};
    VXImmutableIdentifier id220{220};
    VXImmutableIdentifier id212{212};
    VXImmutableIdentifier id213{213};
    VXImmutableIdentifier id214{214};
    // Low numbers such as 3, 4 and 5 are reused by other forms. In Form268, 5 is the taxpayer's
    // SSN, while here it is residencyCode, so passing one of these with the wrong form would name
    // a different field.
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id5{5};
    // The No half of the direct deposit question; its Yes half is id110, near the end of the
    // struct.
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id18{18};
    VXImmutableIdentifier id19{19};
    VXImmutableIdentifier id20{20};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id44{44};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id24{24};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id123{123};
    VXImmutableIdentifier id215{215};
    VXImmutableIdentifier id42819{42819};
    VXImmutableIdentifier id42820{42820};
    VXImmutableIdentifier id42821{42821};
    VXImmutableIdentifier id42822{42822};
    VXImmutableIdentifier id42823{42823};
    VXImmutableIdentifier id73{73};
    // The twelve payment amounts use odd numbers only: payment n is 73 + 2n, so payment 1 is 75
    // and payment 12 is 97. The even numbers between them have no member here, so adding 1 to an
    // amount's number does not give the next payment.
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id77{77};
    VXImmutableIdentifier id79{79};
    VXImmutableIdentifier id81{81};
    VXImmutableIdentifier id83{83};
    VXImmutableIdentifier id85{85};
    VXImmutableIdentifier id87{87};
    VXImmutableIdentifier id89{89};
    VXImmutableIdentifier id91{91};
    VXImmutableIdentifier id93{93};
    VXImmutableIdentifier id95{95};
    VXImmutableIdentifier id97{97};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id99{99};
    // The number lies in the middle of the direct deposit run 110 to 116, yet the member is
    // declared here, after the payment totals. That explains the jump from 113 to 115 further
    // down.
    VXImmutableIdentifier id114{114};
    VXImmutableIdentifier id79308{79308};
    VXImmutableIdentifier id79309{79309};
    VXImmutableIdentifier id79427{79427};
    VXImmutableIdentifier id79310{79310};
    VXImmutableIdentifier id79492{79492};
    VXImmutableIdentifier id79493{79493};
    // 79494 is skipped, so the taxpayer's and spouse's fields are 2 and 3 above the question they
    // belong to, not 1 and 2.
    VXImmutableIdentifier id79495{79495};
    VXImmutableIdentifier id79496{79496};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id28{28};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id34{34};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id37{37};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id40{40};
    VXImmutableIdentifier id41{41};
    VXImmutableIdentifier id42{42};
    VXImmutableIdentifier id43{43};
    // 44 is absent from this run because id44 is declared earlier and exposed as
    // separateDomiciles, not as a filing status.
    VXImmutableIdentifier id45{45};
    VXImmutableIdentifier id46{46};
    VXImmutableIdentifier id47{47};
    VXImmutableIdentifier id46240{46240};
    VXImmutableIdentifier id46241{46241};
    VXImmutableIdentifier id46242{46242};
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id49{49};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id201{201};
    VXImmutableIdentifier id202{202};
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
    // Named for its meaning rather than its number, 51. It is followed by 52 and, like it,
    // describes the return as a whole, while the fields from 55 to 68 describe one filer each.
    VXImmutableIdentifier fullYearResident{51};
    VXImmutableIdentifier partYearOrNonresident{52};
    VXImmutableIdentifier id70{70};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id72{72};
    VXImmutableIdentifier id100{100};
    VXImmutableIdentifier id101{101};
    VXImmutableIdentifier id102{102};
    VXImmutableIdentifier id103{103};
    VXImmutableIdentifier id104{104};
    VXImmutableIdentifier id105{105};
    VXImmutableIdentifier id106{106};
    VXImmutableIdentifier county{107};
    // The district takes 109 and its number field takes 108, so the order of declaration is the
    // reverse of the numeric order.
    VXImmutableIdentifier schoolDistrict{109};
    VXImmutableIdentifier id108{108};
    VXImmutableIdentifier id117{117};
    VXImmutableIdentifier id118{118};
    VXImmutableIdentifier id119{119};
    VXImmutableIdentifier id120{120};
    VXImmutableIdentifier id121{121};
    VXImmutableIdentifier id122{122};
    VXImmutableIdentifier specialCondition{38188};
    VXImmutableIdentifier id38189{38189};
    VXImmutableIdentifier id38419{38419};
    VXImmutableIdentifier id110{110};
    VXImmutableIdentifier id111{111};
    VXImmutableIdentifier id112{112};
    VXImmutableIdentifier id113{113};
    VXImmutableIdentifier id115{115};
    VXImmutableIdentifier id116{116};
};
// The references in Info bind to members of this object, so it has to be declared before them.
// Being constexpr, it is set up at compile time, and code that runs during static initialization
// can already use it.
inline constexpr WIInfoFieldIDs kWIInfoFieldIDs;

namespace Info {
// Interview topic statuses
inline constexpr const auto& wiinfoStatus = kWIInfoFieldIDs.wiinfoStatus;
// The status aliases keep the struct's member names unchanged, unlike most of the later aliases,
// which put a descriptive name on a numbered member. Renaming a status member therefore means
// changing both sides of its line here.
inline constexpr const auto& wiagiadjStatus = kWIInfoFieldIDs.wiagiadjStatus;
inline constexpr const auto& wipynrincStatus = kWIInfoFieldIDs.wipynrincStatus;
inline constexpr const auto& wiincsumStatus = kWIInfoFieldIDs.wiincsumStatus;
inline constexpr const auto& wiidcrStatus = kWIInfoFieldIDs.wiidcrStatus;
inline constexpr const auto& wivetproptxStatus = kWIInfoFieldIDs.wivetproptxStatus;
inline constexpr const auto& wiproptxStatus = kWIInfoFieldIDs.wiproptxStatus;
inline constexpr const auto& wimarriageStatus = kWIInfoFieldIDs.wimarriageStatus;
inline constexpr const auto& wieicStatus = kWIInfoFieldIDs.wieicStatus;
inline constexpr const auto& wiothstStatus = kWIInfoFieldIDs.wiothstStatus;
inline constexpr const auto& wibuscrStatus = kWIInfoFieldIDs.wibuscrStatus;
inline constexpr const auto& wimisccrStatus = kWIInfoFieldIDs.wimisccrStatus;
inline constexpr const auto& wicrsumStatus = kWIInfoFieldIDs.wicrsumStatus;
inline constexpr const auto& wiamtStatus = kWIInfoFieldIDs.wiamtStatus;
inline constexpr const auto& wirecycleStatus = kWIInfoFieldIDs.wirecycleStatus;
inline constexpr const auto& wiusetaxStatus = kWIInfoFieldIDs.wiusetaxStatus;
inline constexpr const auto& wiextpmtStatus = kWIInfoFieldIDs.wiextpmtStatus;
inline constexpr const auto& wirepenStatus = kWIInfoFieldIDs.wirepenStatus;
inline constexpr const auto& wiupintStatus = kWIInfoFieldIDs.wiupintStatus;
inline constexpr const auto& wiothpenStatus = kWIInfoFieldIDs.wiothpenStatus;
inline constexpr const auto& witppsumStatus = kWIInfoFieldIDs.witppsumStatus;
inline constexpr const auto& wimiscStatus = kWIInfoFieldIDs.wimiscStatus;
inline constexpr const auto& wicontriStatus = kWIInfoFieldIDs.wicontriStatus;
inline constexpr const auto& wirefundStatus = kWIInfoFieldIDs.wirefundStatus;
inline constexpr const auto& wiextendStatus = kWIInfoFieldIDs.wiextendStatus;
inline constexpr const auto& wiamendStatus = kWIInfoFieldIDs.wiamendStatus;
inline constexpr const auto& wiesttaxStatus = kWIInfoFieldIDs.wiesttaxStatus;

// Interview answers, and amounts and boxes derived for the interview
inline constexpr const auto& taxpayerCampaignFundYes = kWIInfoFieldIDs.id187;
// Each filer's campaign fund answer has two fields, one for Yes and one for No: 187 and 188 for
// the taxpayer, 189 and 190 for the spouse. Code that sets one of a pair has to deal with the
// other as a separate field.
inline constexpr const auto& taxpayerCampaignFundNo = kWIInfoFieldIDs.id188;
inline constexpr const auto& spouseCampaignFundYes = kWIInfoFieldIDs.id189;
inline constexpr const auto& spouseCampaignFundNo = kWIInfoFieldIDs.id190;
// The matching Yes field is id69, listed under Residency, so a change to this question touches two
// groups.
inline constexpr const auto& bothSaleColumnsNo = kWIInfoFieldIDs.id191;
inline constexpr const auto& hasReciprocityW2 = kWIInfoFieldIDs.id217;
// Works with the special condition fields further down. Its number, 38418, is next to
// specialConditionDetail at 38419, not next to specialCondition at 38188.
inline constexpr const auto& specialConditionNeedsDetail = kWIInfoFieldIDs.id38418;
inline constexpr const auto& yearlyTotalOverLimit = kWIInfoFieldIDs.id17415;
inline constexpr const auto& otherStateConditionYes = kWIInfoFieldIDs.id16747;
inline constexpr const auto& otherStateConditionNo = kWIInfoFieldIDs.id16748;
// The codes fall as the identifiers rise: 99 is 70105, 88 is 70106 and 77 is 70107. The digits in
// these names are not field numbers, and fields 99, 88 and 77 exist on this form with other
// meanings, such as estimatedPayments for 99.
inline constexpr const auto& otherStateCode99 = kWIInfoFieldIDs.id70105;
inline constexpr const auto& otherStateCode88 = kWIInfoFieldIDs.id70106;
inline constexpr const auto& otherStateCode77 = kWIInfoFieldIDs.id70107;
inline constexpr const auto& overpayment = kWIInfoFieldIDs.id177;
inline constexpr const auto& totalDonations = kWIInfoFieldIDs.id219;

// Codes kept by the calculation
inline constexpr const auto& mainFormNumber = kWIInfoFieldIDs.id3;
// The filing status is represented twice on this form: as this one code and as separate boxes such
// as single (42) and marriedJointly (43). The constants do not link the two, so logic that changes
// one has to consider the other.
inline constexpr const auto& filingStatusCode = kWIInfoFieldIDs.id4;
// Residency likewise has a code here as well as the boxes fullYearResident and
// partYearOrNonresident.
inline constexpr const auto& residencyCode = kWIInfoFieldIDs.id5;

// Filing choices
inline constexpr const auto& directDepositNo = kWIInfoFieldIDs.id9;
// Its number, 44, falls between marriedJointly at 43 and marriedSeparately at 45, although it is
// grouped with the filing choices.
inline constexpr const auto& separateDomiciles = kWIInfoFieldIDs.id44;
inline constexpr const auto& careOf = kWIInfoFieldIDs.id23;
inline constexpr const auto& hasDepreciation = kWIInfoFieldIDs.id123;

// Miscellaneous topics chosen
inline constexpr const auto& wantsToApplyRefund = kWIInfoFieldIDs.id42819;
inline constexpr const auto& wantsToContribute = kWIInfoFieldIDs.id42820;
inline constexpr const auto& wantsExtension = kWIInfoFieldIDs.id42821;
inline constexpr const auto& amendedReturn = kWIInfoFieldIDs.id42822;
inline constexpr const auto& wantsEstimatedTax = kWIInfoFieldIDs.id42823;

// Estimated tax payments, from the federal return
inline constexpr const auto& otherPayments = kWIInfoFieldIDs.id73;
inline constexpr const auto& payment1Amount = kWIInfoFieldIDs.id75;
inline constexpr const auto& payment2Amount = kWIInfoFieldIDs.id77;
inline constexpr const auto& payment3Amount = kWIInfoFieldIDs.id79;
inline constexpr const auto& payment4Amount = kWIInfoFieldIDs.id81;
inline constexpr const auto& payment5Amount = kWIInfoFieldIDs.id83;
inline constexpr const auto& payment6Amount = kWIInfoFieldIDs.id85;
inline constexpr const auto& payment7Amount = kWIInfoFieldIDs.id87;
inline constexpr const auto& payment8Amount = kWIInfoFieldIDs.id89;
inline constexpr const auto& payment9Amount = kWIInfoFieldIDs.id91;
inline constexpr const auto& payment10Amount = kWIInfoFieldIDs.id93;
inline constexpr const auto& payment11Amount = kWIInfoFieldIDs.id95;
inline constexpr const auto& payment12Amount = kWIInfoFieldIDs.id97;
// Three fields hold payment amounts beyond the twelve entries: otherPayments at 73, listedPayments
// at 98 and estimatedPayments at 99. They bracket the entries in number, so a loop from 75 in
// steps of 2 must stop at 97; one more step would land on 99.
inline constexpr const auto& listedPayments = kWIInfoFieldIDs.id98;
inline constexpr const auto& estimatedPayments = kWIInfoFieldIDs.id99;
inline constexpr const auto& bankName = kWIInfoFieldIDs.id114;

// Paperless Form 1099-G
inline constexpr const auto& paperless1099G = kWIInfoFieldIDs.id79308;
inline constexpr const auto& paperlessOffered = kWIInfoFieldIDs.id79309;
// Separate from the answer in paperless1099G, so a value filled in by default can be told apart
// from the filer's own choice.
inline constexpr const auto& paperlessDefaultApplied = kWIInfoFieldIDs.id79427;
inline constexpr const auto& email = kWIInfoFieldIDs.id79310;
// The limit of 2000 appears only in the name; this constant is just the field's identifier, 79492,
// and performs no comparison.
inline constexpr const auto& estimatedPaymentsOver2000 = kWIInfoFieldIDs.id79492;

// Health savings accounts
inline constexpr const auto& hasEmployerHSA = kWIInfoFieldIDs.id79493;
inline constexpr const auto& employerHSATaxpayer = kWIInfoFieldIDs.id79495;
inline constexpr const auto& employerHSASpouse = kWIInfoFieldIDs.id79496;

// Names and address, from the federal return
inline constexpr const auto& taxpayerFirstName = kWIInfoFieldIDs.id27;
inline constexpr const auto& taxpayerMiddleInitial = kWIInfoFieldIDs.id28;
inline constexpr const auto& taxpayerLastName = kWIInfoFieldIDs.id29;
inline constexpr const auto& taxpayerSuffix = kWIInfoFieldIDs.id30;
inline constexpr const auto& taxpayerSSN = kWIInfoFieldIDs.id31;
// The spouse's fields repeat the taxpayer's five in the same order, 5 higher: first name 27 and
// 32, SSN 31 and 36. Inserting a field in one run would break that offset.
inline constexpr const auto& spouseFirstName = kWIInfoFieldIDs.id32;
inline constexpr const auto& spouseMiddleInitial = kWIInfoFieldIDs.id33;
inline constexpr const auto& spouseLastName = kWIInfoFieldIDs.id34;
inline constexpr const auto& spouseSuffix = kWIInfoFieldIDs.id35;
inline constexpr const auto& spouseSSN = kWIInfoFieldIDs.id36;
inline constexpr const auto& street = kWIInfoFieldIDs.id37;
inline constexpr const auto& apartment = kWIInfoFieldIDs.id38;
inline constexpr const auto& city = kWIInfoFieldIDs.id39;
inline constexpr const auto& state = kWIInfoFieldIDs.id40;
inline constexpr const auto& zip = kWIInfoFieldIDs.id41;

// Filing status
inline constexpr const auto& single = kWIInfoFieldIDs.id42;
inline constexpr const auto& marriedJointly = kWIInfoFieldIDs.id43;
inline constexpr const auto& marriedSeparately = kWIInfoFieldIDs.id45;
inline constexpr const auto& separateSpouseName = kWIInfoFieldIDs.id46;
inline constexpr const auto& separateSpouseSSN = kWIInfoFieldIDs.id47;
// The separate spouse's name exists both whole, in separateSpouseName at 46, and in three parts
// from here on, at 46240 to 46242. The SSN has only the one field, 47.
inline constexpr const auto& separateSpouseFirstName = kWIInfoFieldIDs.id46240;
inline constexpr const auto& separateSpouseMiddleInitial = kWIInfoFieldIDs.id46241;
inline constexpr const auto& separateSpouseLastName = kWIInfoFieldIDs.id46242;
inline constexpr const auto& headOfHousehold = kWIInfoFieldIDs.id48;
// This box and the next qualify headOfHousehold; they have numbers of their own, 49 and 50, next
// to its 48.
inline constexpr const auto& headOfHouseholdMarried = kWIInfoFieldIDs.id49;
inline constexpr const auto& headOfHouseholdUnmarried = kWIInfoFieldIDs.id50;

// Residency
inline constexpr const auto& taxpayerFullYearResident = kWIInfoFieldIDs.id201;
// From here the fields come in taxpayer and spouse pairs, the spouse's number 1 above the
// taxpayer's: 201 and 202, then 55 and 56 up to 63 and 64.
inline constexpr const auto& spouseFullYearResident = kWIInfoFieldIDs.id202;
inline constexpr const auto& taxpayerNonresident = kWIInfoFieldIDs.id55;
inline constexpr const auto& spouseNonresident = kWIInfoFieldIDs.id56;
inline constexpr const auto& taxpayerResidenceState = kWIInfoFieldIDs.id57;
inline constexpr const auto& spouseResidenceState = kWIInfoFieldIDs.id58;
inline constexpr const auto& taxpayerNonresidentAlien = kWIInfoFieldIDs.id59;
inline constexpr const auto& spouseNonresidentAlien = kWIInfoFieldIDs.id60;
inline constexpr const auto& taxpayerCountry = kWIInfoFieldIDs.id61;
inline constexpr const auto& spouseCountry = kWIInfoFieldIDs.id62;
inline constexpr const auto& taxpayerPartYearResident = kWIInfoFieldIDs.id63;
inline constexpr const auto& spousePartYearResident = kWIInfoFieldIDs.id64;
inline constexpr const auto& taxpayerResidentFrom = kWIInfoFieldIDs.id65;
inline constexpr const auto& taxpayerResidentTo = kWIInfoFieldIDs.id66;
// The offset between filers changes for the dates. Each filer has a from and a to, so the spouse's
// dates, 67 and 68, are 2 above the taxpayer's, 65 and 66, and not 1.
inline constexpr const auto& spouseResidentFrom = kWIInfoFieldIDs.id67;
inline constexpr const auto& spouseResidentTo = kWIInfoFieldIDs.id68;
// The Yes half of the question whose No half is bothSaleColumnsNo, identifier 191, in the
// interview group.
inline constexpr const auto& bothSaleColumnsYes = kWIInfoFieldIDs.id69;
// LegalResidence has an alias of the same name for its own field 9. Keep the namespace prefix:
// with both namespaces opened by using directives, the bare name would be ambiguous.
inline constexpr const auto& fullYearResident = kWIInfoFieldIDs.fullYearResident;
inline constexpr const auto& partYearOrNonresident = kWIInfoFieldIDs.partYearOrNonresident;

// The federal return
inline constexpr const auto& federalForm1040 = kWIInfoFieldIDs.id70;
inline constexpr const auto& federalForm1040A = kWIInfoFieldIDs.id71;
inline constexpr const auto& federalForm1040EZ = kWIInfoFieldIDs.id72;
inline constexpr const auto& extensionPayment = kWIInfoFieldIDs.id100;

// Tax district
inline constexpr const auto& livedInCity = kWIInfoFieldIDs.id101;
// Each kind of municipality has a box followed by a name field: 101 and 102 for a city, 103 and
// 104 for a village, 105 and 106 for a town.
inline constexpr const auto& cityName = kWIInfoFieldIDs.id102;
inline constexpr const auto& livedInVillage = kWIInfoFieldIDs.id103;
inline constexpr const auto& villageName = kWIInfoFieldIDs.id104;
inline constexpr const auto& livedInTown = kWIInfoFieldIDs.id105;
inline constexpr const auto& townName = kWIInfoFieldIDs.id106;
inline constexpr const auto& county = kWIInfoFieldIDs.county;
inline constexpr const auto& schoolDistrict = kWIInfoFieldIDs.schoolDistrict;
inline constexpr const auto& schoolDistrictNumber = kWIInfoFieldIDs.id108;

// Deceased filers
inline constexpr const auto& taxpayerDeceased = kWIInfoFieldIDs.id117;
inline constexpr const auto& taxpayerDateOfDeath = kWIInfoFieldIDs.id118;
inline constexpr const auto& taxpayerDiedByYearEnd = kWIInfoFieldIDs.id119;
// The spouse's three fields mirror the taxpayer's, 3 higher: 117, 118 and 119 become 120, 121 and
// 122.
inline constexpr const auto& spouseDeceased = kWIInfoFieldIDs.id120;
inline constexpr const auto& spouseDateOfDeath = kWIInfoFieldIDs.id121;
inline constexpr const auto& spouseDiedByYearEnd = kWIInfoFieldIDs.id122;

// Special conditions
inline constexpr const auto& specialCondition = kWIInfoFieldIDs.specialCondition;
// The condition and its code are separate fields with adjoining numbers, 38188 and 38189, so
// storing one does not by itself fill the other.
inline constexpr const auto& specialConditionCode = kWIInfoFieldIDs.id38189;
inline constexpr const auto& specialConditionDetail = kWIInfoFieldIDs.id38419;

// Direct deposit of the refund
inline constexpr const auto& directDepositYes = kWIInfoFieldIDs.id110;
// The account fields run from 110 to 116 with two exceptions: 114 is bankName, listed with the
// payments, and the No answer to direct deposit is 9, listed with the filing choices.
inline constexpr const auto& useFederalAccount = kWIInfoFieldIDs.id111;
inline constexpr const auto& checking = kWIInfoFieldIDs.id112;
// The account type is held in two boxes, checking and savings, rather than in one field, so both
// have to be looked at to know it.
inline constexpr const auto& savings = kWIInfoFieldIDs.id113;
inline constexpr const auto& routingNumber = kWIInfoFieldIDs.id115;
inline constexpr const auto& accountNumber = kWIInfoFieldIDs.id116;
}  // namespace Info
