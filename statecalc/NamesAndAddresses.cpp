/*
 * Copies the filers' names, social security numbers and address from the federal main form to the
 * state's information worksheet, and builds the names, addresses and form headers of the state
 * return from there. One static table ties an item to its field on the federal main forms and on
 * the worksheet. copyFederalTaxpayerInfo must run first, because it sets the worksheet column;
 * before that the lookups find null fields and give empty text. The table is shared by the engines
 * in the program, so the worksheet fields are those of the last state copied. The residency check
 * asks the federal information form first and falls back on the worksheet.
 */
#include <string>
#include <string_view>

#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/FilerNames.h"
#include "host/utils/Text.h"
#include "statecalc/MainFormLine.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

using Utils::equalsIgnoringCase;

// One item of the filers' data, on each federal main form and on the state's information worksheet.
struct PersonRow {
    MainFormLine federal;
    // Null for an item that the state's worksheet doesn't keep. Readers then get empty text, and
    // the copy from the federal form skips the row.
    FieldID worksheet{};
};

// Row r is for the PersonCode r + 1.
using PersonTable = std::array<PersonRow, kExtraItem>;

// The rows carry no code of their own, so a row added or moved here without the same change in
// PersonCode would shift the items after it to wrong fields. The worksheet column stays null in
// this table.
constexpr PersonTable kFederalPersonFields{{
    {{Fed1040::taxpayerFirstName, Fed1040A::taxpayerFirstName, Fed1040EZ::taxpayerFirstName}},
    {{Fed1040::taxpayerMiddleInitial, Fed1040A::taxpayerMiddleInitial, Fed1040EZ::taxpayerMiddleInitial}},
    {{Fed1040::taxpayerLastName, Fed1040A::taxpayerLastName, Fed1040EZ::taxpayerLastName}},
    {{Fed1040::taxpayerSuffix, Fed1040A::taxpayerSuffix, Fed1040EZ::taxpayerSuffix}},
    {{Fed1040::taxpayerSSN, Fed1040A::taxpayerSSN, Fed1040EZ::taxpayerSSN}},
    {{Fed1040::spouseFirstName, Fed1040A::spouseFirstName, Fed1040EZ::spouseFirstName}},
    {{Fed1040::spouseMiddleInitial, Fed1040A::spouseMiddleInitial, Fed1040EZ::spouseMiddleInitial}},
    {{Fed1040::spouseLastName, Fed1040A::spouseLastName, Fed1040EZ::spouseLastName}},
    {{Fed1040::spouseSuffix, Fed1040A::spouseSuffix, Fed1040EZ::spouseSuffix}},
    {{Fed1040::spouseSSN, Fed1040A::spouseSSN, Fed1040EZ::spouseSSN}},
    {{Fed1040::street, Fed1040A::street, Fed1040EZ::street}},
    {{Fed1040::apartment, Fed1040A::apartment, Fed1040EZ::apartment}},
    {{Fed1040::city, Fed1040A::city, Fed1040EZ::city}},
    {{Fed1040::state, Fed1040A::state, Fed1040EZ::state}},
    {{Fed1040::zip, Fed1040A::zip, Fed1040EZ::zip}},
    {},  // kExtraItem is reserved
}};

// The working copy, with the worksheet column filled in for the current state.
PersonTable sPersonFieldIDTable;

// The order is first name, middle initial, last name, suffix, because buildPersonNameByCode hands
// the parts on by position.
constexpr NameCodes kTaxpayerName{kTaxpayerFirstName, kTaxpayerMiddleInitial, kTaxpayerLastName,
                                  kTaxpayerSuffix};
constexpr NameCodes kSpouseName{kSpouseFirstName, kSpouseMiddleInitial, kSpouseLastName, kSpouseSuffix};

// Applies only to the comparison of the two last names in buildFilerNames. The names themselves
// are built from the whole text.
constexpr std::size_t kLastNameWidth = 20;
constexpr std::size_t kSSNWidth = 11;
// A longer street and apartment do without the blank after "Apt".
constexpr std::size_t kRoomyAddressLength = 30;

// One state of residency and what each filer's status was there.
struct ResidencyRow {
    FieldID state;
    FieldID taxpayer;
    FieldID spouse;
};

