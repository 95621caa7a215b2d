/*
 * Fills the short-term and the long-term sale worksheets from the federal return. Two constant
 * layouts name the fields of each worksheet and its sources, so that one set of routines serves
 * both. A calculation fills the header and, on copy 1, the federal amounts of the summary rows;
 * SaleWorksheet then lists the sales, opens or closes the two state columns by residency and takes
 * the totals. The order matters, because later steps read back from the worksheet what earlier
 * ones stored. Taking the totals again on its own works from the amounts that the worksheet
 * already holds.
 */
#include <array>
#include <cmath>
#include <span>

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ShortTermSales.h"
#include "host/utils/FormUtils.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

// The columns of a sale, which the federal forms have too, up to the gain or loss.
enum SaleColumn { kDescription, kDateAcquired, kDateSold, kPrice, kCost, kGainOrLoss, kSaleColumns = 8 };

// Every gain, loss and total stands in three adjacent fields.
enum AmountColumn { kFederal, kWhileResident, kWhileNonresident };

// Evenly spaced rows, given by the first fields of the first two.
struct RowTable {
    FieldID firstRow;
    FieldID secondRow;
    int count;
};

// Turns a row number into a field position. The row width is the distance between the first fields
// of rows 0 and 1, so if they lie 8 positions apart, row 3 starts 24 after row 0. This holds only
// while all rows of a table have the same width.
class Rows {
public:
    Rows(const FormView& form, const RowTable& table)
        : first_(form.iterAt(table.firstRow)),
          width_(first_.positionOf(table.secondRow) - first_.position()),
          count_(table.count) {}

    int count() const { return count_; }
    // Doesn't check `row`; callers stay within 0 to count() - 1.
    VXFieldIDIter operator[](int row) const { return first_ + row * width_; }

private:
    VXFieldIDIter first_;
    int width_;
    int count_;
};

struct SummaryRow {
    FieldID federalAmount;
    // The row holds a positive amount that lowers the net.
    bool subtracted = false;
    // Holds for the two state columns.
    bool neverNegative = false;
};

// What differs between the two worksheets. Only the federal field of an amount is named here, and
// its state columns are reached by adding an AmountColumn to its position.
struct Layout {
    HeaderFields header;
    RowTable scheduleDSales;
    FormID continuationSheet;
    RowTable continuationSales;
    // As many as the two federal forms together have.
    RowTable sales;
    std::span<const SummaryRow> summaryRows;
    // The federal column of each total.
    FieldID gains;
    FieldID losses;
    FieldID net;
};

// The carryover is subtracted because fillShortTermSummary stores it without its sign.
constexpr std::array<SummaryRow, 3> kShortTermSummary{{
    {.federalAmount = ShortTermSales::otherFormsFederal},
    {.federalAmount = ShortTermSales::partnershipsFederal},
    {.federalAmount = ShortTermSales::carryoverFederal, .subtracted = true},
}};

constexpr std::array<SummaryRow, 5> kLongTermSummary{{
    {.federalAmount = LongTermSales::form4797Federal, .neverNegative = true},
    {.federalAmount = LongTermSales::otherFormsFederal},
    {.federalAmount = LongTermSales::partnershipsFederal},
    {.federalAmount = LongTermSales::distributionsFederal, .neverNegative = true},
    {.federalAmount = LongTermSales::carryoverFederal, .subtracted = true, .neverNegative = true},
}};

// Schedule D's 5 rows and the sheet's 24 make the 29 rows of the worksheet. copySales relies on
// this sum and has no check of its own.
constexpr Layout kShortTerm{
    .header = {ShortTermSales::taxpayerName, ShortTermSales::taxpayerSSN, ShortTermSales::spouseName,
               ShortTermSales::spouseSSN},
    .scheduleDSales = {FedScheduleD::shortSale1Description, FedScheduleD::shortSale2Description, 5},
    .continuationSheet = kFormID_FedForm9,
    .continuationSales = {FedShortTermSales::sale1Description, FedShortTermSales::sale2Description, 24},
    .sales = {ShortTermSales::sale1Description, ShortTermSales::sale2Description, 29},
    .summaryRows = kShortTermSummary,
    .gains = ShortTermSales::gainsFederal,
    .losses = ShortTermSales::lossesFederal,
    .net = ShortTermSales::netFederal,
};

