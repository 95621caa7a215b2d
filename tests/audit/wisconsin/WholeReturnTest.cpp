/*
 * Builds returns from a resident filer, changes a few entries and checks what an audit says about
 * them. Most tests use the e-file check, whose result carries findings, a refused flag and an
 * optional refusal reason; others use the error check or the attachment list. Tests that differ
 * only in their entries go through expectCases(), which takes the kind of audit, a function that
 * builds the starting return and a table of cases. The rest audit a return directly and look at
 * the result or at the return itself.
 */
#include <gmock/gmock.h>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/ScheduleH.h"
#include "tests/support/Audit.h"

// The checks on returns that have been calculated.
namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A result without a reason gives an empty string, so tests can compare the reason without
// unwrapping it first.
std::string refusalOf(TestReturn& taxReturn) {
    return audit(taxReturn, AuditType::EFileCheck).refusalReason.value_or("");
}

TEST(WholeReturnChecks, ACompleteResidentReturnHasNoFindingAndIsNotRefused) {
    for (const auto status : {kSingle, kMarriedJointly, kHeadOfHousehold}) {
        for (const double withheld : {0, 4'000}) {
            // Six combinations share the expectations below, so the trace is what tells which of
            // them failed.
            SCOPED_TRACE(testing::Message() << "status " << int{status} << ", withheld " << withheld);
            TestReturn taxReturn = TestReturn::resident(status, 52'000);
            taxReturn.enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, withheld}});
            taxReturn.enter(kFormID_WIInfo, {{Info::email, "ada@example.com"}});
            EXPECT_THAT(audit(taxReturn, AuditType::ErrorCheck).findings, IsEmpty());

            // The e-file check is a second audit of the same return. Its findings and its refusal
            // are separate members, so both are checked.
            const AuditResult result = audit(taxReturn, AuditType::EFileCheck);
            EXPECT_THAT(result.findings, IsEmpty());
            EXPECT_FALSE(result.refused);
        }
    }
}

