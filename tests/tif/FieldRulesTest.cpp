/*
 * Checks how the fields of a return become lines of the data file, each a dotted code followed by
 * a value. A test fills a TestReturn through enter, has it written by linesWrittenFor, and picks
 * out the lines it cares about: valuesOf gives what a field itself carries, addedBefore the lines
 * that a rule puts in front of a field, and startingWith those with a given code. Entries add up
 * on the same TestReturn, so a test that writes it several times builds on its earlier steps.
 */
#include "catalogue/federal/MainForms.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/NameAddress.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ScheduleWD.h"
#include "catalogue/state/ShortTermSales.h"
#include "tests/tif/Filing.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each amount is its own field's number, so that a line shows which field it carries.
std::vector<FieldEntry> ownNumbers(std::initializer_list<int> numbers) {
    std::vector<FieldEntry> entries;
    // The number serves as both field and amount: 42 puts 42 into field 42, which a test then
    // finds as "01550.000.001 42". The numbers mean fields of whichever form the entries are given
    // to.
    for (const int number : numbers) entries.push_back(fixed(FieldID(number), number));
    return entries;
}

TEST(Form1Rules, FilingStatusAndTaxDistrictAreCodes) {
    const struct {
        DataMgmt::FilingStatus status;
        FieldID district;
        const char *statusCode, *districtCode;
        // The lines coded 00315. A single or joint return has none, a separate one names the
        // spouse, and a head of household gets the same two codes without a value.
        Lines spouseName;
    } cases[] = {
        {kSingle, Info::livedInCity, "1", "C", {}},
        {kMarriedJointly, Info::livedInVillage, "2", "V", {}},
        {kMarriedSeparately, Info::livedInTown, "3", "T", {"00315.012.001 LUND", "00315.013.001 BEN"}},
        {kHeadOfHousehold, Info::livedInCity, "4", "C", {"00315.012.001", "00315.013.001"}},
    };
    for (const auto& [status, district, statusCode, districtCode, spouseName] : cases) {
        TestReturn taxReturn = TestReturn::resident(status);
        const Lines lines = linesWrittenFor(taxReturn.enter(kFormID_WIInfo, {{district, true}}));
        // The field of the first choice carries the code for the whole group: a joint return shows
        // 2 under Form1::single. In the same way Form1::livedInCity shows V for a village and T
        // for a town.
        EXPECT_THAT(valuesOf(lines, kFormID_WIForm1, Form1::single), ElementsAre(statusCode));
        EXPECT_THAT(valuesOf(lines, kFormID_WIForm1, Form1::livedInCity), ElementsAre(districtCode));
        EXPECT_EQ(startingWith(lines, "00315."), spouseName);
    }
}

TEST(Form1Rules, OnlyTheTwoIncomeLinesShowAZero) {
    // An income of 5000 is low enough to leave nothing taxable, which brings out how a zero is
    // written.
    TestReturn taxReturn = TestReturn::resident(kSingle, 5000);
    const Lines lines = linesWrittenFor(taxReturn);
    EXPECT_THAT(valuesOf(lines, kFormID_WIForm1, Form1::incomeAfterDeduction), ElementsAre("0"));
    EXPECT_THAT(valuesOf(lines, kFormID_WIForm1, Form1::taxableIncome), ElementsAre("0"));
    // A tax of zero keeps its line but leaves the value empty, unlike the two income lines above.
    EXPECT_THAT(valuesOf(lines, kFormID_WIForm1, Form1::tax), ElementsAre(""));
    // With no credit claimed, the lines of its computation are left out altogether, not written
    // empty.
    EXPECT_THAT(addedBefore(lines, kFormID_WIForm1, Form1::itemizedDeductionCredit), IsEmpty());
    EXPECT_THAT(addedBefore(lines, kFormID_WIForm1, Form1::marriedCoupleCredit), IsEmpty());
}

