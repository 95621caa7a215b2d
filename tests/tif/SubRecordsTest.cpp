/*
 * Checks the records that the state file carries for unemployment statements and for the children
 * of the earned income credit. The tests fill a return through add1099G or returnWithChild, and
 * subRecordsOf writes its file and cuts out the lines that stand directly before one field of Form
 * 1 Part 2. What comes back is compared as a whole or by prefix, where the five digits at the
 * start of a line tell which item of the record it holds. A return that earns no record gives an
 * empty list.
 */
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1Part2.h"
#include "tests/tif/Filing.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The field's own line is the anchor, so it must be in the file even when no record precedes it;
// addedBefore reports a failure if it is missing.
Lines subRecordsOf(TestReturn& taxReturn) {
    return addedBefore(linesWrittenFor(taxReturn), kFormID_WIForm1Part2, Form1Part2::efileSubRecords);
}

// Enters the three values that decide whether a statement gets a record. Later entries on the same
// copy add to these and do not replace them, so a test can go on to mark boxes or name the payer.
void add1099G(TestReturn& taxReturn, CopyNumber copy, const char* state, double unemployment,
              double withheld) {
    taxReturn.enter(kFormID_Fed1099G,
                    {{Fed1099G::stateCode, state},
                     {Fed1099G::unemployment, unemployment},
                     {Fed1099G::stateTaxWithheld, withheld}},
                    copy);
}

// Has just what a children's record needs: the listing box id130, a credit amount and a first name
// for child 1. A test can therefore add details, or clear one of the three to make the record
// disappear.
TestReturn returnWithChild() {
    TestReturn taxReturn = TestReturn::resident(kHeadOfHousehold, 15000);
    taxReturn.enter(kFormID_FedEicChild, {{kFedEicChildFieldIDs.id130, true},
                                          {FedEicChild::earnedIncomeCredit, 3050},
                                          {FedEicChild::child1FirstName, "Cy"}});
    return taxReturn;
}

TEST(Form1099GRecord, CarriesTheWholeStatement) {
    TestReturn taxReturn = TestReturn::resident(kMarriedJointly);
    add1099G(taxReturn, 1, "WI", 4200.50, 210.25);
    taxReturn.enterByName(kFormID_Fed1099G, {
                                                {"taxpayer", true},
                                                {"id25", true},
                                                {"payerName", "Job Fund"},
                                                {"id29", "Unit 9"},
                                                {"payerStreet", "1 Main St."},
                                                {"payerCity", "Madison"},
                                                {"payerState", "WI"},
                                                {"payerZip", "53707"},
                                                {"payerPhone", "608-555-0100"},
                                                {"payerID", "39-0000001"},
                                                {"id20719", "a"},
                                                {"id20720", "b"},
                                                {"id20721", "c"},
                                                {"id20722", "d"},
                                                {"recipientStreet", "12 Elm St."},
                                                {"recipientCity", "Verona"},
                                                {"recipientState", "MN"},
                                                {"recipientZip", "53593"},
                                                {"id40", "e"},
                                                {"id13", 13},
                                                {"id14", 14},
                                                {"id15", 15},
                                                {"id18", 18},
                                                {"id19", 19},
                                                {"id20", 20},
                                            });
    const Lines expected = {
        "D WIWI1099G  001 X T S",   "00005.000.001 T",
        "00010.000.001 X",          "00030.000.001 JOB FUND",
        "00040.000.001 UNIT 9",     "00050.000.001 1 MAIN ST.",
        "00060.000.001 MADISON",    "00070.000.001 WI",
        "00080.000.001 53707",      "00085.000.001 608-555-0100",
        "00090.000.001 39-0000001", "00100.000.001 111-22-3333",
        "00110.001.001 A",          "00110.002.001 B",
        "00110.003.001 C",          "00110.004.001 D",
        "00120.000.001 12 ELM ST",  "00130.000.001 VERONA",
        "00140.000.001 MN",         "00150.000.001 53593",
        "00160.000.001 E",          "00170.000.001 4201",
        "00180.000.001 13",         "00190.000.001 14",
        "00200.000.001 15",         "00220.000.001 18",
        "00230.000.001 19",         "00240.000.001 20",
        "00250.000.001 210",        "05000.000.001 WI",
    };
    // Comparing the whole list also fixes the order of the lines and rules out extra ones.
    EXPECT_EQ(subRecordsOf(taxReturn), expected);
}

