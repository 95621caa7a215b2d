/*
 * Fills text, box and date fields of a state form from the federal return. pullCommonText settles
 * which federal main form to read, finds the target form and bundles both with the field into a
 * Transfer; transfer then picks a copy helper by the type. Some helpers also set the field's
 * protection, locking it when the federal return supplies the value and opening it when it
 * doesn't, while others only write. reformatDateField works apart from these and fits one federal
 * date to the width of its target.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "host/primitives/VarnexException.h"
#include "host/utils/Text.h"
#include "statecalc/MainFormLine.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

using Utils::PCTypes;

// Holds a date with a two-digit year, as in 03/05/09. reformatDateField also tests a target's
// width against it to choose the form of the year.
constexpr std::size_t kShortDateWidth = 8;
constexpr std::size_t kAdjustmentsLabelWidth = 13;
constexpr std::size_t kRoutingNumberWidth = 9;
constexpr std::size_t kAccountNumberWidth = 17;

// Each of these lists the same line on Form 1040, 1040A and 1040EZ, in that order, so that one
// helper can serve whichever main form the return has.
constexpr MainFormLine kRefund{Fed1040::refund, Fed1040A::refund, Fed1040EZ::refund};
constexpr MainFormLine kRoutingNumber{Fed1040::routingNumber, Fed1040A::routingNumber,
                                      Fed1040EZ::routingNumber};
constexpr MainFormLine kAccountNumber{Fed1040::accountNumber, Fed1040A::accountNumber,
                                      Fed1040EZ::accountNumber};
constexpr MainFormLine kChecking{Fed1040::checking, Fed1040A::checking, Fed1040EZ::checking};
constexpr MainFormLine kSavings{Fed1040::savings, Fed1040A::savings, Fed1040EZ::savings};

// The state's field, and the two federal forms that it is filled from.
struct Transfer {
    TaxForm& target;
    FieldID field;
    FormView mainForm;
    FormView federalInfo;

    bool isOn(FormID form) const { return mainForm.getTypeID() == form; }
    // Gives a null field when the main form has no such line, so callers whose line may be absent
    // have to test for that before reading.
    FieldID fieldOf(const MainFormLine& line) const { return line.on(mainForm.getTypeID()); }
};

enum class AccountKind { Unknown, Checking, Savings };

// The result is a string of its own, so it doesn't depend on the text from getText, which is gone
// when the statement ends.
std::string strippedText(const FormView& form, FieldID field, std::size_t width) {
    return std::string(Utils::strip(DataMgmt::TaxReturn::getText(form.getField(field), width)));
}

void copyValue(const Transfer& t, const MainFormLine& line) {
    // A main form without the line clears the target, so that a value copied from another kind of
    // main form doesn't linger.
    if (const FieldID source = t.fieldOf(line); source.isNull()) {
        t.target.setNull(t.field);
    } else {
        t.target.getII(t.field, t.mainForm, source);
    }
}

// Treats an absent line as copyValue does, but carries the source over as the string from
// valueString instead of copying field to field.
void copyAsText(const Transfer& t, const MainFormLine& line) {
    if (const FieldID source = t.fieldOf(line); source.isNull()) {
        t.target.setNull(t.field);
    } else {
        t.target.assignText(t.field, t.mainForm.valueString(source));
    }
}

// What the federal return knows can't be changed; what it doesn't is left to the filer.
void lockTextOrOpen(const Transfer& t, std::string_view text) {
    // Protection is set on each call, in both directions, so a field locked earlier opens again
    // once the federal text is gone. An empty text is not assigned, since that would wipe out what
    // the filer typed.
    t.target.setProtected(t.field, !text.empty());
    if (!text.empty()) t.target.assignText(t.field, text);
}

// A narrow field keeps the last digits, as of a year.
void copyLastDigits(const Transfer& t, long number) {
    // Zero means that there is no number to show, so the field is emptied instead of showing a 0.
    if (number == 0) {
        t.target.setNull(t.field);
        return;
    }
    const std::string digits = std::to_string(static_cast<std::int16_t>(number));
    // For 2009 and a field two wide, min(4, 2) keeps 2 digits and substr(2) gives "09"; a field
    // four or more wide gets "2009".
    const std::size_t kept = std::min(digits.size(), t.target.getField(t.field).desc().width());
    t.target.assignText(t.field, std::string_view(digits).substr(digits.size() - kept));
}

// Types 105, 106 and 108, which don't apply to a Form 1040EZ.
void copyFromFederalInfo(const Transfer& t, PCTypes type) {
    const auto& ids = kFedInfoFieldIDs;
    if (t.isOn(kFormID_FedForm87)) {
        t.target.setNull(t.field);
    } else if (type == PCTypes::Name105) {
        t.target.assignText(t.field, t.federalInfo.text(ids.id27) + ' ' + t.federalInfo.text(ids.id13447));
    } else if (type == PCTypes::Text106) {
        t.target.getII(t.field, t.federalInfo, ids.id486);
    } else {
        // Only Number108 gets here, because transfer sends just three types to this helper and the
        // other two are handled above.
        copyLastDigits(t, t.federalInfo.getIN(ids.id28));
    }
}

void describeOtherAdjustments(const Transfer& t) {
    if (!t.isOn(kFormID_FedForm1)) {
        t.target.setNull(t.field);
        return;
    }
    std::string text = DataMgmt::TaxReturn::getText(t.mainForm.getField(Fed1040::otherAdjustmentsDescription),
                                                    kAdjustmentsLabelWidth);
    if (const long amount = t.mainForm.getIN(Fed1040::otherAdjustments); amount != 0) {
        text.append(" $").append(Utils::nStr(amount));
    }
    // Stripping comes after the amount is appended, so that it also covers the space before the
    // dollar sign when the description is empty.
    t.target.assignText(t.field, Utils::strip(text));
}

// The taxpayer's answer counts by itself, but the spouse's counts only while id493 is also
// answered yes.
bool isClaimedAsDependent(const FormView& federalInfo) {
    return federalInfo.formYes(FedInfo::taxpayerIsDependent) ||
           (federalInfo.formYes(kFedInfoFieldIDs.id493) && federalInfo.formYes(FedInfo::spouseIsDependent));
}

void copyDirectDepositBox(const Transfer& t) {
    const bool deposit = t.federalInfo.formYes(FedInfo::directDeposit);
    // Without a federal direct deposit the box is opened and its mark is left alone, so the
    // filer's own choice survives the next calculation.
    t.target.setProtected(t.field, deposit);
    if (deposit) t.target.setX(t.field);
}

// The account that receives the federal refund comes before the one on the federal worksheet.
void copyAccountText(const Transfer& t, const MainFormLine& line, FieldID onWorksheet, std::size_t width) {
    std::string text;
    // The main form is read only when it shows a refund. The worksheet then serves both when there
    // is no refund and when the main form's text is blank, and if it is blank too, the field is
    // opened for the filer.
    if (t.mainForm.gtZero(t.fieldOf(kRefund))) text = strippedText(t.mainForm, t.fieldOf(line), width);
    if (text.empty()) text = strippedText(t.federalInfo, onWorksheet, width);
    lockTextOrOpen(t, text);
}

AccountKind accountKind(const Transfer& t) {
    // Both numbers must be on the worksheet before any box counts. With either one absent the kind
    // stays Unknown, even if a box on the main form is marked.
    if (t.federalInfo.isNull(FedInfo::routingNumber) || t.federalInfo.isNull(FedInfo::accountNumber)) {
        return AccountKind::Unknown;
    }
    // Only on Form 1040 do the boxes need a refund to count.
    if (!t.isOn(kFormID_FedForm1) || t.mainForm.gtZero(Fed1040::refund)) {
        // Checking is tested before savings, so it wins if both are marked. The worksheet's boxes
        // below are reached only when the main form settles nothing.
        if (t.mainForm.formYes(t.fieldOf(kChecking))) return AccountKind::Checking;
        if (t.mainForm.formYes(t.fieldOf(kSavings))) return AccountKind::Savings;
    }
    if (t.federalInfo.formYes(FedInfo::checking)) return AccountKind::Checking;
    return t.federalInfo.formYes(FedInfo::savings) ? AccountKind::Savings : AccountKind::Unknown;
}

void copyAccountKindBox(const Transfer& t, AccountKind kindOfBox) {
    const AccountKind kind = accountKind(t);
    // Once the kind is known, the box is locked whether or not it is the one to mark. With a
    // savings account, the call for the checking box locks that box and adds no mark.
    t.target.setProtected(t.field, kind != AccountKind::Unknown);
    if (kind == kindOfBox) t.target.setX(t.field);
}

void transfer(const Transfer& t, PCTypes type) {
    const auto& on1040 = kFedForm1FieldIDs;
    const auto& on1040A = kFedForm55FieldIDs;
    const auto& on1040EZ = kFedForm87FieldIDs;
    switch (type) {
        case PCTypes::SeparateSpouseName:
            // The empty braces stand for a form without the line, here Form 1040EZ, and lead to a
            // cleared field.
            return copyAsText(t, {Fed1040::separateSpouseName, Fed1040A::separateSpouseName, {}});
        case PCTypes::Name105:
        case PCTypes::Text106:
        case PCTypes::Number108: return copyFromFederalInfo(t, type);
        case PCTypes::Text107: return copyValue(t, {on1040.id22, on1040A.id22, {}});
        case PCTypes::OtherIncomeDescription: return copyAsText(t, {Fed1040::otherIncomeDescription, {}, {}});
        case PCTypes::Text110: return copyValue(t, {on1040.id116, {}, {}});
        case PCTypes::OtherAdjustmentsText: return describeOtherAdjustments(t);
        case PCTypes::ClaimedAsDependentBox:
            return t.target.setXValue(t.field, isClaimedAsDependent(t.federalInfo));
        case PCTypes::Box113: return copyValue(t, {on1040.id121, on1040A.id82, {}});
        case PCTypes::Box114: return copyValue(t, {on1040.id122, on1040A.id83, {}});
        case PCTypes::Box115: return copyValue(t, {on1040.id123, on1040A.id84, {}});
        case PCTypes::Box116: return copyValue(t, {on1040.id124, on1040A.id85, {}});
        case PCTypes::Text117:
            // Locked whether or not the federal form has the line, unlike Text118, whose
            // protection is left as it stands.
            t.target.makeProtected(t.field);
            return copyAsText(t, {on1040.id188, on1040A.id107, on1040EZ.id48});
        case PCTypes::Text118: return copyAsText(t, {on1040.id189, on1040A.id108, on1040EZ.id64});
        case PCTypes::Phone: return lockTextOrOpen(t, Utils::strip(t.federalInfo.text(FedInfo::phone)));
        case PCTypes::OpenEntry: return t.target.unProtect(t.field);
        case PCTypes::TaxpayerDateOfDeath:
            return t.target.assignText(
                t.field, strippedText(t.federalInfo, FedInfo::taxpayerDateOfDeath, kShortDateWidth));
        case PCTypes::SpouseDateOfDeath:
            return t.target.assignText(
                t.field, strippedText(t.federalInfo, FedInfo::spouseDateOfDeath, kShortDateWidth));
        case PCTypes::DirectDepositBox: return copyDirectDepositBox(t);
        case PCTypes::RoutingNumber:
            return copyAccountText(t, kRoutingNumber, FedInfo::routingNumber, kRoutingNumberWidth);
        case PCTypes::AccountNumber:
            return copyAccountText(t, kAccountNumber, FedInfo::accountNumber, kAccountNumberWidth);
        case PCTypes::CheckingBox: return copyAccountKindBox(t, AccountKind::Checking);
        case PCTypes::SavingsBox: return copyAccountKindBox(t, AccountKind::Savings);
        default:
            // Types from FirstNoEntry to LastNoEntry, both included, copy nothing and only mark
            // the field as taking no entry. Any other type without a case above is a caller's
            // error and throws.
            if (type < PCTypes::FirstNoEntry || type > PCTypes::LastNoEntry) {
                throw Exceptions::VarnexException("Invalid PCType", "StateTaxReturnCalcEngine",
                                                  "pullCommonText");
            }
            t.target.getField(t.field).setNoEntry(true);
    }
}

}  // namespace

void StateTaxReturnCalcEngine::pullCommonText(FormID mainFederalForm, const FormID& form, CopyNumber copy,
                                              const FieldID& field, PCTypes type) {
    // Any main form other than these two is read as a Form 1040EZ.
    const bool is1040Or1040A = mainFederalForm == kFormID_FedForm1 || mainFederalForm == kFormID_FedForm55;
    const FormView mainForm = federalReturn->view(is1040Or1040A ? mainFederalForm : kFormID_FedForm87);
    const TaxFormPtr target = stateReturn->getForm(form, copy);
    // If either form is absent the call does nothing, and since transfer isn't reached, an invalid
    // type doesn't throw then either.
    if (target && mainForm.exists())
        transfer({*target, field, mainForm, federalReturn->view(kFormID_FedInfo)}, type);
}

// A text that is no date, such as "Various", is carried over as it is.
void StateTaxReturnCalcEngine::reformatDateField(FormID federalForm, CopyNumber copy, FieldID source,
                                                 TaxForm& target, FieldID field) {
    const std::string& text = federalReturn->view(federalForm, copy).text(source);
    const long date = Utils::strDateToNumber(text);
    if (date <= 0) {
        target.assignText(field, text);
    } else if (target.getField(field).desc().width() == kShortDateWidth) {
        target.assignText(field, Utils::format("%02d/%02d/%02d", Utils::month(date), Utils::day(date),
                                               Utils::year(date) % 100));
    } else {
        target.assignText(
            field, Utils::format("%02d/%02d/%04d", Utils::month(date), Utils::day(date), Utils::year(date)));
    }
}

}  // namespace StateCalculationMgmt
