// The main of every test program. The engine and the game keep their statics (counters, pools, registries, the
// drawing context's objects) for the whole life of the process, as one run of the game does, and clear none of them
// for a test's sake, so a test that followed another in the same process would meet what the first left behind. A
// program asked for one test, as ctest asks, runs it; asked for several, it runs each in a process of its own, as many
// side by side as it may use cores (or -j N), each within a time limit (--timeout SECONDS), and sums them up.

#include "RunReport.h"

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
#include <random>
#include <sstream>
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
/// What ctest gives each of these tests run on its own, so that a test takes as long here as it may there.
constexpr double kDefaultTimeout = 600;
/// The seeds of a shuffle, as googletest counts them.
constexpr int kMostSeed = 99999;

using Clock = std::chrono::steady_clock;

/// The options of a run apart, beside googletest's own.
struct Options {
    int sideBySide = 0;               ///< From -j; 0 for as many as there are cores to run on.
    double timeout = kDefaultTimeout; ///< Seconds that a test may take; 0 for no limit.
    bool timeoutGiven = false;
    bool shuffle = false; ///< googletest's own shuffle is off: that of the queue takes its place.
} options;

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

/// googletest's flags that shape how one test runs and what its failure says, as this program was given them.
/// Selection, repeats, order, stopping and reports are the run's, and stay here.
std::vector<std::string> FlagsPassedOn() {
    std::vector<std::string> flags;
    const auto pass = [&](std::string_view name, std::string_view value) {
        flags.emplace_back("--gtest_").append(name).append("=").append(value);
    };
    pass("break_on_failure", GTEST_FLAG_GET(break_on_failure) ? "1" : "0");
    pass("catch_exceptions", GTEST_FLAG_GET(catch_exceptions) ? "1" : "0");
    pass("throw_on_failure", GTEST_FLAG_GET(throw_on_failure) ? "1" : "0");
    pass("print_time", GTEST_FLAG_GET(print_time) ? "1" : "0");
    pass("print_utf8", GTEST_FLAG_GET(print_utf8) ? "1" : "0");
    pass("stack_trace_depth", std::to_string(GTEST_FLAG_GET(stack_trace_depth)));
    pass("death_test_style", GTEST_FLAG_GET(death_test_style));
    if (GTEST_FLAG_GET(also_run_disabled_tests))
        flags.emplace_back("--gtest_also_run_disabled_tests");
    return flags;
}

struct Outcome {
    enum Kind { Passed, Failed, Skipped } kind;
    std::string why; ///< How a failed test's process ended.
};

/// A test in the queue: its name, and what the run calls it when it runs more than once.
struct Queued {
    std::string name;
    std::string label;
};

/// A test in its own process, its output kept in a file without a name.
struct Run {
    std::size_t slot;
    std::size_t place; ///< In the queue.
    std::FILE* output;
    Clock::time_point start = Clock::now();
    std::string timestamp = runner::Timestamp();
    bool overdue = false; ///< Ended for taking longer than the limit.
};

/// This program's file, found whatever the folder and the PATH; its own name in the list of processes.
const std::filesystem::path& ProgramFile() {
    static const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program;
}