// Here the sum is 5 + 25 = 30 rows.
constexpr Layout kLongTerm{
    .header = {LongTermSales::taxpayerName, LongTermSales::taxpayerSSN, LongTermSales::spouseName,
               LongTermSales::spouseSSN},
    .scheduleDSales = {FedScheduleD::longSale1Description, FedScheduleD::longSale2Description, 5},
    .continuationSheet = kFormID_FedForm10,
    .continuationSales = {FedLongTermSales::sale1Description, FedLongTermSales::sale2Description, 25},
    .sales = {LongTermSales::sale1Description, LongTermSales::sale2Description, 30},
    .summaryRows = kLongTermSummary,
    .gains = LongTermSales::gainsFederal,
    .losses = LongTermSales::lossesFederal,
    .net = LongTermSales::netFederal,
};

// Both are positive amounts.
struct GainsAndLosses {
    double gains = 0;
    double losses = 0;

    // After add(500) and add(-200), gains is 500 and losses is 200. A zero goes to the losses and
    // changes nothing.
    void add(double amount) { (amount > 0 ? gains : losses) += std::fabs(amount); }
    void store(TaxForm& form, const Layout& layout, AmountColumn column) const {
        form.assignIR(form.iterAt(layout.gains) + column, gains);
        form.assignIR(form.iterAt(layout.losses) + column, losses);
    }
};

// Adds up the amounts that stand in the worksheet, not the federal ones, so that the filer's own
// entries count. The federal column isn't totalled here; its gains and losses come from listSales.
void totalStateColumn(TaxForm& form, const Layout& layout, AmountColumn column) {
    const Rows sales(form, layout.sales);
    GainsAndLosses totals;
    for (int row = 0; row < sales.count(); ++row) totals.add(form.getIR(sales[row] + kGainOrLoss + column));
    totals.store(form, layout, column);
}

// Gains of 500, losses of 200 and a carryover of 100 give a net of 500 - 200 - 100 = 200, if the
// other summary rows are empty.
void netColumn(TaxForm& form, const Layout& layout, AmountColumn column) {
    const auto inColumn = [&](FieldID federal) -> FieldID { return form.iterAt(federal) + column; };
    double net = form.getIR(inColumn(layout.gains)) - form.getIR(inColumn(layout.losses));
    for (const SummaryRow& row : layout.summaryRows) {
        const FieldID amount = inColumn(row.federalAmount);
        // Must come before the amount is read below, so that the net is taken from the limited
        // amount.
        if (row.neverNegative && column != kFederal) form.ge0(amount);
        net += row.subtracted ? -form.getIR(amount) : form.getIR(amount);
    }
    form.assignIR(inColumn(layout.net), net);
}

// The state gains and losses have to be stored first, since netColumn reads them back. For the
// federal column it uses the gains and losses already in the worksheet.
void takeTotals(TaxForm& form, const Layout& layout) {
    totalStateColumn(form, layout, kWhileResident);
    totalStateColumn(form, layout, kWhileNonresident);
    for (const AmountColumn column : {kFederal, kWhileResident, kWhileNonresident}) {
        netColumn(form, layout, column);
    }
}

// One calculation of one copy of either worksheet.
class SaleWorksheet {
public:
    SaleWorksheet(StateTaxReturnCalcEngine& engine, const DataMgmt::TaxReturn& federal, TaxForm& form,
                  const Layout& layout)
        : engine_(engine), federal_(federal), form_(form), layout_(layout), sales_(form, layout.sales) {}

    // Call it once per object: listed_ and federalTotals_ keep growing and aren't reset. The sales
    // must be listed before the state columns are filled from them, and the net must be stored
    // before markIfInUse looks at it.
    void calculate(int residencyCode) {
        listSales();
        // The summary amounts belong to the whole return, so they stand on copy 1 alone and don't
        // count again on later copies.
        if (!isFirstCopy()) clearSummaryRows();
        fillStateColumns(residencyCode);
        takeTotals(form_, layout_);
        markIfInUse();
    }

private:
    bool isFirstCopy() const { return form_.getCopyNumber() == 1; }

    // Worksheets are numbered without gaps, whatever gaps the continuation sheets have.
    void listSales() {
        if (isFirstCopy()) copySales(kFormID_FedForm8, 1, layout_.scheduleDSales);
        // If the continuation sheets are copies 1 and 3, worksheet copy 2 takes sheet 3. A result
        // of 0 means that there is no such sheet.
        const CopyNumber sheet = federal_.nthCopyNumber(layout_.continuationSheet, form_.getCopyNumber());
        if (sheet != 0) copySales(layout_.continuationSheet, sheet, layout_.continuationSales);
        federalTotals_.store(form_, layout_, kFederal);

        // Empties the rows below the last listed sale, which may still hold sales from an earlier
        // calculation. The eight columns include the two state amounts, at offsets 6 and 7.
        for (int row = listed_; row < sales_.count(); ++row) {
            for (int column = 0; column < kSaleColumns; ++column) form_.setNull(sales_[row] + column);
        }
    }