constexpr ResidencyRow kResidencyRows[] = {
    {FedInfo::residency1State, FedInfo::residency1Taxpayer, FedInfo::residency1Spouse},
    {FedInfo::residency2State, FedInfo::residency2Taxpayer, FedInfo::residency2Spouse},
    {FedInfo::residency3State, FedInfo::residency3Taxpayer, FedInfo::residency3Spouse},
};

// A kNoPart code gives a null field, which textOf reads as empty text. That is how a name can
// leave out one of its parts. A code beyond the table makes at() throw.
FieldID worksheetField(PersonCode item) {
    return item == kNoPart ? kNullFieldID : sPersonFieldIDTable.at(item - 1).worksheet;
}

std::string_view textOf(const FormView& form, FieldID field) {
    return field.isNull() ? std::string_view() : form.text(field);
}

std::string_view textOf(const FormView& form, PersonCode item) {
    return textOf(form, worksheetField(item));
}

std::string textAtWidth(const FormView& form, PersonCode item, std::size_t width) {
    const FieldID field = worksheetField(item);
    return field.isNull() ? std::string() : DataMgmt::TaxReturn::getText(form.getField(field), width);
}

std::string upperIf(bool upper, std::string_view text) {
    return upper ? Utils::VXStringUtils::toUpperCase(text) : std::string(text);
}

// Passes on kPersonTextSize as the size of the buffer without knowing the real one, so callers
// must supply buffers of at least that size.
char* toBuffer(char* buffer, std::string_view text) {
    return Utils::copyText(buffer, kPersonTextSize, text);
}

// Takes either a choice of filers or a filing status, since fillNameFields and fillFormHeader pass
// the status and buildFilerNames passes the choice.
bool includesSpouse(short selector) {
    return selector == StateDataMgmt::kBothFilers || selector == DataMgmt::kMarriedJointly;
}

void assignIfGiven(TaxForm& target, FieldID field, std::string_view text) {
    if (!field.isNull()) target.assignText(field, text);
}

// The second field repeats the first, and so follows the filer's override of it.
void assignTwice(TaxForm& target, FieldID first, FieldID second, std::string_view text) {
    // With no first field there is nothing to repeat, so the second takes the text itself.
    if (first.isNull()) {
        assignIfGiven(target, second, text);
        return;
    }
    // The first field must have its text before the second is copied from it.
    target.assignText(first, text);
    if (!second.isNull()) target.assignII(second, first);
}

void clearIfGiven(TaxForm& target, DataMgmt::FieldList fields) {
    for (const FieldID field : fields) {
        if (!field.isNull()) target.setNull(field);
    }
}

// Copies from field to field instead of passing text through a buffer, and does nothing unless
// both the target and the worksheet have a field for the item.
void copyExtraItem(TaxForm& target, FieldID field, const FormView& info) {
    const FieldID source = worksheetField(kExtraItem);
    if (!field.isNull() && !source.isNull()) target.getII(field, info, source);
}

// An address of which the street, the apartment or both are missing.
std::string partialAddress(std::string_view street, std::string_view apartment) {
    // With only the apartment "4B" this gives "Apartment 4B". With neither part the street is
    // empty, and so is the result.
    return apartment.empty() ? std::string(street) : std::string("Apartment ").append(apartment);
}

}  // namespace

// Starts again from the constant table, which also drops the worksheet fields of a state copied
// before.
void StateTaxReturnCalcEngine::fillPersonFieldIDTable() {
    sPersonFieldIDTable = kFederalPersonFields;
}

// Form 1040EZ is tested first and so wins if both boxes are marked. With neither marked the result
// is Form 1040.
FormID StateTaxReturnCalcEngine::getFederalReturnFormID() const {
    const FormView choice = federalReturn->view(kFormID_FedForm104);
    if (choice.xMarked(FedFormChoice::form1040EZ)) return kFormID_FedForm87;
    return choice.xMarked(FedFormChoice::form1040A) ? kFormID_FedForm55 : kFormID_FedForm1;
}

