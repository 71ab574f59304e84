// Tests whose outcome is known, for the tests of running several apart. Each fails unless it is the first test of its
// process.

#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

class Samples : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(++testsInThisProcess, 1) << "another test ran before this one in its process"; }

    static inline int testsInThisProcess = 0;
};

// For the test of stopping after a failure: still under way when a test that started beside it fails.
TEST_F(Samples, DISABLED_PassesAfterTwoSeconds) {
    sleep(2);
}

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

// For the test of ending a run: writes its own process and one that it starts to the file named in RUNNER_SAMPLE_PIDS,
// then waits to be ended.
TEST_F(Samples, DISABLED_Waits) {
    const char* file = std::getenv("RUNNER_SAMPLE_PIDS");
    ASSERT_TRUE(file);
    char sleep[] = "sleep", seconds[] = "120";
    char* const arguments[] = {sleep, seconds, nullptr};
    pid_t started = 0;
    ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, arguments, environ), 0);
    std::ofstream(file) << getpid() << ' ' << started << '\n';
    pause();
}

} // namespace
