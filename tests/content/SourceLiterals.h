#pragma once

#include <string>
#include <vector>

/// A string literal in the game's sources.
struct SourceLiteral {
    std::string text;
    std::string file;
    /// The innermost call that it is an argument of, as spelled there: "Sprite::Find".
    std::string callee;
    /// The whole number that is the next argument, or 0.
    int nextNumber = 0;
};

/// Those of everything in src/ but the engine, which names no content.
const std::vector<SourceLiteral>& SourceLiterals();
