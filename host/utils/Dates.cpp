/*
 * Converts dates between text, calendar parts and day numbers by counting days from a fixed day
 * zero. strDateToNumber splits a text at its slashes and lets dateToNumber judge the parts; a part
 * that can't be read becomes 0, which fails the range check there. The way back goes through
 * calendarDate.
 */
#include "host/utils/Dates.h"

#include <chrono>

#include "host/utils/Text.h"

namespace Utils {
namespace {

namespace chrono = std::chrono;

// Makes 1 January of year 1 day number 1, and leaves 0 free for no date.
constexpr chrono::sys_days kDayZero = chrono::year{0} / chrono::December / 31;

chrono::year_month_day calendarDate(long date) {
    return kDayZero + chrono::days{date};
}

// The value of one to `maxDigits` digits; 0 for any other text.
int digitsValue(std::string_view text, std::size_t maxDigits) {
    if (text.size() > maxDigits || !isAllDigits(text)) return 0;
    int value = 0;
    for (const char digit : text) value = value * 10 + (digit - '0');
    return value;
}

int fullYear(std::string_view text) {
    if (text.size() == 4) return digitsValue(text, 4);
    if (text.size() != 2 || !isAllDigits(text)) return 0;
    const int inThisCentury = 2000 + digitsValue(text, 2);
    // With a tax year of 2010, "12" is 2012 and "13" is 1913.
    return inThisCentury <= kHostTaxYear + 2 ? inThisCentury : inThisCentury - 100;
}

}  // namespace

long dateToNumber(int month, int day, int year) {
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999) return 0;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // The range check lets 30 February through; ok() turns it into 0.
    return date.ok() ? static_cast<long>((chrono::sys_days{date} - kDayZero).count()) : 0;
}

long strDateToNumber(std::string_view text) {
    text = strip(text);
    const std::size_t first = text.find('/');
    const std::size_t last = text.rfind('/');
    // True for one slash, and for none, when both are npos. With three or more, the middle part
    // holds a slash and reads as 0.
    if (first == last) return 0;
    return dateToNumber(digitsValue(text.substr(0, first), 2),
                        digitsValue(text.substr(first + 1, last - first - 1), 2),
                        fullYear(text.substr(last + 1)));
}

int year(long date) {
    return date > 0 ? static_cast<int>(calendarDate(date).year()) : 0;
}

int month(long date) {
    return date > 0 ? static_cast<int>(static_cast<unsigned>(calendarDate(date).month())) : 0;
}

int day(long date) {
    return date > 0 ? static_cast<int>(static_cast<unsigned>(calendarDate(date).day())) : 0;
}

}  // namespace Utils
