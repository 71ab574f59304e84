// Linked into every test program. The engine and the game keep their statics (counters, pools, registries, the
// drawing context's objects) for the whole life of the process, as one run of the game does, and clear none of them
// for a test's sake. So a test that follows another in the same process meets what the first left behind, and fails
// for no fault of the game. Rather than let it, the program refuses to run more than one test.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

/// The first test that the filter selects, as a runnable name.
std::string FirstSelected(const testing::UnitTest& tests) {
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& each = *tests.GetTestSuite(suite);
        for (int test = 0; test < each.total_test_count(); ++test) {
            const testing::TestInfo& info = *each.GetTestInfo(test);
            if (info.should_run())
                return std::string(info.test_suite_name()) + "." + info.name();
        }
    }
    return "Suite.Name";
}

std::string HowToRunEach(const std::string& example) {
    const std::filesystem::path program(program_invocation_name);
    const std::string folder = program.has_parent_path() ? program.parent_path().string() : ".";
    return "Each test needs a process of its own: the engine and the game keep their statics for the whole process, "
           "and a test would meet what the one before it left. Run them all with `ctest --test-dir " +
           folder + "`, one with `ctest --test-dir " + folder + " -R " + example + "` or `" + program.string() +
           " --gtest_filter=" + example + "`.";
}

class OneTestAProcess : public testing::Environment {
public:
    // Runs after the filter has chosen and before any test. A failure here would still walk every test, each
    // reported as skipped, and bury the reason; so the program ends at once, with the reason as its last word.
    void SetUp() override {
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        const int selected = tests.test_to_run_count();
        const int repeat = GTEST_FLAG_GET(repeat);
        if (selected < 2 && (selected == 0 || repeat == 1))
            return;
        std::fflush(stdout);
        std::cerr << selected << (selected == 1 ? " test is" : " tests are") << " selected"
                  << (repeat != 1 ? ", to be repeated" : "") << ": none is run. " << HowToRunEach(FirstSelected(tests))
                  << std::endl;
        std::exit(EXIT_FAILURE);
    }
};

[[maybe_unused]] testing::Environment* const kOneTestAProcess = testing::AddGlobalTestEnvironment(new OneTestAProcess);

} // namespace
