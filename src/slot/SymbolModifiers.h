#pragma once

#include "slot/PatternInfos.h"

#include <string>
#include <vector>

/// What the modifiers of one scored pattern add to the run.
class SymbolModifiers {
public:
    explicit SymbolModifiers(const PatternInfos& scored) : pattern(scored) {}

    /// Unlocks the charms that the run's count of modified symbols has earned.
    static void UnlockEarnedCharms();

    /// Applies the modifier of each of the pattern's symbols. False if none has one.
    bool ApplyThoseOnTheReels();
    /// While that charm is active, every pattern counts as golden.
    void ApplyGoldenHand();

    /// Each once, in the order they were met.
    const std::vector<SymbolModifier>& Applied() const { return applied; }
    /// An icon with the amount that one kind of modifier added.
    std::string BonusText(SymbolModifier modifier) const;

private:
    void Apply(SymbolModifier modifier);
    void Gild(int times);
    void Note(SymbolModifier modifier);

    const PatternInfos& pattern;
    std::vector<SymbolModifier> applied;
    int64_t modifier_GoldenBonus = 0;
    double modifier_ChainBonus = 0;
    int modifier_TicketBonus = 0;
};
