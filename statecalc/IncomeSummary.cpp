// The income summary: the federal income and adjustments, line by line, split by residency.

#include "catalogue/state/IncomeSummary.h"

#include <algorithm>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/StateRows.h"
#include "statecalc/MainFormLine.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

using namespace IncomeSummary;
using StateDataMgmt::StateTaxReturn;
using Utils::PCTypes;

// Whether a line's residency columns may exceed its federal amount. They may where it can net a loss.
enum IncomeLineType : std::int8_t { kLimited = 1, kUnlimited = 2 };

// The three fields of a line, counted from the first.
enum Column : int { kFederalColumn = 0, kResidentColumn = 1, kNonresidentColumn = 2 };

// A line of the summary, by its federal column, and where the federal return has the amount.
struct IncomeItemRow {
    FieldID amount;
    IncomeLineType type;
    std::array<FieldID, 2> rowFields;
    MainFormLine source;
};

// Sources are given by position for Form 1040, 1040A and 1040EZ, and those left out make
// fillTableLines skip the line on that form. Wages, interest, dividends, IRA deductions and
// retirement plans have no row here, because enterWages and fillCommonLines supply them.
constexpr auto buildIncomeItemTable() {
    const StateRowFieldIDs& row = kStateRowFieldIDs;
    // clang-format off
    return std::to_array<IncomeItemRow>({
        // summary line                 type        row fields                  federal line
        {stateRefundFederal,            kLimited,   {row.id29, row.id30},       {Fed1040::stateRefund}},
        {alimonyReceivedFederal,        kLimited,   {row.id32, row.id33},       {Fed1040::alimonyReceived}},
        {businessIncomeFederal,         kUnlimited, {row.id35, row.id36},       {Fed1040::businessIncome}},
        {capitalGainFederal,            kUnlimited, {row.id38, row.id39},       {Fed1040::capitalGain, Fed1040A::capitalGain}},
        {otherGainsFederal,             kUnlimited, {row.id41, row.id42},       {Fed1040::otherGains}},
        {iraDistributionsFederal,       kLimited,   {row.id44, row.id45},       {Fed1040::taxableIRADistributions, Fed1040A::taxableIRADistributions}},
        {pensionsFederal,               kLimited,   {row.id47, row.id48},       {Fed1040::taxablePensions, Fed1040A::taxablePensions}},
        {rentsAndRoyaltiesFederal,      kUnlimited, {row.id50, row.id51},       {Fed1040::rentsAndRoyalties}},
        {farmIncomeFederal,             kUnlimited, {row.id53, row.id54},       {Fed1040::farmIncome}},
        {unemploymentFederal,           kLimited,   {row.id56, row.id57},       {Fed1040::unemployment, Fed1040A::unemployment, Fed1040EZ::unemployment}},
        {socialSecurityFederal,         kLimited,   {row.id59, row.id60},       {Fed1040::taxableSocialSecurity, Fed1040A::taxableSocialSecurity}},
        {otherIncomeFederal,            kUnlimited, {row.id62, row.id63},       {Fed1040::otherIncome}},
        {educatorExpensesFederal,       kLimited,   {row.id108, row.id109},     {Fed1040::educatorExpenses, Fed1040A::educatorExpenses}},
        {reservistExpensesFederal,      kLimited,   {row.id10498, row.id10499}, {Fed1040::reservistExpenses}},
        {hsaDeductionFederal,           kLimited,   {row.id77, row.id78},       {Fed1040::healthSavingsDeduction}},
        {movingExpensesFederal,         kLimited,   {row.id80, row.id81},       {Fed1040::movingExpenses}},
        {studentLoanInterestFederal,    kLimited,   {row.id74, row.id75},       {Fed1040::studentLoanInterest, Fed1040A::studentLoanInterest}},
        {halfSelfEmploymentTaxFederal,  kLimited,   {row.id83, row.id84},       {Fed1040::halfSelfEmploymentTax}},
        {tuitionAndFeesFederal,         kLimited,   {row.id111, row.id112},     {Fed1040::tuitionAndFees, Fed1040A::tuitionAndFees}},
        {healthInsuranceFederal,        kLimited,   {row.id86, row.id87},       {Fed1040::selfEmployedHealthInsurance}},
        {earlyWithdrawalPenaltyFederal, kLimited,   {row.id95, row.id96},       {Fed1040::earlyWithdrawalPenalty}},
        {alimonyPaidFederal,            kLimited,   {row.id98, row.id99},       {Fed1040::alimonyPaid}},
        {domesticProductionFederal,     kLimited,   {row.id23074, row.id23075}, {Fed1040::domesticProductionDeduction}},
        {otherAdjustmentsFederal,       kLimited,   {row.id101, row.id102},     {Fed1040::otherAdjustments}},
    });
    // clang-format on
}

