#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/WITaxReturn.h"
#include "tif/StateTifFileWriter.h"

namespace WITifWriteMgmt {

using DataMgmt::FormView;
using DataMgmt::TaxFormPtr;

// A line that a rule adds, with the field whose value it carries.
struct FieldLine {
    std::string_view code;
    FieldID field;
};

// Writes the Wisconsin return's data file: the value hooks, and the rules that change a field's value or put
// further lines before it.
class WITifFileWriter final : public StateTifWriteMgmt::StateTifFileWriter {
public:
    WITifFileWriter(DataMgmt::TaxReturnPtr federal, DataMgmt::TaxReturnPtr wisconsin,
                    CalculationMgmt::TaxReturnCalcEnginePtr engine,
                    TaxFormPrintMgmt::TaxFormPrinterPtr printer, AuditMgmt::TaxFormAuditorPtr auditor,
                    DataMgmt::VarnexConfiguration* settings);

    bool writeTifFile(std::uint8_t sequence, DataMgmt::TaxReturnType returnType) override;

    void tifStringCleanDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                char* value) override;
    void tifCleanNameStringDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                    char* value) override;
    void tifCleanAddressStringDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                       char* value) override;
    void tifReformatDateDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                 char* value) override;
    void tifPassThroughDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                char* value) override;
    void tifEditCodeDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                             char* value) override;
    void tifReformatPhoneDispatch(TaxFormPtr handle, const FormID& form, const FieldID& field,
                                  char* value) override;

    void handleSpecialTifField(TaxFormPtr handle, const FormID& form, CopyNumber copy, FieldID field,
                               char* lineCode, char* value, bool* firstFlag, bool* secondFlag) override;

private:
    void writeLine(std::string_view code, std::string_view text);
    void writeLines(FormID form, CopyNumber copy, std::initializer_list<FieldLine> lines);
    void writeAddressLine(std::string_view code, FormID form, CopyNumber copy, FieldID field);

    // Form 1 and its companion (Form1Rules.cpp)
    void applyForm1Rules(const FormView& form, CopyNumber copy, FieldID field, char* value);
    void writeReturnOpening(CopyNumber copy);
    void writeItemizedDeductionCredit();
    void writeMarriedCoupleCredit();
    void applyForm1Part2Rules(FieldID field);
    void applyNameAddressRules(FieldID field);
    void writeRefundIndicator();

    // The schedules and the sale worksheets (ScheduleRules.cpp)
    void applyScheduleIRules(const FormView& form, FieldID field, char* value);
    void writeScheduleIFilers();
    void writeScheduleIDeductions();
    static void applySaleRules(const FormView& form, FieldID field, char* value);
    static void splitSaleAmount(const FormView& form, FieldID field, char* value);
    static void makeAmountPositive(char* value);

    // The sub-records (SubRecords.cpp)
    void write1099GRecords();
    void write1099GRecord(CopyNumber copy, unsigned sequence);
    void writeEicChildrenRecord();

    // What the first line of a sale's amount leaves for the second; null at every other time.
    static inline FieldID sSaleAmountFieldID;

    WIDataMgmt::WITaxReturn* wiTaxReturn;
};

}  // namespace WITifWriteMgmt
