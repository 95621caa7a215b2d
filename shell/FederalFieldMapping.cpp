// Which Wisconsin form mirrors a federal form, and which Wisconsin field a federal field.

#include <algorithm>
#include <span>

#include "catalogue/federal/Filing.h"
#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/NameAddress.h"
#include "shell/WITaxReturn.h"

namespace WIDataMgmt {
namespace {

// A null state field says that the federal field is known to have no counterpart.
struct FieldMirror {
    FieldID federal;
    FieldID state;
};

// A field listed with kNullFieldID is found and ends without a report, while a field that isn't
// listed is reported at its form's location.
constexpr FieldMirror kPersonalInformationFields[] = {
    {kFedInfoFieldIDs.id624, kWIInfoFieldIDs.id18},
    {kFedInfoFieldIDs.id625, kWIInfoFieldIDs.id19},
    {kFedInfoFieldIDs.id626, kWIInfoFieldIDs.id20},
    {FedInfo::directDeposit, Info::directDepositYes},
    {kFedInfoFieldIDs.id766, kWIInfoFieldIDs.id24},
    {FedInfo::routingNumber, Info::routingNumber},
    {FedInfo::accountNumber, Info::accountNumber},
    {FedInfo::checking, Info::checking},
    {FedInfo::savings, Info::savings},
    {kFedInfoFieldIDs.id711, kNullFieldID},
};

constexpr FieldMirror kForm155Fields[] = {
    {kFedForm155FieldIDs.id41, kWINameAddressFieldIDs.id1},
    {kFedForm155FieldIDs.id42, kWINameAddressFieldIDs.id2},
};

constexpr FieldMirror kEFileWorksheetFields[] = {
    {FedEFile::useFederalAccount, Info::useFederalAccount},
    {FedEFile::bankName, Info::bankName},
    {kFedForm183FieldIDs.id155, kNullFieldID},
};

// A location tells the host's diagnostic which kind of question went unanswered.
constexpr unsigned long kNotReported = 0;
constexpr unsigned long kUnknownFormLocation = 238;

// One federal form. state answers a question about the form, fields one about a single field; a
// lookup uses one or the other.
struct FormMirror {
    FormID federal;
    FormID state;
    std::span<const FieldMirror> fields;
    unsigned long unknownFieldLocation;
};

// Form 155 has fields but no state form, so asking for the form gives null without a report. Forms
// 43 and 136 are the reverse: no field of theirs is found, which passes silently for 43 and is
// reported for 136.
constexpr FormMirror kFormMirrors[] = {
    {kFormID_FedInfo, kFormID_WIInfo, kPersonalInformationFields, 178},
    {kFormID_FedForm43, kFormID_WINameAddress, {}, kNotReported},
    {kFormID_FedForm155, kNullFormID, kForm155Fields, 199},
    {kFormID_FedForm136, kFormID_WIPaymentVoucher, {}, 217},
    {kFormID_FedForm183, kFormID_WIInfo, kEFileWorksheetFields, 234},
};

}  // namespace

// A null federalField asks for the form, any other for the field, and only that output is set. For
// FedInfo, a null field gives stateForm kFormID_WIInfo, while FedInfo::checking gives stateField
// Info::checking and leaves stateForm null.
void WITaxReturn::mapFederalField(const FormID& federalForm, const FieldID& federalField, FormID& stateForm,
                                  FieldID& stateField) {
    // Cleared first, so that each early return leaves null instead of the caller's old values. The
    // inputs are references, so they must not be the same variables as the outputs.
    stateForm = kNullFormID;
    stateField = kNullFieldID;
    const auto report = [&](unsigned long location) {
        debugStateField(federalForm, federalField, StateDataMgmt::kUnmappedFederalField, location);
    };

    const FormMirror* form = std::ranges::find(kFormMirrors, federalForm, &FormMirror::federal);
    if (form == std::end(kFormMirrors)) {
        report(kUnknownFormLocation);
        return;
    }
    if (federalField.isNull()) {
        stateForm = form->state;
        return;
    }
    const auto field = std::ranges::find(form->fields, federalField, &FieldMirror::federal);
    if (field != form->fields.end()) {
        stateField = field->state;
    } else if (form->unknownFieldLocation != kNotReported) {
        report(form->unknownFieldLocation);
    }
}

}  // namespace WIDataMgmt
