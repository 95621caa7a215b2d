#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#ifdef __MINGW32__
#define HOST_PRINTF_FORMAT [[gnu::format(gnu_printf, 1, 2)]]
#else
#define HOST_PRINTF_FORMAT [[gnu::format(printf, 1, 2)]]
#endif

// Texts are UTF-8. Lengths count bytes unless they say otherwise, and letter case and character classes are
// ASCII's.
namespace Utils {

// Holds the text of any field and its terminator.
inline constexpr std::size_t kFieldTextSize = 80;

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}
constexpr char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// False for the empty text.
bool isAllDigits(std::string_view text);

// printf into a string of whatever length it takes. `pattern` is always a literal, never user text.
HOST_PRINTF_FORMAT std::string format(const char* pattern, ...);

// Without leading and trailing blanks.
std::string_view strip(std::string_view text);

// At most `width` bytes, ending on a whole character.
std::string_view cut(std::string_view text, std::size_t width);

// The number of characters, for the rules that limit a text in characters rather than bytes.
std::size_t characterCount(std::string_view text);

std::string removeChars(std::string_view text, char unwanted);
std::string padStr(std::string_view text, std::size_t width);
std::string padStrLeft(std::string_view text, std::size_t width);

// Writes as much of the text as fits into a caller's buffer of `size` bytes, always terminated.
char* copyText(char* buffer, std::size_t size, std::string_view text);

// The same for a buffer of kFieldTextSize bytes.
inline char* safestrncpy(char* buffer, std::string_view text) {
    return copyText(buffer, kFieldTextSize, text);
}

// A whole number of units with thousands commas: nStr(-123456, 2) is "-1,234.56".
std::string nStr(std::int64_t units, int decimals = 0);

enum NameStyle { kNameAsEntered = 0, kNameInCapitals = 1 };

// Joins the parts that aren't blank with single blanks.
std::string buildNameS(std::string_view first, std::string_view middleInitial, std::string_view last,
                       std::string_view suffix, int style);

namespace VXStringUtils {

std::string toUpperCase(std::string_view text);

// Below, at or above 0, as strcmp, ignoring case.
int stricmp(std::string_view a, std::string_view b);

}  // namespace VXStringUtils

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && VXStringUtils::stricmp(a, b) == 0;
}

bool isOneOfIgnoringCase(std::string_view text, std::initializer_list<std::string_view> choices);

}  // namespace Utils
