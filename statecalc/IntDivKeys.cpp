// Lays out the lines of the interest and dividend summaries by writing their keys.

#include <charconv>
#include <limits>

#include "host/primitives/VarnexException.h"
#include "host/utils/FormUtils.h"
#include "host/utils/Text.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

// A key holds the payer's name, the source form, its copy and the line type, so "A
// payer||12||3||2" is a line of type 2 for copy 3 of form 12.
constexpr std::string_view kSeparator = "||";
// The most that a key's three numbers take, with their separators: "||99999||250||9".
constexpr std::size_t kKeyNumbersWidth = 15;

// 0 for a text that isn't a number from 0 to `highest`.
int keyNumber(std::string_view text, int highest) {
    // from_chars leaves the number as it is when the text has no leading digits or overflows an
    // int, so the 0 set here is the result in those cases. With a highest of 9, the text "12" also
    // gives 0.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number >= 0 && number <= highest ? number : 0;
}

[[noreturn]] void refuseKey(const char* message) {
    throw Exceptions::VarnexException(message, "StateTaxReturnCalcEngine", "setIntDivInfo");
}

// The lines that one statement takes, its payer's line first.
class PayerLines {
public:
    // Restricted stock takes two lines. Otherwise the regular line is left out when its amount is
    // 0 and another part isn't: 0 regular and 100 exempt give the payer's line and the two exempt
    // lines. With all parts at 0 the regular line stays, so the payer's line never stands alone.
    PayerLines(const SourceAmounts& amounts, IncomeKind kind) {
        const bool dividends = kind == IncomeKind::Dividends;
        add(kPayerLine);
        if (amounts.restrictedStock) {
            add(kRestrictedStockLine);
            return;
        }
        if (amounts.regular != 0 || amounts.usObligations + amounts.taxExempt == 0) {
            add(dividends ? kRegularDividendsLine : kRegularInterestLine);
        }
        if (amounts.usObligations != 0) add(kUSObligationsLine);
        // The two exempt lines come as a pair, even if one of the two states' parts is 0.
        if (amounts.taxExempt != 0) {
            add(dividends ? kInStateFundLine : kInStateBondsLine);
            add(dividends ? kOutOfStateFundLine : kOutOfStateBondsLine);
        }
    }

    int count() const { return count_; }
    auto begin() const { return types_.begin(); }
    auto end() const { return types_.begin() + count_; }

private:
    void add(LineType type) { types_[count_++] = type; }

    // Five is the longest list that the constructor builds: payer, regular, U.S. obligations and
    // two exempt lines. add() doesn't check the bound, so a new line type may need a larger array.
    std::array<LineType, 5> types_{};
    int count_ = 0;
};

// hasAmounts is set from what was received before the adjustment, so a statement that is adjusted
// down to 0 still gets its lines.
bool needsLines(const SourceAmounts& amounts) {
    return amounts.hasAmounts || Utils::countLines(amounts.regular, amounts.usObligations, amounts.inState,
                                                   amounts.outOfState, amounts.taxExempt) > 1;
}

// The stored names stay, so that the summary can tell which lines have a new payer.
void writeIntDivKeys(TaxForm& summary, VXFieldIDIter& key, FormID source, CopyNumber copy,
                     const PayerLines& lines) {
    for (const LineType type : lines) {
        StateTaxReturnCalcEngine::setIntDivInfo(summary, key,
                                                {.source = source, .copy = copy, .lineType = type});
        // The iterator is the caller's own cursor, so the next payer starts on the line right
        // after this one.
        key.next();
    }
}

// Clears from the given key to the end of the copy. The key is taken by value, so the caller's
// cursor stays put; passing the first key twice clears the whole copy.
void clearKeys(TaxForm& summary, VXFieldIDIter key, VXFieldIDIter firstKey) {
    for (; key < firstKey + kLinesPerCopy; key.next()) summary.setNull(key);
}

}  // namespace

LineKey StateTaxReturnCalcEngine::getIntDivInfo(const FormView& summary, FieldID keyField) {
    // The separators are sought from the right, because the payer's name may contain one.
    std::string_view name = summary.text(keyField);
    std::array<std::string_view, 3> numbers;
    std::size_t found = 0;
    // The parts arrive in reverse: "A||B||12||3||2" gives numbers "2", "3" and "12", and the loop
    // stops there, leaving "A||B" as the name.
    while (found < numbers.size()) {
        const std::size_t separator = name.rfind(kSeparator);
        if (separator == std::string_view::npos) break;
        numbers[found++] = name.substr(separator + kSeparator.size());
        name = name.substr(0, separator);
    }

    // Of a key that is cut short, only the parts that a separator closes count.
    LineKey key;
    if (found >= 1) key.name = name;
    // The leftmost number found is the source form: "A||12||3" yields name A and form 12, while
    // the 3 is not taken as a copy. "A||12" yields the name alone.
    if (found >= 2) key.source = FormID(keyNumber(numbers[found - 1], std::numeric_limits<int>::max()));
    if (found == 3) {
        key.copy = static_cast<CopyNumber>(keyNumber(numbers[1], DataMgmt::kMaxCopies));
        key.lineType = keyNumber(numbers[0], kRestrictedStockLine);
    }
    return key;
}

