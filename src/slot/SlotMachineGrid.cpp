/*
 * Answers what the grid holds and changes its cells while that is allowed. The queries read the
 * machine's lines through one test that tolerates a missing machine. The bulk replacements all go
 * through Symbol_ReplaceVisible, which writes lines first and then hands the cell to the reels, so
 * a query sees the new symbol while the reels are still covering the old one.
 */
#include "debug/ConsolePrompt.h"
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"
#include "slot/SlotReels.h"
#include "slot/SymbolScript.h"

namespace {

// Gives false without a machine, so the count and the omen tests built on it need no check of
// their own.
bool Holds(Cell cell, SymbolKind kind) {
    return SlotMachineScript::instance && SlotMachineScript::instance->Symbol_GetAtPosition(cell.x, cell.y) == kind;
}

bool ShowsOmen(SymbolKind kind) {
    return std::ranges::all_of(kOmenCells, [kind](Cell cell) { return Holds(cell, kind); });
}

} // namespace

bool SlotMachineScript::Has666() {
    return ShowsOmen(SymbolKind::six);
}

bool SlotMachineScript::Has999() {
    return ShowsOmen(SymbolKind::nine);
}

// All 15 cells must match the top left one. The null check comes first because lines is read
// through instance.
bool SlotMachineScript::HasJackpot() {
    return instance && SymbolsCount(instance->lines[0][0]) == kCellCount;
}

int SlotMachineScript::SymbolsCount(SymbolKind kind) {
    return static_cast<int>(std::ranges::count_if(kAllCells, [kind](Cell cell) { return Holds(cell, kind); }));
}

// Looks among the symbol objects and not in lines, so during a replacement it need not agree with
// Symbol_GetAtPosition.
SymbolScript* SlotMachineScript::Symbol_GetInstanceAtPosition(int x, int y) const {
    return SymbolScript::GetSymbolScript_ByScoringPosition({x, y});
}

void SlotMachineScript::Symbol_ReplaceVisible(SymbolKind newKind, SymbolModifier modifier, int x, int y,
                                              bool pickRandomModifier) {
    if (!instance) {
        Log::Error("SlotMachineScript.Symbol_ReplaceVisible() - slotmachine instance is null!");
        return;
    }
    if (!instance->_legalToReplaceSymbols) {
        const std::string refusal =
            "SlotMachineScript.Symbol_ReplaceVisible() - It is not legal to replace symbols right now!";
        Log::Error("{}", refusal);
        ConsolePrompt::LogError(refusal);
        return;
    }
    // The indices are not checked: x must be 0 to 4 and y 0 to 2.
    instance->lines[y][x] = newKind;
    instance->reels->Replace({x, y}, newKind, modifier, pickRandomModifier);
}

void SlotMachineScript::Symbol_ReplaceAllVisible(SymbolKind kind, SymbolModifier modifier, bool pickRandomModifier) {
    for (const Cell& cell : kAllCells)
        Symbol_ReplaceVisible(kind, modifier, cell.x, cell.y, pickRandomModifier);
}

void SlotMachineScript::Symbol_ReplaceAllVisibleSymbols(SymbolKind kindToReplace, SymbolKind newKind,
                                                        SymbolModifier modifier, bool pickRandomModifier) {
    for (const Cell& cell : kAllCells)
        if (Holds(cell, kindToReplace))
            Symbol_ReplaceVisible(newKind, modifier, cell.x, cell.y, pickRandomModifier);
}

// Redraws the middle three cells whatever they hold; Has666 is not asked first.
void SlotMachineScript::RemoveVisible666() {
    for (const Cell& cell : kOmenCells)
        Symbol_ReplaceVisible(GameplayData::Symbol_GetRandom_BasedOnSymbolChance(), SymbolModifier::none, cell.x,
                              cell.y, true);
}

bool SlotMachineScript::IsReplacingSymbols() {
    return instance && instance->reels->IsReplacing();
}
