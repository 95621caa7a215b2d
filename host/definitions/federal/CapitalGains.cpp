/*
 * Defines the federal capital gain forms: the main schedule, its two continuation forms for
 * further sales, and a form for capital gain distributions. The sale tables share one set of
 * columns, so a sale has the same six fields wherever it is listed; only the field numbers and the
 * name prefix differ.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// A row of sale numbers must follow this order and have six entries, or addRow throws. The names
// are suffixes: the price of the second short-term sale becomes shortSale2Price.
Columns saleColumns() {
    return {
        {text(30), "Description", "description"},  {text(10), "Acquired", "date acquired"},
        {text(10), "Sold", "date sold"},           {kDollars, "Price", "sales price"},
        {kDollars, "Cost", "cost or other basis"}, {kDollars, "Gain", "gain or loss"},
    };
}

// Schedule D-1 numbers its rows 1-5 and 263, 8-12 and 265, 15-19 and 267, and so on.
void addContinuedSales(FormDefinition& form, int count) {
    std::vector<Row> rows;
    for (int row = 0; row < count; ++row) {
        // Five numbers in a row are used and two skipped, while the gains advance by 2 in a range
        // of their own. The last of 24 rows has 162-166 and 309. The ranges stay apart up to 37
        // rows; a 38th would take 260-264 and run into 263, the first row's gain.
        const int first = 1 + 7 * row;
        rows.push_back({first, first + 1, first + 2, first + 3, first + 4, 263 + 2 * row});
    }
    form.addRows("sale", "Sale", saleColumns(), rows);
}

// The federal capital gains and losses.
FormDefinition fedScheduleD() {
    FormDefinition form = federalForm(8, "FedForm8", "Federal Schedule D");
    // Fields given without a name or label get empty strings for both, so their number is what
    // identifies them.
    form.add({
        {487, kDollars},
        {490, kDollars},
    });
    // Short-term gains and losses
    form.addRows("shortSale", "Short-term sale", saleColumns(),
                 {
                     {2, 3, 4, 5, 6, 438},
                     {9, 10, 11, 12, 13, 440},
                     {16, 17, 18, 19, 20, 442},
                     {23, 24, 25, 26, 27, 523},
                     {30, 31, 32, 33, 34, 12326},
                 });
    form.add({
        {459, kDollars, "shortTermOtherForms", "Short-term gain or loss from other forms"},
        {461, kDollars, "shortTermPassThrough", "Short-term gain or loss from partnerships and fiduciaries"},
        {69, kDollars, "shortTermCarryover", "Short-term capital loss carryover (a negative amount)"},
        {684, kDollars, "netShortTerm", "Net short-term capital gain or loss"},
    });
    // Long-term gains and losses
    form.addRows("longSale", "Long-term sale", saleColumns(),
                 {
                     {73, 74, 75, 76, 77, 464},
                     {80, 81, 82, 83, 84, 466},
                     {87, 88, 89, 90, 91, 468},
                     {94, 95, 96, 97, 98, 524},
                     {101, 102, 103, 104, 105, 12327},
                 });
    form.add({
        {141, kDollars, "form4797Gain", "Gain from Form 4797"},
        {486, kDollars, "longTermOtherForms", "Long-term gain or loss from Form 4797 and other forms"},
        {488, kDollars, "longTermPassThrough", "Long-term gain or loss from partnerships and fiduciaries"},
        {140, kDollars},
        {142, kDollars, "longTermCarryover", "Long-term capital loss carryover (a negative amount)"},
        {694, kDollars, "netLongTerm", "Net long-term capital gain or loss"},
        {770, kDollars},
        {772, kDollars},
        {700, kDollars},
    });
    return form;
}

// The short-term sales that do not fit on federal Schedule D.
FormDefinition fedShortTermSales() {
    FormDefinition form = federalForm(9, "FedForm9", "Federal Schedule D-1, short-term");
    // The names start again at sale1 on this form, although these sales continue the five on
    // Schedule D. Together the two forms hold 29 short-term sales.
    addContinuedSales(form, 24);
    return form;
}

// The long-term sales that do not fit on federal Schedule D.
FormDefinition fedLongTermSales() {
    FormDefinition form = federalForm(10, "FedForm10", "Federal Schedule D-1, long-term");
    // One row more than the short-term form, ending with 169-173 and 311.
    addContinuedSales(form, 25);
    return form;
}

// A source of capital gain distributions, totalled over its copies.
FormDefinition fedForm5() {
    FormDefinition form = federalForm(5, "FedForm5", "Federal form 5");
    form.add({
        {160, kDollars, "capitalGainDistributions", "Capital gain distributions"},
    });
    return form;
}

}  // namespace

Forms federalCapitalGains() {
    // Each definition is converted to a TaxFormDescPtr as the list is built, through the
    // conversion operator of FormDefinition.
    return {fedScheduleD(), fedShortTermSales(), fedLongTermSales(), fedForm5()};
}

}  // namespace Definitions
