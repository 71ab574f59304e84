#include "slot/PatternInfos.h"

#include "slot/SlotMachineScript.h"
#include "slot/SlotReels.h"

bool PatternInfos::IsEqualToOtherPattern(const PatternInfos& other) const {
    return symbolKind == other.symbolKind && positions.size() == other.positions.size() && Covers(other);
}

bool PatternInfos::Covers(const PatternInfos& other) const {
    return std::ranges::all_of(other.positions, [this](Cell cell) { return Covers(cell); });
}

bool PatternInfos::Covers(Cell cell) const {
    return std::ranges::find(positions, cell) != positions.end();
}

Vec3 PatternInfos::GetScoringPosition_World() const {
    Cell low = positions.front(), high = low;
    for (const Cell& cell : positions) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    const SlotReels* reels = SlotMachineScript::instance->reels;
    return (reels->CellPosition(low) + reels->CellPosition(high)) / 2.0f;
}
