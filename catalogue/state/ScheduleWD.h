#pragma once

#include "catalogue/state/FormIDs.h"

// Schedule WD (kFormID_WIScheduleWD). Wisconsin capital gains and losses: the long-term exclusion, the loss
// limit and the carryovers.
struct WIScheduleWDFieldIDs {
    VXImmutableIdentifier id236{236};
    VXImmutableIdentifier id237{237};
    VXImmutableIdentifier id238{238};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id3{3};
    VXImmutableIdentifier id4{4};
    VXImmutableIdentifier id5{5};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id11{11};
    VXImmutableIdentifier id12{12};
    VXImmutableIdentifier id96{96};
    VXImmutableIdentifier id97{97};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id100{100};
    VXImmutableIdentifier id101{101};
    VXImmutableIdentifier id102{102};
    VXImmutableIdentifier id103{103};
    VXImmutableIdentifier id104{104};
    VXImmutableIdentifier id105{105};
    VXImmutableIdentifier id106{106};
    VXImmutableIdentifier id107{107};
    VXImmutableIdentifier id112{112};
    VXImmutableIdentifier id113{113};
    VXImmutableIdentifier id197{197};
    VXImmutableIdentifier id198{198};
    VXImmutableIdentifier id199{199};
    VXImmutableIdentifier id200{200};
    VXImmutableIdentifier id201{201};
    VXImmutableIdentifier id202{202};
    VXImmutableIdentifier id203{203};
    VXImmutableIdentifier id204{204};
    VXImmutableIdentifier id205{205};
    VXImmutableIdentifier id206{206};
    VXImmutableIdentifier id207{207};
    VXImmutableIdentifier id208{208};
    VXImmutableIdentifier id209{209};
    VXImmutableIdentifier id210{210};
    VXImmutableIdentifier id211{211};
    VXImmutableIdentifier id212{212};
    VXImmutableIdentifier id213{213};
    VXImmutableIdentifier id214{214};
    VXImmutableIdentifier id215{215};
    VXImmutableIdentifier id54972{54972};
    VXImmutableIdentifier id54973{54973};
    VXImmutableIdentifier id54974{54974};
    VXImmutableIdentifier id54975{54975};
    VXImmutableIdentifier id54976{54976};
    VXImmutableIdentifier id54977{54977};
    VXImmutableIdentifier id216{216};
    VXImmutableIdentifier id217{217};
    VXImmutableIdentifier id218{218};
    VXImmutableIdentifier id219{219};
    VXImmutableIdentifier id220{220};
    VXImmutableIdentifier id221{221};
    VXImmutableIdentifier id222{222};
    VXImmutableIdentifier id223{223};
    VXImmutableIdentifier id224{224};
    VXImmutableIdentifier id225{225};
    VXImmutableIdentifier id226{226};
    VXImmutableIdentifier id227{227};
    VXImmutableIdentifier id228{228};
    VXImmutableIdentifier id229{229};
    VXImmutableIdentifier id230{230};
    VXImmutableIdentifier id231{231};
    VXImmutableIdentifier id232{232};
    VXImmutableIdentifier id233{233};
    VXImmutableIdentifier id234{234};
    VXImmutableIdentifier id235{235};
};
inline constexpr WIScheduleWDFieldIDs kWIScheduleWDFieldIDs;

