#pragma once

#include "catalogue/state/FormIDs.h"

// Rent Certificate (kFormID_WIRentCertificate). A landlord's statement of the rent paid for one rental unit,
// for the homestead credit.
struct WIRentCertificateFieldIDs {
    VXImmutableIdentifier id1{1};
    VXImmutableIdentifier id2{2};
    VXImmutableIdentifier id33734{33734};
    VXImmutableIdentifier id6{6};
    VXImmutableIdentifier id7{7};
    VXImmutableIdentifier id8{8};
    VXImmutableIdentifier id9{9};
    VXImmutableIdentifier id10{10};
    VXImmutableIdentifier id21{21};
    VXImmutableIdentifier id22{22};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id24{24};
    VXImmutableIdentifier id25{25};
    VXImmutableIdentifier id26{26};
    VXImmutableIdentifier id27{27};
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id31{31};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id79{79};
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
    VXImmutableIdentifier id44{44};
    VXImmutableIdentifier id45{45};
    VXImmutableIdentifier id46{46};
    VXImmutableIdentifier id47{47};
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id49{49};
    VXImmutableIdentifier id51{51};
    VXImmutableIdentifier id52{52};
    VXImmutableIdentifier id54{54};
    VXImmutableIdentifier id55{55};
    VXImmutableIdentifier id57{57};
    VXImmutableIdentifier id58{58};
    VXImmutableIdentifier id60{60};
    VXImmutableIdentifier id61{61};
    VXImmutableIdentifier id63{63};
    VXImmutableIdentifier id64{64};
    VXImmutableIdentifier id73{73};
    VXImmutableIdentifier id69{69};
    VXImmutableIdentifier id70{70};
    VXImmutableIdentifier id71{71};
    VXImmutableIdentifier id74{74};
    VXImmutableIdentifier id76{76};
    VXImmutableIdentifier id77{77};
};
inline constexpr WIRentCertificateFieldIDs kWIRentCertificateFieldIDs;

namespace RentCertificate {
// Renter and property
inline constexpr const auto& forTaxpayer = kWIRentCertificateFieldIDs.id1;
inline constexpr const auto& forSpouse = kWIRentCertificateFieldIDs.id2;
inline constexpr const auto& renterName = kWIRentCertificateFieldIDs.id33734;
inline constexpr const auto& renterSSN = kWIRentCertificateFieldIDs.id6;
inline constexpr const auto& street = kWIRentCertificateFieldIDs.id7;
inline constexpr const auto& cityStateZip = kWIRentCertificateFieldIDs.id8;
inline constexpr const auto& rentedFrom = kWIRentCertificateFieldIDs.id9;
inline constexpr const auto& rentedTo = kWIRentCertificateFieldIDs.id10;
inline constexpr const auto& subjectToTaxYes = kWIRentCertificateFieldIDs.id21;
inline constexpr const auto& subjectToTaxNo = kWIRentCertificateFieldIDs.id22;
inline constexpr const auto& paymentsInLieuOfTax = kWIRentCertificateFieldIDs.id23;
inline constexpr const auto& mobileHomeYes = kWIRentCertificateFieldIDs.id24;
inline constexpr const auto& mobileHomeNo = kWIRentCertificateFieldIDs.id25;
inline constexpr const auto& mobileHomeSiteYes = kWIRentCertificateFieldIDs.id26;
inline constexpr const auto& mobileHomeSiteNo = kWIRentCertificateFieldIDs.id27;

// Rent
inline constexpr const auto& monthlyRent1 = kWIRentCertificateFieldIDs.id29;
inline constexpr const auto& monthlyRent2 = kWIRentCertificateFieldIDs.id30;
inline constexpr const auto& monthlyRent3 = kWIRentCertificateFieldIDs.id31;
inline constexpr const auto& monthlyRent4 = kWIRentCertificateFieldIDs.id32;
inline constexpr const auto& countedInDays = kWIRentCertificateFieldIDs.id78;
inline constexpr const auto& countedInMonths = kWIRentCertificateFieldIDs.id79;
inline constexpr const auto& periodLength1 = kWIRentCertificateFieldIDs.id33;
inline constexpr const auto& periodLength2 = kWIRentCertificateFieldIDs.id34;
inline constexpr const auto& periodLength3 = kWIRentCertificateFieldIDs.id35;
inline constexpr const auto& periodLength4 = kWIRentCertificateFieldIDs.id36;
inline constexpr const auto& totalRent = kWIRentCertificateFieldIDs.id37;
inline constexpr const auto& occupants = kWIRentCertificateFieldIDs.id38;
inline constexpr const auto& sharedEqually = kWIRentCertificateFieldIDs.id39;
inline constexpr const auto& sharedUnequally = kWIRentCertificateFieldIDs.id40;
inline constexpr const auto& renterShare = kWIRentCertificateFieldIDs.id41;
inline constexpr const auto& foodAndServices = kWIRentCertificateFieldIDs.id42;
inline constexpr const auto& occupancyRent = kWIRentCertificateFieldIDs.id43;
inline constexpr const auto& heatIncluded = kWIRentCertificateFieldIDs.id44;
inline constexpr const auto& heatNotIncluded = kWIRentCertificateFieldIDs.id45;

// How a care facility worked out the rent for occupancy
inline constexpr const auto& standardRateMethod = kWIRentCertificateFieldIDs.id46;
inline constexpr const auto& percentageMethod = kWIRentCertificateFieldIDs.id47;
inline constexpr const auto& formulaPercent = kWIRentCertificateFieldIDs.id48;
inline constexpr const auto& otherMethod = kWIRentCertificateFieldIDs.id49;

// Shared living expenses
inline constexpr const auto& rentPaidByAll = kWIRentCertificateFieldIDs.id51;
inline constexpr const auto& rentPaidByRenter = kWIRentCertificateFieldIDs.id52;
inline constexpr const auto& foodPaidByAll = kWIRentCertificateFieldIDs.id54;
inline constexpr const auto& foodPaidByRenter = kWIRentCertificateFieldIDs.id55;
inline constexpr const auto& utilitiesPaidByAll = kWIRentCertificateFieldIDs.id57;
inline constexpr const auto& utilitiesPaidByRenter = kWIRentCertificateFieldIDs.id58;
inline constexpr const auto& otherPaidByAll = kWIRentCertificateFieldIDs.id60;
inline constexpr const auto& otherPaidByRenter = kWIRentCertificateFieldIDs.id61;
inline constexpr const auto& totalPaidByAll = kWIRentCertificateFieldIDs.id63;
inline constexpr const auto& totalPaidByRenter = kWIRentCertificateFieldIDs.id64;

// Rent allocated by the share of living expenses
inline constexpr const auto& rentToAllocate = kWIRentCertificateFieldIDs.id73;
inline constexpr const auto& renterExpenses = kWIRentCertificateFieldIDs.id69;
inline constexpr const auto& sharedExpenses = kWIRentCertificateFieldIDs.id70;
inline constexpr const auto& renterPercent = kWIRentCertificateFieldIDs.id71;
inline constexpr const auto& allocatedRent = kWIRentCertificateFieldIDs.id74;
inline constexpr const auto& allocatedFoodAndServices = kWIRentCertificateFieldIDs.id76;
inline constexpr const auto& sharedRent = kWIRentCertificateFieldIDs.id77;
}  // namespace RentCertificate