// Copy 1 drops out for its state, copy 3 for having no unemployment and copy 4 for having no tax
// withheld. An empty state counts as Wisconsin and "wi" matches in small letters, so copies 2 and
// 6 remain. Their records are numbered 001 and 002, whatever the copy numbers were.
TEST(Form1099GRecord, NeedsUnemploymentWithWisconsinTaxWithheld) {
    TestReturn taxReturn = TestReturn::resident(kMarriedJointly);
    add1099G(taxReturn, 1, "MN", 100, 10);
    add1099G(taxReturn, 2, "", 200, 10);
    add1099G(taxReturn, 3, "WI", 0, 10);
    add1099G(taxReturn, 4, "WI", 400, 0);
    add1099G(taxReturn, 6, "wi", 600, 10);
    taxReturn.enter(kFormID_Fed1099G, {{Fed1099G::taxpayer, true}}, 2);
    taxReturn.enter(kFormID_Fed1099G, {{Fed1099G::spouse, true}}, 6);

    const Lines lines = subRecordsOf(taxReturn);
    EXPECT_THAT(startingWith(lines, "D "), ElementsAre("D WIWI1099G  001 X T S", "D WIWI1099G  002 X T S"));
    EXPECT_THAT(startingWith(lines, "00170."), ElementsAre("00170.000.001 200", "00170.000.001 600"));
    EXPECT_THAT(startingWith(lines, "00005."), ElementsAre("00005.000.001 T", "00005.000.001 S"));
    EXPECT_THAT(startingWith(lines, "00100."),
                ElementsAre("00100.000.001 111-22-3333", "00100.000.001 444-55-6666"));
    // No statement here marks id25, and its line is left out entirely, where the children's record
    // would write a bare code.
    EXPECT_THAT(startingWith(lines, "00010."), IsEmpty());
}

// The amounts count as the record writes them, in whole dollars.
TEST(Form1099GRecord, NeedsAtLeastHalfADollarOfEachAmount) {
    // Half a dollar rounds up, so 0.50 is written as 1 and passes, while 0.49 rounds to nothing.
    // One amount that is too small removes the whole record: with 100 and 0.49 the line for the
    // 100 is missing as well.
    const struct {
        double unemployment, withheld;
        std::vector<std::string> amountLines;
    } cases[] = {
        {100, 0.40, {}},
        {100, 0.49, {}},
        {100, 0.50, {"00170.000.001 100", "00250.000.001 1"}},
        {100, 40.00, {"00170.000.001 100", "00250.000.001 40"}},
        {0.49, 10, {}},
        {0.50, 10, {"00170.000.001 1", "00250.000.001 10"}},
    };
    for (const auto& [unemployment, withheld, amountLines] : cases) {
        SCOPED_TRACE(testing::Message() << unemployment << " " << withheld);
        TestReturn taxReturn = TestReturn::resident();
        add1099G(taxReturn, 1, "WI", unemployment, withheld);
        const Lines lines = subRecordsOf(taxReturn);
        Lines written = startingWith(lines, "00170.");
        const Lines withheldLines = startingWith(lines, "00250.");
        // Joins the two kinds of line into one list, so an empty expectation covers both amounts
        // at once.
        written.insert(written.end(), withheldLines.begin(), withheldLines.end());
        EXPECT_EQ(written, amountLines);
    }
}

// A statement is the spouse's when it is marked for the spouse, and otherwise the taxpayer's.
TEST(Form1099GRecord, NamesTheTaxpayerUnlessTheSpouseBoxIsMarked) {
    const struct {
        DataMgmt::FilingStatus status;
        bool taxpayers, spouses;
        const char* owner;
        const char* number;
    } cases[] = {
        {kSingle, false, false, "00005.000.001 T", "00100.000.001 111-22-3333"},
        {kMarriedJointly, false, false, "00005.000.001 T", "00100.000.001 111-22-3333"},
        {kMarriedJointly, true, false, "00005.000.001 T", "00100.000.001 111-22-3333"},
        {kMarriedJointly, false, true, "00005.000.001 S", "00100.000.001 444-55-6666"},
        {kMarriedJointly, true, true, "00005.000.001 S", "00100.000.001 444-55-6666"},
        {kSingle, false, true, "00005.000.001 S", "00100.000.001"},
    };
    for (const auto& each : cases) {
        // The cases have no names, so a failure shows the index of the case in the table.
        SCOPED_TRACE(&each - cases);
        TestReturn taxReturn = TestReturn::resident(each.status);
        add1099G(taxReturn, 1, "WI", 100, 10);
        // Both boxes are entered even when false, which makes an explicit false behave like the
        // taxpayer's default in the first two cases.
        taxReturn.enter(kFormID_Fed1099G,
                        {{Fed1099G::taxpayer, each.taxpayers}, {Fed1099G::spouse, each.spouses}});
        const Lines lines = subRecordsOf(taxReturn);
        EXPECT_THAT(startingWith(lines, "00005."), ElementsAre(each.owner));
        EXPECT_THAT(startingWith(lines, "00100."), ElementsAre(each.number));
    }
}

