// Which Wisconsin forms print, and in which order.

#include <array>
#include <initializer_list>

#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "shell/Residency.h"
#include "shell/WITaxFormPrinter.h"

namespace WITaxFormPrintMgmt {
namespace {

using PrintOrder = std::array<Utils::printFormInfo, 40>;

// The host expects the count 3 on each listed entry and on the end entry, and the flag on the information
// worksheet alone.
constexpr PrintOrder printOrderOf(std::initializer_list<FormID> forms) {
    constexpr std::uint16_t kCount = 3;
    PrintOrder order{};
    std::size_t position = 0;
    for (const FormID form : forms) order[position++] = {form, form == kFormID_WIInfo, kCount};
    order[position] = {kNullFormID, 0, kCount};
    return order;
}

constexpr PrintOrder kForm1Order = printOrderOf({
    kFormID_WIForm1,
    kFormID_WIForm1Part2,
    kFormID_WICreditsWorksheet,
    kFormID_WIScheduleH,
    kFormID_WIRentCertificate,
    kFormID_WIScheduleI,
    kFormID_WIRecyclingSurcharge,
    kFormID_WIScheduleWD,
    kFormID_StateForm20,
    kFormID_StateForm21,
    kFormID_WIEstimatedTax,
    kFormID_WIInfo,
    kFormID_WINameAddress,
    kFormID_WIPaymentVoucher,
});

constexpr PrintOrder kForm1NPRWithHomesteadOrder = printOrderOf({
    kFormID_WIForm1NPR,
    kFormID_WIForm1NPRPart2,
    kFormID_WIForm1NPRPart3,
    kFormID_WILegalResidence,
    kFormID_WICreditsWorksheet,
    kFormID_WIScheduleH,
    kFormID_WIRentCertificate,
    kFormID_WIScheduleI,
    kFormID_WIRecyclingSurcharge,
    kFormID_WIScheduleWD,
    kFormID_StateForm20,
    kFormID_StateForm21,
    kFormID_WIEstimatedTax,
    kFormID_WIInfo,
});

constexpr PrintOrder kForm1NPROrder = printOrderOf({
    kFormID_WIForm1NPR,
    kFormID_WIForm1NPRPart2,
    kFormID_WIForm1NPRPart3,
    kFormID_WILegalResidence,
    kFormID_WICreditsWorksheet,
    kFormID_WIScheduleI,
    kFormID_WIRecyclingSurcharge,
    kFormID_WIScheduleWD,
    kFormID_StateForm20,
    kFormID_StateForm21,
    kFormID_WIEstimatedTax,
    kFormID_WIInfo,
});

// The homestead forms go with Form 1NPR only when a filer was a resident for at least part of the year.
const PrintOrder& printOrderFor(const DataMgmt::FormView& info) {
    if (info.xMarked(Info::fullYearResident)) return kForm1Order;
    return info.xMarked(Info::partYearOrNonresident) && WIDataMgmt::anyEverResident(info)
               ? kForm1NPRWithHomesteadOrder
               : kForm1NPROrder;
}

}  // namespace

bool WITaxFormPrinter::copyShouldPrint(const FormID& form, CopyNumber copy, const FormID& /*parentForm*/) {
    return isPrintFlagSet(form, copy);
}

bool WITaxFormPrinter::nextFormInPrintOrder(FormID& form, char mode) {
    const DataMgmt::TaxFormPtr info = wiTaxReturn->getForm(kFormID_WIInfo, 1);
    return info && getNextForm(printOrderFor(*info).data(), form, form, mode);
}

}  // namespace WITaxFormPrintMgmt
