/*
 * Writes two kinds of Wisconsin record from federal forms: one for each unemployment statement
 * that qualifies, and a single one for the children of the earned income credit. Whether a record
 * is due is settled before its sub-head goes out, so no sub-head stands without lines. Values that
 * can be filed as they are go through writeLines as pairs of line code and field. Those that must
 * be chosen, translated or cleaned first are passed on as text, which is why the lists are broken
 * up where such a line falls.
 */
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Info.h"
#include "host/utils/Rounding.h"
#include "tif/WITifFileWriter.h"

namespace WITifWriteMgmt {
namespace {

// One child's lines, with the members in the order in which they are written.
struct ChildLines {
    FieldLine firstName;
    FieldLine lastName;
    FieldLine ssn;
    FieldLine relationship;
    FieldLine months;
    FieldLine birthYear;
    FieldLine student;
    FieldLine disabled;
};

// The rows are filled by position, so each must follow the member order of ChildLines. The codes
// of the three children run 100 apart: the SSN is on 00120, 00220 and 00320.
constexpr ChildLines kChildren[] = {
    {
        {"00100.000.001", FedEicChild::child1FirstName},
        {"00110.001.001", FedEicChild::child1LastName},
        {"00120.000.001", FedEicChild::child1SSN},
        {"00130.000.001", FedEicChild::child1Relationship},
        {"00150.000.001", FedEicChild::child1Months},
        {"00160.000.001", FedEicChild::child1BirthYear},
        {"00170.000.001", FedEicChild::child1Student},
        {"00180.000.001", FedEicChild::child1Disabled},
    },
    {
        {"00200.000.001", FedEicChild::child2FirstName},
        {"00210.001.001", FedEicChild::child2LastName},
        {"00220.000.001", FedEicChild::child2SSN},
        {"00230.000.001", FedEicChild::child2Relationship},
        {"00250.000.001", FedEicChild::child2Months},
        {"00260.000.001", FedEicChild::child2BirthYear},
        {"00270.000.001", FedEicChild::child2Student},
        {"00280.000.001", FedEicChild::child2Disabled},
    },
    {
        {"00300.000.001", FedEicChild::child3FirstName},
        {"00310.001.001", FedEicChild::child3LastName},
        {"00320.000.001", FedEicChild::child3SSN},
        {"00330.000.001", FedEicChild::child3Relationship},
        {"00350.000.001", FedEicChild::child3Months},
        {"00360.000.001", FedEicChild::child3BirthYear},
        {"00370.000.001", FedEicChild::child3Student},
        {"00380.000.001", FedEicChild::child3Disabled},
    },
};

// Any other relationship is filed as it stands.
std::string_view relationshipCode(std::string_view relationship) {
    // Case doesn't matter, so "SON" and "son" both give "1"; the spelling has to match otherwise,
    // and "Foster child" with a space would not become "5".
    if (Utils::isOneOfIgnoringCase(relationship, {"Son", "Daughter", "Child"})) return "1";
    if (Utils::equalsIgnoringCase(relationship, "Grandchild")) return "2";
    if (Utils::isOneOfIgnoringCase(relationship, {"Brother", "Sister"})) return "3";
    if (Utils::isOneOfIgnoringCase(relationship, {"Nephew", "Niece"})) return "4";
    if (Utils::equalsIgnoringCase(relationship, "Fosterchild")) return "5";
    // This view points into the caller's text, which has to last as long as the result is used.
    return relationship;
}

// Unemployment compensation with Wisconsin tax withheld. A statement that names no state is Wisconsin's.
// The amounts are held in cents and count in the whole dollars that the record carries.
bool isFiled(const FormView& statement) {
    // Compares after the conversion, so withholding of 40 cents comes to 0 dollars and leaves the
    // statement out.
    const auto inDollars = [&](FieldID amount) { return Utils::wholeDollars(statement.getIR(amount)); };
    return Utils::isOneOfIgnoringCase(statement.text(Fed1099G::stateCode), {"", "WI"}) &&
           inDollars(Fed1099G::stateTaxWithheld) > 0 && inDollars(Fed1099G::unemployment) > 0;
}

}  // namespace

void WITifFileWriter::write1099GRecords() {
    // Numbers the filed statements without gaps, apart from their copy numbers: if copies 1, 2 and
    // 4 exist and 2 doesn't qualify, copies 1 and 4 become records 1 and 2.
    unsigned written = 0;
    for (const TaxFormPtr& statement : federalHandle->getForms(kFormID_Fed1099G)) {
        if (isFiled(*statement)) write1099GRecord(statement->getCopyNumber(), ++written);
    }
}

void WITifFileWriter::write1099GRecord(CopyNumber copy, unsigned sequence) {
    const Fed1099GFieldIDs& ids = kFed1099GFieldIDs;
    const FormView statement = federalHandle->view(kFormID_Fed1099G, copy);
    // Decides both the "T" or "S" mark and whose SSN is filed, so the two lines agree.
    const bool isTaxpayers = Fed1099G::isTaxpayers(statement);

    outputTifSubHead("WIWI1099G", sequence, false);
    writeLine("00005.000.001", isTaxpayers ? "T" : "S");
    // Unless the box is a yes, the line is left out altogether.
    if (statement.formYes(ids.id25)) writeLine("00010.000.001", "X");
    writeLines(kFormID_Fed1099G, copy,
               {
                   {"00030.000.001", Fed1099G::payerName},
                   {"00040.000.001", ids.id29},
                   {"00050.000.001", Fed1099G::payerStreet},
                   {"00060.000.001", Fed1099G::payerCity},
                   {"00070.000.001", Fed1099G::payerState},
                   {"00080.000.001", Fed1099G::payerZip},
                   {"00085.000.001", Fed1099G::payerPhone},
                   {"00090.000.001", Fed1099G::payerID},
               });
    // The SSN is taken from the state's information form, which is read at copy 1 whatever
    // statement is being filed.
    writeLines(kFormID_WIInfo, 1, {{"00100.000.001", isTaxpayers ? Info::taxpayerSSN : Info::spouseSSN}});
    // These four lines share the number 00110 and differ only in the middle group of the code.
    writeLines(kFormID_Fed1099G, copy,
               {
                   {"00110.001.001", ids.id20719},
                   {"00110.002.001", ids.id20720},
                   {"00110.003.001", ids.id20721},
                   {"00110.004.001", ids.id20722},
               });
    // The street has to be cleaned first, so it can't be part of the lists around it.
    writeAddressLine("00120.000.001", kFormID_Fed1099G, copy, Fed1099G::recipientStreet);
    writeLines(kFormID_Fed1099G, copy,
               {
                   {"00130.000.001", Fed1099G::recipientCity},
                   {"00140.000.001", Fed1099G::recipientState},
                   {"00150.000.001", Fed1099G::recipientZip},
                   {"00160.000.001", ids.id40},
                   {"00170.000.001", Fed1099G::unemployment},
                   {"00180.000.001", ids.id13},
                   {"00190.000.001", ids.id14},
                   {"00200.000.001", ids.id15},
                   {"00220.000.001", ids.id18},
                   {"00230.000.001", ids.id19},
                   {"00240.000.001", ids.id20},
                   {"00250.000.001", Fed1099G::stateTaxWithheld},
                   {"05000.000.001", Fed1099G::stateCode},
               });
}

// The record always has the lines of three children.
void WITifFileWriter::writeEicChildrenRecord() {
    const FormView schedule = federalHandle->view(kFormID_FedEicChild);
    // No record without a value in id130, a first name for the first child and a credit above
    // zero. The second and third child aren't tested, so a return with one child still gets the
    // full set of lines.
    if (schedule.noSigValue(kFedEicChildFieldIDs.id130) ||
        schedule.noSigValue(FedEicChild::child1FirstName) ||
        !schedule.gtZero(FedEicChild::earnedIncomeCredit)) {
        return;
    }

    // There is at most one such record in a run of this method, hence the fixed sequence 1.
    outputTifSubHead("WIEICA", 1, false);
    for (const ChildLines& child : kChildren) {
        writeLines(kFormID_FedEicChild, 1, {child.firstName, child.lastName, child.ssn});
        // The code is used within the same statement, so a text that schedule.text() returns by
        // value still exists when the line is written.
        writeLine(child.relationship.code, relationshipCode(schedule.text(child.relationship.field)));
        writeLines(kFormID_FedEicChild, 1, {child.months, child.birthYear});
        // The mark "X" goes along with the field here, which writeLines has no way to pass.
        outputTifLineCB(child.student.code, kFormID_FedEicChild, 1, child.student.field, "X", false);
        writeLines(kFormID_FedEicChild, 1, {child.disabled});
    }
}

}  // namespace WITifWriteMgmt
