#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The federal return's short-term sales, each with its Wisconsin gain or loss.
FormDefinition shortTermSales() {
    FormDefinition form = stateForm(20, "StateForm20", "Short-term sale of assets worksheet");
    form.add({
        // Header
        {2, text(40), "taxpayerName", "Your name"},
        {3, text(11), "taxpayerSSN", "Your social security number"},
        {4, text(40), "spouseName", "Spouse's name"},
        {5, text(11), "spouseSSN", "Spouse's social security number"},
    });
    // Sales
    form.addRows("sale", "Sale",
                 {
                     {text(30), "Description", "description"},
                     {text(10), "Acquired", "date acquired"},
                     {text(10), "Sold", "date sold"},
                     {kDollars, "Price", "sales price"},
                     {kDollars, "Cost", "cost or other basis"},
                     {kDollars, "GainFederal", "federal gain or loss"},
                     {kDollars, "GainResident", "gain or loss while a resident"},
                     {kDollars, "GainNonresident", "gain or loss while a nonresident"},
                 },
                 {
                     {6, 7, 8, 9, 10, 11, 12, 13},
                     {14, 15, 16, 17, 18, 19, 20, 21},
                     {22, 23, 24, 25, 26, 27, 28, 29},
                     {30, 31, 32, 33, 34, 35, 36, 37},
                     {17965, 17966, 17967, 17968, 17969, 17970, 17971, 17972},
                     {38, 39, 40, 41, 42, 43, 44, 45},
                     {46, 47, 48, 49, 50, 51, 52, 53},
                     {54, 55, 56, 57, 58, 59, 60, 61},
                     {62, 63, 64, 65, 66, 67, 68, 69},
                     {70, 71, 72, 73, 74, 75, 76, 77},
                     {78, 79, 80, 81, 82, 83, 84, 85},
                     {86, 87, 88, 89, 90, 91, 92, 93},
                     {94, 95, 96, 97, 98, 99, 100, 101},
                     {102, 103, 104, 105, 106, 107, 108, 109},
                     {110, 111, 112, 113, 114, 115, 116, 117},
                     {118, 119, 120, 121, 122, 123, 124, 125},
                     {126, 127, 128, 129, 130, 131, 132, 133},
                     {134, 135, 136, 137, 138, 139, 140, 141},
                     {142, 143, 144, 145, 146, 147, 148, 149},
                     {150, 151, 152, 153, 154, 155, 156, 157},
                     {158, 159, 160, 161, 162, 163, 164, 165},
                     {166, 167, 168, 169, 170, 171, 172, 173},
                     {174, 175, 176, 177, 178, 179, 180, 181},
                     {182, 183, 184, 185, 186, 187, 188, 189},
                     {190, 191, 192, 193, 194, 195, 196, 197},
                     {198, 199, 200, 201, 202, 203, 204, 205},
                     {206, 207, 208, 209, 210, 211, 212, 213},
                     {214, 215, 216, 217, 218, 219, 220, 221},
                     {222, 223, 224, 225, 226, 227, 228, 229},
                 });
    form.add({
        // Totals of the sales; losses are positive amounts
        {230, kDollars, "gainsFederal", "Total gains: federal"},
        {231, kDollars, "gainsResident", "Total gains: while a resident"},
        {232, kDollars, "gainsNonresident", "Total gains: while a nonresident"},
        {233, kDollars, "lossesFederal", "Total losses: federal"},
        {234, kDollars, "lossesResident", "Total losses: while a resident"},
        {235, kDollars, "lossesNonresident", "Total losses: while a nonresident"},
        // Summary lines and the net amount; the carryover is a positive amount
        {236, kDollars, "otherFormsFederal", "Gain or loss from other forms: federal"},
        {237, kDollars, "otherFormsResident", "Gain or loss from other forms: while a resident"},
        {238, kDollars, "otherFormsNonresident", "Gain or loss from other forms: while a nonresident"},
        {239, kDollars, "partnershipsFederal", "Partnerships, S corporations, fiduciaries: federal"},
        {240, kDollars, "partnershipsResident",
         "Partnerships, S corporations, fiduciaries: while a resident"},
        {241, kDollars, "partnershipsNonresident",
         "Partnerships, S corporations, fiduciaries: while a nonresident"},
        {242, kDollars, "carryoverFederal", "Short-term loss carryover: federal"},
        {243, kDollars, "carryoverResident", "Short-term loss carryover: while a resident"},
        {244, kDollars, "carryoverNonresident", "Short-term loss carryover: while a nonresident"},
        {245, kDollars, "netFederal", "Net short-term gain or loss: federal"},
        {246, kDollars, "netResident", "Net short-term gain or loss: while a resident"},
        {247, kDollars, "netNonresident", "Net short-term gain or loss: while a nonresident"},
    });
    return form;
}

