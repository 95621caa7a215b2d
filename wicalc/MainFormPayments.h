#pragma once

#include "wicalc/MainFormContext.h"

// The payments, refundable credits and balance that Form 1 and Form 1NPR share.
namespace WICalculationMgmt {

// With the payment that came with an extension.
double totalEstimatedPayments(const FormContext& c);

struct EarnedIncomeCreditLines {
    FieldID applies;
    FieldID qualifyingChildren;
    FieldID federalCredit;
    FieldID percent;
    FieldID credit;
};

void figureEarnedIncomeCredit(const FormContext& c, const EarnedIncomeCreditLines& lines, bool mayClaim);

struct HomesteadOrFarmlandLines {
    FieldID scheduleFCAmount;
    FieldID scheduleFCAAmount;
    FieldID farmlandTotal;
    FieldID scheduleHAmount;
    FieldID larger;
    FieldID farmlandCreditFC;
    FieldID farmlandCreditFCA;
    FieldID homesteadCredit;
};

// Only the larger of the two can be claimed; a tie goes to the homestead credit.
void chooseHomesteadOrFarmland(const FormContext& c, const HomesteadOrFarmlandLines& lines);

struct BalanceLines {
    FieldID totalTax;
    FieldID payments;
    FieldID overpayment;
    FieldID refund;
    FieldID appliedToEstimatedTax;
    FieldID amountOwed;
    FieldID underpaymentInterest;
};

void figureRefundOrAmountOwed(const MainFormContext& c, const BalanceLines& lines);

struct DesigneeLines {
    FieldID yes;
    FieldID no;
    FieldID name;
    FieldID phone;
    FieldID pin;
};

void openDesigneeLines(TaxForm& form, const DesigneeLines& lines);

}  // namespace WICalculationMgmt