TEST(Form1Rules, ClaimedCreditIsPrecededByItsComputation) {
    TestReturn taxReturn = TestReturn::resident(kMarriedJointly, 50000);
    // The amounts on Form 1 decide whether a computation is filed, and 1 is enough for that. The
    // figures of the computation come from Form1Part2.
    taxReturn.enter(kFormID_WIForm1,
                    {fixed(Form1::itemizedDeductionCredit, 1), fixed(Form1::marriedCoupleCredit, 1)});
    // The numbers stand in the order in which their lines are filed, which isn't the order of the
    // fields: 55509 comes between 51 and 52.
    taxReturn.enter(kFormID_WIForm1Part2, ownNumbers({42, 47, 51, 55509, 52, 53, 54, 55}));
    taxReturn.enter(kFormID_WIForm1Part2, ownNumbers({58, 59, 74, 75, 76, 77, 92, 93, 94, 95, 96, 97}));
    const Lines lines = linesWrittenFor(taxReturn);
    EXPECT_THAT(
        addedBefore(lines, kFormID_WIForm1, Form1::itemizedDeductionCredit),
        ElementsAreArray({"01550.000.001 42", "01600.000.001 47", "01610.000.001 51", "01615.000.001 55509",
                          "01650.000.001 52", "01660.000.001 53", "01670.000.001 54", "01680.000.001 55"}));
    // The codes alternate between two runs, 01690 to 01730 and 01740 to 01780, before ending with
    // 01790 and 01800. The matcher checks this order, so sorting the lines by code would fail
    // here.
    EXPECT_THAT(
        addedBefore(lines, kFormID_WIForm1, Form1::marriedCoupleCredit),
        ElementsAreArray({"01690.000.001 58", "01740.000.001 59", "01700.000.001 74", "01750.000.001 75",
                          "01710.000.001 76", "01760.000.001 77", "01720.000.001 92", "01770.000.001 93",
                          "01730.000.001 94", "01780.000.001 95", "01790.000.001 96", "01800.000.001 97"}));
}

TEST(Form1Rules, OnlyAPercentageOfTheLawIsFiledForTheEarnedIncomeCredit) {
    // 4, 14 and 43 are filed as they are. 15 shows that another number is dropped without a line
    // and not rounded to a near one, and 0 that no credit gives no line.
    const std::pair<int, Lines> cases[] = {
        {4, {"00300.013.001 4"}}, {14, {"00300.013.001 14"}}, {43, {"00300.013.001 43"}}, {0, {}}, {15, {}},
    };
    for (const auto& [percent, expected] : cases) {
        TestReturn taxReturn = TestReturn::resident();
        taxReturn.enter(kFormID_WIForm1Part2, {fixed(Form1Part2::earnedIncomePercent, percent)});
        EXPECT_EQ(
            addedBefore(linesWrittenFor(taxReturn), kFormID_WIForm1Part2, Form1Part2::qualifyingChildren),
            expected);
    }
}

TEST(NameAddressRules, RefundIndicatorSaysHowTheBalanceIsSettled) {
    // Code 2 needs both a refund and an account, and only then does the 00024 line follow. Without
    // an account, 3 is filed unless something is owed. What remains gets 4: an amount owed, or an
    // account with nothing to refund, as in the row with 0, 0 and savings.
    const struct {
        int refund, owed;
        FieldID account;
        Lines added;
    } cases[] = {
        {100, 0, NameAddress::checking, {"00240.000.001 2", "00024.000.001 1"}},
        {100, 0, NameAddress::savings, {"00240.000.001 2", "00024.000.001 1"}},
        {100, 0, kNullFieldID, {"00240.000.001 3"}},
        {0, 0, kNullFieldID, {"00240.000.001 3"}},
        {0, 0, NameAddress::savings, {"00240.000.001 4"}},
        {0, 50, kNullFieldID, {"00240.000.001 4"}},
    };
    for (const auto& [refund, owed, account, added] : cases) {
        TestReturn taxReturn = TestReturn::resident();
        taxReturn.enter(kFormID_WIForm1Part2,
                        {fixed(Form1Part2::refund, refund), fixed(Form1Part2::amountOwed, owed)});
        // The null field stands for no account. Otherwise the box for the kind of account and the
        // choice of direct deposit are entered together.
        if (!account.isNull()) {
            taxReturn.enter(kFormID_WINameAddress, {fixed(account, true)});
            taxReturn.enter(kFormID_WIInfo, {fixed(Info::directDepositYes, true)});
        }
        // The lines found before the taxpayer's number are narrowed to the name and address
        // record, so that those of another record don't count.
        EXPECT_EQ(
            recordOf(addedBefore(linesWrittenFor(taxReturn), kFormID_WINameAddress, NameAddress::taxpayerSSN),
                     "D WINAMEADDR"),
            added);
    }
}

