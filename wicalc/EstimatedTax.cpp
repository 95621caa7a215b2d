/*
 * Fills the worksheet that estimates the coming year's tax and splits what is left to pay into
 * four quarterly installments. The steps run in a fixed order, since each reads fields that
 * earlier ones wrote: the residency and status boxes choose the formulas for income, deduction and
 * tax, and the share from figureRatio scales the exemptions and the tax of a nonresident or
 * part-year resident. With useThisYearsAmounts marked, carryOver takes amounts from this year's
 * return and protects them; otherwise the fields are open and keep what the filer entered.
 */
#include "catalogue/state/EstimatedTax.h"

#include <algorithm>
#include <array>

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "wicalc/Form1NPRColumns.h"
#include "wicalc/FormContext.h"
#include "wicalc/TaxFormulas.h"

namespace WICalculationMgmt {
namespace {

using namespace EstimatedTax;
using enum WIDataMgmt::LineCode;

// In place of a line code: the field is only protected.
constexpr unsigned kProtectOnly = 22;

// The filer may choose to pay as little as 90 % of the expected tax.
constexpr double kLowestPercentToPay = 90;
// Serves both as the default of percentToPay and as its upper limit.
constexpr double kFullPercentToPay = 100;

constexpr std::array kStatusBoxes{single, marriedJointly, marriedSeparately, headOfHousehold};
constexpr std::array kResidencyBoxes{fullYearResident, nonresident, partYearResident, estate, trust};

struct InstallmentRow {
    FieldID amount;
    FieldID credit;
    FieldID payment;
};

// The rows stand in quarter order, because fillInstallments uses one index for this table and for
// the quarters.
constexpr std::array<InstallmentRow, 4> kInstallmentRows{{
    {installment1Amount, installment1Credit, installment1Payment},
    {installment2Amount, installment2Credit, installment2Payment},
    {installment3Amount, installment3Credit, installment3Payment},
    {installment4Amount, installment4Credit, installment4Payment},
}};

// Without the flag the field keeps both its value and its protection. kProtectOnly must differ
// from every line code passed in, or that line would be protected but never filled.
void setLineAmountIfFlagged(const FormContext& c, bool flag, FieldID field, unsigned lineCode) {
    if (!flag) return;
    c.form.makeProtected(field);
    if (lineCode != kProtectOnly) {
        const long amount = c.wisconsin.getLineAmount(c.engine.getMainStateFormID(), 1, lineCode);
        c.form.assignIR(field, static_cast<double>(amount));
    }
}

// Unprotecting first gives the field back to the filer once the flag is off. The amount carried
// over earlier stays there until it is replaced.
void setLineAmountOrUnprotect(const FormContext& c, bool flag, FieldID field, unsigned lineCode) {
    c.form.unProtect(field);
    setLineAmountIfFlagged(c, flag, field, lineCode);
}

// Takes a line from this year's return, unless the filer estimates it.
void carryOver(const FormContext& c, FieldID field, unsigned lineCode) {
    setLineAmountOrUnprotect(c, c.form.xMarked(useThisYearsAmounts), field, lineCode);
}

void fillChoicesAndHeader(const FormContext& c) {
    Utils::setDefaultX(c.form, prepareVouchersNo, prepareVouchersYes);
    StateCalculationMgmt::HeaderFields header;
    header.taxpayerName = taxpayerName;
    header.taxpayerSSN = taxpayerSSN;
    header.spouseName = spouseName;
    header.spouseSSN = spouseSSN;
    c.fillHeader(header);
    // This choice has to be settled before the later steps, which read useThisYearsAmounts to
    // decide what they overwrite and protect.
    Utils::setDefaultX(c.form, useThisYearsAmounts, useOwnAmounts);
}

// The status is this year's, also when the filer estimates the amounts.
FilingStatus fillFilingStatus(const FormContext& c) {
    for (const FieldID box : kStatusBoxes)
        setLineAmountIfFlagged(c, c.form.xMarked(useThisYearsAmounts), box, kProtectOnly);
    const FilingStatus thisYear = c.filingStatus();
    c.form.setXValue(marriedJointly, thisYear == kMarriedJointly);
    c.form.setXValue(marriedSeparately, thisYear == kMarriedSeparately);
    c.form.setXValue(headOfHousehold, thisYear == kHeadOfHousehold);
    // Single takes whatever the three boxes above leave over, so one box is marked for every
    // status.
    c.form.setXValue(single, !c.form.anyYes({marriedJointly, marriedSeparately, headOfHousehold}));

    // The status is read back from the boxes, so the tax formulas use the one the worksheet shows,
    // and a status without a box of its own counts as single.
    if (c.form.xMarked(marriedJointly)) return kMarriedJointly;
    if (c.form.xMarked(marriedSeparately)) return kMarriedSeparately;
    return c.form.xMarked(headOfHousehold) ? kHeadOfHousehold : kSingle;
}

// The full-year boxes are tested first and win over a part-year mark. Without either kind of mark
// the filer counts as a nonresident.
FieldID thisYearsResidencyBox(const FormView& info) {
    if (info.anyYes({Info::fullYearResident, Info::taxpayerFullYearResident})) return fullYearResident;
    return info.formYes(Info::taxpayerPartYearResident) ? partYearResident : nonresident;
}

void fillResidency(const FormContext& c) {
    // With kProtectOnly this only switches the protection of the boxes; their marks are set below.
    for (const FieldID box : kResidencyBoxes) carryOver(c, box, kProtectOnly);
    c.form.oneX9(kResidencyBoxes);
    if (c.form.xMarked(useThisYearsAmounts)) {
        // Clearing all the boxes first keeps last time's mark from standing beside the new one.
        c.form.setXNo(kResidencyBoxes);
        c.form.setX(thisYearsResidencyBox(c.info));
    } else if (!c.form.anyYes({fullYearResident, nonresident, partYearResident})) {
        // An estate or a trust is taxed as a resident, and so has both boxes marked.
        c.form.setX(fullYearResident);
    }
}

bool isProrated(const FormView& form) {
    return form.anyYes({nonresident, partYearResident});
}

// Wisconsin's share of the income, as the worksheet shows it.
double figureRatio(const FormContext& c) {
    // A resident filer has no ratio, so the three fields are emptied and a share of 1 leaves later
    // amounts unscaled.
    if (c.form.anyYes({fullYearResident, estate, trust})) {
        c.form.makeProtectedAndSetNull({wisconsinIncome, federalIncome, ratio});
        return 1;
    }
    carryOver(c, wisconsinIncome, kLineWisconsinIncome1NPR);
    carryOver(c, federalIncome, kLineFederalIncome1NPR);
    const double total = c.form.getIR(federalIncome);
    // Wisconsin income of 20,000 out of 80,000 gives 0.25. A Wisconsin loss gives 0, and Wisconsin
    // income above the federal gives 1. A federal income of zero or less gives 0 without a
    // division.
    double share = total > 0 ? std::clamp(c.form.getIR(wisconsinIncome) / total, 0.0, 1.0) : 0;
    c.engine.assignWithDecimals(kFormID_WIEstimatedTax, c.copy, ratio, share, kRatioDecimals);
    return share;
}

void defaultInstallments(TaxForm& form) {
    form.oneX9({fourInstallments, threeInstallments, twoInstallments, oneInstallment});
    // The default must be marked here, because installmentCount takes a form without any mark as
    // one installment.
    if (!form.anyYes({threeInstallments, twoInstallments, oneInstallment})) form.setX(fourInstallments);
}

void figureIncome(const FormContext& c) {
    carryOver(c, overpaymentApplied, kLineAppliedToNextYear);
    if (c.form.xMarked(fullYearResident)) {
        carryOver(c, expectedIncome, kLineWisconsinIncomeForm1);
    } else {
        // For a nonresident or part-year resident, figureRatio has already filled wisconsinIncome,
        // so it must run before this.
        c.form.assignII(expectedIncome, wisconsinIncome);
    }
}

// The deduction slides with the whole income, and a nonresident's exemptions are prorated.
void figureTaxableIncome(const FormContext& c, FilingStatus status, double share) {
    const FormView form1 = c.view(kFormID_WIForm1);
    const FormView form1NPR = c.view(kFormID_WIForm1NPRPart2);
    const bool onForm1NPR = isProrated(c.form);

    // A prorated filer's deduction is looked up by the federal income, while the taxable income
    // below starts from expectedIncome, the Wisconsin part.
    const double income = c.form.getIR(onForm1NPR ? federalIncome : expectedIncome);
    // The field holds the deduction alone for now; the exemptions are added to it below. An estate
    // or a trust starts from 0.
    c.form.assignIR(deductionAndExemptions,
                    c.form.anyYes({estate, trust}) ? 0 : nextYearStandardDeduction(income, status));
    // On Form 1NPR, exemptions of 1,400 with a share of 0.25 count as 350.
    const double exemptions =
        onForm1NPR ? form1NPR.getIR(Form1NPRPart2::exemptions) * share : form1.getIR(Form1::exemptions);
    c.form.assignIR(deductionAndExemptions, c.form.getIR(deductionAndExemptions) + exemptions);

    // A dependent's deduction is limited, so this year's stands in for it.
    if (form1.formYes(Form1::claimedAsDependent) || form1NPR.formYes(Form1NPRPart2::claimedAsDependent)) {
        // This replaces the sum stored above and is not added to it.
        c.form.assignIR(deductionAndExemptions,
                        onForm1NPR
                            ? form1NPR.sumOf({Form1NPRPart2::standardDeduction, Form1NPRPart2::exemptions})
                            : form1.sumOf({Form1::standardDeduction, Form1::exemptions}));
    }
    c.form.minusIIge0(taxableIncome, expectedIncome, deductionAndExemptions);
}

// fillResidency leaves at least one of the three residency boxes marked, so one of the branches
// runs. An estate or a trust without another residency mark takes the first, being marked as a
// full-year resident too.
void figureGrossTax(TaxForm& form, FilingStatus status, double share) {
    const double income = form.getIR(taxableIncome);
    if (form.xMarked(fullYearResident)) {
        form.assignIR(grossTax, taxFromRateSchedule(income, status));
    } else if (isProrated(form)) {
        form.assignIR(grossTax, taxFromScaledRateSchedule(income, status, share));
    }
}

// Form 1NPR takes the credits of its second page off before it prorates the tax, so only their Wisconsin
// share counts.
double thisYearsCredits(const FormContext& c) {
    if (c.info.formYes(Info::fullYearResident)) {
        return c.view(kFormID_WIForm1).sumOf({Form1::totalCredits, Form1::marriedCoupleCredit});
    }
    const FormView page2 = c.view(kFormID_WIForm1NPRPart2);
    // With second-page credits of 400 and a ratio of 0.25, 100 of them count. The married couple
    // credit is then added in full.
    return prorated(page2.getIR(Form1NPRPart2::totalCredits), page2.getIR(Form1NPRPart2::prorationRatio)) +
           c.view(kFormID_WIForm1NPRPart3).getIR(Form1NPRPart3::marriedCoupleCredit);
}

void figureBalanceToPay(const FormContext& c) {
    const bool ownCredits = c.form.xMarked(useOwnAmounts);
    // The credits field is open only to a filer who uses own amounts; otherwise it is protected
    // and refilled at each calculation.
    c.form.setProtected(credits, !ownCredits);
    if (!ownCredits) c.form.assignIR(credits, thisYearsCredits(c));
    // Credits beyond the gross tax are lost and do not reduce the other taxes, which are added
    // afterwards. With a gross tax of 500, credits of 700 and other taxes of 60, the total tax is
    // 60.
    c.form.minusIIge0(taxAfterCredits, grossTax, credits);
    carryOver(c, otherTaxes, kLineSurchargeAndMinimumTax);
    c.form.plus2(totalTax, taxAfterCredits, otherTaxes);

    // The percentage is brought into its range before the next line multiplies by it. A total tax
    // of 2,000 at 90 percent requires 1,800, and with 1,500 withheld 300 is left to pay.
    c.engine.setDefaultOrClamp(kFormID_WIEstimatedTax, c.copy, percentToPay, kFullPercentToPay,
                               kLowestPercentToPay, kFullPercentToPay);
    c.form.assignIR(requiredPayment, c.form.getIR(totalTax) * c.form.getIR(percentToPay) / 100);
    carryOver(c, taxWithheld, kLineTaxWithheld);
    c.form.minusIIge0(balanceToPay, requiredPayment, taxWithheld);
}

// The split is made in four whatever number the filer chose; fillInstallments merges quarters
// afterwards. The two other split boxes are cleared so that they cannot change the result, and the
// count that comes back is not used.
StateCalculationMgmt::InstallmentTable splitIntoQuarters(const FormContext& c) {
    c.form.setX(splitInFour);
    c.form.setXNo({splitInFewer, splitOverride});
    StateCalculationMgmt::InstallmentTable quarters;
    short count = 0;
    c.engine.splitEstimatedPayments(
        {kFormID_WIEstimatedTax, splitInFour, splitInFewer, splitInFewer, splitInFewer}, count,
        c.form.getIR(balanceToPay), c.form.getIR(overpaymentApplied), 0, quarters,
        {kFormID_WIEstimatedTax, splitOverride});
    return quarters;
}

std::size_t installmentCount(const FormView& form) {
    if (form.xMarked(fourInstallments)) return 4;
    if (form.xMarked(threeInstallments)) return 3;
    return form.xMarked(twoInstallments) ? 2 : 1;
}

// A filer who starts late catches up on the earlier quarters with the first installment.
void fillInstallments(const FormContext& c) {
    StateCalculationMgmt::InstallmentTable quarters = splitIntoQuarters(c);
    // The count is between 1 and 4, so with four quarters this cannot drop below zero. Three
    // installments give 1, the index of the second quarter.
    const std::size_t first = quarters.size() - installmentCount(c.form);
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        const InstallmentRow& row = kInstallmentRows[i];
        if (i < first) {
            // Earlier quarters come first in the loop, so quarters[first] is complete when its own
            // turn comes. With three installments and quarters of 300, the first row is emptied,
            // the second shows 600 and the last two show 300 each.
            quarters[first].amount += quarters[i].amount;
            quarters[first].creditApplied += quarters[i].creditApplied;
            quarters[first].payment += quarters[i].payment;
            c.form.setNull({row.amount, row.credit, row.payment});
        } else {
            c.form.assignIR(row.amount, quarters[i].amount);
            c.form.assignIR(row.credit, quarters[i].creditApplied);
            c.form.assignIR(row.payment, quarters[i].payment);
        }
    }
}

}  // namespace

void WITaxReturnCalcEngine::computeEstimatedTaxWorksheet(TaxFormPtr form, CopyNumber, int) {
    const FormContext c(*this, *form);
    fillChoicesAndHeader(c);
    const FilingStatus status = fillFilingStatus(c);
    fillResidency(c);
    const double share = figureRatio(c);
    defaultInstallments(c.form);
    figureIncome(c);
    figureTaxableIncome(c, status, share);
    figureGrossTax(c.form, status, share);
    figureBalanceToPay(c);
    fillInstallments(c);
}

}  // namespace WICalculationMgmt
