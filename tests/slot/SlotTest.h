#pragma once

#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "support/GameTest.h"
#include "support/Player.h"

using Slot = SlotMachineScript;

/// Three lines of five letters, each the initial of a symbol: Lemon, cHerry, Clover, Bell, Diamond, cOins, 7, 6 or 9.
inline SlotGrid GridOf(std::string_view lines) {
    SlotGrid grid;
    for (const Cell& cell : kAllCells)
        grid[cell.y][cell.x] = static_cast<SymbolKind>(std::string_view("LHCBDO769").find(lines[cell.y * 6 + cell.x]));
    return grid;
}

inline constexpr std::string_view kNoPatterns = "LHCBD CBDLH DLHCB";

class SlotTest : public GameTest {
protected:
    /// Gets through the title and the greeting, and starts a round of that many spins.
    void SitDown(int spins = 5) {
        game.LaunchIntoRoom();
        player.StartRun();
        GameplayData::SpinsLeftSet(spins);
        slot = Slot::instance;
        slot->TurnOn();
        GameplayMaster::SetGamePhase(GamePhase::gambling);
        ASSERT_TRUE(StepUntilIdle());
        game.StepSeconds(2);
    }

    bool StepUntilIdle(float patience = 60) {
        return game.StepUntil([] { return Slot::StateGet() == Slot::State::idle; }, patience);
    }

    /// Has the next spin's grid replaced, as a charm would do it.
    void Rig(std::string_view lines, SymbolModifier modifier = SymbolModifier::none) {
        slot->OnScoreEvaluationBegin.Add(&game, [this, grid = GridOf(lines), modifier] {
            slot->OnScoreEvaluationBegin.RemoveAll(&game);
            for (const Cell& cell : kAllCells)
                Slot::Symbol_ReplaceVisible(grid[cell.y][cell.x], modifier, cell.x, cell.y, false);
        });
    }

    /// Plays one spin to its end, and answers the change in coins.
    BigInt Spin() {
        const BigInt before = GameplayData::CoinsGet();
        GameplayMaster::FCall_SlotSpinTry(false);
        EXPECT_TRUE(Slot::IsSpinning());
        EXPECT_TRUE(game.StepUntil([] { return !Slot::IsSpinning(); }, 120));
        return GameplayData::CoinsGet() - before;
    }

    Player player{game};
    Ref<Slot> slot;
};
