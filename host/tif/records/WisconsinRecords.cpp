/*
 * Lists the lines of the Wisconsin records and hands out a copy of one by form. Each builder makes
 * a RecordDefinition, and its calls stand in the order of the lines, so moving a call moves lines
 * in the record. Small helpers add the groups that several forms share, and they look up their
 * keys in whichever form the record is reading at the time. The main returns are split over
 * several forms; each part after the first has the continuation head and is found by its own form.
 * wisconsinRecordOf builds the whole table once and searches it.
 */
#include "host/tif/records/RecordDefinition.h"
#include "host/tif/records/Records.h"

// The numbered lines of each filed form. Its worksheets aren't filed, and a line that the state module adds
// itself isn't listed. The vouchers go by mail, and have no record.
namespace Definitions {
namespace {

using enum DataMgmt::TifValueClass;

// The e-file check refuses a return with more sales than this on a worksheet.
constexpr int kFiledSales = 13;

// Called for WIForm1, WIForm1NPR and WIScheduleH, so each of these must know all the keys here;
// one missing key throws while the table is built. The name and address classes are given
// outright, while the SSNs, state and zip take the usual class of their field.
void addFilers(RecordDefinition& record) {
    record.add({"taxpayerSSN"});
    record.add({{"taxpayerLastName", Name}, {"taxpayerFirstName", Name}, {"taxpayerMiddleInitial", Name}});
    record.add({"spouseSSN"});
    record.add({{"spouseLastName", Name}, {"spouseFirstName", Name}, {"spouseMiddleInitial", Name}});
    record.add({{"street", Address}, {"apartment", Address}, {"city", Letters}, "state", "zip"});
}

// Closes WIForm1 but stands in the middle of WIForm1NPRPart3, where the payments follow at once. A
// change here changes both records.
void addOtherTaxes(RecordDefinition& record) {
    record.add({"recyclingSurcharge", "useTax", "advanceEarnedIncomeCredit"});
    record.addSpan("endangeredResourcesDonation", "totalDonations");
    record.add({"retirementPenaltyBase", "retirementPenalty", "repaymentsAndPenalties", "totalTax"});
}

// Comes first in WIForm1Part2 and right after addOtherTaxes in WIForm1NPRPart3. Both returns thus
// have the payments behind the other taxes, in the first of them across the break between two
// forms.
void addPayments(RecordDefinition& record) {
    record.add({"taxWithheld", "estimatedPayments"});
    record.add(
        {"qualifyingChildren", "federalEarnedIncomeCredit", "earnedIncomePercent", "earnedIncomeCredit"});
    record.add({"farmlandCreditFC", "farmlandCreditFCA", "repaymentCredit", "homesteadCredit"});
    record.add({"veteransCredit", "refundableCredits", "totalPayments"});
}

void addBalanceAndDesignee(RecordDefinition& record) {
    record.add({"overpayment", "refund", "appliedToEstimatedTax", "amountOwed", "underpaymentInterest"});
    record.add({"designeeYes", {"designeeName", Name}, {"designeePhone", Phone}, "designeePIN"});
}

RecordDefinition form1() {
    RecordDefinition record("WIForm1", "WIFORM1 0");
    addFilers(record);
    // The first box of the filing statuses, and of the tax districts, is the place of the group's code.
    record.add({"single", "headOfHouseholdMarried", "campaignFundTaxpayer", "campaignFundSpouse"});
    record.add({"livedInCity", "municipality", "county", "schoolDistrictNumber"});
    record.add({"specialConditionCode", "specialCondition"});

    record.add({"federalAGI", "stateWages", "municipalInterest", "capitalGainAddition"});
    // Five rows of two columns make ten lines, row by row: additionRow1Code, additionRow1Amount,
    // additionRow2Code and so on to additionRow5Amount.
    record.addRows("additionRow", 5, {"Code", "Amount"});
    record.add({"otherAdditions", "incomeWithAdditions"});
    record.add({"stateTaxRefund", "usInterest", "unemploymentSubtraction", "socialSecuritySubtraction",
                "capitalGainSubtraction"});
    record.addRows("subtractionRow", 5, {"Code", "Amount"});
    record.add({"otherSubtractions", "totalSubtractions", "wisconsinIncome"});

    record.add({"standardDeduction", "claimedAsDependent", "incomeAfterDeduction"});
    record.addSpan("exemptionCount", "exemptions");
    record.add({"taxableIncome", "tax", "itemizedDeductionCredit", "armedForcesCredit"});
    record.add({"rentHeatIncluded", "rentHeatNotIncluded", "rentersCredit", "propertyTaxesPaid",
                "homeownersCredit"});
    record.add({"historicRehabilitationCredit", "workingFamiliesCredit", "certainNonrefundableCredits"});
    record.add({"totalCredits", "taxAfterCredits", "minimumTax", "taxWithMinimumTax", "marriedCoupleCredit"});
    record.add({"otherCredits", "otherStateCredit", "otherStateCode", "totalOtherCredits", "netTax"});
    addOtherTaxes(record);
    return record;
}

RecordDefinition form1Part2() {
    // The head goes on with the record of WIForm1, but these fields belong to a form of their own:
    // form() gives WIForm1Part2, and a lookup of WIForm1 returns none of these lines.
    RecordDefinition record("WIForm1Part2", kContinuation);
    addPayments(record);
    addBalanceAndDesignee(record);
    // The sub-records are written before the last of these lines, so nothing may follow it.
    record.add({{"phone", Phone}, "efileSubRecords"});
    return record;
}

RecordDefinition form1NPR() {
    RecordDefinition record("WIForm1NPR", "WIFORM1NPR 0");
    addFilers(record);
    record.add({"amendedReturn", "campaignFundTaxpayer", "campaignFundSpouse"});
    record.addSpan("single", "residentTo");
    record.add({"wagesFederal", "wagesWisconsin", "interestFederal", "interestWisconsin"});
    // A span takes in whatever stands between its ends in this form's field order. Joining this
    // one to the next would therefore also add any fields that lie between them.
    record.addSpan("dividendsFederal", "iraDistributionsWisconsin");
    record.addSpan("pensionsFederal", "farmIncomeWisconsin");
    // Both unemployment columns are listed, but of social security only the federal one. A span to
    // the next group would add any field in between.
    record.add({"unemploymentFederal", "unemploymentWisconsin", "socialSecurityFederal"});
    record.addSpan("otherIncomeFederal", "totalIncomeWisconsin");
    return record;
}

RecordDefinition form1NPRPart2() {
    RecordDefinition record("WIForm1NPRPart2", kContinuation);
    record.addSpan("reservistExpensesFederal", "alimonyPaidWisconsin");
    record.addSpan("iraDeductionFederal", "studentLoanInterestWisconsin");
    record.addSpan("otherAdjustmentsFederal", "nonresidentAlien");
    record.add({"standardDeduction", "incomeAfterDeduction"});
    record.addSpan("exemptionCount", "proratedTax");
    return record;
}

RecordDefinition form1NPRPart3() {
    RecordDefinition record("WIForm1NPRPart3", kContinuation);
    record.addSpan("armedForcesCredit", "otherCredits");
    record.add({"otherStateCredit", "otherStateCode", "totalOtherCredits", "netTax"});
    addOtherTaxes(record);
    addPayments(record);
    // These three lines come between the payments and the balance here, while WIForm1Part2 has the
    // two groups back to back, so the two helpers can't be made one.
    record.add({"previouslyPaid", "previouslyRefunded", "netPayments"});
    addBalanceAndDesignee(record);
    record.add({"medicalExpenses", "interestPaid"});
    record.addSpan("contributions", "itemizedDeductionCredit");
    record.addSpan("wagesTaxpayer", "earnedIncomeSpouse");
    record.addSpan("adjustmentsTaxpayer", "computedMarriedCoupleCredit");
    return record;
}

RecordDefinition legalResidence() {
    RecordDefinition record("WILegalResidence", "WILEGALRES 0");
    // A span gives no value class, so each field in it is shaped by its usual one.
    record.addSpan("taxpayerName", "disposedOfHomeWhyNot");
    return record;
}

RecordDefinition scheduleCR() {
    RecordDefinition record("WICreditsWorksheet", "WISCHCR 0");
    record.addSpan("taxpayerName", "refundableCredits");
    return record;
}

RecordDefinition scheduleH() {
    RecordDefinition record("WIScheduleH", "WISCHH 0");
    addFilers(record);
    // All three boxes are listed here, whereas form1 lists only livedInCity, as the place of the
    // group's code.
    record.add({"livedInCity", "livedInVillage", "livedInTown", "municipality", "county"});
    record.add({"specialConditionCode", "specialCondition", {"phone", Phone}});
    record.addSpan("age", "spouseNotifiedNo");

    record.addSpan("wisconsinIncome", "unemployment");
    record.add({"socialSecurity", "railroadRetirement", "pensions", "deferredCompensation",
                "retirementContributions"});
    record.addSpan("nontaxableInterest", "page1Income");
    record.addSpan("workersCompensation", "receivedAssistance");
    record.addSpan("propertyTax", "homesteadCredit");

    // The ratio's two decimals aren't cents.
    record.addSpan("landValue", "totalValue");
    // Added by itself because addSpan can't pass a class: inside a span the ratio would be shaped
    // by its field's usual class. The line has to stay between the two spans to keep its place in
    // the record.
    record.add({{"homesteadRatio", AsStored}});
    record.addSpan("taxOnAllLand", "proratedTaxesAndRent");
    return record;
}

RecordDefinition rentCertificate() {
    RecordDefinition record("WIRentCertificate", "WIRENTCERT 0");
    record.addSpan("renterName", "sharedRent");
    return record;
}

RecordDefinition scheduleI() {
    RecordDefinition record("WIScheduleI", "WISCHI 0");
    record.add({"taxpayerSSN", "federalAGI", "capitalLoss", "capitalGain", "revisedCapitalGain",
                "capitalGainAdjustment"});
    record.add({"supplementalLoss", "supplementalGain", "revisedSupplementalGain",
                "supplementalGainAdjustment", "incomeAfterGains"});
    // Eight rows of four columns make 32 lines, from adjustment1Description to
    // adjustment8Difference.
    record.addRows("adjustment", 8, {"Description", "Federal", "Wisconsin", "Difference"});
    record.add({"otherAdjustments", "revisedAGI", {"page2TaxpayerName", Name}, "medicalFederal"});
    return record;
}

RecordDefinition scheduleRS() {
    RecordDefinition record("WIRecyclingSurcharge", "WISCHRS 0");
    record.add({{"filerName", Name}, "filerSSN", "grossReceipts", "netBusinessIncome", "grossFarmReceipts"});
    record.addSpan("surchargeBase", "surcharge");
    return record;
}

// Only the first row of each table is in use: it holds the totals of the worksheets.
RecordDefinition scheduleWD() {
    RecordDefinition record("WIScheduleWD", "WISCHWD 0");
    record.add({"taxpayerSSN", "shortSale1Description", "shortSale1Loss", "shortSale1Gain"});
    record.addSpan("shortOtherFormsLoss", "netShortTerm");
    record.add({"longSale1Description", "longSale1Loss", "longSale1Gain"});
    record.addSpan("longOtherFormsLoss", "netLongTerm");
    record.addSpan("netGainOrLoss", "longCarryover");
    return record;
}

// The amount of a sale stands twice: in the line for a loss, and in the line for a gain.
RecordDefinition saleWorksheet(const char* form, const char* head) {
    RecordDefinition record(form, head);
    // Thirteen rows of seven columns make 91 lines. The repeated column resolves to the same
    // field, so addLine tells the two lines apart by their ending: for sale1GainResident the first
    // code ends in 101 and the second in 102. Without one of the two, the line that is left would
    // end in 101.
    record.addRows("sale", kFiledSales,
                   {"Description", "Acquired", "Sold", "Price", "Cost", "GainResident", "GainResident"});
    record.add({"lossesResident", "gainsResident"});
    return record;
}

RecordDefinition informationWorksheet() {
    RecordDefinition record("WIInfo", "WIINFO 0");
    record.add({"county", "schoolDistrictNumber", "paperlessOffered", "email"});
    return record;
}

RecordDefinition nameAndAddress() {
    RecordDefinition record("WINameAddress", "WINAMEADDR 0");
    record.add({"taxpayerSSN", {"taxpayerLastName", Name}, {"taxpayerFirstName", Name}});
    record.add({"spouseSSN", {"spouseLastName", Name}, {"spouseFirstName", Name}});
    record.add({{"street", Address}, {"city", Letters}, "state", "zip", {"phone", Phone}});
    record.add({"wages", "wisconsinIncome", "taxWithheld", "homesteadCredit", "overpayment", "amountOwed"});
    record.add({"bankName", "routingNumber", "accountNumber", "checking", "savings"});
    return record;
}

}  // namespace

DataMgmt::TifFieldDescriptorListPtr wisconsinRecordOf(FormID form) {
    // Built on the first call and then kept. An unknown key in a single builder throws before the
    // table is complete, so it stops the lookup for every form, and the next call starts building
    // again.
    static const RecordDefinition sRecords[] = {
        form1(),
        form1Part2(),
        form1NPR(),
        form1NPRPart2(),
        form1NPRPart3(),
        legalResidence(),
        scheduleCR(),
        scheduleH(),
        rentCertificate(),
        scheduleI(),
        scheduleRS(),
        scheduleWD(),
        saleWorksheet("StateForm20", "WISALESST 0"),
        saleWorksheet("StateForm21", "WISALESLT 0"),
        informationWorksheet(),
        nameAndAddress(),
    };
    return findRecord(sRecords, form);
}

}  // namespace Definitions
