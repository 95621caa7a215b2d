#pragma once

#include <string_view>

// Dates as day numbers, which are above 0 and in date order. 0 stands for "no date".
namespace Utils {

// The year whose returns the host holds.
inline constexpr int kHostTaxYear = 2010;

enum class DATEPARSE_TYPE { Year = 0, Month = 1, Day = 2 };

long dateToNumber(int month, int day, int year);

// Reads MM/DD/YYYY or MM/DD/YY. A two-digit year is at most two years after the tax year.
long strDateToNumber(std::string_view text);

// The parts of a day number; 0 for no date.
int year(long date);
int month(long date);
int day(long date);

}  // namespace Utils
