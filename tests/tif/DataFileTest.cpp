/*
 * Checks the state data file that the writer leaves in a folder, mostly by running the writer on a
 * small return and comparing lines. The sequence number given to a run decides its course: the
 * first state starts the file afresh, while a later one adds its records to the file that is
 * there. Several tests make a run fail partway and expect the old file, and the list of files, to
 * be as before. The last tests look at values in the return header and at the line codes in the
 * form definitions.
 */
#include <csignal>
#include <set>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "catalogue/federal/Filing.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/RentCertificate.h"
#include "host/definitions/Returns.h"
#include "host/tif/TifLayout.h"
#include "tests/tif/Filing.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMinnesotaHeader =
    "Y 2010\r\nP Varnex\r\nV FD: 7.3 MN: 4\r\nT 111-22-3333\r\nS SY\r\nS MN\r\nS FD\r\n";
const std::string kMinnesotaRecords =
    "D SYPCRTN    001 X T  \r\nD SYSTRTN    001 X T  \r\nD MNFORM     001 X T  \r\n00010.000.001 MN\r\n";
// STALE marks a federal section from an earlier run, which a merge has to drop in favour of the
// current one.
const std::string kMinnesotaFile =
    kMinnesotaHeader + kMinnesotaRecords + "D FDBKDATA   001 X T  \r\n00010.000.001 STALE\r\n";

TEST(DataFile, SecondStateJoinsTheFirstStatesFile) {
    TestReturn taxReturn = TestReturn::resident();
    const Filing filing(taxReturn);
    filing.folder.write("state.tif", kMinnesotaFile);
    // A leftover of this name mustn't stop the merge or find its way into the result.
    filing.folder.write("state.tif.tmp", "from an earlier merge");

    const Lines lines = filing.writtenLines(2);

    // The merge adds Wisconsin to the version line, puts its S line in front of S FD and its
    // records after Minnesota's. It begins with SYSTRTN 002, because the one SYPCRTN record came
    // with the first state.
    EXPECT_THAT(filing.content(),
                testing::StartsWith("Y 2010\r\nP Varnex\r\nV FD: 7.3 MN: 4 WI: 2010.1\r\nT 111-22-3333\r\n"
                                    "S SY\r\nS MN\r\nS WI\r\nS FD\r\n" +
                                    kMinnesotaRecords + "D SYSTRTN    002 X T  \r\n"));
    EXPECT_THAT(recordOf(lines, "D SYSTRTN    002"), Contains("00328.131.101 WI"));
    EXPECT_THAT(startingWith(lines, "D WIFORM1"), ElementsAre("D WIFORM1    001 X T  "));
    EXPECT_THAT(startingWith(lines, "D FD"), ElementsAre("D FDF1040    001 X T  "));
    EXPECT_EQ(lines.back(), "00119.001.101 100");
    // After the merge this file holds the data file as it was before, not the text left by the
    // earlier one.
    EXPECT_EQ(filing.content("state.tif.tmp"), kMinnesotaFile);
    EXPECT_THAT(filing.fileNames(), ElementsAre("federal.tif", "state.tif", "state.tif.tmp"));
}

TEST(DataFile, LaterStateWithoutAFileStartsOneButLeavesOutTheFederalReturnHeader) {
    TestReturn taxReturn = TestReturn::resident();
    // The sequence number still shows in the record as 003, although the file is new and names no
    // other state.
    const Lines lines = Filing(taxReturn).writtenLines(3);
    EXPECT_THAT(startingWith(lines, "V "), ElementsAre("V FD: 7.3 WI: 2010.1"));
    EXPECT_THAT(startingWith(lines, "D SY"), ElementsAre("D SYSTRTN    003 X T  "));
}

