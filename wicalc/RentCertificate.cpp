/*
 * Turns the rent entered on a certificate into the part that counts for the renter, which Schedule
 * H then reads. The rent of up to four periods is added up, divided among the occupants and
 * reduced by the food and services it includes. The answers are tidied first because the later
 * steps read the boxes, and the allocation runs before the occupancy rent because an unequal split
 * takes its share from there.
 */
#include "catalogue/state/RentCertificate.h"

#include <algorithm>
#include <array>

#include "wicalc/ScheduleLines.h"

namespace WICalculationMgmt {
namespace {

using namespace RentCertificate;

// Rent is entered per month, so a period counted in days is converted: 600 a month for 45 days
// gives 600 * 45 / 30 = 900.
constexpr double kDaysPerMonth = 30;

// The length is in days or months according to one pair of boxes that holds for all four periods.
struct RentPeriod {
    FieldID monthlyRent;
    FieldID length;
};
constexpr std::array<RentPeriod, 4> kPeriods{{
    {monthlyRent1, periodLength1},
    {monthlyRent2, periodLength2},
    {monthlyRent3, periodLength3},
    {monthlyRent4, periodLength4},
}};

// Only on a joint return can the certificate be the spouse's.
void fillRenter(const FormContext& c) {
    TaxForm& form = c.form;
    const bool joint = c.filingStatus() == kMarriedJointly;
    enableFieldIf(form, joint, forSpouse);
    form.setProtected(forTaxpayer, !joint);
    Utils::setDefaultX(form, forTaxpayer, forSpouse);

    if (form.xMarked(forTaxpayer)) {
        c.fillHeader({.taxpayerName = renterName, .taxpayerSSN = renterSSN}, Utils::kNameInCapitals);
    } else {
        c.fillHeader({.spouseName = renterName, .spouseSSN = renterSSN}, Utils::kNameInCapitals);
    }
}

void tidyAnswers(TaxForm& form) {
    form.oneX(subjectToTaxYes, subjectToTaxNo);
    // The boxes above must be settled first, as this line opens only when the question about tax
    // is answered with no.
    form.setProtected(paymentsInLieuOfTax, !form.xMarked(subjectToTaxNo));
    form.oneX(mobileHomeYes, mobileHomeNo);
    form.oneX(mobileHomeSiteYes, mobileHomeSiteNo);
    form.oneX(countedInDays, countedInMonths);
    form.oneX(sharedEqually, sharedUnequally);
    form.oneX(heatIncluded, heatNotIncluded);
    form.oneX(standardRateMethod, percentageMethod, otherMethod);
    form.setProtected(formulaPercent, !form.xMarked(percentageMethod));
}

// The total is the filer's entry until a period is filled in.
void addUpRent(TaxForm& form) {
    // A period counts only with both its rent and its length; half a period adds nothing to the
    // total either.
    const bool hasPeriod = std::any_of(kPeriods.begin(), kPeriods.end(), [&](const RentPeriod& period) {
        return form.nonNull(period.monthlyRent) && form.nonNull(period.length);
    });
    form.setProtected(totalRent, hasPeriod);
    if (!hasPeriod) return;

    double total = 0;
    for (const RentPeriod& period : kPeriods)
        total += form.getIR(period.monthlyRent) * form.getIR(period.length);
    form.assignIR(totalRent, form.xMarked(countedInDays) ? total / kDaysPerMonth : total);
}

// Occupants who pay unequally share the rent as they share all living expenses.
void allocateSharedRent(TaxForm& form) {
    form.setValueToSumOf(totalPaidByAll, {rentPaidByAll, foodPaidByAll, utilitiesPaidByAll, otherPaidByAll});
    form.setValueToSumOf(totalPaidByRenter,
                         {rentPaidByRenter, foodPaidByRenter, utilitiesPaidByRenter, otherPaidByRenter});
    form.assignII(renterExpenses, totalPaidByRenter);
    form.assignII(sharedExpenses, totalPaidByAll);
    const double paid = form.getIR(renterExpenses);
    // Without any shared expenses the percentage is 0, which avoids a division by zero.
    const double percent =
        form.gtZero(sharedExpenses) ? paid * kWholePercent / form.getIR(sharedExpenses) : 0;
    form.minRR(renterPercent, percent, kWholePercent);

    form.assignII(rentToAllocate, rentPaidByAll);
    // A renter who paid 400 of 1,000 in expenses has 40 percent, so rent of 800 gives 320. The
    // share can't exceed the 400 that the renter paid in all.
    form.minRR(allocatedRent, paid, form.getIR(renterPercent) * form.getIR(rentToAllocate) / kWholePercent);
    form.assignII(allocatedFoodAndServices, foodAndServices);
    form.minusIIge0(sharedRent, allocatedRent, allocatedFoodAndServices);
}

void figureOccupancyRent(TaxForm& form) {
    const double occupantCount = form.getIR(occupants);
    enableFieldIf(form, occupantCount > 1, {sharedEqually, sharedUnequally});
    // A renter who lives alone bears the whole rent, and so does one who left the number of
    // occupants empty.
    if (occupantCount <= 1) form.assignII(renterShare, totalRent);
    if (form.xMarked(sharedEqually)) {
        form.assignIR(renterShare, occupantCount > 0 ? form.getIR(totalRent) / occupantCount : 0);
    }
    // This takes the allocated rent and not the shared rent, from which food and services are
    // already deducted. They come off in the next step and would otherwise count twice.
    if (form.xMarked(sharedUnequally)) form.assignII(renterShare, allocatedRent);
    form.minusIIge0(occupancyRent, renterShare, foodAndServices);
}

}  // namespace

void WITaxReturnCalcEngine::computeRentCertificate(TaxFormPtr form, CopyNumber, int) {
    const FormContext c{*this, *form};
    fillRenter(c);
    tidyAnswers(c.form);
    addUpRent(c.form);
    allocateSharedRent(c.form);
    figureOccupancyRent(c.form);
    if (c.form.gtZero(occupancyRent) && mainFormTakesHomesteadCredit(c)) c.markCalculated();
}

}  // namespace WICalculationMgmt
