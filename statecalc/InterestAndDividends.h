#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/federal/FormIDs.h"
#include "host/data/TaxFormDesc.h"

// The interest and dividend summaries show a group of lines for each federal statement: the payer, then one
// line for each kind of amount. A hidden key says what each line shows. The keys are laid out once in a
// calculation, and the lines are filled from them whenever a summary is calculated.
namespace StateCalculationMgmt {

enum class IncomeKind { Interest, Dividends };

// The federal statements that feed a summary, in the order in which it lists them.
constexpr std::array<FormID, 3> sourceFormsOf(IncomeKind kind) {
    return {kind == IncomeKind::Interest ? kFormID_FedForm166 : kFormID_FedForm164, kFormID_FedForm51,
            kFormID_FedForm89};
}

enum Owner : int { kOwnedByTaxpayer = 0, kOwnedBySpouse = 1, kOwnedJointly = 2 };

// What one federal statement pays, in dollars and cents.
struct SourceAmounts {
    double total = 0;
    double regular = 0;
    double usObligations = 0;
    double taxExempt = 0;
    double inState = 0;  // the two parts of taxExempt
    double outOfState = 0;
    Owner owner = kOwnedByTaxpayer;
    bool hasAmounts = false;  // before any adjustment
    bool restrictedStock = false;
};

enum LineType : int {
    kNoLine = 0,
    kPayerLine,
    kRegularInterestLine,
    kUSObligationsLine,
    kInStateBondsLine,
    kOutOfStateBondsLine,
    kRegularDividendsLine,
    kInStateFundLine,
    kOutOfStateFundLine,
    kRestrictedStockLine,
};

inline constexpr int kLinesPerCopy = 24;

// What a line shows: one kind of amount from one copy of a federal statement.
struct LineKey {
    std::string_view name;  // the payer whom the line showed last
    FormID source;
    CopyNumber copy = 0;
    int lineType = kNoLine;

    bool isEmptyLine() const { return source.isNull() || copy == 0; }
};

// The next free key among the copies of a summary.
struct KeyCursor {
    FormID form;
    CopyNumber copy;
    DataMgmt::VXFieldIDIter firstKey;
    DataMgmt::VXFieldIDIter key;
};

struct DisplayLine {
    int lineType = kNoLine;
    std::string_view payerName;
    SourceAmounts amounts;
    bool resetEntries = false;  // the line showed another payer before
};

// The columns of a display line, counted from its first field.
struct DisplayColumns {
    static constexpr std::int8_t kNoColumn = -99;
    static constexpr std::int8_t kBeforeTheLine = -1;

    std::int8_t owner = kNoColumn;
    std::int8_t caption = 0;
    std::int8_t payerTotal = 1;
    std::int8_t kind = 2;
    std::int8_t amount = 3;
    std::int8_t stateAmount = 4;
    std::int8_t fieldsPerLine = 5;
};

struct OwnerShares {
    double taxpayer = 0;
    double spouse = 0;

    double both() const { return taxpayer + spouse; }
};

struct SummaryTotals {
    OwnerShares regular;
    OwnerShares usObligations;
    OwnerShares inState;
    OwnerShares outOfState;
};

}  // namespace StateCalculationMgmt
