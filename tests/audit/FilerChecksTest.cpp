/*
 * Tests the checks on the filer's own entries: residency, refund account, care-of line and payment
 * reminder. Each test wraps an auditor call in a function, enters forms into a SharedAudit and
 * compares the texts that a run of one audit type yields. The tables give expectSharedCases a
 * label, a state, the entries and a part of each expected text, where an empty list means that
 * nothing may be found. Groups of entries apply in order, so a later entry for a field replaces an
 * earlier one, and account() depends on that.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "host/primitives/VarnexException.h"
#include "tests/audit/SharedAudit.h"

namespace Testing {
namespace {

using namespace StateAuditMgmt;
using enum AuditType;

// bankName and thirdType stay unset, and the checks then ask for neither. The test of the third
// account type fills them in.
constexpr BankAccountFields kAccount{
    .useAccount = Info::directDepositYes,
    .carriedFromFederal = Info::useFederalAccount,
    .routingNumber = Info::routingNumber,
    .accountNumber = Info::accountNumber,
    .checking = Info::checking,
    .savings = Info::savings,
};

std::vector<FormEntries> info(const std::vector<FieldEntry>& entries) {
    return {{kFormID_WIInfo, entries}};
}

// The changes come as a second group for the same form, so {accountNumber, "12 34"} takes the
// place of the "12-ab34" entered before it. Without changes the account is complete.
std::vector<FormEntries> account(const std::vector<FieldEntry>& changes) {
    return {{kFormID_WIInfo,
             {{Info::directDepositYes, true},
              {Info::routingNumber, "075000022"},
              {Info::accountNumber, "12-ab34"},
              {Info::checking, true}}},
            {kFormID_WIInfo, changes}};
}

// Captures by copy because the returned function runs after this call has ended, when a temporary
// passed as fields would be gone.
SharedAudit::Checks bankChecks(const BankAccountFields& fields = kAccount, bool condition = true) {
    return [=](StateTaxFormAuditor& auditor) {
        auditor.auditBankAccount(kNoAuditHelpID, kNoTopic, false, kFormID_WIInfo, kAuditEFileCheck, condition,
                                 fields);
    };
}

TEST(FilerChecks, TheAddressShouldAgreeWithTheResidency) {
    const auto checks = [](StateTaxFormAuditor& auditor) {
        auditor.auditAddressResidency(kNoAuditHelpID, kNoTopic, false, kFormID_WIInfo, Info::fullYearResident,
                                      Info::partYearOrNonresident, Info::state);
    };
    const auto living = [](FieldID box, const char* state) {
        return info({{box, true}, {Info::state, state}});
    };
    const std::string years =
        " Wisconsin for the entire year in 2010. If this inconsistency is due to a move in 2011,";
    // The state has to read exactly "WI": a full-year resident who entered "wi" is reported. For a
    // nonresident it is the other way round, and an address in Wisconsin is the finding.
    expectSharedCases(
        ErrorCheck, checks,
        {
            {"resident", "WI", living(Info::fullYearResident, "WI"), {}},
            {"lower case", "WI", living(Info::fullYearResident, "wi"), {"lived in" + years}},
            {"nonresident", "WI", living(Info::partYearOrNonresident, "MN"), {}},
            {"in state", "WI", living(Info::partYearOrNonresident, "WI"), {"outside of" + years}},
        });
}

TEST(FilerChecks, APartYearResidencyLiesWithinTheYear) {
    const auto checks = [](StateTaxFormAuditor& auditor) {
        auditor.auditResidencyPeriod(kNoAuditHelpID, kNoTopic, false, kAuditErrorCheck, kFormID_WIInfo,
                                     Info::taxpayerPartYearResident, Info::taxpayerResidentFrom,
                                     Info::taxpayerResidentTo);
    };
    const auto period = [](const char* from, const char* to, bool partYear = true) {
        return info({{Info::taxpayerPartYearResident, partYear},
                     {Info::taxpayerResidentFrom, from},
                     {Info::taxpayerResidentTo, to}});
    };
    // Both ends of 2010 count as inside the year, as the end date 12/31/2010 shows, and a
    // two-digit year is understood, so 03/01/2010 to 03/01/10 is a valid period of one day. Two
    // empty dates give one finding about the period, not one for each date. 01/02/2011 to
    // 01/01/2011 gives three: each date is outside 2010, and they are in the wrong order.
    expectSharedCases(
        ErrorCheck, checks,
        {
            {"one day", "WI", period("03/01/2010", "03/01/10"), {}},
            {"not part-year", "WI", period("03/01/2011", "03/01/2009", false), {}},
            {"no dates", "WI", period("", ""), {"Wisconsin residency period."}},
            {"no start", "WI", period("", "03/01/2010"), {"starting date of Wisconsin residency."}},
            {"no end", "WI", period("03/01/2010", ""), {"ending date of Wisconsin residency."}},
            {"early", "WI", period("12/31/2009", "12/31/2010"), {"starting date of the residency"}},
            {"all wrong",
             "WI",
             period("01/02/2011", "01/01/2011"),
             {"starting date of the residency must be in 2010.",
              "ending date of the residency must be in 2010.", "is after the ending date."}},
        });
}

TEST(FilerChecks, AnAccountInUseMustBeComplete) {
    // The expected parts join the end of a message to the start of its note, so "filled in" + note
    // also proves that the note follows directly.
    const std::string badCharacter = "Spaces and other characters are not allowed.";
    const std::string note = ". Since you have elected to carry the information";
    // Letters and hyphens are allowed in an account number, as in "12-ab34", while a blank, a
    // slash or a non-ASCII letter is reported. An account that is not in use is passed over even
    // when its number holds a blank. Carrying the account over from the federal return does not
    // excuse empty fields; it adds a note to each of the three findings.
    expectSharedCases(
        EFileCheck, bankChecks(),
        {
            {"complete", "WI", account({}), {}},
            {"not in use", "WI", info({{Info::accountNumber, "1 2"}}), {}},
            {"empty",
             "WI",
             info({{Info::directDepositYes, true}}),
             {"routing transit number must", "account number must", "checking or savings account check box"}},
            {"carried over",
             "WI",
             info({{Info::directDepositYes, true}, {Info::useFederalAccount, true}}),
             {"filled in" + note, "filled in" + note, "must be checked" + note}},
            {"blank", "WI", account({{Info::accountNumber, "12 34"}}), {badCharacter}},
            {"slash", "WI", account({{Info::accountNumber, "12/34"}}), {badCharacter}},
            {"not ASCII", "WI", account({{Info::accountNumber, "12é"}}), {badCharacter}},
            {"both types", "WI", account({{Info::savings, true}}), {"Both boxes cannot be checked."}},
        });
    // With the condition false, the same empty account that gave three findings above gives none.
    expectSharedCases(EFileCheck, bankChecks(kAccount, false),
                      {{"no refund", "WI", info({{Info::directDepositYes, true}}), {}}});
}

TEST(FilerChecks, TwoStatesHaveAThirdTypeOfAccount) {
    BankAccountFields fields = kAccount;
    fields.bankName = Info::bankName;
    // A check box borrowed from the same form stands in for the third account type; the checks
    // know it only by the id passed here.
    fields.thirdType = Info::amendedReturn;
    const auto run = [&](int returnType, const std::vector<FieldEntry>& changes) {
        return SharedAudit("XX", returnType).enter(account(changes)).run(EFileCheck, bankChecks(fields));
    };
    // account() has already checked the checking box, so the third type makes two. The routing
    // number is emptied to show where the two return types differ: 23 reports it and 17 does not.
    const std::vector<FieldEntry> twoTypes = {{fields.thirdType, true}, {Info::routingNumber, ""}};
    expectTexts(run(17, twoTypes), {"bank name", "only one of the checking, savings or Hoosier Works MC"});
    expectTexts(run(23, twoTypes), {"bank name", "routing", "only one of the checking, savings or NextGen"});
    // The third type counts as a choice of its own, so clearing the checking box leaves no type
    // chosen, and the finding names the NextGen box.
    expectTexts(run(23, {{Info::bankName, "First"}, {Info::checking, false}}),
                {"NextGen account check box must be checked."});
}

TEST(FilerChecks, ACareOfAddressIsWrittenByHandOrBarsEFiling) {
    const auto run = [](AuditType type, int policy, const char* careOf) {
        return SharedAudit()
            .enter({{kFormID_FedInfo, {{FedInfo::careOf, careOf}}}})
            .run(type, [=](auto& auditor) { auditor.auditCareOf(kNoAuditHelpID, kNoTopic, false, policy); });
    };
    // The % signs and non-ASCII letters must come through unchanged, which would fail if the entry
    // were used as a format string.
    expectTexts(run(ErrorCheck, kCareOfRefusedByState, "%n Søren Bjørn-Østergård %s"),
                {"hand write \"%n Søren Bjørn-Østergård %s\" on your paper return in order to file it "
                 "correctly.  For instructions"});
    expectTexts(run(EFileCheck, kCareOfRefusedByState, "Eve"), {"\"Wisconsin\" does not allow"});
    expectTexts(run(EFileCheck, kCareOfRefusedByProgram, "Eve"),
                {"\"Our Wisconsin program\" does not allow"});
    // An entry of blanks counts as no care-of line.
    expectTexts(run(EFileCheck, kCareOfRefusedByState, " "), {});
    expectTexts(run(EFileCheck, kCareOfNoteOnly, "Eve"), {});
    // With the note-only policy the text stops here, without the instructions that follow it when
    // the state refuses the entry.
    EXPECT_THAT(textsOf(run(ErrorCheck, kCareOfNoteOnly, "Eve")),
                testing::ElementsAre(testing::EndsWith("file it correctly.")));
    // An unknown policy throws even though the care-of entry is empty.
    EXPECT_THROW(run(ErrorCheck, 4, ""), Exceptions::VarnexException);
}

// The reminder needs all three at once: a way of filing that matches the filers asked for, an
// amount owed and a voucher. Each row without an item breaks just one of these.
TEST(FilerChecks, ThePaymentReminderNeedsAVoucherAndABalanceDue) {
    const struct {
        int filers;
        bool inElf;
        int owed;
        bool voucher;
        int items;
    } cases[] = {
        {kRemindEFiler, true, 1, true, 1},      {kRemindEFiler, false, 1, true, 0},
        {kRemindPaperFiler, false, 1, true, 1}, {kRemindPaperFiler, true, 1, true, 0},
        {kRemindEFiler, true, 0, true, 0},      {kRemindEFiler, true, 1, false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        SharedAudit audit;
        audit.enter(info({{Info::fullYearResident, true}}))
            .enter({{kFormID_WIForm1Part2, {{Form1Part2::amountOwed, each.owed}}}});
        // An empty entry list is enough, as the form only has to be present.
        if (each.voucher) audit.enter({{kFormID_WIPaymentVoucher, {}}});
        audit.state().setInElf(each.inElf);
        // Repeats the text items times, so a row with 0 expects no findings.
        expectTexts(
            audit.run(AttachmentList, [&](auto& auditor) { auditor.auditPaymentReminder(each.filers); }),
            std::vector<std::string>(each.items,
                                     "your payment must be submitted with your Payment voucher."));
    }
}

}  // namespace
}  // namespace Testing
