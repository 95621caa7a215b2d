/*
 * Checks the date and text helpers against tables and single values: a date text becomes a day
 * number and is split back into month, day and year, and amounts and long strings are turned into
 * text.
 */
#include <gtest/gtest.h>

#include "host/utils/Dates.h"
#include "host/utils/Text.h"

namespace {

TEST(Dates, OnlyAPossibleDateHasADayNumber) {
    const struct {
        const char* text;
        int month, day, year;
    } cases[] = {
        {"03/07/2009", 3, 7, 2009},
        {"3/7/09", 3, 7, 2009},
        {"12/31/12", 12, 31, 2012},
        {"01/01/13", 1, 1, 1913},
        {"02/29/2008", 2, 29, 2008},
        {"02/29/2010"},
        {"13/01/2010"},
        {"00/10/2010"},
        {"1/1/201"},
        {"1/2/3/2010"},
        {"01/2010"},
        {"VARIOUS"},
        {""},
    };
    // A row with just a text leaves month, day and year at zero, so an impossible date must give
    // the same number as dateToNumber(0, 0, 0) and split back into three zeros.
    for (const auto& [text, month, day, year] : cases) {
        const long date = Utils::strDateToNumber(text);
        EXPECT_EQ(date, Utils::dateToNumber(month, day, year)) << text;
        EXPECT_EQ(std::tuple(Utils::month(date), Utils::day(date), Utils::year(date)),
                  std::tuple(month, day, year));
    }
    EXPECT_EQ(Utils::dateToNumber(1, 1, 2011) - Utils::dateToNumber(12, 31, 2010), 1);
}

TEST(Text, AmountsHaveCommasAndTheirFieldsDecimals) {
    EXPECT_EQ(Utils::nStr(0), "0");
    EXPECT_EQ(Utils::nStr(-999), "-999");
    EXPECT_EQ(Utils::nStr(-2147483648LL), "-2,147,483,648");
    EXPECT_EQ(Utils::nStr(123456, 2), "1,234.56");
    EXPECT_EQ(Utils::nStr(-75, 4), "-0.0075");
}

TEST(Text, NoTextIsLostInFormattingOrOverrunsABuffer) {
    const std::string longText(2000, 'x');
    EXPECT_EQ(Utils::format("%s%d", longText.c_str(), 7), longText + "7");
    // Four bytes hold three characters and the terminator, so the 2,000 characters are cut to
    // "xxx".
    char buffer[4];
    EXPECT_STREQ(Utils::copyText(buffer, sizeof buffer, longText), "xxx");
}

}  // namespace
