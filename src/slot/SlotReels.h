#pragma once

#include "framework/Prelude.h"
#include "slot/SlotGrid.h"

#include <functional>

namespace engine {
class RectTransform;
}
class SymbolScript;

/// The five strips of symbols behind the machine's window. From the top, a strip holds the new grid's three symbols,
/// the fillers that rush past, and the old grid's three.
class SlotReels : public Component {
public:
    static constexpr float COLUMN_VERTICAL_UNIT = 0.5f;
    static constexpr int GARBAGE_SYMBOLS_PER_COLUMN = 24;
    static constexpr int GARBAGE_SYMBOLS_PER_COLUMN_EXTRA = 12;

    /// Builds strips that hold nothing but a grid.
    void Show(const SlotGrid& grid) { _SymbolsSpawn(grid, nullptr, 0); }
    /// Builds the strips of a spin.
    void Load(const SlotGrid& grid, const SlotGrid& oldGrid, bool lastWheelIsSlow);
    /// Turns a reel: it shows the old grid at 0 and the new one at 1.
    void Turn(int column, float progress);

    /// Where a cell's symbol stands in the world once its reel has stopped.
    Vec3 CellPosition(Cell cell) const;

    /// Covers a cell for as long as the replacement sound plays, then shows it with a new symbol.
    void Replace(Cell cell, SymbolKind kind, SymbolModifier modifier, bool pickRandomModifier);
    bool IsReplacing() const { return replaceVisibleSymbolsCallN > 0; }

    /// While any square is lit, the other cells are dimmed.
    void ScoreSquareEnableSet(Cell cell, bool enable);
    bool ScoreSquareEnabledGet(Cell cell) const { return scoreSquares[CellIndex(cell)]->IsActiveSelf(); }
    void ScoreSquareEnableSetAll(bool enable);

    std::array<Ref<RectTransform>, MAX_COLUMNS> columnsRectTr;
    /// By CellIndex.
    std::array<Ref<GameObject>, kCellCount> scoreSquares;
    std::array<Ref<GameObject>, kCellCount> veils;
    std::array<Ref<RectTransform>, kCellCount> replacementSquaresRectTr;
    /// From a reel's progress to the share of its strip that has yet to pass.
    std::function<float(float)> spinAnimationCurve;

private:
    void Awake() override { ReplacementSquaresInit(); }

    void ReplacementSquaresInit();
    void RefreshVeils();
    void _SymbolsSpawn(const SlotGrid& grid, const SlotGrid* oldGrid, int fillers);
    void ClearColumn(int column);
    /// The y of `place` counts down the strip.
    SymbolScript* Symbol_SpawnInstance(bool isScoringSymbol, SymbolKind kind, SymbolModifier modifier, Cell place,
                                       bool pickRandomModifier);
    Routine Replacement(Cell cell, SymbolKind kind, SymbolModifier modifier, bool pickRandomModifier);

    std::array<Vec2, kCellCount> replacementSquaresStartingAnchoredPosition;
    int symbolsPerColumn = MAX_LINES;
    int replaceVisibleSymbolsCallN = 0;
};
