/*
 * Turns the flat list of test records into one report on disk, in googletest's XML or JSON layout.
 * The records are first grouped by suite with their totals, then one of two writers streams the
 * groups, passing each text from a record through the escaping that its place needs. The groups
 * only point into the caller's records, which must stay alive and unmoved until the writer is
 * done. Nothing is kept between calls. The time stamps are made apart from this, for the caller to
 * hand back in as text.
 */
#include "RunReport.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace runner {
namespace {

// One suite's tests and their running totals. A test that was not started stands in `tests` but in
// neither `failures` nor `skipped`, so passes cannot be had by subtracting those two alone.
struct Suite {
    std::string name;
    std::vector<const TestRecord*> tests;
    int failures = 0;
    int skipped = 0;
    // The sum of the tests' own times. With tests side by side it can exceed the elapsed time
    // given for the whole run.
    double seconds = 0;
};

/// The suites in the order of their first test.
std::vector<Suite> BySuite(const std::vector<TestRecord>& records) {
    std::vector<Suite> suites;
    std::map<std::string, std::size_t> places;
    for (const TestRecord& record : records) {
        // The size before the push is the index that a new suite will get: records of suites A, B,
        // A yield 0, 1 and 0 again. An index stays good while `suites` grows, where a pointer into
        // it would not.
        const auto [place, added] = places.try_emplace(record.suite, suites.size());
        if (added)
            suites.push_back(Suite{record.suite});
        Suite& suite = suites[place->second];
        // Records of the same name, as from a repeated run, are all kept, in their order.
        suite.tests.push_back(&record);
        suite.failures += record.result == TestRecord::Failed;
        suite.skipped += record.result == TestRecord::Skipped;
        suite.seconds += record.seconds;
    }
    return suites;
}

int Failures(const std::vector<Suite>& suites) {
    int failures = 0;
    for (const Suite& suite : suites)
        failures += suite.failures;
    return failures;
}

std::string Seconds(double seconds) {
    // With `fixed`, the precision counts digits after the point, so 1.5 becomes "1.500" and no
    // exponent appears.
    std::ostringstream text;
    text.precision(3);
    text << std::fixed << seconds;
    return text.str();
}

/// Text that XML may hold: control characters that it cannot hold are left out.
std::string XmlText(const std::string& text, bool attribute) {
    std::string escaped;
    for (const char each : text) {
        // Where char is signed, the bytes of UTF-8 text above 0x7F are negative; compared without
        // this cast they would count as control characters and be dropped.
        const auto byte = static_cast<unsigned char>(each);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            continue;
        // Attribute values need their markup escaped, and their line breaks and tabs as
        // references, because a parser turns the plain ones into spaces. In character data
        // references are not decoded, so there the text must stay as it is.
        switch (each) {
        case '<': escaped += attribute ? "&lt;" : "<"; break;
        case '>': escaped += attribute ? "&gt;" : ">"; break;
        case '&': escaped += attribute ? "&amp;" : "&"; break;
        case '"': escaped += attribute ? "&quot;" : "\""; break;
        case '\n': escaped += attribute ? "&#x0A;" : "\n"; break;
        case '\r': escaped += attribute ? "&#x0D;" : "\r"; break;
        case '\t': escaped += attribute ? "&#x09;" : "\t"; break;
        default: escaped += each;
        }
    }
    return escaped;
}

std::string Attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + XmlText(value, true) + "\"";
}

/// A section of character data that holds any text, "]]>" too.
std::string CharacterData(const std::string& text) {
    std::string data = XmlText(text, false);
    // The section is closed before the match, the match written as escaped text, and a new section
    // opened: "a]]>b" ends as "<![CDATA[a]]>]]&gt;<![CDATA[b]]>". The step of 12 lands inside the
    // 18 characters put in, past their own "]]>"; from their start, the search would find that one
    // for ever.
    for (std::size_t at = 0; (at = data.find("]]>", at)) != std::string::npos; at += 12)
        data.replace(at, 3, "]]>]]&gt;<![CDATA[");
    return "<![CDATA[" + data + "]]>";
}

// Passed and failed tests both count as "completed"; what sets a failure apart is the failure
// entry that the writers add.
const char* ResultName(TestRecord::Result result) {
    switch (result) {
    case TestRecord::Skipped: return "skipped";
    case TestRecord::NotStarted: return "suppressed";
    default: return "completed";
    }
}

