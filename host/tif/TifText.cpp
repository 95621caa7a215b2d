/*
 * Reshapes values in place for the data file. The text cleaners share one path: asciiCapitals
 * reduces the text to ASCII capitals, then clean filters it by the rule that each cleaner passes
 * in. Dates, phone numbers and percentages have conversions of their own.
 */
#include "host/tif/TifText.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/utils/Dates.h"
#include "host/utils/Text.h"

namespace {

// U+00C0 to U+00FF, which in UTF-8 are this lead byte and a second one from 0x80.
constexpr char kLatin1Lead = '\xC3';
constexpr std::string_view kUnaccented = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO OUUUUYTY";

// An accented letter comes as two bytes, and only the second adds a character: É is C3 89, and
// 0x89 % 64 is 9, an E in the table. Characters with other lead bytes vanish.
std::string asciiCapitals(std::string_view text) {
    std::string result;
    char previous = '\0';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            result += Utils::isControl(c) ? ' ' : Utils::toUpper(c);
        } else if (previous == kLatin1Lead) {
            result += kUnaccented[byte % kUnaccented.size()];
        }
        previous = c;
    }
    return result;
}

// Spaces are compared with the result, not the input, so a dropped character leaves no double
// space: as a name, "A & B" becomes "A B".
void clean(char* value, bool (*keeps)(char)) {
    std::string result;
    for (const char c : asciiCapitals(value)) {
        if (c == ' ' ? !result.ends_with(' ') : keeps(c)) result += c;
    }
    Utils::safestrncpy(value, Utils::strip(result));
}

}  // namespace

void Utils::tifCleanNameString(char* value) {
    clean(value, [](char c) { return isLetter(c) || c == '-'; });
}

namespace TifWriteMgmt {

void tifStringClean(char* value) {
    clean(value, [](char) { return true; });
}

void tifCleanAddressString(char* value) {
    clean(value, [](char c) { return Utils::isLetter(c) || Utils::isDigit(c) || c == '-' || c == '/'; });
}

void tifCleanAllAlphaSpaceString(char* value) {
    clean(value, Utils::isLetter);
}

void tifReformatDate(char* value) {
    const long date = Utils::strDateToNumber(value);
    // Text that doesn't read as a date is kept, merely cleaned.
    if (date <= 0) return tifStringClean(value);
    Utils::safestrncpy(
        value, Utils::format("%04d-%02d-%02d", Utils::year(date), Utils::month(date), Utils::day(date)));
}

// "(608) 555-0100" becomes "6085550100"; text without digits becomes empty.
void tifReformatPhone(char* value) {
    std::string digits = value;
    std::erase_if(digits, [](char c) { return !Utils::isDigit(c); });
    Utils::safestrncpy(value, digits);
}

// An empty value stays empty instead of turning into a zero. With a width of 6 and at least 2
// decimals, "6.25" gets 4 decimals and becomes "0.0625".
void tifConvertPercentToDecimal(char* value, int width, int leastDecimals) {
    if (*value == '\0') return;
    const int decimals = std::max(width - 2, leastDecimals);  // after "0."
    Utils::safestrncpy(value, Utils::format("%.*f", decimals, std::strtod(value, nullptr) / 100));
}

}  // namespace TifWriteMgmt
