#include "tests/tif/Filing.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string kExample = projectPath("examples/efile.json").string();

TEST(EFileCommand, WritesBothFilesForTheirOwnerAlone) {
    const TemporaryFolder folder;
    const fs::path out = folder.path() / "new";
    const RunResult run = runWi2010({"efile", kExample, "--out", out.string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(contentOf(out / "state.tif"), contentOf(projectPath("tests/tif/efile.tif")));
    for (const char* name : {"federal.tif", "state.tif"}) {
        EXPECT_EQ(fs::status(out / name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
}

TEST(EFileCommand, RefusedReturnGivesTheReasonAndWritesNothing) {
    std::string json = contentOf(kExample);
    const auto replace = [&](const std::string& old, const char* text) {
        json.replace(json.find(old), old.size(), text);
    };
    replace(R"("efile": true)", R"("efile": false)");
    replace(R"("endangeredResourcesDonation": 25)", R"("minimumTax": 25)");
    const TemporaryFolder folder;
    const fs::path out = folder.path() / "new";

    const RunResult run = runWi2010({"efile", folder.write("return.json", json), "--out", out.string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("E-filing is refused: This program does not support electronic filing for "
                                   "taxpayers subject to Wisconsin Alternative Minimum Tax"));
    EXPECT_FALSE(fs::exists(out));
}

TEST(EFileCommand, BadSequenceOrFailedWriteIsAnInputError) {
    const TemporaryFolder folder;
    const std::string notADataFile = folder.write("state.tif", "a letter\r\n");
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
    EXPECT_EQ(contentOf(notADataFile), "a letter\r\n");
}

}  // namespace
}  // namespace Testing
