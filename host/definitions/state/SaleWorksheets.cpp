#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// What the two worksheets have in common: the header, the sales and their totals.
void addSales(FormDefinition& form, std::initializer_list<Run> saleRows) {
    form.add({
        {2, text(40), "taxpayerName", "Your name"},
        {3, text(11), "taxpayerSSN", "Your social security number"},
        {4, text(40), "spouseName", "Spouse's name"},
        {5, text(11), "spouseSSN", "Spouse's social security number"},
    });
    const Columns sale = {
        {text(30), "Description", "description"},
        {text(10), "Acquired", "date acquired"},
        {text(10), "Sold", "date sold"},
        {kDollars, "Price", "sales price"},
        {kDollars, "Cost", "cost or other basis"},
        {kDollars, "GainFederal", "federal gain or loss"},
        {kDollars, "GainResident", "gain or loss while a resident"},
        {kDollars, "GainNonresident", "gain or loss while a nonresident"},
    };
    form.addRowRuns("sale", "Sale", sale, saleRows);
    // Losses are positive amounts
    form.addResidencyLines({
        {230, "gains", "Total gains"},
        {233, "losses", "Total losses"},
    });
}

// The federal return's short-term sales, each with its Wisconsin gain or loss.
FormDefinition shortTermSales() {
    FormDefinition form = stateForm(20, "StateForm20", "Short-term sale of assets worksheet");
    addSales(form, {{6, 37}, {17965, 17972}, {38, 229}});  // 29 rows
    // Summary lines and the net amount; the carryover is a positive amount
    form.addResidencyLines({
        {236, "otherForms", "Gain or loss from other forms"},
        {239, "partnerships", "Partnerships, S corporations, fiduciaries"},
        {242, "carryover", "Short-term loss carryover"},
        {245, "net", "Net short-term gain or loss"},
    });
    return form;
}

// The federal return's long-term sales, each with its Wisconsin gain or loss.
FormDefinition longTermSales() {
    FormDefinition form = stateForm(21, "StateForm21", "Long-term sale of assets worksheet");
    addSales(form, {{6, 37}, {17973, 17980}, {38, 229}, {17981, 17988}});  // 30 rows
    // Summary lines and the net amount; the carryover is a positive amount
    form.addResidencyLines({
        {236, "form4797", "Gain from Form 4797"},
        {239, "otherForms", "Gain or loss from other forms"},
        {242, "partnerships", "Partnerships, S corporations, fiduciaries"},
        {245, "distributions", "Capital gain distributions"},
        {248, "carryover", "Long-term loss carryover"},
        {251, "net", "Net long-term gain or loss"},
    });
    return form;
}

}  // namespace

Forms stateSaleWorksheets() {
    return {shortTermSales(), longTermSales()};
}

}  // namespace Definitions
