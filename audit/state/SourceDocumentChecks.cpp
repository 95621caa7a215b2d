// What e-filing a state return demands of the federal statements of income. Each state picks its checks.
#include <string>

#include "audit/state/FormChecks.h"
#include "audit/state/SourceDocuments.h"
#include "audit/state/StateName.h"
#include "catalogue/federal/PersonalInformation.h"
#include "host/utils/Rounding.h"
#include "host/utils/Text.h"

namespace StateAuditMgmt {
namespace {

using DataMgmt::TaxForm;
using DataMgmt::TaxFormPtr;
using Utils::equalsIgnoringCase;
using Utils::format;
using Utils::kCentsPerDollar;

// The share of an amount from which Virginia refuses its withholding.
constexpr double kQuarter = 0.25;

// Has the same kind and type as kStateRefusal and differs from it only in carrying no suffix.
constexpr Reporting kRefusal{kAuditEFileRefusal, kAuditMsgError, kSuffixNone, true};
// Bars e-filing too, but never becomes the stored reason.
constexpr Reporting kIneligible{kAuditEFileCheck, kAuditMsgError, kSuffixGoBackFAQ, true};

// What each check needs to know about the run, passed by reference throughout. It owns nothing:
// the name and the abbreviation are borrowed, so the strings behind them must live as long as the
// context does.
struct Context {
    StateTaxFormAuditor& auditor;
    DataMgmt::TaxReturn& federal;
    HelpID help;
    TopicID topic;
    // Turns findings that go through refuseOrNote, and those about name suffixes, from refusals
    // into notes. The other checks ignore it.
    bool asNotes;
    const char* stateName;
    std::string_view state;

    // Codes are compared without regard to case, so "ny" on a statement matches a New York return.
    bool isThisState(std::string_view code) const { return equalsIgnoringCase(code, state); }
    bool stateIsOneOf(std::initializer_list<std::string_view> codes) const {
        return Utils::isOneOfIgnoringCase(state, codes);
    }

    FormChecks on(FormID form, CopyNumber copy) const { return {auditor, form, copy, help, topic}; }
    FormChecks onReturn() const { return on(kNullFormID, 1); }