void WriteXml(std::ostream& out, const std::vector<Suite>& suites, std::size_t count, double seconds,
              const std::string& timestamp) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" << Attribute("tests", std::to_string(count))
        << Attribute("failures", std::to_string(Failures(suites))) << Attribute("disabled", "0")
        << Attribute("errors", "0") << Attribute("time", Seconds(seconds)) << Attribute("timestamp", timestamp)
        << Attribute("name", "AllTests") << ">\n";
    for (const Suite& suite : suites) {
        out << "  <testsuite" << Attribute("name", suite.name) << Attribute("tests", std::to_string(suite.tests.size()))
            << Attribute("failures", std::to_string(suite.failures)) << Attribute("disabled", "0")
            << Attribute("skipped", std::to_string(suite.skipped)) << Attribute("errors", "0")
            << Attribute("time", Seconds(suite.seconds)) << ">\n";
        for (const TestRecord* test : suite.tests) {
            // The start tag is left open here, since the branches below decide whether it closes
            // around a child element or ends itself.
            out << "    <testcase" << Attribute("name", test->name)
                << Attribute("status", test->result == TestRecord::NotStarted ? "notrun" : "run")
                << Attribute("result", ResultName(test->result)) << Attribute("time", Seconds(test->seconds))
                << Attribute("timestamp", test->timestamp) << Attribute("classname", test->suite);
            if (test->result == TestRecord::Failed)
                out << ">\n      <failure" << Attribute("message", test->why) << Attribute("type", "") << ">"
                    << CharacterData(test->output) << "</failure>\n    </testcase>\n";
            else if (test->result == TestRecord::Skipped)
                out << ">\n      <skipped" << Attribute("message", "") << "/>\n    </testcase>\n";
            else
                out << " />\n";
        }
        out << "  </testsuite>\n";
    }
    out << "</testsuites>\n";
}

std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const char each : text) {
        // Unsigned for the same reason as in XmlText: UTF-8 bytes must reach the last branch
        // unchanged.
        const auto byte = static_cast<unsigned char>(each);
        if (each == '"' || each == '\\')
            quoted.append(1, '\\').append(1, each);
        else if (each == '\n')
            quoted += "\\n";
        else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            quoted += escaped;
        } else
            quoted += each;
    }
    return quoted + "\"";
}

void WriteJson(std::ostream& out, const std::vector<Suite>& suites, std::size_t count, double seconds,
               const std::string& timestamp) {
    out << "{\n  \"tests\": " << count << ",\n  \"failures\": " << Failures(suites)
        << ",\n  \"disabled\": 0,\n  \"errors\": 0,\n  \"timestamp\": " << Json(timestamp) << ",\n  \"time\": \""
        << Seconds(seconds) << "s\",\n  \"name\": \"AllTests\",\n  \"testsuites\": [";
    for (std::size_t at = 0; at < suites.size(); ++at) {
        const Suite& suite = suites[at];
        // The comma goes before each entry but the first, as JSON allows none after the last.
        out << (at ? "," : "") << "\n    {\n      \"name\": " << Json(suite.name)
            << ",\n      \"tests\": " << suite.tests.size() << ",\n      \"failures\": " << suite.failures
            << ",\n      \"disabled\": 0,\n      \"skipped\": " << suite.skipped
            << ",\n      \"errors\": 0,\n      \"time\": \"" << Seconds(suite.seconds)
            << "s\",\n      \"testsuite\": [";
        for (std::size_t each = 0; each < suite.tests.size(); ++each) {
            const TestRecord& test = *suite.tests[each];
            std::string result = ResultName(test.result);
            for (char& letter : result)
                letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            out << (each ? "," : "") << "\n        {\n          \"name\": " << Json(test.name)
                << ",\n          \"status\": " << (test.result == TestRecord::NotStarted ? "\"NOTRUN\"" : "\"RUN\"")
                << ",\n          \"result\": \"" << result << "\",\n          \"timestamp\": " << Json(test.timestamp)
                << ",\n          \"time\": \"" << Seconds(test.seconds)
                << "s\",\n          \"classname\": " << Json(test.suite);
            // JSON has one string for a failure, so the reason forms its first line and the output
            // follows.
            if (test.result == TestRecord::Failed)
                out << ",\n          \"failures\": [\n            {\n              \"failure\": "
                    << Json(test.why + "\n" + test.output)
                    << ",\n              \"type\": \"\"\n            }\n          ]";
            out << "\n        }";
        }
        out << "\n      ]\n    }";
    }
    out << "\n  ]\n}\n";
}

} // namespace

std::string Timestamp() {
    // Read once, so that the seconds and the milliseconds belong to the same moment.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    char whole[40];
    // Padded to three digits: 7 ms is ".007", not ".7". The time is local and carries no offset.
    std::snprintf(whole, sizeof whole, "%s.%03d", text, static_cast<int>(milliseconds));
    return whole;
}

std::string WriteRunReport(const std::string& format, const std::string& file, const std::vector<TestRecord>& records,
                           double seconds, const std::string& timestamp) {
    const std::filesystem::path path = file;
    // Not looked at after the call: a folder that could not be made shows when the file fails to
    // open.
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return "cannot write " + file;
    const std::vector<Suite> suites = BySuite(records);
    // Any format other than "json" is written as XML, so the caller must have checked it.
    if (format == "json")
        WriteJson(out, suites, records.size(), seconds, timestamp);
    else
        WriteXml(out, suites, records.size(), seconds, timestamp);
    // Closing flushes what is still buffered, so a late write error, such as a full disk, is seen
    // by the check that follows.
    out.close();
    return out ? "" : "cannot write " + file;
}

} // namespace runner
