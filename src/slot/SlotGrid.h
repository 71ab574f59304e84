#pragma once

#include "engine/core/Math.h"
#include "slot/SymbolKind.h"

#include <array>

inline constexpr int MAX_LINES = 3;
inline constexpr int MAX_COLUMNS = 5;
inline constexpr int kCellCount = MAX_LINES * MAX_COLUMNS;

/// A place on the grid: x is the column, y the line counted from the top.
using Cell = engine::Vec2Int;

/// The symbols on the reels, by line and then by column.
using SlotGrid = std::array<std::array<SymbolKind, MAX_COLUMNS>, MAX_LINES>;

/// Every cell, line by line.
inline const std::array<Cell, kCellCount> kAllCells = [] {
    std::array<Cell, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i)
        cells[i] = {i % MAX_COLUMNS, i / MAX_COLUMNS};
    return cells;
}();

/// Where a 666 or a 999 stands.
inline const std::array<Cell, 3> kOmenCells{{{1, 1}, {2, 1}, {3, 1}}};

/// A cell's place in kAllCells.
inline int CellIndex(Cell cell) {
    return cell.x + MAX_COLUMNS * cell.y;
}
