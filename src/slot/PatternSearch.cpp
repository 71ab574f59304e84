/*
 * Slides the mask of each available pattern over the grid, one line of anchors per frame, and
 * stores each new match in _patternInfos with its cells and value. Run clears the last results,
 * reads the repeat counts, calls SearchAt for each anchor and ends with Close, which drops covered
 * patterns and settles the coins. Until Close has run, the list may still hold covered patterns
 * and the result stays zero. The getters copy the list in other orders without changing it.
 */
#include "slot/PatternSearch.h"

#include "charms/PowerupScript.h"
#include "framework/Master.h"
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"
#include "slot/SymbolScript.h"

namespace {

/// The cells under a mask, if they all lie on the grid and hold one symbol; otherwise none.
std::vector<Cell> PatternMaskCompare(const SlotGrid& grid, const PatternScript::Mask& mask, Cell anchor) {
    std::array<Cell, kCellCount> cells;
    int count = 0;
    for (const Cell& offset : kAllCells) {
        if (!mask[offset.y][offset.x])
            continue;
        const Cell cell = anchor + offset;
        cells[count++] = cell;
        // The bounds are tested first, so a mask that hangs over the right or bottom edge fails
        // before the grid is read. The first cell is compared with itself.
        if (cell.x >= MAX_COLUMNS || cell.y >= MAX_LINES || grid[cell.y][cell.x] != grid[cells[0].y][cells[0].x])
            return {};
    }
    return {cells.begin(), cells.begin() + count};
}

} // namespace

Routine PatternSearch::Run(const SlotGrid& grid) {
    // A jar count of 0 gives one plain payment, a count of 2 gives three.
    yellowRepeatCount = PowerupScript::PissJar_CurrentlyActiveN(true) + 1;
    otherRepeatCount = PowerupScript::PoopJar_CurrentlyActiveN(true) + 1;
    _patternInfos.clear();
    _patternComputationResult_Coins = 0;

    for (int y = 0; y < MAX_LINES; ++y) {
        for (int x = 0; x < MAX_COLUMNS; ++x) {
            for (const PatternKind kind : GameplayData::PatternsAvailable_GetAll()) {
                SearchAt(grid, {x, y}, kind, false);
                if (PatternScript::IsDiagonal(kind))
                    SearchAt(grid, {x, y}, kind, true);
            }
        }
        co_await NextFrame();
    }
    Close();
}

std::vector<PatternInfos> PatternSearch::GetPatternsOfKind(PatternKind kind) const {
    std::vector<PatternInfos> ofKind;
    std::ranges::copy_if(_patternInfos, std::back_inserter(ofKind),
                         [kind](const PatternInfos& pattern) { return pattern.patternKind == kind; });
    return ofKind;
}

std::vector<PatternInfos> PatternSearch::InScoringOrder() const {
    std::vector<PatternInfos> ordered;
    for (const PatternKind kind : PatternScript::GetPatternEvaluationOrder()) {
        const std::vector<PatternInfos> ofKind = GetPatternsOfKind(kind);
        // A symbol missing from the evaluation order would drop out of the result.
        for (const SymbolKind symbol : SymbolScript::GetSymbolsEvaluationOrder())
            std::ranges::copy_if(ofKind, std::back_inserter(ordered),
                                 [symbol](const PatternInfos& pattern) { return pattern.symbolKind == symbol; });
    }
    return ordered;
}

void PatternSearch::SearchAt(const SlotGrid& grid, Cell anchor, PatternKind kind, bool diagonalAlt) {
    const std::vector<Cell> cells = PatternMaskCompare(grid, PatternScript::GetPatternMask(kind, diagonalAlt), anchor);
    // The check comes before the insert, so the copies made for a repeating symbol don't block one
    // another, while a later kind that covers the same cells is turned away.
    if (cells.empty() || !FirstTimeAddingThisPattern(cells))
        return;
    const SymbolKind symbol = grid[cells[0].y][cells[0].x];
    const PatternInfos found{kind, symbol, SlotMachineScript::GetPatternValue(kind, symbol), cells};
    _patternInfos.insert(_patternInfos.end(), RepeatCount(symbol), found);
}

bool PatternSearch::FirstTimeAddingThisPattern(std::span<const Cell> cells) const {
    // Cells are compared in order, which works because each mask is read in the order of
    // kAllCells.
    return std::ranges::none_of(
        _patternInfos, [cells](const PatternInfos& known) { return std::ranges::equal(known.positions, cells); });
}

int PatternSearch::RepeatCount(SymbolKind symbol) const {
    if (!SymbolScript::SymbolCanRepeatTrigger(symbol))
        return 1;
    return std::max(SymbolScript::IsYellow(symbol) ? yellowRepeatCount : otherRepeatCount, 1);
}

void PatternSearch::DropSubPatterns() {
    const bool jackpotSpares = Master::instance->SCORE_PATTERNS_INSIDE_JACKPOT;
    // The erasing shifts elements while it works, so larger patterns are looked up in a copy. Only
    // a strictly larger pattern swallows another, so repeated copies don't remove each other.
    const std::vector<PatternInfos> all = _patternInfos;
    std::erase_if(_patternInfos, [&](const PatternInfos& part) {
        return std::ranges::any_of(all, [&](const PatternInfos& whole) {
            return whole.positions.size() > part.positions.size() && !(jackpotSpares && whole.IsJackpot()) &&
                   whole.Covers(part);
        });
    });
}

void PatternSearch::Close() {
    // Asked first, because a longer line swallows the three.
    const bool has666 = std::ranges::any_of(_patternInfos, &PatternInfos::Is666);
    const bool has999 = std::ranges::any_of(_patternInfos, &PatternInfos::Is999);
    DropSubPatterns();

    // If both turned up, the 666 wins. Only patterns of the winning symbol stay, and their own
    // coins are not summed: 50 earned this round gives -50 for a 666 and 50 for a 999.
    if (has666 || has999) {
        const SymbolKind omen = has666 ? SymbolKind::six : SymbolKind::nine;
        std::erase_if(_patternInfos, [omen](const PatternInfos& pattern) { return pattern.symbolKind != omen; });
        _patternComputationResult_Coins = GameplayData::RoundEarnedCoinsGet() * (has666 ? -1 : 1);
        return;
    }
    for (const PatternInfos& pattern : _patternInfos)
        _patternComputationResult_Coins += pattern.coins;
}
