#pragma once

#include <string>
#include <string_view>

#include "host/data/FormView.h"

// The line of digits that the payment processor reads from a printed voucher.
namespace WICalculationMgmt {

// What a payment is for.
struct ScanLinePurpose {
    std::string_view year;
    std::string_view period;
    char kind;
};

// Who pays. The numbers are read from copy 1 of the form; the copy in hand says whether there is a spouse.
struct ScanLinePayers {
    std::string taxpayer;
    std::string spouse;
};

ScanLinePayers scanLinePayers(const DataMgmt::FormView& firstCopy, const DataMgmt::FormView& inHand,
                              FieldID taxpayerSSN, FieldID spouseSSN);

// The line up to the amount, which is the same for all vouchers of one payer and purpose.
std::string scanLineHead(const ScanLinePayers& payers, const ScanLinePurpose& purpose);
std::string scanLine(std::string_view head, long amountInCents);

int scanLineCheckDigit(std::string_view checked);

}  // namespace WICalculationMgmt