TEST(DataFile, FirstStateReplacesTheFileWithTheSameBytesEachTime) {
    TestReturn taxReturn = TestReturn::fromExample("efile");
    const Filing filing(taxReturn);
    filing.folder.write("state.tif", kMinnesotaFile);
    // A leftover draft must neither block the run nor be there after it.
    filing.folder.write("state.tif.draft", "from a run that was killed");

    const Lines first = filing.writtenLines();
    EXPECT_THAT(startingWith(first, "D MN"), IsEmpty());
    // The second run finds the file of the first. Equal lines show that a first state replaces
    // what it finds and adds nothing to it.
    EXPECT_EQ(filing.writtenLines(), first);
    EXPECT_THAT(filing.fileNames(), ElementsAre("federal.tif", "state.tif"));
    // Writing marks the name and address form to print for a while, and that mark must be gone
    // afterwards.
    EXPECT_FALSE(taxReturn.prints(kFormID_WINameAddress));
}

TEST(DataFile, FederalSectionBeginsAtTheBankRecordWhenThereIsOne) {
    TestReturn taxReturn = TestReturn::resident();
    const Filing filing(taxReturn);
    // The input has bare LF line ends and none after its last line. The expected text shows that
    // the section starts at FDBKDATA, leaves out SYPCRTN and ends each line with CR LF.
    filing.folder.write("federal.tif", "Y 2010\nD SYPCRTN\nD FDBKDATA\n1\nD FDF1040\n2");
    ASSERT_TRUE(filing.write());
    EXPECT_THAT(filing.content(),
                testing::EndsWith("00023.267.101\r\nD FDBKDATA\r\n1\r\nD FDF1040\r\n2\r\n"));
}

TEST(DataFile, FailedRunSaysSoAndLeavesTheOldFileAsItWas) {
    const struct {
        const char* name;
        // Null leaves the folder without a federal file.
        const char* federalFile;
        std::string oldFile;
        std::uint8_t sequence;
    } cases[] = {
        {"no federal file", nullptr, kMinnesotaFile, 1},
        {"no federal file for a merge", nullptr, kMinnesotaFile, 2},
        {"no federal data section", "Y 2010\r\nS FD\r\n", kMinnesotaFile, 1},
        {"no version line", kFederalFile, "Y 2010\r\nS MN\r\nS FD\r\n", 2},
        {"no end of the header", kFederalFile, "Y 2010\r\nV FD: 7.3 MN: 4\r\nS MN\r\n", 2},
    };
    TestReturn taxReturn = TestReturn::resident();
    for (const auto& [name, federalFile, oldFile, sequence] : cases) {
        SCOPED_TRACE(name);
        const Filing filing(taxReturn);
        std::filesystem::remove(filing.folder.path() / "federal.tif");
        if (federalFile != nullptr) filing.folder.write("federal.tif", federalFile);
        filing.folder.write("state.tif", oldFile);
        const Lines filesBefore = filing.fileNames();

        EXPECT_FALSE(filing.write(sequence));
        EXPECT_EQ(filing.content(), oldFile);
        // Equal names before and after show that a failed run leaves no draft or temporary file
        // behind.
        EXPECT_EQ(filing.fileNames(), filesBefore);
    }
}

TEST(DataFile, RunFailsWhenTheFileCannotBeCreatedOrPutInPlace) {
    TestReturn taxReturn = TestReturn::resident();
    Filing filing(taxReturn);
    // A folder that bears the data file's name lets the run write its draft but not put it in
    // place.
    std::filesystem::create_directory(filing.folder.path() / "state.tif");
    EXPECT_FALSE(filing.write());
    EXPECT_THAT(filing.fileNames(), ElementsAre("federal.tif", "state.tif"));

    filing.configuration.dataFileFolder /= "missing";
    EXPECT_FALSE(filing.write());
}

TEST(DataFile, RunFailsWhenTheDiskFillsUp) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit of a process's file size with which to fill the disk";
#else
    TestReturn taxReturn = TestReturn::resident();
    const Filing filing(taxReturn);
    // The old file has to be written before the limit is set, or the limit would cut it short too.
    filing.folder.write("state.tif", kMinnesotaFile);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the writer can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = filing.write();
    // The limit is lifted before any expectation is checked, since the test program's own output
    // may go to a file as well.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(filing.content(), kMinnesotaFile);
    EXPECT_THAT(filing.fileNames(), ElementsAre("federal.tif", "state.tif"));
