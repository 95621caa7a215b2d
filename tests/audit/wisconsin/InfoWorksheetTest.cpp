/*
 * Checks the audit of the Wisconsin information worksheet: payment instructions, special
 * conditions, filing status, residency, tax district, refund account and income that belongs on
 * Schedule I. Most tests start from a resident whose answers raise no finding, and each case then
 * changes a few lines. Some triggers sit on federal forms or on Form 1, and some findings land on
 * Schedule I, so lines and expectations name a form wherever it differs from the worksheet.
 */
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/ScheduleI.h"
#include "tests/audit/wisconsin/FormCases.h"

namespace Testing {
namespace {

using namespace Info;
using testing::ElementsAre;
using testing::HasSubstr;

// Each of these answers keeps some check quiet: clearing the county, the school district or its
// number, or changing the state, raises a finding in the tests below. A new check on an unanswered
// field needs its answer added here, or the common lines will no longer pass.
void expectForResident(const std::vector<FormCase>& cases) {
    expectFormCases(kFormID_WIInfo,
                    {{fullYearResident, true},
                     {state, "WI"},
                     {county, "Dane"},
                     {schoolDistrict, "Madison"},
                     {schoolDistrictNumber, "3269"}},
                    cases);
}

// This refusal has the type of a note and no field, yet its text must still be stored as the
// reason for refusing e-filing.
Expected refusingNote(const char* textPart) {
    return refusal(kNullFieldID, textPart, kAuditMsgNote).on(kFormID_WIInfo);
}

// These items appear with no line entered at all. The case tables cannot show them, because they
// drop what the common lines raise, so the runs are made directly. ElementsAre also fixes the
// number and order of the items.
TEST(InfoWorksheetChecks, OnlyAnEFilerIsToldHowToSendTheVoucher) {
    EXPECT_THAT(auditLines(kFormID_WIInfo, {}, kPaperPayment).lines,
                ElementsAre(HasSubstr("Social Security number(s)")));
    EXPECT_THAT(auditLines(kFormID_WIInfo, {}, kEFilePayment).lines,
                ElementsAre(HasSubstr("Social Security number(s)"), HasSubstr("just place it loose")));
}

TEST(InfoWorksheetChecks, SpecialConditions) {
    // Codes 04, 05 and 10 refuse e-filing and list a paper, 09 and 16 just refuse, and 03, 12 and
    // 13 do nothing. The 09 case guards against reading the leading zero as octal, where 9 is no
    // digit. An extension payment of 0 counts as entered, which is what brings up the federal
    // extension.
    expectForResident({
        {"taxpayer died",
         {{FedInfo::taxpayerDeceased, true, kFormID_FedInfo}},
         {refusingNote("deceased taxpayer")}},
        {"spouse died",
         {{FedInfo::spouseDeceased, true, kFormID_FedInfo}},
         {refusingNote("deceased taxpayer")}},
        {"03", {{specialConditionCode, "03"}}, {}},
        {"04",
         {{specialConditionCode, "04"}},
         {refusingNote("= 04 (Divorce decree)."), listItem("your divorce decree")}},
        {"05",
         {{specialConditionCode, "05"}},
         {refusingNote("= 05 (Injured spouse)."), listItem("Form 8379")}},
        {"09 is decimal",
         {{specialConditionCode, "09"}},
         {refusingNote("= 09 (Nonresident service member).")}},
        {"10",
         {{specialConditionCode, "10"}},
         {refusingNote("= 10 (Form I-804 attached)."), listItem("Form I-804")}},
        {"12", {{specialConditionCode, "12"}}, {}},
        {"13", {{specialConditionCode, "13"}}, {}},
        {"16", {{specialConditionCode, "16"}}, {refusingNote("= 16 (Schedule RT enclosed).")}},
        {"extension without a payment",
         {{extensionPayment, 0}},
         {listItem("copy of your federal extension")}},
    });
}

TEST(InfoWorksheetChecks, FilingStatus) {
    // Both domicile cases share this refusal, since it follows from the box alone, whatever the
    // residency answers are.
    const Expected domicilesRefusal =
        refusal(separateDomiciles, "maintained separate domiciles").on(kFormID_WIInfo);
    // The first case keeps the common full-year residency, which leads to Form 1 and so to the
    // error that asks for Form 1NPR; the spouse's state is filled in to keep its own check quiet.
    // The second clears that residency, and the unanswered spouse question takes the error's
    // place. In the last case the box is marked on Form 1, but the refusal is on the worksheet's
    // field of the same name.
    expectForResident({
        {"separate domiciles on Form 1",
         {{separateDomiciles, true}, {spouseNonresident, true}, {spouseResidenceState, "IL"}},
         {error(kErrorCheck, separateDomiciles,
                "during 2010. File your 2010 Wisconsin tax return on Form 1NPR."),
          domicilesRefusal}},
        {"spouse's residency unanswered",
         {{separateDomiciles, true}, {fullYearResident, false}},
         {domicilesRefusal, missing(kErrorCheck, spouseFullYearResident, "Spouse's residency status")}},
        {"married filing separately",
         {{Form1::marriedSeparately, true, kFormID_WIForm1}},
         {refusal(marriedSeparately, "married filing separately").on(kFormID_WIInfo)}},
    });
}

TEST(InfoWorksheetChecks, Residency) {
    // Placed on the taxpayer's box even when it is the spouse's country that is absent.
    const Expected noCountry = missing(kErrorCheck, taxpayerNonresidentAlien, "name of your country");
    // Marking a nonresident as an alien replaces the question about the state with the one about
    // the country. The answers are kept apart by person: a taxpayer's country of "Chile" does not
    // satisfy the check for an alien spouse. Dates work differently: when both spouses are
    // part-year residents without any, just the taxpayer's period is asked for.
    expectForResident({
        {"Form 1NPR",
         {{fullYearResident, false}, {partYearOrNonresident, true}, {state, "IL"}},
         {refusal(partYearOrNonresident, "part-year or nonresident returns")}},
        {"address elsewhere", {{state, "IL"}}, {note(kErrorCheck, fullYearResident, "mailing address")}},
        {"no state",
         {{taxpayerNonresident, true}},
         {missing(kErrorCheck, taxpayerResidenceState, "in which you resided")}},
        {"no state for the spouse",
         {{spouseNonresident, true}},
         {missing(kErrorCheck, spouseResidenceState, "your spouse resided")}},
        {"alien", {{taxpayerNonresident, true}, {taxpayerNonresidentAlien, true}}, {noCountry}},
        {"alien spouse",
         {{spouseNonresident, true}, {spouseNonresidentAlien, true}, {taxpayerCountry, "Chile"}},
         {noCountry}},
        {"alien with a country", {{spouseNonresidentAlien, true}, {spouseCountry, "Chile"}}, {}},
        {"spouse's period",
         {{spousePartYearResident, true}, {spouseResidentFrom, "03/01/2010"}},
         {missing(kErrorCheck, spouseResidentTo, "ending date")}},
        {"only the taxpayer's period",
         {{taxpayerPartYearResident, true}, {spousePartYearResident, true}},
         {missing(kErrorCheck, taxpayerResidentFrom, "residency period")}},
    });
}

TEST(InfoWorksheetChecks, TaxDistrict) {
    // The e-file check reports on cityName whichever kind of place is marked, while the error
    // check uses the field that matches the box.
    const Expected unnamed = missing(kEFileCheck, cityName, "city, village or town");
    const Expected noDistrict = missing(kEFileCheck, schoolDistrict, "at the end of the tax year");
    // A nonresident with a marked city is not asked for its name or for the county, but a marked
    // village still gives the e-file finding. County names match without regard to case, in three
    // spellings of St. Croix, and a beginning such as "Dan" is not enough. A blank school district
    // and a blank district number give the same e-file finding, both on schoolDistrict.
    expectForResident({
        {"city", {{livedInCity, true}}, {unnamed, missing(kErrorCheck, cityName, "Name of the city")}},
        {"village",
         {{livedInVillage, true}},
         {unnamed, missing(kErrorCheck, villageName, "Name of the village")}},
        {"town", {{livedInTown, true}}, {unnamed, missing(kErrorCheck, townName, "Name of the town")}},
        {"named town", {{livedInTown, true}, {townName, "Dunn"}}, {}},
        {"nonresident's city and county", {{fullYearResident, false}, {livedInCity, true}, {county, {}}}, {}},
        {"nonresident's village", {{fullYearResident, false}, {livedInVillage, true}}, {unnamed}},
        {"no county", {{county, {}}}, {missing(kBothChecks, county, "County in which you lived")}},
        {"misspelled county",
         {{county, "Dan"}},
         {error(kBothChecks, county, "county name you entered is invalid")}},
        {"first county", {{county, "ADAMS"}}, {}},
        {"last county", {{county, "wood"}}, {}},
        {"St Croix", {{county, "st croix"}}, {}},
        {"St. Croix", {{county, "ST. CROIX"}}, {}},
        {"Saint Croix", {{county, "Saint Croix"}}, {}},
        {"no school district",
         {{schoolDistrict, {}}},
         {note(kErrorCheck, schoolDistrict, "prior to moving out"), noDistrict}},
        {"no district number", {{schoolDistrictNumber, {}}}, {noDistrict}},
    });
}

TEST(InfoWorksheetChecks, RefundAccountAndEmail) {
    // Account details are asked for once there is a refund to deposit. The bank name limit counts
    // characters, not bytes: the accented name has 30 characters, but its é takes two bytes in
    // UTF-8, making 31, and it must pass. The paperless note belongs to no field or form, and an
    // email address silences it.
    expectForResident({
        {"no refund to deposit", {{directDepositYes, true}}, {}},
        {"refund",
         {{directDepositYes, true}, {Form1Part2::refund, 1, kFormID_WIForm1Part2}},
         {missing(kEFileCheck, routingNumber, "routing"),
          missing(kEFileCheck, accountNumber, "account number"),
          missing(kEFileCheck, checking, "checking or savings")}},
        {"bank name of 30", {{bankName, std::string(30, 'b')}}, {}},
        {"bank name of 30 characters in 31 bytes", {{bankName, "Crédit Mutuel de Wisconsin 123"}}, {}},
        {"bank name of 31",
         {{bankName, std::string(31, 'b')}},
         {error(kEFileCheck, bankName, "exceeds 30 characters")}},
        {"paperless",
         {{paperless1099G, true}},
         {note(kBothChecks, kNullFieldID, "go paperless").on(kNullFormID)}},
        {"paperless with an address", {{paperless1099G, true}, {email, "ada@example.com"}}, {}},
    });
}

TEST(InfoWorksheetChecks, IncomeForScheduleI) {
    // The worksheet is audited, but these notes point to the first entry of Schedule I, where the
    // adjustment is made.
    const auto adjust = [](const char* textPart) {
        return note(kBothChecks, ScheduleI::entry1Description, textPart).on(kFormID_WIScheduleI);
    };
    // Uses the second W-2 and its fourth state entry, so a check that looked at just the first
    // copy or the first state would miss the difference.
    const auto secondW2 = [](const char* stateCode, int stateWages) {
        return std::vector<Line>{{FedW2::wages, 500'00, kFormID_FedW2, 2},
                                 {FedW2::state4Code, stateCode, kFormID_FedW2, 2},
                                 {FedW2::state4Wages, stateWages, kFormID_FedW2, 2}};
    };
    // Wages are in cents and are compared after rounding to dollars. Against 500.00, a state
    // amount of 500.49 rounds to 500 and is equal, while 500.50 rounds to 501 and raises the note.
    // Wages of a state other than Wisconsin are left out, even at 600.00.
    expectForResident({
        {"equal wages", secondW2("WI", 500'00), {}},
        {"different wages", secondW2("WI", 600'00), {adjust("are not equal")}},
        {"wages that round to the same dollar", secondW2("WI", 500'49), {}},
        {"wages that round to the next dollar", secondW2("WI", 500'50), {adjust("are not equal")}},
        {"another state's wages", secondW2("MN", 600'00), {}},
        {"health savings account", {{hasEmployerHSA, true}}, {adjust("Box 12, Code W")}},
        {"cancelled debt",
         {{FedInfo::cancellationOfDebt, true, kFormID_FedInfo}},
         {adjust("cancellation of debt")}},
    });
}

}  // namespace
}  // namespace Testing
