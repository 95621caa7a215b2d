#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The federal capital gains and losses.
FormDefinition fedScheduleD() {
    FormDefinition form = federalForm(8, "FedForm8", "Federal Schedule D");
    form.add({
        {487, kDollars},
        {490, kDollars},
    });
    // Short-term gains and losses
    form.addRows("shortSale", "Short-term sale",
                 {
                     {text(30), "Description", "description"},
                     {text(10), "Acquired", "date acquired"},
                     {text(10), "Sold", "date sold"},
                     {kDollars, "Price", "sales price"},
                     {kDollars, "Cost", "cost or other basis"},
                     {kDollars, "Gain", "gain or loss"},
                 },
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
    form.addRows("longSale", "Long-term sale",
                 {
                     {text(30), "Description", "description"},
                     {text(10), "Acquired", "date acquired"},
                     {text(10), "Sold", "date sold"},
                     {kDollars, "Price", "sales price"},
                     {kDollars, "Cost", "cost or other basis"},
                     {kDollars, "Gain", "gain or loss"},
                 },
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
    form.addRows(
        "sale", "Sale",
        {
            {text(30), "Description", "description"},
            {text(10), "Acquired", "date acquired"},
            {text(10), "Sold", "date sold"},
            {kDollars, "Price", "sales price"},
            {kDollars, "Cost", "cost or other basis"},
            {kDollars, "Gain", "gain or loss"},
        },
        {
            {1, 2, 3, 4, 5, 263},           {8, 9, 10, 11, 12, 265},        {15, 16, 17, 18, 19, 267},
            {22, 23, 24, 25, 26, 269},      {29, 30, 31, 32, 33, 271},      {36, 37, 38, 39, 40, 273},
            {43, 44, 45, 46, 47, 275},      {50, 51, 52, 53, 54, 277},      {57, 58, 59, 60, 61, 279},
            {64, 65, 66, 67, 68, 281},      {71, 72, 73, 74, 75, 283},      {78, 79, 80, 81, 82, 285},
            {85, 86, 87, 88, 89, 287},      {92, 93, 94, 95, 96, 289},      {99, 100, 101, 102, 103, 291},
            {106, 107, 108, 109, 110, 293}, {113, 114, 115, 116, 117, 295}, {120, 121, 122, 123, 124, 297},
            {127, 128, 129, 130, 131, 299}, {134, 135, 136, 137, 138, 301}, {141, 142, 143, 144, 145, 303},
            {148, 149, 150, 151, 152, 305}, {155, 156, 157, 158, 159, 307}, {162, 163, 164, 165, 166, 309},
        });
    return form;
}

// The long-term sales that do not fit on federal Schedule D.
FormDefinition fedLongTermSales() {
    FormDefinition form = federalForm(10, "FedForm10", "Federal Schedule D-1, long-term");
    form.addRows(
        "sale", "Sale",
        {
            {text(30), "Description", "description"},
            {text(10), "Acquired", "date acquired"},
            {text(10), "Sold", "date sold"},
            {kDollars, "Price", "sales price"},
            {kDollars, "Cost", "cost or other basis"},
            {kDollars, "Gain", "gain or loss"},
        },
        {
            {1, 2, 3, 4, 5, 263},           {8, 9, 10, 11, 12, 265},        {15, 16, 17, 18, 19, 267},
            {22, 23, 24, 25, 26, 269},      {29, 30, 31, 32, 33, 271},      {36, 37, 38, 39, 40, 273},
            {43, 44, 45, 46, 47, 275},      {50, 51, 52, 53, 54, 277},      {57, 58, 59, 60, 61, 279},
            {64, 65, 66, 67, 68, 281},      {71, 72, 73, 74, 75, 283},      {78, 79, 80, 81, 82, 285},
            {85, 86, 87, 88, 89, 287},      {92, 93, 94, 95, 96, 289},      {99, 100, 101, 102, 103, 291},
            {106, 107, 108, 109, 110, 293}, {113, 114, 115, 116, 117, 295}, {120, 121, 122, 123, 124, 297},
            {127, 128, 129, 130, 131, 299}, {134, 135, 136, 137, 138, 301}, {141, 142, 143, 144, 145, 303},
            {148, 149, 150, 151, 152, 305}, {155, 156, 157, 158, 159, 307}, {162, 163, 164, 165, 166, 309},
            {169, 170, 171, 172, 173, 311},
        });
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
    return {fedScheduleD(), fedShortTermSales(), fedLongTermSales(), fedForm5()};
}

}  // namespace Definitions