// The hundreds of the code give the child: 001xx, 002xx and 003xx. Child 2 is left empty between
// two filled ones, and its lines from 00200 to 00280 are still written as bare codes, so child 3
// keeps its place. Son becomes 1 and Niece 4, and a marked box becomes X.
TEST(ChildrenRecord, HasThreeChildrenAndFollowsTheStatements) {
    TestReturn taxReturn = returnWithChild();
    add1099G(taxReturn, 1, "WI", 100, 10);
    taxReturn.enterByName(kFormID_FedEicChild, {
                                                   {"child1LastName", "Lund"},
                                                   {"child1SSN", "400-00-0001"},
                                                   {"child1Relationship", "Son"},
                                                   {"child1Months", 12},
                                                   {"child1BirthYear", "1990"},
                                                   {"child1Student", true},
                                                   {"child3FirstName", "Di"},
                                                   {"child3LastName", "Berg"},
                                                   {"child3SSN", "400-00-0003"},
                                                   {"child3Relationship", "Niece"},
                                                   {"child3Months", 7},
                                                   {"child3BirthYear", "1985"},
                                                   {"child3Disabled", true},
                                               });
    const Lines lines = subRecordsOf(taxReturn);
    // Both records carry 001 because each kind is numbered on its own.
    EXPECT_THAT(startingWith(lines, "D "), ElementsAre("D WIWI1099G  001 X T S", "D WIEICA     001 X T S"));
    const Lines expected = {
        "00100.000.001 CY",
        "00110.001.001 LUND",
        "00120.000.001 400-00-0001",
        "00130.000.001 1",
        "00150.000.001 12",
        "00160.000.001 1990",
        "00170.000.001 X",
        "00180.000.001",
        "00200.000.001",
        "00210.001.001",
        "00220.000.001",
        "00230.000.001",
        "00250.000.001",
        "00260.000.001",
        "00270.000.001",
        "00280.000.001",
        "00300.000.001 DI",
        "00310.001.001 BERG",
        "00320.000.001 400-00-0003",
        "00330.000.001 4",
        "00350.000.001 7",
        "00360.000.001 1985",
        "00370.000.001",
        "00380.000.001 X",
    };
    // The children's record comes last in these lines, so recordOf finds no further record line
    // and takes everything up to the end.
    EXPECT_EQ(recordOf(lines, "D WIEICA"), expected);
}

// Capitals do not matter, as "daughter" and "CHILD" both give 1. A word that is not recognized,
// such as "Foster child" with its space, is written just as it was entered, without the change to
// capitals that names get.
TEST(ChildrenRecord, CodesTheRelationship) {
    const std::pair<const char*, std::string> cases[] = {
        {"daughter", "1"}, {"CHILD", "1"},  {"Grandchild", "2"},  {"Brother", "3"},
        {"Sister", "3"},   {"Nephew", "4"}, {"Fosterchild", "5"}, {"Foster child", "Foster child"},
    };
    // One return serves the whole table; each entry replaces the relationship before it, and the
    // file is written anew into a fresh folder. Child 2 needs no name for its relationship to be
    // written.
    TestReturn taxReturn = returnWithChild();
    for (const auto& [relationship, code] : cases) {
        taxReturn.enter(kFormID_FedEicChild, {{FedEicChild::child2Relationship, relationship}});
        EXPECT_THAT(subRecordsOf(taxReturn), Contains("00230.000.001 " + code));
    }
}

TEST(ChildrenRecord, NeedsTheListingBoxAFirstChildAndACredit) {
    for (const FieldID missing :
         {kFedEicChildFieldIDs.id130, FedEicChild::child1FirstName, FedEicChild::earnedIncomeCredit}) {
        // Starts from a complete return each time, so a single condition is missing per case. An
        // entry with an empty value clears the field.
        TestReturn taxReturn = returnWithChild();
        EXPECT_THAT(subRecordsOf(taxReturn.enter(kFormID_FedEicChild, {{missing, {}}})), IsEmpty())
            << missing.number();
    }
}

}  // namespace
}  // namespace Testing
