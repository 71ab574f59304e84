// Tests whose outcome is known, for the tests of running several apart. Each fails unless it is the first test of its
// process.

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class Samples : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(++testsInThisProcess, 1) << "another test ran before this one in its process"; }

    static inline int testsInThisProcess = 0;
};

TEST_F(Samples, Passes) {}

TEST_F(Samples, Fails) {
    ADD_FAILURE() << "This test is meant to fail.";
}

TEST_F(Samples, Skips) {
    GTEST_SKIP() << "This test is meant to be skipped.";
}

TEST_F(Samples, Crashes) {
    std::abort();
}

} // namespace
