#pragma once

#include <array>

#include "host/primitives/Identifiers.h"

// Where a state's forms keep estimated payments, the refund account and next year's installments.
namespace StateCalculationMgmt {

struct StatePaymentFields {
    FieldID otherTotal;
    FieldID listTotal;
    FieldID grandTotal;
    // The field before each amount, in the form's field order, takes the payment's date.
    std::array<FieldID, 12> amounts;
};

// Only `extraField` and `extraKindBox` may stay null.
struct DepositFields {
    FieldID yesBox;
    FieldID noBox;
    FieldID useFederalBox;
    FieldID extraField;
    FieldID routingNumber;
    FieldID accountNumber;
    FieldID checkingBox;
    FieldID savingsBox;
    FieldID extraKindBox;
};

// The boxes that choose the number of installments.
struct InstallmentBoxes {
    FormID form;
    FieldID four;
    FieldID three;
    FieldID two;
    FieldID one;
};

// When the box is marked, this amount is split into this many installments, and no credit applies.
struct InstallmentOverride {
    FormID form;
    FieldID box;
    short count = 0;
    double amount = 0;
};

struct Installment {
    double amount = 0;
    double creditApplied = 0;
    double payment = 0;
    double amountLeft = 0;
    double creditLeft = 0;
};

// In the order of the due dates. Fewer than four installments take the last rows.
using InstallmentTable = std::array<Installment, 4>;

}  // namespace StateCalculationMgmt