// The print order of Form 1NPR leaves the name and address form out, so the test brings its own printer.
TEST(NameAddressRules, RefundIndicatorOfAPartYearResidentGoesByForm1NPR) {
    const struct {
        int refund, owed;
        bool checking;
        const char* line;
    } cases[] = {
        {100, 0, true, "00240.000.001 2"},
        {100, 0, false, "00240.000.001 3"},
        {0, 50, false, "00240.000.001 4"},
    };
    for (const auto& [refund, owed, checking, line] : cases) {
        TestReturn taxReturn = TestReturn::resident();
        // Both boxes have to change, because a resident test return otherwise remains marked as a
        // full-year one.
        taxReturn.enter(kFormID_WIInfo,
                        {{Info::taxpayerPartYearResident, true}, {Info::taxpayerFullYearResident, false}});
        // The amounts go into Form 1NPR and not into Form1Part2. If the rule looked at zeros
        // there, the table of the test before would give 4 for the first row and 3 for the last,
        // so these two rows tell the forms apart.
        taxReturn.enter(kFormID_WIForm1NPRPart3,
                        {fixed(Form1NPRPart3::refund, refund), fixed(Form1NPRPart3::amountOwed, owed)});
        taxReturn.enter(kFormID_WINameAddress, {fixed(NameAddress::checking, checking)});
        const Filing filing(taxReturn,
                            TaxFormPrintMgmt::TaxFormPrinterPtr(new NameAddressPrinter(taxReturn.state())));
        EXPECT_THAT(startingWith(filing.writtenLines(), "00240.000.001"), ElementsAre(line));
    }
}

TEST(InfoRules, AnEmailAddressMarksThePaperlessElection) {
    for (const std::string email : {"", "Ada@example.org"}) {
        TestReturn taxReturn = TestReturn::resident();
        // The box is entered as false both times, so the X can only come from the address.
        taxReturn.enter(kFormID_WIInfo, {fixed(Info::paperlessOffered, false), fixed(Info::email, email)});
        const Lines lines = linesWrittenFor(taxReturn);
        EXPECT_THAT(valuesOf(lines, kFormID_WIInfo, Info::paperlessOffered),
                    ElementsAre(email.empty() ? "" : "X"));
        // The address keeps its small letters, whereas names and descriptions elsewhere in these
        // tests are filed in capitals.
        EXPECT_THAT(valuesOf(lines, kFormID_WIInfo, Info::email), ElementsAre(email));
    }
}

