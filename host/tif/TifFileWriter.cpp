/*
 * Turns copies of a state's forms into lines of the data file, while the derived writer decides
 * the layout. openOutput has to come first. convertTIFForm then walks `descriptors`, shapes each
 * value through a hook and hands it to writeTifField. Lines gathered by the outputTif methods wait
 * in one shared list until outputValueSet sends them to the file.
 */
#include "host/tif/TifFileWriter.h"

#include "host/tif/TifLayout.h"
#include "host/tif/TifText.h"

namespace TifWriteMgmt {
namespace {

using DataMgmt::TifValueClass;

// Room for the longest line code of this pattern, 13 characters, and its terminator.
constexpr std::size_t kLineCodeSize = sizeof "00000.000.000";
constexpr std::string_view kSubRecordType = "S";

// This host isn't enrolled as a transmitter with any agency.
constexpr std::string_view kDistrictNumber = "00";
constexpr std::string_view kOfficeNumber = "0000";
constexpr std::string_view kServiceCenter = "0";

}  // namespace

// The settings are kept as a bare pointer, so they must outlive the writer.
TifFileWriter::TifFileWriter(const DataMgmt::TaxReturnPtr& federal, const DataMgmt::TaxReturnPtr& state,
                             const CalculationMgmt::TaxReturnCalcEnginePtr& engine,
                             const TaxFormPrintMgmt::TaxFormPrinterPtr& printer,
                             const AuditMgmt::TaxFormAuditorPtr& auditor,
                             DataMgmt::VarnexConfiguration* const& settings)
    : federalHandle(federal),
      stateHandle(state),
      configuration(settings),
      engine_(engine),
      printer_(printer),
      auditor_(auditor) {}

TifFileWriter::~TifFileWriter() = default;

void TifFileWriter::tifCleanAllAlphaSpaceStringDispatch(TaxFormPtr, const FormID&, const FieldID&,
                                                        char* value) {
    tifCleanAllAlphaSpaceString(value);
}

std::string TifFileWriter::tifGetStateID() const {
    return stateHandle->getAbbreviation();
}

IOMgmt::FileNamePtr TifFileWriter::getTifFileSpec(DataMgmt::TaxReturnType returnType) const {
    return IOMgmt::FileNamePtr(new IOMgmt::FileName(dataFileName(*configuration, returnType)));
}

bool TifFileWriter::openOutput(const IOMgmt::FileName& name) {
    // Lines left over from an attempt that stopped halfway must not reach the new file.
    valueSet_.clear();
    return output.open(name);
}

// `descriptors` must already be set to the list of `form`, and its first entry, the record's head,
// is skipped.
void TifFileWriter::convertTIFForm(bool, const FormID& form, CopyNumber copy, TaxFormPtr handle,
                                   std::uint16_t sequence) {
    writeFormRecordHeader(0, sequence);
    for (const DataMgmt::TifFieldDescriptor& line : std::span(*descriptors).subspan(1)) {
        const bool isOwnField = line.form == form;
        // A line may take its value from another form, and then copy 1 is read. While copy 3 is
        // converted, the form's own fields come from copy 3 and the others from copy 1 of their
        // forms.
        const CopyNumber sourceCopy = isOwnField ? copy : 1;
        char lineCode[kLineCodeSize];
        char value[kTifValueSize];
        // The code is copied because writeTifField takes it as a buffer that it may change.
        Utils::copyText(lineCode, sizeof lineCode, line.text);
        readValue(value, line.form, sourceCopy, line.field, line.valueClass);
        writeTifField(isOwnField ? handle : stateHandle->getForm(line.form, sourceCopy), line.form,
                      sourceCopy, line.field, lineCode, value);
    }
}

// Puts the stored text into `value`, which must hold kTifValueSize characters, and lets the hook
// of the value class change it in place. A class without a case would leave the stored text as it
// is.
void TifFileWriter::readValue(char* value, FormID form, CopyNumber copy, FieldID field,
                              TifValueClass valueClass) {
    Utils::copyText(value, kTifValueSize, storedText(stateHandle->view(form, copy).getField(field)));
    const TaxFormPtr handle = stateHandle->getForm(form, copy);
    switch (valueClass) {
        case TifValueClass::Text: return tifStringCleanDispatch(handle, form, field, value);
        case TifValueClass::Name: return tifCleanNameStringDispatch(handle, form, field, value);
        case TifValueClass::Address: return tifCleanAddressStringDispatch(handle, form, field, value);
        case TifValueClass::Date: return tifReformatDateDispatch(handle, form, field, value);
        case TifValueClass::AsStored: return tifPassThroughDispatch(handle, form, field, value);
        case TifValueClass::EditCode: return tifEditCodeDispatch(handle, form, field, value);
        case TifValueClass::Phone: return tifReformatPhoneDispatch(handle, form, field, value);
        case TifValueClass::Letters: return tifCleanAllAlphaSpaceStringDispatch(handle, form, field, value);
    }
}

// Only gathers the line; nothing reaches the file before outputValueSet.
void TifFileWriter::outputTifLine(std::string_view lineCode, std::string_view value, bool) {
    valueSet_.push_back(fieldLine(lineCode, value));
}

void TifFileWriter::outputTifLine(std::string_view lineCode, FormID form, CopyNumber copy, FieldID field,
                                  bool flag) {
    char value[kTifValueSize];
    // No descriptor line is at hand here, so the value class follows from the field's own
    // description.
    readValue(value, form, copy, field,
              usualValueClass(stateHandle->getTaxFormDescriptor(form)->getFieldDesc(field)));
    outputTifLine(lineCode, value, flag);
}

void TifFileWriter::outputTifLineCB(std::string_view lineCode, FormID form, CopyNumber copy, FieldID box,
                                    std::string_view mark, bool flag) {
    // An unmarked box still yields a line, made up of the code alone.
    outputTifLine(lineCode, stateHandle->formYes(form, copy, box) ? mark : "", flag);
}

// The head joins the same list as the field lines, so it must be gathered before the fields that
// belong to it. "WISCHH" with sequence 2 gives "D WISCHH     002 X T S".
void TifFileWriter::outputTifSubHead(std::string_view recordName, unsigned sequence, bool) {
    valueSet_.push_back(recordLine({recordName, kSubRecordType}, sequence));
}

void TifFileWriter::outputValueSet() {
    for (const std::string& line : valueSet_) output.putPCLine(line);
    // Without this the next record would repeat the lines of this one.
    valueSet_.clear();
}

void TifFileWriter::tifGetDistrictNum(char* value) {
    Utils::copyText(value, kTifValueSize, kDistrictNumber);
}

void TifFileWriter::tifGetOfficeNum(char* value) {
    Utils::copyText(value, kTifValueSize, kOfficeNumber);
}

void TifFileWriter::tifGetServiceCenter(char* value) {
    Utils::copyText(value, kTifValueSize, kServiceCenter);
}

}  // namespace TifWriteMgmt
