/*
 * Answers the host's questions about the Wisconsin return by reading its forms anew on each call.
 * The full-year resident mark on the information worksheet decides the main form, and the filing
 * status and the need for the nonresident form follow from that choice. Personal data are located
 * by handing out the worksheet's form ID and field IDs. Field choices come from the options
 * factory first and from the base class otherwise. Only the interview's update answers are written
 * here.
 */
#include "shell/WITaxReturn.h"

#include "catalogue/federal/FormIDs.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/InterviewControl.h"
#include "host/utils/Text.h"
#include "shell/WIFieldOptionsListFactory.h"

namespace WIDataMgmt {
namespace {

using DataMgmt::FilingStatus;
using TopicMgmt::neededIf;
using TopicMgmt::TopicStatus;

constexpr int kWisconsinStateCode = 51;
constexpr std::uint32_t kStateReturnTag = 0x56583057;  // "VX0W"

// Single has no box here, since it is what remains when none of these is marked.
struct FilingStatusBoxes {
    FieldID marriedJointly;
    FieldID marriedSeparately;
    FieldID headOfHousehold;
};

// The initializers go by position, so their order must follow the struct's members.
constexpr FilingStatusBoxes kForm1Boxes{Form1::marriedJointly, Form1::marriedSeparately,
                                        Form1::headOfHousehold};
constexpr FilingStatusBoxes kForm1NPRBoxes{Form1NPR::marriedJointly, Form1NPR::marriedSeparately,
                                           Form1NPR::headOfHousehold};

// The first marked box in this order wins, should more than one be marked.
FilingStatus markedStatus(const DataMgmt::FormView& form, const FilingStatusBoxes& boxes) {
    if (form.xMarked(boxes.marriedJointly)) return DataMgmt::kMarriedJointly;
    if (form.xMarked(boxes.marriedSeparately)) return DataMgmt::kMarriedSeparately;
    if (form.xMarked(boxes.headOfHousehold)) return DataMgmt::kHeadOfHousehold;
    return DataMgmt::kSingle;
}

}  // namespace

WITaxReturn::WITaxReturn(DataMgmt::TaxReturnPtr federal, DataMgmt::TaxReturnDescPtr desc,
                         Utils::StringPoolPtr pool)
    : StateTaxReturn(federal, desc, pool) {}

void WITaxReturn::MapFormField(const FormID& form, CopyNumber copy, FieldID field, CopyNumber& shownCopy,
                               FieldID& shownField) const {
    StateTaxReturn::MapFormField(form, copy, field, shownCopy, shownField);
}

void WITaxReturn::getFieldDisplayValuePairs(DataMgmt::TaxFormPtr& form, DataMgmt::FormFieldPtr& field,
                                            Properties::DisplayValuePairs& choices) {
    const FieldOptionsMgmt::WIFieldOptionsListFactory options(*this);
    // On false the list has already been emptied, so the base class starts without leftovers.
    if (!options.fillDisplayValuePairs(form, field, choices)) {
        TaxReturn::getFieldDisplayValuePairs(form, field, choices);
    }
}

// The state's identity

char* WITaxReturn::getStateAbbreviation(char* buffer) {
    // The caller's buffer must hold kStateAbbreviationSize bytes.
    return Utils::copyText(buffer, StateDataMgmt::kStateAbbreviationSize, "WI");
}

char* WITaxReturn::getStateName(char* buffer) {
    return Utils::copyText(buffer, StateDataMgmt::kStateNameSize, "Wisconsin");
}

int WITaxReturn::getStateCode() {
    return kWisconsinStateCode;
}

std::uint32_t WITaxReturn::getStateReturnTag() {
    return kStateReturnTag;
}

// Gives the same value as getStateReturnTag.
std::uint32_t WITaxReturn::getStateReturnTag2() {
    return kStateReturnTag;
}

// Where the filers' personal data are kept

FormID WITaxReturn::getInfoFormID() {
    // The field IDs returned by the methods below belong to this form.
    return kFormID_WIInfo;
}

FieldID WITaxReturn::getTaxpayerFirstNameFieldID() {
    return Info::taxpayerFirstName;
}

FieldID WITaxReturn::getTaxpayerLastNameFieldID() {
    return Info::taxpayerLastName;
}

FieldID WITaxReturn::getTaxpayerSuffixFieldID() {
    return Info::taxpayerSuffix;
}

FieldID WITaxReturn::getTaxpayerSSNFieldID() {
    return Info::taxpayerSSN;
}

FieldID WITaxReturn::getSpouseFirstNameFieldID() {
    return Info::spouseFirstName;
}

FieldID WITaxReturn::getSpouseLastNameFieldID() {
    return Info::spouseLastName;
}

FieldID WITaxReturn::getSpouseSuffixFieldID() {
    return Info::spouseSuffix;
}

FieldID WITaxReturn::getSpouseSSNFieldID() {
    return Info::spouseSSN;
}

// getFilingStatus doesn't read this field; it goes by the boxes marked on the main form.
FieldID WITaxReturn::getFilingStatusFieldID() {
    return Info::filingStatusCode;
}

// Main forms and filing status

FormID WITaxReturn::mainStateFormID() const {
    // Without a yes in that field the answer is Form 1NPR, so an unanswered worksheet leads there
    // too.
    return formYes(kFormID_WIInfo, 1, Info::fullYearResident) ? kFormID_WIForm1 : kFormID_WIForm1NPR;
}

FormID WITaxReturn::getMainStateFormID() {
    return mainStateFormID();
}

// Form 1040A is tested before 1040EZ and wins if both are marked; with neither, kFormID_FedForm1
// is the answer.
FormID WITaxReturn::mainFederalFormID() const {
    const DataMgmt::FormView info = view(kFormID_WIInfo);
    if (info.formYes(Info::federalForm1040A)) return kFormID_FedForm55;
    if (info.formYes(Info::federalForm1040EZ)) return kFormID_FedForm87;
    return kFormID_FedForm1;
}

// Each main form has its own field IDs for the boxes, so the form's ID selects the set. Any other
// form ID gives single, just as a missing copy does.
FilingStatus WITaxReturn::filingStatusOf(const FormID& mainForm) {
    const DataMgmt::TaxFormPtr form = getForm(mainForm, 1);
    if (form && mainForm == kFormID_WIForm1) return markedStatus(*form, kForm1Boxes);
    if (form && mainForm == kFormID_WIForm1NPR) return markedStatus(*form, kForm1NPRBoxes);
    return DataMgmt::kSingle;
}

FilingStatus WITaxReturn::getFilingStatus() {
    return filingStatusOf(mainStateFormID());
}

// Answers for the interview

void WITaxReturn::setUpdateAnswers(bool answer) {
    // A yes leaves updateNowNo as it was, while a no marks it. updateNowYes is cleared in both
    // cases, and the last field takes the answer itself.
    if (!answer) setXValue(kFormID_StateForm14, 1, InterviewControl::updateNowNo, true);
    setXValue(kFormID_StateForm14, 1, InterviewControl::updateNowYes, false);
    setXValue(kFormID_StateForm14, 1, kStateForm14FieldIDs.id14454, answer);
}

TopicStatus WITaxReturn::isIntSummaryNeeded() {
    // The form's existence is the whole test; its contents don't matter.
    return neededIf(view(kFormID_StateForm2).exists());
}

TopicStatus WITaxReturn::isDivSummaryNeeded() {
    return neededIf(view(kFormID_StateForm3).exists());
}

TopicStatus WITaxReturn::isNonresidentFormNeeded() {
    // True to mainStateFormID, this holds for everyone who isn't marked as a full-year resident.
    return neededIf(mainStateFormID() != kFormID_WIForm1);
}

}  // namespace WIDataMgmt
