/*
 * Reads the filer's choices, amounts and statement totals from the fields of the federal forms and
 * keeps no results of its own, so a changed field shows in the next call. Two boxes on one form
 * record which main form is in use; chooseMainForm sets them and mainForm reads them back.
 * commonAmount takes a code and either derives the value from other codes and forms or looks up
 * the field that the given main form uses for it. The statement sums instead walk the copies of
 * wage and tax statements and split each amount between taxpayer and spouse.
 */
#include "host/data/USTaxReturn.h"

#include <span>

#include "host/utils/Dates.h"
#include "host/utils/Text.h"

namespace DataMgmt {
namespace {

using Utils::PCTypes;

constexpr FormID kForm1040{1};
constexpr FormID kForm1040A{55};
constexpr FormID kForm1040EZ{87};
constexpr FieldID kFilesForm2555{90200};  // on each of the three

constexpr FormID kFormChoice{104};
constexpr FieldID kUses1040A{181};
constexpr FieldID kUses1040EZ{183};

constexpr FormID kPersonalInformation{92};
constexpr FieldID kTaxpayerBirthDate{9};
constexpr FieldID kTaxpayerIsDependent{29};
constexpr FieldID kSpouseIsDependent{450};

constexpr FormID kEarnedIncomeCreditForm{100};
constexpr FieldID kEarnedIncomeCredit{71};

// A common amount's field on each main form; 0 where the form has no such line.
struct CommonLine {
    int on1040 = 0;
    int on1040A = 0;
    int on1040EZ = 0;
};

// The numbers stand in the order 1040, 1040A, 1040EZ, and those left off the end stay 0. So {83,
// 286} means field 83 on the 1040, field 286 on the 1040A and no line on the 1040EZ.
constexpr CommonLine lineOf(PCTypes code) {
    switch (code) {
        case PCTypes::TaxableStateRefund: return {80};
        case PCTypes::AlimonyReceived: return {81};
        case PCTypes::BusinessIncome: return {82};
        case PCTypes::CapitalGain: return {83, 286};
        case PCTypes::OtherGains: return {85};
        case PCTypes::TaxableIraDistributions: return {87, 125};
        case PCTypes::TaxablePensions: return {89, 127};
        case PCTypes::RentsAndPartnerships: return {90};
        case PCTypes::FarmIncome: return {91};
        case PCTypes::Unemployment: return {92, 75, 91};
        case PCTypes::TaxableSocialSecurity: return {94, 129};
        case PCTypes::OtherIncome: return {99};
        case PCTypes::IraDeductionTaxpayer: return {110, 77};
        case PCTypes::IraDeductionSpouse: return {111, 78};
        case PCTypes::StudentLoanInterest: return {551, 251};
        case PCTypes::MovingExpenses: return {414};
        case PCTypes::HalfSelfEmploymentTax: return {318};
        case PCTypes::SelfEmployedHealthInsurance: return {386};
        case PCTypes::EarlyWithdrawalPenalty: return {381};
        case PCTypes::AlimonyPaid: return {117};
        case PCTypes::OtherAdjustments: return {334};
        case PCTypes::AdjustedGrossIncome: return {119, 80, 17};
        case PCTypes::EducatorExpenses: return {650, 332};
        case PCTypes::TuitionAndFees: return {651, 333};
        case PCTypes::ReservistExpenses: return {689};
        case PCTypes::HealthSavingsDeduction: return {690};
        case PCTypes::DomesticProductionDeduction: return {38873};
        default: break;
    }
    // A code without a case above has the same field number on all three forms, 90000 plus its
    // enumerator value. Renumbering PCTypes would therefore move these fields.
    const int hostField = 90000 + static_cast<int>(code);
    return {hostField, hostField, hostField};
}

double storedAmount(const FormView& mainForm, PCTypes code) {
    const CommonLine line = lineOf(code);
    const FormID form = mainForm.getTypeID();
    // A form that is neither the 1040A nor the 1040EZ is read with the 1040's numbers, so the view
    // has to be of a main form.
    const int field = form == kForm1040A ? line.on1040A : form == kForm1040EZ ? line.on1040EZ : line.on1040;
    return field != 0 ? mainForm.getIR(FieldID(field)) : 0;
}

constexpr FormID kW2{52};
constexpr FormID kW2G{54};
constexpr FormID k1099R{84};
constexpr FormID k1099Misc{110};
constexpr FormID k1099G{165};

// One state's amount on a statement, and the field that names the state.
struct StateRow {
    FormID form;
    int state;
    int amount;
};

// The four rows of a W-2 are summed separately, so a W-2 that names two states gives each its own
// part. The state fields are the same ones that kWithholdingRows pairs with the tax withheld.
constexpr StateRow kWageRows[] = {{kW2, 34, 33}, {kW2, 99, 98}, {kW2, 27781, 27783}, {kW2, 27788, 27790}};

constexpr StateRow kWithholdingRows[] = {
    {kW2, 34, 32},    {kW2, 99, 97},      {kW2, 27781, 27784}, {kW2, 27788, 27791},   {kW2G, 28, 25},
    {k1099R, 33, 30}, {k1099R, 169, 168}, {k1099Misc, 46, 45}, {k1099Misc, 133, 132}, {k1099G, 17, 16},
};

void addToOwner(USTaxReturn::ByFiler& totals, const TaxForm& statement, FieldID amount) {
    // The spouse's box has its own number on the 1099-G. An unmarked box leaves the amount with
    // the taxpayer.
    const FieldID spouseBox(statement.getTypeID() == k1099G ? 23 : 90001);
    (statement.xMarked(spouseBox) ? totals.spouse : totals.taxpayer) += statement.getIR(amount);
}

// Tests each row on each copy of its form, so one statement can add several amounts, but a given
// row of it adds at most once.
USTaxReturn::ByFiler sumRows(const TaxReturn& federal, std::span<const StateRow> rows,
                             std::string_view state) {
    USTaxReturn::ByFiler totals;
    for (const StateRow& row : rows) {
        for (const TaxFormPtr& statement : federal.getForms(row.form)) {
            const std::string_view named = Utils::strip(statement->text(FieldID(row.state)));
            // A 1099-G that names no state counts for whichever state is asked for. On the other
            // forms a blank state matches only an empty request.
            const bool assumed = named.empty() && row.form == k1099G;
            if (state.empty() || assumed || Utils::equalsIgnoringCase(named, state)) {
                addToOwner(totals, *statement, FieldID(row.amount));
            }
        }
    }
    return totals;
}

}  // namespace

USTaxReturn::USTaxReturn(const TaxReturnDescPtr& desc, const Utils::StringPoolPtr& pool)
    : TaxReturn(desc, pool) {}

FilingStatus USTaxReturn::getFilingStatus() {
    // The code is stored as a number; one outside 1 to 5, such as the 0 of a field not yet filled
    // in, is taken as single.
    const double code = commonAmount(mainForm(), 1, PCTypes::FilingStatus);
    return code >= 1 && code <= 5 ? static_cast<FilingStatus>(static_cast<int>(code)) : kSingle;
}

bool USTaxReturn::isForm2555Present() const {
    return formYes(mainForm(), 1, kFilesForm2555);
}

bool USTaxReturn::isMainForm(FormID form) {
    return form == kForm1040 || form == kForm1040A || form == kForm1040EZ;
}

// Entering the boxes, unlike writing them, also lifts an override, which would point at another form.
void USTaxReturn::chooseMainForm(FormID form) {
    // Both boxes are entered on every call, so that the mark of an earlier choice is cleared. The
    // 1040 has no box: choosing it leaves both unmarked, which mainForm reads as the 1040.
    enter(kFormChoice, 1, kUses1040A, form == kForm1040A);
    enter(kFormChoice, 1, kUses1040EZ, form == kForm1040EZ);
}

FormID USTaxReturn::mainForm() const {
    const FormView choice = view(kFormChoice);
    // If both boxes are marked, the 1040EZ wins.
    if (choice.xMarked(kUses1040EZ)) return kForm1040EZ;
    return choice.xMarked(kUses1040A) ? kForm1040A : kForm1040;
}

// The derived cases call back into this function for their parts, with the same form and copy.
// Those that read personal information or the credit form use fixed forms instead and ignore both
// arguments.
double USTaxReturn::commonAmount(FormID mainForm, CopyNumber copy, PCTypes code) const {
    const auto common = [&](PCTypes other) { return commonAmount(mainForm, copy, other); };
    switch (code) {
        case PCTypes::BusinessIncomeTaxpayer:
            // Only the total and the spouse's share are stored; the taxpayer's share is what
            // remains. With a total of 5000 and a spouse's share of 2000 it is 3000.
            return common(PCTypes::BusinessIncome) - common(PCTypes::BusinessIncomeSpouse);
        case PCTypes::FarmIncomeTaxpayer:
            return common(PCTypes::FarmIncome) - common(PCTypes::FarmIncomeSpouse);
        case PCTypes::UnemploymentTaxpayer:
            return common(PCTypes::Unemployment) - common(PCTypes::UnemploymentSpouse);
        case PCTypes::ClaimedAsDependent:
            return formYes(kPersonalInformation, 1, kTaxpayerIsDependent) ? 1 : 0;
        case PCTypes::TaxpayerExemption: return 1 - common(PCTypes::ClaimedAsDependent);
        case PCTypes::SpouseExemption: {
            // Compares the stored code itself, not the result of getFilingStatus, so a missing
            // status gives no spouse exemption.
            const bool joint = common(PCTypes::FilingStatus) == static_cast<int>(kMarriedJointly);
            return joint && !formYes(kPersonalInformation, 1, kSpouseIsDependent) ? 1 : 0;
        }
        case PCTypes::Exemptions:
            // A joint couple with two dependents, neither spouse being a dependent of someone
            // else, has 1 + 1 + 2 = 4.
            return common(PCTypes::TaxpayerExemption) + common(PCTypes::SpouseExemption) +
                   common(PCTypes::Dependents);
        case PCTypes::EarnedIncomeCredit: return getIR(kEarnedIncomeCreditForm, 1, kEarnedIncomeCredit);
        case PCTypes::TaxpayerAge: {
            const long born = Utils::strDateToNumber(view(kPersonalInformation).text(kTaxpayerBirthDate));
            // Only the years are subtracted, which gives the age reached by the end of the tax
            // year. A birth date that yields no positive number, or a year after the tax year,
            // gives 0.
            return born > 0 ? std::max(Utils::kHostTaxYear - Utils::year(born), 0) : 0;
        }
        default: return storedAmount(view(mainForm, copy), code);
    }
}

USTaxReturn::ByFiler USTaxReturn::statementTotals(FormID form, FieldID field) const {
    ByFiler totals;
    for (const TaxFormPtr& statement : getForms(form)) addToOwner(totals, *statement, field);
    return totals;
}

USTaxReturn::ByFiler USTaxReturn::stateWages(std::string_view state) const {
    return sumRows(*this, kWageRows, state);
}

USTaxReturn::ByFiler USTaxReturn::stateTaxWithheld(std::string_view state) const {
    // As with wages, an empty state takes the rows of all states, here over the four kinds of
    // statement in the table.
    return sumRows(*this, kWithholdingRows, state);
}

}  // namespace DataMgmt