// Sets up the worksheet column, marks which federal form was filed, copies the items, and then
// fills the separate form of filer names from the result. The order matters, because the last step
// reads the names back through the column set up in the first.
void StateTaxReturnCalcEngine::copyFederalTaxpayerInfo(TaxForm& info, FormID nameForm,
                                                       const PersonFields& fields, FieldID careOf,
                                                       const FederalFormBoxes& boxes) {
    fillPersonFieldIDTable();
    // The position in `fields` is the PersonCode less one, and `fields` must not be longer than
    // the table, since the index isn't checked.
    for (std::size_t row = 0; row < fields.size(); ++row) sPersonFieldIDTable[row].worksheet = fields[row];

    const FormID federalForm = getFederalReturnFormID();
    info.setXValue(boxes.form1040, federalForm == kFormID_FedForm1);
    info.setXValue(boxes.form1040A, federalForm == kFormID_FedForm55);
    info.setXValue(boxes.form1040EZ, federalForm == kFormID_FedForm87);

    const FormView federal = federalReturn->view(federalForm);
    for (const PersonRow& row : sPersonFieldIDTable) {
        if (row.worksheet.isNull()) continue;
        if (const FieldID source = row.federal.on(federalForm); source.isNull()) {
            // The filed form has no such item. Clearing the field keeps a value from going stale
            // when the filer changes to a shorter federal form.
            info.setNull(row.worksheet);
        } else {
            info.getII(row.worksheet, federal, source);
        }
    }
    if (!careOf.isNull()) federalReturn->getII(kFormID_FedInfo, FedInfo::careOf, info, careOf);

    if (const TaxFormPtr names = stateReturn->getFormOrCreate(nameForm, 1)) {
        using namespace FilerNames;
        // The joint status is passed whatever the real one is, so that the spouse's fields are
        // filled from the worksheet and not cleared.
        fillNameFields(
            *names, stateReturn->getInfoFormID(), DataMgmt::kMarriedJointly,
            {taxpayerFirstName, taxpayerMiddleInitial, taxpayerLastName, taxpayerSuffix, taxpayerSSN},
            {spouseFirstName, spouseMiddleInitial, spouseLastName, spouseSuffix, spouseSSN});
        markCalculated(*names);
    }
}

// `parts` holds fields in the order first name, middle initial, last name, suffix. A null field
// counts as an empty part.
char* StateTaxReturnCalcEngine::buildPersonName(char* result, FormID form,
                                                const std::array<FieldID, 4>& parts, int nameStyle) const {
    const FormView source = stateReturn->view(form);
    return toBuffer(result, Utils::buildNameS(textOf(source, parts[0]), textOf(source, parts[1]),
                                              textOf(source, parts[2]), textOf(source, parts[3]), nameStyle));
}

char* StateTaxReturnCalcEngine::buildPersonNameByCode(char* result, FormID form, const NameCodes& parts,
                                                      int nameStyle) const {
    return buildPersonName(result, form,
                           {worksheetField(parts[0]), worksheetField(parts[1]), worksheetField(parts[2]),
                            worksheetField(parts[3])},
                           nameStyle);
}

// Writes one buffer for each item. The buffer of a kNoPart item is left untouched, so a caller
// that passes one must not read it unless it set the buffer before.
void StateTaxReturnCalcEngine::getPersonTexts(FormID form, const std::array<PersonCode, 5>& items,
                                              const std::array<char*, 5>& texts, bool upper) const {
    const FormView source = stateReturn->view(form);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != kNoPart) toBuffer(texts[i], upperIf(upper, textOf(source, items[i])));
    }
}

// Strips the blanks around the text, so that they don't make two equal last names look different
// in buildFilerNames.
char* StateTaxReturnCalcEngine::getPersonText(char* result, const FormView& form, PersonCode item,
                                              std::size_t width) {
    return toBuffer(result, Utils::strip(textAtWidth(form, item, width)));
}