    void clearSummaryRows() {
        for (const SummaryRow& row : layout_.summaryRows) {
            const VXFieldIDIter amount = form_.iterAt(row.federalAmount);
            form_.setNull({amount, amount + kWhileResident, amount + kWhileNonresident});
        }
    }

    void fillStateColumns(int residencyCode) {
        // With a code outside 1 to 4, the state columns keep their contents and protection.
        if (residencyCode < kFullYearResident || residencyCode > kBothColumns) return;
        // Goes over the empty rows as well, so that their state columns are opened or closed like
        // the others.
        for (int row = 0; row < sales_.count(); ++row) splitAmount(sales_[row] + kGainOrLoss, residencyCode);
        for (const SummaryRow& row : layout_.summaryRows) {
            splitAmount(form_.iterAt(row.federalAmount), residencyCode);
        }
    }

    // Only Form 1040 reports sales.
    void markIfInUse() {
        const VXFieldIDIter net = form_.iterAt(layout_.net);
        // Summary amounts alone can put a worksheet into use, even when it lists no sale.
        const bool hasData = listed_ != 0 || form_.sumOf({net, net + kWhileResident}) != 0;
        if (hasData && engine_.getMainFederalFormID() == kFormID_FedForm1) engine_.markCalculated(form_);
    }

    // Appends the used rows of one federal form below those already listed. Empty source rows are
    // skipped, so the listed sales stand without gaps: if only rows 0 and 2 of Schedule D are
    // used, they become rows 0 and 1.
    void copySales(FormID sourceForm, CopyNumber sourceCopy, const RowTable& table) {
        const FormView source = federal_.view(sourceForm, sourceCopy);
        const Rows sourceRows(source, table);
        for (int row = 0; row < sourceRows.count(); ++row) {
            const VXFieldIDIter from = sourceRows[row];
            // Only the description and the gain or loss decide; a row with nothing but dates,
            // price or cost is left out.
            if (!source.anySigValue({from + kDescription, from + kGainOrLoss})) continue;

            const VXFieldIDIter to = sales_[listed_++];
            form_.assignText(to + kDescription, source.text(from + kDescription));
            for (const SaleColumn date : {kDateAcquired, kDateSold}) {
                engine_.reformatDateField(sourceForm, sourceCopy, from + date, form_, to + date);
            }
            for (const SaleColumn amount : {kPrice, kCost, kGainOrLoss}) {
                Utils::maybeSetValue(form_, to + amount, source.getIR(from + amount));
            }
            federalTotals_.add(source.getIR(from + kGainOrLoss));
        }
    }

    // The resident's column starts out as the federal amount, and is the filer's from then on.
    void splitAmount(const VXFieldIDIter& federalAmount, int residencyCode) {
        // Codes 1 and 2 open only the resident's column, 3 only the nonresident's, and 4 both. A
        // closed column is also emptied, so that an amount from an earlier residency can't stay in
        // the totals.
        const FieldID whileResident = federalAmount + kWhileResident;
        const FieldID whileNonresident = federalAmount + kWhileNonresident;
        if (residencyCode == kNonresident) {
            form_.makeProtectedAndSetNull(whileResident);
        } else {
            form_.unProtect(whileResident);
            // Only an empty field takes the federal amount. A later change of the federal amount
            // therefore doesn't reach a field that is already filled.
            if (form_.isNull(whileResident)) {
                Utils::maybeSetValue(form_, whileResident, form_.getIR(federalAmount));
            }
        }
        if (residencyCode == kNonresident || residencyCode == kBothColumns) {
            // Opened without a proposed amount; the filer enters it.
            form_.unProtect(whileNonresident);
        } else {
            form_.makeProtectedAndSetNull(whileNonresident);
        }
    }

    StateTaxReturnCalcEngine& engine_;
    const DataMgmt::TaxReturn& federal_;
    TaxForm& form_;
    const Layout& layout_;
    const Rows sales_;
    // The number of rows filled so far, and so also the index of the next free row.
    int listed_ = 0;
    GainsAndLosses federalTotals_;
};

