/*
 * Nets Wisconsin short-term and long-term capital gains and losses, and works out the taxable gain
 * or deductible loss and the loss carried to next year. Sales come from two worksheets, which are
 * recalculated first if the federal return has such amounts; each part is then netted and the two
 * nets are combined. A combined gain goes through the long-term exclusion and a loss through the
 * annual limit, and each path clears the other's result. For Form 1 the outcome is compared with
 * the federal amount. Carryovers and the decision whether the schedule is needed come last,
 * because they read the finished lines.
 */
#include "catalogue/state/ScheduleWD.h"

#include <algorithm>
#include <cmath>

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ShortTermSales.h"
#include "host/utils/Rounding.h"
#include "shell/Residency.h"
#include "wicalc/ScheduleLines.h"

namespace WICalculationMgmt {
namespace {

using namespace ScheduleWD;
using enum ResidencyCode;
using Utils::kCentsPerDollar;

// Farm gain gets both rates, one through basicExclusion and one through farmExclusion, which is
// how it reaches 60%.
constexpr double kExclusionRate = 0.3;
constexpr double kFarmExclusionRate = 0.3;
constexpr int kFarmShareDecimals = 4;
// The most that can be deducted in one year. What is left over goes to the carryover lines.
constexpr double kCapitalLossLimit = 500;

// A line of a sale-of-assets worksheet, in its two Wisconsin columns.
struct WorksheetLine {
    FieldID resident;
    FieldID nonresident;
};

// What the short-term and the long-term part have in common.
struct Part {
    FormID worksheet;
    // Only tested for being zero, to decide whether the worksheet is recalculated.
    FieldID federalNet;
    WorksheetLine worksheetLosses;
    WorksheetLine worksheetGains;
    // First field of the range that takeSales clears. The range ends at lastSaleField, so the sale
    // rows must lie between the two.
    FieldID salesText;
    FieldID salesLoss;  // in cents
    FieldID salesGain;  // in cents
    FieldID lastSaleField;
    FieldID net;
    // The carryover worksheet
    FieldID loss;
    // The other part's net gain, which is set against this part's loss.
    FieldID lossOffset;
    FieldID lossLeft;
    FieldID lossDeducted;
    FieldID carryover;
};

constexpr Part kShortTerm{
    .worksheet = kFormID_StateForm20,
    .federalNet = FedScheduleD::netShortTerm,
    .worksheetLosses = {ShortTermSales::lossesResident, ShortTermSales::lossesNonresident},
    .worksheetGains = {ShortTermSales::gainsResident, ShortTermSales::gainsNonresident},
    .salesText = shortSale1Description,
    .salesLoss = shortSale1Loss,
    .salesGain = shortSale1Gain,
    .lastSaleField = shortSale13Gain,
    .net = netShortTerm,
    .loss = shortLoss,
    .lossOffset = shortLossOffset,
    .lossLeft = shortLossLeft,
    .lossDeducted = shortLossDeducted,
    .carryover = shortCarryover,
};

constexpr Part kLongTerm{
    .worksheet = kFormID_StateForm21,
    .federalNet = FedScheduleD::netLongTerm,
    .worksheetLosses = {LongTermSales::lossesResident, LongTermSales::lossesNonresident},
    .worksheetGains = {LongTermSales::gainsResident, LongTermSales::gainsNonresident},
    .salesText = longSale1Description,
    .salesLoss = longSale1Loss,
    .salesGain = longSale1Gain,
    .lastSaleField = longSale13Gain,
    .net = netLongTerm,
    .loss = longLoss,
    .lossOffset = longLossOffset,
    .lossLeft = longLossLeft,
    .lossDeducted = longLossDeducted,
    .carryover = longCarryover,
};

// Decides which worksheet columns count. A part-year resident on either side takes precedence, and
// the answer to bothSaleColumnsYes then settles whether one column or both apply. Without one, a
// couple with a full-year resident uses both columns, and only filers with no resident at all use
// the nonresident column alone.
ResidencyCode scheduleResidency(const FormView& info) {
    if (!info.formYes(Info::partYearOrNonresident)) return kFullYearResident;
    if (info.anyYes({Info::taxpayerPartYearResident, Info::spousePartYearResident})) {
        return info.formYes(Info::bothSaleColumnsYes) ? kBothColumns : kPartYearResident;
    }
    return WIDataMgmt::anyFullYearResident(info) ? kBothColumns : kNonresident;
}

// A summary line of the first worksheet, in the columns that apply to the filers.
double summaryAmount(const FormContext& c, const Part& part, const WorksheetLine& line) {
    const FormView worksheet = c.view(part.worksheet);
    const ResidencyCode residency = scheduleResidency(c.info);
    // With 1,000 in the resident column and 200 in the other, both columns give 1,200 and a
    // nonresident gets 200. Full-year and part-year residents get 1,000.
    if (residency == kBothColumns) return worksheet.sumOf({line.resident, line.nonresident});
    return worksheet.getIR(residency == kNonresident ? line.nonresident : line.resident);
}

bool filesForm1(const FormContext& c) {
    return c.engine.getMainStateFormID() == kFormID_WIForm1;
}

// Recalculates the first copy of the worksheet, creating it if necessary. This has to happen
// before the part is netted, because takeSales and summaryAmount read the result.
void refreshWorksheet(const FormContext& c, const Part& part) {
    if (c.wisconsin.getAllCopies(kFormID_FedForm8, part.federalNet) == 0) return;
    c.engine.calcStateForm(part.worksheet, 1, false, 0, 0, c.wisconsin.getFormOrCreate(part.worksheet, 1));
}

// The schedule lists no single sale: its first row holds the totals of all worksheets.
void takeSales(const FormContext& c, const Part& part) {
    const auto overAllCopies = [&](const WorksheetLine& line) {
        return c.wisconsin.getAllCopies(part.worksheet, line.resident) +
               c.wisconsin.getAllCopies(part.worksheet, line.nonresident);
    };
    // Clears the first row too, so the totals can be written only afterwards.
    c.clearRange(part.salesText, part.lastSaleField);
    c.form.assignText(part.salesText, "See worksheets");
    // These fields hold cents, so 12.34 is stored as 1234. The part totals divide by the same
    // factor to get back to dollars.
    c.form.assignIR(part.salesLoss, overAllCopies(part.worksheetLosses) * kCentsPerDollar);
    c.form.assignIR(part.salesGain, overAllCopies(part.worksheetGains) * kCentsPerDollar);
}

// Loss lines hold positive amounts and are subtracted as one total. Sale losses of 500 and a prior
// carryover of 200 against gains of 300 give a net of 300 - 700 = -400.
void netShortTermPart(const FormContext& c) {
    namespace Sales = ShortTermSales;
    TaxForm& form = c.form;
    takeSales(c, kShortTerm);
    assignBySign(form, shortOtherFormsLoss, shortOtherFormsGain,
                 summaryAmount(c, kShortTerm, {Sales::otherFormsResident, Sales::otherFormsNonresident}));
    assignBySign(form, shortPassThroughLoss, shortPassThroughGain,
                 summaryAmount(c, kShortTerm, {Sales::partnershipsResident, Sales::partnershipsNonresident}));

    form.assignIR(shortTotalLoss, form.getIR(shortSale1Loss) / kCentsPerDollar +
                                      form.sumOf({shortOtherFormsLoss, shortPassThroughLoss,
                                                  shortScheduleTLoss, shortPriorCarryover}));
    form.assignIR(shortTotalGain,
                  form.getIR(shortSale1Gain) / kCentsPerDollar +
                      form.sumOf({shortOtherFormsGain, shortPassThroughGain, shortScheduleTGain}));
    form.minusII(netShortTerm, shortTotalGain, shortTotalLoss);
}

void netLongTermPart(const FormContext& c) {
    namespace Sales = LongTermSales;
    TaxForm& form = c.form;
    takeSales(c, kLongTerm);
    // The two worksheet lines are added before the sign is looked at, so a gain of 800 and a loss
    // of 300 appear as a single gain of 500.
    assignBySign(form, longOtherFormsLoss, longOtherFormsGain,
                 summaryAmount(c, kLongTerm, {Sales::form4797Resident, Sales::form4797Nonresident}) +
                     summaryAmount(c, kLongTerm, {Sales::otherFormsResident, Sales::otherFormsNonresident}));
    assignBySign(form, longPassThroughLoss, longPassThroughGain,
                 summaryAmount(c, kLongTerm, {Sales::partnershipsResident, Sales::partnershipsNonresident}));
    // Distributions have no loss line, so a negative amount counts as 0.
    form.maxRR(gainDistributions,
               summaryAmount(c, kLongTerm, {Sales::distributionsResident, Sales::distributionsNonresident}),
               0);

    form.assignIR(longTotalLoss, form.getIR(longSale1Loss) / kCentsPerDollar +
                                     form.sumOf({longOtherFormsLoss, longPassThroughLoss, longScheduleTLoss,
                                                 longPriorCarryover}));
    form.assignIR(longTotalGain, form.getIR(longSale1Gain) / kCentsPerDollar +
                                     form.sumOf({longOtherFormsGain, longPassThroughGain, gainDistributions,
                                                 longScheduleTGain}));
    form.minusII(netLongTerm, longTotalGain, longTotalLoss);
}

// 30% of the long-term gain that short-term losses have left is excluded, and 60% of its farm share.
void excludeLongTermGain(const FormContext& c) {
    TaxForm& form = c.form;
    // An earlier run may have ended in a loss. Its deduction must go, because compareWithFederal,
    // figureCarryovers and isNeeded all read this line.
    form.setNull(deductibleLoss);
    // A long-term gain of 10,000 with a short-term loss of 4,000 leaves 6,000 eligible. With a
    // short-term gain of 2,000 instead, the net is 12,000 but only the long-term 10,000 is
    // eligible.
    form.minRR(eligibleGain, std::max(form.getIR(netLongTerm), 0.0), form.getIR(netGainOrLoss));
    form.timesIR(basicExclusion, eligibleGain, kExclusionRate);

    const bool hasLongTermGains = form.getIR(longTotalGain) != 0;
    enableFieldIf(form, hasLongTermGains, farmGain);
    // The farm gain is part of the long-term gains and can't exceed them.
    if (hasLongTermGains) form.minII(farmGain, farmGain, longTotalGain);
    form.assignII(allLongTermGains, longTotalGain);
    // With no long-term gains the whole is zero, and assignShare returns 0 instead of dividing.
    const double share = assignShare(c, farmShare, farmGain, allLongTermGains, kFarmShareDecimals);
    form.timesIR(eligibleFarmGain, eligibleGain, share);
    form.timesIR(farmExclusion, eligibleFarmGain, kFarmExclusionRate);

    // With an eligible gain of 6,000 and a farm share of 0.25, the basic exclusion is 1,800. The
    // farm exclusion is 30% of 1,500, or 450, so 2,250 is excluded and 3,750 stays taxable.
    form.plus2(totalExclusion, basicExclusion, farmExclusion);
    form.minusIIge0(taxableGain, netGainOrLoss, totalExclusion);
}

// Takes capital gains back out of Wisconsin income, so that the loss limit isn't measured against
// the gain or loss it helps to determine.
double incomeWithoutCapitalGains(const FormContext& c) {
    if (!filesForm1(c)) {
        return c.view(kFormID_WIForm1NPRPart2).getIR(Form1NPRPart2::wisconsinIncome) -
               c.view(kFormID_WIForm1NPR).getIR(Form1NPR::capitalGainWisconsin);
    }
    const FormView form1 = c.view(kFormID_WIForm1);
    // Undoes the federal gain and its Wisconsin correction together. An income of 20,000 that
    // includes a federal gain of 1,000 and an addition of 300 gives 18,700.
    return form1.getIR(Form1::wisconsinIncome) - form1.getIR(Form1::capitalGainAddition) +
           form1.getIR(Form1::capitalGainSubtraction) - c.federal(PCTypes::CapitalGain);
}

// Called only for a negative net, so netLoss is positive. The result is stored as a negative
// amount: a loss of 2,000 gives -500, or -300 when the other income is only 300.
void limitLoss(const FormContext& c) {
    c.clearRange(eligibleGain, taxableGain);
    const double netLoss = -c.form.getIR(netGainOrLoss);
    c.form.assignIR(deductibleLoss,
                    -std::min({netLoss, kCapitalLossLimit, std::fabs(incomeWithoutCapitalGains(c))}));
}

// Form 1 starts from federal income, and so takes the difference from the federal gain or loss.
void compareWithFederal(const FormContext& c) {
    TaxForm& form = c.form;
    const double federalAmount = c.federal(PCTypes::CapitalGain);
    form.maxRR(gainFederal, federalAmount, 0);
    form.assignII(gainWisconsin, taxableGain);
    // A taxable gain of 3,750 against a federal gain of 6,000 differs by -2,250, which becomes a
    // subtraction of 2,250.
    assignBySign(form, gainSubtraction, gainAddition, form.getIR(gainWisconsin) - form.getIR(gainFederal));

    form.maxRR(lossFederal, -federalAmount, 0);
    form.assignIR(lossWisconsin, std::fabs(form.getIR(deductibleLoss)));
    // The lines are the other way round from those for gains, because a smaller loss means more
    // income. A Wisconsin loss of 500 against a federal loss of 3,000 gives an addition of 2,500.
    assignBySign(form, lossAddition, lossSubtraction, form.getIR(lossWisconsin) - form.getIR(lossFederal));
}

// Sets the other part's gain against this part's loss. False when this part has no loss.
bool offsetLoss(TaxForm& form, const Part& part, const Part& other) {
    if (form.getIR(part.net) >= 0) {
        form.zero(part.loss);
        form.zero(part.lossOffset);
        form.setNull({part.lossLeft, part.lossDeducted, part.carryover});
        return false;
    }
    form.assignIR(part.loss, -form.getIR(part.net));
    // Only a gain in the other part can offset the loss; a loss there counts as 0. A loss of 5,000
    // against a gain of 2,000 leaves 3,000.
    form.maxIR(part.lossOffset, other.net, 0);
    form.minusII(part.lossLeft, part.loss, part.lossOffset);
    return true;
}

// This year's deduction uses up the short-term loss first.
void figureCarryovers(const FormContext& c) {
    TaxForm& form = c.form;
    const double netLoss = -form.getIR(netGainOrLoss);
    double deducted = std::fabs(form.getIR(deductibleLoss));
    // A net gain or zero leaves nothing to carry over. Past this point the deduction is at most
    // the net loss, and the steps below rely on that.
    if (netLoss <= 0 || deducted > netLoss) {
        c.clearRange(shortLoss, longCarryover);
        return;
    }
    if (offsetLoss(form, kShortTerm, kLongTerm)) {
        // With a short-term loss of 200, a long-term loss of 1,000 and a deduction of 500, the
        // short-term part takes 200 and carries over nothing. The long-term part takes the other
        // 300 and carries over 700.
        form.minRR(shortLossDeducted, deducted, std::fabs(form.getIR(shortLossLeft)));
        form.minusII(shortCarryover, shortLossLeft, shortLossDeducted);
        deducted -= std::fabs(form.getIR(shortLossDeducted));
    }
    if (offsetLoss(form, kLongTerm, kShortTerm)) {
        // Needs no limit of its own. The losses left in the two parts add up to the net loss, so
        // what remains of the deduction fits into the long-term one.
        form.assignIR(longLossDeducted, deducted);
        form.minusII(longCarryover, longLossLeft, longLossDeducted);
    }
}

// A filer whose only capital gains are distributions doesn't file the schedule.
bool isNeeded(const FormContext& c) {
    const TaxForm& form = c.form;
    // Full-year residents are judged by the differences from the federal amounts, other filers by
    // the Wisconsin result itself.
    const bool affectsReturn =
        c.info.formYes(Info::fullYearResident)
            ? form.anySigValue({gainAddition, gainSubtraction, lossSubtraction, lossAddition})
            : form.anySigValue({deductibleLoss, taxableGain});
    // Either Form 1040 says that no Schedule D was required, or there is no short-term net and the
    // distributions make up the whole long-term net.
    const bool onlyDistributions =
        c.view(kFormID_FedForm1).formYes(Fed1040::scheduleDNotRequired) ||
        (form.getIR(netShortTerm) == 0 && form.getIR(gainDistributions) == form.getIR(netLongTerm));
    return affectsReturn && !onlyDistributions;
}

// The first copy of each worksheet prints exactly when the schedule does.
void markIfNeeded(const FormContext& c) {
    const bool needed = isNeeded(c);
    c.form.setXValue(inUse, needed);
    if (needed) c.markCalculated();
    for (const FormID worksheet : {kShortTerm.worksheet, kLongTerm.worksheet}) {
        c.wisconsin.getFormOrCreate(worksheet, 1)->calculated = c.form.xMarked(inUse);
    }
}

}  // namespace

void WITaxReturnCalcEngine::computeScheduleWD(TaxFormPtr form, CopyNumber, int) {
    const FormContext c{*this, *form};
    Utils::setDefaultX(c.form, carryToForm1NPRNo, carryToForm1NPRYes);
    c.fillHeader({taxpayerName, taxpayerSSN, spouseName, spouseSSN, page2TaxpayerName, page2TaxpayerSSN,
                  page2SpouseName, page2SpouseSSN});
    if (c.mainFederalForm == kFormID_FedForm1) {
        refreshWorksheet(c, kShortTerm);
        refreshWorksheet(c, kLongTerm);
    } else {
        // Clearing has to precede the netting below, which runs in either case and fills its own
        // lines again.
        c.clearRange(shortSale1Description, netLongTerm);
        c.clearRange(netGainOrLoss, kNullFieldID);
    }

    netShortTermPart(c);
    netLongTermPart(c);
    c.form.plus2(netGainOrLoss, netShortTerm, netLongTerm);
    // A net of exactly zero takes the gain path, so it has neither a deductible loss nor a
    // carryover.
    if (c.form.getIR(netGainOrLoss) >= 0) {
        excludeLongTermGain(c);
    } else {
        limitLoss(c);
    }

    if (filesForm1(c)) {
        compareWithFederal(c);
    } else {
        // Form 1NPR doesn't start from the federal gain, so differences from an earlier run on
        // Form 1 are removed.
        c.clearRange(gainFederal, lossAddition);
    }
    figureCarryovers(c);
    // Stays last, because isNeeded looks at the results of all the steps above.
    markIfNeeded(c);
}

}  // namespace WICalculationMgmt