constexpr auto sIncomeItemTable = buildIncomeItemTable();

// The lines that have all three columns, each by its federal amount.
constexpr std::array kIncomeLines = {totalWagesFederal,       stateRefundFederal,  alimonyReceivedFederal,
                                     businessIncomeFederal,   capitalGainFederal,  otherGainsFederal,
                                     iraDistributionsFederal, pensionsFederal,     rentsAndRoyaltiesFederal,
                                     farmIncomeFederal,       unemploymentFederal, socialSecurityFederal,
                                     otherIncomeFederal};
// A deduction has to be listed here to reach the adjustment totals; a row in the table only fills
// its columns. The IRA and retirement plan lines are listed too, although fillCommonLines supplies
// them.
constexpr std::array kAdjustmentLines = {taxpayerIRADeductionFederal, spouseIRADeductionFederal,
                                         studentLoanInterestFederal,  hsaDeductionFederal,
                                         movingExpensesFederal,       halfSelfEmploymentTaxFederal,
                                         healthInsuranceFederal,      taxpayerRetirementPlanFederal,
                                         spouseRetirementPlanFederal, earlyWithdrawalPenaltyFederal,
                                         alimonyPaidFederal,          otherAdjustmentsFederal,
                                         educatorExpensesFederal,     tuitionAndFeesFederal,
                                         reservistExpensesFederal,    domesticProductionFederal};

// The federal amounts that don't come through the table. The spouse's count only on a joint return.
struct CommonIncomeAmounts {
    // The zeros matter for the spouse's amounts, which are assigned only for a joint return.
    // Otherwise fillCommonLines writes the 0 over whatever the line held before.
    double interest = 0;
    double dividends = 0;
    double otherWages = 0;
    double taxpayerRetirementPlan = 0;
    double spouseRetirementPlan = 0;
    double taxpayerIRADeduction = 0;
    double spouseIRADeduction = 0;
};

CommonIncomeAmounts getCommonIncomeAmounts(const StateTaxReturn& state, FormID mainFederalForm,
                                           short filingStatus) {
    const auto federal = [&](PCTypes line) { return state.pullCommon(mainFederalForm, 1, line); };
    CommonIncomeAmounts amounts{.interest = federal(PCTypes::TaxableInterest),
                                .dividends = federal(PCTypes::OrdinaryDividends),
                                .otherWages = federal(PCTypes::OtherWagesTaxpayer),
                                .taxpayerRetirementPlan = federal(PCTypes::SelfEmployedRetirementTaxpayer),
                                .taxpayerIRADeduction = federal(PCTypes::IraDeductionTaxpayer)};
    if (isJointSummary(filingStatus)) {
        // Other wages share one line, so the spouse's are added to the taxpayer's. The retirement
        // plan and IRA amounts have a line for each spouse and stay apart.
        amounts.otherWages += federal(PCTypes::OtherWagesSpouse);
        amounts.spouseRetirementPlan = federal(PCTypes::SelfEmployedRetirementSpouse);
        amounts.spouseIRADeduction = federal(PCTypes::IraDeductionSpouse);
    }
    return amounts;
}

struct IncomeContext {
    // The form and the return are held by reference, so a context must not outlive the calculation
    // it was made for.
    TaxForm& summary;
    const StateTaxReturn& state;
    FormID mainFederalForm;
    short filingStatus;
    int residency;
    bool residencyChanged;
};

// The resident column is an entry that starts again from 0 when the residency changes.
void openResidentColumn(const IncomeContext& c, FieldID resident) {
    // Zeroing only on a change lets the filer's entry survive repeated calculations under the same
    // residency.
    c.summary.unProtect(resident);
    if (c.residencyChanged) c.summary.zero(resident);
}