pid_t Start(const std::string& name, std::FILE* output, const Strings& environment, const sigset_t& signals) {
    const std::string& program = ProgramFile().native();
    std::vector<std::string> arguments = {program_invocation_name, "--gtest_filter=" + name, "--gtest_repeat=1",
                                          "--gtest_color=no"};
    for (std::string& flag : FlagsPassedOn())
        arguments.push_back(std::move(flag));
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
        sigprocmask(SIG_SETMASK, &signals, nullptr);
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

/// Seconds as they were given: 2 as "2", 1.5 as "1.5".
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

Outcome Judge(const std::string& name, int status, const std::string& output, bool overdue) {
    if (overdue)
        return {Outcome::Failed, "it took longer than " + SecondsText(options.timeout) + " s"};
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
    Queued test;
    Outcome outcome;
    std::string output;
    Clock::duration took;
    std::string timestamp;
};

void Report(const Finished& test) {
    constexpr const char* kMarks[] = {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "};
    if (GTEST_FLAG_GET(brief) && test.outcome.kind != Outcome::Failed)
        return;
    std::cout << kMarks[test.outcome.kind] << test.test.label;
    if (GTEST_FLAG_GET(print_time))
        std::cout << " (" << std::chrono::duration_cast<std::chrono::milliseconds>(test.took).count() << " ms)";
    std::cout << std::endl;
}

void Summarise(const std::vector<std::optional<Finished>>& finished, int width, Clock::duration took) {
    int counts[3] = {};
    std::size_t notStarted = 0;
    for (const std::optional<Finished>& test : finished)
        test ? ++counts[test->outcome.kind] : ++notStarted;
    for (const std::optional<Finished>& test : finished)
        if (test && test->outcome.kind == Outcome::Failed)
            std::cout << "\n[  FAILED  ] " << test->test.label << ", where " << test->outcome.why << ". Its output:\n"
                      << test->output;
    const double seconds = std::chrono::duration<double>(took).count();
    std::cout << "\n[==========] " << finished.size() << " tests, each in a process of its own, " << width
              << " side by side, took " << std::fixed << std::setprecision(1) << seconds
              << " s: " << counts[Outcome::Passed] << " passed, " << counts[Outcome::Failed] << " failed, "
              << counts[Outcome::Skipped] << " skipped";
    if (notStarted > 0)
        std::cout << ", " << notStarted << " not started after the first failure";
    std::cout << ".\n";
    for (const std::optional<Finished>& test : finished)
        if (test && test->outcome.kind == Outcome::Failed)
            std::cout << "[  FAILED  ] " << test->test.label << '\n';
    std::cout << std::flush;
}

/// The report that --gtest_output asks for: its form and its file, as googletest names them.
struct ReportFile {
    std::string format;
    std::string path;
};

/// What --gtest_output names, or why it cannot be written; nothing when none is asked for.
std::optional<ReportFile> ReportAskedFor(std::string& wrong) {
    const std::string flag = GTEST_FLAG_GET(output);
    if (flag.empty())
        return std::nullopt;
    const std::size_t colon = flag.find(':');
    ReportFile report{flag.substr(0, colon), colon == std::string::npos ? "" : flag.substr(colon + 1)};
    if (report.format != "xml" && report.format != "json") {
        wrong =
            "--gtest_output takes xml or json, such as --gtest_output=xml:report.xml; it was given \"" + flag + "\".";
        return std::nullopt;
    }
    if (report.path.empty())
        report.path = "test_detail." + report.format;
    else if (report.path.ends_with('/'))
        report.path += ProgramFile().filename().native() + "." + report.format;
    return report;
}

std::vector<runner::TestRecord> Records(const std::vector<Queued>& queue,
                                        const std::vector<std::optional<Finished>>& finished) {
    constexpr runner::TestRecord::Result kResults[] = {runner::TestRecord::Passed, runner::TestRecord::Failed,
                                                       runner::TestRecord::Skipped};
    std::vector<runner::TestRecord> records;
    for (std::size_t place = 0; place < queue.size(); ++place) {
        const std::string& name = queue[place].name;
        const std::size_t dot = name.find('.');
        runner::TestRecord& record = records.emplace_back();
        record.suite = name.substr(0, dot);
        record.name = name.substr(dot + 1);
        if (const std::optional<Finished>& test = finished[place]) {
            record.result = kResults[test->outcome.kind];
            record.why = test->outcome.why;
            if (test->outcome.kind == Outcome::Failed)
                record.output = test->output;
            record.seconds = std::chrono::duration<double>(test->took).count();
            record.timestamp = test->timestamp;
        }
    }
    return records;
}

/// The seed of a shuffle as googletest reads its flag: 1 to 99999, or one from the clock for 0.
int FirstSeed() {
    const int flag = GTEST_FLAG_GET(random_seed);
    const auto raw = static_cast<unsigned>(flag > 0 ? flag
                                                    : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::system_clock::now().time_since_epoch())
                                                          .count());
    return static_cast<int>((raw - 1U) % kMostSeed) + 1;
}

/// Each of the tests `repeat` times, each round in the order given or shuffled.
std::vector<Queued> Queue(const std::vector<std::string>& names, int repeat) {
    std::vector<Queued> queue;
    int seed = options.shuffle ? FirstSeed() : 0;
    for (int round = 1; round <= repeat; ++round) {
        std::vector<std::string> order = names;
        if (options.shuffle) {
            std::cout << "Note: Randomizing tests' orders with a seed of " << seed << " ." << std::endl;
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            for (std::size_t last = order.size(); last-- > 1;)
                std::swap(order[last], order[random() % (last + 1)]);
            seed = seed % kMostSeed + 1;
        }
        for (std::string& name : order) {
            std::string label =
                repeat == 1 ? name : name + " (" + std::to_string(round) + " of " + std::to_string(repeat) + ")";
            queue.push_back({std::move(name), std::move(label)});
        }
    }
    return queue;
}

/// Ends the group of each test that has run out of time; answers when the next that runs will, if any has a limit.
std::optional<Clock::time_point> EndOverdue(std::map<pid_t, Run>& runs) {
    if (options.timeout <= 0)
        return std::nullopt;
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.timeout));
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> next;
    for (auto& [process, run] : runs) {
        if (run.overdue)
            continue;
        if (const Clock::time_point end = run.start + limit; end <= now) {
            kill(-process, SIGKILL);
            run.overdue = true;
        } else if (!next || end < *next)
            next = end;
    }
    return next;
}

