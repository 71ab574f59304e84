#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace engine {

/// The running program as game code sees it.
class Application {
public:
    /// The folder for saves and caches, without a closing slash.
    static const std::string& PersistentDataPath();
    static const std::string& Identifier();
    static const std::string& Version();

    /// True under `--log`.
    static bool IsDevelopmentBuild();

    /// The time of day, in steps of 100 nanoseconds.
    static int64_t WallClockTicks();

    /// Asks the program to end after this frame, as the window's close button and SIGTERM, SIGINT and SIGHUP do.
    static void Quit();

    /// Raised once, when the program is first asked to end, while the game still runs: the moment to save whatever is
    /// not saved yet. Within Quit; for the close button and the signals, at the end of the frame that saw them.
    static inline Event<> onQuitRequested;
    /// After that, frames go on while this answers true, so that the saves under way can land; for at most
    /// kLongestQuitHold seconds.
    static inline bool (*quitHeld)() = nullptr;
    static constexpr float kLongestQuitHold = 5;

    /// The most frames drawn in a second; 0 for no limit.
    static inline int targetFrameRate = 0;

    /// Raised once, while every object still exists.
    static inline Event<> onQuitting;
};

} // namespace engine
