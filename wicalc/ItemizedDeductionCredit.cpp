/*
 * Each of the two entry points first asks Deductions whether there is anything to deduct, and
 * empties its lines and stops if not. Otherwise it fills in the medical expenses and the standard
 * deduction in its own form's way, then hands over to finishWorksheet, which does the rest for
 * both forms through a WorksheetLines table. Deductions decides, amount by amount, whether a
 * figure comes from Schedule A or Schedule I. The steps pass their results on through the fields
 * of the form, so a step has to run after those whose lines it reads.
 */
#include "wicalc/ItemizedDeductionCredit.h"

#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/ScheduleI.h"
#include "wicalc/Form1NPRColumns.h"

namespace WICalculationMgmt {
namespace {

constexpr double kItemizedDeductionCreditRate = 0.05;

// The fields that the shared steps work on, so that one set of functions serves both forms. Those
// steps only read medicalExpenses and standardDeduction, and write or adjust the others. Lines
// that just one form's own steps use are named directly in those steps instead.
struct WorksheetLines {
    FieldID medicalExpenses;
    FieldID federalInterestPaid;
    FieldID nonqualifyingInterest;
    FieldID otherNonqualifyingInterest;
    FieldID netInterestPaid;
    FieldID interestPaid;
    FieldID interviewAmount;
    FieldID federalContributions;
    FieldID nonqualifyingContributions;
    FieldID netContributions;
    FieldID contributions;
    FieldID federalCasualtyLosses;
    FieldID casualtyLosses;
    FieldID itemizedDeductions;
    FieldID standardDeduction;
    FieldID excessDeductions;
    FieldID credit;
};

// Designated initializers have to follow the order in which WorksheetLines declares its members. A
// member added there needs an entry in both tables, because one left out is value-initialized and
// still compiles.
constexpr WorksheetLines kForm1Lines{
    .medicalExpenses = Form1Part2::medicalExpenses,
    .federalInterestPaid = Form1Part2::federalInterestPaid,
    .nonqualifyingInterest = Form1Part2::nonqualifyingInterest,
    .otherNonqualifyingInterest = Form1Part2::otherNonqualifyingInterest,
    .netInterestPaid = Form1Part2::netInterestPaid,
    .interestPaid = Form1Part2::interestPaid,
    .interviewAmount = kWIForm1Part2FieldIDs.id16751,
    .federalContributions = Form1Part2::federalContributions,
    .nonqualifyingContributions = Form1Part2::nonqualifyingContributions,
    .netContributions = Form1Part2::netContributions,
    .contributions = Form1Part2::contributions,
    .federalCasualtyLosses = Form1Part2::federalCasualtyLosses,
    .casualtyLosses = Form1Part2::casualtyLosses,
    .itemizedDeductions = Form1Part2::itemizedDeductions,
    .standardDeduction = Form1Part2::standardDeduction,
    .excessDeductions = Form1Part2::excessDeductions,
    .credit = Form1Part2::itemizedDeductionCredit,
};

// The standard deduction here is the prorated line, not the full amount, so the excess and the
// credit are measured against the reduced figure.
constexpr WorksheetLines kForm1NPRLines{
    .medicalExpenses = Form1NPRPart3::medicalExpenses,
    .federalInterestPaid = Form1NPRPart3::federalInterestPaid,
    .nonqualifyingInterest = Form1NPRPart3::nonqualifyingInterest,
    .otherNonqualifyingInterest = Form1NPRPart3::otherNonqualifyingInterest,
    .netInterestPaid = Form1NPRPart3::netInterestPaid,
    .interestPaid = Form1NPRPart3::interestPaid,
    .interviewAmount = kWIForm1NPRPart3FieldIDs.id16756,
    .federalContributions = Form1NPRPart3::federalContributions,
    .nonqualifyingContributions = Form1NPRPart3::nonqualifyingContributions,
    .netContributions = Form1NPRPart3::netContributions,
    .contributions = Form1NPRPart3::contributions,
    .federalCasualtyLosses = Form1NPRPart3::federalCasualtyLosses,
    .casualtyLosses = Form1NPRPart3::casualtyLosses,
    .itemizedDeductions = Form1NPRPart3::itemizedDeductions,
    .standardDeduction = Form1NPRPart3::proratedStandardDeduction,
    .excessDeductions = Form1NPRPart3::excessDeductions,
    .credit = Form1NPRPart3::itemizedDeductionCredit,
};

// The deductions come from federal Schedule A, except those that Schedule I revises for Wisconsin.
class Deductions {
public:
    explicit Deductions(const FormContext& c)
        : form_(c.form), scheduleA_(c.view(kFormID_FedForm2)), scheduleI_(c.view(kFormID_WIScheduleI)) {}

