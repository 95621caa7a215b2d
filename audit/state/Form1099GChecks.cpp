// What e-filing a state return demands of the federal Forms 1099-G.
#include <algorithm>
#include <string>
#include <vector>

#include "audit/state/FormChecks.h"
#include "audit/state/StateName.h"
#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/Statements.h"
#include "host/utils/Rounding.h"
#include "host/utils/Text.h"

namespace StateAuditMgmt {
namespace {

using DataMgmt::TaxForm;
using DataMgmt::TaxFormPtr;
using Utils::format;

// By return type: the states that want withholding to name its state and to go with unemployment
// compensation.
constexpr int kReturnsMatchingWithholding[] = {7, 8, 12, 13, 22, 23, 39, 42, 49, 16};

// The name is a phrase for the middle of a sentence, "complete the ... on federal form 1099G",
// hence the lower case and the missing full stop.
struct RequiredEntry {
    FieldID field;
    const char* name;
};

// The table's order is the order of the findings. The payer's ID is not among these fields; it has
// a check of its own, checkPayerID, which a state asks for by its bit.
constexpr RequiredEntry kRequiredWithWithholding[] = {
    {Fed1099G::payerName, "payer's name"},
    {Fed1099G::payerStreet, "payer's street address"},
    {Fed1099G::payerCity, "payer's city"},
    {Fed1099G::payerState, "payer's state"},
    {Fed1099G::payerZip, "payer's zipcode"},
    {Fed1099G::recipientStreet, "recipient's street address"},
    {Fed1099G::recipientCity, "recipient's city"},
    {Fed1099G::recipientState, "recipient's state"},
    {Fed1099G::recipientZip, "recipient's zipcode"},
};

constexpr FieldID kNeverNegative[] = {
    Fed1099G::unemployment,    kFed1099GFieldIDs.id12, kFed1099GFieldIDs.id15, Fed1099G::stateTaxWithheld,
    kFed1099GFieldIDs.id24555, kFed1099GFieldIDs.id18, kFed1099GFieldIDs.id19,
};

// Set up once per audit and passed to each check. Its reporter is bound to no form and to copy 1,
// so a finding can tell which statement it means only through its text. It refers to the auditor
// without owning it and must not outlive it.
struct Context {
    Context(StateTaxFormAuditor& running, HelpID help, TopicID topic)
        : auditor(running),
          checks(running, kNullFormID, 1, help, topic),
          stateName(stateNameOf(*running.stateReturn)),
          filesSeparately(running.stateReturn->getFilingStatus() == DataMgmt::kMarriedSeparately) {}

