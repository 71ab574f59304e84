#pragma once

#include "framework/Prelude.h"
#include "slot/PatternKind.h"
#include "slot/SlotGrid.h"

#include <vector>

/// One pattern found on the grid.
struct PatternInfos {
    /// The same symbol on the same cells, whatever the kind.
    bool IsEqualToOtherPattern(const PatternInfos& other) const;
    bool Covers(const PatternInfos& other) const;
    bool Covers(Cell cell) const;

    bool Is666() const { return patternKind == PatternKind::horizontal3 && symbolKind == SymbolKind::six; }
    bool Is999() const { return patternKind == PatternKind::horizontal3 && symbolKind == SymbolKind::nine; }
    bool IsJackpot() const { return patternKind == PatternKind::jackpot; }

    /// The middle of the pattern on the reels, where its score is shown.
    Vec3 GetScoringPosition_World() const;

    PatternKind patternKind = PatternKind::undefined;
    SymbolKind symbolKind = SymbolKind::undefined;
    BigInt coins;
    /// Line by line, from left to right.
    std::vector<Cell> positions;
};

/// How much fuss a scored pattern gets: by the worth of its symbol, then by the size of its shape.
enum class SensationalLevel {
    noone,
    lowNice,
    lowGreat,
    lowFantastic,
    lowJackpot,
    mediumNice,
    mediumGreat,
    mediumFantastic,
    mediumJackpot,
    highNice,
    highGreat,
    highFantastic,
    highJackpot,
    Count,
};
