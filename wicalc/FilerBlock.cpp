/*
 * Copies the filers' names, social security numbers and address from the information worksheet
 * into the fields that a FilerBlock names on another form. The engine's assign methods build each
 * name together with its suffix or initial, and the free functions place these in the block.
 * fillNames and fillSSNs leave the decision about the spouse to the caller, while fillNamesAndSSNs
 * takes it from the marriedJointly box.
 */
#include "wicalc/FilerBlock.h"

#include <string>

namespace WICalculationMgmt {
namespace {

// A name and what follows it: the suffix of a last name, the middle initial of a first name.
struct NameWidths {
    // Both widths are the number of characters kept from the source field.
    std::size_t name;
    std::size_t addition;
};

// With the space between the parts, a last name takes up to 20 + 1 + 3 = 24 characters and a first
// name up to 12 + 1 + 1 = 14.
constexpr NameWidths kLastName{20, 3};
constexpr NameWidths kFirstName{12, 1};

// Each part is cut to its width and then stripped, so a cut that ends on a space leaves none
// behind. The joining space is added only when there is an addition: "Mary" and "L" give "Mary L",
// and "Mary" alone stays as it is.
void assignName(TaxForm& target, FieldID field, const FormView& info, FieldID name, FieldID addition,
                NameWidths widths) {
    std::string text(Utils::strip(Utils::cut(info.text(name), widths.name)));
    const std::string_view added = Utils::strip(Utils::cut(info.text(addition), widths.addition));
    if (!added.empty()) text.append(1, ' ').append(added);
    target.assignText(field, text);
}

}  // namespace

void WITaxReturnCalcEngine::assignTaxpayerLastName(TaxForm& target, FieldID field) {
    assignName(target, field, wiTaxReturn->view(kFormID_WIInfo), Info::taxpayerLastName, Info::taxpayerSuffix,
               kLastName);
}

void WITaxReturnCalcEngine::assignTaxpayerFirstName(TaxForm& target, FieldID field) {
    assignName(target, field, wiTaxReturn->view(kFormID_WIInfo), Info::taxpayerFirstName,
               Info::taxpayerMiddleInitial, kFirstName);
}

void WITaxReturnCalcEngine::assignSpouseLastName(TaxForm& target, FieldID field) {
    assignName(target, field, wiTaxReturn->view(kFormID_WIInfo), Info::spouseLastName, Info::spouseSuffix,
               kLastName);
}

void WITaxReturnCalcEngine::assignSpouseFirstName(TaxForm& target, FieldID field) {
    assignName(target, field, wiTaxReturn->view(kFormID_WIInfo), Info::spouseFirstName,
               Info::spouseMiddleInitial, kFirstName);
}

// Other than on a joint return the buffer receives an empty text, which a caller can hand straight
// to fillSSNs.
char* WITaxReturnCalcEngine::getJointSpouseSSN(char* buffer) {
    if (wiTaxReturn->getFilingStatus() != kMarriedJointly) return Utils::safestrncpy(buffer, "");
    return wiTaxReturn->formString(buffer, kFormID_WIInfo, 1, Info::spouseSSN);
}

// Only these five spellings count as yes, after outer blanks are stripped; an "X" or an empty
// field is a no.
bool WITaxReturnCalcEngine::isYesText(const FormView& form, FieldID field) {
    const std::string_view text = Utils::strip(form.text(field));
    return text == "Y" || text == "y" || text == "YES" || text == "Yes" || text == "yes";
}

void fillNames(const FormContext& c, const FilerBlock& block, bool joint) {
    c.engine.assignTaxpayerLastName(c.form, block.taxpayerLastName);
    c.engine.assignTaxpayerFirstName(c.form, block.taxpayerFirstName);
    if (joint) {
        c.engine.assignSpouseLastName(c.form, block.spouseLastName);
        c.engine.assignSpouseFirstName(c.form, block.spouseFirstName);
    } else {
        // Emptying the names removes those left from an earlier calculation as a joint return.
        c.form.setNull({block.spouseLastName, block.spouseFirstName});
    }
}

void fillSSNs(const FormContext& c, const FilerBlock& block, std::string_view spouseSSN) {
    c.form.getII(block.taxpayerSSN, c.info, Info::taxpayerSSN);
    c.form.assignText(block.spouseSSN, spouseSSN);
}

void fillNamesAndSSNs(const FormContext& c, const FilerBlock& block) {
    const bool joint = c.info.formYes(Info::marriedJointly);
    fillNames(c, block, joint);
    // The empty view blanks the spouse's number, in step with the names that fillNames empties.
    fillSSNs(c, block, joint ? c.info.text(Info::spouseSSN) : std::string_view());
}

void fillStreet(const FormContext& c, const FilerBlock& block) {
    char street[StateCalculationMgmt::kPersonTextSize];
    c.form.assignText(block.street, c.engine.formatAptStreet(street, kFormID_WIInfo));
}

void fillPlaceAndPhone(const FormContext& c, const FilerBlock& block) {
    c.form.getII(block.city, c.info, Info::city);
    c.form.getII(block.state, c.info, Info::state);
    c.form.getII(block.zip, c.info, Info::zip);
    c.fillPhone(block.phone);
}

}  // namespace WICalculationMgmt