#endif
}

// Throws once the name and address form has been marked to print.
class BreakingPrinter : public NameAddressPrinter {
public:
    using NameAddressPrinter::NameAddressPrinter;

    void formsToPrint(FormID*, signed char&, char&, char) override {
        // This shows that the flag really was set when the run broke off, so the test's last check
        // can't pass just because nothing had happened yet.
        EXPECT_TRUE(isPrintFlagSet(kFormID_WINameAddress, 1));
        throw std::runtime_error("broken");
    }
};

TEST(DataFile, RunThatThrowsLeavesTheOldFileAndThePrintFlagAsTheyWere) {
    TestReturn taxReturn = TestReturn::resident();
    const Filing filing(taxReturn,
                        TaxFormPrintMgmt::TaxFormPrinterPtr(new BreakingPrinter(taxReturn.state())));
    filing.folder.write("state.tif", kMinnesotaFile);

    // The exception must reach the caller, and the clean-up has to happen on its way there.
    EXPECT_THROW(filing.write(2), std::runtime_error);
    EXPECT_EQ(filing.content(), kMinnesotaFile);
    EXPECT_THAT(filing.fileNames(), ElementsAre("federal.tif", "state.tif"));
    EXPECT_FALSE(taxReturn.prints(kFormID_WINameAddress));
}

TEST(DataFile, NoValueCanEndItsLine) {
    TestReturn taxReturn = TestReturn::resident();
    // Left as it is, the text after the line end would read as a record of its own. CR and LF each
    // become one blank, hence two blanks in the e-mail address and one in the T line.
    taxReturn.enter(kFormID_WIInfo, {fixed(Info::email, "a@b.org\r\nD FORGED")});
    taxReturn.enter(kFormID_FedInfo, {{FedInfo::taxpayerSSN, "1\nS FORGED"}});
    const Lines lines = linesWrittenFor(taxReturn);
    EXPECT_THAT(valuesOf(lines, kFormID_WIInfo, Info::email), ElementsAre("a@b.org  D FORGED"));
    EXPECT_THAT(lines, Contains("T 1 S FORGED"));
}

TEST(DataFile, CopiesThatPrintAreNumberedWithoutGaps) {
    TestReturn taxReturn = TestReturn::resident(kSingle, 9000);
    // Copy 2 is left out on purpose. The records are numbered 001 and 002, while the rents of 401
    // and 403 show which copies they came from.
    for (const CopyNumber copy : {CopyNumber{1}, CopyNumber{3}}) {
        taxReturn.enter(kFormID_WIRentCertificate,
                        {{RentCertificate::monthlyRent1, 400 + copy}, {RentCertificate::periodLength1, 6}},
                        copy);
    }
    const Lines lines = linesWrittenFor(taxReturn);
    EXPECT_THAT(startingWith(lines, "D WIRENT"),
                ElementsAre("D WIRENTCERT 001 X T  ", "D WIRENTCERT 002 X T  "));
    EXPECT_THAT(valuesOf(lines, kFormID_WIRentCertificate, RentCertificate::monthlyRent1),
                ElementsAre("401", "403"));
}

TEST(DataFile, RecordLineHasFixedColumns) {
    // The name is padded to ten columns and the number to three digits. A fourth digit moves the
    // rest one column to the right, and a "0" as the last part is written as a blank.
    EXPECT_EQ(TifWriteMgmt::recordLine({"WISCHH", "0"}, 7), "D WISCHH     007 X T  ");
    EXPECT_EQ(TifWriteMgmt::recordLine({"WIRENTCERT", "S"}, 1234), "D WIRENTCERT 1234 X T S");
}

