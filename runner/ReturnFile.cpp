/*
 * Turns the JSON of a return file into a ReturnFile and checks it against the form definitions on
 * the way. readReturn walks the root, readForms the forms and their copies, readCopy the fields,
 * and readEntry and readValue the single values. The first problem ends the reading: refuse throws
 * an InputError with the place, and parseReturnFile puts the file name in front. describe goes the
 * other way, from a value to its text.
 */
#include "runner/ReturnFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "host/data/USTaxReturn.h"
#include "host/definitions/Returns.h"
#include "host/utils/Dates.h"
#include "host/utils/Text.h"
#include "runner/JsonValue.h"
#include "runner/PathText.h"

namespace Runner {
namespace {

using DataMgmt::EntryMode;
using DataMgmt::FieldValue;
using DataMgmt::FormFieldDesc;
using Type = JsonValue::Type;

// The attribute lets readAmount end on a refusal without returning a value. An empty place, as for
// the root, leaves the problem to stand alone.
[[noreturn]] void refuse(const std::string& place, const std::string& problem) {
    throw InputError(place.empty() ? problem : place + ": " + problem);
}

void expect(const JsonValue& value, Type type, const std::string& place, const char* what) {
    if (value.type != type) refuse(place, std::string("expected ") + what);
}

void expectObject(const JsonValue& value, const std::string& place, const char* what) {
    expect(value, Type::Object, place, what);
    // A repeated key is a second child in the list, and reading on would take in both.
    std::set<std::string_view> keys;
    for (const JsonValue& member : value.children) {
        if (!keys.insert(member.key).second) refuse(place, inQuotes(member.key) + " is given twice");
    }
}

std::string placeOf(const CopyEntries& copy) {
    return copy.form->key() + ", copy " + std::to_string(copy.copy);
}

// A JSON number as digits x 10^exponent, the digits without zeros at either end.
struct Decimal {
    // Traced for -12.50e1: the exponent starts at 1, the two places after the point make it -1,
    // and the digits 1250 lose their last zero, which gives 125 x 10^0 with negative set.
    explicit Decimal(const std::string& written) : negative(written.starts_with('-')) {
        const std::size_t e = written.find_first_of("eE");
        const std::string_view mantissa = std::string_view(written).substr(0, e);
        // strtoll stops at the limits of long long; the clamp leaves room for the sums that
        // follow, here and in readAmount.
        if (e != std::string::npos)
            exponent = std::clamp(std::strtoll(&written[e + 1], nullptr, 10), -kFar, kFar);
        if (const std::size_t point = mantissa.find('.'); point != std::string_view::npos) {
            exponent -= static_cast<long long>(mantissa.size() - point - 1);
        }
        std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(digits), Utils::isDigit);
        // A zero, however written, ends up without digits: find_first_not_of gives npos, and erase
        // then removes everything.
        digits.erase(0, digits.find_first_not_of('0'));
        for (; digits.ends_with('0'); digits.pop_back()) ++exponent;
    }

