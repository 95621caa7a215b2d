/*
 * Tests how a report made by a check reaches the result: which audit type shows it, how its text
 * is finished, which copy it names and whether it refuses e-filing. Most checks are made through
 * FormChecks, which onForm1() sets up on Wisconsin Form 1 for the auditor of the current run. An
 * AuditResult belongs to one run, but the audit's state outlives it, and there the tests read the
 * count of refusing findings and the stored reason. The CommonChecks tests enter forms and call
 * run() without checks of their own, to see what each audit does by itself.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/Filing.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/RentCertificate.h"
#include "host/audit/TaxDataMgrHandle.h"
#include "tests/audit/SharedAudit.h"

namespace Testing {
namespace {

using namespace StateAuditMgmt;
using enum AuditType;
using AuditMgmt::Finding;
using DataMgmt::EntryMode;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr FieldID kFilesForm2555{90200};

// The last two members of a finding are left open, so a test that uses this matcher says nothing
// about them.
auto isFinding(MessageType type, FormID form, CopyNumber copy, FieldID field, const std::string& text) {
    return FieldsAre(type, form, copy, field, text, _, _);
}

// FormChecks is built inside the function because it needs the auditor, which is handed over only
// when the audit runs.
SharedAudit::Checks onForm1(const std::function<void(const FormChecks&)>& checks, CopyNumber copy = 1) {
    return [=](StateTaxFormAuditor& auditor) { checks(FormChecks(auditor, kFormID_WIForm1, copy)); };
}

// Starts with a refusal whose condition is false, so each test that uses it also shows that such a
// call neither reports nor stores "Absent".
SharedAudit::Checks refusing(const std::vector<std::string>& texts) {
    return onForm1([=](const FormChecks& check) {
        check.refuse(false, kNullFieldID, "Absent");
        for (const std::string& text : texts) check.refuse(true, kNullFieldID, text);
    });
}

// Reads the reason from the worksheet in the audit's state, which may be shorter than the one in
// AuditResult and lasts until a later e-file check replaces it.
std::string storedReason(const SharedAudit& audit) {
    return audit.state().view(kFormID_FedForm183).text(FedEFile::refusalReason);
}

TEST(Routing, EachRunShowsOnlyItsOwnKind) {
    const auto checks = onForm1([](const FormChecks& check) {
        // A full stop is added where the text has none, so "Paper" becomes "Paper." and
        // "Electronic." stays as it is. An empty text stays empty but is still a finding.
        check.note(kAuditErrorCheck, true, kNullFieldID, "Paper");
        check.note(kAuditEFileCheck, true, kNullFieldID, "Electronic.");
        check.note(kAuditBothChecks, true, kNullFieldID, "");
        check.note(kAuditBothChecks, false, kNullFieldID, "Absent");
        check.report({kAuditEFileRefusal, kAuditMsgError, kSuffixNone, true}, true, kNullFieldID, "Refusal");
        // List items start in lower case after the dash, and only the first letter changes:
        // "Attach It" becomes "attach It.". The É below is not ASCII and keeps its case.
        check.report({kAuditAttachmentList, kAuditMsgError, kSuffixGoBackFAQ}, true, kNullFieldID,
                     "Attach It");
        check.attach(false, "Absent");
        check.attach(true, "Élan");
        check.paymentInstruction(true, "Pay.");
    });
    const SharedAudit audit;
    EXPECT_THAT(textsOf(audit.run(ErrorCheck, checks)), ElementsAre("Paper.", ""));
    EXPECT_THAT(audit.run(AttachmentList, checks).lines, ElementsAre("    - attach It.", "    - Élan."));
    EXPECT_THAT(textsOf(audit.run(PaymentList, checks)), ElementsAre("    - pay."));
    // Read before the e-file check runs: the error check and the two lists have seen the same
    // refusal and must not have counted it.
    EXPECT_EQ(audit.state().notEFileable, 0);
    EXPECT_THAT(textsOf(audit.run(EFileCheck, checks)), ElementsAre("Electronic.", "", "Refusal."));
}

// The error check is always in paper mode and the e-file check always in e-file mode, whatever
// setInElf says.
TEST(Routing, OnlyAListFollowsTheWayOfFiling) {
    for (const bool inElf : {false, true}) {
        for (const auto& [type, expected] : {std::pair{ErrorCheck, false},
                                             {EFileCheck, true},
                                             {AttachmentList, inElf},
                                             {PaymentList, inElf}}) {
            const SharedAudit audit;
            audit.state().setInElf(inElf);
            // Starts with the wrong value, so the test also fails if the function is never called.
            bool eFileMode = !expected;
            audit.run(type, [&](StateTaxFormAuditor& auditor) { eFileMode = auditor.eFileMode; });
            EXPECT_EQ(eFileMode, expected);
        }
    }
}

TEST(Routing, TheStateOnlySuffixIsForTheEFileCheckAndTheFAQSuffixForBoth) {
    const auto checks = onForm1([](const FormChecks& check) {
        check.report({kAuditBothChecks, kAuditMsgNote, kSuffixStateOnly}, true, kNullFieldID, "One");
        check.report({kAuditBothChecks, kAuditMsgNote, kSuffixGoBackFAQ}, true, kNullFieldID, "Two");
    });
    const auto withFAQ = testing::StartsWith("Two.  For instructions on how to make this change");
    EXPECT_THAT(textsOf(SharedAudit().run(ErrorCheck, checks)), ElementsAre("One.", withFAQ));
    EXPECT_THAT(
        textsOf(SharedAudit().run(EFileCheck, checks)),
        ElementsAre(testing::StartsWith("One.  This error only affects your state return."), withFAQ));
}

// Copy 3 keeps its number for a plain error, but a refusal that stores a reason is reported on
// copy 1. Copy 0 becomes 1 in both cases.
TEST(Routing, CopyZeroAndEveryFindingWithAReasonAreReportedOnCopyOne) {
    const auto copiesReported = [](CopyNumber copy) {
        const auto checks = [](const FormChecks& check) {
            check.error(kAuditEFileCheck, true, kNullFieldID, "Plain");
            check.refuseOnForm(true, kNullFieldID, "With reason");
        };
        const std::vector<Finding> found = SharedAudit().run(EFileCheck, onForm1(checks, copy)).findings;
        return std::vector{found.at(0).copy, found.at(1).copy};
    };
    EXPECT_THAT(copiesReported(0), ElementsAre(1, 1));
    EXPECT_THAT(copiesReported(3), ElementsAre(3, 1));
}

TEST(Routing, TheTraceAlsoShowsWhatWasNotFound) {
    const auto checks = onForm1([](const FormChecks& check) {
        for (const bool present : {true, false}) {
            check.attach(present, "Item");
            check.note(kAuditErrorCheck, present, kNullFieldID, "Note");
        }
    });
    // The trace switch belongs to the single shared user interface, not to one audit. It has to be
    // turned off at the end, or the tests that run later would find the extra marks in their
    // texts.
    auto& userInterface = DataMgmt::TaxDataMgrHandle::getInstance().getUserInterface();
    userInterface.setAuditTrace(true);
    EXPECT_THAT(textsOf(SharedAudit().run(AttachmentList, checks)),
                ElementsAre("Y    - item.", "N    - item."));
    // Only the note that applies shows its text, but each of the two calls leaves a mark.
    EXPECT_THAT(textsOf(SharedAudit().run(ErrorCheck, checks)), ElementsAre("Note.", "--Yes--", "--No--"));
    userInterface.setAuditTrace(false);
}

TEST(Verdict, ARefusingTypeOrAStoredReasonRefuses) {
    // Two separate things refuse. A finding of type invalid, missing or error refuses and is
    // counted, but only in a report meant for the e-file check. A stored reason, the true at the
    // end of a Reporting, refuses even with a mere note and leaves the count at 0.
    const struct {
        Reporting how;
        int notEFileable;
        bool refused;
    } cases[] = {
        {{kAuditEFileCheck, kAuditMsgInvalid}, 1, true},
        {{kAuditEFileCheck, kAuditMsgMissing}, 1, true},
        {{kAuditEFileCheck, kAuditMsgError}, 1, true},
        {{kAuditEFileCheck, kAuditMsgNote}, 0, false},
        {{kAuditErrorCheck, kAuditMsgError}, 0, false},
        {{kAuditEFileRefusal, kAuditMsgNote, kSuffixNone, true}, 0, true},
        {{kAuditEFileRefusal, kAuditMsgNote, kSuffixNone, false}, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const SharedAudit audit;
        const auto checks =
            onForm1([&](const FormChecks& check) { check.report(each.how, true, {}, "Text"); });
        EXPECT_EQ(audit.run(EFileCheck, checks).refused, each.refused);
        EXPECT_EQ(audit.state().notEFileable, each.notEFileable);
    }
}

// The first reason wins within a run, so "Second" is not stored. Each e-file check starts afresh:
// the next one stores "Third." and one without refusals leaves the worksheet empty. The error
// check that follows writes nothing there.
TEST(Verdict, EachEFileCheckStoresItsOwnFirstReason) {
    const SharedAudit audit;
    EXPECT_EQ(audit.run(EFileCheck, refusing({"First", "Second"})).refusalReason, "First.");
    EXPECT_EQ(storedReason(audit), "First.");

    EXPECT_EQ(audit.run(EFileCheck, refusing({"Third.", "First"})).refusalReason, "Third.");
    EXPECT_EQ(storedReason(audit), "Third.");

    EXPECT_FALSE(audit.run(EFileCheck, refusing({})).refused);
    audit.run(ErrorCheck, refusing({"Not being filed"}));
    EXPECT_EQ(storedReason(audit), "");
}

// The result carries all 2003 characters, while the worksheet keeps the first 79. The "%s" at the
// end must survive as plain text.
TEST(Verdict, ALongReasonIsReportedWhole) {
    const std::string reason = std::string(2000, 'x') + "%s.";
    const SharedAudit audit;
    EXPECT_EQ(audit.run(EFileCheck, refusing({reason})).refusalReason, reason);
    EXPECT_EQ(storedReason(audit), reason.substr(0, 79));
}

TEST(Verdict, OverridingTheWorksheetHidesNoRefusal) {
    SharedAudit audit;
    // Overriding the flag with 0 and the reason with an empty text must not hold off the audit,
    // which still has to report and store its own reason.
    audit.enter({{kFormID_FedForm183,
                  {{FedEFile::eFileFlag, 0, EntryMode::Override},
                   {FedEFile::refusalReason, "", EntryMode::Override}}}});
    EXPECT_EQ(audit.run(EFileCheck, refusing({"Reason"})).refusalReason, "Reason.");
    EXPECT_EQ(storedReason(audit), "Reason.");
}

// The one field set on the federal form is enough to refuse, but only in the e-file check. The
// refusal comes from the finding itself, so no reason is stored.
TEST(CommonChecks, Form2555RefusesWithoutAStoredReason) {
    SharedAudit audit;
    audit.enter({{kFormID_FedForm1, {{kFilesForm2555, true}}}});
    EXPECT_THAT(audit.run(ErrorCheck).findings, IsEmpty());

    const AuditResult result = audit.run(EFileCheck);
    expectTexts(result,
                {"your Wisconsin return because you have filed a federal Form 2555 or 2555EZ.  This"});
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.refusalReason, std::nullopt);
}

TEST(CommonChecks, OverridesAreListedBeforeTentativeEntriesAndBarEFiling) {
    SharedAudit audit;
    // The tentative entry comes first here, yet the override is listed first, so the order comes
    // from the audit and not from the entries.
    audit.enter({{kFormID_WIInfo,
                  {{Info::cityName, "%s Zürich", EntryMode::Tentative},
                   {Info::accountNumber, "12", EntryMode::Override}}}});
    const auto overridden = isFinding(kAuditMsgOverride, kFormID_WIInfo, 1, Info::accountNumber, "\"12\"");
    EXPECT_THAT(audit.run(ErrorCheck).findings,
                ElementsAre(overridden, isFinding(kAuditMsgTentative, kFormID_WIInfo, 1, Info::cityName,
                                                  "\"%s Zürich\"")));
    EXPECT_THAT(textsOf(audit.run(AttachmentList)), IsEmpty());

    const AuditResult result = audit.run(EFileCheck);
    // The e-file check leaves out the tentative entry and is refused by the override.
    EXPECT_THAT(result.findings, ElementsAre(overridden));
    EXPECT_TRUE(result.refused);
    // Run again after the e-file check, to show that its findings do not carry over into a list.
    EXPECT_THAT(textsOf(audit.run(AttachmentList)), IsEmpty());
}

TEST(CommonChecks, TooManyCopiesAreReportedOnce) {
    const auto findingsWithLimit = [](short limit) {
        SharedAudit audit;
        audit.copyLimit = limit;
        audit.enter({{kFormID_WIInfo, {{Info::fullYearResident, true}}}});
        // The numbers leave a gap on purpose. The limit is held against the three copies present,
        // not against the highest number, so a limit of 3 is enough although one copy is number 5.
        for (const CopyNumber copy : {CopyNumber{1}, CopyNumber{2}, CopyNumber{5}}) {
            audit.enter({{kFormID_WIRentCertificate, {{RentCertificate::street, "1 Main St"}}, copy}});
        }
        const AuditResult result = audit.run(EFileCheck);
        EXPECT_EQ(result.refused, !result.findings.empty());
        return result.findings;
    };
    // The finding is about the form as a whole, so it names copy 1 and field 1 whichever copies
    // are too many.
    const auto only = [](MessageType type, const std::string& text) {
        return ElementsAre(isFinding(type, kFormID_WIRentCertificate, 1, FieldID(1), text));
    };
    // A limit of 0 bars the form altogether and has a message type and wording of its own.
    EXPECT_THAT(findingsWithLimit(0),
                only(kAuditMsgNotEFileable, "Rent Certificate may not be filed electronically."));
    EXPECT_THAT(findingsWithLimit(1), only(kAuditMsgTooManyCopies,
                                           "Only 1 copy of Rent Certificate  may be filed electronically."));
    EXPECT_THAT(findingsWithLimit(2), only(kAuditMsgTooManyCopies,
                                           "Only 2 copies of Rent Certificate may be filed electronically."));
    EXPECT_THAT(findingsWithLimit(3), IsEmpty());
}

}  // namespace
}  // namespace Testing