/// Waits for a test's process to end, or for the time given to come.
void AwaitChange(const sigset_t& childEnded, std::optional<Clock::time_point> until) {
    if (!until) {
        sigwaitinfo(&childEnded, nullptr);
        return;
    }
    const auto left = std::max(Clock::duration::zero(), *until - Clock::now());
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec wait{static_cast<time_t>(nanoseconds / 1000000000), static_cast<long>(nanoseconds % 1000000000)};
    sigtimedwait(&childEnded, nullptr, &wait);
}

/// Each of the tests `repeat` times, each time in a process of its own; answers the program's exit status.
int RunApart(const std::vector<std::string>& names, int repeat, const std::optional<ReportFile>& report) {
    const std::vector<Queued> queue = Queue(names, repeat);
    const int width = static_cast<int>(
        std::min<std::size_t>({static_cast<std::size_t>(options.sideBySide > 0 ? options.sideBySide : CoresToRunOn()),
                               kMostSideBySide, std::max<std::size_t>(queue.size(), 1)}));
    // A signal that this program was started to ignore, as in the background of a script, stays ignored.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        if (::signal(signal, EndTestsUnderWay) == SIG_IGN)
            ::signal(signal, SIG_IGN);
    // The end of a test's process is waited for as a signal, so that the wait can also end at a time limit.
    sigset_t childEnded, before;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childEnded, &before);

    const Strings environment = ChildEnvironment();
    const Clock::time_point start = Clock::now();
    const std::string timestamp = runner::Timestamp();
    std::map<pid_t, Run> runs;
    std::vector<std::optional<Finished>> finished(queue.size());
    std::vector<std::size_t> freeSlots;
    for (std::size_t slot = width; slot-- > 0;)
        freeSlots.push_back(slot);
    // After a failure under --gtest_fail_fast, no test starts; those under way finish, so that each cleans up after
    // itself and what it found is told.
    bool stopped = false;
    for (std::size_t next = 0; (next < queue.size() && !stopped) || !runs.empty();) {
        for (; next < queue.size() && !stopped && !freeSlots.empty(); ++next) {
            const std::string& name = queue[next].name;
            // Only the test that writes there keeps the file open.
            std::FILE* output = std::tmpfile();
            if (output)
                fcntl(fileno(output), F_SETFD, FD_CLOEXEC);
            const pid_t child = output ? Start(name, output, environment, before) : -1;
            if (child < 0) {
                std::cerr << "Cannot start a process for " << name << ": " << std::strerror(errno) << std::endl;
                return EXIT_FAILURE;
            }
            const std::size_t slot = freeSlots.back();
            freeSlots.pop_back();
            underWay[slot] = child;
            runs.emplace(child, Run{slot, next, output});
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended <= 0) {
            AwaitChange(childEnded, EndOverdue(runs));
            continue;
        }
        const auto found = runs.find(ended);
        if (found == runs.end())
            continue;
        Run run = std::move(found->second);
        runs.erase(found);
        underWay[run.slot] = 0;
        freeSlots.push_back(run.slot);
        std::string output = ReadBack(run.output);
        const Queued& test = queue[run.place];
        const Finished& done =
            finished[run.place].emplace(Finished{test, Judge(test.name, status, output, run.overdue), std::move(output),
                                                 Clock::now() - run.start, run.timestamp});
        Report(done);
        stopped = stopped || (GTEST_FLAG_GET(fail_fast) && done.outcome.kind == Outcome::Failed);
    }
    const Clock::duration took = Clock::now() - start;
    Summarise(finished, width, took);
    bool failed = std::ranges::any_of(
        finished, [](const std::optional<Finished>& test) { return !test || test->outcome.kind == Outcome::Failed; });
    if (report) {
        const std::string wrong = runner::WriteRunReport(report->format, report->path, Records(queue, finished),
                                                         std::chrono::duration<double>(took).count(), timestamp);
        if (!wrong.empty()) {
            std::cerr << "The report of the run was not written: " << wrong << std::endl;
            failed = true;
        }
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

class OneTestAProcess : public testing::Environment {
public:
    // Runs after the filter has chosen and before any test. The program ends here when it has run the tests apart.
    // A test asked for alone runs here, as ctest asks, unless it was given a time limit of its own.
    void SetUp() override {
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        const std::vector<std::string> names = SelectedNames(tests);
        const int repeat = GTEST_FLAG_GET(repeat);
        if (std::getenv(kAlone) || names.empty() || (names.size() == 1 && repeat == 1 && !options.timeoutGiven))
            return;
        std::fflush(stdout);
        if (repeat < 0) {
            std::cerr << "Tests that each run in a process of their own cannot be repeated for ever: give "
                         "--gtest_repeat a count."
                      << std::endl;
            std::exit(EXIT_FAILURE);
        }
        std::string wrong;
        const std::optional<ReportFile> report = ReportAskedFor(wrong);
        if (!wrong.empty()) {
            std::cerr << wrong << std::endl;
            std::exit(EXIT_FAILURE);
        }
        std::exit(RunApart(names, repeat, report));
    }
};

/// Takes the option out of the arguments, given as "-j N", "-jN" or "--timeout S", "--timeout=S"; answers its value
/// or, where it is not given, nothing. `wrong` is set when it is given without a value.
std::optional<std::string> TakeOption(int& argc, char** argv, std::string_view name, bool& wrong) {
    std::optional<std::string> value;
    const bool joined = name.size() == 2; // -jN; --timeout=S
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        int taken = 1;
        if (argument == name) {
            if (at + 1 >= argc) {
                wrong = true;
                return value;
            }
            value = argv[at + 1];
            taken = 2;
        } else if (argument.starts_with(name) && (joined || argument[name.size()] == '='))
            value = std::string(argument.substr(name.size() + (joined ? 0 : 1)));
        else
            continue;
        std::copy(argv + at + taken, argv + argc + 1, argv + at);
        argc -= taken;
        --at;
    }
    return value;
}

