/*
 * Gives a pattern kind's mask, number of cells and short translated name, all read from one table
 * of drawn shapes, so the three cannot disagree. ShapeOf turns the kind into an index into that
 * table and answers null for a kind outside it. Each method then returns an empty result, and all
 * but the mask also log an error.
 */
#include "slot/PatternScript.h"

#include "framework/Translation.h"

namespace {

// A '#' is a cell of the shape, and rows left out are empty and add none. A kind added to the enum
// without an entry in the table still compiles, but has an empty key and no cells.
struct Shape {
    std::string_view nameKey;
    std::array<std::string_view, MAX_LINES> rows;
};

/// In the order of PatternKind.
constexpr std::array<Shape, ToInt(PatternKind::count)> kShapes{{
    {"SLOT_COMBO_TEXT_SHORT_JACKPOT", {"#####", "#####", "#####"}},
    {"SLOT_COMBO_TEXT_SHORT_HOR_2", {"##"}},
    {"SLOT_COMBO_TEXT_SHORT_HOR_3", {"###"}},
    {"SLOT_COMBO_TEXT_SHORT_HOR_4", {"####"}},
    {"SLOT_COMBO_TEXT_SHORT_HOR_5", {"#####"}},
    {"SLOT_COMBO_TEXT_SHORT_VER_2", {"#", "#"}},
    {"SLOT_COMBO_TEXT_SHORT_VER_3", {"#", "#", "#"}},
    {"SLOT_COMBO_TEXT_SHORT_DIAGONAL_2", {"#.", ".#"}},
    {"SLOT_COMBO_TEXT_SHORT_DIAGONAL_3", {"#..", ".#.", "..#"}},
    {"SLOT_COMBO_TEXT_SHORT_PYRAMID", {"..#..", ".#.#.", "#...#"}},
    {"SLOT_COMBO_TEXT_SHORT_PYRAMID_REVERSED", {"#...#", ".#.#.", "..#.."}},
    {"SLOT_COMBO_TEXT_SHORT_TRIANGLE", {"..#..", ".#.#.", "#####"}},
    {"SLOT_COMBO_TEXT_SHORT_TRIANGLE_REVERSED", {"#####", ".#.#.", "..#.."}},
    {"SLOT_COMBO_TEXT_SHORT_SNAKE_UP_DOWN", {"#.###", "#.#.#", "###.#"}},
    {"SLOT_COMBO_TEXT_SHORT_SNAKE_DOWN_UP", {"###.#", "#.#.#", "#.###"}},
    {"SLOT_COMBO_TEXT_SHORT_EYE", {".###.", "##.##", ".###."}},
}};

const Shape* ShapeOf(PatternKind kind) {
    // `undefined` is -1, so the lower bound matters as much as the upper one.
    return kind > PatternKind::undefined && kind < PatternKind::count ? &kShapes[ToInt(kind)] : nullptr;
}

} // namespace

// A shape smaller than the grid lies in the first rows and columns of the mask, and the other
// cells stay false.
PatternScript::Mask PatternScript::GetPatternMask(Kind kind, bool diagonalAltCheck) {
    Mask mask{};
    const Shape* shape = ShapeOf(kind);
    if (!shape)
        return mask;
    const bool mirrored = diagonalAltCheck && IsDiagonal(kind);
    for (int y = 0; y < MAX_LINES; ++y) {
        const std::string_view row = shape->rows[y];
        // Mirrors within the row's own width and not the grid's, so the shape stays in the first
        // columns. For "#..", x = 2 reads index 3 - 1 - 2 = 0, which makes the row "..#".
        for (size_t x = 0; x < row.size(); ++x)
            mask[y][x] = row[mirrored ? row.size() - 1 - x : x] == '#';
    }
    return mask;
}

int PatternScript::GetElementsCount(Kind kind) {
    const Shape* shape = ShapeOf(kind);
    if (!shape) {
        Log::Error("Cannot return pattern elements count. Pattern kind not handled: {}", kind);
        return 0;
    }
    // The eye, for one, gives 3 + 4 + 3 = 10.
    int cells = 0;
    for (const std::string_view row : shape->rows)
        cells += static_cast<int>(std::ranges::count(row, '#'));
    return cells;
}

std::string PatternScript::GetPatterTranslatedName_Short(Kind kind) {
    if (const Shape* shape = ShapeOf(kind))
        return Translation::Get(shape->nameKey);
    Log::Error("Cannot return pattern name. Pattern kind not handled: {}", kind);
    return {};
}