    // Replaces the caller's help with the page on going back to the federal interview, because
    // that is where the statement has to be corrected.
    void refuse(bool present, const std::string& text) const {
        FormChecks(auditor, kNullFormID, 1, AuditMgmt::kStateAudit_HowToGoBackToFedInterview, topic)
            .report(kRefusal, present, kNullFieldID, text);
    }
    // Called only once a problem is known, hence the fixed true. A note is placed on the
    // statement's own form, copy and field; a refusal drops the field and relies on its text to
    // name the copy.
    void refuseOrNote(const TaxForm& statement, FieldID field, const std::string& text) const {
        if (asNotes) {
            on(statement.getTypeID(), statement.getCopyNumber()).note(kAuditEFileCheck, true, field, text);
        } else {
            refuse(true, text);
        }
    }
};

// Decides for two checks, missing data and the withholding ratio, whether Forms 1099-G are looked
// at for this state at all.
bool stateChecks1099G(const Context& c) {
    return c.stateIsOneOf({"CT", "ME", "MD", "MA", "OR", "SC", "IL", "CA", "IA", "NE", "MI",
                           "MT", "CO", "KS", "AR", "ID", "IN", "KY", "NC", "PA", "UT", "WV"});
}

// The list for Form 1099-G is narrower than that of stateChecks1099G: CT, ME, MD, MA, SC and IL
// are checked for missing data but do not refuse full withholding. For a document other than these
// two forms, the answer is true for every state.
bool stateRefusesFullWithholding(const Context& c, FormID form) {
    if (form == kFormID_Fed1099R) return c.stateIsOneOf({"IL", "CT"});
    if (form == kFormID_Fed1099G) {
        return c.stateIsOneOf(
            {"CA", "IA", "NE", "MI", "MT", "CO", "KS", "AR", "ID", "IN", "KY", "NC", "OR", "PA", "UT", "WV"});
    }
    return true;
}

// A form added here must have at least two state lines, because checkDuplicateStates reads the
// first two without testing how many there are.
bool stateRefusesDuplicateLines(const Context& c, FormID form) {
    return (form == kFormID_FedW2 && c.stateIsOneOf({"IL", "MD"})) ||
           (form == kFormID_Fed1099R && c.stateIsOneOf({"IL", "MA"}));
}

// The sentences that close most findings about a statement.
std::string paperOrCorrect(const Context& c, const SourceDocument& document,
                           const std::string& whatToCorrect = "information") {
    // Starts with a space, since it is appended to the sentence that names the problem.
    return format(
        " If this is correct, you must file your return on paper. To e-file your %s return, you will need to "
        "go back to the federal interview to form %s and correct your state %s",
        c.stateName, document.name, whatToCorrect.c_str());
}

void checkNameSuffix(const Context& c, FieldID field, const char* filer) {
    const std::string& suffix = c.federal.view(kFormID_FedInfo).text(field);
    // A filer without a suffix has nothing to report under either rule.
    if (suffix.empty()) return;

    std::string text;
    // These two states refuse any suffix, so the list of permitted ones does not matter to them:
    // "JR" is refused for MD but accepted for a state outside this pair, where "PhD" would be
    // refused.
    if (c.stateIsOneOf({"MD", "SC"})) {
        text = format(
            "%s does not allow returns with a suffix or title in %s name to be filed electronically. To "
            "e-file your %s return, you will need to go back to the federal interview and remove your suffix "
            "or title",
            c.stateName, filer, c.stateName);
    } else if (!Utils::isOneOfIgnoringCase(suffix, {"JR", "SR", "II", "III", "IV", "V", "VI"})) {
        text = format(
            "%s suffix must only be one of the following: JR, SR, II, III, IV, V, VI. To e-file your %s "
            "return, you will need to go back to the federal interview and remove your suffix",
            filer, c.stateName);
    } else {
        return;
    }

    // A note can point at the suffix field on the federal information form. The refusal names no
    // form or field, and its kind keeps it from becoming the stored reason.
    if (c.asNotes) {
        c.on(kFormID_FedInfo, 1).note(kAuditEFileCheck, true, field, text);
    } else {
        c.onReturn().report(kIneligible, true, kNullFieldID, text);
    }
}

void checkNameSuffixes(const Context& c) {
    checkNameSuffix(c, FedInfo::taxpayerSuffix, "Taxpayer");
    // The spouse's suffix counts on a separate return as well as on a joint one. With any other
    // status it is not read, even if something is still entered there.
    const DataMgmt::FilingStatus status = c.federal.getFilingStatus();
    if (status == DataMgmt::kMarriedJointly || status == DataMgmt::kMarriedSeparately) {
        checkNameSuffix(c, FedInfo::spouseSuffix, "Spouse");
    }
}

void checkNo1099GWithholding(const Context& c) {
    // The test takes one figure for all copies, so the return gets a single finding and the text
    // names no copy.
    c.onReturn().report(
        kIneligible, c.federal.getAllCopies(kFormID_Fed1099G, Fed1099G::stateTaxWithheld) > 0, kNullFieldID,
        format("You're not eligible to e-file your %s return if you have state withholdings on a 1099-G.",
               c.stateName));
}

void checkNo1099GUnemployment(const Context& c) {
    // Any positive compensation is enough here, whether or not state tax was withheld from it.
    c.onReturn().report(kIneligible, c.federal.getAllCopies(kFormID_Fed1099G, Fed1099G::unemployment) > 0,
                        kNullFieldID,
                        format("You're not eligible to e-file your %s return if you are reporting "
                               "Unemployment Compensation on a 1099-G.",
                               c.stateName));
}

// Both must be on the same line: this state's code and a positive tax. Withholding for another
// state does not count, even on the same statement.
bool withholdsForThisState(const Context& c, const TaxForm& statement, const StateLine& line) {
    return c.isThisState(statement.text(line.state)) && statement.gtZero(line.stateTax);
}

void checkEmployerStateIDs(const Context& c) {
    for (const TaxFormPtr& w2 : c.federal.getForms(kFormID_FedW2)) {
        // The text names the copy but not the line, so it is built once and shared by all lines of
        // the copy.
        const std::string text = format(
            "The \"Employer State Tax ID #\" is missing from Box 15 on copy %d of your Form W-2. If this is "
            "correct, you must file on paper. Otherwise, to e-file your state return, you will need to go "
            "back to the federal interview to the Form W-2  and correct your state W-2 information.",
            w2->getCopyNumber());
        for (const StateLine& line : kW2Lines) {
            // A missing ID matters only on a line with tax withheld for this state. Two such lines
            // on one form make two refusals with the same text.
            c.refuse(withholdsForThisState(c, *w2, line) && w2->isNull(line.employerID), text);
        }
    }
}

void checkNo1099MiscWithholding(const Context& c) {
    for (const TaxFormPtr& statement : c.federal.getForms(kFormID_Fed1099Misc)) {
        for (const StateLine& line : k1099MiscLines) {
            // Uses the refusing kind, as Context::refuse does, but goes through onReturn and so
            // keeps the help that the caller passed in. There is no entry that would cure this
            // finding, only the absence of withholding.
            c.onReturn().report(
                kRefusal, withholdsForThisState(c, *statement, line), kNullFieldID,
                format("You are not eligible to electronically file your %s return because you have reported "
                       "state tax withheld on copy %d on your form 1099-MISC on the %s line.",
                       c.stateName, statement->getCopyNumber(), line.ordinal));
        }
    }
}

void checkWagesOfAtLeastOneDollar(const Context& c) {
    for (const TaxFormPtr& w2 : c.federal.getForms(kFormID_FedW2)) {
        // The amount is in cents: wages of 0.99 are 99 and refused, while 1.00 passes. Zero wages
        // are refused too.
        c.refuse(w2->getIR(FedW2::wages) < kCentsPerDollar,
                 format("%s does not allow electronic filing if the amount of federal wages in box 1 of your "
                        "Form W-2 is less than $1. See federal Form W-2, copy %d.To e-file your %s return, "
                        "you will need to go back to the federal interview to the Form W-2 and correct your "
                        "state W-2 information.",
                        c.stateName, w2->getCopyNumber(), c.stateName));
    }
}

// What a Form 1099-G lacks, as a phrase; empty when it is complete.
std::string missingFrom1099G(const TaxForm& statement) {
    std::string missing;
    // Joins the items with "and" only from the second one on. A statement without a payer ID and
    // with withholding but no compensation gives "Payer Name and/or Payer ID and state wage".
    const auto add = [&](const char* item) { missing.append(missing.empty() ? "" : " and ").append(item); };
    if (statement.isNull(Fed1099G::payerName) || statement.isNull(Fed1099G::payerID)) {
        add("Payer Name and/or Payer ID");
    }
    // Compensation decides which of the next two items can apply, so they are never both added and
    // the phrase has at most two parts.
    const bool hasUnemployment = statement.gtZero(Fed1099G::unemployment);
    if (hasUnemployment && statement.isNull(Fed1099G::stateCode)) add("state name");
    if (!hasUnemployment && statement.gtZero(Fed1099G::stateTaxWithheld)) add("state wage");
    return missing;
}

// The sentence that says what a state line lacks; empty when it is complete.
std::string incompleteStateData(const Context& c, const SourceDocument& document, const TaxForm& statement,
                                const StateLine& line) {
    // Each case below belongs to a different form, so a line has at most one problem. No case is
    // for Form W-2, which therefore comes out as complete.
    const int copy = statement.getCopyNumber();
    const bool noState = statement.isNull(line.state);
    if (document.form == kFormID_Fed1099R && noState && statement.gtZero(line.amount)) {
        return format(
            "You have entered state distribution, but did not enter the state name on the %s line on copy %d "
            "of your form (%s).",
            line.ordinal, copy, document.name);
    }
    if (document.form == kFormID_FedW2G && noState && statement.gtZero(line.stateTax)) {
        return format(
            "You have entered state taxes withheld, but did not enter a state name on copy %d of your form "
            "(%s).",
            copy, document.name);
    }
    // This case does not look at the line, so its answer is the same for every line of the
    // statement.
    if (document.form == kFormID_Fed1099G && stateChecks1099G(c)) {
        if (const std::string missing = missingFrom1099G(statement); !missing.empty()) {
            return format("You are missing %s on copy %d of your form (%s).", missing.c_str(), copy,
                          document.name);
        }
    }
    return {};
}

void checkStateDataComplete(const Context& c, const SourceDocument& document, const TaxForm& statement) {
    for (const StateLine& line : document.lines) {
        const std::string problem = incompleteStateData(c, document, statement, line);
        // The finding is placed on the line's amount, also when it is the state name that is
        // missing.
        if (!problem.empty()) c.refuseOrNote(statement, line.amount, problem + paperOrCorrect(c, document));
    }
}

// Looks for a state that appears on two lines of one statement. The first two lines are compared
// with each other for any state; after them, only repeats of this return's state are searched for.
void checkDuplicateStates(const Context& c, const SourceDocument& document, const TaxForm& statement) {
    // Leaving here for other forms also protects the fixed indexes 0 and 1 below, which need two
    // lines to exist.
    if (!stateRefusesDuplicateLines(c, document.form)) return;
    const std::string text =
        (document.form == kFormID_FedW2
             ? format("There are two or more state tax withholdings in Box 16 for the same state postal "
                      "abbreviation on a single Form (%s Copy %d).",
                      document.name, statement.getCopyNumber())
             : format("You may not enter two state withholdings for the same state postal abbreviation on a "
                      "single form (%s Copy %d).",
                      document.name, statement.getCopyNumber())) +
        paperOrCorrect(c, document);

    // Views, not copies, so that the loop below can point them at later lines. They rely on the
    // statement's texts staying unchanged until the method ends.
    std::string_view first = statement.text(document.lines[0].state);
    std::string_view second = statement.text(document.lines[1].state);
    // Two blank codes are equal but mean that nothing was entered, so they are no duplicate.
    if (!first.empty() && equalsIgnoringCase(first, second)) {
        c.refuseOrNote(statement, document.lines[1].state, text);
    }
    // On the later lines only this state counts. They are looked at only while the first two differ, so a
    // statement is reported once, and not at all when those two are empty.
    for (const StateLine& line : document.lines.subspan(2)) {
        const std::string& later = statement.text(line.state);
        // For an IL return with lines WI, OH, IL, IL, the third line replaces WI as first, and the
        // fourth then matches it, becomes second and makes the pair equal. With IL, WI, IL, the
        // third line matches first at once. Any further line is skipped once the pair is equal.
        if (equalsIgnoringCase(first, second) || !c.isThisState(later)) continue;
        (equalsIgnoringCase(first, later) ? second : first) = later;
        // A repeat found on these lines is a refusal even when the caller asked for notes.
        if (equalsIgnoringCase(first, second)) c.refuse(true, text);
    }
}

// The W-2 wording points to the box on the form, while the other documents are told apart by the
// ordinal of the state line.
std::string invalidLocalityText(const SourceDocument& document, int copy, const StateLine& line) {
    if (document.form == kFormID_FedW2) {
        return format(
            "The locality name in Box 20 of your W-2, copy %d, is invalid. To correct this entry, you'll "
            "need to go back to the %s topic in the federal interview. ",
            copy, document.name);
    }
    return format(
        "You have entered an invalid locality name on the %s line of your state data on copy %d your form "
        "(%s).",
        line.ordinal, copy, document.name);
}

// Used when the locality is blank although local tax was withheld; a name that is filled in but
// not accepted gets invalidLocalityText instead.
std::string missingLocalityText(const SourceDocument& document, int copy, const StateLine& line) {
    if (document.form == kFormID_FedW2) {
        return format(
            "You have entered local tax withholding in Box 19 but did not enter the locality name in Box 20 "
            "of your state data on copy %d of your form (%s).",
            copy, document.name);
    }
    return format(
        "You have entered local tax withholding, but did not enter the locality name on the %s line of your "
        "state data on copy %d your form (%s).",
        line.ordinal, copy, document.name);
}

void checkNewYorkLocalities(const Context& c, const SourceDocument& document, const TaxForm& statement) {
    // The rule applies to New York returns only, so a caller can set the locality bit for any
    // state without effect elsewhere.
    if (!c.isThisState("NY")) return;
    for (const StateLine& line : document.lines) {
        // Passes over documents that have no field for a locality, and lines that belong to
        // another state.
        if (line.locality.isNull() || !c.isThisState(statement.text(line.state))) continue;
        const std::string& locality = statement.text(line.locality);
        if (Utils::isOneOfIgnoringCase(locality, {"NYC", "Yonkers"})) continue;
        // A blank locality is a problem only when local tax was withheld. A name outside the
        // accepted two, such as "Albany", is reported even without local tax.
        if (locality.empty() && !statement.gtZero(line.localTax)) continue;

        const int copy = statement.getCopyNumber();
        const std::string problem = locality.empty() ? missingLocalityText(document, copy, line)
                                                     : invalidLocalityText(document, copy, line);
        // For Form W-2 the finding is placed on the same field whichever line it came from; for
        // the other documents it is placed on the line's own locality.
        c.refuseOrNote(statement, document.form == kFormID_FedW2 ? FedW2::state1Locality : line.locality,
                       problem + format(" Please open your Federal %s form and use \"NYC\" for New York City "
                                        "and \"Yonkers\" for Yonkers",
                                        document.name));
    }
}

// One state line's withholding, and the amount that it was taken from, in dollars.
struct Withholding {
    // The copy and the ordinal serve only the wording of the finding; the decision rests on the
    // two amounts.
    int copy;
    const char* ordinal;
    double tax;
    double amount;
};

std::string quarterWithheldText(const Context& c, const SourceDocument& document, const Withholding& w) {
    // Passes its own phrase for what to correct, so that the closing sentence repeats the
    // document's name instead of the plain default.
    const std::string closing = paperOrCorrect(c, document, format("%s information.", document.name));
    if (document.form == kFormID_FedW2) {
        return format(
                   "Your state tax withholding amount (%.2f) in Box 17 equals or exceeds twenty-five percent "
                   "of your %s amount (%.2f) in Box 16 on copy %d of your form (%s).",
                   w.tax, document.amountName, w.amount, w.copy, document.name) +
               closing;
    }
    return format(
               "Your %s state withholding amount (%.2f) equals or exceeds twenty-five percent of your %s "
               "amount (%.2f) on copy %d of your form (%s).",
               w.ordinal, w.tax, document.amountName, w.amount, w.copy, document.name) +
           closing;
}

std::string allWithheldText(const Context& c, const SourceDocument& document, const Withholding& w) {
    const std::string closing = paperOrCorrect(c, document);
    // Form W-2 has a fixed wording, "state wage", while the other documents insert the name of
    // their own amount.
    if (document.form == kFormID_FedW2) {
        return format(
                   "Your state tax withholding amount (%.2f) in box 17 equals or exceeds your state wage "
                   "amount (%.2f) on copy %d in box 16 of your form (%s).",
                   w.tax, w.amount, w.copy, document.name) +
               closing;
    }
    return format(
               "Your %s state withholding amount (%.2f) equals or exceeds your %s amount (%.2f) on copy %d "
               "of your form (%s).",
               w.ordinal, w.tax, document.amountName, w.amount, w.copy, document.name) +
           closing;
}

// Whichever state a line is for.
void checkWithholdingRatio(const Context& c, const SourceDocument& document, const TaxForm& statement) {
    // Virginia is not among the states of stateChecks1099G, so its twenty-five percent rule below
    // never reaches a Form 1099-G.
    if (document.form == kFormID_Fed1099G && !stateChecks1099G(c)) return;
    for (const StateLine& line : document.lines) {
        // On Form 1099-R the tax is measured against the gross distribution of the whole
        // statement, not the line's own amount. The finding is still placed on the line's amount.
        const FieldID amount = document.form == kFormID_Fed1099R ? Fed1099R::grossDistribution : line.amount;
        const Withholding w{statement.getCopyNumber(), line.ordinal,
                            statement.getIR(line.stateTax) / kCentsPerDollar,
                            statement.getIR(amount) / kCentsPerDollar};
        // An unused line has zero tax and zero amount, and since zero is at least zero, both
        // comparisons below would report it.
        if (w.tax == 0 && w.amount == 0) continue;

        if (c.isThisState("va")) {
            // Equality is enough: with an amount of 1000.00, a tax of 250.00 is refused and 249.99
            // passes. Any positive tax on a zero amount is refused too.
            if (w.tax >= kQuarter * w.amount) {
                c.refuseOrNote(statement, line.amount, quarterWithheldText(c, document, w));
            }
        } else if (w.tax >= w.amount && stateRefusesFullWithholding(c, document.form)) {
            // Reached by every state but Virginia. Tax equal to the amount already counts: 1000.00
            // withheld from 1000.00 is reported, 999.99 is not.
            c.refuseOrNote(statement, line.amount, allWithheldText(c, document, w));
        }
    }
}

using StatementCheck = void(const Context&, const SourceDocument&, const TaxForm&);

// Runs one check over every federal copy of the document, including the spouse's, since the filing
// status is not considered here.
void checkEachCopy(const Context& c, const SourceDocument& document, StatementCheck& check) {
    for (const TaxFormPtr& statement : c.federal.getForms(document.form)) check(c, document, *statement);
}

}  // namespace

void StateTaxFormAuditor::auditFederalSourceDocs(HelpID help, TopicID topic, bool, const FormID&,
                                                 std::uint16_t checks, bool asNotes) {
    // Must stay a named local: the context keeps only a pointer to its characters, and all the
    // checks below format their texts with it.
    const std::string stateName = stateNameOf(*stateReturn);
    const Context c{
        *this, *federalReturn, help, topic, asNotes, stateName.c_str(), stateReturn->getAbbreviation()};

    // The checks up to the loop each deal with one fixed form or with the filers' names, so they
    // run once. Each bit works alone, and a call with no bit set reports nothing.
    if (checks & kSrcDocNameSuffix) checkNameSuffixes(c);
    if (checks & kSrcDoc1099GStateWithholding) checkNo1099GWithholding(c);
    if (checks & kSrcDoc1099GUnemployment) checkNo1099GUnemployment(c);
    if (checks & kSrcDocW2EmployerStateID) checkEmployerStateIDs(c);
    if (checks & kSrcDoc1099MiscStateWithholding) checkNo1099MiscWithholding(c);
    if (checks & kSrcDocW2WagesUnderOneDollar) checkWagesOfAtLeastOneDollar(c);

    // Findings are grouped by document first, then by check, then by copy: all copies of one form
    // pass through a check before the next check starts. A check that does not concern a document
    // returns early or finds nothing, so the loop needs no exceptions.
    for (const SourceDocument& document : kSourceDocuments) {
        if (checks & kSrcDocStateDataComplete) checkEachCopy(c, document, checkStateDataComplete);
        if (checks & kSrcDocDuplicateState) checkEachCopy(c, document, checkDuplicateStates);
        if (checks & kSrcDocLocality) checkEachCopy(c, document, checkNewYorkLocalities);
        if (checks & kSrcDocWithholdingRatio) checkEachCopy(c, document, checkWithholdingRatio);
    }
}

}  // namespace StateAuditMgmt
