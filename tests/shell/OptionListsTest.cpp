/*
 * Checks the choice lists for county, school district and special condition, and the table rows
 * behind them. Lists are asked for through the state return by form and field, while rows are read
 * by index. A list starts with an empty choice, and an index outside a table gives an end row
 * instead of an error.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "catalogue/state/Info.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

std::vector<std::string> choicesOf(FormID formID, FieldID fieldID) {
    const BareReturns returns;
    DataMgmt::TaxFormPtr form = returns.state->getFormOrCreate(formID, 1);
    DataMgmt::FormFieldPtr field = &form->getField(fieldID);
    Properties::DisplayValuePairs list;
    // Put in beforehand to show that the call clears old pairs, also for a field without choices.
    list.addPair("left over");
    returns.state->getFieldDisplayValuePairs(form, field, list);
    return list.choices();
}

TEST(OptionLists, OfferTheEmptyChoiceAndThenEveryRow) {
    // The sizes include the empty choice: 73 is 72 counties and one blank.
    const struct {
        FieldID field;
        std::size_t size;
        const char *first, *last;
    } lists[] = {
        {Info::county, 73, "Adams", "Wood"},
        {Info::schoolDistrict, 415, "Abbotsford", "Yorkville, Jt #2"},
        {Info::specialCondition, 16, "Several conditions apply", "Schedule RT enclosed"},
    };
    for (const auto& [field, size, first, last] : lists) {
        const std::vector<std::string> choices = choicesOf(kFormID_WIInfo, field);
        // Fatal, because the lines below index into the list.
        ASSERT_EQ(choices.size(), size);
        EXPECT_EQ(choices[0], "");
        EXPECT_EQ(choices[1], first);
        EXPECT_EQ(choices.back(), last);
        // Each choice must fit the width of the field it is offered for.
        const std::size_t width =
            Definitions::wisconsinReturn()->findForm("WIInfo")->getFieldDesc(field).width();
        EXPECT_THAT(choices, testing::Each(testing::SizeIs(testing::Le(width))));
    }
}

TEST(OptionLists, AnyOtherFieldHasNone) {
    EXPECT_THAT(choicesOf(kFormID_WIInfo, Info::city), testing::IsEmpty());
    EXPECT_THAT(choicesOf(kFormID_WIForm1NPRPart2, Info::county), testing::IsEmpty());  // the same number
}

TEST(OptionLists, EachSchoolDistrictHasANumberOfItsOwn) {
    const BareReturns returns;
    std::map<std::string, int> numberOf;
    std::set<int> numbers;
    for (short index = 0; index < 414; ++index) {
        const auto [name, number] = returns.wisconsin().getSchoolDistrictRow(index);
        EXPECT_TRUE(number > 0 && number < 10000) << name;
        numberOf[name] = number;
        numbers.insert(number);
    }
    // Both containers collapse repeats, so 414 entries in each prove that names and numbers are
    // unique.
    EXPECT_EQ(numberOf.size(), 414U);
    EXPECT_EQ(numbers.size(), 414U);
    EXPECT_EQ(numberOf["Madison"], 3269);
    EXPECT_EQ(numberOf["Waterford, Jt #1"], 6113);
}

TEST(OptionLists, AnIndexOutsideATableGivesItsEndRow) {
    const BareReturns returns;
    const WIDataMgmt::WITaxReturn& ret = returns.wisconsin();
    // Codes differ from positions: row 12 has code 14.
    EXPECT_EQ(ret.getSpecialConditionRow(12).code, 14);
    // 414 lies one past the last school district, and both extremes of short are tried. The county
    // end row carries 72, the others 0.
    for (const short index : std::initializer_list<short>{-32768, -1, 414, 415, 32767}) {
        EXPECT_THAT(ret.getCountyRow(index), testing::FieldsAre(72, testing::StrEq("")));
        EXPECT_THAT(ret.getSchoolDistrictRow(index), testing::FieldsAre(testing::StrEq(""), 0));
        EXPECT_THAT(ret.getSpecialConditionRow(index), testing::FieldsAre(testing::StrEq(""), 0));
    }
}

}  // namespace
}  // namespace Testing
