#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <string_view>

namespace engine {

/// Lines for developers, printed on the standard error stream. Each call takes a finished text, or a format with its
/// arguments: `Log::Error("No such charm: {}", identifier)`.
class Log {
public:
    enum class Severity { Info, Warning, Error };

    static void Info(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    /// While the log is off, nothing is printed and the listeners hear nothing.
    static inline bool enabled = true;

    /// Cleared by a program that would rather listen than have every line printed.
    static inline bool printing = true;

    static inline Event<Severity, std::string_view> onMessage;

private:
    static void Write(Severity severity, std::string_view text);
};

} // namespace engine