/// Takes -j and --timeout out of the arguments; answers what is wrong with them, or "".
std::string TakeRunOptions(int& argc, char** argv) {
    bool wrong = false;
    if (const std::optional<std::string> count = TakeOption(argc, argv, "-j", wrong); count && !wrong) {
        char* end = nullptr;
        const long value = std::strtol(count->c_str(), &end, 10);
        wrong = count->empty() || *end != '\0' || value < 1 || value > 1000000;
        options.sideBySide = static_cast<int>(value);
    }
    if (wrong)
        return "-j takes how many tests run side by side, such as -j 4.";
    if (const std::optional<std::string> seconds = TakeOption(argc, argv, "--timeout", wrong); seconds && !wrong) {
        char* end = nullptr;
        options.timeout = std::strtod(seconds->c_str(), &end);
        wrong = seconds->empty() || *end != '\0' || !(options.timeout >= 0 && options.timeout < 1e9);
        options.timeoutGiven = true;
    }
    if (wrong)
        return "--timeout takes the seconds that each test may take, such as --timeout 60, or 0 for no limit.";
    return "";
}

/// Whether the arguments or the environment give --gtest_stream_result_to, in any of the spellings that googletest
/// reads.
bool AsksForAStream(int argc, char** argv) {
    if (!GTEST_FLAG_GET(stream_result_to).empty())
        return true;
    for (int at = 1; at < argc; ++at) {
        std::string argument = argv[at];
        argument.erase(0, argument.find_first_not_of("-/"));
        std::ranges::replace(argument, '-', '_');
        if (argument.starts_with("gtest_stream_result_to"))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::string wrong = TakeRunOptions(argc, argv); !wrong.empty()) {
        std::cerr << wrong << '\n';
        return 2;
    }
    // The stream would tell the events of this process, which runs no test when it runs several apart. Refused
    // before googletest connects.
    if (AsksForAStream(argc, argv) && !std::getenv(kAlone)) {
        std::cerr << "--gtest_stream_result_to tells the events of one process, and these programs run each test in "
                     "a process of its own: take --gtest_output for a report of the run.\n";
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    // A run apart shuffles its queue; a test run here is alone, and has nothing to shuffle.
    options.shuffle = GTEST_FLAG_GET(shuffle);
    GTEST_FLAG_SET(shuffle, false);
    testing::AddGlobalTestEnvironment(new OneTestAProcess);
    return RUN_ALL_TESTS();
}
