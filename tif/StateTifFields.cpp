/*
 * Gives field lines their final value before they go into the electronic-filing file.
 * writeTifField takes one of three paths by form: federal information, return header, or the
 * state's own handler for the rest. Each path may overwrite the value buffer in place, and the
 * line is then put out with whatever the buffer holds. Both federal paths depend on
 * inReturnHeader: while it is set, the refund, the amount owed and the state's indicators come
 * from the state return; otherwise those values stay as they came in.
 */
#include <cmath>
#include <cstdlib>

#include "catalogue/federal/Filing.h"
#include "catalogue/federal/PersonalInformation.h"
#include "host/tif/TifText.h"
#include "tif/StateTifFileWriter.h"
#include "tif/TifValue.h"

namespace StateTifWriteMgmt {
namespace {

using StateDataMgmt::StateTaxReturn;

// The code lies above 127, so edit codes have to stay unsigned: as a signed char it would be
// negative and miss its case.
constexpr std::uint8_t kSecondWholeAmountCode = 0xAA;

// The call wants room for a text as well, which is dropped here; the number stays 0 if the call
// leaves it alone.
std::int64_t returnInfo(StateTaxReturn& state, StateDataMgmt::ReturnInfoKind kind) {
    char text[StateDataMgmt::kReturnInfoSize];
    long value = 0;
    state.getReturnInfo(text, &value, kind);
    return value;
}

// The amount owed; negative for a refund.
std::int64_t balanceOf(StateTaxReturn& state) {
    return returnInfo(state, StateDataMgmt::kInfoBalanceDue);
}

// Refund and amount owed are one balance with opposite signs, so at most one gets a text: a
// balance of -250 gives "250" as the refund and "" as the amount owed, and 0 leaves both empty.
std::string textIfPositive(std::int64_t amount) {
    return amount > 0 ? std::to_string(amount) : "";
}

// The null field asks for the form alone, so the field that comes back is ignored.
FormID mirrorForm(StateTaxReturn& state, FormID federalForm) {
    FormID form;
    FieldID field;
    state.mapFederalField(federalForm, kNullFieldID, form, field);
    return form;
}

// Whether the state mirrors the federal field, and has a value for it on copy 1 of `stateForm`.
bool mirrorHasValue(StateTaxReturn& state, FormID federalForm, FieldID federalField, FormID stateForm) {
    FormID form;
    FieldID field;
    state.mapFederalField(federalForm, federalField, form, field);
    return !field.isNull() && state.hasSigValue(stateForm, 1, field);
}

bool indicator333(StateTaxReturn& state) {
    return mirrorHasValue(state, kFormID_FedInfo, kFedInfoFieldIDs.id711, state.getInfoFormID());
}

bool indicator334(StateTaxReturn& state) {
    return returnInfo(state, StateDataMgmt::kInfoKind9) != 0 && balanceOf(state) > 0 &&
           mirrorHasValue(state, kFormID_FedForm183, kFedForm183FieldIDs.id155,
                          mirrorForm(state, kFormID_FedForm183));
}

// Halves round away from zero. 0, and a text that is no number, give the empty text.
std::string wholeAmount(const char* text) {
    const double amount = std::strtod(text, nullptr);
    // Rounds the size and puts the sign back afterwards: -2.5 becomes floor(2.5 + 0.5) = 3 and
    // then -3, where floor(-2.5 + 0.5) would give -2.
    const double size = std::floor(std::fabs(amount) + 0.5);
    // Testing the rounded size makes -0.4 an empty text instead of "-0".
    return size == 0 || !std::isfinite(size) ? "" : Utils::format("%.0f", std::copysign(size, amount));
}

}  // namespace

void StateTifFileWriter::writeTifField(TaxFormPtr handle, const FormID& form, CopyNumber copy,
                                       const FieldID& field, char* lineCode, char* value) {
    // Only secondFlag reaches outputTifLine, and it stays false for the two federal forms.
    bool firstFlag = true;
    bool secondFlag = false;
    if (form == kFormID_FedInfo) {
        adjustFederalInfoField(field, value);
    } else if (form == kFormID_FedForm131) {
        adjustReturnHeaderField(field, value);
    } else {
        handleSpecialTifField(handle, form, copy, field, lineCode, value, &firstFlag, &secondFlag);
    }
    outputTifLine(lineCode, value, secondFlag);
}

void StateTifFileWriter::adjustFederalInfoField(FieldID field, char* value) {
    const DataMgmt::FormView info = federalHandle->view(kFormID_FedInfo);
    const FedInfoFieldIDs& ids = kFedInfoFieldIDs;
    if (field == FedInfo::street) {
        federalHandle->tifAppendAPTtoStreet(value, kFormID_FedInfo, 1, FedInfo::apartment);
    } else if (field == ids.id789 || field == ids.id790) {
        if (info.noSigValue(ids.id711)) setValue(value, "");
    } else if (field == ids.id791 || field == ids.id792) {
        const bool joint = federalHandle->getFilingStatus() == DataMgmt::kMarriedJointly;
        // These two fields need both a joint return and a value in id712; if either is missing
        // they go out empty.
        if (!joint || info.noSigValue(ids.id712)) setValue(value, "");
    } else if (inReturnHeader && field == FedInfo::refund) {
        setValue(value, textIfPositive(-balanceOf(*stateReturn)));
    } else if (inReturnHeader && field == FedInfo::amountOwed) {
        setValue(value, textIfPositive(balanceOf(*stateReturn)));
    }
}

void StateTifFileWriter::adjustReturnHeaderField(FieldID field, char* value) {
    if (field == FedReturnHeader::districtNumber) tifGetDistrictNum(value);
    if (field == FedReturnHeader::officeNumber) tifGetOfficeNum(value);
    if (field == FedReturnHeader::serviceCenter) tifGetServiceCenter(value);
    // The fields above are filled for both return headers. The federal one stops here, or it would
    // carry the state's code and indicators.
    if (!inReturnHeader) return;

    if (field == FedReturnHeader::state) stateReturn->getStateAbbreviation(value);
    if (field == FedReturnHeader::refundCode) getStateRefundCode(value);
    if (field == kFedForm131FieldIDs.id333) setValue(value, indicator333(*stateReturn) ? "Y" : "N");
    if (field == kFedForm131FieldIDs.id334) setValue(value, indicator334(*stateReturn) ? "Y" : "N");
}

void StateTifFileWriter::getStateRefundCode(char* text) {
    stateReturn->getRefundCode(text);
}

// Works in the caller's buffer and returns the same pointer; a code without a case leaves the
// value as it is.
char* StateTifFileWriter::formatTifValue(char* value, std::uint8_t editCode) {
    switch (editCode) {
        case ' ':
        case 'M': TifWriteMgmt::tifConvertPercentToDecimal(value, 4, 0); break;
        case 'N': TifWriteMgmt::tifConvertPercentToDecimal(value, 6, 0); break;
        case 'F':
        // wholeAmount returns a string of its own, so the buffer can be overwritten while that
        // result is copied in.
        case kSecondWholeAmountCode: setValue(value, wholeAmount(value)); break;
        default: break;
    }
    return value;
}

}  // namespace StateTifWriteMgmt
