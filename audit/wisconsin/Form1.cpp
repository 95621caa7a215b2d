/*
 * Audits Wisconsin Form 1 in two passes, one for pages 1 and 2 and one for pages 3 and 4. Each
 * entry point wraps its form and copy in a MainFormAudit and runs a fixed list of checks, which
 * read fields through that object and hand it a condition, a field and a text. The checks return
 * nothing, so they depend on each other only through the form's fields. Many lines are handled
 * twice, once as a schedule to enclose with a paper return and once as a refusal of electronic
 * filing. Some conditions also draw on other forms, such as Schedule I, Schedule H and the federal
 * information sheet.
 */
#include "catalogue/state/Form1.h"

#include <algorithm>

#include "audit/wisconsin/MainFormAudit.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/ScheduleH.h"
#include "catalogue/state/ScheduleI.h"

namespace WIAuditMgmt {
namespace {

constexpr const char* kFormName = "Form 1";

// The incomes from which a subtraction is no longer allowed.
constexpr double kRetirementExclusionLimit = 15'000;
// Only a joint return gets this higher figure; every other status, married filing separately
// included, is held to the lower one.
constexpr double kRetirementExclusionLimitJoint = 30'000;

// Pairs a filing status answer on the information worksheet with the federal adjusted gross income
// at which the tuition subtraction ends for that status.
struct TuitionLimit {
    FieldID filingStatus;
    double income;
};

// Row order does not matter, since the scan asks each row whether its own status was answered yes.
constexpr TuitionLimit kTuitionLimits[] = {
    {Info::marriedSeparately, 50'000},
    {Info::single, 60'000},
    {Info::headOfHousehold, 60'000},
    {Info::marriedJointly, 100'000},
};

// Expenses paid to related entities above this amount are disclosed on Schedule RT.
constexpr double kScheduleRTThreshold = 100'000;

// A difference in the basis of assets, which is figured on Schedule T.
constexpr std::string_view kScheduleTCode = "53";

// The scan for Schedule T sees just the rows named here, so a coded addition row that is added to
// the form must be added to this list too.
constexpr FieldID kAdditionRowCodes[] = {Form1::additionRow1Code, Form1::additionRow2Code,
                                         Form1::additionRow3Code, Form1::additionRow4Code,
                                         Form1::additionRow5Code};

// Pages 1 and 2

void listFederalPapers(const MainFormAudit& c) {
    c.listFederalReturn();
    c.listNoStaples();
    c.attachOnPaper(
        c.view(kFormID_FedW2, c.copy()).exists() || c.view(kFormID_FedW2G, c.copy()).exists() ||
            c.view(kFormID_Fed1099R, c.copy()).exists(),
        "State copies of Forms W-2, W-2G, or 1099(s) that would normally be attached to a paper return");
}

void checkChildIncome(const MainFormAudit& c) {
    // The note appears while the subtraction line has no value. Once the filer enters one, the
    // child's income is taken as dealt with and the note goes away.
    c.note(kAuditBothChecks, c.includesChildIncome() && c.form.noSigValue(Form1::nontaxableIncomeSubtraction),
           Form1::nontaxableIncomeSubtraction,
           "If you completed federal Form 8814 with your federal return, reduce your WI income by the amount "
           "of your child's income included on your federal return (Form 8814, Line 6) and file a separate "
           "WI return for all taxpayers who have gross income of more than $950 including at least $301 of "
           "unearned income");
}

void checkFilers(const MainFormAudit& c) {
    // This sheet supplies both the home state for the first refusal and the date of death for the
    // last one.
    const FormView federalInfo = c.view(kFormID_FedInfo);
    // The state comparison ignores case, so "wi" counts as Wisconsin. The federal filing status is
    // read only when the state differs, because the && stops at the first false operand.
    c.refuse(!Utils::equalsIgnoringCase(federalInfo.text(FedInfo::state), "WI") &&
                 c.auditor.federalReturn->getFilingStatus() == DataMgmt::kMarriedSeparately,
             Info::state, "Married Filing separately in community property state.");
    // A value in any one of the three fiscal year fields is enough to refuse the return.
    c.refuse(c.first.anySigValue({Form1::fiscalYearBegin, Form1::fiscalYearEnd, Form1::fiscalYearEndYear}),
             Form1::fiscalYearBegin,
             "The Wisconsin Department of Revenue does not accept electronically filed tax returns from "
             "taxpayers filing a tax return on a fiscal year basis. ");

    // The spouse's entries come from the federal interview, so that is where the filer is sent.
    constexpr Reporting kMissingInInterview{kAuditEFileCheck, kAuditMsgMissing, kSuffixGoBackFAQ};
    // Used in both directions: a joint return must carry the spouse's name and social security
    // number, while the refusal for a deceased taxpayer's refund applies only when the return is
    // not joint. That refusal is filed through the second part of the form, where the refund line
    // is.
    const bool joint = c.form.xMarked(Form1::marriedJointly);
    c.report(kMissingInInterview, joint && c.first.noSigValue(Form1::spouseFirstName), Form1::spouseFirstName,
             "Spouse's full name for married filing joint returns");
    c.report(kMissingInInterview, joint && c.form.isNull(Form1::spouseSSN), Form1::spouseSSN,
             "Spouse's social security number for married filing joint returns");

    // Any refund is refused, not only one of more than $100.
    c.on(kFormID_WIForm1Part2)
        .refuseOnForm(!joint && federalInfo.hasSigValue(FedInfo::taxpayerDateOfDeath) &&
                          c.view(kFormID_WIForm1Part2).gtZero(Form1Part2::refund),
                      Form1Part2::refund,
                      "The Wisconsin Department of Revenue does not accept electronically filed tax returns "
                      "from taxpayers who are required to file a Form I-804 to claim a refund of more than "
                      "$100 on behalf of a person who died. ");
}

void checkAdditions(const MainFormAudit& c) {
    // The carried figure can include a spouse's loss only if the federal return was joint, so the
    // note is limited to those who now file separately in Wisconsin.
    c.note(kAuditErrorCheck,
           c.first.gtZero(Form1::federalNOLAddition) && c.form.xMarked(Form1::marriedSeparately),
           Form1::federalNOLAddition,
           "If you filed a joint federal return, the amount of NOLs this program carries to this line "
           "includes both your loss carryover and that of your spouse. Override the amount to reflect only "
           "your loss carryover");
    // The missing entry is reported in two calls, one for each kind of check, and not in one call
    // with kAuditBothChecks.
    for (const KindMask kind : {kAuditEFileCheck, kAuditErrorCheck}) {
        c.missing(kind, c.first.gtZero(Form1::farmLoss) && c.form.isNull(Form1::nonfarmIncome),
                  Form1::nonfarmIncome,
                  "Non-farm Wisconsin adjusted gross income on the MINI-WORKSHEET for farm losses");
    }
    c.note(kAuditErrorCheck,
           c.first.anyGtZero({Form1::federalNOL1, Form1::federalNOL2}) && c.form.isNull(Form1::federalNOL1),
           Form1::federalNOL1,
           "You have a federal NOL, get WI publication 120 to determine your allowable subtraction");
    c.note(kAuditErrorCheck, c.first.gtZero(Form1::lumpSumAddition), Form1::lumpSumAddition,
           "If you are a multiple beneficiary of a lump sum distribution, override the amount if necessary "
           "to reflect only your share of the distribution in accordance with the WI instructions");
    // Schedule T is needed whichever way the basis difference goes, so a positive addition or a
    // positive subtraction will do.
    c.attachOnPaper(c.form.anyGtZero({Form1::assetBasisAddition, Form1::assetBasisSubtraction}),
                    "Attach a copy of your Wisconsin Schedule T");
}

// `kind` is "Addition" or "Subtraction", and `kinds` is how the text speaks of several.
std::string printWorksheetInstruction(const char* kind, const char* kinds) {
    // The text has three placeholders, filled in the order kind, kinds, kinds. With "Addition" and
    // "Additions" it speaks of "five Other Addition codes" and then of "more than five Other
    // Additions". Any rewording must keep the placeholders and arguments in step.
    return Utils::format(
        "The Wisconsin main form only has fields for five Other %s codes. Since you have more than five "
        "Other %s, you should print the Other %s Mini-Worksheet and attach to your Wisconsin return To print "
        "the worksheet, print the 'Not for Filing' version of your Wisconsin Form 1: select Forms from the "
        "dropdown menu and click on the Wisconsin tab, select and open your Wisconsin Form 1 and print the "
        "form. You must select the 'Print as Shown' radio button to print the version which includes the "
        "worksheets",
        kind, kinds, kinds);
}

// The form has five rows for the coded additions and five for the coded subtractions.
void checkCodedRows(const MainFormAudit& c) {
    // The tick box, not a count made here, says that the rows ran out. It drives both outcomes:
    // the paper filer is told to print the worksheet, and electronic filing is refused. The
    // instruction text is built before the call, even when the box is clear.
    const bool tooManyAdditions = c.form.xMarked(Form1::moreThanFiveAdditions);
    c.attachOnPaper(tooManyAdditions, printWorksheetInstruction("Addition", "Additions"));
    c.refuse(tooManyAdditions, Form1::otherAdditions,
             "This program does not support electronic filing of Wisconsin returns reporting more than five "
             "Other Additions");

    const bool addsFromScheduleT = std::ranges::any_of(
        kAdditionRowCodes, [&](FieldID code) { return c.first.text(code) == kScheduleTCode; });
    // Both halves must hold. Code "53" in the third row with total additions of 400 refuses the
    // return, but the same code with a total of 0 does not. The code is compared as exact text, so
    // " 53" would not match.
    c.refuse(addsFromScheduleT && c.form.gtZero(Form1::otherAdditions), Form1::otherAdditions,
             "Schedule T is not allowed");

    const bool tooManySubtractions = c.form.xMarked(Form1::moreThanFiveSubtractions);
    c.attachOnPaper(tooManySubtractions, printWorksheetInstruction("Subtraction", "Subtraction"));
    c.refuse(tooManySubtractions, Form1::otherSubtractions,
             "This program does not support electronic filing of Wisconsin returns reporting more than five "
             "Other Subtractions");
}

void checkSubtractions(const MainFormAudit& c) {
    // The limit itself already disqualifies, because the test below uses >=. A single filer with
    // 15,000 gets the error and one with 14,999 does not; for a joint return the same step falls
    // at 30,000. The income comes from Schedule I, whereas the tuition test further down reads the
    // adjusted gross income on Form 1.
    const double retirementLimit =
        c.form.xMarked(Form1::marriedJointly) ? kRetirementExclusionLimitJoint : kRetirementExclusionLimit;
    c.error(kAuditBothChecks,
            c.form.gtZero(Form1::retirementIncomeSubtraction) &&
                c.view(kFormID_WIScheduleI).getIR(ScheduleI::federalAGI) >= retirementLimit,
            Form1::retirementIncomeSubtraction,
            "You do not qualify for the Retirement Exclusion since your income exceeds the limit. Please "
            "remove the exclusion from your return");

    // Income counts only against the row of the filer's own status. A head of household with
    // 60,000 is over the limit, while a joint couple with the same income is not, since their row
    // starts at 100,000. If no row's status is answered yes, the result is false and no error
    // follows.
    const bool overTuitionLimit = std::ranges::any_of(kTuitionLimits, [&](const TuitionLimit& limit) {
        return c.info.formYes(limit.filingStatus) && c.first.getIR(Form1::federalAGI) >= limit.income;
    });
    // Being over the limit is harmless by itself; the error also needs a positive tuition
    // subtraction to remove.
    c.error(kAuditBothChecks, overTuitionLimit && c.first.gtZero(Form1::tuitionSubtraction),
            Form1::tuitionSubtraction,
            "Since your federal adjusted gross income as calculated for Wisconsin purposes exceeds the "
            "limits imposed by Wisconsin, you may not claim a tuition expense subtraction in Wisconsin. "
            "Please remove this subtraction from your return. See Wisconsin Form 1, Line 11, Miniworksheet "
            "Line c for your tuition expense subtraction");

    c.attachFor(
        Form1::wisconsinNOLSubtraction,
        "Attach a statement showing how you figured your WI net operating loss carryforward on WI Form 1");
}

// The lines that are figured on a schedule which only a paper return can carry.
void checkSupportingSchedules(const MainFormAudit& c) {
    c.refuseFor(
        Form1::historicRehabilitationCredit,
        "This program does not support e-filing for taxpayers who claim the Historic Rehabilitation Credit");
    c.encloseFor(Form1::scheduleHRAmount, "Schedule HR");
    c.encloseFor(Form1::technologyZoneAddition, "Schedule TC");
    c.encloseFor(Form1::recyclingSurcharge, "Schedule RS");
    // The disability subtraction and the minimum tax each get two calls, one to name the paper
    // schedule and one to refuse electronic filing. Change them as a pair, or the two ways of
    // filing will disagree about the line.
    c.attachFor(Form1::disabilitySubtraction, "Schedule 1, attach Schedule 2440W");
    c.refuseFor(Form1::disabilitySubtraction,
                "This program does not support electronic filing for taxpayers who claim the Wisconsin "
                "Disability Income Exclusion. ");
    c.encloseFor(Form1::minimumTax, "Schedule MT");
    c.refuseFor(Form1::minimumTax,
                "This program does not support electronic filing for taxpayers subject to Wisconsin "
                "Alternative Minimum Tax. ");
}

void checkCredits(const MainFormAudit& c) {
    // Filed for the electronic filing check alone, unlike the income limit errors above, which go
    // to both checks.
    c.error(kAuditEFileCheck,
            c.first.gtZero(Form1::marriedCoupleCredit) && !c.form.xMarked(Form1::marriedJointly),
            Form1::marriedCoupleCredit,
            "When a Married Couple Credit is claimed on line 28, your filing status must be Married filing "
            "Joint");

    c.listOtherStateReturn(Form1::otherStateCredit);
    c.refuseFor(Form1::otherStateCredit,
                "This program does not allow electronically filed tax returns for taxpayers who claim a "
                "credit for net income tax paid to other states");
    // The credit amount and its state code are separate fields. This call makes the code mandatory
    // once the credit has a value, and the call after it deals with the code that was entered.
    c.require(kAuditBothChecks, c.first.hasSigValue(Form1::otherStateCredit), Form1::otherStateCode,
              "You must enter the state abbreviation for your other state tax credit or check a box in the "
              "interview indicating which condition (and code) applies to your Schedule OS.  You may return "
              "to the 'Other State Tax Credit' topic in the interview and enter this information on the 'Do "
              "You Have the Following Condition?' interview screen");
    c.confirmOtherState(Form1::otherStateCode);
}

void checkOtherTaxes(const MainFormAudit& c) {
    // The same surcharge also asks for Schedule RS among the supporting schedules, so a change to
    // how this line is treated has to be made in both places.
    c.refuseFor(Form1::recyclingSurcharge,
                "This program does not support electronically filed tax returns for taxpayers who report a "
                "recycling surcharge. ");
    c.listPenaltyForms(Form1::retirementPenalty);
}

void listBusinessSchedules(const MainFormAudit& c) {
    c.listFilmCreditSchedule();
    // The comparison is strict: expenses of exactly 100,000 need no Schedule RT, while 100,001 do.
    c.enclose(c.first.getIR(Form1::relatedEntityExpensesSubtraction) > kScheduleRTThreshold, "Schedule RT");
}

// Pages 3 and 4

void checkPayments(const MainFormAudit& c) {
    // Keep the order withheld tax, earned income credit, FC, FCA; the Form 1NPR audit passes its
    // own fields in the same order.
    c.listPaymentPapers({Form1Part2::taxWithheld, Form1Part2::earnedIncomeCredit,
                         Form1Part2::farmlandCreditFC, Form1Part2::farmlandCreditFCA});
    c.listRepaymentStatement(Form1Part2::repaymentCredit);

    c.refuseFor(Form1Part2::underpaymentInterest,
                "This program does not support electronically filed tax returns for taxpayers who report "
                "interest on underpayment of estimated taxes on Form 1, line 50. ");
    // Each farmland credit gets its own call, so the refusal is tied to the line that holds the
    // credit, although the text is the same for both.
    for (const FieldID farmlandCredit : {Form1Part2::farmlandCreditFC, Form1Part2::farmlandCreditFCA}) {
        c.refuseFor(farmlandCredit,
                    "This program does not support electronic filing for taxpayers who claim the Farmland "
                    "Preservation Credit");
    }

    // Three things must hold together: a positive homestead credit, full-year residence, and the
    // answer on Schedule H that a return was already filed. The credit alone does not ask for the
    // schedule here.
    c.enclose(c.first.gtZero(Form1Part2::homesteadCredit) && c.info.formYes(Info::fullYearResident) &&
                  c.view(kFormID_WIScheduleH).formYes(ScheduleH::returnAlreadyFiled),
              "Schedule H");
}

// A filer who takes this credit may take no other property tax relief.
void checkVeteransCredit(const MainFormAudit& c) {
    c.listVeteransCreditPapers(Form1Part2::veteransCredit);

    // The school property tax credits for renters and homeowners sit on the first part of the
    // form, so they are fetched through a separate view; the farmland and homestead amounts are on
    // this part. One positive amount among the five sets the flag, which matters only if the
    // veterans credit is positive as well.
    const bool otherRelief =
        c.view(kFormID_WIForm1).anyGtZero({Form1::rentersCredit, Form1::homeownersCredit}) ||
        c.first.anyGtZero(
            {Form1Part2::scheduleFCAmount, Form1Part2::scheduleFCAAmount, Form1Part2::scheduleHAmount});
    c.error(kAuditBothChecks, c.first.gtZero(Form1Part2::veteransCredit) && otherRelief,
            Form1Part2::veteransCredit,
            "If you claim the veterans and surviving spouse property tax credit, you may not also claim the "
            "school property tax credit, homestead credit, farmland tax relief credit, or the farmland "
            "preservation credit. Either remove the veterans and surviving spouse credit from your return, "
            "or remove the other credits from your return. See Form 1 Lines 22a and 22b, miniworksheet to "
            "Line 43, and Lines 46 and 47 to review the credits currently reported on your return");
}

void listOtherPapers(const MainFormAudit& c) {
    c.enclose(c.form.xMarked(Form1Part2::scheduleUAttached), "Schedule U");
    // Form 1NPR makes the matching call for part-year residents and nonresidents.
    if (c.info.formYes(Info::fullYearResident)) c.listForms1099();
}

void checkContributions(const MainFormAudit& c) {
    // The two figures must be equal, and a difference in either direction counts: 40 against a
    // federal 50 is reported just like 60 against 50.
    c.error(kAuditEFileCheck,
            c.first.getIR(Form1Part2::contributions) != c.first.getIR(Form1Part2::federalContributions),
            Form1Part2::contributions,
            "Electronic filing in Wisconsin is not available if you modify your charitable contributions on "
            "Form 1. Instead, you should file a paper return");
}

// Unlike Form 1NPR, this form tests the PIN's characters and not its length.
void checkDesignee(const MainFormAudit& c) {
    c.requireDesignee(kAuditBothChecks, {Form1Part2::designeeYes, Form1Part2::designeeName,
                                         Form1Part2::designeePhone, Form1Part2::designeePIN});

    const bool named = c.form.xMarked(Form1Part2::designeeYes);
    const std::string_view pin = c.first.text(Form1Part2::designeePIN);
    // The all-zero entry is reported as missing, although the field is filled, because it cannot
    // serve as a PIN. The comparison is with the exact text "00000".
    c.missing(kAuditBothChecks, named && pin == "00000", Form1Part2::designeePIN,
              "Enter the PIN of your third party designee as a five digit number (but not all zeros)");
    // The search covers at most the first kPINLength characters, so "12A45" is an error. Taking
    // substr from position 0 is valid even for an empty PIN, which has no letters and raises
    // nothing here.
    c.error(kAuditBothChecks, named && std::ranges::any_of(pin.substr(0, kPINLength), Utils::isLetter),
            Form1Part2::designeePIN,
            "Third Party Designee PIN must be 5 digits and consist of numbers only.");
}

void noteLongTermCare(const MainFormAudit& c) {
    // The subtracted amount triggers the note, but the note is filed on the adjustment field,
    // since that is where the filer would make the change.
    c.note(kAuditBothChecks, c.first.gtZero(Form1Part2::longTermCareSubtracted),
           Form1Part2::longTermCareAdjustment,
           "This program carries the amount of your long-term care insurance subtraction for Wisconsin into "
           "your Wisconsin Itemized Deduction Credit. If your long-term care insurance amount differs for "
           "itemized deduction purposes, you should enter an adjustment");
}

}  // namespace

void WITaxFormAuditor::auditForm1(TaxFormPtr form, CopyNumber copy) {
    const MainFormAudit c{*this, *form, copy, kFormName};
    // The payment reminder belongs to the first part alone, so auditing the second part does not
    // repeat it.
    if (eFileMode) auditPaymentReminder(kRemindEFiler);
    listFederalPapers(c);
    checkChildIncome(c);
    checkFilers(c);
    checkAdditions(c);
    checkCodedRows(c);
    checkSubtractions(c);
    checkSupportingSchedules(c);
    checkCredits(c);
    checkOtherTaxes(c);
    listBusinessSchedules(c);
}

void WITaxFormAuditor::auditForm1Part2(TaxFormPtr form, CopyNumber copy) {
    // The second part passes the same form name as the first, so both are audited as "Form 1".
    const MainFormAudit c{*this, *form, copy, kFormName};
    checkPayments(c);
    checkVeteransCredit(c);
    listOtherPapers(c);
    checkContributions(c);
    checkDesignee(c);
    noteLongTermCare(c);
}

}  // namespace WIAuditMgmt
