/*
 * Formats a line for stderr, then hands the unprefixed text to listeners.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(Severity severity, std::string_view text) {
    if (!enabled)
        return;
    if (printing) {
        constexpr const char* kPrefixes[] = {"", "Warning: ", "Error: "};
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(severity)], text).c_str(), stderr);
    }
    // The text may view a temporary, so listeners must copy what they keep.
    onMessage.Raise(severity, text);
}

} // namespace engine
