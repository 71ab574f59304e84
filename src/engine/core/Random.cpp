/*
 * Advances one 64-bit state per draw and maps the high bits of each result to a float or an
 * integer range.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t RandomStream::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, since max - min can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

} // namespace engine
