/*
 * Lists the lines of four federal records and hands out a copy of one by form. Each builder names
 * its keys in the order in which the lines are to stand, and federalRecordOf searches the finished
 * table.
 */
#include "host/tif/records/RecordDefinition.h"
#include "host/tif/records/Records.h"

namespace Definitions {
namespace {

using enum DataMgmt::TifValueClass;

RecordDefinition returnHeader() {
    RecordDefinition record("FedForm131", "SYPCRTN 0");
    record.add({"districtNumber", "officeNumber", "serviceCenter", "state", "refundCode", "id333", "id334",
                "id357"});
    // The keys below are looked up in FedInfo, but the record is still found under the form of its
    // head, FedForm131.
    record.continueWith("FedInfo");
    record.add({"taxpayerSSN", "spouseSSN", {"street", Address}, "state", {"phone", Phone}});
    record.add({"id789", "id790", "id791", "id792", "refund", "amountOwed"});
    return record;
}

// The lines that Forms 1040, 1040A and 1040EZ have in common.
RecordDefinition mainForm(const char* form, const char* head) {
    RecordDefinition record(form, head);
    record.add({"taxpayerSSN", "taxpayerFirstName", "taxpayerLastName"});
    record.add({"spouseSSN", "spouseFirstName", "spouseLastName"});
    record.add({"street", "apartment", "city", "state", "zip"});
    record.add({"filingStatus", "dependents", "wages", "taxableInterest", "adjustedGrossIncome", "refund"});
    return record;
}

}  // namespace

DataMgmt::TifFieldDescriptorListPtr federalRecordOf(FormID form) {
    // Built on the first call, so a key that isn't found throws from there.
    static const RecordDefinition sRecords[] = {
        returnHeader(),
        mainForm("FedForm1", "FDF1040 0"),
        mainForm("FedForm55", "FDF1040A 0"),
        mainForm("FedForm87", "FDF1040EZ 0"),
    };
    return findRecord(sRecords, form);
}

}  // namespace Definitions
