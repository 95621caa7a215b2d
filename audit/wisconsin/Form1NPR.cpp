/*
 * Audits the three parts of Wisconsin Form 1NPR, with one entry point for each part. Each builds a
 * MainFormAudit for its own form and copy and passes it to small checks that list papers to attach
 * or file notes and errors for the filer. The checks keep no results for one another, and where a
 * rule spans two parts, as with the property tax credits, the later part opens a view of the
 * earlier one. Most notes go to the error check alone, and several apply just to a paper return.
 */
#include "catalogue/state/Form1NPR.h"

#include "audit/wisconsin/MainFormAudit.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "host/utils/Text.h"

// Nothing here stores a reason to refuse e-filing: the information worksheet refuses every Form 1NPR.
namespace WIAuditMgmt {
namespace {

// Form1.cpp uses this name too, with another value, and shares function names such as
// checkVeteransCredit. The unnamed namespaces keep the two sets apart, so they must stay unless
// the names are made distinct.
constexpr const char* kFormName = "Form 1NPR";

// Page 1

void checkChildIncome(const MainFormAudit& c) {
    // The trigger is the reverse of the one on Form 1: there an empty subtraction line prompts the
    // note, here a positive Wisconsin amount does, because that amount may include the child's
    // income.
    c.note(kAuditErrorCheck, c.includesChildIncome() && c.form.gtZero(Form1NPR::otherIncomeWisconsin),
           Form1NPR::otherIncomeWisconsin,
           "If you completed federal Form 8814 with your federal return, do not include in your Wisconsin "
           "income the amount of your child's income included on your federal return (Form 8814, Line 6).  "
           "File a separate WI return for all taxpayers who have gross income of more than $950 including at "
           "least $301 of unearned income");
}

void checkWages(const MainFormAudit& c) {
    // The state must be one of these five abbreviations, in upper or lower case, so "mn" passes
    // while "OH" or a written-out "Illinois" does not. A blank state is no match either, which is
    // why the error below also asks for an entry: wages without a state are reported, but two
    // blank fields are not.
    const bool hasAgreement =
        Utils::isOneOfIgnoringCase(c.first.text(Form1NPR::reciprocityState), {"IL", "IN", "KY", "MI", "MN"});
    c.error(kAuditBothChecks,
            !hasAgreement && c.first.anySigValue({Form1NPR::reciprocityState, Form1NPR::reciprocityWages}),
            Form1NPR::reciprocityState,
            "The state name you entered is invalid, verify that you have the correct abbreviation.  Wages "
            "from the following states may be exempt due to reciprocal agreements between the states:  "
            "Illinois (IL), Indiana (IN), Kentucky (KY), Michigan (MI), and Minnesota (MN)");
    // A difference in either direction calls for the explanation, whether the adjusted wages are
    // higher or lower than the stated ones.
    c.attachOnPaper(
        c.first.getIR(Form1NPR::adjustedStateWages) != c.first.getIR(Form1NPR::stateWages),
        "If the wages on column B are different from your Wisconsin wages on your wages statement (Form "
        "W-2), attach an explanation of the difference and indicate where this income was earned");
    // The condition is simply true, as residence in Minnesota is not tested here. The text itself
    // names the filers it applies to.
    c.attachOnPaper(true, Form1NPR::wagesFederal,
                    "Residents of Minnesota must attach Form W-222, Statement of Minnesota Residency, and a "
                    "copy of their Minnesota income tax return");
}

void checkOtherIncome(const MainFormAudit& c) {
    c.note(kAuditErrorCheck,
           c.form.gtZero(Form1NPR::lumpSumDistribution) && c.form.gtZero(Form1NPR::pensionsWisconsin),
           Form1NPR::lumpSumDistribution,
           "If you are a multiple beneficiary of a lump sum distribution, line 10 of the mini-worksheet "
           "should only reflect your share of the distribution");
    c.note(kAuditErrorCheck, c.first.gtZero(Form1NPR::unemploymentWhileResident),
           Form1NPR::unemploymentWhileResident,
           "On mini-worksheet for Unemployment Compensation, do not include any railroad unemployment "
           "insurance benefits");
    // Needs a positive amount together with an empty description; the note is filed on the
    // description, the field to be filled in.
    c.note(kAuditErrorCheck,
           c.first.gtZero(Form1NPR::otherIncomeWisconsin) &&
               c.first.noSigValue(Form1NPR::otherIncomeDescription),
           Form1NPR::otherIncomeDescription, "Descriptions for other income");
}

// Page 2

// The filer works out the Wisconsin share of these adjustments.
void noteEmptyShare(const MainFormAudit& c, FieldID federal, FieldID wisconsin) {
    // A federal adjustment of 2,000 with no Wisconsin entry produces the note, filed on the
    // Wisconsin column. Once that column has a value the note stops, with no comparison of the two
    // amounts.
    c.note(kAuditErrorCheck, c.first.gtZero(federal) && c.first.noSigValue(wisconsin), wisconsin,
           "See the instructions, you may need to complete this line if it applies to you");
}

void checkAdjustments(const MainFormAudit& c) {
    noteEmptyShare(c, Form1NPRPart2::iraDeductionFederal, Form1NPRPart2::iraDeductionWisconsin);

    // One yes among the four answers is enough, so a couple qualifies when just one spouse was a
    // nonresident or part-year resident.
    const bool livedElsewhere = c.info.anyYes({Info::taxpayerNonresident, Info::spouseNonresident,
                                               Info::taxpayerPartYearResident, Info::spousePartYearResident});
    // Moving expenses do not go through noteEmptyShare because the concern is the opposite one: a
    // Wisconsin amount that is already filled in may include a move out of the state.
    c.note(kAuditErrorCheck, c.form.gtZero(Form1NPRPart2::movingExpensesWisconsin) && livedElsewhere,
           Form1NPRPart2::movingExpensesWisconsin,
           "Only moving expenses related to moves into or within Wisconsin are deductible. If any of the "
           "amount on line 20, column B, relates to a move outside of Wisconsin, reduce the calculated "
           "amount accordingly");

    noteEmptyShare(c, Form1NPRPart2::selfEmploymentTaxFederal, Form1NPRPart2::selfEmploymentTaxWisconsin);
    noteEmptyShare(c, Form1NPRPart2::retirementPlansFederal, Form1NPRPart2::retirementPlansWisconsin);
    c.note(kAuditErrorCheck, c.first.gtZero(Form1NPRPart2::otherAdjustmentsWisconsin),
           Form1NPRPart2::otherAdjustmentsWisconsin,
           "Attach a schedule detailing the type and amount of the other adjustments taken on line 30, "
           "column B");
}

// Page 3

void listTaxAndCreditPapers(const MainFormAudit& c) {
    c.encloseFor(Form1NPRPart3::minimumTax, "Schedule MT");
    c.listPenaltyForms(Form1NPRPart3::retirementPenalty);
    c.listPaymentPapers({Form1NPRPart3::taxWithheld, Form1NPRPart3::earnedIncomeCredit,
                         Form1NPRPart3::farmlandCreditFC, Form1NPRPart3::farmlandCreditFCA});
    c.listOtherStateReturn(Form1NPRPart3::otherStateCredit);
    c.encloseFor(Form1NPRPart3::homesteadCredit, "Schedule H");
}

void checkOtherStateCredit(const MainFormAudit& c) {
    c.confirmOtherState(Form1NPRPart3::otherStateCode);
    // Paper returns only, and only the taxpayer's own nonresident answer counts, not the spouse's.
    c.note(kAuditErrorCheck,
           c.onPaper() && c.info.formYes(Info::taxpayerNonresident) &&
               c.first.gtZero(Form1NPRPart3::otherStateCredit),
           Form1NPRPart3::otherStateCredit,
           "Nonresidents may only claim a credit for taxes paid to another state by a tax-option (S) "
           "corporation on income you earned while you were a Wisconsin resident");
}

// A filer who takes this credit may take no other property tax relief.
void checkVeteransCredit(const MainFormAudit& c) {
    c.listVeteransCreditPapers(Form1NPRPart3::veteransCredit);

    // The renters and homeowners credits are on the second part of the form and need their own
    // view, while the other three amounts are on this part. Any positive one conflicts with a
    // positive veterans credit.
    const bool otherRelief =
        c.view(kFormID_WIForm1NPRPart2)
            .anyGtZero({Form1NPRPart2::rentersCredit, Form1NPRPart2::homeownersCredit}) ||
        c.first.anyGtZero({Form1NPRPart3::scheduleFCAmount, Form1NPRPart3::scheduleFCAAmount,
                           Form1NPRPart3::scheduleHAmount});
    c.error(kAuditBothChecks, c.first.gtZero(Form1NPRPart3::veteransCredit) && otherRelief,
            Form1NPRPart3::veteransCredit,
            "If you claim the veterans and surviving spouse property tax credit, you may not also claim the "
            "school property tax credit, homestead credit, or the farmland preservation credit. Either "
            "remove the veterans and surviving spouse credit from your return, or remove the other credits "
            "from your return. See Form 1NPR Lines 42a and 42b, miniworksheet to Line 68, and Lines 71 and "
            "72 to review the credits currently reported on your return");
}

void listOtherPapers(const MainFormAudit& c) {
    c.encloseFor(Form1NPRPart3::recyclingSurcharge, "Schedule RS");
    c.encloseFor(Form1NPRPart3::scheduleHRAmount, "Schedule HR");
    c.listRepaymentStatement(Form1NPRPart3::repaymentCredit);
    // Schedule U can be called for on two independent grounds, this tick box and the underpayment
    // interest at the end of the function.
    c.enclose(c.form.xMarked(Form1NPRPart3::scheduleUAttached), "Schedule U");
    c.paymentInstruction(c.onPaper() && c.first.gtZero(Form1NPRPart3::amountOwed),
                         "Attach your payment to page 1 of your Wisconsin Form 1NPR");
    c.encloseFor(Form1NPRPart3::underpaymentInterest, "Schedule U");
}

// Unlike Form 1, this form tests the PIN's length and leaves its characters to the filer.
void checkDesignee(const MainFormAudit& c) {
    // The designee's entries are required in the error check alone, whereas Form 1 requires them
    // in both checks.
    c.requireDesignee(kAuditErrorCheck, {Form1NPRPart3::designeeYes, Form1NPRPart3::designeeName,
                                         Form1NPRPart3::designeePhone, Form1NPRPart3::designeePIN});

    const bool named = c.form.xMarked(Form1NPRPart3::designeeYes);
    // The PIN must be present and have exactly kPINLength characters, so a shorter or longer one
    // is reported. Neither "00000" nor a letter is caught by this test, so the message and the
    // note below put those two rules to the filer.
    const bool completePIN = c.first.hasSigValue(Form1NPRPart3::designeePIN) &&
                             Utils::characterCount(c.first.text(Form1NPRPart3::designeePIN)) == kPINLength;
    c.missing(
        kAuditErrorCheck, named && !completePIN, Form1NPRPart3::designeePIN,
        "Enter the PIN of your third party designee as a five digit number (but do not enter all 00000)");
    // Appears whenever a designee is named, even if the PIN has the right length.
    c.note(kAuditBothChecks, named, Form1NPRPart3::designeePIN,
           "Confirm your PIN consists of only digits, text characters (letters) are not allowed");
}

}  // namespace

void WITaxFormAuditor::auditForm1NPR(TaxFormPtr form, CopyNumber copy) {
    const MainFormAudit c{*this, *form, copy, kFormName};
    c.listNoStaples();
    c.listFederalReturn();
    checkChildIncome(c);
    checkWages(c);
    checkOtherIncome(c);
}

void WITaxFormAuditor::auditForm1NPRPart2(TaxFormPtr form, CopyNumber copy) {
    const MainFormAudit c{*this, *form, copy, kFormName};
    checkAdjustments(c);
    // The counterpart of the Form 1 rule, which lists these forms for full-year residents.
    if (c.info.formYes(Info::partYearOrNonresident)) c.listForms1099();
}

void WITaxFormAuditor::auditForm1NPRPart3(TaxFormPtr form, CopyNumber copy) {
    const MainFormAudit c{*this, *form, copy, kFormName};
    listTaxAndCreditPapers(c);
    checkOtherStateCredit(c);
    checkVeteransCredit(c);
    listOtherPapers(c);
    checkDesignee(c);
    // Listed with the last part here, while Form 1 lists the film credit schedule with its first
    // part.
    c.listFilmCreditSchedule();
}

}  // namespace WIAuditMgmt
