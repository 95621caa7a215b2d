// The interest summary and the dividend summary: their lines, totals and residency columns.

#include <algorithm>

#include "catalogue/federal/InterestAndDividends.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/IncomeSummary.h"
#include "catalogue/state/InterestSummary.h"
#include "host/primitives/VarnexException.h"
#include "host/utils/Text.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

// A total line is the federal amount, the part while a resident and the part while a nonresident.
constexpr int kTotalLineColumns = 3;

// Lets one set of functions serve both summaries. The keys and the displayed lines are separate
// runs of fields, and fillDisplayLines turns the first into the second. The four totals name the
// federal column; the resident and nonresident amounts are in the two fields after each.
struct SummaryLayout {
    HeaderFields header;
    FieldID firstKey;
    FieldID lastKey;
    FieldID firstLine;
    FieldID lastLine;
    FieldID regular;
    FieldID usObligations;
    FieldID inState;
    FieldID outOfState;
};

constexpr SummaryLayout kInterestLayout{
    .header = {InterestSummary::taxpayerName, InterestSummary::taxpayerSSN, InterestSummary::spouseName,
               InterestSummary::spouseSSN},
    .firstKey = InterestSummary::key1Text,
    .lastKey = InterestSummary::key24Text,
    .firstLine = InterestSummary::line1Caption,
    .lastLine = InterestSummary::line24Caption,
    .regular = InterestSummary::regularFederal,
    .usObligations = InterestSummary::usObligationsFederal,
    .inState = InterestSummary::inStateFederal,
    .outOfState = InterestSummary::outOfStateFederal,
};

constexpr SummaryLayout kDividendLayout{
    .header = {DividendSummary::taxpayerName, DividendSummary::taxpayerSSN, DividendSummary::spouseName,
               DividendSummary::spouseSSN},
    .firstKey = DividendSummary::key1Text,
    .lastKey = DividendSummary::key24Text,
    .firstLine = DividendSummary::line1Caption,
    .lastLine = DividendSummary::line24Caption,
    .regular = DividendSummary::regularFederal,
    .usObligations = DividendSummary::usObligationsFederal,
    .inState = DividendSummary::inStateFederal,
    .outOfState = DividendSummary::outOfStateFederal,
};

// Each entry is the federal column of a total line. The excluded bond interest is listed as well,
// because figureNetUSObligations needs it split by residency. intDivSummaryAllocation1 checks the
// distance between the first two entries, so these must be neighboring lines.
constexpr std::array kInterestTotalLines = {
    InterestSummary::regularFederal, InterestSummary::usObligationsFederal,
    InterestSummary::excludedBondInterestFederal, InterestSummary::outOfStateFederal,
    InterestSummary::inStateFederal};

constexpr std::array kDividendTotalLines = {
    DividendSummary::regularFederal, DividendSummary::usObligationsFederal,
    DividendSummary::outOfStateFederal, DividendSummary::inStateFederal};

bool feedsSummary(FormID source, IncomeKind kind) {
    const auto sources = sourceFormsOf(kind);
    return std::find(sources.begin(), sources.end(), source) != sources.end();
}

// The key is written afresh, because a payer may have no name and the last one must not stay in its place.
void recordPayerName(TaxForm& summary, FieldID keyField, LineKey key, std::string_view name) {
    key.name = name;
    // Without this, setIntDivInfo would take an empty name as "keep the stored one". The source,
    // copy and line type survive because the key passed in carries them.
    summary.setNull(keyField);
    StateTaxReturnCalcEngine::setIntDivInfo(summary, keyField, key);
}

// A joint return reports the income of both spouses.
void storeTotals(TaxForm& summary, const SummaryLayout& layout, const SummaryTotals& totals) {
    summary.assignIR(layout.regular, totals.regular.both());
    summary.assignIR(layout.usObligations, totals.usObligations.both());
    summary.assignIR(layout.inState, totals.inState.both());
    summary.assignIR(layout.outOfState, totals.outOfState.both());
}

// Savings bond interest that the federal return excludes can't be subtracted again. Copy 1 carries all of it.
void enterExcludedBondInterest(TaxForm& summary, const DataMgmt::TaxReturn& federal, FormID mainFederalForm) {
    // carryIntDivTotals adds the net amounts of all copies, so an exclusion of 200 entered on each
    // of three copies would take off 600.
    if (summary.getCopyNumber() != 1) {
        summary.setNull(InterestSummary::excludedBondInterestFederal);
        return;
    }
    const bool hasScheduleB = mainFederalForm == kFormID_FedForm1 || mainFederalForm == kFormID_FedForm55;
    const double excluded =
        hasScheduleB ? federal.getIR(kFormID_FedForm3, 1, FedForm3::excludedBondInterest) : 0;
    summary.maxRR(InterestSummary::excludedBondInterestFederal, excluded, 0);
}

// A full-year resident uses neither column, and kBothColumns opens both.
bool usesResidentColumn(int residency) {
    return residency == kPartYearResident || residency == kBothColumns;
}

bool usesNonresidentColumn(int residency) {
    return residency == kNonresident || residency == kBothColumns;
}

