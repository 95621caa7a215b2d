// Fills one line of an interest or dividend summary.

#include "host/primitives/VarnexException.h"
#include "host/utils/Rounding.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

// As the kind column shows it.
enum AmountKind : int { kNoKind = 0, kRegular = 1, kUSObligations = 2, kInState = 3, kOutOfState = 4 };

// A row is found by its position alone, and its type isn't checked against the index. A new line
// type needs its row at the matching place, or the lines after it show the wrong caption and kind.
struct LineCaption {
    LineType type;
    std::string_view caption;
    AmountKind kind;
};

// Indexed by line type.
constexpr LineCaption sDisplayLineCaptions[] = {
    {kNoLine, "", kNoKind},
    {kPayerLine, "", kNoKind},
    {kRegularInterestLine, "- Regular Interest", kRegular},
    {kUSObligationsLine, "- U.S. Obligations", kUSObligations},
    {kInStateBondsLine, "- Muni Bonds - In State", kInState},
    {kOutOfStateBondsLine, "- Muni Bonds - Out of State", kOutOfState},
    {kRegularDividendsLine, "- Regular Dividends", kRegular},
    {kInStateFundLine, "- Muni Bond Fund - In State", kInState},
    {kOutOfStateFundLine, "- Muni Bond Fund - Out of State", kOutOfState},
    {kRestrictedStockLine, "- Restricted Stock", kNoKind},
};

// Indexed by owner.
constexpr std::string_view kOwnerTexts[] = {"T", "S", "J"};

const LineCaption& captionOf(int lineType) {
    // A type outside the table is treated as kNoLine, which gives a blank line.
    const bool known = lineType >= 0 && lineType < std::ssize(sDisplayLineCaptions);
    return sDisplayLineCaptions[known ? lineType : kNoLine];
}

// The line in hand. Each step that shows an amount gives it back in the whole dollars that the line holds.
struct Line {
    TaxForm& summary;
    // This is a copy of the caller's iterator, so the line in hand stays put when the caller's
    // moves on.
    VXFieldIDIter start;
    const DisplayColumns& columns;
    const SourceAmounts& source;

    FieldID amount() const { return start + columns.amount; }
    FieldID stateAmount() const { return start + columns.stateAmount; }
    double store(FieldID field, double value) const {
        summary.assignIR(field, value);
        // Totals are built from the value read back, so that they agree with the amounts shown and
        // not with the unrounded source.
        return summary.getIR(field);
    }
};

void showPayer(const Line& line, std::string_view name, short filingStatus) {
    line.summary.assignIR(line.start + line.columns.payerTotal, line.source.total);
    if (line.columns.owner == DisplayColumns::kBeforeTheLine) {
        // On a return that isn't joint the owner shows as "T", whatever the source says.
        const Owner owner = isJointSummary(filingStatus) ? line.source.owner : kOwnedByTaxpayer;
        line.summary.assignText(line.start + line.columns.owner, kOwnerTexts[owner]);
    }
    line.summary.assignText(line.start + line.columns.caption, name);
}

double showRegular(const Line& line) {
    // The state column is stored first and its value read back goes into the other column, so both
    // show the same figure.
    const double regular = line.store(line.stateAmount(), line.source.regular);
    line.summary.assignIR(line.amount(), regular);
    return regular;
}

double showUntaxedByState(const Line& line, double amount) {
    // The state column gets 0 because the state doesn't tax this amount, and the full amount goes
    // in the other column and on to the totals.
    line.summary.zero(line.stateAmount());
    return line.store(line.amount(), amount);
}

double takeInStateEntry(const Line& line) {
    line.summary.unProtect(line.amount());
    // The filer's entry can't exceed what the payer paid in all: with a total of 500, an entry of
    // 700 becomes 500. The limited figure is what goes on to the totals.
    line.summary.minIR(line.amount(), line.amount(), line.source.total);
    line.summary.zero(line.stateAmount());
    return line.summary.getIR(line.amount());
}

double showOutOfState(const Line& line) {
    return line.store(line.stateAmount(), line.store(line.amount(), line.source.outOfState));
}

// What the payer's other lines leave of the total; the in-state line is the one before.
double showOutOfStateRemainder(const Line& line) {
    const SourceAmounts& source = line.source;
    // With a total of 1,000, regular income of 300 and U.S. obligations of 200, 500 is exempt; an
    // in-state line of 150 leaves 350 here. Rounding to cents drops the residue of floating-point
    // subtraction.
    const double exempt =
        Utils::roundReal((source.total - source.regular - source.usObligations) * 100) / 100;
    // Read from the summary and not from the source, because the filer may have changed it. The
    // in-state line must therefore be filled directly before this one, exactly one line's width
    // back.
    const double inState = line.summary.getIR(line.start - line.columns.fieldsPerLine + line.columns.amount);
    line.summary.assignIR(line.amount(), exempt - inState);
    line.summary.assignII(line.stateAmount(), line.amount());
    return line.summary.getIR(line.stateAmount());
}

