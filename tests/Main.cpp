#include <gtest/gtest.h>

#include "host/data/Faults.h"

namespace {

// A test that expects a fault takes it from the log itself.
class FailOnHostFault : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& fault : DataMgmt::takeFaults()) ADD_FAILURE() << "host fault: " << fault.message;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnHostFault);
    return RUN_ALL_TESTS();
}
