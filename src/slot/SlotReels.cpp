/*
 * Builds the five strips from pooled symbols, slides them during a spin and swaps single cells
 * afterwards. A strip is laid out downwards, and Turn lowers it from the old grid at its bottom to
 * the new one at its top. Only the new grid's symbols are marked as scoring, which is how a
 * replacement finds the symbol of a cell. Squares, veils and covers are indexed by CellIndex.
 */
#include "slot/SlotReels.h"

#include "engine/canvas/RectTransform.h"
#include "framework/Pool.h"
#include "framework/Sound.h"
#include "framework/Util.h"
#include "run/GameplayData.h"
#include "slot/SymbolScript.h"

namespace {

constexpr std::string_view kReplacementSound = "SoundSlotMachineSymbolReplacement";

// The change of parent takes the symbol off its strip; ClearColumn relies on that to come to an
// end.
void ReturnToPool(GameObject* symbol) {
    Pool::Destroy(symbol);
    symbol->transform->SetParent(Pool::instance->transform, false);
}

void ClearCell(Cell cell) {
    if (const SymbolScript* symbol = SymbolScript::GetSymbolScript_ByScoringPosition(cell))
        ReturnToPool(symbol->gameObject);
}

} // namespace

// The extra fillers go to all five strips, not just the last: each holds 3 + 24 + 3 = 30 symbols,
// or 42 when the last wheel is slow.
void SlotReels::Load(const SlotGrid& grid, const SlotGrid& oldGrid, bool lastWheelIsSlow) {
    _SymbolsSpawn(grid, &oldGrid,
                  GARBAGE_SYMBOLS_PER_COLUMN + (lastWheelIsSlow ? GARBAGE_SYMBOLS_PER_COLUMN_EXTRA : 0));
}

void SlotReels::Turn(int column, float progress) {
    RectTransform* strip = columnsRectTr[column];
    // The distance between the two grids. With 30 symbols it is 27 * 0.5 = 13.5, which lifts the
    // old grid, at places 27 to 29, into the window; a strip built by Show has 3 symbols and does
    // not move.
    const float travel = static_cast<float>(symbolsPerColumn - MAX_LINES) * COLUMN_VERTICAL_UNIT;
    strip->SetAnchoredPosition({strip->AnchoredPosition().x, spinAnimationCurve(progress) * travel});
}

Vec3 SlotReels::CellPosition(Cell cell) const {
    // Uses the same spacing as Symbol_SpawnInstance, and the two must change together.
    return columnsRectTr[cell.x]->transform->TransformPoint(kUp * (static_cast<float>(-cell.y) * COLUMN_VERTICAL_UNIT));
}

void SlotReels::Replace(Cell cell, SymbolKind kind, SymbolModifier modifier, bool pickRandomModifier) {
    StartRoutine(Replacement(cell, kind, modifier, pickRandomModifier));
}

void SlotReels::ScoreSquareEnableSet(Cell cell, bool enable) {
    scoreSquares[CellIndex(cell)]->SetActive(enable);
    RefreshVeils();
}

void SlotReels::ScoreSquareEnableSetAll(bool enable) {
    for (GameObject* square : scoreSquares)
        square->SetActive(enable);
    RefreshVeils();
}

// A veil needs some other square lit and its own dark. One lit square veils 14 cells; with all lit
// or none lit there are no veils.
void SlotReels::RefreshVeils() {
    const bool anyLit = std::ranges::any_of(kAllCells, [this](Cell cell) { return ScoreSquareEnabledGet(cell); });
    for (const Cell& cell : kAllCells)
        veils[CellIndex(cell)]->SetActive(anyLit && !ScoreSquareEnabledGet(cell));
}

void SlotReels::ReplacementSquaresInit() {
    for (int i = 0; i < kCellCount; ++i) {
        // The tremble is added to this resting place, not to the current one, so the squares
        // cannot drift.
        replacementSquaresStartingAnchoredPosition[i] = replacementSquaresRectTr[i]->AnchoredPosition();
        replacementSquaresRectTr[i]->gameObject->SetActive(false);
    }
}