// The federal return's long-term sales, each with its Wisconsin gain or loss.
FormDefinition longTermSales() {
    FormDefinition form = stateForm(21, "StateForm21", "Long-term sale of assets worksheet");
    form.add({
        // Header
        {2, text(40), "taxpayerName", "Your name"},
        {3, text(11), "taxpayerSSN", "Your social security number"},
        {4, text(40), "spouseName", "Spouse's name"},
        {5, text(11), "spouseSSN", "Spouse's social security number"},
    });
    // Sales
    form.addRows("sale", "Sale",
                 {
                     {text(30), "Description", "description"},
                     {text(10), "Acquired", "date acquired"},
                     {text(10), "Sold", "date sold"},
                     {kDollars, "Price", "sales price"},
                     {kDollars, "Cost", "cost or other basis"},
                     {kDollars, "GainFederal", "federal gain or loss"},
                     {kDollars, "GainResident", "gain or loss while a resident"},
                     {kDollars, "GainNonresident", "gain or loss while a nonresident"},
                 },
                 {
                     {6, 7, 8, 9, 10, 11, 12, 13},
                     {14, 15, 16, 17, 18, 19, 20, 21},
                     {22, 23, 24, 25, 26, 27, 28, 29},
                     {30, 31, 32, 33, 34, 35, 36, 37},
                     {17973, 17974, 17975, 17976, 17977, 17978, 17979, 17980},
                     {38, 39, 40, 41, 42, 43, 44, 45},
                     {46, 47, 48, 49, 50, 51, 52, 53},
                     {54, 55, 56, 57, 58, 59, 60, 61},
                     {62, 63, 64, 65, 66, 67, 68, 69},
                     {70, 71, 72, 73, 74, 75, 76, 77},
                     {78, 79, 80, 81, 82, 83, 84, 85},
                     {86, 87, 88, 89, 90, 91, 92, 93},
                     {94, 95, 96, 97, 98, 99, 100, 101},
                     {102, 103, 104, 105, 106, 107, 108, 109},
                     {110, 111, 112, 113, 114, 115, 116, 117},
                     {118, 119, 120, 121, 122, 123, 124, 125},
                     {126, 127, 128, 129, 130, 131, 132, 133},
                     {134, 135, 136, 137, 138, 139, 140, 141},
                     {142, 143, 144, 145, 146, 147, 148, 149},
                     {150, 151, 152, 153, 154, 155, 156, 157},
                     {158, 159, 160, 161, 162, 163, 164, 165},
                     {166, 167, 168, 169, 170, 171, 172, 173},
                     {174, 175, 176, 177, 178, 179, 180, 181},
                     {182, 183, 184, 185, 186, 187, 188, 189},
                     {190, 191, 192, 193, 194, 195, 196, 197},
                     {198, 199, 200, 201, 202, 203, 204, 205},
                     {206, 207, 208, 209, 210, 211, 212, 213},
                     {214, 215, 216, 217, 218, 219, 220, 221},
                     {222, 223, 224, 225, 226, 227, 228, 229},
                     {17981, 17982, 17983, 17984, 17985, 17986, 17987, 17988},
                 });
    form.add({
        // Totals of the sales; losses are positive amounts
        {230, kDollars, "gainsFederal", "Total gains: federal"},
        {231, kDollars, "gainsResident", "Total gains: while a resident"},
        {232, kDollars, "gainsNonresident", "Total gains: while a nonresident"},
        {233, kDollars, "lossesFederal", "Total losses: federal"},
        {234, kDollars, "lossesResident", "Total losses: while a resident"},
        {235, kDollars, "lossesNonresident", "Total losses: while a nonresident"},
        // Summary lines and the net amount; the carryover is a positive amount
        {236, kDollars, "form4797Federal", "Gain from Form 4797: federal"},
        {237, kDollars, "form4797Resident", "Gain from Form 4797: while a resident"},
        {238, kDollars, "form4797Nonresident", "Gain from Form 4797: while a nonresident"},
        {239, kDollars, "otherFormsFederal", "Gain or loss from other forms: federal"},
        {240, kDollars, "otherFormsResident", "Gain or loss from other forms: while a resident"},
        {241, kDollars, "otherFormsNonresident", "Gain or loss from other forms: while a nonresident"},
        {242, kDollars, "partnershipsFederal", "Partnerships, S corporations, fiduciaries: federal"},
        {243, kDollars, "partnershipsResident",
         "Partnerships, S corporations, fiduciaries: while a resident"},
        {244, kDollars, "partnershipsNonresident",
         "Partnerships, S corporations, fiduciaries: while a nonresident"},
        {245, kDollars, "distributionsFederal", "Capital gain distributions: federal"},
        {246, kDollars, "distributionsResident", "Capital gain distributions: while a resident"},
        {247, kDollars, "distributionsNonresident", "Capital gain distributions: while a nonresident"},
        {248, kDollars, "carryoverFederal", "Long-term loss carryover: federal"},
        {249, kDollars, "carryoverResident", "Long-term loss carryover: while a resident"},
        {250, kDollars, "carryoverNonresident", "Long-term loss carryover: while a nonresident"},
        {251, kDollars, "netFederal", "Net long-term gain or loss: federal"},
        {252, kDollars, "netResident", "Net long-term gain or loss: while a resident"},
        {253, kDollars, "netNonresident", "Net long-term gain or loss: while a nonresident"},
    });
    return form;
}

}  // namespace

Forms stateSaleWorksheets() {
    return {shortTermSales(), longTermSales()};
}

}  // namespace Definitions