// Sets the protection and content of a line's two residency columns. The federal amount must
// already be in its field, because the limits are read from there, and the three columns must be
// neighbouring fields, because the other two are found by counting on from the first.
void allocateIncomeLine(const IncomeContext& c, FieldID amount, IncomeLineType type) {
    TaxForm& summary = c.summary;
    const VXFieldIDIter line = summary.iterAt(amount);
    const FieldID resident = line + kResidentColumn;
    const FieldID nonresident = line + kNonresidentColumn;
    switch (c.residency) {
        case kPartYearResident:
            openResidentColumn(c, resident);
            // The column that doesn't apply is emptied as well as locked, so that an entry from an
            // earlier residency can't reach the column's total.
            summary.makeProtectedAndSetNull(nonresident);
            // The entry is replaced by the smaller of itself and the federal amount: with 300
            // federal, an entry of 500 becomes 300 and one of 200 stays.
            if (type == kLimited) summary.minII(resident, resident, amount);
            break;
        case kNonresident:
            // This column isn't zeroed on a change of residency, so an entry carries over between
            // the nonresident and both-columns cases. The other two cases empty it.
            summary.unProtect(nonresident);
            summary.makeProtectedAndSetNull(resident);
            if (type == kLimited) summary.minII(nonresident, nonresident, amount);
            break;
        case kBothColumns:
            openResidentColumn(c, resident);
            summary.unProtect(nonresident);
            if (type == kLimited) {
                // The resident column is limited first, because the nonresident one may take only
                // what it leaves. With 1,000 federal and entries of 600 and 700, the resident
                // keeps 600 and the nonresident is cut to 400.
                summary.minII(resident, resident, amount);
                summary.minIR(nonresident, nonresident, summary.getIR(amount) - summary.getIR(resident));
            }
            break;
        default:  // a full-year resident has nothing to allocate
            // Both columns are emptied and locked first, then the resident one receives the whole
            // federal amount and stays locked. Any residency code without a case above is treated
            // this way too.
            summary.makeProtectedAndSetNull({resident, nonresident});
            summary.assignII(resident, amount);
    }
}

void enterWages(const IncomeContext& c) {
    double taxpayer = 0;
    double spouse = 0;
    c.state.getFromW2(kFormID_FedW2, FedW2::wages, taxpayer, spouse);
    // The W-2 lookup gives both spouses' wages, but the spouse's count only on a joint return.
    c.summary.assignIR(w2WagesFederal, isJointSummary(c.filingStatus) ? taxpayer + spouse : taxpayer);
}

// The wage columns go by the state rows of the Forms W-2, not by the federal wages.
void allocateWages(const IncomeContext& c) {
    TaxForm& summary = c.summary;
    // Both columns start out locked, and each branch below opens only those that its residency
    // lets the filer change.
    summary.makeProtected({w2WagesResident, w2WagesNonresident});
    if (c.residency == kNonresident) {
        summary.setNull(w2WagesResident);
        summary.unProtect(w2WagesNonresident);
        // State wages are only a starting value here. They go in while the column has no
        // significant value, so an amount that the filer entered isn't overwritten by the next
        // calculation.
        if (c.state.noSigValue(summary.getTypeID(), 1, w2WagesNonresident)) {
            summary.assignIR(w2WagesNonresident, c.state.getStateWages(c.filingStatus));
        }
        return;
    }
    const double wagesOfAllStates = c.state.getAllStateWages(c.filingStatus);
    if (c.residency == kFullYearResident) {
        summary.setNull(w2WagesNonresident);
        // A full-year resident's column is rewritten on each calculation and stays locked, since
        // there is nothing to divide.
        summary.assignIR(w2WagesResident, wagesOfAllStates);
        return;
    }
    openResidentColumn(c, w2WagesResident);
    // The entry may not exceed the wages of all states, which is the limit here in place of the
    // federal amount used for the other lines.
    summary.minIR(w2WagesResident, w2WagesResident, wagesOfAllStates);
    if (c.residency == kPartYearResident) {
        summary.setNull(w2WagesNonresident);
    } else {
        summary.unProtect(w2WagesNonresident);
        // What the resident column leaves is the most that this one may hold: with wages of 50,000
        // and 30,000 resident, an entry of 25,000 is cut to 20,000. The max keeps the limit from
        // going below zero should the stored resident figure be rounded up past the total.
        summary.minIR(w2WagesNonresident, w2WagesNonresident,
                      std::max(wagesOfAllStates - summary.getIR(w2WagesResident), 0.0));
    }
}

void fillCommonLines(const IncomeContext& c) {
    const CommonIncomeAmounts amounts = getCommonIncomeAmounts(c.state, c.mainFederalForm, c.filingStatus);
    // Interest and dividends are shown as federal amounts only, so they skip the allocation that
    // the lines below go through.
    c.summary.assignIR(interestFederal, amounts.interest);
    c.summary.assignIR(dividendsFederal, amounts.dividends);

    const auto fill = [&](FieldID line, double amount, IncomeLineType type) {
        // The amount is stored before the allocation, which takes its limit from the field and
        // would otherwise apply the previous calculation's figure.
        c.summary.assignIR(line, amount);
        allocateIncomeLine(c, line, type);
    };
    fill(otherWagesFederal, amounts.otherWages, kUnlimited);
    fill(taxpayerIRADeductionFederal, amounts.taxpayerIRADeduction, kLimited);
    // On a return that isn't joint this amount is 0, and since the line is limited, a positive
    // residency entry left on it comes down to 0 as well.
    fill(spouseIRADeductionFederal, amounts.spouseIRADeduction, kLimited);
    fill(taxpayerRetirementPlanFederal, amounts.taxpayerRetirementPlan, kLimited);
    fill(spouseRetirementPlanFederal, amounts.spouseRetirementPlan, kLimited);
}

