/*
 * Keeps the residence questionnaire consistent: answers are brought to a uniform Yes or No, and
 * each answer decides which follow-up fields are enabled. The calculation fills the header,
 * settles whether the questionnaire applies, clears the answers if it doesn't, and then goes
 * through five groups of questions. The groups share no state but the form itself. Within a group,
 * an answer has to be normalized before the fields that hang on it are enabled.
 */
#include "catalogue/state/LegalResidence.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "wicalc/FormContext.h"

namespace WICalculationMgmt {
namespace {

using namespace LegalResidence;

constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";
constexpr std::string_view kUnanswered;
// The match is exact, so a spelling that isn't listed, such as "yES", is treated like any other
// unknown text.
constexpr std::array<std::string_view, 5> kYesSpellings{"Y", "y", "YES", "Yes", "yes"};
constexpr std::array<std::string_view, 5> kNoSpellings{"N", "n", "NO", "No", "no"};

// A question with two follow-ups, of which one is called for at a time: `when` after a Yes,
// `whyNot` after a No.
struct NewStateTie {
    FieldID answer;
    FieldID when;
    FieldID whyNot;
};

constexpr std::array<NewStateTie, 5> kNewStateTies{{
    {registeredToVote, registeredToVoteDate, registeredToVoteWhyNot},
    {purchasedHome, purchasedHomeDate, purchasedHomeWhyNot},
    {obtainedLicense, obtainedLicenseDate, obtainedLicenseWhyNot},
    {registeredVehicle, registeredVehicleDate, registeredVehicleWhyNot},
    {filedResidentReturns, filedResidentReturnsYears, filedResidentReturnsWhyNot},
}};

// Rewrites a typed answer as "Yes" or "No", and any other text as `otherwise`. True when it then reads yes.
bool normalizeYesNo(TaxForm& form, FieldID answer, std::string_view otherwise = kNo) {
    const auto isSpelled = [&](const auto& spellings) {
        return std::find(spellings.begin(), spellings.end(), form.text(answer)) != spellings.end();
    };
    if (isSpelled(kYesSpellings)) {
        form.assignText(answer, kYes);
    } else {
        form.assignText(answer, isSpelled(kNoSpellings) ? kNo : otherwise);
    }
    // Reads the field again instead of remembering the match, so a Yes that came from `otherwise`
    // counts as well.
    return WITaxReturnCalcEngine::isYesText(form, answer);
}

// A question whose answer is No unless the filer says otherwise, and whose Yes calls for details.
bool ask(TaxForm& form, FieldID answer, DataMgmt::FieldList details) {
    const bool yes = normalizeYesNo(form, answer);
    enableFieldIf(form, yes, details);
    return yes;
}

// Each box governs its own fields. Nothing here keeps two boxes from being marked together.
void askAboutResidence(TaxForm& form) {
    enableFieldIf(form, form.xMarked(fullYearResident), fullYearResidentDetail);
    enableFieldIf(form, form.xMarked(movedAway), movedAwayDetail);
    enableFieldIf(form, form.xMarked(movedBack), movedBackDetail);
    enableFieldIf(form, form.xMarked(movedIn), {movedInDetail, formerState, movedInDate});
    enableFieldIf(form, form.xMarked(nonresident), {nonresidentDetail, stateOfResidence});
}

void askAboutMove(TaxForm& form) {
    // Without a move date, an answer that is neither yes nor no isn't turned into a No, as it is
    // once there is a date.
    if (form.isNull(moveDate)) {
        normalizeYesNo(form, intendedToReturn, kUnanswered);
    } else {
        ask(form, intendedToReturn, {intendedToReturnWhen});
    }
    ask(form, establishedResidence, {newState, newResidenceDate});
    // The one question here that defaults to Yes: left blank, it becomes "Yes" and enables the
    // date.
    enableFieldIf(form, normalizeYesNo(form, familyMoved, kYes), familyMovedDate);

    const auto& jobKind = kWILegalResidenceFieldIDs;
    enableFieldIf(form, form.hasSigValue(jobStartDate),
                  {jobKind.id34, jobKind.id35, jobKind.id36, jobExplanation});
    form.oneX(jobKind.id34, jobKind.id35, jobKind.id36);
}

void askAboutNewState(TaxForm& form) {
    for (const NewStateTie& tie : kNewStateTies) {
        // ask() runs first and enables the date on a Yes, then its result is negated for the
        // reason. A blank registeredToVote becomes "No", so registeredToVoteWhyNot is enabled and
        // registeredToVoteDate isn't.
        enableFieldIf(form, !ask(form, tie.answer, {tie.when}), tie.whyNot);
    }
}

// Any tie kept to Wisconsin has to be explained.
void askAboutWisconsinTies(TaxForm& form) {
    // Collecting the answers in an array makes every question run, in the order listed. Joined
    // with ||, they would stop at the first Yes and leave the later answers and their details
    // untouched.
    const std::array kept{
        ask(form, workedInWisconsin, {workedInWisconsinDate}),
        ask(form, purchasedPlates, {purchasedPlatesDate}),
        ask(form, renewedLicense, {renewedLicenseDate}),
        ask(form, votedInWisconsin, {votedInWisconsinDate}),
        ask(form, attendedSchools, {attendedSchoolsDate}),
        ask(form, sportingLicense, {sportingLicenseDate, sportingLicenseType, sportingLicenseCounty}),
        normalizeYesNo(form, listedForInsurance),
        normalizeYesNo(form, listedInWill),
        ask(form, listedInProceedings, {listedInProceedingsDate}),
        ask(form, tradeLicense, {tradeLicenseDate}),
    };
    enableFieldIf(form, std::find(kept.begin(), kept.end(), true) != kept.end(), tiesExplanation);
}

void askAboutHome(TaxForm& form) {
    const bool owned = ask(form, ownedHome, {disposedOfHome});
    // disposedOfHome is both a detail of the first question and a question of its own, so it gets
    // its default of No only if a home was owned. An owner who leaves it blank is asked why the
    // home was kept, not for a date.
    if (owned) normalizeYesNo(form, disposedOfHome);
    const bool disposed = WITaxReturnCalcEngine::isYesText(form, disposedOfHome);
    enableFieldIf(form, disposed, disposedOfHomeDate);
    enableFieldIf(form, owned && !disposed, disposedOfHomeWhyNot);
}

}  // namespace

void WITaxReturnCalcEngine::computeForm1NPRResidenceQuestions(TaxFormPtr form, CopyNumber, int) {
    const FormContext c{*this, *form};
    c.fillHeader({taxpayerName, taxpayerSSN, spouseName, spouseSSN});
    Utils::setDefaultX(c.form, appliesNo, appliesYes);
    // Has to come before the questions, which would otherwise act on the old answers. They run
    // even when the questionnaire doesn't apply and write their defaults into the emptied fields,
    // but the form is marked as calculated only if it does apply.
    if (c.form.xMarked(appliesNo)) c.clearRange(fullYearResident, kNullFieldID);

    askAboutResidence(c.form);
    askAboutMove(c.form);
    askAboutNewState(c.form);
    askAboutWisconsinTies(c.form);
    askAboutHome(c.form);
    if (c.form.formYes(appliesYes)) c.markCalculated();
}

}  // namespace WICalculationMgmt