TEST(ScheduleIRules, DeductionsAreNegativeAndAnAdjustmentBringsTheFilersLines) {
    TestReturn taxReturn = TestReturn::resident(kMarriedJointly, 50000);
    taxReturn.enter(kFormID_FedForm1, {{Fed1040::taxpayerMiddleInitial, "M"},
                                       {Fed1040::taxpayerSuffix, "II"},
                                       {Fed1040::spouseMiddleInitial, "R"},
                                       {Fed1040::spouseSuffix, "Jr"}});
    // Three kinds of entry: a deduction given as a positive amount, an income, and a deduction
    // that is negative already and has no Wisconsin amount.
    taxReturn.enter(kFormID_WIScheduleI, {
                                             {ScheduleI::entry1IsDeduction, true},
                                             {ScheduleI::entry1Description, "Deduction"},
                                             {ScheduleI::entry1Federal, 700},
                                             {ScheduleI::entry1Wisconsin, 500},
                                             {ScheduleI::entry2Description, "Income"},
                                             {ScheduleI::entry2Federal, 300},
                                             {ScheduleI::entry2Wisconsin, 400},
                                             {ScheduleI::entry3IsDeduction, true},
                                             {ScheduleI::entry3Description, "Negative"},
                                             {ScheduleI::entry3Federal, -5},
                                         });
    const Lines lines = linesWrittenFor(taxReturn);
    // A deduction is made negative, not just turned round: 700 becomes -700, but -5 stays -5. The
    // difference is Wisconsin less federal after that step, so -500 less -700 gives 200. An amount
    // that wasn't entered stays empty.
    const std::pair<FieldID, const char*> amounts[] = {
        {ScheduleI::adjustment1Federal, "-700"},   {ScheduleI::adjustment1Wisconsin, "-500"},
        {ScheduleI::adjustment1Difference, "200"}, {ScheduleI::adjustment2Federal, "300"},
        {ScheduleI::adjustment2Wisconsin, "400"},  {ScheduleI::adjustment3Federal, "-5"},
        {ScheduleI::adjustment3Wisconsin, ""},
    };
    for (const auto& [field, value] : amounts) {
        EXPECT_THAT(valuesOf(lines, kFormID_WIScheduleI, field), ElementsAre(value)) << field.number();
    }
    // These lines come only with an adjustment; the next test enters none and expects none. Last
    // names and suffixes have a code for each spouse, while the first names and initials of both
    // share 00070. The suffix Jr is filed as JR.
    EXPECT_THAT(
        addedBefore(lines, kFormID_WIScheduleI, ScheduleI::page2TaxpayerName),
        ElementsAreArray({"00005.000.001 111-22-3333", "00055.000.001 444-55-6666", "00060.001.001 LUND",
                          "00060.002.001 II", "00065.001.001 LUND", "00065.002.001 JR", "00070.001.001 ADA",
                          "00070.002.001 M", "00070.003.001 BEN", "00070.004.001 R"}));
}

TEST(ScheduleIRules, ItemizedDeductionsAreFiledOnlyWithTheCredit) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 50000);
    // The deductions are filled in from the start, so that the first run shows them being held
    // back and not merely missing.
    taxReturn.enter(kFormID_WIScheduleI,
                    ownNumbers({64, 65, 66, 67, 69, 70, 72, 73, 75, 76, 78, 79, 81, 82, 84, 85}));
    taxReturn.enter(kFormID_WIScheduleI, {{ScheduleI::deduction1Description, "a"},
                                          {ScheduleI::deduction2Description, "b"},
                                          {ScheduleI::deduction3Description, "c"},
                                          {ScheduleI::deduction4Description, "d"}});
    Lines lines = linesWrittenFor(taxReturn);
    // The line of the field stays but loses its 64, and the lines that would go before it are
    // gone.
    EXPECT_THAT(valuesOf(lines, kFormID_WIScheduleI, ScheduleI::medicalFederal), ElementsAre(""));
    EXPECT_THAT(addedBefore(lines, kFormID_WIScheduleI, ScheduleI::medicalFederal), IsEmpty());
    EXPECT_THAT(addedBefore(lines, kFormID_WIScheduleI, ScheduleI::page2TaxpayerName), IsEmpty());

    // A credit of 1 on Form1Part2 is the only change, so it alone brings the deductions out.
    lines = linesWrittenFor(
        taxReturn.enter(kFormID_WIForm1Part2, {fixed(Form1Part2::itemizedDeductionCredit, 1)}));
    EXPECT_THAT(valuesOf(lines, kFormID_WIScheduleI, ScheduleI::medicalFederal), ElementsAre("64"));
    // All the other deductions are placed before the medical one, whose own line carries 64.
    // INTEREST is a text that the rule adds, as no description was entered for it; the
    // descriptions a to d are filed in capitals.
    EXPECT_THAT(addedBefore(lines, kFormID_WIScheduleI, ScheduleI::medicalFederal),
                ElementsAreArray<std::string>(
                    {"00650.000.001 65", "00660.000.001 66", "00670.000.001 67", "00700.000.001 INTEREST",
                     "00710.000.001 69", "00720.000.001 70", "00730.000.001 A",  "00740.000.001 72",
                     "00750.000.001 73", "00760.000.001 B",  "00770.000.001 75", "00780.000.001 76",
                     "00790.000.001 C",  "00800.000.001 78", "00810.000.001 79", "00820.000.001 D",
                     "00830.000.001 81", "00840.000.001 82", "00860.000.001 84", "00870.000.001 85"}));

    // The credit from the step before still stands, so the label disappears because of the
    // interest alone.
    lines = linesWrittenFor(taxReturn.enter(kFormID_WIScheduleI, {fixed(ScheduleI::interestFederal, 0)}));
    EXPECT_THAT(startingWith(lines, "00700."), IsEmpty());
}

