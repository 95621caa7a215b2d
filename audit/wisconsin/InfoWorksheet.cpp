/*
 * Audits the Wisconsin information worksheet and raises what follows from it: errors, missing
 * entries, refusals of e-filing, papers to enclose and payment instructions. auditInfoWorksheet
 * builds one FormAudit and passes it by const reference to a series of free functions, one for
 * each topic. These functions hand no results to one another, so the order of the calls matters to
 * them only as the order in which messages are raised. Marked boxes are read from c.form, the
 * audited copy, while text entries come from c.info, which is copy 1 of the worksheet.
 */
#include <cstddef>
#include <cstdlib>

#include "audit/state/SourceDocuments.h"
#include "audit/wisconsin/FormAudit.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/ScheduleI.h"
#include "host/utils/Rounding.h"
#include "host/utils/Text.h"
#include "shell/Residency.h"
#include "shell/TaxYear.h"

namespace WIAuditMgmt {
namespace {

// Flags joined by bitwise OR into one mask, which checkFederalStatements passes on to choose the
// source document checks that run.
constexpr std::uint16_t kWISourceDocChecks =
    kSrcDocWithholdingRatio | kSrcDocStateDataComplete | kSrcDocDuplicateState;
// Goes to audit1099GEFile as the total in its set of limits.
constexpr int kWIMax1099GCopies = 99;
// The longest bank name that passes: 30 characters are accepted and 31 are refused. The message in
// checkBankName spells the number out, so the two have to change together.
constexpr std::size_t kMaxBankNameLength = 30;

// Shown as a note, yet its stored reason stops the filing.
constexpr Reporting kRefusingNote{kAuditEFileRefusal, kAuditMsgNote, kSuffixStateOnly, true};
// Refuses e-filing just as kRefusingNote does, but is shown as an error and carries no state-only
// suffix.
constexpr Reporting kFilingStatusRefusal{kAuditEFileRefusal, kAuditMsgError, kSuffixNone, true};
constexpr Reporting kPaperlessNote{kAuditBothChecks, kAuditMsgNote, kSuffixNone, true};

// One row of the table below: the code is compared as a number, and the name goes into the message
// in parentheses.
struct SpecialCondition {
    int code;
    const char* name;
};

// Special condition codes that rule out e-filing. Codes without a row, such as 12 and 13, raise no
// refusal here, so a new paper-only code needs no more than a row of its own.
constexpr SpecialCondition kPaperOnlyConditions[] = {
    {4, "Divorce decree"},
    {5, "Injured spouse"},
    {6, "Taxpayer deceased (non-joint return)"},
    {7, "Wife deceased on a joint return"},
    {8, "Both taxpayers deceased"},
    {9, "Nonresident service member"},
    {10, "Form I-804 attached"},
    {11, "Fiscal filer"},
    {14, "Military pay subtraction"},
    {15, "Military spouse"},
    {16, "Schedule RT enclosed"},
};

// Tells the shared bank account audit which worksheet fields hold the refund account, so that
// checkRefundAccount needs no checks of its own for the numbers and the account type.
constexpr BankAccountFields kRefundAccount{
    .useAccount = Info::directDepositYes,
    .carriedFromFederal = Info::useFederalAccount,
    .routingNumber = Info::routingNumber,
    .accountNumber = Info::accountNumber,
    .checking = Info::checking,
    .savings = Info::savings,
};

void checkFederalStatements(const FormAudit& c) {
    // The source document checks are skipped for a paper return, whereas the two 1099-G audits
    // below run for either way of filing.
    if (!c.onPaper()) {
        c.auditor.auditFederalSourceDocs(kNoAuditHelpID, kNoTopic, false, kFormID_WIInfo, kWISourceDocChecks,
                                         /*asNotes=*/false);
    }
    c.auditor.audit1099GEFile(kNoAuditHelpID, kNoTopic, false, /*skipOtherState=*/true,
                              {.total = kWIMax1099GCopies});
    c.auditor.audit1099GWithholding(kNoAuditHelpID, kNoTopic, false, k1099GPayerIDMissing);
}

void listPaymentInstructions(const FormAudit& c) {
    c.paymentInstruction(
        true, "Write your Social Security number(s) on your check or money order (U.S. funds only)");
    // The warning about staples assumes a payment voucher mailed on its own, so it is left out
    // when the return itself goes on paper.
    if (!c.onPaper()) {
        c.paymentInstruction(true,
                             "Don't staple or otherwise attach the payment to the voucher. Instead, just "
                             "place it loose in envelope with the voucher");
    }
}

// Refuses e-filing on two separate grounds, the federal answers about a death and the Wisconsin
// code. A deceased single filer with code 6 therefore gets both messages.
void refuseSpecialConditions(const FormAudit& c) {
    c.report(kRefusingNote,
             c.view(kFormID_FedInfo).anyYes({FedInfo::taxpayerDeceased, FedInfo::spouseDeceased}),
             kNullFieldID, "This program does not support e-filing on behalf of a deceased taxpayer");

    // atoi turns "04" and "4" alike into 4, and gives 0 for an empty or non-numeric entry. No row
    // of the table has code 0, so such an entry refuses nothing.
    const int code = std::atoi(c.info.text(Info::specialConditionCode).c_str());
    // The codes in the table are distinct, so at most one row matches. The message pads the number
    // to two digits: code 4 is shown as 04.
    for (const SpecialCondition& condition : kPaperOnlyConditions) {
        c.report(kRefusingNote, code == condition.code, kNullFieldID,
                 Utils::format(
                     "Electronic filing is not available if you have WI Special Conditions code = %02d (%s).",
                     condition.code, condition.name));
    }
}

// Separate domiciles can raise two messages. The mark alone refuses e-filing, and together with
// full-year residency it is also an error, because the return then belongs on Form 1NPR.
void checkFilingStatus(const FormAudit& c) {
    const bool separateDomiciles = c.form.xMarked(Info::separateDomiciles);
    c.error(kAuditErrorCheck, separateDomiciles && c.form.xMarked(Info::fullYearResident),
            Info::separateDomiciles,
            Utils::format("You indicated that you and your spouse are filing jointly but maintained separate "
                          "domiciles during %s. File your %s Wisconsin tax return on Form 1NPR",
                          kYearText2010, kYearText2010));
    c.report(kFilingStatusRefusal, separateDomiciles, Info::separateDomiciles,
             "The Wisconsin Department of Revenue does not accept electronically filed joint returns from "
             "married taxpayers who maintained separate domiciles during the year");
    // The status is taken from the return and not from the box on the worksheet; the field just
    // tells where the message belongs.
    c.report(kFilingStatusRefusal, c.wisconsin.getFilingStatus() == DataMgmt::kMarriedSeparately,
             Info::marriedSeparately,
             "You may not file electronically with a filing status of married filing separately");
}

// Checks the residency boxes and the state or country that each of them calls for. A nonresident
// owes a state, unless he or she is marked as an alien, in which case a country is asked for
// instead.
void checkResidency(const FormAudit& c) {
    c.auditor.auditAddressResidency(kNoAuditHelpID, kNoTopic, false, kFormID_WIInfo, Info::fullYearResident,
                                    Info::partYearOrNonresident, Info::state);
    c.refuse(c.form.xMarked(Info::partYearOrNonresident), Info::partYearOrNonresident,
             "This program does not support electronic filing of part-year or nonresident returns");

    // These two marks switch between the entries. With taxpayerNonresident and
    // taxpayerNonresidentAlien both marked, the blank state is passed over and a blank country is
    // reported.
    const bool taxpayerIsAlien = c.form.xMarked(Info::taxpayerNonresidentAlien);
    const bool spouseIsAlien = c.form.xMarked(Info::spouseNonresidentAlien);
    c.require(kAuditErrorCheck, c.form.xMarked(Info::taxpayerNonresident) && !taxpayerIsAlien,
              Info::taxpayerResidenceState,
              "Enter the abbreviation for the name of the state in which you resided");
    c.require(kAuditErrorCheck, c.form.xMarked(Info::spouseNonresident) && !spouseIsAlien,
              Info::spouseResidenceState,
              "Enter the abbreviation for the name of the state in which your spouse resided");
    // One message serves both spouses, so it is raised once even if both countries are blank, and
    // it always points to the taxpayer's box.
    c.missing(kAuditErrorCheck,
              (taxpayerIsAlien && c.info.noSigValue(Info::taxpayerCountry)) ||
                  (spouseIsAlien && c.info.noSigValue(Info::spouseCountry)),
              Info::taxpayerNonresidentAlien,
              "You indicated that you and/or your spouse are nonresident aliens. Enter the name of your "
              "country of residence");
}

// Form 1NPR shows one period of residency: the taxpayer's, or else the spouse's.
void checkResidencyPeriod(const FormAudit& c) {
    c.auditor.auditResidencyPeriod(kNoAuditHelpID, kNoTopic, false, kAuditErrorCheck, kFormID_WIInfo,
                                   Info::taxpayerPartYearResident, Info::taxpayerResidentFrom,
                                   Info::taxpayerResidentTo);
    // The spouse's dates are looked at when the taxpayer is not a part-year resident. If both
    // boxes are marked, the taxpayer's period is the one audited.
    if (!c.form.xMarked(Info::taxpayerPartYearResident) && c.form.xMarked(Info::spousePartYearResident)) {
        c.auditor.auditResidencyPeriod(kNoAuditHelpID, kNoTopic, false, kAuditErrorCheck, kFormID_WIInfo,
                                       Info::spousePartYearResident, Info::spouseResidentFrom,
                                       Info::spouseResidentTo);
    }
}

// The spouse's status matters once the couple kept separate domiciles. It counts as unanswered
// while all three boxes are null, so a box that holds some answer, even one other than a mark, is
// enough to silence the message.
void checkSpouseResidency(const FormAudit& c) {
    const bool unanswered = c.form.isNull(Info::spouseFullYearResident) &&
                            c.form.isNull(Info::spouseNonresident) &&
                            c.form.isNull(Info::spousePartYearResident);
    c.missing(kAuditErrorCheck, c.form.xMarked(Info::separateDomiciles) && unanswered,
              Info::spouseFullYearResident, "Spouse's residency status");
}

// The test is for a field that is not null, not for an amount above 0, so the entry itself brings
// up the reminder, whatever its size.
void listExtension(const FormAudit& c) {
    c.attachOnPaper(c.form.nonNull(Info::extensionPayment),
                    "If you filed an application for an extension of time to file your federal return, "
                    "attach a copy of your federal extension or required statement to your Wisconsin return");
}

// The list of choices has "St Croix"; that county may be spelled in two more ways.
bool isCounty(const WIDataMgmt::WITaxReturn& wisconsin, std::string_view name) {
    // The county table has no count: a row with an empty name ends it, and without that row the
    // loop would run past the end. Case is ignored, so "dane" matches "Dane" if the table lists
    // it.
    for (short row = 0; *wisconsin.getCountyRow(row).name != '\0'; ++row) {
        if (Utils::equalsIgnoringCase(name, wisconsin.getCountyRow(row).name)) return true;
    }
    return Utils::isOneOfIgnoringCase(name, {"St. Croix", "Saint Croix"});
}

// Asks where the filer lived at the end of the year: municipality, county and school district.
// needsTaxDistrict decides from the audited page whether the filer has to answer. Some gaps are
// raised twice, under the error check and under the e-file check, with a wording for each.
void checkTaxDistrict(const FormAudit& c) {
    const bool livedInWisconsin = WIDataMgmt::needsTaxDistrict(c.form);
    const bool cityUnnamed = c.form.xMarked(Info::livedInCity) && c.info.noSigValue(Info::cityName);
    const bool villageUnnamed = c.form.xMarked(Info::livedInVillage) && c.info.noSigValue(Info::villageName);
    const bool townUnnamed = c.form.xMarked(Info::livedInTown) && c.info.noSigValue(Info::townName);

    c.missing(kAuditEFileCheck, (livedInWisconsin && cityUnnamed) || villageUnnamed || townUnnamed,
              Info::cityName,
              "Include the name of the city, village or town in which you lived at the end of your tax year");
    c.require(kAuditBothChecks, livedInWisconsin, Info::county,
              "County in which you lived at the end of the tax year or at the time you moved out of "
              "Wisconsin if you were a part-year resident");
    c.missing(kAuditErrorCheck, livedInWisconsin && cityUnnamed, Info::cityName,
              "Name of the city you lived in");
    c.missing(kAuditErrorCheck, livedInWisconsin && villageUnnamed, Info::villageName,
              "Name of the village you lived in");
    c.missing(kAuditErrorCheck, livedInWisconsin && townUnnamed, Info::townName,
              "Name of the town you lived in");
    // A blank county is skipped here, since the check for a missing county above already covers
    // it. The filer thus sees one message about the county and not two.
    c.error(kAuditBothChecks,
            c.info.hasSigValue(Info::county) && !isCounty(c.wisconsin, c.info.text(Info::county)),
            Info::county,
            "The county name you entered is invalid, verify that you have the correct spelling");

    const bool noSchoolDistrict = c.info.noSigValue(Info::schoolDistrict);
    c.note(kAuditErrorCheck, livedInWisconsin && noSchoolDistrict, Info::schoolDistrict,
           "Valid name and code for the school district in which you lived at the end of the year or prior "
           "to moving out of Wisconsin");
    // For e-filing the district's name and its number are both needed, so either one left blank
    // raises the message. The note above looks at the name alone.
    c.missing(kAuditEFileCheck, noSchoolDistrict || c.info.noSigValue(Info::schoolDistrictNumber),
              Info::schoolDistrict,
              "Valid name and code for the school district in which you lived at the end of the tax year");
}

// The refund comes from copy 1 of whichever main form the return uses. A refund of 0 passes false
// to the bank account audit, and 1 or more passes true.
void checkRefundAccount(const FormAudit& c) {
    const long refund = c.wisconsin.getLineAmount(c.wisconsin.mainStateFormID(), 1, WIDataMgmt::kLineRefund);
    c.auditor.auditBankAccount(kNoAuditHelpID, kNoTopic, false, kFormID_WIInfo, kAuditEFileCheck, refund > 0,
                               kRefundAccount);
}

// Names the papers that go with three of the special conditions when the return is mailed. The
// code is compared as text here, in its two-digit form with the leading zero.
void listSpecialConditionPapers(const FormAudit& c) {
    const std::string& code = c.info.text(Info::specialConditionCode);
    c.attachOnPaper(code == "04", Info::specialConditionCode,
                    "attach your divorce decree if it apportions tax liability or tax refunds");
    c.attachOnPaper(
        code == "05", Info::specialConditionCode,
        "attach federal Form 8379, Injured Spouse Claim and Allocation, if you are filing this form");
    c.attachOnPaper(
        code == "10", Info::specialConditionCode,
        "attach Form I-804, Claim for Decedent's Wisconsin Income Tax Refund (not provided in this program)");
}

void checkBankName(const FormAudit& c) {
    c.error(kAuditEFileCheck, Utils::characterCount(c.info.text(Info::bankName)) > kMaxBankNameLength,
            Info::bankName,
            "Electronic filing in Wisconsin is not available if a Financial Institution Name exceeds 30 "
            "characters. To electronically file your Wisconsin return, abbreviate the bank name");
}

// The wages are held in cents and compared in whole dollars.
bool wisconsinWagesDifferFromFederal(const DataMgmt::TaxReturn& federal) {
    // Each W-2 is compared with itself, never with the total of the others, and the first
    // difference settles the answer. A return without a W-2, or without a Wisconsin line on one,
    // gives false.
    for (const TaxFormPtr& w2 : federal.getForms(kFormID_FedW2)) {
        const double federalWages = Utils::wholeDollars(w2->getIR(FedW2::wages));
        for (const StateLine& line : kW2Lines) {
            // Whole dollars keep a difference of a few cents from counting: 50,000.10 and
            // 50,000.20 are equal here, while 50,000 and 52,500 differ. Lines for other states are
            // ignored.
            if (w2->text(line.state) == "WI" && Utils::wholeDollars(w2->getIR(line.amount)) != federalWages) {
                return true;
            }
        }
    }
    return false;
}

// Wisconsin taxes some income that federal law exempts, and the filer has to enter it on Schedule I.
void noteScheduleIAdjustments(const FormAudit& c) {
    const auto note = [&](bool present, std::string_view text) {
        c.on(kFormID_WIScheduleI).note(kAuditBothChecks, present, ScheduleI::entry1Description, text);
    };
    // The federal return is dereferenced without a test, so it has to be set before this audit
    // runs.
    note(wisconsinWagesDifferFromFederal(*c.auditor.federalReturn),
         "The federal wages and Wisconsin wages reported on your Form W-2 are not equal. Unlike the federal "
         "government, Wisconsin treats employer and/or employee pre-tax contributions to employee health "
         "savings accounts as wages. If all or a portion of this wage difference is due to employer/employee "
         "contributions to an employee health savings account, enter this additional Wisconsin income on "
         "Schedule I, Part I, Line 5, Other Adjustments");
    note(c.form.xMarked(Info::hasEmployerHSA),
         "You reported employer contributions to your health savings account (HSA) on your federal W-2, Box "
         "12, Code W. Since these contributions as well as any contributions you made through your "
         "employer's health care flexible spending program are taxable income for Wisconsin purposes, you'll "
         "need to make an adjustment on Wisconsin Schedule I to add them to your Wisconsin income. Please "
         "review your adjustments on Schedule I, Part I, Line 5, Other Adjustments to see that they reflect "
         "these adjustments.");
    note(c.view(kFormID_FedInfo).formYes(FedInfo::cancellationOfDebt),
         "We notice that you reported cancellation of debt on your federal return. Wisconsin has not adopted "
         "the recently enacted federal legislation regarding cancellation of debt on a principal residence. "
         "See instructions to Wisconsin Schedule I to determine if you need to enter an adjustment for this "
         "difference on Schedule I, Part I, Line 5, Other Adjustments");
}

// Reminds a filer who chose paperless 1099-G forms but left the email blank. The note is tied to
// no form and no field, which is why its text describes the way back to the interview page.
void checkPaperless1099G(const FormAudit& c) {
    c.onNoForm().report(
        kPaperlessNote, c.form.xMarked(Info::paperless1099G) && c.info.noSigValue(Info::email), kNullFieldID,
        "Thank you for electing to go paperless when receiving your 1099G forms.  However, you didn't fill "
        "in the email address for use when sending notification that your Form 1099-G is available.  If you "
        "want to receive email about this, go back to the 2nd page of the \"Wisconsin Miscellaneous\" "
        "section of the state interview and fill in your email address.");
}

}  // namespace

// Runs the checks for one copy of the worksheet. FormAudit holds references to this auditor and
// its Wisconsin return, so wiTaxReturn must be set, and c must not outlive the call.
void WITaxFormAuditor::auditInfoWorksheet(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    checkFederalStatements(c);
    listPaymentInstructions(c);
    refuseSpecialConditions(c);
    checkFilingStatus(c);
    checkResidency(c);
    checkResidencyPeriod(c);
    checkSpouseResidency(c);
    listExtension(c);
    checkTaxDistrict(c);
    checkRefundAccount(c);
    // Called on the auditor itself, since this shared audit takes no field or view from c.
    auditCareOf(kNoAuditHelpID, kNoTopic, false, kCareOfRefusedByState);
    listSpecialConditionPapers(c);
    checkBankName(c);
    noteScheduleIAdjustments(c);
    checkPaperless1099G(c);
}

}  // namespace WIAuditMgmt
