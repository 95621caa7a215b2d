#pragma once

#include "catalogue/state/Info.h"
#include "host/data/FormView.h"

// What the information worksheet says of the two filers together.
namespace WIDataMgmt {

inline bool anyFullYearResident(const DataMgmt::FormView& info) {
    return info.anyYes({Info::taxpayerFullYearResident, Info::spouseFullYearResident});
}

// For all or part of the year.
inline bool anyEverResident(const DataMgmt::FormView& info) {
    return anyFullYearResident(info) ||
           info.anyYes({Info::taxpayerPartYearResident, Info::spousePartYearResident});
}

// Also true of every Form 1, whatever the filers' own boxes say.
inline bool needsTaxDistrict(const DataMgmt::FormView& info) {
    return info.formYes(Info::fullYearResident) || anyEverResident(info);
}

}  // namespace WIDataMgmt