// A line that a Form 1040A or 1040EZ doesn't have keeps what it held, except for other income.
void fillTableLines(const IncomeContext& c) {
    if (c.mainFederalForm == kFormID_FedForm55 || c.mainFederalForm == kFormID_FedForm87) {
        // Emptied here because the loop below finds no source for other income on these forms and
        // so wouldn't touch its columns.
        c.summary.setNull({otherIncomeFederal, otherIncomeResident, otherIncomeNonresident});
    }
    const FormView federal = c.state.view(c.mainFederalForm);
    for (const IncomeItemRow& row : sIncomeItemTable) {
        const FieldID source = row.source.on(c.mainFederalForm);
        // Skipping the line also skips its allocation, so its residency columns keep their
        // protection as well as their amounts.
        if (source.isNull()) continue;
        c.summary.getII(row.amount, federal, source);
        allocateIncomeLine(c, row.amount, row.type);
    }
}

// Each list names its lines by the federal field, and the column is added to that as an offset. A
// line without all three neighbouring columns must therefore stay out of the lists, or some other
// field would be summed.
double sumColumn(const FormView& summary, DataMgmt::FieldList lines, Column column) {
    double sum = 0;
    for (const FieldID line : lines) sum += summary.getIR(summary.iterAt(line) + column);
    return sum;
}

}  // namespace

// Fills the header, the federal amounts and the residency columns. The totals are left to
// sumIncomeSummary, which has to run afterwards to take in the amounts set here.
void StateTaxReturnCalcEngine::calcIncomeSummary(TaxForm& summary, FormID infoForm, short filingStatus,
                                                 int residency, int nameStyle) {
    fillFormHeader(summary, infoForm, filingStatus, nameStyle,
                   {taxpayerName, taxpayerSSN, spouseName, spouseSSN});
    // The residency is compared with lastResidencyCode before that field is updated below. In the
    // reverse order a change would go unnoticed, and resident entries made under the old residency
    // would stay.
    const IncomeContext c{.summary = summary,
                          .state = *stateReturn,
                          .mainFederalForm = getMainFederalFormID(),
                          .filingStatus = filingStatus,
                          .residency = residency,
                          .residencyChanged = summary.getIN(lastResidencyCode) != residency};
    enterWages(c);
    allocateWages(c);
    fillCommonLines(c);
    fillTableLines(c);
    // Kept for the next calculation: a new residency zeroes the open resident entries once, and
    // the following run finds the codes equal and leaves new entries alone.
    summary.assignIR(lastResidencyCode, residency);
}

// Total wages come first because they are themselves an income line. With W-2 wages of 40,000 and
// other wages of 500, the wage line gets 40,500 and total income picks up that sum. The two parts
// aren't in the list, so they don't count twice.
void StateTaxReturnCalcEngine::sumIncomeSummary(TaxForm& summary) {
    summary.plus2(totalWagesFederal, w2WagesFederal, otherWagesFederal);
    summary.plus2(totalWagesResident, w2WagesResident, otherWagesResident);
    summary.plus2(totalWagesNonresident, w2WagesNonresident, otherWagesNonresident);

    // Interest and dividends are added separately, since they have no residency columns for
    // sumColumn to find. The resident and nonresident totals below therefore don't include them.
    summary.assignIR(totalIncomeFederal, sumColumn(summary, kIncomeLines, kFederalColumn) +
                                             summary.sumOf({interestFederal, dividendsFederal}));
    summary.assignIR(totalIncomeResident, sumColumn(summary, kIncomeLines, kResidentColumn));
    summary.assignIR(totalIncomeNonresident, sumColumn(summary, kIncomeLines, kNonresidentColumn));

    summary.assignIR(totalAdjustmentsFederal, sumColumn(summary, kAdjustmentLines, kFederalColumn));
    summary.assignIR(totalAdjustmentsResident, sumColumn(summary, kAdjustmentLines, kResidentColumn));
    summary.assignIR(totalAdjustmentsNonresident, sumColumn(summary, kAdjustmentLines, kNonresidentColumn));

    // Taken from the federal return as it stands, not worked out as total income less adjustments,
    // so it doesn't depend on the totals above.
    summary.assignIR(adjustedGrossIncome,
                     stateReturn->pullCommon(getMainFederalFormID(), 1, PCTypes::AdjustedGrossIncome));
    stateReturn->setDataEntered(incomeSummaryFormID, 1, true, false);
    summary.calculated = true;
}

}  // namespace StateCalculationMgmt