TEST(WholeReturnChecks, TheFederalStatementsAndAddressAreCheckedBeforeEFiling) {
    // Each row gives a label, the entries to add and a text to look for; a closing 0 means that
    // the text must not appear. The first row sits on the edge of its rule, with 52,000 withheld
    // from wages of 52,000. The two 1099-G rows for the payer have the same entries, because one
    // incomplete statement must bring both messages. With the state code IA the message about
    // another state must stay away.
    expectCases(AuditType::EFileCheck, [] { return TestReturn::resident(kSingle, 52'000); },
                {{"withholding of all the wages",
                  {{kFormID_FedW2, {{FedW2::state1TaxWithheld, 52'000}}}},
                  "equals or exceeds your state wage"},
                 {"1099-G without the payer's ID",
                  {{kFormID_Fed1099G, {{Fed1099G::stateTaxWithheld, 10}}}},
                  "complete the payer's ID"},
                 {"1099-G without the payer's name",
                  {{kFormID_Fed1099G, {{Fed1099G::stateTaxWithheld, 10}}}},
                  "complete the payer's name"},
                 {"another state's 1099-G",
                  {{kFormID_Fed1099G, {{Fed1099G::stateTaxWithheld, 10}, {Fed1099G::stateCode, "IA"}}}},
                  "a state other than",
                  0},
                 {"care of",
                  {{kFormID_FedInfo, {{kFedInfoFieldIDs.careOf, "Cy Lund"}}}},
                  "\"Wisconsin\" does not allow"}});
}

// The withholding is more than the tax, so there is a refund to deposit.
TEST(WholeReturnChecks, AnAccountOfBothTypesIsReportedWhereverItWasEntered) {
    // Both rows enter the same account with checking and savings marked, once on the state
    // worksheet and once on the federal form, and expect the same message.
    expectCases(AuditType::EFileCheck,
                [] {
                    TestReturn taxReturn = TestReturn::resident(kSingle, 52'000);
                    taxReturn.enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, 2'900.40}});
                    return taxReturn;
                },
                {{"on the worksheet",
                  {{kFormID_WIInfo,
                    {{Info::directDepositYes, true},
                     {Info::routingNumber, "075000022"},
                     {Info::accountNumber, "12345678"},
                     {Info::checking, true},
                     {Info::savings, true}}}},
                  "Both boxes cannot be checked"},
                 {"on the federal return",
                  {{kFormID_FedInfo,
                    {{FedInfo::directDeposit, true},
                     {FedInfo::routingNumber, "075000022"},
                     {FedInfo::accountNumber, "12345678"},
                     {FedInfo::checking, true},
                     {FedInfo::savings, true}}}},
                  "Both boxes cannot be checked"}});
}

TEST(WholeReturnChecks, ASeparateFilerWithAnAddressElsewhereGetsASecondRefusal) {
    // The lower-case "wi" must count as Wisconsin, so the community property text is expected only
    // for Illinois.
    expectCases(AuditType::EFileCheck, [] { return TestReturn::resident(kMarriedSeparately, 52'000); },
                {{"Wisconsin", {{kFormID_FedInfo, {{FedInfo::state, "wi"}}}}, "community property state", 0},
                 {"Illinois", {{kFormID_FedInfo, {{FedInfo::state, "IL"}}}}, "community property state"}});
}

TEST(WholeReturnChecks, ASpecialConditionRefusesThroughItsStoredReasonAlone) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 52'000);
    const AuditResult result = audit(
        taxReturn.enter(kFormID_WIInfo, {{Info::specialCondition, "Divorce decree"}}), AuditType::EFileCheck);
    EXPECT_TRUE(result.refused);
    // The counter of e-file obstacles stays at 0, which shows that the refusal came from the
    // stored reason and not from this counter.
    EXPECT_EQ(taxReturn.state().notEFileable, 0);
    // The message quotes the condition as entered and must appear exactly once.
    EXPECT_EQ(countWith(result, "(Divorce decree).  This error only affects your state return."), 1);
}

TEST(WholeReturnChecks, AnEFilerWhoOwesIsRemindedOfTheVoucher) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 52'000);
    taxReturn.enter(kFormID_WIPaymentVoucher, {});
    // The voucher alone brings no reminder. The same return is audited again after
    // fileElectronically(), so that call is the only difference.
    EXPECT_EQ(countWith(audit(taxReturn, AuditType::AttachmentList), "payment must be submitted"), 0);
    // A single matcher in ElementsAre also demands that the reminder is the only line of the list.
    EXPECT_THAT(audit(taxReturn.fileElectronically(), AuditType::AttachmentList).lines,
                ElementsAre(HasSubstr("payment must be submitted")));
}

TEST(WholeReturnChecks, AnotherAdditionDoesNotHideScheduleT) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 52'000);
    // Both additions are present at once, and the exact comparison below leaves no room for a
    // second reason beside the one for Schedule T.
    taxReturn.enter(kFormID_WIForm1, {{Form1::sCorporationAddition, 100}, {Form1::assetBasisAddition, 200}});
    EXPECT_EQ(refusalOf(taxReturn), "Schedule T is not allowed.");
}

TEST(WholeReturnChecks, TheSecondFederalContinuationSheetMayHoldThirteenSalesButNotFourteen) {
    // Puts one sale on the first sheet and the given number on copy 2, then returns the refusal
    // reason. Fields are entered by name because the loop builds the names, from sale1Description
    // up to sale14Description.
    const auto refusalWith = [](int sales) {
        TestReturn taxReturn = TestReturn::resident(kSingle, 52'000);
        taxReturn.enterByName(kFormID_FedForm10, {{"sale1Description", "Acme"}, {"sale1Gain", 10}});
        for (int row = 1; row <= sales; ++row) {
            const std::string sale = "sale" + std::to_string(row);
            taxReturn.enterByName(kFormID_FedForm10, {{sale + "Description", "Acme"}, {sale + "Gain", 10}},
                                  2);
        }
        return refusalOf(taxReturn);
    };
    // With 13 sales on copy 2 the return holds 14 in all and still passes, so the limit counts the
    // second sheet alone.
    EXPECT_EQ(refusalWith(13), "");
    EXPECT_EQ(refusalWith(14), "More than 13 long-term capital gain/loss transactions.");
}

TEST(WholeReturnChecks, AHomesteadCreditAtTheTopOfTheIncomeRangeIsRefused) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 24'600);
    taxReturn.enter(kFormID_WIScheduleH, {{ScheduleH::propertyTaxesPaid, 2'000}});
    EXPECT_THAT(refusalOf(taxReturn), HasSubstr("Schedule H, Homestead Credit"));
    // The credit must still be above zero. Otherwise the income would have left the range and the
    // test would no longer cover its top.
    EXPECT_TRUE(taxReturn.view(kFormID_WIForm1Part2).gtZero(Form1Part2::homesteadCredit));
}

TEST(WholeReturnChecks, AHomesteadClaimantWithForm1040EZIsAskedForSocialSecurity) {
    // The same claim is used for both federal forms, so only the main form decides whether the
    // question is asked.
    const std::vector<FormEntries> claim{{kFormID_WIScheduleH, {{ScheduleH::propertyTaxesPaid, 2'000}}}};
    constexpr const char* kQuestion = "even if you are filing Form 1040EZ";
    expectCases(AuditType::ErrorCheck, [] { return TestReturn::resident(kSingle, 9'000); },
                {{"Form 1040", claim, kQuestion, 0}});
    // On this main form the claim alone brings the question, and entering benefits of 500 takes it
    // away again.
    expectCases(AuditType::ErrorCheck, [] { return TestReturn::resident(kSingle, 9'000, kFormID_FedForm87); },
                {{"Form 1040EZ", claim, kQuestion},
                 {"entered",
                  {claim.front(), {kFormID_FedForm71, {{FedForm71::socialSecurityBenefits, 500}}}},
                  kQuestion,
                  0}});
}

}  // namespace
}  // namespace Testing