// Short-term, a loss of 300 and a gain of 200; long-term, a loss of 900.
TestReturn returnWithSales() {
    // The federal amounts have to agree with the sales below: -300 + 200 - 900 gives the capital
    // loss of 1000, which takes the income from 50000 to 49000. Change them together.
    TestReturn taxReturn = TestReturn::resident(kSingle, 50000);
    taxReturn.enter(kFormID_FedForm1, {{Fed1040::capitalGain, -1000}, {Fed1040::adjustedGrossIncome, 49000}});
    // Each gain is price less cost, as in 700 - 1000 = -300. The dates are written in different
    // ways on purpose, one is a word, and the long-term sale has no date of sale, so that the date
    // rule meets each of these.
    taxReturn.enterByName(kFormID_FedForm8, {
                                                {"shortSale1Description", "Acme"},
                                                {"shortSale1Acquired", "03/15/1901"},
                                                {"shortSale1Sold", "7/4/10"},
                                                {"shortSale1Price", 700},
                                                {"shortSale1Cost", 1000},
                                                {"shortSale1Gain", -300},
                                                {"shortSale2Description", "Bolt"},
                                                {"shortSale2Acquired", "Various"},
                                                {"shortSale2Sold", "12/31/1903"},
                                                {"shortSale2Price", 700},
                                                {"shortSale2Cost", 500},
                                                {"shortSale2Gain", 200},
                                                {"longSale1Description", "Cog"},
                                                {"longSale1Acquired", "01/02/2003"},
                                                {"longSale1Price", 100},
                                                {"longSale1Cost", 1000},
                                                {"longSale1Gain", -900},
                                            });
    return taxReturn;
}

