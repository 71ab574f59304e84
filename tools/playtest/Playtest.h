#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct PlaytestOptions {
    /// With neither limit given, one run is played.
    std::optional<int> runs;
    std::optional<int64_t> frames;
    int seed = 1;
    float frameRate = 60;
    bool plain = false;
    bool fingers = false;
    bool monkey = false;
    /// Empty for none.
    std::string tracePath;
};

/// Has the bot play until a limit is reached, and prints how each run ended and a summary. Answers false, after naming
/// seed and frame, on a logged error or when the game stops moving on.
bool Playtest(const PlaytestOptions& options);
