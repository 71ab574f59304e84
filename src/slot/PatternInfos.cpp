/*
 * Compares patterns by the cells they hold, and finds the point in the world where a pattern's
 * score belongs. That point comes from the symbol now on a cell, or else from the reel, so
 * SlotMachineScript and its reels must exist by then.
 */
#include "slot/PatternInfos.h"

#include "slot/SlotMachineScript.h"
#include "slot/SlotReels.h"
#include "slot/SymbolScript.h"

bool PatternInfos::IsEqualToOtherPattern(const PatternInfos& other) const {
    // With equal counts, covering one way is enough, as long as no pattern lists a cell twice.
    return symbolKind == other.symbolKind && positions.size() == other.positions.size() && Covers(other);
}

// An empty pattern is covered by every other.
bool PatternInfos::Covers(const PatternInfos& other) const {
    return std::ranges::all_of(other.positions, [this](Cell cell) { return Covers(cell); });
}

bool PatternInfos::Covers(Cell cell) const {
    return std::ranges::find(positions, cell) != positions.end();
}

Vec3 PatternInfos::GetScoringPosition_World() const {
    // Where a symbol is being replaced there is none for a moment; its cell on the reel stands in.
    const auto at = [](Cell cell) {
        if (const SymbolScript* symbol = SymbolScript::GetSymbolScript_ByScoringPosition(cell))
            return symbol->transform->Position();
        return SlotMachineScript::instance->reels->CellPosition(cell);
    };
    const auto nth = [this, &at](size_t index) {
        // A list shorter than its kind calls for gives its last cell, and an empty one the origin.
        return positions.empty() ? Vec3{0} : at(positions[std::min(index, positions.size() - 1)]);
    };

    using enum PatternKind;
    switch (patternKind) {
    case jackpot:
    case pyramid:
    case pyramidInverted:
    case triangle:
    case triangleInverted:
    case snakeUpDown:
    case snakeDownUp:
    case eye: return at({2, 1});
    case horizontal2:
    case vertical2:
    case diagonal2: return (nth(0) + nth(1)) / 2.0f;
    case horizontal3:
    case vertical3:
    case diagonal3: return nth(1);
    // Four cells have no middle one, so the point lies halfway between the second and third. This
    // relies on the cells being in order.
    case horizontal4: return (nth(2) + nth(1)) / 2.0f;
    case horizontal5: return nth(2);
    default:
        Log::Error("PatternInfos.GetScoringPosition_World() - Pattern kind not implemented yet! Pattern kind: {}",
                   patternKind);
        return Vec3{0};
    }
}
