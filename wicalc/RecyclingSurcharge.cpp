/*
 * Figures the surcharge of one spouse from the receipts and net income of that spouse's businesses
 * and farms. The copy number picks a row of the filer table, which in turn picks the owner boxes
 * and the federal income figure. Receipts and income are stored on the form first, and the
 * surcharge step reads them back. Business and farm are tested separately and their surcharges
 * added.
 */
#include <algorithm>
#include <array>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Recycling.h"
#include "wicalc/FormContext.h"

namespace WICalculationMgmt {
namespace {

using namespace Recycling;

constexpr double kReceiptsThreshold = 4'000'000;
constexpr double kSurchargeRate = 0.002;
// At the rate of 0.002 this floor applies to a base below 12,500, and the ceiling to a base above
// 4,900,000.
constexpr double kLeastSurcharge = 25;
constexpr double kGreatestSurcharge = 9'800;
constexpr double kFarmSurcharge = 25;

// Each spouse has a copy of the schedule: the taxpayer copy 1, the spouse copy 2.
struct Filer {
    // Names the lines for one spouse only, as a copy has a single heading.
    StateCalculationMgmt::HeaderFields header;
    FieldID ownsBusiness;
    FieldID ownsFarm;
    PCTypes income;
};

// The order of the rows matters, as copy 1 reads the first and copy 2 the second. Both rows write
// to the same heading lines, but from different spouses.
constexpr std::array<Filer, 2> kFilers{{
    {{.taxpayerName = filerName, .taxpayerSSN = filerSSN},
     FedBusiness::taxpayer,
     FedFarm::taxpayer,
     PCTypes::BusinessIncomeTaxpayer},
    {{.spouseName = filerName, .spouseSSN = filerSSN},
     FedBusiness::spouse,
     FedFarm::spouse,
     PCTypes::BusinessIncomeSpouse},
}};

constexpr std::array kFarmReceipts{FedFarm::receipts1, FedFarm::receipts2, FedFarm::receipts3,
                                   FedFarm::receipts4, FedFarm::receipts5, FedFarm::receipts6,
                                   FedFarm::receipts7};

// Adds up the receipts on those copies of a federal schedule whose owner box is marked. Two
// businesses of the taxpayer with 3,000,000 and 1,500,000 give 4,500,000, which passes the
// threshold although neither does alone.
double receiptsOf(const FormContext& c, FormID schedule, FieldID ownerBox, DataMgmt::FieldList receipts) {
    double sum = 0;
    for (const TaxFormPtr& copy : c.wisconsin.getForms(schedule)) {
        if (copy->xMarked(ownerBox)) sum += copy->sumOf(receipts);
    }
    return sum;
}

void addUpReceiptsAndIncome(const FormContext& c, const Filer& filer) {
    TaxForm& form = c.form;
    form.assignIR(businessReceipts,
                  receiptsOf(c, kFormID_FedForm7, filer.ownsBusiness, {FedBusiness::grossReceipts}));
    form.plus2(grossReceipts, businessReceipts, otherReceipts);

    form.assignIR(businessIncome, c.federal(filer.income));
    form.plus3(totalIncome, businessIncome, otherIncome1, otherIncome2);
    form.plus2(totalDeductions, deduction1, deduction2);
    form.minusII(netBusinessIncome, totalIncome, totalDeductions);

    form.assignIR(farmReceipts, receiptsOf(c, kFormID_FedForm16, filer.ownsFarm, kFarmReceipts));
    form.plus2(grossFarmReceipts, farmReceipts, otherFarmReceipts);
}

// A business owes the surcharge from the threshold on, a farm only above it.
void figureSurcharge(TaxForm& form) {
    if (form.getIR(grossReceipts) >= kReceiptsThreshold) {
        // A loss counts as a base of 0 and still costs the least surcharge of 25. A net income of
        // 1,000,000 costs 2,000.
        form.maxIR(surchargeBase, netBusinessIncome, 0);
        form.assignIR(businessSurcharge, std::clamp(kSurchargeRate * form.getIR(surchargeBase),
                                                    kLeastSurcharge, kGreatestSurcharge));
    } else {
        // The total below adds both surcharge lines, so a line that doesn't apply must be emptied
        // or an earlier amount would still count.
        form.setNull({surchargeBase, businessSurcharge});
    }
    if (form.getIR(grossFarmReceipts) > kReceiptsThreshold) {
        form.assignIR(farmSurcharge, kFarmSurcharge);
    } else {
        form.setNull(farmSurcharge);
    }
    form.plus2(surcharge, businessSurcharge, farmSurcharge);
}

void fillSchedule(const FormContext& c, const Filer& filer) {
    TaxForm& form = c.form;
    Utils::setDefaultX(form, exemptNo, exemptYes);
    if (form.xMarked(exemptYes)) form.setXNo(exemptNo);

    // The federal amounts are all Wisconsin's only for a full-year resident; anyone else enters their own.
    const bool resident = c.info.anyYes({Info::fullYearResident, Info::taxpayerFullYearResident});
    for (const FieldID line : {businessReceipts, businessIncome, farmReceipts})
        form.setProtected(line, resident);
    // For anyone else the method stops here, before federal figures could overwrite the entered
    // ones.
    if (!resident) return;

    addUpReceiptsAndIncome(c, filer);
    // An exempt filer still gets the receipts and income lines, but no surcharge.
    if (form.xMarked(exemptYes)) {
        c.clearRange(surchargeBase, surcharge);
    } else {
        figureSurcharge(form);
    }
}

}  // namespace

void WITaxReturnCalcEngine::computeRecyclingSurcharge(TaxFormPtr form, CopyNumber, int) {
    const FormContext c{*this, *form};
    // Copies count from 1 and the table from 0. A copy beyond the second has no filer and gets
    // neither heading nor figures.
    const Filer* filer = c.copy <= kFilers.size() ? &kFilers[c.copy - 1] : nullptr;
    if (c.copy == 1) c.form.setNull(kWIRecyclingSurchargeFieldIDs.id4);
    c.form.setXValue(marriedJointly, c.info.formYes(Info::marriedJointly));
    if (filer != nullptr) c.fillHeader(filer->header);

    if (c.mainFederalForm != kFormID_FedForm1) {
        c.clearRange(businessReceipts, surcharge);
    } else if (filer != nullptr) {
        fillSchedule(c, *filer);
    }
    if (c.form.gtZero(surcharge)) c.markCalculated();
}

}  // namespace WICalculationMgmt