// Gives one filer's name, or both joined by " & ". If the form can't be had, the result is empty
// text.
char* StateTaxReturnCalcEngine::buildFilerNames(char* result, FormID form, short person, int nameStyle) {
    const TaxFormPtr source = stateReturn->getFormOrCreate(form, 1);
    if (!source) return toBuffer(result, "");
    if (person == StateDataMgmt::kSpouseOnly)
        return buildPersonNameByCode(result, form, kSpouseName, nameStyle);
    if (!includesSpouse(person)) return buildPersonNameByCode(result, form, kTaxpayerName, nameStyle);

    // The two buffers serve twice: first for the last names to be compared, then for the finished
    // names.
    char taxpayer[kPersonTextSize];
    char spouse[kPersonTextSize];
    NameCodes taxpayerParts = kTaxpayerName;
    NameCodes spouseParts = kSpouseName;
    // A shared last name is given once: "ADA & BEN LUND" in capitals, otherwise "Ada Lund & Ben".
    if (equalsIgnoringCase(getPersonText(taxpayer, *source, kTaxpayerLastName, kLastNameWidth),
                           getPersonText(spouse, *source, kSpouseLastName, kLastNameWidth))) {
        // In capitals the shared last name follows the spouse's first name, and both suffixes are
        // dropped.
        if (nameStyle == Utils::kNameInCapitals) {
            taxpayerParts = {kTaxpayerFirstName, kTaxpayerMiddleInitial, kNoPart, kNoPart};
            spouseParts = {kSpouseFirstName, kSpouseMiddleInitial, kSpouseLastName, kNoPart};
        } else {
            // Here the last name goes with the taxpayer and each filer keeps a suffix. It is read
            // from the spouse's field, so where the two differ in case, the spouse's spelling
            // shows.
            taxpayerParts = {kTaxpayerFirstName, kTaxpayerMiddleInitial, kSpouseLastName, kTaxpayerSuffix};
            spouseParts = {kSpouseFirstName, kSpouseMiddleInitial, kNoPart, kSpouseSuffix};
        }
    }
    std::string names = buildPersonNameByCode(taxpayer, form, taxpayerParts, nameStyle);
    buildPersonNameByCode(spouse, form, spouseParts, nameStyle);
    // A spouse without any name text adds nothing, so no " & " is left hanging at the end.
    if (spouse[0] != '\0') names.append(" & ").append(spouse);
    return toBuffer(result, names);
}

char* StateTaxReturnCalcEngine::buildFilerNamesUpper(char* result, FormID form, short person) {
    return buildFilerNames(result, form, person, Utils::kNameInCapitals);
}

// Fills separate fields for the parts of each name and the number, unlike fillFormHeader, which
// puts a whole name in one field. Null target fields are skipped, so a form may lack some of the
// parts.
void StateTaxReturnCalcEngine::fillNameFields(TaxForm& target, FormID infoForm, short filingStatus,
                                              const NameFields& taxpayer, const NameFields& spouse,
                                              FieldID extra, bool upper) {
    const TaxFormPtr info = stateReturn->getFormOrCreate(infoForm, 1);
    if (!info) return;
    const auto fill = [&](const NameFields& fields, const NameCodes& name, PersonCode ssn) {
        char texts[5][kPersonTextSize];
        getPersonTexts(infoForm, {name[0], name[1], name[2], name[3], ssn},
                       {texts[0], texts[1], texts[2], texts[3], texts[4]}, upper);
        for (std::size_t i = 0; i < fields.size(); ++i) assignIfGiven(target, fields[i], texts[i]);
    };

    fill(taxpayer, kTaxpayerName, kTaxpayerSSN);
    if (includesSpouse(filingStatus)) {
        fill(spouse, kSpouseName, kSpouseSSN);
    } else {
        // Without this a spouse's name would stay on the form after the filing status changed from
        // joint to another.
        clearIfGiven(target, spouse);
    }
    copyExtraItem(target, extra, *info);
}

// Shortens only the word between street and apartment and never cuts the street to a field's
// width; assignAptStreet does that.
char* StateTaxReturnCalcEngine::formatAptStreet(char* result, FormID form, bool upper) {
    const TaxFormPtr source = stateReturn->getFormOrCreate(form, 1);
    if (!source) return toBuffer(result, "");
    const std::string_view street = textOf(*source, kStreet);
    const std::string_view apartment = textOf(*source, kApartment);
    if (street.empty() || apartment.empty()) {
        return toBuffer(result, upperIf(upper, partialAddress(street, apartment)));
    }
    // The lengths are those of the two parts without " Apt ". A street of 28 characters with "4B"
    // makes 30 and gets " Apt 4B"; one of 29 makes 31 and gets " Apt4B".
    const bool roomy = street.size() + apartment.size() <= kRoomyAddressLength;
    return toBuffer(result,
                    upperIf(upper, std::string(street).append(roomy ? " Apt " : " Apt").append(apartment)));
}

