/*
 * Runs the efile command from start to end through runWi2010 and judges each run by its exit
 * status, its error output and what is left in the output folder. Status 0 means the files were
 * written, 1 that the return was refused, and 2 that the input was bad or the writing failed. The
 * failure tests take a snapshot with contentsBelow before the run and compare it afterwards, so a
 * changed old file and a forgotten draft both show up.
 */
#include <map>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "tests/tif/Filing.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kExample = projectPath("examples/efile.json").string();

// Every file and folder below `folder`, by its path from there, with the content of each file.
std::map<std::string, std::string> contentsBelow(const fs::path& folder) {
    // The map sorts by path, while the directory iterator promises no order, so the tests can list
    // names in a fixed order. Folders get a marker as content, so an empty folder counts as a
    // difference too.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        contents[fs::relative(entry.path(), folder).generic_string()] =
            entry.is_directory() ? "(folder)" : contentOf(entry.path());
    }
    return contents;
}

Lines namesIn(const fs::path& folder) {
    Lines names;
    for (const auto& [name, content] : contentsBelow(folder)) names.push_back(name);
    return names;
}

TEST(EFileCommand, WritesBothFilesForTheirOwnerAlone) {
    const TemporaryFolder folder;
    // Nothing creates this folder beforehand, so the command has to do it.
    const fs::path out = folder.path() / "new";
    const RunResult run = runWi2010({"efile", kExample, "--out", out.string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The state file is compared as a whole with the stored one, so an intended change to the
    // output or to the example return needs a new efile.tif.
    EXPECT_EQ(contentOf(out / "state.tif"), contentOf(projectPath("tests/tif/efile.tif")));
    EXPECT_THAT(namesIn(out), ElementsAre("federal.tif", "state.tif"));
    for (const char* name : {"federal.tif", "state.tif"}) EXPECT_TRUE(onlyOwnerCanOpen(out / name)) << name;
}

TEST(EFileCommand, RefusedReturnGivesTheReasonAndWritesNothing) {
    std::string json = contentOf(kExample);
    // Changes the first match only. The old text must occur in the example: otherwise find gives
    // npos and std::string::replace throws.
    const auto replace = [&](const std::string& old, const char* text) {
        json.replace(json.find(old), old.size(), text);
    };
    replace(R"("efile": true)", R"("efile": false)");
    // The value 25 stays and only its key changes, which turns a donation into a minimum tax, the
    // reason that the refusal has to name.
    replace(R"("endangeredResourcesDonation": 25)", R"("minimumTax": 25)");
    const TemporaryFolder folder;
    const fs::path out = folder.path() / "new";

    const RunResult run = runWi2010({"efile", folder.write("return.json", json), "--out", out.string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("E-filing is refused: This program does not support electronic filing for "
                                   "taxpayers subject to Wisconsin Alternative Minimum Tax"));
    // A refusal must come before the output folder is made, not just before the files are.
    EXPECT_FALSE(fs::exists(out));
}

TEST(EFileCommand, BadSequenceOrFailedWriteIsAnInputError) {
    const TemporaryFolder folder;
    // Serves two cases below: as a state.tif that can't be merged into, and as an --out that is a
    // file and not a folder.
    const std::string notADataFile = folder.write("state.tif", "a letter\r\n");
    // In order: a sequence below and one above what is accepted, a sequence of 2 that has to join
    // the letter in state.tif, an --out that names a file, and no --out at all.
    const Lines cases[] = {
        {"efile", kExample, "--out", folder.path().string(), "--sequence", "0"},
        {"efile", kExample, "--out", folder.path().string(), "--sequence", "256"},
        {"efile", kExample, "--out", folder.path().string(), "--sequence", "2"},
        {"efile", kExample, "--out", notADataFile},
        {"efile", kExample},
    };
    for (const Lines& arguments : cases) {
        const RunResult run = runWi2010(arguments);
        EXPECT_EQ(run.status, 2) << arguments.back();
        EXPECT_EQ(run.out, "");
    }
    // Checked once after the loop, so none of the five runs may have touched the letter.
    EXPECT_EQ(contentOf(notADataFile), "a letter\r\n");
}

TEST(EFileCommand, LaterStateJoinsTheFileLeftBeforeAndKeepsItAsTmp) {
    const TemporaryFolder folder;
    // An assertion that ends the test, because what follows compares with the files of this first
    // run.
    ASSERT_EQ(runWi2010({"efile", kExample, "--out", folder.path().string()}).status, 0);
    const std::string federalFile = contentOf(folder.path() / "federal.tif");
    const std::string firstStatesFile = contentOf(folder.path() / "state.tif");

    const RunResult run = runWi2010({"efile", kExample, "--out", folder.path().string(), "--sequence", "2"});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(contentOf(folder.path() / "federal.tif"), federalFile);
    EXPECT_EQ(contentOf(folder.path() / "state.tif.tmp"), firstStatesFile);
    const std::string joined = contentOf(folder.path() / "state.tif");
    // The V line names WI twice, once for each state return now in the file, and the S lines below
    // do the same. The records of the first return carry 001, those of the joined one 002.
    EXPECT_THAT(joined, StartsWith("Y 2010\r\nP Varnex\r\nV FD: 2010.1 WI: 2010.1 WI: 2010.1\r\n"));
    EXPECT_THAT(joined, HasSubstr("S WI\r\nS WI\r\nS FD\r\nD SYPCRTN    001 X T  \r\n"));
    EXPECT_THAT(joined, HasSubstr("D SYSTRTN    002 X T  \r\n"));
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("federal.tif", "state.tif", "state.tif.tmp"));
}

TEST(EFileCommand, DraftsOfARunThatWasKilledAreNotPublished) {
    const TemporaryFolder folder;
    // A folder as well as a file is left among the drafts, so clearing them has to cope with both.
    // The listing below would also show the drafts folder itself if it stayed.
    fs::create_directories(folder.path() / ".data-file-drafts/old");
    folder.write(".data-file-drafts/state.tif.tmp", "from a run that was killed");

    EXPECT_EQ(runWi2010({"efile", kExample, "--out", folder.path().string()}).status, 0);
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("federal.tif", "state.tif"));
}

TEST(EFileCommand, FailedRunLeavesBothOldFilesAsTheyWere) {
    const struct {
        const char* name;
        const char* federalFile;    // null for none
        const char* folderInstead;  // the file that is a folder, if any
        const char* sequence;
        std::uintmax_t fileSizeLimit;  // 0 for none
        const char* says;
    } cases[] = {
        {"a state file that is a folder", "old federal\r\n", "state.tif", "1", 0,
         "state.tif: the file can't be replaced"},
        {"a state file that is a folder, and no federal file", nullptr, "state.tif", "1", 0,
         "state.tif: the file can't be replaced"},
        {"a federal file that is a folder", "old federal\r\n", "federal.tif", "1", 0,
         "federal.tif: the file can't be replaced"},
        {"a state file to merge into that is no data file", "old federal\r\n", nullptr, "2", 0,
         "isn't a data file to merge into"},
#ifndef _WIN32
        // The federal file fits, the state file doesn't.
        {"a disk that fills up", "old federal\r\n", nullptr, "1", 1000,
         "state.tif: the file can't be written"},
#endif
    };
    for (const auto& [name, federalFile, folderInstead, sequence, fileSizeLimit, says] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        if (federalFile != nullptr) folder.write("federal.tif", federalFile);
        folder.write("state.tif", "old state\r\n");
        if (folderInstead != nullptr) {
            // The file written above has to go first, since a folder can't be created under a name
            // that a file holds.
            fs::remove(folder.path() / folderInstead);
            fs::create_directory(folder.path() / folderInstead);
            // The letter keeps the folder from being empty, and the comparison at the end shows
            // whether it survived.
            folder.write(std::string(folderInstead) + "/letter", "kept\r\n");
        }
        const auto before = contentsBelow(folder.path());

        const RunResult run = runWi2010(
            {"efile", kExample, "--out", folder.path().string(), "--sequence", sequence}, fileSizeLimit);

        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(says));
        // Covers the other file too: when state.tif can't be replaced, federal.tif must still hold
        // its old text, or still be absent if there was none.
        EXPECT_EQ(contentsBelow(folder.path()), before);
    }
}

