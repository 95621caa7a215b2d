/*
 * Checks the audits of Schedule I, Schedule WD, the two capital gain worksheets and the credits
 * worksheet. All their tables start from an empty return, so a case's own lines are the sole cause
 * of what it expects. The recurring pattern is an entry that an e-filed return cannot carry: the
 * e-file check refuses it, and often the paper attachments list the schedule to enclose. Limits
 * are shown from both sides, and the sales limit is also tried on a second copy.
 */
#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ScheduleWD.h"
#include "catalogue/state/ShortTermSales.h"
#include "tests/audit/wisconsin/FormCases.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ScheduleIChecks, RevisedAmountsAndDescriptions) {
    using namespace ScheduleI;
    const Expected scheduleD = listItem("revised Schedule D");
    // Restricted to the e-file check: the same text on a paper return raises nothing.
    const auto badText = [](FieldID field) {
        return invalid(kEFileCheck, field, "Only letters and numbers");
    };
    // A revised amount of 0 is an answer, so it clears the finding and lists the revised Schedule
    // D, while a blank one is invalid. Descriptions may hold letters, digits and spaces; a full
    // stop, a hyphen or an é is reported on its own field, tried on the first, fourth and eighth.
    // The two columns are compared as amounts: 9 against 9 passes, and 9 against a blank raises a
    // note on the Wisconsin column, whichever side is filled.
    const std::vector<FormCase> cases{
        {"capital loss",
         {{capitalLoss, 1}},
         {invalid(kBothChecks, revisedCapitalGain, "revised capital gain/loss")}},
        {"capital gain revised to 0", {{capitalGain, 1}, {revisedCapitalGain, 0}}, {scheduleD}},
        {"supplemental gain",
         {{supplementalGain, 1}},
         {invalid(kBothChecks, revisedSupplementalGain, "revised supplemental gain/loss")}},
        {"supplemental loss revised",
         {{supplementalLoss, 1}, {revisedSupplementalGain, -1}},
         {scheduleD, listItem("Form 4797")}},
        {"plain description", {{adjustment1Description, "Section 179 expense"}}, {}},
        {"punctuation",
         {{adjustment1Description, "Sec. 179"}, {adjustment8Description, "Tuition-"}},
         {badText(adjustment1Description), badText(adjustment8Description)}},
        {"beyond ASCII", {{adjustment4Description, "Café"}}, {badText(adjustment4Description)}},
        {"Form 8885",
         {{FedForm57::form8885Amount, 1, kFormID_FedForm57}},
         {note(kBothChecks, medicalWisconsin, "Form 8885")}},
        {"equal columns", {{contributionsFederal, 9}, {contributionsWisconsin, 9}}, {}},
        {"gifts differ", {{contributionsFederal, 9}}, {note(kBothChecks, contributionsWisconsin, "Line 7b")}},
        {"interest differs", {{interestWisconsin, 9}}, {note(kBothChecks, interestWisconsin, "Line 7c")}},
    };
    expectFormCases(kFormID_WIScheduleI, {}, cases);
}

TEST(CapitalGainsChecks, AnyScheduleTAmountNeedsAPaperReturn) {
    using namespace ScheduleWD;
    // This item appears without any entry, so it is checked directly; the tables below drop it as
    // a common item.
    EXPECT_THAT(auditLines(kFormID_WIScheduleWD, {}, kPaperAttachments).lines,
                ElementsAre(HasSubstr("gain/(loss) worksheets")));
    // Each of the four lines is tried alone, so none can rely on another to trigger the refusal.
    for (const FieldID line :
         {shortScheduleTLoss, shortScheduleTGain, longScheduleTLoss, longScheduleTGain}) {
        const std::vector<Expected> onPaperOnly{refusal(line, "Schedule T is not allowed"),
                                                listItem("your Schedule T")};
        // The test is for a nonzero amount, not for its sign: 50 and -50 give the same result and
        // 0 gives none. The refusal names the very line that was filled.
        expectFormCases(
            kFormID_WIScheduleWD, {},
            {{"0", {{line, 0}}, {}}, {"50", {{line, 50}}, onPaperOnly}, {"-50", {{line, -50}}, onPaperOnly}});
    }
}

TEST(CapitalGainsChecks, LongTermWorksheet) {
    using namespace LongTermSales;
    // Placed on the description of the fourteenth sale and on the worksheet itself, even if that
    // sale has an amount and no description.
    const Expected tooMany = refusal(sale14Description, "More than 13 long-term").on(kFormID_StateForm21);
    // Filling the thirteenth row is still accepted. The fourteenth counts as used through either
    // its description or its gain, and a loss of -1 is enough. The residency answer comes from the
    // information worksheet and affects the error check alone.
    const std::vector<FormCase> cases{
        {"13 sales", {{sale13Description, "Acme"}}, {}},
        {"14 sales", {{sale14Description, "Acme"}}, {tooMany}},
        {"14th without a description", {{sale14GainFederal, -1}}, {tooMany}},
        {"Form 1NPR",
         {{Info::partYearOrNonresident, true, kFormID_WIInfo}},
         {note(kErrorCheck, sale1Description, "your Long Term Sale")}},
        {"partnerships",
         {{partnershipsFederal, -1}},
         {note(kBothChecks, form4797Federal, "'Gain from Form 4797'")}},
    };
    expectFormCases(kFormID_StateForm21, {}, cases);
}

