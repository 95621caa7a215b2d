/*
 * Checks a Wisconsin Schedule H, the claim for the homestead credit, and raises notes, missing
 * entries, attachment requests and an e-filing refusal. The entry point at the end wraps the
 * auditor, the form and its copy number in one FormAudit and hands it by const reference to one
 * helper after another. An eligibility test comes first and can end the audit before anything is
 * raised. The helpers share no other state: each works out its conditions from form values and
 * passes them, with a field and a text, to a FormAudit method.
 */
#include "catalogue/state/ScheduleH.h"

#include "audit/wisconsin/FormAudit.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "shell/Residency.h"
#include "shell/TaxYear.h"
#include "wicalc/TaxFormulas.h"

namespace WIAuditMgmt {
namespace {

constexpr double kSeniorAge = 65;

// Used by noteDisclosureRules, which calls report directly and so has to spell out the check, the
// message kind and the suffix that calls such as note take care of elsewhere.
constexpr Reporting kDisclosureNote{kAuditErrorCheck, kAuditMsgNote, kSuffixNone, true};

// The credit is for full-year residents with a low household income.
bool mayClaim(const FormAudit& c) {
    // Both tests must hold. The limit is inclusive: an income equal to kHomesteadIncomeLimit still
    // passes, and anything above it ends the audit of this schedule.
    return WIDataMgmt::anyFullYearResident(c.info) &&
           c.form.getIR(ScheduleH::householdIncome) <= WICalculationMgmt::kHomesteadIncomeLimit;
}

bool claimedOnForm1(const FormAudit& c) {
    // Looks at Form 1 Part 2 alone, so a credit claimed on Form 1NPR gives false here.
    // listSupportingPapers tests that form separately.
    return c.view(kFormID_WIForm1Part2).gtZero(Form1Part2::homesteadCredit);
}

void refuseEFiling(const FormAudit& c) {
    // The refusal depends on a credit above zero on Form 1, not on Schedule H being present, so a
    // schedule that yields no credit does not trigger it.
    c.refuseOnForm(
        claimedOnForm1(c), ScheduleH::homesteadCredit,
        "This program does not support e-filing of Wisconsin Schedule H, Homestead Credit.  If you would "
        "like to file your return electronically, print paper copies of your Rental Certificate(s) and "
        "Wisconsin Schedule H and mail them to Wisconsin DOR.  Next, delete your Rental Certificate(s) and "
        "Wisconsin Schedule H.  You will now be able to electronically file your return.");
}

void checkQuestions(const FormAudit& c) {
    // Either condition is enough. An age of 65 asks for the note, 64 does not, and 64 with the
    // spouse box marked does. The request points at the age field in each case.
    c.attachOnPaper(c.form.xMarked(ScheduleH::spouse65OrOver) || c.form.getIR(ScheduleH::age) >= kSeniorAge,
                    ScheduleH::age,
                    "If you (or your spouse if applicable) are age 65 or over and received no social "
                    "security, SSI, or railroad retirement benefits during the year, attach a note stating "
                    "that you did not receive any income from any of these sources");

    // Both nursing home entries depend on this one answer. They are tested separately, so leaving
    // out the date and the address gives two findings, each on its own field.
    const bool inNursingHome = c.form.xMarked(ScheduleH::nursingHomeYes);
    c.missing(kAuditErrorCheck, inNursingHome && c.form.noSigValue(ScheduleH::nursingHomeDate),
              ScheduleH::nursingHomeDate, "Date you entered the nursing home");
    c.missing(kAuditErrorCheck, inNursingHome && c.form.noSigValue(ScheduleH::nursingHomeAddress),
              ScheduleH::nursingHomeAddress, "Name and address of nursing home");

    // Tests for a null land value, whereas the checks around it ask for a significant one. The two
    // tests are different calls, so don't swap one for the other without checking what a zero
    // entry does.
    c.note(kAuditErrorCheck, c.form.xMarked(ScheduleH::overOneAcre) && c.form.isNull(ScheduleH::landValue),
           ScheduleH::landValue,
           "You marked that your home was located on more than one acre of land but it is not a farm.  To "
           "claim a homestead credit, Schedule 1 must be completed");
    // The date is asked for only after a marked marital change. The text has two forms: "married"
    // if becameMarried is marked, and "divorced" in every other case. It is formatted before the
    // call, even when the condition turns out false.
    c.missing(
        kAuditErrorCheck,
        c.form.xMarked(ScheduleH::maritalChangeYes) && c.form.noSigValue(ScheduleH::maritalChangeDate),
        ScheduleH::maritalChangeDate,
        Utils::format("Enter the date you became %s in %s",
                      c.form.xMarked(ScheduleH::becameMarried) ? "married" : "divorced", kYearText2010));
    c.note(kAuditErrorCheck,
           c.form.xMarked(ScheduleH::receivedAssistance) && c.form.noSigValue(ScheduleH::publicAssistance),
           ScheduleH::publicAssistance,
           "You marked that you received WI Works Payments or County Relief but no amounts have been filled "
           "in on Schedule 3. In order to claim a homestead credit, Schedule 3 must be completed");
}

// Covers entries that feed the household income, which mayClaim has already compared with the
// limit. These checks therefore reach only households within it.
void checkHouseholdIncome(const FormAudit& c) {
    // Form 1040EZ has no line for social security, so its filers easily leave it out.
    c.note(kAuditBothChecks,
           c.wisconsin.mainFederalFormID() == kFormID_FedForm87 &&
               c.first.noSigValue(ScheduleH::grossSocialSecurity),
           ScheduleH::grossSocialSecurity,
           "Enter your Gross Social Security payments on Line a of the mini-worksheet for Line 11c even if "
           "you are filing Form 1040EZ");
    c.attachOnPaper(c.form.gtZero(ScheduleH::pensions), ScheduleH::pensions,
                    "On Schedule H, if all or a part of a pension or annuity distribution includes a "
                    "rollover amount or a tax-free exchange, write \"Rollover\" or \"Tax-Free Exchange\" "
                    "near Line 11e, and attach a copy of your form 1099-R");

    // Shared by the two notes below, so they appear together or not at all, both on the dependents
    // field.
    const bool hasDependents = c.form.gtZero(ScheduleH::dependents);
    c.note(kAuditErrorCheck, hasDependents, ScheduleH::dependents,
           "Line 12b may need to be adjusted because for purposes of the Schedule H, you may only claim as "
           "dependents persons who lived with you for more than six months during the year");
    c.note(kAuditErrorCheck, hasDependents, ScheduleH::dependents,
           "On Line 12b, a dependent is considered to have occupied your homestead during temporary absences "
           "for reasons such as school, illness, or vacations.  The six months requirement is met if the "
           "dependent was born or died during the year and occupied your homestead during the entire time he "
           "or she lived in the year, or during the year the dependent was adopted by you, was placed with "
           "you for adoption, or became your stepchild, and he or she occupied your homestead from that date "
           "to the end of the year");
}

void noteDisclosureRules(const FormAudit& c) {
    // One amount above zero among the three is enough, so owners and renters are both covered,
    // with or without heat in the rent.
    const bool hasTaxesOrRent = c.form.anyGtZero(
        {ScheduleH::propertyTax, ScheduleH::taxInRentWithHeat, ScheduleH::taxInRentWithoutHeat});
    // The advice concerns the claim as a whole rather than one entry, hence onNoForm and the null
    // field. It also needs a credit on Form 1.
    c.onNoForm().report(kDisclosureNote, hasTaxesOrRent && claimedOnForm1(c), kNullFieldID,
                        "If you are claiming the homestead credit on more than one property or are claiming "
                        "the credit as both an owner and renter on the same property, check the instructions "
                        "for additional disclosure requirements");
}

void listSupportingPapers(const FormAudit& c) {
    // Takes a field and a text but no condition, unlike the attachOnPaper calls, so whether the
    // request applies is left to attachFor. The same goes for homeSaleGain below.
    c.attachFor(ScheduleH::nonfilerIncome,
                "Attach a schedule explaining the sources of income and the amount from each source for "
                "income included on Schedule H, Line 8b. NOTE: You may only fill in this line if you and/or "
                "your spouse are not required to file a Wisconsin income tax return for " +
                    kYearString2010);
    c.attachOnPaper(c.form.gtZero(ScheduleH::otherTaxableIncome),
                    "Attach a list of items of other taxable income");

    // The residency answer decides which main form is consulted: Form 1 Part 2 for full-year
    // residents, Form 1NPR Part 3 for the others. Both views use the copy number of this schedule,
    // so a claim is matched with its own copy.
    const bool onForm1 = c.info.formYes(Info::fullYearResident) &&
                         c.view(kFormID_WIForm1Part2, c.copy()).hasSigValue(Form1Part2::homesteadCredit);
    const bool onForm1NPR =
        c.info.formYes(Info::partYearOrNonresident) &&
        c.view(kFormID_WIForm1NPRPart3, c.copy()).hasSigValue(Form1NPRPart3::homesteadCredit);
    // The two forms follow different rules. On Form 1 the request needs a paper return and a
    // taxesAndRent amount above zero; on Form 1NPR the credit value alone is enough. That is why
    // this calls attach with its own onPaper test instead of attachOnPaper, which would bind both.
    c.attach((c.onPaper() && onForm1 && c.first.gtZero(ScheduleH::taxesAndRent)) || onForm1NPR,
             "Attach tax bill(s) and/or rent certificate(s) that your landlord completed and signed");

    c.attachFor(ScheduleH::homeSaleGain,
                "Attach a schedule showing the computation of gain from sale of principal residence excluded "
                "from tax");
}

void checkHomestead(const FormAudit& c) {
    c.note(kAuditBothChecks, c.first.hasSigValue(ScheduleH::apartment), ScheduleH::street,
           "If your address includes a suite or lot number, you should override this number should be "
           "entered in the street address field not as an apartment number. Simply override the address and "
           "apartment number we've entered for you. ");

    // Outside a farm, a homestead is the home and at most one acre.
    constexpr FieldID kRents[] = {ScheduleH::rentWithHeat, ScheduleH::rentWithoutHeat};
    // Each rent field gets its own note, so a return with rent both with and without heat shows
    // two, each at the amount to override.
    for (const FieldID rent : kRents) {
        c.note(kAuditBothChecks, c.first.gtZero(rent), rent,
               "If the land you rented was located on more than one acre of land and not part of a farm, "
               "override rent amount to include rent on your home and only one acre of land");
    }
    // Asks once for the landlord's statement, however many of the two rents are filled in.
    c.attachOnPaper(
        c.first.anyGtZero(kRents),
        "If the land you rented was located on more than one acre of land and not part of a farm, attach a "
        "statement from your landlord indicating the amount of rent for your home and one acre of land");

    // The condition says when the percentage is needed, namely with a mixed-use total above zero.
    // The field to be filled in is passed separately.
    c.require(kAuditErrorCheck, c.first.gtZero(ScheduleH::mixedUseTotal), ScheduleH::personalUsePercent,
              "You indicated that your property was only partly used for personal or farm purposes. Enter "
              "the percentage of homestead used solely for personal purposes");
}

void listDuplicateReturn(const FormAudit& c) {
    c.attachOnPaper(
        c.first.formYes(ScheduleH::returnAlreadyFiled),
        "Attach a copy of your Wisconsin income tax return marked 'Duplicate' to your Wisconsin Schedule H");
}

}  // namespace

void WITaxFormAuditor::auditScheduleH(TaxFormPtr form, CopyNumber copy) {
    // Dereferences the form at once, so the caller must pass a valid handle.
    const FormAudit c{*this, *form, copy};
    // Nothing below runs for a household that can't claim the credit, including the e-filing
    // refusal.
    if (!mayClaim(c)) return;
    // Stays ahead of the other checks because the first refusal of a run is the one that is kept.
    refuseEFiling(c);
    checkQuestions(c);
    checkHouseholdIncome(c);
    noteDisclosureRules(c);
    listSupportingPapers(c);
    checkHomestead(c);
    listDuplicateReturn(c);
}

}  // namespace WIAuditMgmt