// Has to run before SaleWorksheet, which splits these federal amounts into the state columns and
// nets them.
void fillShortTermSummary(TaxForm& form, const DataMgmt::TaxReturn& federal) {
    using namespace ShortTermSales;
    const FormView scheduleD = federal.view(kFormID_FedForm8);
    Utils::maybeSetValue(form, otherFormsFederal, scheduleD.getIR(FedScheduleD::shortTermOtherForms));
    Utils::maybeSetValue(form, partnershipsFederal, scheduleD.getIR(FedScheduleD::shortTermPassThrough));
    // A carryover of -3,000 and one of 3,000 are both stored as 3,000, and netColumn then
    // subtracts it.
    Utils::maybeSetValue(form, carryoverFederal,
                         std::fabs(scheduleD.getIR(FedScheduleD::shortTermCarryover)));
}

// Any source other than the main form or Schedule D gives the sum of both.
double form4797Gain(const DataMgmt::TaxReturn& federal, StateTaxReturnCalcEngine::Form4797Source source) {
    const double onMainForm = federal.getIR(kFormID_FedForm1, 1, Fed1040::otherGains);
    const double onScheduleD = federal.getIR(kFormID_FedForm8, 1, FedScheduleD::form4797Gain);
    if (source == StateTaxReturnCalcEngine::kFromMainForm) return onMainForm;
    return source == StateTaxReturnCalcEngine::kFromScheduleD ? onScheduleD : onMainForm + onScheduleD;
}

void fillLongTermSummary(TaxForm& form, const DataMgmt::TaxReturn& federal,
                         StateTaxReturnCalcEngine::Form4797Source form4797Source) {
    using namespace LongTermSales;
    const FormView scheduleD = federal.view(kFormID_FedForm8);
    Utils::maybeSetValue(form, form4797Federal, form4797Gain(federal, form4797Source));
    // The Form 4797 gain has a row of its own, so it is taken out here to keep it from counting
    // twice: 1,000 on the Schedule D line with a gain of 400 leaves 600. This is done whichever
    // source the gain's own row uses.
    Utils::maybeSetValue(
        form, otherFormsFederal,
        scheduleD.getIR(FedScheduleD::longTermOtherForms) - scheduleD.getIR(FedScheduleD::form4797Gain));
    Utils::maybeSetValue(form, partnershipsFederal, scheduleD.getIR(FedScheduleD::longTermPassThrough));
    // Added up over all copies of both forms, not read from Schedule D.
    Utils::maybeSetValue(form, distributionsFederal,
                         federal.getAllCopies(kFormID_Fed8814, Fed8814::capitalGainDistributions) +
                             federal.getAllCopies(kFormID_FedForm5, FedForm5::capitalGainDistributions));
    Utils::maybeSetValue(form, carryoverFederal, std::fabs(scheduleD.getIR(FedScheduleD::longTermCarryover)));
}

}  // namespace

void StateTaxReturnCalcEngine::calcShortTermSaleWorksheet(TaxForm& worksheet, const FormID& infoForm,
                                                          short filingStatus, int nameStyle,
                                                          int residencyCode) {
    fillFormHeader(worksheet, infoForm, filingStatus, nameStyle, kShortTerm.header);
    // Later copies skip this, and SaleWorksheet empties their summary rows.
    if (worksheet.getCopyNumber() == 1) fillShortTermSummary(worksheet, *federalReturn);
    SaleWorksheet(*this, *federalReturn, worksheet, kShortTerm).calculate(residencyCode);
}

void StateTaxReturnCalcEngine::calcLongTermSaleWorksheet(TaxForm& worksheet, const FormID& infoForm,
                                                         short filingStatus, int nameStyle, int residencyCode,
                                                         Form4797Source form4797Source) {
    fillFormHeader(worksheet, infoForm, filingStatus, nameStyle, kLongTerm.header);
    if (worksheet.getCopyNumber() == 1) fillLongTermSummary(worksheet, *federalReturn, form4797Source);
    SaleWorksheet(*this, *federalReturn, worksheet, kLongTerm).calculate(residencyCode);
}

void StateTaxReturnCalcEngine::totalSaleWorksheet(TaxForm& worksheet) {
    // Any form other than 20 is treated as the long-term worksheet, so pass only one of these two.
    takeTotals(worksheet, worksheet.getTypeID() == kFormID_StateForm20 ? kShortTerm : kLongTerm);
}

}  // namespace StateCalculationMgmt
