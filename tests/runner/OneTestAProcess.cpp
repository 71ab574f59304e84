// The main of every test program. The engine and the game keep their statics (counters, pools, registries, the
// drawing context's objects) for the whole life of the process, as one run of the game does, and clear none of them
// for a test's sake, so a test that followed another in the same process would meet what the first left behind. A
// program asked for one test, as ctest asks, runs it; asked for several, it runs each in a process of its own, as many
// side by side as it may use cores (or -j N), and sums them up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Set in the environment of a test's own process, which then runs what it is given.
constexpr const char* kAlone = "GRAVEMINT_TEST_ALONE";
/// What the tests' own processes must not inherit: each selects its one test by name and writes no report of a run.
constexpr std::string_view kNotInherited[] = {
    "GTEST_SHARD_INDEX=", "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_STATUS_FILE=", "GTEST_OUTPUT=", "XML_OUTPUT_FILE="};
constexpr std::size_t kMostSideBySide = 256;

using Clock = std::chrono::steady_clock;

int sideBySide = 0; ///< From -j; 0 for as many as there are cores to run on.

/// The process groups of the tests under way, for a signal that ends the program to end them too.
std::array<std::atomic<pid_t>, kMostSideBySide> underWay;

void EndTestsUnderWay(int signal) {
    for (std::atomic<pid_t>& group : underWay)
        if (const pid_t each = group.load(); each > 0)
            kill(-each, SIGKILL);
    ::signal(signal, SIG_DFL);
    raise(signal);
}

int CoresToRunOn() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
}

std::vector<std::string> SelectedNames(const testing::UnitTest& tests) {
    std::vector<std::string> names;
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& each = *tests.GetTestSuite(suite);
        for (int test = 0; test < each.total_test_count(); ++test)
            if (const testing::TestInfo& info = *each.GetTestInfo(test); info.should_run())
                names.push_back(std::string(info.test_suite_name()) + "." + info.name());
    }
    return names;
}

/// Arguments or environment strings, with the pointers that exec takes.
class Strings {
public:
    explicit Strings(std::vector<std::string> strings) : strings_(std::move(strings)) {
        for (std::string& each : strings_)
            pointers_.push_back(each.data());
        pointers_.push_back(nullptr);
    }
    char* const* Pointers() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

Strings ChildEnvironment() {
    std::vector<std::string> kept;
    kept.emplace_back(kAlone).append("=1");
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (std::ranges::none_of(kNotInherited, [&](std::string_view name) { return variable.starts_with(name); }))
            kept.emplace_back(variable);
    }
    return Strings(std::move(kept));
}

struct Outcome {
    enum Kind { Passed, Failed, Skipped } kind;
    std::string why; ///< How a failed test's process ended.
};

/// A test in its own process, its output kept in a file without a name.
struct Run {
    std::string name;
    std::size_t slot;
    std::size_t place; ///< In the queue.
    std::FILE* output;
    Clock::time_point start = Clock::now();
};

/// This program's file, found whatever the folder and the PATH; its own name in the list of processes.
const std::filesystem::path& ProgramFile() {
    static const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program;
}

pid_t Start(const std::string& name, std::FILE* output, const Strings& environment) {
    const std::string& program = ProgramFile().native();
    std::vector<std::string> arguments = {program_invocation_name, "--gtest_filter=" + name, "--gtest_repeat=1",
                                          "--gtest_color=no"};
    if (GTEST_FLAG_GET(also_run_disabled_tests))
        arguments.emplace_back("--gtest_also_run_disabled_tests");
    const Strings argv(std::move(arguments));
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that whatever it starts ends with it; and it ends with this program, however that
        // ends.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
        dup2(nothing, STDIN_FILENO);
        dup2(fileno(output), STDOUT_FILENO);
        dup2(fileno(output), STDERR_FILENO);
        execve(program.c_str(), argv.Pointers(), environment.Pointers());
        _exit(127);
    }
    if (child > 0)
        setpgid(child, child);
    return child;
}

std::string ReadBack(std::FILE* file) {
    std::string text;
    std::rewind(file);
    std::array<char, 65536> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file))
        text.append(block.data(), count);
    std::fclose(file);
    return text;
}

Outcome Judge(const std::string& name, int status, const std::string& output) {
    if (WIFSIGNALED(status))
        return {Outcome::Failed, std::string("it was ended by the signal ") + strsignal(WTERMSIG(status))};
    if (WEXITSTATUS(status) != 0)
        return {Outcome::Failed, "it ended with the status " + std::to_string(WEXITSTATUS(status))};
    if (output.find("[  SKIPPED ] " + name) != std::string::npos)
        return {Outcome::Skipped, ""};
    if (output.find("[       OK ] " + name) != std::string::npos)
        return {Outcome::Passed, ""};
    return {Outcome::Failed, "it ran no test of that name"};
}

struct Finished {
    std::string name;
    Outcome outcome;
    std::string output;
};

