// The report of a run of tests apart in the two forms that --gtest_output names, written by the program that ran them
// from what each test's own process did.

#pragma once

#include <string>
#include <vector>

namespace runner {

struct TestRecord {
    enum Result { Passed, Failed, Skipped, NotStarted };
    std::string suite;
    std::string name;
    Result result = NotStarted;
    std::string why;    ///< How a failed test's process ended.
    std::string output; ///< All that a failed test printed.
    double seconds = 0;
    std::string timestamp; ///< When it started, as googletest writes it.
};

/// The local time as googletest stamps a report, such as 2026-12-30T03:42:22.123.
std::string Timestamp();

/// Writes the records, in the order given, as `format` ("xml" or "json") to `file`; answers what went wrong, or "".
std::string WriteRunReport(const std::string& format, const std::string& file, const std::vector<TestRecord>& records,
                           double seconds, const std::string& timestamp);

} // namespace runner
