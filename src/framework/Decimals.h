#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>

/// Halves round up, also those that a float holds as a hair less.
inline std::string WithOneDecimal(double value) {
    return fmt::format("{:.1f}", std::floor(value * 10 + 0.5001) / 10);
}
