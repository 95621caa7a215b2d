/*
 * Checks Wisconsin Schedule I, which restates federal amounts for Wisconsin. One FormAudit is
 * built for the form and its copy and passed through three independent groups of checks: revised
 * gains, free-text descriptions and itemized deductions. Unlike Schedule H there is no eligibility
 * test in front, so all three groups run on each audit. Small helpers hold the rule and the
 * wording, and their callers supply the fields and the words that differ.
 */
#include "catalogue/state/ScheduleI.h"

#include <algorithm>

#include "audit/wisconsin/FormAudit.h"
#include "catalogue/federal/OtherForms.h"

namespace WIAuditMgmt {
namespace {

// checkDescriptions walks this list, so a description field left out of it is not checked for
// e-filing.
constexpr FieldID kAdjustmentDescriptions[] = {
    ScheduleI::adjustment1Description, ScheduleI::adjustment2Description, ScheduleI::adjustment3Description,
    ScheduleI::adjustment4Description, ScheduleI::adjustment5Description, ScheduleI::adjustment6Description,
    ScheduleI::adjustment7Description, ScheduleI::adjustment8Description,
};

void requireRevisedAmount(const FormAudit& c, FieldList federalAmounts, FieldID revised,
                          const char* kindOfGain) {
    // Fires when a federal gain or loss is above zero and the revised field is null. The loss is
    // tested as a positive number, while the revised entry carries a sign: a federal loss of 3000
    // without adjustment is to be entered as -3000.
    c.invalid(kAuditBothChecks, c.form.anyGtZero(federalAmounts) && c.form.isNull(revised), revised,
              Utils::format("Enter a revised %s gain/loss amount for Sch. I to calculate correctly.  If "
                            "there is no adjustment, enter your capital gain as a positive number or your "
                            "capital loss as a negative number",
                            kindOfGain));
}

void checkRevisedGains(const FormAudit& c) {
    // A revised supplemental gain flows on to Schedule D.
    const bool revisedSupplemental = c.form.nonNull(ScheduleI::revisedSupplementalGain);

    requireRevisedAmount(c, {ScheduleI::capitalLoss, ScheduleI::capitalGain}, ScheduleI::revisedCapitalGain,
                         "capital");
    // Either revised amount calls for the revised Schedule D. With only the supplemental gain
    // filled in, both this request and the one for Form 4797 or 4684 are made.
    c.attachOnPaper(c.form.nonNull(ScheduleI::revisedCapitalGain) || revisedSupplemental,
                    "Attach a copy of your federal revised Schedule D to Schedule I.  Mark 'Revised For "
                    "Wisconsin' on the form");
    requireRevisedAmount(c, {ScheduleI::supplementalLoss, ScheduleI::supplementalGain},
                         ScheduleI::revisedSupplementalGain, "supplemental");
    c.attachOnPaper(revisedSupplemental,
                    "Attach a copy of your federal revised Form 4797 or revised Form 4684 to Schedule I.  "
                    "Mark 'Revised For Wisconsin' on the form");
}

bool isEFileableText(std::string_view text) {
    // "Bad debt 2" passes and "Bad-debt" fails on the hyphen. Empty text passes, since all_of
    // holds for an empty range.
    return std::ranges::all_of(text,
                               [](char c) { return Utils::isLetter(c) || Utils::isDigit(c) || c == ' '; });
}

void checkDescriptions(const FormAudit& c) {
    for (const FieldID description : kAdjustmentDescriptions) {
        // Belongs to the e-filing check alone, as paper returns have no such limit on characters.
        // The null test comes first, so the text is read only for a description that has been
        // entered.
        c.invalid(kAuditEFileCheck,
                  c.form.nonNull(description) && !isEFileableText(c.first.text(description)), description,
                  "Only letters and numbers should be entered in the Schedule I Other Adjustments "
                  "description fields");
    }
}

void noteRevisedDeduction(const FormAudit& c, FieldID federal, FieldID wisconsin, const char* line) {
    // Any difference between the two columns raises the note, in either direction: 500 federal
    // against 450 for Wisconsin does, 500 against 500 does not. The line label only fills in the
    // text and must match the fields passed.
    c.note(kAuditBothChecks, c.form.getIR(federal) != c.form.getIR(wisconsin), wisconsin,
           Utils::format("If you make any change to your itemized deductions on your federal return, "
                         "remember to review your Wisconsin Schedule I, Part II, Line %s, column II amount "
                         "for accuracy and make any necessary changes",
                         line));
}

void checkItemizedDeductions(const FormAudit& c) {
    // Looks at another federal form, but the note points at the Wisconsin medical amount, because
    // that is the entry to be reviewed.
    c.note(kAuditBothChecks, c.view(kFormID_FedForm57).gtZero(FedForm57::form8885Amount),
           ScheduleI::medicalWisconsin,
           "If you are claiming an itemized deduction in Wisconsin and also filed Federal Form 8885, you "
           "should review your medical itemized deduction for accuracy.  See Wisconsin instructions to "
           "determine if you need to adjust your Wisconsin itemized deduction");
    noteRevisedDeduction(c, ScheduleI::contributionsFederal, ScheduleI::contributionsWisconsin, "7b");
    noteRevisedDeduction(c, ScheduleI::interestFederal, ScheduleI::interestWisconsin, "7c");
}

}  // namespace

void WITaxFormAuditor::auditScheduleI(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    checkRevisedGains(c);
    checkDescriptions(c);
    checkItemizedDeductions(c);
}

}  // namespace WIAuditMgmt
