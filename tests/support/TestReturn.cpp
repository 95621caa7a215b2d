/*
 * Builds return files in memory and settles them in a session linked with the module. The entering
 * methods change only the file: they look up descriptors through the session's state return,
 * convert each value to its stored form and replace what was there. Nothing reaches the return
 * until settle() hands it the whole file, so a test enters first, settles next and then reads its
 * forms. Most methods give back the same object, so that calls can be chained.
 */
#include "tests/support/TestReturn.h"

#include <algorithm>
#include <cmath>

#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Info.h"
#include "shell/Exports.h"

namespace Testing {
namespace {

DataMgmt::FieldValue storedValue(const Value& value, const DataMgmt::FormFieldDesc& field) {
    if (const auto* marked = std::get_if<bool>(&value.held)) return *marked;
    if (const auto* text = std::get_if<std::string>(&value.held)) return *text;
    if (const auto* amount = std::get_if<double>(&value.held)) {
        // An amount is stored as a whole number of the field's smallest unit: with two decimals,
        // 0.29 becomes 29. Rounding matters, because 0.29 * 100 comes out just below 29 in binary
        // and would be cut to 28.
        return static_cast<std::int32_t>(std::llround(*amount * std::pow(10, field.type.decimals)));
    }
    return {};
}

}  // namespace

std::filesystem::path projectPath(const std::string& relative) {
    return std::filesystem::path(PROJECT_FOLDER) / relative;
}

std::filesystem::path productPath(const std::string& relative) {
    return std::filesystem::path(PRODUCTS_FOLDER) / relative;
}

Runner::Module linkedModule() {
    // Designated initializers must keep the order in which Module declares its members.
    return {
        .createTaxReturnInstance = createTaxReturnInstance,
        .createTaxFormPrinterInstance = createTaxFormPrinterInstance,
        .createCalcEngineInstance = createCalcEngineInstance,
        .createAuditorInstance = createAuditorInstance,
        .createTifFileWriterInstance = createTifFileWriterInstance,
        .createMacroExpanderInstance = createMacroExpanderInstance,
        .createTaxSummaryReport = createTaxSummaryReport,
        .createInterviewHierarchy = createInterviewHierarchy,
    };
}

TestReturn::TestReturn(FormID mainFederalForm) : session_(std::make_unique<Runner::Session>(linkedModule())) {
    file_.mainFederalForm = mainFederalForm;
    // The empty list still adds copy 1 of the main form to the file. This needs the session, which
    // the initializer has already made, to find the form's descriptor.
    enter(mainFederalForm, {});
}

TestReturn TestReturn::fromJson(const std::string& json) {
    TestReturn made;
    // The parsed file replaces the whole default one, including the main form that the constructor
    // entered. The session hasn't settled anything yet, so nothing of the default is left.
    made.file_ = Runner::parseReturnFile(json, "test");
    return made;
}

TestReturn TestReturn::fromExample(const std::string& name) {
    TestReturn made;
    made.file_ = Runner::readReturnFile(projectPath("examples/" + name + ".json"));
    return made;
}

TestReturn TestReturn::resident(DataMgmt::FilingStatus status, double wages, FormID mainFederalForm) {
    TestReturn made(mainFederalForm);
    // Going by name lets the same entries serve whichever main form the caller chose.
    made.enterByName(mainFederalForm, {{"taxpayerFirstName", "Ada"},
                                       {"taxpayerLastName", "Lund"},
                                       {"taxpayerSSN", "111-22-3333"},
                                       {"street", "12 Elm St"},
                                       {"city", "Madison"},
                                       {"state", "WI"},
                                       {"zip", "53703"},
                                       {"filingStatus", static_cast<int>(status)},
                                       {"wages", wages},
                                       {"adjustedGrossIncome", wages}});
    made.enter(kFormID_FedInfo, {{FedInfo::taxpayerSSN, "111-22-3333"},
                                 {FedInfo::taxpayerDateOfBirth, "05/14/1970"},
                                 {FedInfo::street, "12 Elm St"},
                                 {FedInfo::state, "WI"}});
    if (status == kMarriedJointly || status == kMarriedSeparately) {
        made.enterByName(
            mainFederalForm,
            {{"spouseFirstName", "Ben"}, {"spouseLastName", "Lund"}, {"spouseSSN", "444-55-6666"}});
        made.enter(kFormID_FedInfo, {{FedInfo::spouseFirstName, "Ben"},
                                     {FedInfo::spouseLastName, "Lund"},
                                     {FedInfo::spouseSSN, "444-55-6666"},
                                     {FedInfo::spouseDateOfBirth, "09/02/1971"}});
    }
    // Without wages there is no W-2 at all, rather than one that shows 0.
    if (wages != 0) {
        made.enter(kFormID_FedW2, {{FedW2::wages, wages},
                                   {FedW2::state1Code, "WI"},
                                   {FedW2::state1EmployerID, "036000012345602"},
                                   {FedW2::state1Wages, wages}});
    }
    made.enter(kFormID_WIInfo,
               {{Info::cityName, "Madison"}, {Info::county, "Dane"}, {Info::schoolDistrict, "Madison"}});
    return made;
}

TestReturn& TestReturn::enter(FormID form, const std::vector<FieldEntry>& entries, CopyNumber copy) {
    const DataMgmt::TaxFormDesc* desc = state().getTaxFormDescriptor(form).get();
    auto target = std::find_if(file_.copies.begin(), file_.copies.end(),
                               [&](const auto& each) { return each.form == desc && each.copy == copy; });
    // Inserting may move the vector's elements, so `target` has to be taken anew from the result.
    if (target == file_.copies.end()) target = file_.copies.insert(target, {desc, copy, {}});
    for (const FieldEntry& entry : entries) {
        const DataMgmt::FormFieldDesc& field = desc->getFieldDesc(entry.field);
        // Dropping the earlier entry first leaves one for each field, and the last one wins, even
        // when a field stands twice in `entries`. The field's new entry goes to the end of the
        // list.
        std::erase_if(target->entries, [&](const Runner::Entry& earlier) { return earlier.field == &field; });
        target->entries.push_back({&field, storedValue(entry.value, field), entry.mode});
    }
    return *this;
}

TestReturn& TestReturn::enterByName(FormID form, const std::vector<std::pair<std::string, Value>>& entries,
                                    CopyNumber copy) {
    for (const auto& [name, value] : entries) {
        const DataMgmt::FormFieldDesc* field = state().getTaxFormDescriptor(form)->findField(name);
        // A misspelt name throws instead of being skipped, but the entries before it in the list
        // have been made by then.
        if (field == nullptr) throw std::invalid_argument("no field is named " + name);
        // No mode is given, so these are plain entries; an override has to go through enter().
        enter(form, {{field->id, value}}, copy);
    }
    return *this;
}

TestReturn& TestReturn::fileElectronically(bool efile) {
    file_.efile = efile;
    return *this;
}

TestReturn& TestReturn::removeCopy(FormID form, CopyNumber copy) {
    // Were the copy left in the file, the next settle() would be given it again. The copies that
    // remain keep their numbers.
    std::erase_if(file_.copies,
                  [&](const auto& each) { return each.form->getTypeID() == form && each.copy == copy; });
    state().deleteForm(form, copy);
    return *this;
}

TestReturn& TestReturn::settle() {
    session_->settle(file_);
    return *this;
}

bool TestReturn::prints(FormID form, CopyNumber copy) const {
    const DataMgmt::TaxFormPtr handle = state().getForm(form, copy);
    // A form that the return doesn't have counts as one that doesn't print.
    return handle && handle->calculated;
}

}  // namespace Testing