    StateTaxFormAuditor& auditor;
    FormChecks checks;
    std::string stateName;
    bool filesSeparately;
};

// The amounts of a statement are in cents; the checks take them in whole dollars, as they are filed.
double wholeDollars(const TaxForm& statement, FieldID amount) {
    // Comparing after this conversion means that an amount that comes to zero whole dollars counts
    // as zero in the checks that use it.
    return Utils::wholeDollars(statement.getIR(amount));
}

// Pairs a form with the answer to whether state tax was withheld, so that the checks need not work
// it out again. The form is only referred to and must outlive this object.
struct Statement {
    const TaxForm& form;
    bool withheld;
};

// Every finding here bars e-filing, never becomes the stored reason, and says where the forms are entered.
void auditCheck1099GTopic(const Context& c, bool present, const std::string& text) {
    c.checks.report({kAuditEFileCheck, kAuditMsgError, kSuffixNone, true}, present, kNullFieldID,
                    text +
                        " To access this information, close Error Check, click Take Me To..., scroll to the "
                        "Income section, go to the State Refund and Unemployment Benefits (1099-G) topic, "
                        "and make the necessary changes.");
}

// A separate return leaves out the spouse's statements.
std::vector<Statement> statementsOfTheReturn(const Context& c) {
    std::vector<Statement> statements;
    for (const TaxFormPtr& copy : c.auditor.federalReturn->getForms(kFormID_Fed1099G)) {
        // Only a separate return drops statements here. On any other filing status both spouses'
        // copies go through the checks.
        if (c.filesSeparately && !Fed1099G::isTaxpayers(*copy)) continue;
        statements.push_back({*copy, c.auditor.hasStateTaxWithheld(copy)});
    }
    return statements;
}

// Goes through the federal copies itself, since it has to tell the spouses apart. Copies without
// state withholding do not count towards a limit, nor do the spouse's on a separate return.
void checkNumberOfCopies(const Context& c, Form1099GLimits limits) {
    int taxpayers = 0;
    int spouses = 0;
    for (const TaxFormPtr& copy : c.auditor.federalReturn->getForms(kFormID_Fed1099G)) {
        if (!c.auditor.hasStateTaxWithheld(copy)) continue;
        if (Fed1099G::isTaxpayers(*copy)) {
            ++taxpayers;
        } else if (!c.filesSeparately) {
            ++spouses;
        }
    }
    // The limits per spouse work only as a pair: a zero in either switches both off. With 2 and 2,
    // three copies of the taxpayer's exceed the limit even if the spouse has none.
    const bool overOwnLimit = limits.taxpayer != 0 && limits.spouse != 0 &&
                              (taxpayers > limits.taxpayer || spouses > limits.spouse);
    // A total of 0 means no joint limit. With a total of 10, six and five copies make 11 and are
    // too many.
    const bool overTotalLimit = limits.total > 0 && taxpayers + spouses > limits.total;
    auditCheck1099GTopic(c, overOwnLimit || overTotalLimit,
                         format("You have %d copies of the federal 1099G which exceeds the amount allowed by "
                                "%s for electronic filing. You will have to file your %s return by paper.",
                                taxpayers + spouses, c.stateName.c_str(), c.stateName.c_str()));
}

void checkNamesAndAddresses(const Context& c, const Statement& s) {
    // Each blank field makes its own finding, so a statement with nothing filled in but its
    // withholding brings one for every entry of the table.
    for (const auto& [field, name] : kRequiredWithWithholding) {
        auditCheck1099GTopic(
            c, s.withheld && s.form.isNull(field),
            format("To electronically file your %s tax return complete the %s on federal form 1099G.",
                   c.stateName.c_str(), name));
    }
}

// One finding covers the statement however many of its amounts are negative. Zero passes, although
// the message asks for positive entries.
void checkNoAmountIsNegative(const Context& c, const Statement& s) {
    const bool negative =
        std::ranges::any_of(kNeverNegative, [&](FieldID amount) { return wholeDollars(s.form, amount) < 0; });
    auditCheck1099GTopic(c, s.withheld && negative,
                         format("To electronically file your %s tax return all entries on your federal form "
                                "1099G must be positive.",
                                c.stateName.c_str()));
}

// A blank state code differs from the abbreviation as well, so withholding without a state is also
// reported here. The comparison is exact, without regard for spelling variants such as lower case.
void checkWithheldForThisState(const Context& c, const Statement& s) {
    auditCheck1099GTopic(
        c, s.withheld && s.form.text(Fed1099G::stateCode) != c.auditor.stateReturn->getAbbreviation(),
        format("You cannot electronically file your state return because you have taxes paid to a state "
               "other than %s on your federal 1099G",
               c.stateName.c_str()));
}

// Makes numbers comparable however they were typed: "12-3456789" and "12 3456789" both become
// "123456789".
std::string withoutSeparators(const std::string& number) {
    return Utils::removeChars(Utils::removeChars(number, ' '), '-');
}

void checkPayerIsNotRecipient(const Context& c, const Statement& s) {
    const std::string payer = withoutSeparators(s.form.text(Fed1099G::payerID));
    const std::string recipient = withoutSeparators(s.form.text(Fed1099G::recipientSSN));
    // Without the test for an empty payer ID, a statement with both numbers blank would count as a
    // match.
    auditCheck1099GTopic(c, s.withheld && !payer.empty() && Utils::equalsIgnoringCase(payer, recipient),
                         "The payer's employer identification number (EIN) cannot match the recipient's "
                         "Social Security number on federal form 1099G.");
}

// The required flag carries the caller's decision: audit1099GEFile takes it from the table of
// return types, while audit1099GWithholding passes true once its bit is set.
void checkStateIsNamed(const Context& c, const Statement& s, bool required) {
    auditCheck1099GTopic(
        c,
        required && s.form.gtZero(Fed1099G::unemployment) && s.form.gtZero(Fed1099G::stateTaxWithheld) &&
            s.form.isNull(Fed1099G::stateCode),
        format("You have entered unemployment compensation and state tax withholding on copy %d of your form "
               "1099-G without entering the state name on line %s of the form.",
               s.form.getCopyNumber(),
               c.auditor.federalReturn->getLineID(kFormID_Fed1099G, Fed1099G::stateCode).c_str()));
}

// The counterpart of checkStateIsNamed for a statement whose unemployment compensation is zero:
// there the withholding has nothing that it could have been taken from.
void checkWithholdingHasUnemployment(const Context& c, const Statement& s, bool required) {
    auditCheck1099GTopic(
        c, required && s.form.getIN(Fed1099G::unemployment) == 0 && s.form.gtZero(Fed1099G::stateTaxWithheld),
        format("You have entered state withholding on copy %d of your form 1099-G without any unemployment "
               "compensation.",
               s.form.getCopyNumber()));
}

void checkWithholdingWithinUnemployment(const Context& c, const Statement& s) {
    // Compares the exact cents, not whole dollars, and lets equal amounts pass: 500.01 withheld
    // from 500.00 is reported, 500.00 is not. It does not depend on the withheld flag.
    auditCheck1099GTopic(c, s.form.getIR(Fed1099G::unemployment) < s.form.getIR(Fed1099G::stateTaxWithheld),
                         format("You have entered state withholding on copy %d of your form 1099-G which "
                                "exceeds your unemployment compensation.",
                                s.form.getCopyNumber()));
}

// Here it is unemployment compensation, not withholding, that calls for the entry, and only on a
// statement that names this state. Upper and lower case count as the same.
void checkPayerPhone(const Context& c, const Statement& s) {
    const bool ofThisState =
        Utils::equalsIgnoringCase(s.form.text(Fed1099G::stateCode), c.auditor.stateReturn->getAbbreviation());
    auditCheck1099GTopic(
        c, s.form.gtZero(Fed1099G::unemployment) && s.form.isNull(Fed1099G::payerPhone) && ofThisState,
        "To efile your state return, complete the payer's telephone number on federal form 1099G.");
}

void checkPayerID(const Context& c, const Statement& s) {
    auditCheck1099GTopic(
        c, s.withheld && s.form.isNull(Fed1099G::payerID),
        format("To electronically file your %s tax return complete the payer's ID on the federal form 1099G.",
               c.stateName.c_str()));
}

}  // namespace

// Tests for a nonzero amount, not a positive one. Negative withholding thus counts as withheld,
// and checkNoAmountIsNegative gets to report it.
bool StateTaxFormAuditor::hasStateTaxWithheld(TaxFormPtr form1099G) {
    return wholeDollars(*form1099G, Fed1099G::stateTaxWithheld) != 0;
}

// The fixed set of checks for e-filing. The number of copies is judged once for the whole return;
// the rest is judged statement by statement, so the findings about one copy stay together.
void StateTaxFormAuditor::audit1099GEFile(HelpID help, TopicID topic, bool, bool skipOtherState,
                                          Form1099GLimits limits) {
    const Context c(*this, help, topic);
    // Return type 7 is in the table and turns the two matching checks on; type 9 is not, and for
    // it they run with their finding absent.
    const bool matchWithholding =
        std::ranges::count(kReturnsMatchingWithholding, static_cast<int>(stateReturn->getReturnType())) > 0;

    checkNumberOfCopies(c, limits);
    for (const Statement& statement : statementsOfTheReturn(c)) {
        checkNamesAndAddresses(c, statement);
        checkNoAmountIsNegative(c, statement);
        if (!skipOtherState) checkWithheldForThisState(c, statement);
        checkPayerIsNotRecipient(c, statement);
        checkStateIsNamed(c, statement, matchWithholding);
        checkWithholdingHasUnemployment(c, statement, matchWithholding);
    }
}

// The caller picks the checks by bits, each independent of the others. The table of return types
// is not consulted: setting a bit is itself the demand, so true is passed as the required flag.
void StateTaxFormAuditor::audit1099GWithholding(HelpID help, TopicID topic, bool, int checks) {
    const Context c(*this, help, topic);
    for (const Statement& statement : statementsOfTheReturn(c)) {
        if (checks & k1099GPayerIDIsRecipients) checkPayerIsNotRecipient(c, statement);
        if (checks & k1099GStateNameMissing) checkStateIsNamed(c, statement, true);
        if (checks & k1099GWithholdingWithoutUnemployment) {
            checkWithholdingHasUnemployment(c, statement, true);
        }
        if (checks & k1099GWithholdingAboveUnemployment) checkWithholdingWithinUnemployment(c, statement);
        if (checks & k1099GPayerPhoneMissing) checkPayerPhone(c, statement);
        if (checks & k1099GPayerIDMissing) checkPayerID(c, statement);
    }
}

}  // namespace StateAuditMgmt
