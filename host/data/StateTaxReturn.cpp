/*
 * Answers a state return's questions about wages, withholding and balance. Wage and withholding
 * figures come from the paired federal return as cents for each filer, and leave here as whole
 * dollars. The balance comes from getReturnInfo instead, and the refund code is derived from its
 * sign.
 */
#include "host/data/StateTaxReturn.h"

#include "host/utils/Rounding.h"
#include "host/utils/Text.h"

namespace StateDataMgmt {
namespace {

using DataMgmt::USTaxReturn;
using Utils::wholeDollars;

// Adds the filers' cents before converting them: 10.40 and 10.40 go in as 2080 cents, not as two
// amounts already made whole. Any selector other than both, jointly or spouse gives the taxpayer's
// amount.
double selectedDollars(USTaxReturn::ByFiler cents, int filerSelector) {
    if (filerSelector == kBothFilers || filerSelector == DataMgmt::kMarriedJointly) {
        return wholeDollars(cents.taxpayer + cents.spouse);
    }
    return wholeDollars(filerSelector == kSpouseOnly ? cents.spouse : cents.taxpayer);
}

}  // namespace

StateTaxReturn::StateTaxReturn(const DataMgmt::TaxReturnPtr& federal, DataMgmt::TaxReturnDescPtr desc,
                               Utils::StringPoolPtr pool)
    : TaxReturn(desc, pool),
      federalHandle_(federal),
      federal_(SmartPointers::objectAs<USTaxReturn>(federal)) {
    // Needs federal_, so it has to follow the initializers.
    pairWith(federal_);
}

StateTaxReturn::~StateTaxReturn() {
    // Runs while the members still exist; they are destroyed only after this body.
    unpair();
}

long StateTaxReturn::taxBalance() {
    char text[kReturnInfoSize];
    // Stays 0 if getReturnInfo doesn't set it. The text is required by the call but not used.
    long balance = 0;
    getReturnInfo(text, &balance, kInfoBalanceDue);
    return balance;
}

// Gives "Z" for a zero balance, "R" for a negative one and "B" for a positive one, so -250 yields
// "R".
void StateTaxReturn::getRefundCode(char* text) {
    const long balance = taxBalance();
    if (balance == 0) {
        Utils::safestrncpy(text, "Z");
    } else {
        Utils::safestrncpy(text, balance < 0 ? "R" : "B");
    }
}

double StateTaxReturn::getStateWages(int filerSelector) const {
    return selectedDollars(federal_.stateWages(getAbbreviation()), filerSelector);
}

double StateTaxReturn::getAllStateWages(int filerSelector) const {
    return selectedDollars(federal_.stateWages({}), filerSelector);
}

double StateTaxReturn::getStateTaxWithheldNoLocal(int filerSelector) const {
    return selectedDollars(federal_.stateTaxWithheld(getAbbreviation()), filerSelector);
}

// Overwrites both totals instead of adding to them, and converts each filer's cents separately.
void StateTaxReturn::getFromW2(FormID form, FieldID field, double& taxpayerTotal, double& spouseTotal) const {
    const USTaxReturn::ByFiler cents = federal_.statementTotals(form, field);
    taxpayerTotal = wholeDollars(cents.taxpayer);
    spouseTotal = wholeDollars(cents.spouse);
}

int StateTaxReturn::dateParse(const DataMgmt::FormView& form, FieldID field, Utils::DATEPARSE_TYPE part) {
    const long date = Utils::strDateToNumber(form.text(field));
    if (part == Utils::DATEPARSE_TYPE::Year) return Utils::year(date);
    // Any part other than Year or Month yields the day.
    return part == Utils::DATEPARSE_TYPE::Month ? Utils::month(date) : Utils::day(date);
}

// Formats the value passed in, not the one stored; the field supplies only the decimals, so 1250
// in a field with 2 decimals becomes "12.50".
char* StateTaxReturn::formatFieldString(char* buffer, long value, FormID form, CopyNumber copy,
                                        FieldID field) const {
    return Utils::safestrncpy(buffer,
                              Utils::nStr(value, view(form, copy).getField(field).desc().type.decimals));
}

}  // namespace StateDataMgmt