    bool any() const {
        return scheduleA_.exists() ||
               scheduleI_.anyGtZero({ScheduleI::medicalWisconsin, ScheduleI::contributionsWisconsin,
                                     ScheduleI::interestWisconsin});
    }
    const FormView& scheduleA() const { return scheduleA_; }

    // Makes the same choice as take(), but copies the field from Schedule I, where take() assigns
    // the number it has read.
    void takeMedical(FieldID line) const {
        if (isRevised(ScheduleI::medicalFederal, ScheduleI::medicalWisconsin)) {
            form_.getII(line, scheduleI_, ScheduleI::medicalWisconsin);
        } else {
            form_.getII(line, scheduleA_, FedItemized::medicalDeduction);
        }
    }
    void takeInterest(FieldID line) const {
        take(line, FedItemized::interestPaid, ScheduleI::interestFederal, ScheduleI::interestWisconsin);
    }
    void takeContributions(FieldID line) const {
        take(line, FedItemized::giftsToCharity, ScheduleI::contributionsFederal,
             ScheduleI::contributionsWisconsin);
    }

private:
    bool isRevised(FieldID unrevised, FieldID revised) const {
        return scheduleI_.formYes(ScheduleI::inUse) &&
               scheduleI_.getIR(unrevised) != scheduleI_.getIR(revised);
    }
    void take(FieldID line, FieldID deducted, FieldID unrevised, FieldID revised) const {
        if (isRevised(unrevised, revised)) {
            form_.assignIR(line, scheduleI_.getIR(revised));
        } else {
            form_.getII(line, scheduleA_, deducted);
        }
    }

