#pragma once

#include "slot/PatternInfos.h"
#include "slot/PatternScript.h"

#include <span>
#include <vector>

/// Finds the patterns that a grid pays. It keeps them until the next search.
class PatternSearch {
public:
    /// Searches one line per frame for the patterns that the run offers. The grid must outlive the search.
    Routine Run(const SlotGrid& grid);

    /// In the order they were found. A pattern that pays several times is there as often.
    const std::vector<PatternInfos>& Found() const { return _patternInfos; }
    std::vector<PatternInfos> GetPatternsOfKind(PatternKind kind) const;
    /// By kind, then by symbol.
    std::vector<PatternInfos> InScoringOrder() const;
    /// The sum of the patterns; but a 666 takes the round's earnings back, and a 999 pays them again.
    const BigInt& PatternComputation_GetResults() const { return _patternComputationResult_Coins; }

private:
    void SearchAt(const SlotGrid& grid, Cell anchor, PatternKind kind, bool diagonalAlt);
    bool FirstTimeAddingThisPattern(std::span<const Cell> cells) const;
    int RepeatCount(SymbolKind symbol) const;
    void DropSubPatterns();
    void Close();

    std::vector<PatternInfos> _patternInfos;
    BigInt _patternComputationResult_Coins;
    int yellowRepeatCount = 1;
    int otherRepeatCount = 1;
};
