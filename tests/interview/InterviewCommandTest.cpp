/*
 * Runs the interview command on a small return and checks its heading, the number of lines and the
 * status shown beside some of the topics.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "tests/support/RunnerProcess.h"

namespace Testing {
namespace {

using testing::ContainsRegex;

TEST(InterviewCommand, ShowsTheTopicsOfASettledReturn) {
    const TemporaryFolder folder;
    const std::string file = folder.write("return.json", R"({
        "federal": {"FedForm1": [{"taxpayerFirstName": "Ada", "filingStatus": 1, "state": "WI"}]},
        "state": {"WIInfo": [{"taxpayerFullYearResident": true, "wantsToContribute": true}]}
    })");
    const RunResult result = runWi2010({"interview", file});

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, testing::StartsWith("2010 Wisconsin Return: the interview for Ada\n\n"));
    // The heading and the blank line give two line ends, and each of the 38 topics in the tree
    // gives one more, whatever its status: topics that aren't needed are listed too.
    EXPECT_EQ(std::ranges::count(result.out, '\n'), 2 + 38);
    EXPECT_THAT(result.out, ContainsRegex("\nWisconsin Income +needed\n"));
    EXPECT_THAT(result.out, ContainsRegex("\n  Additions +optional\n"));
    EXPECT_THAT(result.out, ContainsRegex("\n  Contributions +needed\n"));
    EXPECT_THAT(result.out, ContainsRegex("\n  Legal Residence Questionnaire +not needed\n"));
}

}  // namespace
}  // namespace Testing