#ifndef _WIN32
// Closes a folder to new entries, for the superuser too, whom its permissions don't stop. False where the
// file system can't.
bool makeImmutable(const fs::path& folder, bool immutable) {
    // The flags are reached through an open descriptor, for which reading is enough. O_CLOEXEC
    // keeps it from passing to a program started later.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    // The present flags are read first, so that only the immutable bit changes and the others are
    // written back as they were.
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return done;
}
#endif

TEST(EFileCommand, FolderThatCannotBeWrittenKeepsBothOldFiles) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only mark doesn't stop writes into it on Windows";
#else
    const TemporaryFolder folder;
    folder.write("federal.tif", "old federal\r\n");
    folder.write("state.tif", "old state\r\n");
    const auto before = contentsBelow(folder.path());
    const bool superuser = geteuid() == 0;
    // Skipping here leaves nothing to undo.
    if (superuser && !makeImmutable(folder.path(), true)) {
        GTEST_SKIP() << "the superuser writes into any folder, and this file system can't close one to it";
    }
    if (!superuser) fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);

    const RunResult run = runWi2010({"efile", kExample, "--out", folder.path().string()});

    // The folder is opened again before the checks and before it goes out of scope, because
    // nothing in it can be deleted while it is closed.
    if (superuser) makeImmutable(folder.path(), false);
    if (!superuser) fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("the folder can't be written"));
    EXPECT_EQ(contentsBelow(folder.path()), before);
#endif
}

}  // namespace
}  // namespace Testing
