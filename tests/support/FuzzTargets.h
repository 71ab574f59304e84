#pragma once

#include "support/Harness.h"

#include <span>

/// A door through which the game takes bytes that it cannot trust. tools/fuzz and a short test knock on the same ones.
struct FuzzTarget {
    const char* name;
    /// A sound input to start from. Both functions need a game that is in its room.
    std::string (*sample)();
    /// Must survive any input. Throws std::logic_error when the outcome is unsound.
    void (*take)(std::string_view input);

    static std::span<const FuzzTarget> All();
};

/// In JSON, swaps a few values for odd ones and keeps it well-formed; in other text, splices in bits of markup.
std::string Mutated(std::string_view input, RandomStream& random);
