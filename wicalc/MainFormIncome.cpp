/*
 * Adds up municipal interest over the state summary forms and works out the exemption lines. The
 * exemption steps first settle which filers count, then build the personal, dependent and age
 * amounts on that one decision, so their order matters. Callers supply the field IDs, which lets
 * the same arithmetic serve more than one form.
 */
#include "wicalc/MainFormIncome.h"

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/InterestSummary.h"

namespace WICalculationMgmt {
namespace {

constexpr double kExemption = 700;
constexpr double kAgeExemption = 250;
constexpr int kExemptionAge = 65;

int countOf(bool taxpayer, bool spouse) {
    return (taxpayer ? 1 : 0) + (spouse ? 1 : 0);
}

}  // namespace

double totalMunicipalInterest(const FormContext& c) {
    return c.wisconsin.getAllCopies(kFormID_StateForm3, DividendSummary::inStateFederal) +
           c.wisconsin.getAllCopies(kFormID_StateForm3, DividendSummary::outOfStateFederal) +
           c.wisconsin.getAllCopies(kFormID_StateForm2, InterestSummary::inStateFederal) +
           c.wisconsin.getAllCopies(kFormID_StateForm2, InterestSummary::outOfStateFederal);
}

// A filer whom someone else can claim as a dependent has no exemption, for age neither.
void figureExemptions(const MainFormContext& c, const ExemptionLines& lines) {
    const FormView filers = c.view(kFormID_FedInfo);
    const bool taxpayerCounts = !filers.formYes(FedInfo::taxpayerIsDependent);
    const bool spouseCounts = c.joint() && !filers.formYes(FedInfo::spouseIsDependent);
    const int filerCount = countOf(taxpayerCounts, spouseCounts);
    const double dependents = c.federal(PCTypes::Dependents);

    c.form.assignIR(lines.personalExemptions, filerCount * kExemption);
    // This line is used twice. It holds the dependents alone while the next step multiplies it by
    // 700, and only then takes in the filers. With two filers and three dependents it goes from 3
    // to 5, and the amounts are 1,400 and 2,100.
    c.form.assignIR(lines.exemptionCount, dependents);
    c.form.timesIR(lines.dependentExemptions, lines.exemptionCount, kExemption);
    c.form.assignIR(lines.exemptionCount, filerCount + dependents);
    c.form.plus2(lines.basicExemptions, lines.personalExemptions, lines.dependentExemptions);

    const auto oldEnough = [&c](FieldID birthDate) {
        return c.wisconsin.reachedAge(kExemptionAge, kFormID_FedInfo, birthDate);
    };
    c.form.setXValue(lines.age65Taxpayer, taxpayerCounts && oldEnough(FedInfo::taxpayerDateOfBirth));
    c.form.setXValue(lines.age65Spouse, spouseCounts && oldEnough(FedInfo::spouseDateOfBirth));
    // Counting the boxes keeps the amount in step with what the form shows: two marked boxes give
    // 500.
    const int ageCount = countOf(c.form.xMarked(lines.age65Taxpayer), c.form.xMarked(lines.age65Spouse));
    c.form.assignIR(lines.age65Count, ageCount);
    c.form.assignIR(lines.ageExemptionAmount, ageCount * kAgeExemption);
    c.form.assignII(lines.ageExemptions, lines.ageExemptionAmount);

    // The basic subtotal already contains the first two amounts, so it stays out of this sum.
    c.form.plus3(lines.totalExemptions, lines.personalExemptions, lines.dependentExemptions,
                 lines.ageExemptionAmount);
    c.form.assignII(lines.exemptions, lines.totalExemptions);
}

}  // namespace WICalculationMgmt
