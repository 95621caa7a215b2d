// The filer's address, residency, bank account and payment.
#include <algorithm>
#include <string>

#include "audit/state/FormChecks.h"
#include "audit/state/StateName.h"
#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/PersonalInformation.h"
#include "host/primitives/VarnexException.h"
#include "host/utils/Text.h"
#include "shell/TaxYear.h"

namespace StateAuditMgmt {
namespace {

using DataMgmt::FormView;
using DataMgmt::TaxReturnType;
using Utils::format;

// The returns of the two states that offer a third type of account.
constexpr TaxReturnType kHoosierWorksReturn{17};
constexpr TaxReturnType kNextGenReturn{23};

// Starts with a full stop because it is appended to a finding, so a text that goes through
// withNote must not end with one of its own.
constexpr std::string_view kCarriedOverNote =
    ". Since you have elected to carry the information from your federal return, you must close the state "
    "program and make the change in the federal program.";

// The two ways to report the same address: as an error in the e-file check, or as a note in the
// error check. auditCareOf picks one by whether the return is being e-filed.
constexpr Reporting kCareOfRefusal{kAuditEFileCheck, kAuditMsgError, kSuffixGoBackFAQ, true};
constexpr Reporting kCareOfPaperNote{kAuditErrorCheck, kAuditMsgNote, kSuffixGoBackFAQ, true};

// An empty number passes, because all_of holds for an empty range, so the caller must test
// separately that there is a number. "12-345A" passes; "12 345" fails on its space.
bool isCleanAccountNumber(std::string_view number) {
    return std::ranges::all_of(number,
                               [](char c) { return Utils::isLetter(c) || Utils::isDigit(c) || c == '-'; });
}

struct AccountTypeTexts {
    const char* noneMarked;
    const char* severalMarked;
};

// A third type that has no name here gets the texts of the usual two.
AccountTypeTexts accountTypeTexts(TaxReturnType returnType, bool hasThirdType) {
    // The return type alone is not enough: the form must also have the third box, or the text
    // would name a choice that the filer cannot see.
    if (hasThirdType && returnType == kHoosierWorksReturn) {
        return {"the checking, savings or Hoosier Works MC account check box must be checked",
                "only one of the checking, savings or Hoosier Works MC account check boxes can be checked"};
    }
    if (hasThirdType && returnType == kNextGenReturn) {
        return {"the checking, savings or NextGen account check box must be checked",
                "only one of the checking, savings or NextGen account check boxes can be checked"};
    }
    return {"the checking or savings account check box must be checked",
            "Type of account must either be checking or savings. Both boxes cannot be checked"};
}

// Reached only with one of the two refusing policies, since auditCareOf handles the note-only
// policy itself and throws on an unknown one. Whatever is not kCareOfRefusedByState therefore gets
// the program's wording.
std::string careOfRefusalText(int policy, const char* state) {
    if (policy == kCareOfRefusedByState) {
        return format(
            "\"%s\" does not allow returns with a \"Care of\" address to be filed electronically. To e-file "
            "your \"%s\" return, you will need to go back to the federal interview and remove your \"Care "
            "of\" address",
            state, state);
    }
    return format(
        "\"Our %s program\" does not allow returns with a \"Care Of\" address to be filed electronically. To "
        "e-file your %s return, you will need to go back to the federal interview and remove your \"Care "
        "Of\" address",
        state, state);
}

// Built before it is known whether there is an address, so careOf may be empty here; the presence
// flag of the check decides whether the text is shown.
std::string careOfPaperText(const char* state, const std::string& careOf) {
    return format(
        "Your federal return contains a \"Care Of\" address and Our %s program does not print this "
        "information on your paper return automatically.  You must hand write \"%s\" on your paper return in "
        "order to file it correctly.",
        state, careOf.c_str());
}

}  // namespace

// Looks for two contradictions between the mailing address and the residency box: an address
// elsewhere with full-year residency, and an address in the state with nonresidency. Both checks
// go out with their own presence flag. A filer who marked neither box gets no finding.
void StateTaxFormAuditor::auditAddressResidency(HelpID help, TopicID topic, bool, const FormID& form,
                                                FieldID fullYearResident, FieldID nonresident,
                                                FieldID addressState) {
    const FormChecks check(*this, form, 1, help, topic);
    const FormView info = stateReturn->view(form);
    const std::string state = stateNameOf(*stateReturn);
    char abbreviation[StateDataMgmt::kStateAbbreviationSize];
    // The comparison is exact, and a blank address state differs from any real abbreviation. It
    // therefore counts as an address outside the state, which can raise the full-year note but not
    // the nonresident one.
    const bool addressInState = info.text(addressState) == stateReturn->getStateAbbreviation(abbreviation);

    // The text names two years: residency is judged for the tax year, while a move in the year
    // after it explains the mismatch without making the residency status wrong.
    check.note(kAuditErrorCheck, !addressInState && info.xMarked(fullYearResident), fullYearResident,
               format("Your mailing address appears to be inconsistent with your full-year resident status. "
                      "To file as a full-year resident, you must have lived in %s for the entire year in %d. "
                      "If this inconsistency is due to a move in %d, you can disregard this warning. "
                      "Otherwise, please check your residency status and make sure it's correct.",
                      state.c_str(), kTaxYear, kTaxYear + 1));
    check.note(kAuditErrorCheck, addressInState && info.xMarked(nonresident), nonresident,
               format("Your mailing address appears to be inconsistent with your nonresident status. To file "
                      "as a nonresident, you must have lived outside of %s for the entire year in %d. If "
                      "this inconsistency is due to a move in %d, you can disregard this warning. Otherwise, "
                      "please check your residency status and make sure it's correct",
                      state.c_str(), kTaxYear, kTaxYear + 1));
}

// Every finding here depends on the part-year box, which is passed as the presence flag or part of
// it. The dates are converted only in the last branch, where both are known to be filled in.
void StateTaxFormAuditor::auditResidencyPeriod(HelpID help, TopicID topic, bool, KindMask kind,
                                               const FormID& form, FieldID partYearResident,
                                               FieldID startDate, FieldID endDate) {
    const FormChecks check(*this, form, 1, help, topic);
    const FormView info = stateReturn->view(form);
    const std::string state = stateNameOf(*stateReturn);
    const bool partYear = info.xMarked(partYearResident);

    // When both dates are blank, one finding about the whole period replaces two about its ends.
    if (info.isNull(startDate) && info.isNull(endDate)) {
        check.missing(kind, partYear, startDate, format("%s residency period", state.c_str()));
    } else if (info.isNull(startDate)) {
        check.missing(kind, partYear, startDate, format("starting date of %s residency", state.c_str()));
    } else if (info.isNull(endDate)) {
        check.missing(kind, partYear, endDate, format("ending date of %s residency", state.c_str()));
    } else {
        const long start = Utils::strDateToNumber(info.text(startDate));
        const long end = Utils::strDateToNumber(info.text(endDate));
        // The three tests are independent, so one pair of dates can bring several findings. A
        // start in the year before the tax year and an end in the year after it give two, though
        // their order is right.
        if (Utils::year(start) != kTaxYear) {
            check.note(kind, partYear, startDate,
                       format("starting date of the residency must be in %d", kTaxYear));
        }
        if (Utils::year(end) != kTaxYear) {
            check.note(kind, partYear, endDate,
                       format("ending date of the residency must be in %d", kTaxYear));
        }
        // Equal dates pass, so a residency of a single day is accepted. The test relies on later
        // dates converting to larger numbers.
        if (start > end) {
            check.invalid(kind, partYear, startDate, "the starting date is after the ending date");
        }
    }
}

void StateTaxFormAuditor::auditBankAccount(HelpID help, TopicID topic, bool, const FormID& form,
                                           KindMask kind, bool condition, const BankAccountFields& account) {
    const FormChecks check(*this, form, 1, help, topic);
    const FormView info = stateReturn->view(form);
    const TaxReturnType returnType = stateReturn->getReturnType();
    // Each check below includes this flag, so a filer who did not choose to use the account gets
    // no findings about it.
    const bool inUse = condition && info.xMarked(account.useAccount);
    // A null field ID means that the form has no box for a third type. The test comes first so
    // that the null ID is not looked up on the form.
    const bool hasThirdType = !account.thirdType.isNull();
    const bool thirdTypeMarked = hasThirdType && info.xMarked(account.thirdType);
    const auto withNote = [&](std::string text) {
        if (info.xMarked(account.carriedFromFederal)) text += kCarriedOverNote;
        return text;
    };

    // A form without a bank name field passes a null ID, and then the check is not made at all.
    if (!account.bankName.isNull()) {
        check.missing(kind, inUse && info.noSigValue(account.bankName), account.bankName,
                      "bank name must be filled in");
    }
    // A Hoosier Works card has no routing number.
    if (returnType != kHoosierWorksReturn || !thirdTypeMarked) {
        check.missing(kind, inUse && info.noSigValue(account.routingNumber), account.routingNumber,
                      withNote("routing transit number must be filled in"));
    }

    const bool hasNumber = info.hasSigValue(account.accountNumber);
    check.missing(kind, inUse && !hasNumber, account.accountNumber,
                  withNote("account number must be filled in"));
    // hasNumber keeps this apart from the check above: a blank number is reported as missing, and
    // only a filled-in one has its characters tested.
    check.error(kind, inUse && hasNumber && !isCleanAccountNumber(info.text(account.accountNumber)),
                account.accountNumber,
                "Account numbers may only contain letters, numbers and dashes (-).  Spaces and other "
                "characters are not allowed.");

    // Each marked box adds 1, and only a sum of 1 is right. Checking and savings together give 2
    // and the "only one" finding; no box gives 0 and the "must be checked" finding. Both are
    // placed on the checking box.
    const int typesMarked = info.xMarked(account.checking) + info.xMarked(account.savings) + thirdTypeMarked;
    const AccountTypeTexts texts = accountTypeTexts(returnType, hasThirdType);
    check.missing(kind, inUse && typesMarked == 0, account.checking, withNote(texts.noneMarked));
    check.invalid(kind, inUse && typesMarked > 1, account.checking, withNote(texts.severalMarked));
}

void StateTaxFormAuditor::auditCareOf(HelpID help, TopicID topic, bool, int policy) {
    // An unknown policy is rejected before anything is reported, which lets the branches below
    // treat whatever is not note-only as a refusal.
    if (policy != kCareOfRefusedByState && policy != kCareOfNoteOnly && policy != kCareOfRefusedByProgram) {
        throw Exceptions::VarnexException("Unexpected case", "StateAuditMgmt", "auditCareOf");
    }
    const FormChecks check(*this, stateReturn->getInfoFormID(), 1, help, topic);
    const FormView federalInfo = federalReturn->view(kFormID_FedInfo);
    const bool hasCareOf = federalInfo.hasSigValue(FedInfo::careOf);
    const std::string state = stateNameOf(*stateReturn);
    const std::string paperText = careOfPaperText(state.c_str(), federalInfo.text(FedInfo::careOf));

    // The note-only policy gives the same note whether or not the return is e-filed. Under the
    // other two policies, the mode decides between refusal and handwriting instructions.
    if (policy == kCareOfNoteOnly) {
        check.note(kAuditErrorCheck, hasCareOf, kNullFieldID, paperText);
    } else if (stateReturn->InElf()) {
        check.report(kCareOfRefusal, hasCareOf, kNullFieldID, careOfRefusalText(policy, state.c_str()));
    } else {
        check.report(kCareOfPaperNote, hasCareOf, kNullFieldID, paperText);
    }
}

void StateTaxFormAuditor::auditPaymentReminder(int filers) {
    FormID voucher;
    FieldID noField;
    // Fills voucher with the state's counterpart of the federal form. Only the form is wanted, so
    // the field is asked for as null and its result is ignored.
    stateReturn->mapFederalField(kFormID_FedForm136, kNullFieldID, voucher, noField);
    // The null test must come first, because the view is taken of the mapped form. A balance of
    // exactly zero needs no payment and so no reminder.
    if (voucher.isNull() || !stateReturn->view(voucher).exists() || stateReturn->taxBalance() <= 0) return;
    // The mask says which filers to remind. With only kRemindPaperFiler set, an e-filer's test
    // gives 0 and the method ends here.
    if ((filers & (stateReturn->InElf() ? kRemindEFiler : kRemindPaperFiler)) == 0) return;

    // Every condition has been settled by now, so the finding is passed as present.
    FormChecks(*this, voucher, 1)
        .attach(true, "your payment must be submitted with your " + stateReturn->buildCleanFormName(voucher));
}

}  // namespace StateAuditMgmt
