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

    /// The program ends after this frame.
    static void Quit();

    /// The most frames drawn in a second; 0 for no limit.
    static inline int targetFrameRate = 0;

    /// Raised once, while every object still exists.
    static inline Event<> onQuitting;
};

} // namespace engine