// Fits the address to the width of the target field by cutting the street, so that the apartment
// stays whole at the end.
void StateTaxReturnCalcEngine::assignAptStreet(TaxForm& target, FieldID field, bool upper) {
    const FormView info = stateReturn->view(stateReturn->getInfoFormID());
    const std::string_view street = textOf(info, kStreet);
    const std::string_view apartment = textOf(info, kApartment);
    if (street.empty() || apartment.empty()) {
        target.assignText(field, upperIf(upper, partialAddress(street, apartment)));
        return;
    }
    const std::string suffix = std::string(" Apt ").append(apartment);
    const std::size_t width = target.getField(field).desc().width();
    // In a field 30 wide, " Apt 4B" takes 7 characters and leaves 23 for the street.
    const std::size_t room = suffix.size() <= width ? width - suffix.size() : kPersonTextSize;
    target.assignText(field, upperIf(upper, std::string(Utils::cut(street, room)).append(suffix)));
}

// Puts each filer's whole name and number in the header, with an optional second place for both.
// The names are built one person at a time, so a shared last name is given for each.
void StateTaxReturnCalcEngine::fillFormHeader(TaxForm& target, FormID infoForm, short filingStatus,
                                              int nameStyle, const HeaderFields& fields, bool upper) {
    const TaxFormPtr info = stateReturn->getFormOrCreate(infoForm, 1);
    if (!info) return;
    // Returns a string and not the pointer from buildFilerNames, because that points into the
    // local buffer.
    const auto nameOf = [&](short person) {
        char name[kPersonTextSize];
        return upperIf(upper, buildFilerNames(name, infoForm, person, nameStyle));
    };

    assignTwice(target, fields.taxpayerName, fields.secondTaxpayerName, nameOf(StateDataMgmt::kTaxpayerOnly));
    assignTwice(target, fields.taxpayerSSN, fields.secondTaxpayerSSN,
                textAtWidth(*info, kTaxpayerSSN, kSSNWidth));
    if (includesSpouse(filingStatus)) {
        assignTwice(target, fields.spouseName, fields.secondSpouseName, nameOf(StateDataMgmt::kSpouseOnly));
        assignTwice(target, fields.spouseSSN, fields.secondSpouseSSN,
                    textAtWidth(*info, kSpouseSSN, kSSNWidth));
    } else {
        clearIfGiven(target,
                     {fields.spouseName, fields.spouseSSN, fields.secondSpouseName, fields.secondSpouseSSN});
    }
    copyExtraItem(target, fields.extra, *info);
}

// Looks for this state among the residency rows of the federal information form, for the taxpayer
// or for the spouse.
ResidencyCode StateTaxReturnCalcEngine::getResidencyStatus(bool spouse) {
    const std::string& thisState = stateReturn->getAbbreviation();
    const FormView federalInfo = federalReturn->view(kFormID_FedInfo);
    for (const ResidencyRow& row : kResidencyRows) {
        // A row for this state settles the matter only if its status is one of the three texts
        // below. With a blank or other status the search goes on to the next row.
        if (!equalsIgnoringCase(federalInfo.text(row.state), thisState)) continue;
        const std::string& status = federalInfo.text(spouse ? row.spouse : row.taxpayer);
        if (equalsIgnoringCase(status, "Full-year resident")) return kFullYearResident;
        if (equalsIgnoringCase(status, "Part-year resident")) return kPartYearResident;
        if (equalsIgnoringCase(status, "Nonresident")) return kNonresident;
    }
    // Where the federal return doesn't say, the mailing address decides.
    const FormView info = stateReturn->view(stateReturn->getInfoFormID());
    // The address can't show a part-year stay, so this gives only full-year resident or
    // nonresident, and the same answer for both filers.
    return equalsIgnoringCase(textOf(info, kState), thisState) ? kFullYearResident : kNonresident;
}

}  // namespace StateCalculationMgmt