TEST(ReturnHeader, StatesBalanceReplacesTheFederalOneInTheSecondRecord) {
    const struct {
        int withheld;
        const char *refund, *owed, *code;
    } cases[] = {{650, "150", "", "R"}, {500, "", "", "Z"}, {420, "", "80", "B"}};
    for (const auto& [withheld, refund, owed, code] : cases) {
        SCOPED_TRACE(withheld);
        TestReturn taxReturn = TestReturn::resident(kSingle, 20000);
        taxReturn.enter(kFormID_FedW2, {{FedW2::state1TaxWithheld, withheld}});
        taxReturn.enter(kFormID_WIForm1Part2, {fixed(Form1Part2::totalTax, 500)});
        taxReturn.enter(kFormID_FedInfo, {{FedInfo::refund, 11}, {FedInfo::amountOwed, 22}});
        taxReturn.enter(kFormID_FedForm131,
                        {{FedReturnHeader::refundCode, "f"}, {kFedForm131FieldIDs.id357, "As it is"}});

        const Lines lines = linesWrittenFor(taxReturn);
        // Each list holds the federal value first and the state's second. The code entered as "f"
        // comes out as "F", and a field that has nothing to do with the balance is the same in
        // both records.
        EXPECT_THAT(valuesOf(lines, kFormID_FedInfo, FedInfo::refund), ElementsAre("11", refund));
        EXPECT_THAT(valuesOf(lines, kFormID_FedInfo, FedInfo::amountOwed), ElementsAre("22", owed));
        EXPECT_THAT(valuesOf(lines, kFormID_FedForm131, FedReturnHeader::refundCode), ElementsAre("F", code));
        EXPECT_THAT(valuesOf(lines, kFormID_FedForm131, kFedForm131FieldIDs.id357),
                    ElementsAre("As it is", "As it is"));
    }
}

TEST(ReturnHeader, EachFilersPairOfAnswersNeedsThatFilersEntry) {
    const FedInfoFieldIDs& ids = kFedInfoFieldIDs;
    const struct {
        DataMgmt::FilingStatus status;
        FieldID entered;
        const char *taxpayers, *spouses;
    } cases[] = {
        {kMarriedJointly, ids.id711, "1", ""},
        {kMarriedJointly, ids.id712, "", "1"},
        {kMarriedSeparately, ids.id712, "", ""},
    };
    for (const auto& [status, entered, taxpayers, spouses] : cases) {
        TestReturn taxReturn = TestReturn::resident(status);
        taxReturn.enter(
            kFormID_FedInfo,
            {{entered, "9"}, {ids.id789, "1"}, {ids.id790, "1"}, {ids.id791, "1"}, {ids.id792, "1"}});
        const Lines header = recordOf(linesWrittenFor(taxReturn), "D SYPCRTN");
        for (const FieldID field : {ids.id789, ids.id790}) {
            EXPECT_THAT(valuesOf(header, kFormID_FedInfo, field), ElementsAre(taxpayers));
        }
        for (const FieldID field : {ids.id791, ids.id792}) {
            EXPECT_THAT(valuesOf(header, kFormID_FedInfo, field), ElementsAre(spouses));
        }
    }
}

TEST(Descriptors, NoLineCodeStandsTwiceOrCouldBeOneThatARuleAdds) {
    // The set outlives both loops, so a code used in the federal and again in the Wisconsin
    // definitions counts as a duplicate too.
    std::set<std::string> codes;
    for (const auto& taxReturn : {Definitions::federalReturn(), Definitions::wisconsinReturn()}) {
        for (const DataMgmt::TaxFormDescPtr& form : taxReturn->forms) {
            const auto descriptors = taxReturn->getTifFieldDescriptors(form->getTypeID());
            for (const DataMgmt::TifFieldDescriptor& line : *descriptors) {
                // A line without a field has no code to compare.
                if (line.field.isNull()) continue;
                EXPECT_TRUE(codes.insert(line.text).second) << line.text;
                const bool isSale = line.form == kFormID_StateForm20 || line.form == kFormID_StateForm21;
                // A code such as 00328.131.101 has 5 + 3 + 3 digits and two dots, 13 characters in
                // all. Holding the last part to 101, or 102 on the two sale forms, keeps other
                // endings free.
                EXPECT_TRUE(line.text.size() == 13 &&
                            (line.text.ends_with(".101") || (isSale && line.text.ends_with(".102"))))
                    << line.text;
            }
        }
    }
}

}  // namespace
}  // namespace Testing
