/*
 * Turns the command line into settings and then either plays or makes a tour, never both. Each
 * table row in main ties an option's name and help to a callable that stores the value and judges
 * it. Parse runs these callables, PrintUsage prints the same rows, and the exit status reports the
 * outcome.
 */
#include "playtest/Playtest.h"
#include "playtest/Tour.h"

#include <charconv>
#include <fmt/core.h>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace {

struct Option {
    std::string_view name;
    /// What follows the name; empty for a switch.
    std::string_view value;
    std::string_view help;
    /// Answers whether the value will do.
    std::function<bool(std::string_view)> take;
};

// The assignment yields true, so a switch is never refused.
auto Switch(bool& target) {
    return [&target](std::string_view) { return target = true; };
}

auto Word(std::string& target) {
    return [&target](std::string_view text) { return !(target = text).empty(); };
}

// The target is written even when the text is refused, so use it only after Parse succeeds. The
// whole text must be a number: "12x" stops before the x and fails, as does 9 where least is 10.
template <class Target>
auto Number(Target& target, int least = 1) {
    return [&target, least](std::string_view text) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        target = number;
        return error == std::errc{} && end == text.end() && number >= least;
    };
}

bool Parse(std::span<char*> arguments, const std::vector<Option>& options) {
    for (auto next = arguments.begin(); next != arguments.end();) {
        const auto option = std::ranges::find(options, std::string_view(*next++), &Option::name);
        if (option == options.end() || (!option->value.empty() && next == arguments.end()))
            return false;
        // A value is taken as it stands, even if it looks like an option: "--trace --plain" names
        // a file "--plain". When an option is repeated, the last value wins.
        if (!option->take(option->value.empty() ? "" : *next++))
            return false;
    }
    return true;
}

void PrintUsage(const std::vector<Option>& options) {
    fmt::print(stderr, "Usage: playtest [options]\n");
    for (const Option& option : options)
        fmt::print(stderr, "  {:<17}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
}

} // namespace

int main(int argc, char** argv) {
    PlaytestOptions play;
    std::string tourFolder, language = "English";
    // The callables hold references to play, tourFolder and language, which must therefore outlive
    // this table.
    const std::vector<Option> options{
        {"--runs", "N", "play this many runs to their end (1)", Number(play.runs)},
        {"--frames", "N", "stop after about this many frames", Number(play.frames)},
        {"--seed", "S", "the same seed and options give the same games (1)",
         Number(play.seed, std::numeric_limits<int>::min())},
        {"--fps", "N", "frames in a second of game time, from 10 (60)", Number(play.frameRate, 10)},
        {"--plain", "", "buy no charm and take no ability", Switch(play.plain)},
        {"--fingers", "", "play with the touch controls alone", Switch(play.fingers)},
        {"--monkey", "", "break in with random input and scene restarts", Switch(play.monkey)},
        {"--trace", "FILE", "write a line of JSON for each spin", Word(play.tracePath)},
        {"--tour", "DIR", "do not play, but write a picture of every view and screen", Word(tourFolder)},
        {"--language", "NAME", "the language of the tour (English)", Word(language)},
    };
    if (!Parse(std::span(argv, argc).subspan(1), options)) {
        PrintUsage(options);
        // 2 means bad arguments; 1 means a false result or an exception.
        return 2;
    }
    try {
        const bool passed = tourFolder.empty() ? Playtest(play) : Tour::Run(tourFolder, language);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
