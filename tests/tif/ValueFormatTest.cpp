/*
 * Checks how stored values become file text, at three levels: the writer's formatTifValue with a
 * given edit code, two percentage fields in a complete state file, and the cleaning functions
 * alone. The cleaning functions change their buffer in place, so every case first copies its text
 * into a new one.
 */
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Info.h"
#include "host/tif/TifText.h"
#include "tests/tif/Filing.h"

namespace Testing {
namespace {

using namespace TifWriteMgmt;

// F rounds halves away from zero, -12.5 to -13, and leaves nothing for a result of zero or for
// text that is no finite number. M divides by 100, so 5 becomes 0.05; N does too but writes four
// decimals.
TEST(ValueFormat, FollowsTheEditCode) {
    const struct {
        std::uint8_t editCode;
        const char *stored, *written;
    } cases[] = {
        {'F', "12.5", "13"},  {'F', "-12.5", "-13"},
        {'F', "12.49", "12"}, {'F', "0.49", ""},
        {'F', "-0.4", ""},    {'F', "none", ""},
        {'F', "inf", ""},     {'F', "-2147483648", "-2147483648"},
        {0xAA, "7.50", "8"},  {'M', "5", "0.05"},
        {' ', "43", "0.43"},  {'M', "", ""},
        {'N', "5", "0.0500"}, {'D', "0.7500", "0.7500"},
    };
    TestReturn taxReturn;
    const Filing filing(taxReturn);
    for (const auto& [editCode, stored, written] : cases) {
        char value[kTifValueSize];
        EXPECT_STREQ(filing.writer->formatTifValue(Utils::safestrncpy(value, stored), editCode), written)
            << stored;
    }
}

TEST(ValueFormat, PercentagesBecomeFractionsAndRatiosKeepTheirDecimals) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 20000);
    taxReturn.enter(kFormID_WIInfo,
                    {{Info::taxpayerPartYearResident, true}, {Info::taxpayerFullYearResident, false}});
    // Entered as overrides so that the calculation cannot replace them before the file is written.
    taxReturn.enter(kFormID_WIForm1NPRPart2, {fixed(Form1NPRPart2::ratio, 0.4375)});
    taxReturn.enter(kFormID_WIForm1NPRPart3, {fixed(Form1NPRPart3::earnedIncomePercent, 14)});
    const Lines record = recordOf(linesWrittenFor(taxReturn), "D WIFORM1NPR");
    EXPECT_EQ(valuesOf(record, kFormID_WIForm1NPRPart2, Form1NPRPart2::ratio), Lines{"0.4375"});
    EXPECT_EQ(valuesOf(record, kFormID_WIForm1NPRPart3, Form1NPRPart3::earnedIncomePercent), Lines{"0.14"});
}

// Names lose digits and apostrophes but keep the hyphen, addresses keep the slash, and an
// impossible date such as 02/30/2010 stays unchanged.
TEST(ValueFormat, CleansEachClassOfText) {
    const struct {
        void (*clean)(char*);
        const char *stored, *written;
    } cases[] = {
        {tifStringClean, "  100 sh.\tAcme & Söhne € 東 ", "100 SH. ACME & SOHNE"},
        {Utils::tifCleanNameString, "Zoë O'Neil-Peña, Jr. 3", "ZOE ONEIL-PENA JR"},
        {tifCleanAddressString, "12 1/2 N. Elm St., # 4-b", "12 1/2 N ELM ST 4-B"},
        {tifCleanAllAlphaSpaceString, "St. Croix Falls 2", "ST CROIX FALLS"},
        {tifReformatDate, "3/5/2010", "2010-03-05"},
        {tifReformatDate, "02/30/2010", "02/30/2010"},
        {tifReformatPhone, "(608) 555-0142", "6085550142"},
    };
    for (const auto& [clean, stored, written] : cases) {
        char value[kTifValueSize];
        clean(Utils::safestrncpy(value, stored));
        EXPECT_STREQ(value, written);
    }
}

}  // namespace
}  // namespace Testing
