/*
 * Prepares the worksheets for short-term and long-term sales. The residency answers decide which
 * columns a worksheet uses, and the shared worksheet calculation gets that decision as a code. For
 * a full-year resident the federal gains are then copied into the resident column, which is
 * locked. The copy has to come after the shared calculation, since it works on the gains that are
 * on the worksheet by then.
 */
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ShortTermSales.h"
#include "wicalc/FormContext.h"

namespace WICalculationMgmt {
namespace {

using enum ResidencyCode;
using DataMgmt::VXFieldIDIter;

// The order of the tests matters: couples with one full-year resident are sorted out first, so the
// last two tests see only what is left.
ResidencyCode saleWorksheetResidency(const FormView& info) {
    if (!info.formYes(Info::partYearOrNonresident)) return kFullYearResident;
    // One spouse's gains are taxed as a resident's and the other's as a nonresident's, so a single
    // column can't hold both.
    if (info.formYes(Info::taxpayerFullYearResident) &&
        info.anyYes({Info::spouseNonresident, Info::spouseNonresidentAlien, Info::bothSaleColumnsYes})) {
        return kBothColumns;
    }
    if (info.formYes(Info::spouseFullYearResident) &&
        info.anyYes({Info::taxpayerNonresident, Info::taxpayerNonresidentAlien, Info::bothSaleColumnsYes})) {
        return kBothColumns;
    }
    // Two nonresidents end here, even if they asked for both columns.
    if (!info.anyYes({Info::taxpayerPartYearResident, Info::spousePartYearResident})) return kNonresident;
    return info.formYes(Info::bothSaleColumnsYes) ? kBothColumns : kPartYearResident;
}

// Describes the layout of a worksheet by a few sample fields, from which lockResidentColumn works
// out the distances between rows and columns.
struct SaleRows {
    FieldID firstRow;
    FieldID secondRow;
    FieldID firstFederalGain;
    FieldID firstResidentGain;
    FieldID lastFederalGain;
};

constexpr SaleRows kShortTermRows{ShortTermSales::sale1Description, ShortTermSales::sale2Description,
                                  ShortTermSales::sale1GainFederal, ShortTermSales::sale1GainResident,
                                  ShortTermSales::sale29GainFederal};
constexpr SaleRows kLongTermRows{LongTermSales::sale1Description, LongTermSales::sale2Description,
                                 LongTermSales::sale1GainFederal, LongTermSales::sale1GainResident,
                                 LongTermSales::sale30GainFederal};

// A full-year resident's gain or loss on a sale is always the federal one.
void lockResidentColumn(TaxForm& form, const SaleRows& rows) {
    // The distances hold for the whole worksheet only if its rows all have the same number of
    // fields in the same order. If sale 1 began at position 10 and sale 2 at position 18, the loop
    // would move 8 fields at a time.
    const VXFieldIDIter last = form.iterAt(rows.lastFederalGain);
    const int rowWidth = last.positionOf(rows.secondRow) - last.positionOf(rows.firstRow);
    const int toResident = last.positionOf(rows.firstResidentGain) - last.positionOf(rows.firstFederalGain);
    // The last row belongs to the range, hence the comparison with <=.
    for (VXFieldIDIter federal = form.iterAt(rows.firstFederalGain); federal <= last; federal += rowWidth) {
        const FieldID resident = federal + toResident;
        form.makeProtected(resident);
        form.assignIR(resident, form.getIR(federal));
    }
    // The totals are taken after the loop so that they include the gains just copied.
    WITaxReturnCalcEngine::totalSaleWorksheet(form);
}

}  // namespace

void WITaxReturnCalcEngine::calcShortTermSaleOfAssets(const FormID& form, TaxFormPtr handle, CopyNumber,
                                                      int) {
    if (form != kFormID_StateForm20) return;
    const ResidencyCode residency = saleWorksheetResidency(wiTaxReturn->view(kFormID_WIInfo));
    calcShortTermSaleWorksheet(*handle, kFormID_WIInfo, wiTaxReturn->getFilingStatus(), Utils::kNameAsEntered,
                               residency);
    if (residency == kFullYearResident) lockResidentColumn(*handle, kShortTermRows);
}

void WITaxReturnCalcEngine::calcLongTermSaleOfAssets(const FormID& form, TaxFormPtr handle, CopyNumber, int) {
    if (form != kFormID_StateForm21) return;
    const ResidencyCode residency = saleWorksheetResidency(wiTaxReturn->view(kFormID_WIInfo));
    calcLongTermSaleWorksheet(*handle, kFormID_WIInfo, wiTaxReturn->getFilingStatus(), Utils::kNameAsEntered,
                              residency, kFromScheduleD);
    if (residency == kFullYearResident) lockResidentColumn(*handle, kLongTermRows);
}

}  // namespace WICalculationMgmt