void SlotReels::_SymbolsSpawn(const SlotGrid& grid, const SlotGrid* oldGrid, int fillers) {
    const std::vector<SymbolKind>& available = GameplayData::SymbolsAvailable_GetAll(false);
    for (int x = 0; x < MAX_COLUMNS; ++x) {
        ClearColumn(x);
        // Runs down the strip across all three groups. Starting with the new grid makes its places
        // 0 to 2 equal to the line numbers that MarkAsScoringSymbol is given.
        int index = 0;
        for (const auto& line : grid)
            Symbol_SpawnInstance(true, line[x], SymbolModifier::none, {x, index++}, true);
        for (int i = 0; i < fillers; ++i)
            Symbol_SpawnInstance(false, Util::Choose(available), SymbolModifier::none, {x, index++}, true);
        if (oldGrid)
            for (const auto& line : *oldGrid)
                Symbol_SpawnInstance(false, line[x], SymbolModifier::none, {x, index++}, false);
        symbolsPerColumn = index;
    }
}

void SlotReels::ClearColumn(int column) {
    const std::vector<Transform*>& symbols = columnsRectTr[column]->transform->Children();
    // The list is a live reference that shrinks as each symbol is moved to the pool. Taking from
    // the back avoids walking a list that changes underneath.
    while (!symbols.empty())
        ReturnToPool(symbols.back()->gameObject);
}

SymbolScript* SlotReels::Symbol_SpawnInstance(bool isScoringSymbol, SymbolKind kind, SymbolModifier modifier,
                                              Cell place, bool pickRandomModifier) {
    GameObject* object = Pool::Get(SymbolScript::GetPrefabName(kind));
    object->transform->SetParent(columnsRectTr[place.x]->transform, false);
    object->transform->SetLocalPosition(kUp * (static_cast<float>(-place.y) * COLUMN_VERTICAL_UNIT));

    auto* symbol = object->Get<SymbolScript>();
    if (isScoringSymbol)
        symbol->MarkAsScoringSymbol(place.x, place.y);
    if (modifier != SymbolModifier::none || pickRandomModifier) {
        const SymbolModifier drawn = GameplayData::Symbol_Modifier_GetRandom(kind);
        // A modifier that was asked for wins over the drawn one.
        symbol->ModifierSet(modifier != SymbolModifier::none ? modifier : drawn);
    } else {
        // Set even for none, since a pooled symbol may still carry the modifier of an earlier use.
        symbol->ModifierSet(SymbolModifier::none);
    }
    return symbol;
}

Routine SlotReels::Replacement(Cell cell, SymbolKind kind, SymbolModifier modifier, bool pickRandomModifier) {
    // Counted, not flagged, because several cells can be replaced at once; IsReplacing stays true
    // until the last has finished its final 0.1 seconds.
    ++replaceVisibleSymbolsCallN;
    const Ref<RectTransform> square = replacementSquaresRectTr[CellIndex(cell)];
    square->gameObject->SetActive(true);
    // Cells replaced together share one sound and are uncovered together when it ends. One that
    // joins midway is covered only for the remainder.
    if (!Sound::IsPlaying(kReplacementSound))
        Sound::Play(kReplacementSound);
    ClearCell(cell);

    while (Sound::IsPlaying(kReplacementSound)) {
        const Vec2 tremble{Random::Range(-0.01f, 0.01f), Random::Range(-0.01f, 0.01f)};
        square->SetAnchoredPosition(replacementSquaresStartingAnchoredPosition[CellIndex(cell)] + tremble);
        co_await NextFrame();
    }

    // An earlier replacement of this cell may have just ended on the same sound.
    ClearCell(cell);
    Symbol_SpawnInstance(true, kind, modifier, cell, pickRandomModifier);
    square->gameObject->SetActive(false);
    co_await Seconds(0.1f);
    --replaceVisibleSymbolsCallN;
}
