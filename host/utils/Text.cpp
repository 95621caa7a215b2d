/*
 * Does the text work of the host: testing, trimming, cutting, padding, formatting and comparing.
 * strip and cut return views into the caller's text, which must outlive them, while the routines
 * that change or join texts return new strings. copyText relies on cut so that a full buffer
 * doesn't end in the middle of a UTF-8 character.
 */
#include "host/utils/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Utils {
namespace {

// The second and later bytes of a character in UTF-8.
bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

bool isAllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    char usual[512];
    va_start(arguments, pattern);
    // The result is the full length even when the buffer is too short for it. A negative one,
    // which means an error, becomes 0 and gives the empty text.
    const auto length =
        static_cast<std::size_t>(std::max(std::vsnprintf(usual, sizeof usual, pattern, arguments), 0));
    va_end(arguments);
    if (length < sizeof usual) return {usual, length};

    std::string text(length, '\0');
    // The first pass used up the arguments, so they are started again. With length + 1 the
    // terminator falls on the string's own.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), length + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string_view strip(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view cut(std::string_view text, std::size_t width) {
    // Only a text longer than `width` goes on, so text[width] exists. If that byte continues a
    // character, the cut moves back to the character's start: "é" cut to 1 byte is empty.
    if (text.size() <= width) return text;
    while (width > 0 && continuesCharacter(text[width])) --width;
    return text.substr(0, width);
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return !continuesCharacter(c); }));
}

std::string removeChars(std::string_view text, char unwanted) {
    std::string result(text);
    std::erase(result, unwanted);
    return result;
}

std::string padStr(std::string_view text, std::size_t width) {
    std::string result(text);
    result.resize(std::max(width, text.size()), ' ');
    return result;
}

std::string padStrLeft(std::string_view text, std::size_t width) {
    // min keeps the unsigned difference from wrapping when the text is wider than `width`; such a
    // text comes back whole.
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

char* copyText(char* buffer, std::size_t size, std::string_view text) {
    // `size` must be at least 1, as the terminator takes one byte. memmove lets the text lie in
    // the buffer itself.
    const std::string_view fitting = cut(text, size - 1);
    if (!fitting.empty()) std::memmove(buffer, fitting.data(), fitting.size());
    buffer[fitting.size()] = '\0';
    return buffer;
}

std::string nStr(std::int64_t units, int decimals) {
    const auto fraction = static_cast<std::size_t>(decimals);
    std::string digits = std::to_string(units < 0 ? -units : units);
    // Makes sure that a digit stands before the point: for 5 units and 2 decimals, "5" becomes
    // "005" and then "0.05".
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
    // `place` starts at the end of the whole part and moves left by three: 1234567 becomes
    // 1234,567 and then 1,234,567.
    std::size_t place = digits.size() - fraction;
    if (fraction > 0) digits.insert(place, 1, '.');
    while (place > 3) digits.insert(place -= 3, 1, ',');
    if (units < 0) digits.insert(0, 1, '-');
    return digits;
}

std::string buildNameS(std::string_view first, std::string_view middleInitial, std::string_view last,
                       std::string_view suffix, int style) {
    std::string name;
    for (const std::string_view part : {strip(first), strip(middleInitial), strip(last), strip(suffix)}) {
        if (part.empty()) continue;
        if (!name.empty()) name += ' ';
        name += part;
    }
    return style == kNameInCapitals ? VXStringUtils::toUpperCase(name) : name;
}

std::string VXStringUtils::toUpperCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), toUpper);
    return result;
}

int VXStringUtils::stricmp(std::string_view a, std::string_view b) {
    const std::size_t shared = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shared; ++i) {
        const int difference =
            static_cast<unsigned char>(toUpper(a[i])) - static_cast<unsigned char>(toUpper(b[i]));
        if (difference != 0) return difference;
    }
    // When the shared part is equal, the shorter text is the lower: "ab" against "abc" gives 0 - 1
    // = -1.
    return (a.size() > shared) - (b.size() > shared);
}

bool isOneOfIgnoringCase(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::any_of(choices.begin(), choices.end(),
                       [text](std::string_view choice) { return equalsIgnoringCase(text, choice); });
}

}  // namespace Utils
