#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct LaunchOptions {
    std::string language; ///< Pins the table that text lookup reads; empty leaves it to the game.
    std::string dataDir;  ///< Empty means the user's usual data folder.
    bool touch = false;
    bool log = false;
    bool help = false;

    struct Parsed;
    static Parsed Parse(std::span<const char* const> arguments);
    static std::string_view Usage();
};

struct LaunchOptions::Parsed {
    std::optional<LaunchOptions> options; ///< Nothing for an unknown option, a missing value or an empty one.
    std::string problem; ///< A sentence for the player where the usage alone would not say what is wrong.
};

} // namespace engine
