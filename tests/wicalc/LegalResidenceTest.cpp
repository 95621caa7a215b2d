/*
 * Checks the residence questionnaire by entering answers on a part-year return, recalculating, and
 * reading back which fields are protected and what the questions say. The tests get their return
 * from one builder that has already settled it, so a test that enters more must settle again
 * before reading. The largest test compares sets of protected field numbers with a baseline taken
 * from an unanswered questionnaire, so its table lists differences from that baseline and not
 * complete states.
 */
#include <set>

#include <gtest/gtest.h>

#include "catalogue/state/Info.h"
#include "catalogue/state/LegalResidence.h"
#include "tests/support/ExpectLines.h"

namespace Testing {
namespace {

using namespace LegalResidence;
constexpr FormID kQuestions = kFormID_WILegalResidence;

// The part-year mark and appliesYes are entered ahead of the answers, so a caller can override
// appliesYes by listing it among its own answers. The single settle at the end means all answers
// are judged together.
TestReturn answering(const std::vector<FieldEntry>& answers) {
    TestReturn made = TestReturn::resident();
    made.enter(kFormID_WIInfo, {{Info::taxpayerPartYearResident, true}});
    made.enter(kQuestions, {{appliesYes, true}}).enter(kQuestions, answers).settle();
    return made;
}

std::set<int> closedFields(const TestReturn& taxReturn) {
    std::set<int> closed;
    for (const DataMgmt::FormField& field : taxReturn.view(kQuestions).fields()) {
        if (field.isProtected()) closed.insert(field.desc().id.number());
    }
    return closed;
}

TEST(LegalResidence, AnAnswerOpensAndClosesExactlyItsOwnDetails) {
    const auto& job = kWILegalResidenceFieldIDs;
    const FieldEntry moved{moveDate, "06/01/2010"};
    // A field in opened must be protected on the unanswered form, and one in closed must be
    // unprotected there. A move date alone closes intendedToReturnWhen, while adding a "y" to
    // intendedToReturn leaves the form as it was by default. Likewise disposedOfHome changes
    // nothing until ownedHome is answered yes.
    const struct {
        std::vector<FieldEntry> answers;
        std::vector<FieldID> opened;
        std::vector<FieldID> closed;
    } cases[] = {
        {{{fullYearResident, true}}, {fullYearResidentDetail}},
        {{{movedAway, true}}, {movedAwayDetail}},
        {{{movedBack, true}}, {movedBackDetail}},
        {{{movedIn, true}}, {movedInDetail, formerState, movedInDate}},
        {{{nonresident, true}}, {nonresidentDetail, stateOfResidence}},
        {{moved}, {}, {intendedToReturnWhen}},
        {{moved, {intendedToReturn, "y"}}, {}},
        {{{establishedResidence, "Y"}}, {newState, newResidenceDate}},
        {{{familyMoved, "n"}}, {}, {familyMovedDate}},
        {{{jobStartDate, "07/01/2010"}}, {job.id34, job.id35, job.id36, jobExplanation}},
        {{{registeredToVote, "yes"}}, {registeredToVoteDate}, {registeredToVoteWhyNot}},
        {{{purchasedHome, "YES"}}, {purchasedHomeDate}, {purchasedHomeWhyNot}},
        {{{obtainedLicense, "Yes"}}, {obtainedLicenseDate}, {obtainedLicenseWhyNot}},
        {{{registeredVehicle, "y"}}, {registeredVehicleDate}, {registeredVehicleWhyNot}},
        {{{filedResidentReturns, "y"}}, {filedResidentReturnsYears}, {filedResidentReturnsWhyNot}},
        {{{workedInWisconsin, "y"}}, {workedInWisconsinDate, tiesExplanation}},
        {{{purchasedPlates, "y"}}, {purchasedPlatesDate, tiesExplanation}},
        {{{renewedLicense, "y"}}, {renewedLicenseDate, tiesExplanation}},
        {{{votedInWisconsin, "y"}}, {votedInWisconsinDate, tiesExplanation}},
        {{{attendedSchools, "y"}}, {attendedSchoolsDate, tiesExplanation}},
        {{{sportingLicense, "y"}},
         {sportingLicenseDate, sportingLicenseType, sportingLicenseCounty, tiesExplanation}},
        {{{listedForInsurance, "y"}}, {tiesExplanation}},
        {{{listedInWill, "y"}}, {tiesExplanation}},
        {{{listedInProceedings, "y"}}, {listedInProceedingsDate, tiesExplanation}},
        {{{tradeLicense, "y"}}, {tradeLicenseDate, tiesExplanation}},
        {{{ownedHome, "y"}}, {disposedOfHome, disposedOfHomeWhyNot}},
        {{{ownedHome, "y"}, {disposedOfHome, "y"}}, {disposedOfHome, disposedOfHomeDate}},
        {{{disposedOfHome, "y"}}, {}},
    };
    // The baseline is computed and not written out, so a field that is protected regardless of the
    // answers needs no row in the table.
    const std::set<int> closedByDefault = closedFields(answering({}));
    for (const auto& each : cases) {
        // The trace names the last answer of the row, which is why each row needs at least one
        // answer; back() on an empty vector is undefined.
        SCOPED_TRACE(each.answers.back().field.number());
        std::set<int> expected = closedByDefault;
        // Requiring erase to return 1, and insert below to report a new element, makes a row fail
        // when it lists a field that was already in that state, so rows cannot carry entries
        // without effect.
        for (const FieldID field : each.opened) EXPECT_EQ(expected.erase(field.number()), 1U);
        for (const FieldID field : each.closed) EXPECT_TRUE(expected.insert(field.number()).second);
        EXPECT_EQ(closedFields(answering(each.answers)), expected);
    }
}

TEST(LegalResidence, AnswersReadYesOrNo) {
    // Odd capitalisation is not recognised, so "yEs" falls back to the "No" that the unanswered
    // obtainedLicense also shows, and "nO" for familyMoved falls back to "Yes". intendedToReturn
    // has no such fallback here and loses "maybe". The typed reason for not registering goes away
    // because registeredToVote reads as yes.
    const TestReturn r = answering({{registeredToVote, "y"},
                                    {registeredToVoteWhyNot, "Too late"},
                                    {purchasedHome, "yEs"},
                                    {familyMoved, "nO"},
                                    {intendedToReturn, "maybe"}});
    expectLines(r.view(kQuestions), {{taxpayerName, "Ada Lund"},
                                     {registeredToVote, "Yes"},
                                     {registeredToVoteWhyNot, kNoValue},
                                     {purchasedHome, "No"},
                                     {obtainedLicense, "No"},
                                     {familyMoved, "Yes"},
                                     {intendedToReturn, kNoValue}});
    EXPECT_TRUE(r.prints(kQuestions));
}

TEST(LegalResidence, IsEmptiedWhenItDoesNotApply) {
    // The two appliesYes and appliesNo entries come last and reverse what the builder entered.
    // Emptying clears the check box and the state, but a yes-or-no question such as ownedHome goes
    // back to "No" and not to blank.
    const TestReturn r = answering(
        {{movedIn, true}, {formerState, "Iowa"}, {ownedHome, "Yes"}, {appliesYes, false}, {appliesNo, true}});
    expectLines(r.view(kQuestions), {{movedIn, false}, {formerState, kNoValue}, {ownedHome, "No"}});
    EXPECT_FALSE(r.prints(kQuestions));
}

TEST(LegalResidence, AnUnusedSecondCopyLeavesTheFirstAlone) {
    // The second copy gets no entries, and the settle that follows must still leave "Iowa" in the
    // first.
    TestReturn r = answering({{movedIn, true}, {formerState, "Iowa"}});
    expectLines(r.enter(kQuestions, {}, 2).settle().view(kQuestions), {{formerState, "Iowa"}});
}

}  // namespace
}  // namespace Testing