TEST(CapitalGainsChecks, ShortTermWorksheet) {
    using namespace ShortTermSales;
    // The limit matches the long-term worksheet, but a partnership amount is reported on
    // otherFormsFederal here. A carryover on its own raises nothing.
    const std::vector<FormCase> cases{
        {"14 sales",
         {{sale14Description, "Acme"}},
         {refusal(sale14Description, "More than 13 short-term").on(kFormID_StateForm20)}},
        {"Form 1NPR",
         {{Info::partYearOrNonresident, true, kFormID_WIInfo}},
         {note(kErrorCheck, sale1Description, "your Short Term Sale")}},
        {"partnerships",
         {{partnershipsFederal, -1}},
         {note(kBothChecks, otherFormsFederal, "short-term gains/losses")}},
        {"carryover", {{carryoverFederal, 1}}, {}},
    };
    expectFormCases(kFormID_StateForm20, {}, cases);
}

// The case tables audit copy 1, so later copies need direct runs. Both ways of using the
// fourteenth row are covered, the description on one worksheet and the gain on the other.
TEST(CapitalGainsChecks, AFourteenthSaleOnALaterCopyIsRefused) {
    EXPECT_TRUE(auditLines(kFormID_StateForm21,
                           {{LongTermSales::sale14Description, "Acme", kFormID_StateForm21, 2}}, kEFileCheck,
                           2)
                    .refused);
    EXPECT_TRUE(auditLines(kFormID_StateForm20,
                           {{ShortTermSales::sale14GainFederal, 1, kFormID_StateForm20, 2}}, kEFileCheck, 2)
                    .refused);
}

TEST(CreditsWorksheetChecks, CreditsThatAreRefused) {
    using namespace Credits;
    const Expected salesTax = refusal(manufacturersSalesTax, "Manufacturer's Sales Tax");
    // Either of the two venture credits gives this result, and the refusal is on angelInvestment
    // even when earlyStageSeed is the one entered.
    const std::vector<Expected> venture{listItem("Schedule VC"), refusal(angelInvestment, "venture credit")};
    // The three subtotals share one finding, placed on the first other-credit line instead of the
    // subtotal that holds the amount.
    const Expected subtotal = refusal(otherNonrefundable1, "Schedule CR, Other Credits");
    // With two refused credits, the order of the checks decides, not the order of entry:
    // development zones is entered first, yet the sales tax reason is stored, and its schedule is
    // also listed first. A list item may stand before or after a refusal, because they belong to
    // different runs. A subtotal of 1 is refused, while -1 is not.
    const std::vector<FormCase> cases{
        {"sales tax", {{manufacturersSalesTax, 1}}, {salesTax, listItem("Schedule MS")}},
        {"dairy farm",
         {{dairyAndLivestock, 1}},
         {refusal(dairyAndLivestock, "Dairy and Livestock"), listItem("Schedule DI")}},
        {"angel", {{angelInvestment, 1}}, venture},
        {"early stage", {{earlyStageSeed, 1}}, venture},
        {"internet",
         {{internetEquipment, 1}},
         {listItem("Schedule IE"), refusal(internetEquipment, "Schedule IE")}},
        {"the first reason is stored",
         {{developmentZones, 1}, {manufacturersSalesTax, 1}},
         {salesTax, listItem("Schedule MS"), refusal(developmentZones, "Development Zone"),
          listItem("Schedule DC")}},
        {"technology zone", {{technologyZone, 1}}, {refusal(technologyZone, "Technology Zone")}},
        {"enterprise zone",
         {{enterpriseZoneJobs, 1}},
         {listItem("Schedule EC"), refusal(enterpriseZoneJobs, "Enterprise Zone")}},
        {"dairy plant",
         {{dairyManufacturing, 1}},
         {listItem("DM to your Wisconsin Form 1"), refusal(dairyManufacturing, "Dairy Manufacturing")}},
        {"first subtotal", {{certainNonrefundableCredits, 1}}, {subtotal}},
        {"second subtotal", {{otherCredits, 1}}, {subtotal}},
        {"third subtotal", {{refundableCredits, 1}}, {subtotal}},
        {"negative subtotal", {{otherCredits, -1}}, {}},
    };
    expectFormCases(kFormID_WICreditsWorksheet, {}, cases);
}

TEST(CreditsWorksheetChecks, CreditsThatOnlyListTheirSchedule) {
    using namespace Credits;
    // The schedule's text serves as both case name and expected item. As no refusal is given, the
    // e-file check must stay silent and store no reason.
    const auto lists = [](FieldID credit, const char* schedule) {
        return FormCase{schedule, {{credit, 1}}, {listItem(schedule)}};
    };
    // The long text for dairy cooperatives is needed because another credit lists a Schedule DM
    // too, to be enclosed with Form 1 instead of Schedule CR.
    expectFormCases(kFormID_WICreditsWorksheet, {},
                    {lists(fuelPump, "Schedule EB"), lists(manufacturingInvestment, "Schedule MI"),
                     lists(economicDevelopment, "Schedule ED"), lists(meatProcessing, "Schedule MP"),
                     lists(dairyCooperatives, "DM to your Wisconsin Schedule CR"),
                     lists(postsecondaryEducation, "Schedule PE"), lists(waterConsumption, "Schedule WC"),
                     lists(jobsTax, "Schedule JT"), lists(woodyBiomass, "Schedule WB"),
                     lists(foodProcessing, "Schedule FW")});
}

}  // namespace
}  // namespace Testing