TEST(SaleRules, LossesAndGainsHaveTheirOwnLinesAndDatesAreReordered) {
    TestReturn taxReturn = returnWithSales();
    const Lines lines = linesWrittenFor(taxReturn);
    // A gain field gives two values, first the loss without its sign and then the gain: -300 is
    // filed as 300 and an empty value, 200 as an empty value and 200. A row without a sale has
    // both empty. Dates turn into year, month, day, so 7/4/10 becomes 2010-07-04. The year 1901 is
    // filed as 2001 while 1903 stays, a word passes unchanged, and a missing date gives an empty
    // value. The net result on Schedule WD, by contrast, keeps its minus sign.
    const struct {
        FormID form;
        FieldID field;
        Lines values;
    } cases[] = {
        {kFormID_StateForm20, ShortTermSales::sale1GainResident, {"300", ""}},
        {kFormID_StateForm20, ShortTermSales::sale2GainResident, {"", "200"}},
        {kFormID_StateForm20, ShortTermSales::sale3GainResident, {"", ""}},
        {kFormID_StateForm21, LongTermSales::sale1GainResident, {"900", ""}},
        {kFormID_StateForm20, ShortTermSales::sale1Acquired, {"2001-03-15"}},
        {kFormID_StateForm20, ShortTermSales::sale1Sold, {"2010-07-04"}},
        {kFormID_StateForm20, ShortTermSales::sale2Acquired, {"Various"}},
        {kFormID_StateForm20, ShortTermSales::sale2Sold, {"1903-12-31"}},
        {kFormID_StateForm21, LongTermSales::sale1Acquired, {"2003-01-02"}},
        {kFormID_StateForm21, LongTermSales::sale1Sold, {""}},
        {kFormID_WIScheduleWD, ScheduleWD::netGainOrLoss, {"-1000"}},
        {kFormID_WIScheduleWD, ScheduleWD::deductibleLoss, {"500"}},
    };
    for (const auto& [form, field, values] : cases)
        EXPECT_EQ(valuesOf(lines, form, field), values) << field.number();
}

TEST(SaleRules, EveryFiledRowOfBothWorksheetsIsCovered) {
    TestReturn taxReturn = returnWithSales();
    // Finds a field by its name, such as sale3Acquired for row 3. The result is used without a
    // test for null, so both forms must have the three columns for all 13 rows.
    const auto fieldOf = [&](FormID form, int row, const char* column) {
        return taxReturn.view(form).desc().findField(Utils::format("sale%d%s", row, column))->id;
    };
    for (const FormID form : {kFormID_StateForm20, kFormID_StateForm21}) {
        for (int row = 1; row <= 13; ++row) {
            // The loss equals the row number, so row 5 must give 5 and an empty value, and a row
            // that is mixed up with another shows itself. Both dates have a day and a month that
            // differ, which reveals a swap.
            taxReturn.enter(form, {fixed(fieldOf(form, row, "Acquired"), "01/02/2003"),
                                   fixed(fieldOf(form, row, "Sold"), "04/05/2010"),
                                   fixed(fieldOf(form, row, "GainResident"), -row)});
        }
    }
    // Written once, after both worksheets are full, so the rows are checked side by side in one
    // file.
    const Lines lines = linesWrittenFor(taxReturn);
    for (const FormID form : {kFormID_StateForm20, kFormID_StateForm21}) {
        for (int row = 1; row <= 13; ++row) {
            EXPECT_THAT(valuesOf(lines, form, fieldOf(form, row, "Acquired")), ElementsAre("2003-01-02"));
            EXPECT_THAT(valuesOf(lines, form, fieldOf(form, row, "Sold")), ElementsAre("2010-04-05"));
            EXPECT_THAT(valuesOf(lines, form, fieldOf(form, row, "GainResident")),
                        ElementsAre(std::to_string(row), ""));
        }
    }
}

TEST(SaleRules, RunThatBrokeOffWithinAnAmountDoesNotShiftTheNextFile) {
    TestReturn taxReturn = returnWithSales();
    const Filing filing(taxReturn);
    // Taken before the broken run, as the measure for the file written after it by the same
    // writer.
    const Lines sound = filing.writtenLines();

    // A buffer of the full value size, not just room for "200", is handed to the writer along with
    // the code.
    char lineCode[] = "00020.020.101";
    char value[TifWriteMgmt::kTifValueSize] = "200";
    // A gain field takes two lines, one for a loss and one for a gain. A single call stands for a
    // run that ended between them.
    filing.writer->writeTifField(taxReturn.state().getForm(kFormID_StateForm20, 1), kFormID_StateForm20, 1,
                                 ShortTermSales::sale2GainResident, lineCode, value);

    // The next file has to begin afresh. If the writer went on from the half-finished amount,
    // losses and gains would land on each other's lines.
    EXPECT_EQ(filing.writtenLines(), sound);
}

}  // namespace
}  // namespace Testing
