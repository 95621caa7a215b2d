#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audit/state/StateTaxFormAuditor.h"
#include "host/io/FileReader.h"
#include "host/print/StateTaxFormPrinter.h"
#include "host/tif/TifFileWriter.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateTifWriteMgmt {

using DataMgmt::TaxFormPtr;

// The electronic-filing data file as every state lays it out: a header, the records of any earlier states,
// the federal and the state return header, the state's forms in print order, and the federal data section.
class StateTifFileWriter : public TifWriteMgmt::TifFileWriter {
public:
    // False when the file can't be written, the federal data file has no data section, or the file to merge
    // into has no complete header.
    bool writeTifFile(std::uint8_t sequence, DataMgmt::TaxReturnType returnType) override;
    void writeTifHeader() override;
    void writeTifField(TaxFormPtr handle, const FormID& form, CopyNumber copy, const FieldID& field,
                       char* lineCode, char* value) override;
    void writeFormRecordHeader(std::uint32_t unused, std::uint16_t recordNumber) override;
    void writeTifForm(const FormID& form) override;
    char* formatTifValue(char* value, std::uint8_t editCode) override;

protected:
    // Throws std::bad_cast unless the handles hold a state's return, engine and printer.
    StateTifFileWriter(const DataMgmt::TaxReturnPtr& federal, const DataMgmt::TaxReturnPtr& state,
                       const CalculationMgmt::TaxReturnCalcEnginePtr& engine,
                       const TaxFormPrintMgmt::TaxFormPrinterPtr& printer,
                       const AuditMgmt::TaxFormAuditorPtr& auditor,
                       DataMgmt::VarnexConfiguration* const& settings);

    StateDataMgmt::StateTaxReturn* stateReturn;
    StateTaxFormPrintMgmt::StateTaxFormPrinter* statePrinter;
    StateCalculationMgmt::StateTaxReturnCalcEngine* stateEngine;
    StateAuditMgmt::StateTaxFormAuditor* stateAuditor;

    // This state's position among the states that are filed together.
    std::uint8_t stateSequence = 1;
    // This run merges into an earlier state's file.
    bool appendMode = false;
    // Set at the start of a run, and again while the state's return header is written.
    bool inReturnHeader = false;

private:
    // The file (StateTifFileWriter.cpp)
    bool writeContents(const IOMgmt::FileName& dataFile);
    bool copyEarlierStates(const IOMgmt::FileName& dataFile);
    bool mergeTifHeader(IOMgmt::FileReader& reader);
    void writeForms();
    std::vector<FormID> formsToFile();
    bool appendFederalData();
    bool replaceDataFile(const IOMgmt::FileName& dataFile);
    std::string stateAbbreviation() const;
    std::string stateVersion() const;

    // The fields of the return headers (StateTifFields.cpp)
    void adjustFederalInfoField(FieldID field, char* value);
    void adjustReturnHeaderField(FieldID field, char* value);
    void getStateRefundCode(char* text);
};

}  // namespace StateTifWriteMgmt