// A line that showed another kind of amount before holds that amount, which is not the filer's entry.
bool keepsEntries(const Line& line, AmountKind kind, bool newPayer, int residency) {
    // A full-year resident's amounts come from the source, and a new payer makes the old entries
    // meaningless, so neither case keeps them.
    if (residency == kFullYearResident || newPayer) return false;
    return (kind == kInState || kind == kOutOfState) &&
           line.summary.getIN(line.start + line.columns.kind) == kind;
}

// Unless the filer is a full-year resident, the in-state part of tax-exempt income is the filer's entry.
void showAmount(const Line& line, AmountKind kind, int residency, short filingStatus, SummaryTotals& totals) {
    const auto addTo = [&](OwnerShares& total, double amount) {
        StateTaxReturnCalcEngine::allocateByOwner(line.source.owner, total.taxpayer, total.spouse, amount,
                                                  filingStatus);
    };
    const bool fullYear = residency == kFullYearResident;
    switch (kind) {
        case kRegular: addTo(totals.regular, showRegular(line)); break;
        case kUSObligations:
            addTo(totals.usObligations, showUntaxedByState(line, line.source.usObligations));
            break;
        case kInState:
            addTo(totals.inState,
                  fullYear ? showUntaxedByState(line, line.source.inState) : takeInStateEntry(line));
            break;
        case kOutOfState:
            addTo(totals.outOfState, fullYear ? showOutOfState(line) : showOutOfStateRemainder(line));
            break;
        // Returning here leaves the kind column empty, as protectDisplayLineColumns made it, since
        // this line has no kind to record.
        case kNoKind:  // restricted stock is listed, and counts toward no total
            showUntaxedByState(line, line.source.total);
            return;
    }
    // The next calculation compares this with the new kind in keepsEntries to tell whether the
    // amount on the line may be kept.
    line.summary.assignIR(line.start + line.columns.kind, kind);
}

}  // namespace

// Clears one summary line, fills it by its type and moves the caller's iterator to the next.
// Amounts are also added to summaryTotals as they are shown, so filling the same line twice counts
// it twice unless the totals are reset in between.
void StateTaxReturnCalcEngine::fillDisplayLine(TaxForm& summary, VXFieldIDIter& line,
                                               const DisplayLine& content, int residency,
                                               short filingStatus) {
    if (!summary.getTypeID().isStateForm()) {
        throw Exceptions::VarnexException("Invalid State FormID", "StateTaxReturnCalcEngine",
                                          "fillDisplayLine");
    }
    const Line inHand{summary, line, displayColumns, content.amounts};
    const auto& [type, caption, kind] = captionOf(content.lineType);
    // keepsEntries is evaluated as an argument, before the call empties the kind column that it
    // reads. Asked afterwards, it would find no matching kind and the filer's entries would be
    // lost.
    protectDisplayLineColumns(summary, line, type == kNoLine,
                              !keepsEntries(inHand, kind, content.resetEntries, residency));
    if (type == kPayerLine) {
        showPayer(inHand, content.payerName, filingStatus);
    } else if (type != kNoLine) {
        summary.assignText(line + displayColumns.caption, caption);
        showAmount(inHand, kind, residency, filingStatus, summaryTotals);
    }
    // The iterator moves on for a blank line too, so consecutive calls fill consecutive lines.
    line += displayColumns.fieldsPerLine;
}

void StateTaxReturnCalcEngine::protectDisplayLineColumns(TaxForm& summary, VXFieldIDIter line,
                                                         bool nullCaption, bool protectAmounts) const {
    if (displayColumns.owner == DisplayColumns::kBeforeTheLine) summary.setNull(line + displayColumns.owner);
    summary.setNull(line + displayColumns.payerTotal);
    summary.setNull(line + displayColumns.kind);
    // Other lines have their caption overwritten by fillDisplayLine, so only a blank line needs it
    // cleared here.
    if (nullCaption) summary.setNull(line + displayColumns.caption);
    if (protectAmounts) {
        summary.makeProtectedAndSetNull(line + displayColumns.amount);
        summary.makeProtectedAndSetNull(line + displayColumns.stateAmount);
    }
}

// Of a jointly held amount the odd dollar is the taxpayer's.
void StateTaxReturnCalcEngine::allocateByOwner(int owner, double& taxpayerTotal, double& spouseTotal,
                                               double amount, short filingStatus) {
    // Zero and negative amounts add nothing to either total.
    if (amount <= 0) return;
    if (owner == kOwnedBySpouse) {
        spouseTotal += amount;
    } else if (owner != kOwnedByTaxpayer && isJointSummary(filingStatus)) {
        // For 101, half of 50.5 rounds to 51 for the taxpayer, and the spouse gets the remaining
        // 50. Subtracting, instead of rounding twice, keeps the shares equal to the amount.
        const double half = Utils::roundReal(amount * 0.5);
        taxpayerTotal += half;
        spouseTotal += amount - half;
    } else {
        // A jointly held amount also lands here in full when the return isn't joint.
        taxpayerTotal += amount;
    }
}

}  // namespace StateCalculationMgmt
