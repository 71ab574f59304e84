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

    /// Nothing for an unknown option or a missing value.
    static std::optional<LaunchOptions> Parse(std::span<const char* const> arguments);
    static std::string_view Usage();
};

} // namespace engine
