/*
 * Feeds each entry of the fuzz-findings folder to the return-file reader and passes the result to
 * exercise(), which must return an empty string.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "runner/ReturnFile.h"
#include "tests/support/Exercise.h"
#include "tests/support/TestReturn.h"

namespace {

TEST(FuzzFindings, StayMended) {
    for (const auto& file :
         std::filesystem::directory_iterator(Testing::projectPath("tests/runner/fuzz-findings"))) {
        EXPECT_EQ(Testing::exercise(Runner::readReturnFile(file.path())), "") << file.path();
    }
}

}  // namespace
