/*
 * Names the fields of Schedule CR for code that fills in or reads the state credits. The numbers
 * sit in a struct, one constexpr object holds them, and the references in the namespace bind to
 * that object, which is why it comes first. The credits form three groups: nonrefundable before
 * the alternative minimum tax, nonrefundable after it, and refundable. Nothing is added up here,
 * so the sums are the business of the code that uses the names.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Schedule CR (kFormID_WICreditsWorksheet). Collects the business and other credits in the three subtotals
// that Form 1 and Form 1NPR take over.
struct WICreditsWorksheetFieldIDs {
    // Stands ahead of the header fields, both here and in the namespace. From here on the members
    // keep the order of the aliases, not of their numbers.
    VXImmutableIdentifier id75658{75658};
    VXImmutableIdentifier id51277{51277};
    VXImmutableIdentifier id50675{50675};
    VXImmutableIdentifier id73747{73747};
    VXImmutableIdentifier id73748{73748};
    VXImmutableIdentifier id56817{56817};
    VXImmutableIdentifier id56818{56818};
    VXImmutableIdentifier id56819{56819};
    VXImmutableIdentifier id51278{51278};
    VXImmutableIdentifier id50695{50695};
    VXImmutableIdentifier id51279{51279};
    VXImmutableIdentifier id50697{50697};
    VXImmutableIdentifier id51280{51280};
    VXImmutableIdentifier id50699{50699};
    VXImmutableIdentifier id50701{50701};
    VXImmutableIdentifier id56820{56820};
    VXImmutableIdentifier id50698{50698};
    VXImmutableIdentifier id50696{50696};
    VXImmutableIdentifier id50700{50700};
    VXImmutableIdentifier id73750{73750};
    VXImmutableIdentifier id51281{51281};
    VXImmutableIdentifier id50705{50705};
    VXImmutableIdentifier id50706{50706};
    VXImmutableIdentifier id56821{56821};
    VXImmutableIdentifier id56822{56822};
    VXImmutableIdentifier id51282{51282};
    VXImmutableIdentifier id56823{56823};
    VXImmutableIdentifier id73751{73751};
    VXImmutableIdentifier id73752{73752};
    VXImmutableIdentifier id51283{51283};
    VXImmutableIdentifier id51294{51294};
    VXImmutableIdentifier id51295{51295};
};
inline constexpr WICreditsWorksheetFieldIDs kWICreditsWorksheetFieldIDs;

namespace Credits {
inline constexpr const auto& totalNonrefundableCredits = kWICreditsWorksheetFieldIDs.id75658;

// Header
inline constexpr const auto& taxpayerName = kWICreditsWorksheetFieldIDs.id51277;
inline constexpr const auto& taxpayerSSN = kWICreditsWorksheetFieldIDs.id50675;

// Nonrefundable credits taken before the alternative minimum tax
inline constexpr const auto& postsecondaryEducation = kWICreditsWorksheetFieldIDs.id73747;
inline constexpr const auto& waterConsumption = kWICreditsWorksheetFieldIDs.id73748;
inline constexpr const auto& otherNonrefundable1 = kWICreditsWorksheetFieldIDs.id56817;
inline constexpr const auto& otherNonrefundable2 = kWICreditsWorksheetFieldIDs.id56818;
// Closes its group, as otherCredits and refundableCredits close theirs. These three are the group
// subtotals, not single credits to be added in with the rest.
inline constexpr const auto& certainNonrefundableCredits = kWICreditsWorksheetFieldIDs.id56819;

// Nonrefundable credits taken after the alternative minimum tax
inline constexpr const auto& filmServices = kWICreditsWorksheetFieldIDs.id51278;
// The numbers 50695 to 50701 are all in this group but out of sequence: 50695 is followed by 51279
// and 50697, and 50696 comes only with angelInvestment. Go by the name, not by counting up.
inline constexpr const auto& manufacturersSalesTax = kWICreditsWorksheetFieldIDs.id50695;
inline constexpr const auto& manufacturingInvestment = kWICreditsWorksheetFieldIDs.id51279;
inline constexpr const auto& dairyAndLivestock = kWICreditsWorksheetFieldIDs.id50697;
inline constexpr const auto& fuelPump = kWICreditsWorksheetFieldIDs.id51280;
inline constexpr const auto& developmentZones = kWICreditsWorksheetFieldIDs.id50699;
inline constexpr const auto& technologyZone = kWICreditsWorksheetFieldIDs.id50701;
inline constexpr const auto& economicDevelopment = kWICreditsWorksheetFieldIDs.id56820;
inline constexpr const auto& earlyStageSeed = kWICreditsWorksheetFieldIDs.id50698;
inline constexpr const auto& angelInvestment = kWICreditsWorksheetFieldIDs.id50696;
inline constexpr const auto& internetEquipment = kWICreditsWorksheetFieldIDs.id50700;
inline constexpr const auto& jobsTax = kWICreditsWorksheetFieldIDs.id73750;
// Despite its name this is not one more miscellaneous credit like otherNonrefundable1 and
// otherNonrefundable2, which belong to the group before the alternative minimum tax.
inline constexpr const auto& otherCredits = kWICreditsWorksheetFieldIDs.id51281;

// Refundable credits
inline constexpr const auto& enterpriseZoneJobs = kWICreditsWorksheetFieldIDs.id50705;
inline constexpr const auto& dairyManufacturing = kWICreditsWorksheetFieldIDs.id50706;
// Dairy appears under three names: dairyAndLivestock (50697) is nonrefundable, while
// dairyManufacturing (50706) and this one are refundable.
inline constexpr const auto& dairyCooperatives = kWICreditsWorksheetFieldIDs.id56821;
inline constexpr const auto& meatProcessing = kWICreditsWorksheetFieldIDs.id56822;
// Not the same field as filmServices (51278), which is in the nonrefundable group. Mixing them up
// would move an amount from one subtotal to another.
inline constexpr const auto& refundableFilmServices = kWICreditsWorksheetFieldIDs.id51282;
inline constexpr const auto& refundableFilmCompany = kWICreditsWorksheetFieldIDs.id56823;
inline constexpr const auto& woodyBiomass = kWICreditsWorksheetFieldIDs.id73751;
inline constexpr const auto& foodProcessing = kWICreditsWorksheetFieldIDs.id73752;
inline constexpr const auto& refundableCredits = kWICreditsWorksheetFieldIDs.id51283;

// Page 2 header
inline constexpr const auto& page2TaxpayerName = kWICreditsWorksheetFieldIDs.id51294;
// The second page has its own name and SSN identifiers, separate from 51277 and 50675 on the
// first.
inline constexpr const auto& page2TaxpayerSSN = kWICreditsWorksheetFieldIDs.id51295;
}  // namespace Credits
