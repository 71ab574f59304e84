#pragma once

#include "charms/Catalogue.h"
#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "charms/RedButtonScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/AssetMaster.h"
#include "room/ATMScript.h"
#include "room/RoomTest.h"
#include "scenes/CharmTemplates.h"
#include "slot/SlotTest.h"

using Charm = PowerupIdentifier;
using Overlay = PowerupTriggerAnimController;
using Store = StoreCapsuleScript;

/// Starts free in the room, with shorthands for the moments at which charms act.
class CharmTest : public RoomTest {
public:
    static PowerupScript* Get(Charm charm) { return PowerupScript::GetPowerup_Quick(charm); }

    /// Gives an identifier that this edition lacks a row, with a borrowed model.
    static void AddRow(Charm charm, PowerupDefinition row = {.startingPrice = 2}) {
        AssetMaster::AddPrefab(CharmTemplate(charm, Charm::ToyTrain), false);
        row.identifier = charm;
        row.nameKey = "POWERUP_NAME_TOY_TRAIN";
        row.descriptionKey = "POWERUP_DESCR_TOY_TRAIN";
        row.hooks = Catalogue::HooksOf(charm);
        PowerupScript::Spawn(charm)->Initialize(row);
        PowerupScript::ThrowAway(charm, true);
    }

    void Equip(Charm charm) {
        if (!Get(charm))
            AddRow(charm);
        ASSERT_TRUE(PowerupScript::Equip(charm, false, false));
        WatchAnimations();
    }

    /// Puts a charm into the first capsule and buys it.
    Store::BuyResult Buy(Charm charm) {
        Store::RemovePowerup(charm, false);
        Store::storePowerups[0] = Get(charm);
        return Store::BuyTry(0);
    }

    void WatchAnimations() {
        ReadOnUntil([] { return !Overlay::HasAnimations(); });
    }

    void PressRedButton() {
        RedButtonScript::instance->Press();
        WatchAnimations();
    }

    void SitDown(int spins) {
        GameplayData::SpinsLeftSet(spins);
        Slot::instance->TurnOn();
        GameplayMaster::SetGamePhase(GamePhase::gambling);
        ASSERT_TRUE(game.StepUntil([] { return Slot::StateGet() == Slot::State::idle; }));
    }

    /// Plays spins that all land on one grid, in a long round unless one is under way.
    void Spin(std::string_view lines, int times = 1) {
        if (!Slot::IsTurnedOn())
            SitDown(50);
        grid = GridOf(lines);
        for (int spin = 0; spin < times; ++spin) {
            // Added now, so that it runs after every charm.
            Slot::instance->OnSpinPreLuckApplication.Add(
                &game, [this] { luckOfSpins.push_back(GameplayData::LuckGet(true, true)); });
            GameplayMaster::FCall_SlotSpinTry(false);
            ASSERT_TRUE(Slot::IsSpinning());
            ASSERT_TRUE(game.StepUntil([] { return !Slot::IsSpinning() && !Overlay::HasAnimations(); }, 120));
            Slot::instance->OnSpinPreLuckApplication.RemoveAll(&game);
        }
    }

    /// Plays a last spin that wins nothing, and sits through the interest.
    void EndRound() {
        if (Slot::IsTurnedOn())
            GameplayData::SpinsLeftSet(1);
        else
            SitDown(1);
        Spin(kNoPatterns);
        ReadOnUntil(IsAtLeisure);
    }

    void PayDebt() {
        GameplayData::DepositSet(GameplayData::DebtGet());
        ReadOnUntil(ATMScript::DebtClearCutsceneIsPlaying);
        ReadOnUntil([] { return !ATMScript::DebtClearCutsceneIsPlaying() && IsAtLeisure(); });
    }

    /// The luck that each spin had.
    std::vector<float> luckOfSpins;

protected:
    void SetUp() override {
        RoomTest::SetUp();
        // Before any charm's handler.
        Slot::instance->OnScoreEvaluationBegin.Add(&game, [this] {
            for (const Cell& cell : kAllCells)
                Slot::Symbol_ReplaceVisible(grid[cell.y][cell.x], SymbolModifier::none, cell.x, cell.y, false);
        });
    }

    static bool IsAtLeisure() { return IsFree() && !Overlay::HasAnimations(); }

private:
    SlotGrid grid = GridOf(kNoPatterns);
};
