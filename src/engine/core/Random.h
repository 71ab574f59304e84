#pragma once

#include <cstdint>

namespace engine {

/// A small seeded generator with its own mapping to ranges, so that a seed means the same on every machine.
class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed = 0) : state_(seed) {}

    /// In [0, 1).
    float Value();
    /// From `min` up to `max`.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);

private:
    uint32_t Next();

    uint64_t state_;
};

/// The generator that the rules draw from. C++ leaves open the order in which the arguments of a call are evaluated,
/// so put two draws in two statements or in one braced list.
class Random {
public:
    static void InitState(int seed) { stream_ = RandomStream(static_cast<uint32_t>(seed)); }
    static float Value() { return stream_.Value(); }
    static float Range(float min, float max) { return stream_.Range(min, max); }
    static int Range(int min, int max) { return stream_.Range(min, max); }

private:
    static inline RandomStream stream_{0};
};

} // namespace engine