namespace ScheduleWD {
inline constexpr const auto& inUse = kWIScheduleWDFieldIDs.id236;
inline constexpr const auto& carryToForm1NPRYes = kWIScheduleWDFieldIDs.id237;
inline constexpr const auto& carryToForm1NPRNo = kWIScheduleWDFieldIDs.id238;
inline constexpr const auto& taxpayerName = kWIScheduleWDFieldIDs.id2;
inline constexpr const auto& taxpayerSSN = kWIScheduleWDFieldIDs.id3;
inline constexpr const auto& spouseName = kWIScheduleWDFieldIDs.id4;
inline constexpr const auto& spouseSSN = kWIScheduleWDFieldIDs.id5;

// Short-term sales: the first row holds the worksheets' totals and the others stay empty
inline constexpr const auto& shortSale1Description = kWIScheduleWDFieldIDs.id6;
inline constexpr const auto& shortSale1Loss = kWIScheduleWDFieldIDs.id11;
inline constexpr const auto& shortSale1Gain = kWIScheduleWDFieldIDs.id12;
inline constexpr const auto& shortSale13Gain = kWIScheduleWDFieldIDs.id96;
inline constexpr const auto& shortOtherFormsLoss = kWIScheduleWDFieldIDs.id97;
inline constexpr const auto& shortOtherFormsGain = kWIScheduleWDFieldIDs.id98;
inline constexpr const auto& shortPassThroughLoss = kWIScheduleWDFieldIDs.id99;
inline constexpr const auto& shortPassThroughGain = kWIScheduleWDFieldIDs.id100;
inline constexpr const auto& shortScheduleTLoss = kWIScheduleWDFieldIDs.id101;
inline constexpr const auto& shortScheduleTGain = kWIScheduleWDFieldIDs.id102;
inline constexpr const auto& shortPriorCarryover = kWIScheduleWDFieldIDs.id103;
inline constexpr const auto& shortTotalLoss = kWIScheduleWDFieldIDs.id104;
inline constexpr const auto& shortTotalGain = kWIScheduleWDFieldIDs.id105;
inline constexpr const auto& netShortTerm = kWIScheduleWDFieldIDs.id106;

// Long-term sales: the first row holds the worksheets' totals and the others stay empty
inline constexpr const auto& longSale1Description = kWIScheduleWDFieldIDs.id107;
inline constexpr const auto& longSale1Loss = kWIScheduleWDFieldIDs.id112;
inline constexpr const auto& longSale1Gain = kWIScheduleWDFieldIDs.id113;
inline constexpr const auto& longSale13Gain = kWIScheduleWDFieldIDs.id197;
inline constexpr const auto& longOtherFormsLoss = kWIScheduleWDFieldIDs.id198;
inline constexpr const auto& longOtherFormsGain = kWIScheduleWDFieldIDs.id199;
inline constexpr const auto& longPassThroughLoss = kWIScheduleWDFieldIDs.id200;
inline constexpr const auto& longPassThroughGain = kWIScheduleWDFieldIDs.id201;
inline constexpr const auto& gainDistributions = kWIScheduleWDFieldIDs.id202;
inline constexpr const auto& longScheduleTLoss = kWIScheduleWDFieldIDs.id203;
inline constexpr const auto& longScheduleTGain = kWIScheduleWDFieldIDs.id204;
inline constexpr const auto& longPriorCarryover = kWIScheduleWDFieldIDs.id205;
inline constexpr const auto& longTotalLoss = kWIScheduleWDFieldIDs.id206;
inline constexpr const auto& longTotalGain = kWIScheduleWDFieldIDs.id207;
inline constexpr const auto& netLongTerm = kWIScheduleWDFieldIDs.id208;

// Page 2
inline constexpr const auto& page2TaxpayerName = kWIScheduleWDFieldIDs.id209;
inline constexpr const auto& page2TaxpayerSSN = kWIScheduleWDFieldIDs.id210;
inline constexpr const auto& page2SpouseName = kWIScheduleWDFieldIDs.id211;
inline constexpr const auto& page2SpouseSSN = kWIScheduleWDFieldIDs.id212;

// Exclusion and loss limit
inline constexpr const auto& netGainOrLoss = kWIScheduleWDFieldIDs.id213;
inline constexpr const auto& eligibleGain = kWIScheduleWDFieldIDs.id214;
inline constexpr const auto& basicExclusion = kWIScheduleWDFieldIDs.id215;
inline constexpr const auto& farmGain = kWIScheduleWDFieldIDs.id54972;
inline constexpr const auto& allLongTermGains = kWIScheduleWDFieldIDs.id54973;
inline constexpr const auto& farmShare = kWIScheduleWDFieldIDs.id54974;
inline constexpr const auto& eligibleFarmGain = kWIScheduleWDFieldIDs.id54975;
inline constexpr const auto& farmExclusion = kWIScheduleWDFieldIDs.id54976;
inline constexpr const auto& totalExclusion = kWIScheduleWDFieldIDs.id54977;
inline constexpr const auto& taxableGain = kWIScheduleWDFieldIDs.id216;
inline constexpr const auto& deductibleLoss = kWIScheduleWDFieldIDs.id217;

// Adjustment to federal income on Form 1
inline constexpr const auto& gainFederal = kWIScheduleWDFieldIDs.id218;
inline constexpr const auto& gainWisconsin = kWIScheduleWDFieldIDs.id219;
inline constexpr const auto& gainAddition = kWIScheduleWDFieldIDs.id220;
inline constexpr const auto& gainSubtraction = kWIScheduleWDFieldIDs.id221;
inline constexpr const auto& lossFederal = kWIScheduleWDFieldIDs.id222;
inline constexpr const auto& lossWisconsin = kWIScheduleWDFieldIDs.id223;
inline constexpr const auto& lossSubtraction = kWIScheduleWDFieldIDs.id224;
inline constexpr const auto& lossAddition = kWIScheduleWDFieldIDs.id225;

// Short-term loss carryover
inline constexpr const auto& shortLoss = kWIScheduleWDFieldIDs.id226;
inline constexpr const auto& shortLossOffset = kWIScheduleWDFieldIDs.id227;
inline constexpr const auto& shortLossLeft = kWIScheduleWDFieldIDs.id228;
inline constexpr const auto& shortLossDeducted = kWIScheduleWDFieldIDs.id229;
inline constexpr const auto& shortCarryover = kWIScheduleWDFieldIDs.id230;

// Long-term loss carryover
inline constexpr const auto& longLoss = kWIScheduleWDFieldIDs.id231;
inline constexpr const auto& longLossOffset = kWIScheduleWDFieldIDs.id232;
inline constexpr const auto& longLossLeft = kWIScheduleWDFieldIDs.id233;
inline constexpr const auto& longLossDeducted = kWIScheduleWDFieldIDs.id234;
inline constexpr const auto& longCarryover = kWIScheduleWDFieldIDs.id235;
}  // namespace ScheduleWD
