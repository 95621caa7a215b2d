#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The header with which the electronic-filing data of a return begins.
FormDefinition fedReturnHeader() {
    FormDefinition form = federalForm(131, "FedForm131", "Return header");
    form.add({
        {126, text(10), "districtNumber", "District number"},
        {127, text(10), "officeNumber", "Office number"},
        {111, text(10), "refundCode", "Refund code"},
        {328, text(2), "state", "State"},
        {333, text(1)},
        {334, text(1)},
        {336, text(10), "serviceCenter", "Service center"},
        {357, text(75)},
    });
    return form;
}

// The state of electronic filing, with the first reason why the state return is refused.
FormDefinition fedEFile() {
    FormDefinition form = federalForm(183, "FedForm183", "Electronic filing worksheet");
    form.add({
        {33, kBox, "useFederalAccount", "Use the bank account of the federal return"},
        {34, text(40), "bankName", "Name of the financial institution"},
        {28906, kDollars, "eFileFlag", "1 until a reason for refusal is stored"},
        {28907, text(79), "refusalReason", "Reason why the state return cannot be e-filed"},
        {155, text(10)},
    });
    return form;
}

// The payments toward state income tax, each with its state.
FormDefinition fedStatePayments() {
    FormDefinition form = federalForm(190, "FedForm190", "State tax payments");
    // Estimated payments, which a state return lists one by one
    form.addRows("payment", "Payment",
                 {
                     {kDate, "Date", "date paid"},
                     {kDollars, "Amount", "amount"},
                     {text(2), "State", "state"},
                     {kBox, "Excluded", "leave off the state return"},
                 },
                 {
                     {10, 11, 12, 127},
                     {13, 14, 15, 128},
                     {16, 17, 18, 129},
                     {19, 20, 21, 130},
                     {22, 23, 24, 131},
                     {25, 26, 27, 132},
                     {28, 29, 30, 133},
                     {31, 32, 33, 134},
                     {34, 35, 36, 135},
                     {37, 38, 39, 136},
                 });
    // Other payments, which a state return takes as one total
    form.addRows("otherPayment", "Other payment",
                 {
                     {kDate, "Date", "date paid"},
                     {kDollars, "Amount", "amount"},
                     {text(2), "State", "state"},
                 },
                 {
                     {72, 73, 74},
                     {75, 76, 77},
                     {78, 79, 80},
                     {81, 82, 83},
                 });
    return form;
}

// A federal form with two entries that the Wisconsin name and address form mirrors.
FormDefinition fedForm155() {
    FormDefinition form = federalForm(155, "FedForm155", "Federal form 155");
    form.add({
        {41, text(20)},
        {42, text(20)},
    });
    return form;
}

// The federal counterpart of the Wisconsin name and address form.
FormDefinition fedForm43() {
    return federalForm(43, "FedForm43", "Federal form 43");
}

// The federal counterpart of the Wisconsin payment voucher.
FormDefinition fedForm136() {
    return federalForm(136, "FedForm136", "Federal payment voucher");
}

}  // namespace

Forms federalFiling() {
    return {fedReturnHeader(), fedEFile(), fedStatePayments(), fedForm155(), fedForm43(), fedForm136()};
}

}  // namespace Definitions