void Report(const Finished& test, Clock::duration took) {
    constexpr const char* kMarks[] = {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "};
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    std::cout << kMarks[test.outcome.kind] << test.name << " (" << milliseconds << " ms)" << std::endl;
}

void Summarise(const std::vector<Finished>& finished, int width, Clock::duration took) {
    int counts[3] = {};
    for (const Finished& test : finished)
        ++counts[test.outcome.kind];
    for (const Finished& test : finished)
        if (test.outcome.kind == Outcome::Failed)
            std::cout << "\n[  FAILED  ] " << test.name << ", where " << test.outcome.why << ". Its output:\n"
                      << test.output;
    const double seconds = std::chrono::duration<double>(took).count();
    std::cout << "\n[==========] " << finished.size() << " tests, each in a process of its own, " << width
              << " side by side, took " << std::fixed << std::setprecision(1) << seconds
              << " s: " << counts[Outcome::Passed] << " passed, " << counts[Outcome::Failed] << " failed, "
              << counts[Outcome::Skipped] << " skipped.\n";
    for (const Finished& test : finished)
        if (test.outcome.kind == Outcome::Failed)
            std::cout << "[  FAILED  ] " << test.name << '\n';
    std::cout << std::flush;
}

/// Each of the tests `repeat` times, each time in a process of its own; answers the program's exit status.
int RunApart(const std::vector<std::string>& names, int repeat) {
    std::vector<std::string> queue;
    for (int round = 1; round <= repeat; ++round)
        for (const std::string& name : names)
            queue.push_back(repeat == 1 ? name
                                        : name + " (" + std::to_string(round) + " of " + std::to_string(repeat) + ")");
    const int width =
        static_cast<int>(std::min<std::size_t>({static_cast<std::size_t>(sideBySide > 0 ? sideBySide : CoresToRunOn()),
                                                kMostSideBySide, std::max<std::size_t>(queue.size(), 1)}));
    // A signal that this program was started to ignore, as in the background of a script, stays ignored.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        if (::signal(signal, EndTestsUnderWay) == SIG_IGN)
            ::signal(signal, SIG_IGN);

    const Strings environment = ChildEnvironment();
    const Clock::time_point start = Clock::now();
    std::map<pid_t, Run> runs;
    std::vector<std::optional<Finished>> finished(queue.size());
    std::vector<std::size_t> freeSlots;
    for (std::size_t slot = width; slot-- > 0;)
        freeSlots.push_back(slot);
    for (std::size_t next = 0; next < queue.size() || !runs.empty();) {
        for (; next < queue.size() && !freeSlots.empty(); ++next) {
            const std::string name = names[next % names.size()];
            // Only the test that writes there keeps the file open.
            std::FILE* output = std::tmpfile();
            if (output)
                fcntl(fileno(output), F_SETFD, FD_CLOEXEC);
            const pid_t child = output ? Start(name, output, environment) : -1;
            if (child < 0) {
                std::cerr << "Cannot start a process for " << name << ": " << std::strerror(errno) << std::endl;
                return EXIT_FAILURE;
            }
            const std::size_t slot = freeSlots.back();
            freeSlots.pop_back();
            underWay[slot] = child;
            runs.emplace(child, Run{name, slot, next, output});
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        const auto found = runs.find(ended);
        if (found == runs.end())
            continue;
        Run run = std::move(found->second);
        runs.erase(found);
        underWay[run.slot] = 0;
        freeSlots.push_back(run.slot);
        std::string output = ReadBack(run.output);
        Finished& test =
            finished[run.place].emplace(Finished{queue[run.place], Judge(run.name, status, output), std::move(output)});
        Report(test, Clock::now() - run.start);
    }
    std::vector<Finished> all;
    for (std::optional<Finished>& test : finished)
        all.push_back(std::move(*test));
    Summarise(all, width, Clock::now() - start);
    return std::ranges::any_of(all, [](const Finished& test) { return test.outcome.kind == Outcome::Failed; })
               ? EXIT_FAILURE
               : EXIT_SUCCESS;
}

class OneTestAProcess : public testing::Environment {
public:
    // Runs after the filter has chosen and before any test. The program ends here when it has run the tests apart.
    void SetUp() override {
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        const std::vector<std::string> names = SelectedNames(tests);
        const int repeat = GTEST_FLAG_GET(repeat);
        if (std::getenv(kAlone) || names.empty() || (names.size() == 1 && repeat == 1))
            return;
        std::fflush(stdout);
        if (repeat < 0) {
            std::cerr << "Tests that each run in a process of their own cannot be repeated for ever: give "
                         "--gtest_repeat a count."
                      << std::endl;
            std::exit(EXIT_FAILURE);
        }
        std::exit(RunApart(names, repeat));
    }
};

/// Takes -j N or -jN out of the arguments.
bool TakeSideBySide(int& argc, char** argv) {
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (!argument.starts_with("-j"))
            continue;
        const bool apart = argument == "-j";
        const char* count = apart ? (at + 1 < argc ? argv[at + 1] : "") : argv[at] + 2;
        char* end = nullptr;
        sideBySide = static_cast<int>(std::strtol(count, &end, 10));
        if (*count == '\0' || *end != '\0' || sideBySide < 1)
            return false;
        const int taken = apart ? 2 : 1;
        std::copy(argv + at + taken, argv + argc + 1, argv + at);
        argc -= taken;
        --at;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!TakeSideBySide(argc, argv)) {
        std::cerr << "-j takes how many tests run side by side, such as -j 4.\n";
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new OneTestAProcess);
    return RUN_ALL_TESTS();
}
