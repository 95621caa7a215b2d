/*
 * Adds Wisconsin's rules to the general state file writer. The dispatch methods clean or reformat
 * a value in its own buffer, and handleSpecialTifField hands a field to the rules for its form; a
 * form without rules here keeps its value. The write helpers at the end serve records that are put
 * together line by line, from a code and either a finished text or a field. The sale amount's
 * field ID outlives a single call, so each run has to clear it before the first line is written.
 */
#include "tif/WITifFileWriter.h"

#include "catalogue/federal/Filing.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/ScheduleWD.h"
#include "host/data/Validator.h"
#include "host/tif/TifText.h"
#include "tif/TifValue.h"

namespace WITifWriteMgmt {

using StateTifWriteMgmt::setValue;

// wiTaxReturn is the same object as stateReturn, seen as Wisconsin's own type; a return of another
// state makes the constructor throw.
WITifFileWriter::WITifFileWriter(DataMgmt::TaxReturnPtr federal, DataMgmt::TaxReturnPtr wisconsin,
                                 CalculationMgmt::TaxReturnCalcEnginePtr engine,
                                 TaxFormPrintMgmt::TaxFormPrinterPtr printer,
                                 AuditMgmt::TaxFormAuditorPtr auditor,
                                 DataMgmt::VarnexConfiguration* settings)
    : StateTifFileWriter(federal, wisconsin, engine, printer, auditor, settings),
      wiTaxReturn(&SmartPointers::objectAs<WIDataMgmt::WITaxReturn>(wisconsin)) {}

bool WITifFileWriter::writeTifFile(std::uint8_t sequence, DataMgmt::TaxReturnType returnType) {
    // An earlier run may have broken off between the two lines of an amount.
    sSaleAmountFieldID = kNullFieldID;
    return StateTifFileWriter::writeTifFile(sequence, returnType);
}

void WITifFileWriter::tifStringCleanDispatch(TaxFormPtr, const FormID& form, const FieldID& field,
                                             char* value) {
    // Form and field must both match; every other value sent here is cleaned.
    const bool writtenUnchanged = (form == kFormID_FedForm131 && field == kFedForm131FieldIDs.id357) ||
                                  (form == kFormID_WIInfo && field == Info::email);
    if (!writtenUnchanged) TifWriteMgmt::tifStringClean(value);
}

void WITifFileWriter::tifCleanNameStringDispatch(TaxFormPtr, const FormID&, const FieldID&, char* value) {
    Utils::tifCleanNameString(value);
}

void WITifFileWriter::tifCleanAddressStringDispatch(TaxFormPtr, const FormID&, const FieldID&, char* value) {
    TifWriteMgmt::tifCleanAddressString(value);
}

void WITifFileWriter::tifReformatDateDispatch(TaxFormPtr, const FormID&, const FieldID&, char* value) {
    TifWriteMgmt::tifReformatDate(value);
}

// Leaves the value as it is, for fields that go through a dispatch method but need no change.
void WITifFileWriter::tifPassThroughDispatch(TaxFormPtr, const FormID&, const FieldID&, char*) {}

void WITifFileWriter::tifEditCodeDispatch(TaxFormPtr, const FormID& form, const FieldID& field, char* value) {
    // The field's description, and with it the edit code, has to come from the return that the
    // form belongs to.
    const DataMgmt::TaxReturn& holder = form.isStateForm() ? *stateHandle : *federalHandle;
    const Validation::Validator validator(holder.getTaxFormDescriptor(form)->getFieldDesc(field));
    // The result can be dropped because formatTifValue changes the buffer itself.
    formatTifValue(value, validator.getEditCode());
}

void WITifFileWriter::tifReformatPhoneDispatch(TaxFormPtr, const FormID&, const FieldID&, char* value) {
    TifWriteMgmt::tifReformatPhone(value);
}

// Federal information and the return header don't reach this method, as writeTifField handles them
// itself. The line code and both flags are left alone, so Wisconsin's lines go out with secondFlag
// false.
void WITifFileWriter::handleSpecialTifField(TaxFormPtr handle, const FormID& form, CopyNumber copy,
                                            FieldID field, char*, char* value, bool*, bool*) {
    if (form == kFormID_WINameAddress) {
        applyNameAddressRules(field);
    } else if (form == kFormID_WIScheduleI) {
        applyScheduleIRules(*handle, field, value);
    } else if (form == kFormID_WIForm1) {
        applyForm1Rules(*handle, copy, field, value);
    } else if (form == kFormID_WIForm1Part2) {
        applyForm1Part2Rules(field);
    } else if (form == kFormID_WIInfo) {
        // Without an e-mail address on copy 1 the field keeps the value it came with.
        if (field == Info::paperlessOffered && wiTaxReturn->hasSigValue(form, 1, Info::email))
            setValue(value, "X");
    } else if (form == kFormID_WIScheduleWD) {
        if (field == ScheduleWD::deductibleLoss) makeAmountPositive(value);
    } else if (form == kFormID_StateForm20 || form == kFormID_StateForm21) {
        applySaleRules(*handle, field, value);
    }
}

void WITifFileWriter::writeLine(std::string_view code, std::string_view text) {
    outputTifLine(code, text, false);
}

// Lines go out in the order of the list, so the caller's order is the order in the file.
void WITifFileWriter::writeLines(FormID form, CopyNumber copy, std::initializer_list<FieldLine> lines) {
    for (const auto& [code, field] : lines) outputTifLine(code, form, copy, field, false);
}

void WITifFileWriter::writeAddressLine(std::string_view code, FormID form, CopyNumber copy, FieldID field) {
    char street[Utils::kFieldTextSize];
    // Cleaning works on what formString returns while the line is written from `street`, so
    // formString has to return the buffer it was given. Federal forms are read through the state
    // return here as well.
    TifWriteMgmt::tifCleanAddressString(wiTaxReturn->formString(street, form, copy, field));
    writeLine(code, street);
}

}  // namespace WITifWriteMgmt
