/*
 * Builds a state's electronic-filing file and puts it in place only when it is complete. After the
 * output is opened, writeContents writes a new header or copies the earlier states' records,
 * calculates the state return, writes its forms and appends the federal data section. The output
 * is then closed and swapped in; a failure on the way discards it. The steps share stateSequence,
 * appendMode and inReturnHeader, which each run sets first; inReturnHeader then changes as the
 * return header records are written.
 */
#include "tif/StateTifFileWriter.h"

#include <array>
#include <string_view>
#include <tuple>

#include "catalogue/federal/PersonalInformation.h"
#include "host/io/IOMgr.h"
#include "host/tif/BusinessMgr.h"
#include "host/tif/TifLayout.h"
#include "shell/TaxYear.h"

namespace StateTifWriteMgmt {
namespace {

using IOMgmt::FileName;
using IOMgmt::FileReader;
using IOMgmt::FileWriter;
using IOMgmt::IOMgr;
using SmartPointers::objectAs;

constexpr std::string_view kFederalHeaderRecord = "SYPCRTN";
constexpr std::string_view kStateHeaderRecord = "SYSTRTN";
constexpr std::string_view kRecordWithoutLine = "DUMMYHDR";

constexpr char kFormsToFileMode = 2;

bool isVersionLine(std::string_view line) {
    return line.starts_with("V ");
}

bool endsHeader(std::string_view line) {
    return line.starts_with("S FD");
}

// Marks both where the old file's federal section is cut off and where copying from the federal
// file starts, so one test has to serve both or lines would be lost or doubled.
bool beginsFederalData(std::string_view line) {
    return line.starts_with("D FDBKDATA") || line.starts_with("D FDF1040");
}

// Copies lines up to the first one that `stops`, which is left in `held`. False when none does.
bool copyUntil(bool (*stops)(std::string_view), FileReader& reader, FileWriter& output, std::string& held) {
    // The stopping line isn't copied, because callers extend it, put a line ahead of it or drop
    // it.
    while (reader.readPCLine(held)) {
        if (stops(held)) return true;
        output.putPCLine(held);
    }
    return false;
}

// Gives a form copy its print flag back at the end of a scope, however the scope is left.
class PrintFlagKeeper {
public:
    PrintFlagKeeper(const TaxFormPtr& copy, bool flag) : copy_(copy), flag_(flag) {}
    // A copy would write the flag back a second time, at the end of its own scope.
    PrintFlagKeeper(const PrintFlagKeeper&) = delete;
    PrintFlagKeeper& operator=(const PrintFlagKeeper&) = delete;
    ~PrintFlagKeeper() {
        if (copy_) copy_->calculated = flag_;
    }

private:
    TaxFormPtr copy_;
    bool flag_;
};

}  // namespace

// The auditor is optional: stateAuditor is null when the handle is empty or holds another kind.
// None of these pointers owns its object.
StateTifFileWriter::StateTifFileWriter(const DataMgmt::TaxReturnPtr& federal,
                                       const DataMgmt::TaxReturnPtr& state,
                                       const CalculationMgmt::TaxReturnCalcEnginePtr& engine,
                                       const TaxFormPrintMgmt::TaxFormPrinterPtr& printer,
                                       const AuditMgmt::TaxFormAuditorPtr& auditor,
                                       DataMgmt::VarnexConfiguration* const& settings)
    : TifFileWriter(federal, state, engine, printer, auditor, settings),
      stateReturn(&objectAs<StateDataMgmt::StateTaxReturn>(state)),
      statePrinter(&objectAs<StateTaxFormPrintMgmt::StateTaxFormPrinter>(printer)),
      stateEngine(&objectAs<StateCalculationMgmt::StateTaxReturnCalcEngine>(engine)),
      stateAuditor(dynamic_cast<StateAuditMgmt::StateTaxFormAuditor*>(auditor.get())) {}

bool StateTifFileWriter::writeTifFile(std::uint8_t sequence, DataMgmt::TaxReturnType returnType) {
    const IOMgmt::FileNamePtr dataFile = getTifFileSpec(returnType);
    // Has to start set: the first of the two return header passes clears it, so that the second
    // one counts as the state's.
    inReturnHeader = true;
    stateSequence = sequence;
    // A later state with no file to merge into starts a new one with its own header.
    appendMode = stateSequence > 1 && dataFile->fileExist();

    try {
        if (openOutput(*dataFile) && writeContents(*dataFile) && output.close() && replaceDataFile(*dataFile))
            return true;
    } catch (...) {
        output.discard();
        throw;
    }
    output.discard();
    return false;
}

bool StateTifFileWriter::writeContents(const FileName& dataFile) {
    if (!appendMode) {
        writeTifHeader();
    } else if (!copyEarlierStates(dataFile)) {
        return false;
    }
    // Must come before the forms, which are written from the calculated return.
    stateEngine->calculateAll(1);
    writeForms();
    return appendFederalData();
}

// mergeTifHeader finds its places by the "V " and "S FD" lines written here, so their beginnings
// have to match isVersionLine and endsHeader.
void StateTifFileWriter::writeTifHeader() {
    output.putPCLine(std::string("Y ") + kYearText2010);
    output.putPCLine("P Varnex");
    output.putPCLine("V FD: " + configuration->version + " " + stateVersion());
    output.putPCLine("T " + federalHandle->view(kFormID_FedInfo).text(FedInfo::taxpayerSSN));
    output.putPCLine("S SY");
    output.putPCLine("S " + stateAbbreviation());
    output.putPCLine("S FD");
}

// The old file's federal section is left behind: a fresh one follows this state's records.
bool StateTifFileWriter::copyEarlierStates(const FileName& dataFile) {
    const IOMgr::FileReaderPtr reader = IOMgr::getInstance().allocateFileReader();
    if (!reader->open(dataFile) || !mergeTifHeader(*reader)) return false;
    std::string held;
    // An old file without a federal section is accepted if it was read to its end; a read that
    // broke off is not.
    return copyUntil(beginsFederalData, *reader, output, held) || reader->eof();
}

// Adds this state in two places: its version at the end of the "V " line, and its own "S " line
// just before "S FD". With WI in the file, a merge of MN turns "S WI", "S FD" into "S WI", "S MN",
// "S FD".
bool StateTifFileWriter::mergeTifHeader(FileReader& reader) {
    std::string held;
    if (!copyUntil(isVersionLine, reader, output, held)) return false;
    output.putPCLine(held + " " + stateVersion());

    if (!copyUntil(endsHeader, reader, output, held)) return false;
    output.putPCLine("S " + stateAbbreviation());
    output.putPCLine(held);
    return true;
}

// The state's companion form goes with every electronic return, whether or not it prints.
void StateTifFileWriter::writeForms() {
    FormID companionForm;
    FieldID noField;
    stateReturn->mapFederalField(kFormID_FedForm43, kNullFieldID, companionForm, noField);
    const TaxFormPtr companion =
        companionForm.isNull() ? TaxFormPtr() : stateReturn->getFormOrCreate(companionForm, 1);
    // Reads the flag before it is changed below; the destructor gives it back after the last form,
    // or when an exception ends the method.
    const PrintFlagKeeper keeper(companion, companion && statePrinter->isPrintFlagSet(companionForm, 1));
    if (companion) {
        stateEngine->calcStateForm(companionForm, 1, false, 0, 0, companion);
        // Set after the calculation, so nothing that calcStateForm does to the flag can keep the
        // form out of the file.
        companion->calculated = true;
    }

    for (const FormID form : formsToFile()) writeTifForm(form);
    // Each record header makes this call for the record before it; the last record has no header
    // after it.
    outputValueSet();
}

// The return header is written twice: for the federal return, then for the state's.
std::vector<FormID> StateTifFileWriter::formsToFile() {
    std::array<FormID, TaxFormPrintMgmt::kFormListSize> printed;
    signed char count = 0;
    char flag = 0;
    statePrinter->formsToPrint(printed.data(), count, flag, kFormsToFileMode);

    std::vector<FormID> forms;
    if (federalHandle->getFormOrCreate(kFormID_FedForm131, 1)) forms.assign(2, kFormID_FedForm131);
    // Only the first `count` entries were filled in.
    forms.insert(forms.end(), printed.begin(), printed.begin() + count);
    return forms;
}

void StateTifFileWriter::writeTifForm(const FormID& form) {
    const bool isStateForm = form != kFormID_FedForm131;
    // Only the first state writes the federal return header.
    if (stateSequence > 1 && !isStateForm && inReturnHeader) {
        // With the flag cleared, the second pass gets by the test above and is written as the
        // state's return header.
        inReturnHeader = false;
        return;
    }

    const DataMgmt::TaxReturn& holder = isStateForm ? *stateHandle : *federalHandle;
    // Held in a member because writeFormRecordHeader takes the record's name from it.
    descriptors = holder.getTaxReturnDescriptor()->getTifFieldDescriptors(form);
    if (descriptors->empty()) return;

    std::uint16_t written = 0;
    for (const TaxFormPtr& copy : holder.getForms(form)) {
        if (isStateForm && !statePrinter->isPrintFlagSet(form, copy->getCopyNumber())) continue;
        // The count rises only for copies that are written: if copies 1 and 3 print, they are
        // passed 1 and 2.
        convertTIFForm(isStateForm, form, copy->getCopyNumber(), copy, ++written);
    }
}

void StateTifFileWriter::writeFormRecordHeader(std::uint32_t, std::uint16_t recordNumber) {
    outputValueSet();
    TifWriteMgmt::RecordHead head = TifWriteMgmt::recordHeadOf(*descriptors);
    // Leaves before inReturnHeader changes, so such a record belongs to whichever header is being
    // written.
    if (head.name == kRecordWithoutLine) return;

    // For the first state the flag goes from true to false at the federal header, to true at the
    // state's, and back to false at the next record with a line.
    inReturnHeader = !inReturnHeader && head.name == kFederalHeaderRecord;
    if (inReturnHeader) {
        head.name = kStateHeaderRecord;
        // The third state's return header is thus number 3 in the file.
        if (stateSequence > 1) recordNumber = stateSequence;
    }
    output.putPCLine(TifWriteMgmt::recordLine(head, recordNumber));
}

bool StateTifFileWriter::appendFederalData() {
    const IOMgr::FileReaderPtr reader = IOMgr::getInstance().allocateFileReader();
    if (!reader->open(*getTifFileSpec(DataMgmt::TaxReturnType::Federal))) return false;
    bool inDataSection = false;
    for (std::string line; reader->readPCLine(line);) {
        // Once set it stays set, so the lines after the first match are copied whatever they begin
        // with.
        inDataSection = inDataSection || beginsFederalData(line);
        if (inDataSection) output.putPCLine(line);
    }
    return inDataSection && reader->eof();
}

// The file that was merged into is kept as ".tmp", until the next merge replaces it.
bool StateTifFileWriter::replaceDataFile(const FileName& dataFile) {
    if (!appendMode) return output.publish();

    const FileName oldFile = dataFile.followedBy(".tmp");
    // The old file moves aside first and comes back if publishing fails, so the earlier states'
    // records aren't lost.
    if (!dataFile.renameTo(oldFile)) return false;
    if (output.publish()) return true;
    // The run has failed whether or not this works, so the result is ignored.
    std::ignore = oldFile.renameTo(dataFile);
    return false;
}

std::string StateTifFileWriter::stateAbbreviation() const {
    char abbreviation[StateDataMgmt::kStateAbbreviationSize];
    return stateReturn->getStateAbbreviation(abbreviation);
}

// "WI: 2010.1"
std::string StateTifFileWriter::stateVersion() const {
    return stateAbbreviation() + ": " +
           BusinessMgmt::BusinessMgr::getInstance().getVersion(stateReturn->getTaxReturnDescriptor());
}

}  // namespace StateTifWriteMgmt