void figureNetUSObligations(TaxForm& summary, int residency) {
    using namespace InterestSummary;
    // Subtracts column by column, so it has to run after intDivSummaryAllocation1 has settled the
    // resident and nonresident amounts. The net of a column that isn't in use is emptied, or an
    // amount from another residency would stay and be read as current.
    summary.minusII(netUSObligationsFederal, usObligationsFederal, excludedBondInterestFederal);
    if (usesResidentColumn(residency)) {
        summary.minusII(netUSObligationsResident, usObligationsResident, excludedBondInterestResident);
    } else {
        summary.setNull(netUSObligationsResident);
    }
    if (usesNonresidentColumn(residency)) {
        summary.minusII(netUSObligationsNonresident, usObligationsNonresident,
                        excludedBondInterestNonresident);
    } else {
        summary.setNull(netUSObligationsNonresident);
    }
}

// Opens the column for entry and keeps what is there within the total. With a total of 1,000, an
// entry of 1,200 becomes 1,000, one of -50 becomes 0 and one of 400 stays. With a total of -300,
// an entry of -500 becomes -300. A total of 0 empties the column.
void openWithinTotal(TaxForm& summary, FieldID column, double total) {
    summary.unProtect(column);
    if (total > 0) {
        summary.minIR(column, column, total);
        summary.ge0(column);
    } else if (total < 0) {
        summary.maxIR(column, column, total);
    } else {
        summary.setNull(column);
    }
}

// With both columns open, the nonresident column gives way when the two together pass the total.
void openWithinRest(TaxForm& summary, FieldID nonresident, FieldID resident, double total) {
    // The resident column must be settled first, since it sets the rest. With a total of 1,000 and
    // 700 for the resident, a nonresident entry of 500 is cut to 300, but one of 100 stays, so the
    // two may add up to less than the total.
    const double rest = total - summary.getIR(resident);
    if (total < 0) {
        summary.unProtect(nonresident);
        summary.maxIR(nonresident, nonresident, rest);
        return;
    }
    openWithinTotal(summary, nonresident, total);
    if (total > 0 && summary.getIR(nonresident) > rest) summary.maxRR(nonresident, rest, 0);
}

}  // namespace

// The order matters: fillDisplayLines gathers the totals that storeTotals writes, the allocation
// limits the residency columns by those federal amounts, and the net U.S. obligations are figured
// from the allocated columns.
void StateTaxReturnCalcEngine::calcInterestSummary(TaxForm& summary, FormID infoForm, short filingStatus,
                                                   int nameStyle, int residency) {
    fillFormHeader(summary, infoForm, filingStatus, nameStyle, kInterestLayout.header);
    fillDisplayLines(IncomeKind::Interest, summary, filingStatus, residency);
    storeTotals(summary, kInterestLayout, summaryTotals);
    enterExcludedBondInterest(summary, *federalReturn, getMainFederalFormID());
    intDivSummaryAllocation1(summary, residency, kInterestTotalLines);
    figureNetUSObligations(summary, residency);
    // Totals can add up to 0 although payers are listed, so the first line's caption is looked at
    // too.
    if (summary.sumOf(kInterestTotalLines) != 0 || summary.hasSigValue(kInterestLayout.firstLine)) {
        markCalculated(summary);
    }
}

// Follows the same order as the interest summary, but has no excluded bond interest and thus no
// net line.
void StateTaxReturnCalcEngine::calcDividendSummary(TaxForm& summary, FormID infoForm, short filingStatus,
                                                   int nameStyle, int residency) {
    fillFormHeader(summary, infoForm, filingStatus, nameStyle, kDividendLayout.header);
    fillDisplayLines(IncomeKind::Dividends, summary, filingStatus, residency);
    storeTotals(summary, kDividendLayout, summaryTotals);
    intDivSummaryAllocation1(summary, residency, kDividendTotalLines);
    if (summary.sumOf(kDividendTotalLines) != 0 || summary.hasSigValue(kDividendLayout.firstLine)) {
        markCalculated(summary);
    }
}