// Merges the given parts into the stored key: an empty name, a null source, a copy of 0 or a line
// type below kPayerLine means "keep what is stored". A caller that wants to remove a name must
// therefore null the field first. The checks throw before the field is touched.
void StateTaxReturnCalcEngine::setIntDivInfo(TaxForm& summary, FieldID keyField, const LineKey& key) {
    if (!key.source.isNull() && key.source.isStateForm()) refuseKey("FedFormId > First StateForm");
    if (key.copy > DataMgmt::kMaxCopies) refuseKey("FedCopyNum out of range");
    if (key.lineType > kRestrictedStockLine) refuseKey("LineType out of range");

    LineKey merged = getIntDivInfo(summary, keyField);
    if (!key.name.empty()) merged.name = key.name;
    if (!key.source.isNull()) merged.source = key.source;
    if (key.copy != 0) merged.copy = key.copy;
    if (key.lineType >= kPayerLine) merged.lineType = key.lineType;

    // The name is what gets shortened, because getIntDivInfo needs the three numbers at the end
    // whole. The 1 leaves room for the terminator.
    const std::string name(Utils::cut(merged.name, Utils::kFieldTextSize - 1 - kKeyNumbersWidth));
    summary.assignText(keyField, Utils::format("%s||%d||%d||%d", name.c_str(), merged.source.number(),
                                               merged.copy, merged.lineType));
}

void StateTaxReturnCalcEngine::buildIntDivSchedules(bool recalcFinishedCopies, FormID infoForm,
                                                    FormID incomeSummary, FormID interestSummary,
                                                    FieldID firstInterestKey, FormID dividendSummary,
                                                    FieldID firstDividendKey) {
    // Works on copy 1, and does nothing if the form can't be had.
    const auto calculateAhead = [this](FormID form) {
        if (const TaxFormPtr handle = stateReturn->getFormOrCreate(form, 1)) {
            calcStateForm(form, 1, false, 0, 0, handle);
            markCalculated(*handle);
        }
    };
    calculateAhead(infoForm);
    layOutPayers(IncomeKind::Interest, interestSummary, firstInterestKey, recalcFinishedCopies);
    layOutPayers(IncomeKind::Dividends, dividendSummary, firstDividendKey, recalcFinishedCopies);
    calculateAhead(incomeSummary);
}

void StateTaxReturnCalcEngine::layOutPayers(IncomeKind kind, FormID summaryForm, FieldID firstKey,
                                            bool recalc) {
    // One cursor runs through all source forms of this kind, so payers from different forms follow
    // each other without a gap.
    const VXFieldIDIter start = stateReturn->view(summaryForm).iterAt(firstKey);
    KeyCursor cursor{.form = summaryForm, .copy = 1, .firstKey = start, .key = start};
    bool anyLines = false;
    for (const FormID source : sourceFormsOf(kind)) {
        for (const TaxFormPtr& statement : federalReturn->getForms(source)) {
            const SourceAmounts amounts = readSource(kind, source, statement->getCopyNumber());
            if (!needsLines(amounts)) continue;
            const PayerLines lines(amounts, kind);
            // This must come before the summary is fetched, because it may move the cursor to
            // another copy.
            clearFieldsOfCopy(cursor, lines.count(), recalc);
            if (const TaxFormPtr summary = stateReturn->getFormOrCreate(summaryForm, cursor.copy)) {
                writeIntDivKeys(*summary, cursor.key, source, statement->getCopyNumber(), lines);
                anyLines = true;
            }
        }
    }
    clearFieldsOfCopiesFrom(cursor, recalc && anyLines);
}

// A payer's lines stay together: when they don't fit, this copy is finished and the cursor goes to the next.
void StateTaxReturnCalcEngine::clearFieldsOfCopy(KeyCursor& cursor, int linesNeeded, bool recalc) {
    if (cursor.key + linesNeeded <= cursor.firstKey + kLinesPerCopy) return;
    const TaxFormPtr summary = stateReturn->getForm(cursor.form, cursor.copy);
    if (!summary) return;
    clearKeys(*summary, cursor.key, cursor.firstKey);
    // The leftover keys of an earlier layout are gone by now, so they take no part in this
    // calculation.
    if (recalc) calcStateForm(cursor.form, cursor.copy, false, 1, 0, summary);
    cursor.key = cursor.firstKey;
    ++cursor.copy;
}

// Copies that are no longer needed are emptied, never deleted.
void StateTaxReturnCalcEngine::clearFieldsOfCopiesFrom(const KeyCursor& cursor, bool recalc) {
    // Copies before the cursor's are finished and stay as they are. Without any payer the cursor
    // is still at the first key of copy 1, so all keys of all copies are cleared.
    for (const TaxFormPtr& summary : stateReturn->getForms(cursor.form)) {
        if (summary->getCopyNumber() == cursor.copy) {
            if (recalc) calcStateForm(cursor.form, cursor.copy, false, 1, 0, summary);
            clearKeys(*summary, cursor.key, cursor.firstKey);
        } else if (summary->getCopyNumber() > cursor.copy) {
            clearKeys(*summary, cursor.firstKey, cursor.firstKey);
        }
    }
}

}  // namespace StateCalculationMgmt
