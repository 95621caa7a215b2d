/*
 * Checks the legal residence questionnaire for answers that call for a further entry which is
 * still blank. auditLegalResidence first reads whether the questionnaire applies and makes each
 * later check depend on that, so nothing is raised otherwise. Simple pairs of question and entry
 * run from a table, while questions that depend on one another are written out below it.
 */
#include "catalogue/state/LegalResidence.h"

#include <algorithm>

#include "audit/wisconsin/FormAudit.h"

namespace WIAuditMgmt {
namespace {

using namespace LegalResidence;

// A question whose Yes calls for a further entry.
struct FollowUp {
    FieldID question;
    FieldID entry;
    const char* text;
};

// Each row is checked in the same way, so a new question with a single entry needs just a row.
// disposedOfHome stays out because its answer also decides whether an explanation is due.
constexpr FollowUp kFollowUps[] = {
    {familyMoved, familyMovedDate,
     "Date when your spouse and children (if any) moved to your new state of legal residence"},
    {registeredToVote, registeredToVoteDate, "Date you registered to vote"},
    {purchasedHome, purchasedHomeDate, "Date you purchased a home"},
    {obtainedLicense, obtainedLicenseDate, "Date you obtained a driver's license"},
    {registeredVehicle, registeredVehicleDate, "Date you registered an auto or other vehicle"},
    {filedResidentReturns, filedResidentReturnsYears, "Years you filed a resident income tax return"},
    {workedInWisconsin, workedInWisconsinDate, "Date you performed services for income in Wisconsin"},
    {purchasedPlates, purchasedPlatesDate, "Date you purchased Wisconsin auto license plates"},
    {renewedLicense, renewedLicenseDate, "Date you renewed a Wisconsin driver's license"},
    {votedInWisconsin, votedInWisconsinDate, "Date you voted in Wisconsin, in person or by absentee ballot"},
    {attendedSchools, attendedSchoolsDate, "Date you attended or sent your children to Wisconsin schools"},
    {sportingLicense, sportingLicenseDate,
     "Date you purchased a Wisconsin resident hunting, fishing, or trapping license"},
};

// A filer who has kept any of these has to explain why.
constexpr FieldID kTiesToWisconsin[] = {
    workedInWisconsin, purchasedPlates,    renewedLicense, votedInWisconsin,    attendedSchools,
    sportingLicense,   listedForInsurance, listedInWill,   listedInProceedings, tradeLicense};

}  // namespace

// Reads copy 1 of the form whichever copy is being audited. Case is ignored, and a blank answer
// counts as not Yes.
bool WITaxFormAuditor::isLegalResidenceAnswerYes(const FieldID& question) const {
    return Utils::equalsIgnoringCase(wiTaxReturn->view(kFormID_WILegalResidence).text(question), "Yes");
}

void WITaxFormAuditor::auditLegalResidence(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    const bool applies = c.form.xMarked(appliesYes);
    // Folds the applies test into every question asked through it, so the checks below need not
    // repeat it.
    const auto yes = [&](FieldID question) { return applies && isLegalResidenceAnswerYes(question); };

    c.require(kAuditErrorCheck, applies && c.form.xMarked(movedIn), formerState,
              "state you changed your legal residence from");
    c.missing(kAuditErrorCheck, applies && c.form.anyYes({movedAway, movedBack}) && c.form.isNull(moveDate),
              moveDate, "Date you moved from Wisconsin");
    // Two entries belong to this question, so one message covers either gap and points to the
    // question itself.
    c.missing(
        kAuditErrorCheck,
        yes(establishedResidence) && (c.first.noSigValue(newState) || c.first.noSigValue(newResidenceDate)),
        establishedResidence, "State and/or date you established a legal residence in another state");
    for (const FollowUp& followUp : kFollowUps) {
        c.require(kAuditErrorCheck, yes(followUp.question), followUp.entry, followUp.text);
    }
    // A single Yes among the ties is enough, and several still ask for one explanation.
    c.require(kAuditErrorCheck, std::ranges::any_of(kTiesToWisconsin, yes), tiesExplanation, "explanation");
    c.require(kAuditErrorCheck, yes(disposedOfHome), disposedOfHomeDate,
              "Date you disposed of your Wisconsin property");
    // An owned home needs a reason unless it was disposed of. With ownedHome Yes and
    // disposedOfHome blank, the explanation is required and the date is not.
    c.require(kAuditErrorCheck, yes(ownedHome) && !yes(disposedOfHome), disposedOfHomeWhyNot,
              "Explanation why you have not disposed of property");
}

}  // namespace WIAuditMgmt