void StateTaxReturnCalcEngine::fillDisplayLines(IncomeKind kind, TaxForm& summary, short filingStatus,
                                                int residency) {
    // Both are members of the engine that serve the two summaries and all their copies, so what
    // the last run left must not count toward this copy.
    displayColumns = {};
    summaryTotals = {};
    const SummaryLayout& layout = kind == IncomeKind::Interest ? kInterestLayout : kDividendLayout;
    const std::size_t nameWidth = summary.desc().getFieldDesc(layout.firstLine).width();
    // A filing status of 0 is treated here like a joint return.
    const bool listsSpouse = filingStatus == DataMgmt::kMarriedJointly || filingStatus == 0;
    VXFieldIDIter line = summary.iterAt(layout.firstLine);
    const auto blankLine = [&] {
        protectDisplayLineColumns(summary, line, true, true);
        // The step must be above 0 by now, because the closing loop of this method ends only when
        // the line moves past the last one.
        line += displayColumns.fieldsPerLine;
    };

    for (VXFieldIDIter keyField = summary.iterAt(layout.firstKey); keyField <= layout.lastKey;
         keyField.next()) {
        const LineKey key = getIntDivInfo(summary, keyField);
        // An empty key keeps its place as a blank line, unlike a spouse's key that is passed over
        // below.
        if (key.isEmptyLine()) {
            blankLine();
            continue;
        }
        // A key whose source doesn't belong to this kind ends the listing, and the closing loop
        // blanks the lines that are left.
        if (!feedsSummary(key.source, kind)) break;
        const SourceAmounts amounts = readSource(kind, key.source, key.copy);
        if (amounts.owner == kOwnedBySpouse && !listsSpouse) {
            // No line shows this payer any more, and the later lines move up.
            if (!key.name.empty()) recordPayerName(summary, keyField, key, "");
            continue;
        }

        char buffer[Utils::kFieldTextSize];
        const std::string_view name = Utils::cut(getBankName(buffer, key.source, key.copy), nameWidth);
        // Both names are cut to the width of the caption, so a difference beyond what the line can
        // show doesn't make the payer new. Each line has its own key and is compared by itself.
        const bool newPayer = name != Utils::cut(key.name, nameWidth);
        if (newPayer) recordPayerName(summary, keyField, key, name);
        fillDisplayLine(summary, line, {key.lineType, name, amounts, newPayer}, residency, filingStatus);
    }
    while (line <= layout.lastLine) blankLine();
}

void StateTaxReturnCalcEngine::intDivSummaryAllocation1(TaxForm& summary, int residency,
                                                        std::span<const FieldID> totalLines) {
    // The columns are found by position, as the first and second field after the federal one, so a
    // different spacing would make the loop overwrite unrelated fields. With the first total at
    // position 10, the second has to be at 13.
    if (totalLines.size() >= 2 && summary.iterAt(totalLines[1]).position() !=
                                      summary.iterAt(totalLines[0]).position() + kTotalLineColumns) {
        throw Exceptions::VarnexException("Summary is not 3 cols wide", "StateTaxReturnCalcEngine",
                                          "intDivSummaryAllocation1");
    }
    for (const FieldID federal : totalLines) {
        const double total = summary.getIR(federal);
        const FieldID resident = summary.iterAt(federal) + 1;
        const FieldID nonresident = summary.iterAt(federal) + 2;
        if (usesResidentColumn(residency)) {
            openWithinTotal(summary, resident, total);
        } else {
            // A closed column is emptied as well as protected, so that an entry made under another
            // residency doesn't stay in it.
            summary.makeProtectedAndSetNull(resident);
        }
        if (residency == kBothColumns) {
            // Relies on the resident column having been limited just above, which keeps the rest
            // from going below 0 when the total is positive.
            openWithinRest(summary, nonresident, resident, total);
        } else if (residency == kNonresident) {
            openWithinTotal(summary, nonresident, total);
        } else {
            summary.makeProtectedAndSetNull(nonresident);
        }
    }
}

// The income summary takes what is federally taxable: the regular amounts and those from U.S. obligations.
void StateTaxReturnCalcEngine::carryIntDivTotals(TaxForm& incomeSummary, int residency) const {
    // A line that doesn't apply is emptied, so that after a change of residency the income isn't
    // carried on two sets of lines.
    const auto carry = [&](bool applies, FieldID line, FormID summary, FieldID regular,
                           FieldID usObligations) {
        if (applies) {
            incomeSummary.assignIR(line, stateReturn->getAllCopies(summary, regular) +
                                             stateReturn->getAllCopies(summary, usObligations));
        } else {
            incomeSummary.setNull(line);
        }
    };
    const bool fullYear = residency == kFullYearResident;
    // A part-year resident gets the resident lines, a nonresident the nonresident lines, and
    // kBothColumns both sets. For a full-year resident both are false, and the full-year lines are
    // used.
    const bool resident = !fullYear && residency != kNonresident;
    const bool nonresident = !fullYear && residency != kPartYearResident;

    // Interest takes the U.S. obligations net of the excluded bond interest, which isn't in
    // federal income.
    carry(fullYear, IncomeSummary::interestFullYear, interestSummaryFormID, InterestSummary::regularFederal,
          InterestSummary::netUSObligationsFederal);
    carry(resident, IncomeSummary::interestResident, interestSummaryFormID, InterestSummary::regularResident,
          InterestSummary::netUSObligationsResident);
    carry(nonresident, IncomeSummary::interestNonresident, interestSummaryFormID,
          InterestSummary::regularNonresident, InterestSummary::netUSObligationsNonresident);
    // Dividends have no exclusion, so the U.S. obligations go in as they stand.
    carry(fullYear, IncomeSummary::dividendsFullYear, dividendSummaryFormID, DividendSummary::regularFederal,
          DividendSummary::usObligationsFederal);
    carry(resident, IncomeSummary::dividendsResident, dividendSummaryFormID, DividendSummary::regularResident,
          DividendSummary::usObligationsResident);
    carry(nonresident, IncomeSummary::dividendsNonresident, dividendSummaryFormID,
          DividendSummary::regularNonresident, DividendSummary::usObligationsNonresident);
}

}  // namespace StateCalculationMgmt