    // Held by reference, so a Deductions must not outlive the form it was made for. The const take
    // methods can still write to the form through it.
    TaxForm& form_;
    FormView scheduleA_;
    FormView scheduleI_;
};

void figureInterest(TaxForm& form, const WorksheetLines& lines, const Deductions& deductions) {
    deductions.takeInterest(lines.federalInterestPaid);
    // Cuts the entry down in place to the federal interest, which therefore has to be filled in
    // first. An entry of 6,000 against 5,000 of interest becomes 5,000.
    form.minII(lines.nonqualifyingInterest, lines.nonqualifyingInterest, lines.federalInterestPaid);
    const double leftOut = form.sumOf({lines.nonqualifyingInterest, lines.otherNonqualifyingInterest});
    // The other nonqualifying interest isn't capped, so the two together can still exceed the
    // interest. With 5,000 of interest, 5,000 and 200 left out would give -200, and the line gets
    // 0.
    form.maxRR(lines.netInterestPaid, form.getIR(lines.federalInterestPaid) - leftOut, 0);
    form.assignII(lines.interestPaid, lines.netInterestPaid);
}

void figureContributions(TaxForm& form, const WorksheetLines& lines, const Deductions& deductions) {
    form.assignIR(lines.interviewAmount,
                  deductions.scheduleA().sumOf({kFedForm2FieldIDs.id170, kFedForm2FieldIDs.id43}));
    deductions.takeContributions(lines.federalContributions);
    // There is a nonqualifying part to enter only when there are contributions. This has to follow
    // takeContributions, whose result it tests, and precede the subtraction, which reads the
    // entry.
    enableFieldIf(form, form.gtZero(lines.federalContributions), lines.nonqualifyingContributions);
    form.minusIIge0(lines.netContributions, lines.federalContributions, lines.nonqualifyingContributions);
    form.assignII(lines.contributions, lines.netContributions);
}

// The medical expenses and the standard deduction, in which the two forms differ, are filled in already.
void finishWorksheet(TaxForm& form, const WorksheetLines& lines, const Deductions& deductions) {
    figureInterest(form, lines, deductions);
    figureContributions(form, lines, deductions);
    limitFieldByAmount(form, lines.federalCasualtyLosses, lines.casualtyLosses,
                       deductions.scheduleA().getIR(FedItemized::casualtyLosses), kUpToFederalAmount);
    // All four parts have to be final by now. The interest, contributions and casualty losses are
    // settled just above, the medical expenses by the caller.
    form.setValueToSumOf(lines.itemizedDeductions, {lines.medicalExpenses, lines.interestPaid,
                                                    lines.contributions, lines.casualtyLosses});
    form.minusIIge0(lines.excessDeductions, lines.itemizedDeductions, lines.standardDeduction);
    // With 15,000 of deductions and a standard deduction of 11,000, the excess is 4,000 and the
    // credit 200.
    form.timesIR(lines.credit, lines.excessDeductions, kItemizedDeductionCreditRate);
}

// Insurance that was subtracted from income doesn't count a second time.
void figureForm1MedicalExpenses(TaxForm& form, const FormView& form1, const Deductions& deductions) {
    using namespace Form1Part2;
    deductions.takeMedical(federalMedicalExpenses);
    // Without medical expenses there is nothing to take the insurance from, so both lines are
    // emptied and the sum below doesn't pick up amounts from an earlier calculation.
    if (form.gtZero(federalMedicalExpenses)) {
        form.getII(medicalInsuranceSubtracted, form1, Form1::medicalInsuranceSubtraction);
        form.getII(longTermCareSubtracted, form1, Form1::longTermCareSubtraction);
    } else {
        form.setNull({medicalInsuranceSubtracted, longTermCareSubtracted});
    }
    const double subtracted = form.sumOf({medicalInsuranceSubtracted, longTermCareSubtracted});
    // The long-term care adjustment is added before the insurance comes off, and nothing here
    // fills it in. Expenses of 4,000, an adjustment of 300 and 1,000 subtracted leave 3,300. If
    // the insurance is more than the expenses and adjustment together, the line is 0.
    form.maxRR(netMedicalExpenses, form.sumOf({federalMedicalExpenses, longTermCareAdjustment}) - subtracted,
               0);
    form.assignII(medicalExpenses, netMedicalExpenses);
}

// Form 1NPR has no lines for the subtracted insurance, so the filer enters it.
void figureForm1NPRMedicalExpenses(TaxForm& form, const Deductions& deductions) {
    using namespace Form1NPRPart3;
    deductions.takeMedical(federalMedicalExpenses);
    enableFieldIf(form, form.gtZero(federalMedicalExpenses),
                  {medicalInsuranceSubtracted, longTermCareSubtracted});
    const double subtracted = form.sumOf({medicalInsuranceSubtracted, longTermCareSubtracted});
    // The same floor of 0 as on Form 1, but without a long-term care adjustment.
    form.maxRR(netMedicalExpenses, form.getIR(federalMedicalExpenses) - subtracted, 0);
    form.assignII(medicalExpenses, netMedicalExpenses);
}

// Copies the full deduction and the ratio from page 2 first, because the prorated amount is
// figured from this form's own lines. It has to run before finishWorksheet, which subtracts the
// prorated line.
void prorateStandardDeduction(TaxForm& form, const FormView& page2) {
    using namespace Form1NPRPart3;
    form.getII(standardDeduction, page2, Form1NPRPart2::standardDeduction);
    form.getII(ratio, page2, Form1NPRPart2::ratio);
    form.assignIR(proratedStandardDeduction, prorated(form.getIR(standardDeduction), form.getIR(ratio)));
}

}  // namespace

void figureForm1ItemizedDeductionCredit(const MainFormContext& c) {
    const Deductions deductions(c);
    if (!deductions.any()) {
        // The range is cleared in the first copy that the return holds, while setNull below works
        // on the form in hand.
        c.clearStored(Form1Part2::medicalExpenses, Form1Part2::itemizedDeductionCredit);
        c.form.setNull({Form1Part2::federalMedicalExpenses, Form1Part2::medicalInsuranceSubtracted,
                        Form1Part2::longTermCareSubtracted, Form1Part2::netMedicalExpenses,
                        kForm1Lines.interviewAmount, Form1Part2::federalCasualtyLosses});
        return;
    }
    const FormView form1 = c.view(kFormID_WIForm1);
    figureForm1MedicalExpenses(c.form, form1, deductions);
    // finishWorksheet subtracts this line from the deductions, so it has to be copied before that
    // call.
    c.form.getII(Form1Part2::standardDeduction, form1, Form1::standardDeduction);
    finishWorksheet(c.form, kForm1Lines, deductions);
}

void figureForm1NPRItemizedDeductionCredit(const MainFormContext& c) {
    const Deductions deductions(c);
    if (!deductions.any()) {
        // The range starts at the federal medical expenses, while Form 1 starts at medicalExpenses
        // and empties the medical lines leading up to it by name.
        c.clearStored(Form1NPRPart3::federalMedicalExpenses, Form1NPRPart3::itemizedDeductionCredit);
        c.form.setNull({kForm1NPRLines.interviewAmount, Form1NPRPart3::federalCasualtyLosses});
        return;
    }
    figureForm1NPRMedicalExpenses(c.form, deductions);
    prorateStandardDeduction(c.form, c.view(kFormID_WIForm1NPRPart2));
    finishWorksheet(c.form, kForm1NPRLines, deductions);
}

}  // namespace WICalculationMgmt
