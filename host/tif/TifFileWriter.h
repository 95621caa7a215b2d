#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/audit/TaxFormAuditor.h"
#include "host/io/FileWriter.h"
#include "host/utils/Text.h"

namespace TifWriteMgmt {

using DataMgmt::TaxFormPtr;

// Every value travels in a buffer of this size, in which hooks and rules change it.
inline constexpr std::size_t kTifValueSize = Utils::kFieldTextSize;

// Writes a return's electronic-filing data file. The host turns a form copy into lines by the form's
// descriptors; a state's writer lays the file out, and has the last word on each value.
class TifFileWriter {
public:
    TifFileWriter(const TifFileWriter&) = delete;
    TifFileWriter& operator=(const TifFileWriter&) = delete;
    virtual ~TifFileWriter();

    // `sequence` is the state's position, from 1, among the states that are filed together. When this fails
    // or throws, whatever stood under the file's name is still there.
    virtual bool writeTifFile(std::uint8_t sequence, DataMgmt::TaxReturnType returnType) = 0;
    virtual void writeTifHeader() = 0;
    virtual void writeTifField(TaxFormPtr handle, const FormID& form, CopyNumber copy, const FieldID& field,
                               char* lineCode, char* value) = 0;
    virtual void writeFormRecordHeader(std::uint32_t unused, std::uint16_t recordNumber) = 0;
    virtual void writeTifForm(const FormID& form) = 0;
    virtual char* formatTifValue(char* value, std::uint8_t editCode) = 0;

    // The value hooks, one for each DataMgmt::TifValueClass. The handle is empty for a missing copy.
    virtual void tifStringCleanDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                        char* value) = 0;
    virtual void tifCleanNameStringDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                            char* value) = 0;
    virtual void tifCleanAddressStringDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                               char* value) = 0;
    virtual void tifReformatDateDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                         char* value) = 0;
    virtual void tifPassThroughDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                        char* value) = 0;
    virtual void tifEditCodeDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                     char* value) = 0;
    virtual void tifReformatPhoneDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                          char* value) = 0;
    virtual void tifCleanAllAlphaSpaceStringDispatch(TaxFormPtr handle, const FormID& form,
                                                     const FieldID& field, char* value);

    virtual void handleSpecialTifField(TaxFormPtr handle, const FormID& form, CopyNumber copy, FieldID field,
                                       char* lineCode, char* value, bool* firstFlag, bool* secondFlag) = 0;
    virtual std::string tifGetStateID() const;

    IOMgmt::FileNamePtr getTifFileSpec(DataMgmt::TaxReturnType returnType) const;

protected:
    TifFileWriter(const DataMgmt::TaxReturnPtr& federal, const DataMgmt::TaxReturnPtr& state,
                  const CalculationMgmt::TaxReturnCalcEnginePtr& engine,
                  const TaxFormPrintMgmt::TaxFormPrinterPtr& printer,
                  const AuditMgmt::TaxFormAuditorPtr& auditor,
                  DataMgmt::VarnexConfiguration* const& settings);

    // Starts a fresh file, with no values gathered.
    [[nodiscard]] bool openOutput(const IOMgmt::FileName& name);

    // Writes one copy by `descriptors`, as record number `sequence` of its form: it calls
    // writeFormRecordHeader, then for each line, filled or not, a value hook and writeTifField.
    void convertTIFForm(bool isStateForm, const FormID& form, CopyNumber copy, TaxFormPtr handle,
                        std::uint16_t sequence);

    // These gather a line of the current record. This host gives their flag no meaning.
    void outputTifLine(std::string_view lineCode, std::string_view value, bool flag);
    // The field's value, as the hook of its usual class leaves it.
    void outputTifLine(std::string_view lineCode, FormID form, CopyNumber copy, FieldID field, bool flag);
    // `mark` for a marked box, else no value.
    void outputTifLineCB(std::string_view lineCode, FormID form, CopyNumber copy, FieldID box,
                         std::string_view mark, bool flag);
    // Begins a record within the current one.
    void outputTifSubHead(std::string_view recordName, unsigned sequence, bool flag);
    // Writes the gathered lines out.
    void outputValueSet();

    // The transmitter's numbers.
    static void tifGetDistrictNum(char* value);
    static void tifGetOfficeNum(char* value);
    static void tifGetServiceCenter(char* value);

    const DataMgmt::TaxReturnPtr federalHandle;
    const DataMgmt::TaxReturnPtr stateHandle;
    const DataMgmt::VarnexConfiguration* const configuration;
    IOMgmt::FileWriter output;
    DataMgmt::TifFieldDescriptorListPtr descriptors;  // of the form being converted

private:
    void readValue(char* value, FormID form, CopyNumber copy, FieldID field,
                   DataMgmt::TifValueClass valueClass);

    const CalculationMgmt::TaxReturnCalcEnginePtr engine_;
    const TaxFormPrintMgmt::TaxFormPrinterPtr printer_;
    const AuditMgmt::TaxFormAuditorPtr auditor_;
    std::vector<std::string> valueSet_;
};

}  // namespace TifWriteMgmt
