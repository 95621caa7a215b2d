/*
 * Writes a year in the classic locale, so that 2010 can't become "2,010".
 */
#include "shell/TaxYear.h"

#include <locale>
#include <sstream>
#include <stdexcept>

std::string LongYearString(int year) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (!(text << year)) throw std::domain_error("LongYearString(int)");
    return text.str();
}
