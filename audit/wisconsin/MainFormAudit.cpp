/*
 * Holds the checks that the audits of both main forms share: enclosures for a paper return, the
 * other state's credit and the third party designee. The caller passes in the fields of its own
 * page, and the methods test them on copy 1 and raise the message through the helpers of
 * FormAudit. The object's own state is just the form's name, which is worked into the texts.
 */
#include "audit/wisconsin/MainFormAudit.h"

#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Credits.h"

namespace WIAuditMgmt {

// Adds no article or punctuation, so the caller words the enclosure to fit: "Schedule FC" with the
// form name "Form 1" gives "Attach Schedule FC to your Wisconsin Form 1".
std::string MainFormAudit::enclosureText(const char* enclosure) const {
    return Utils::format("Attach %s to your Wisconsin %s", enclosure, formName_);
}

void MainFormAudit::listFederalReturn() const {
    attachOnPaper(true, "Attach a copy of your federal income tax return and schedules");
}

void MainFormAudit::listNoStaples() const {
    attachOnPaper(true, "Do not staple your return. Attach all forms and schedules with a paper clip.");
}

void MainFormAudit::listOtherStateReturn(FieldID credit) const {
    encloseFor(credit,
               "Wisconsin Schedule OS (not provided in this program), a complete copy of your income tax "
               "return from the other state, and your withholding statement (W-2 or other withholding form) "
               "from the other state");
}

void MainFormAudit::listPenaltyForms(FieldID retirementPenalty) const {
    attachFor(retirementPenalty,
              Utils::format("Attach a copy of your federal Form 5329 and/or 5330 to your %s", formName_));
}

// Needs no field from the caller because both amounts are on the credits worksheet. Either one
// above 0 lists the schedule, and both together list it once.
void MainFormAudit::listFilmCreditSchedule() const {
    enclose(
        view(kFormID_WICreditsWorksheet).anyGtZero({Credits::filmServices, Credits::refundableFilmServices}),
        "Schedule FP");
}

void MainFormAudit::listPaymentPapers(const PaymentLines& lines) const {
    // Withholding has a sentence of its own and so bypasses encloseFor, which would put "Attach"
    // and the form's name around it.
    attachFor(lines.taxWithheld,
              "Attach withholding statements to return in the order specified in instructions");
    encloseFor(lines.earnedIncomeCredit, "a copy of Schedule EIC");
    encloseFor(lines.farmlandCreditFC, "Schedule FC");
    encloseFor(lines.farmlandCreditFCA, "Schedule FC-A");
}

void MainFormAudit::listRepaymentStatement(FieldID credit) const {
    encloseFor(credit,
               "a statement showing how you computed your credit for repayment of income previously taxed");
}

void MainFormAudit::listVeteransCreditPapers(FieldID credit) const {
    // Unlike attachFor, this ties the message to the line of the credit.
    attachOnPaper(first.gtZero(credit), credit,
                  "Since you claimed the veterans and survivng spouses property tax credit, you must attach "
                  "a copy of your property tax bills and verification from the Wisconsin Department of "
                  "Veterans Affairs indicating that you qualify for this credit");
}

void MainFormAudit::listForms1099() const {
    const auto list = [&](bool present, const char* statement) {
        // Goes straight to report and not through attachOnPaper, so it has to test for a paper
        // return itself.
        report({kAuditAttachmentList, kAuditMsgError}, onPaper() && present, kNullFieldID,
               enclosureText(statement));
    };
    // A payer ID, and below it another filled-in field, stands as the sign that the statement
    // exists. The view is of copy 1.
    list(view(kFormID_Fed1099G).hasSigValue(Fed1099G::payerID), "Form 1099-G");
    list(view(kFormID_Fed1099Misc).hasSigValue(kFed1099MiscFieldIDs.id21), "Form 1099-MISC");
}

// The field holds a state's abbreviation, or one of three codes for the conditions of Schedule OS.
void MainFormAudit::confirmOtherState(FieldID stateOrCode) const {
    // This asks for confirmation and does not validate: "MN" raises the note just as a misspelling
    // would, while "88" or a blank entry does not.
    note(kAuditBothChecks,
         first.hasSigValue(stateOrCode) &&
             !Utils::isOneOfIgnoringCase(first.text(stateOrCode), {"99", "88", "77"}),
         stateOrCode, "Please confirm the state abbreviation for your other state tax credit is valid");
}

void MainFormAudit::requireDesignee(KindMask kind, const DesigneeFields& designee) const {
    // The mark is read from the audited copy, but require looks for the entries on copy 1. Each of
    // the three is reported separately, and the test is whether it is filled in, not whether the
    // PIN has five digits.
    const bool named = form.xMarked(designee.named);
    require(kind, named, designee.name,
            "Enter the name of your third party designee or check NO on the form indicating that you do not "
            "have a third party designee");
    require(kind, named, designee.phone,
            "Enter the phone number of your third party designee or check NO on the form indicating that you "
            "do not have a third party designee");
    require(kind, named, designee.pin,
            "Enter the PIN of your third party designee as a five digit number, or check NO on the form "
            "indicating that you do not have a third party designee");
}

bool MainFormAudit::includesChildIncome() const {
    // Passes copy() because view would otherwise fall back to copy 1 of Form 8814.
    return view(kFormID_Fed8814, copy()).gtZero(Fed8814::childIncome);
}

}  // namespace WIAuditMgmt