    static constexpr long long kFar = 1'000'000'000'000;
    bool negative;
    std::string digits;
    long long exponent = 0;
};

std::int32_t readAmount(const JsonValue& value, const FormFieldDesc& field, const std::string& place) {
    expect(value, Type::Number, place, "an amount");
    const Decimal number(value.text);
    // Returning here spares a zero the check of decimals: 0.00 is accepted even in a field of
    // whole numbers.
    if (number.digits.empty()) return 0;

    const int decimals = field.type.decimals;
    const long long zeros = number.exponent + decimals;
    // The digits don't end in a zero, so a negative count means a digit that the field can't hold:
    // with one decimal, 1.50 passes and 1.55 doesn't.
    if (zeros < 0) {
        refuse(place,
               decimals == 0 ? "expected a whole number" : Utils::format("more than %d decimals", decimals));
    }
    using Limits = std::numeric_limits<std::int32_t>;
    // 2147483647 has ten digits, so a longer number can't fit. The check also bounds the zeros to
    // append and keeps stoll from overflowing.
    if (static_cast<long long>(number.digits.size()) + zeros <= Limits::digits10 + 1) {
        const long long units =
            std::stoll(number.digits + std::string(static_cast<std::size_t>(zeros), '0')) *
            (number.negative ? -1 : 1);
        if (units >= Limits::min() && units <= Limits::max()) return static_cast<std::int32_t>(units);
    }
    refuse(place, "the amount is out of range");
}

bool holdsControlCharacter(std::string_view text) {
    // In UTF-8, C2 followed by 80 to 9F is a control character too.
    const auto isHighControl = [](char lead, char next) {
        return lead == '\xC2' && static_cast<unsigned char>(next) <= 0x9F;
    };
    return std::any_of(text.begin(), text.end(), Utils::isControl) ||
           std::adjacent_find(text.begin(), text.end(), isHighControl) != text.end();
}

std::string readText(const JsonValue& value, const FormFieldDesc& field, const std::string& place) {
    expect(value, Type::Text, place, field.isDate() ? "a date as \"MM/DD/YYYY\"" : "a text");
    if (holdsControlCharacter(value.text)) refuse(place, "the text holds a control character");
    if (field.isDate() && !value.text.empty() && Utils::strDateToNumber(value.text) == 0) {
        refuse(place, "not a possible date (MM/DD/YYYY)");
    }
    if (value.text.size() > field.width()) {
        refuse(place, Utils::format("the text is too long: %zu bytes, and the field holds %zu",
                                    value.text.size(), field.width()));
    }
    return value.text;
}

FieldValue readValue(const JsonValue& value, const FormFieldDesc& field, const std::string& place) {
    if (field.isAmount()) return readAmount(value, field, place);
    if (field.isText()) return readText(value, field, place);
    expect(value, Type::Boolean, place, "true or false");
    return value.text == "true";
}

Entry readEntry(const JsonValue& value, const FormFieldDesc& field, const std::string& place) {
    if (value.type != Type::Object) return {&field, readValue(value, field, place)};

    // An object sets the mode by its single key: {"override": 100} enters 100 as Override. With no
    // key or several, mode stays empty and is refused below.
    const std::string mode = value.children.size() == 1 ? value.children.front().key : "";
    if (mode != "override" && mode != "tentative")
        refuse(place, "expected one key, \"override\" or \"tentative\"");
    return {&field, readValue(value.children.front(), field, place),
            mode == "override" ? EntryMode::Override : EntryMode::Tentative};
}

void readCopy(const JsonValue& fields, CopyEntries& copy) {
    expect(fields, Type::Object, placeOf(copy), "an object of fields, or null");
    // Holds the fields found, not the keys as written, so that one field can't get two entries
    // whatever keys findField accepts for it.
    std::set<const FormFieldDesc*> given;
    for (const JsonValue& member : fields.children) {
        const FormFieldDesc* field = copy.form->findField(member.key);
        if (field == nullptr) refuse(placeOf(copy), "unknown field " + inQuotes(member.key));
        const std::string place = placeOf(copy) + ", " + member.key;
        if (!given.insert(field).second) refuse(place, "the field is given twice");
        copy.entries.push_back(readEntry(member, *field, place));
    }
}

void readForms(const JsonValue& forms, const DataMgmt::TaxReturnDesc& definition, ReturnFile& file) {
    expectObject(forms, forms.key, "an object of forms");
    for (const JsonValue& copies : forms.children) {
        const DataMgmt::TaxFormDesc* form = definition.findForm(copies.key);
        if (form == nullptr) refuse(forms.key, "unknown form " + inQuotes(copies.key));
        expect(copies, Type::List, form->key(), "a list of copies");
        if (copies.children.size() > DataMgmt::kMaxCopies) {
            refuse(form->key(), Utils::format("more than %d copies", DataMgmt::kMaxCopies));
        }
        CopyNumber number = 0;
        for (const JsonValue& fields : copies.children) {
            // Counted before the check for null, which keeps a place free: [null, {}] fills copy 2
            // alone.
            ++number;
            if (fields.type == Type::Null) continue;
            // An empty object still adds a copy, which Session::enter creates without entries.
            file.copies.push_back({form, number, {}});
            readCopy(fields, file.copies.back());
        }
    }
}

// Two copies of one main form count as two, and [null, {}] fails as well, since its only copy is
// number 2.
FormID mainFederalFormOf(const ReturnFile& file) {
    std::vector<const CopyEntries*> found;
    for (const CopyEntries& copy : file.copies) {
        if (DataMgmt::USTaxReturn::isMainForm(copy.form->getTypeID())) found.push_back(&copy);
    }
    if (found.size() != 1 || found.front()->copy != 1) {
        refuse("federal", "expected exactly one of FedForm1, FedForm55 and FedForm87, as copy 1");
    }
    return found.front()->form->getTypeID();
}

ReturnFile readReturn(const JsonValue& root) {
    expectObject(root, "", "an object with \"federal\" and \"state\"");
    ReturnFile file;
    for (const JsonValue& member : root.children) {
        if (member.key == "efile") {
            expect(member, Type::Boolean, member.key, "true or false");
            file.efile = member.text == "true";
        } else if (member.key == "federal") {
            readForms(member, *Definitions::federalReturn(), file);
        } else if (member.key == "state") {
            readForms(member, *Definitions::wisconsinReturn(), file);
        } else {
            refuse("", "unknown key " + inQuotes(member.key));
        }
    }
    // Waits until every key is read, since the federal forms may come after the state's.
    file.mainFederalForm = mainFederalFormOf(file);
    return file;
}

}  // namespace

ReturnFile parseReturnFile(std::string_view json, const std::string& fileName) {
    try {
        return readReturn(parseJson(json));
    } catch (const InputError& error) {
        refuse(fileName, error.what());
    }
}

ReturnFile readReturnFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::ifstream in(path, std::ios::binary);
    // A directory can open like a file on some systems, hence the second check. The error code
    // makes is_directory give false where it would throw.
    if (!in || std::filesystem::is_directory(path, ignored)) refuse(textOf(path), "the file can't be read");
    std::ostringstream content;
    content << in.rdbuf();
    return parseReturnFile(content.view(), textOf(path));
}

std::string placeOf(const CopyEntries& copy, const FormFieldDesc& field) {
    return placeOf(copy) + ", " + field.key();
}

std::string describe(const FieldValue& value, const FormFieldDesc& field) {
    // An empty value isn't equal to true and so reads as false, just as an empty amount reads as 0
    // below.
    if (field.isBoolean()) return value == FieldValue(true) ? "true" : "false";
    if (field.isAmount()) {
        const auto* amount = std::get_if<std::int32_t>(&value);
        return Utils::removeChars(Utils::nStr(amount != nullptr ? *amount : 0, field.type.decimals), ',');
    }
    const auto* text = std::get_if<std::string>(&value);
    return inQuotes(text != nullptr ? *text : "");
}

}  // namespace Runner
