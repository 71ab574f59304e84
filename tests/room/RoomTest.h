/*
 * Starts each test in the room with a run under way, and provides shorthands for the phase, the
 * eye and the body, as well as a reader that clicks through dialogue and records its pages.
 */
#pragma once

#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "framework/CameraGame.h"
#include "persistence/GameData.h"
#include "room/CameraController.h"
#include "room/PlayerScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/DialogueScript.h"

/// A test that starts with the player standing free in the room.
class RoomTest : public GameTest {
protected:
    using Place = CameraPositionKind;

    void SetUp() override {
        game.LaunchIntoRoom();
        player.StartRun();
        // Gives the room a second to settle before the test body starts.
        game.StepSeconds(1);
    }

    static bool IsFree() {
        return CameraController::CanFreeLook() && IsIn(GamePhase::preparation) && !DialogueScript::IsEnabled();
    }
    static bool IsIn(GamePhase phase) { return GameplayMaster::GetGamePhase() == phase; }
    static Transform& Eye() { return *CameraGame::firstInstance->transform; }
    static Transform& Body() { return *PlayerScript::instanceP1->transform; }

    /// Clicks through whatever is said, noting each page in `pagesRead`.
    void ReadOnUntil(const std::function<bool()>& done) {
        for (int turn = 0; !done(); ++turn) {
            // Up to 600 turns of at most 0.1 seconds each. A failure here leaves only this
            // function, and the calling test carries on.
            ASSERT_LT(turn, 600) << "stuck in phase " << EnumName(GameplayMaster::GetGamePhase());
            if (DialogueScript::IsEnabled()) {
                // Read before the click, which may move on to another page or close the dialogue.
                NotePage(DialogueScript::dialogueKeys.at(DialogueScript::GetDialogueIndex()));
                game.Click();
            }
            // The result can be dropped because the loop condition asks again.
            std::ignore = game.StepUntil(done, 0.1f);
        }
    }

    Player player{game};
    std::vector<std::string> pagesRead;

private:
    void NotePage(const std::string& key) {
        // A page can stay up for several turns, so equal neighbours are noted once. A page that
        // returns after a different one is noted again.
        if (pagesRead.empty() || pagesRead.back() != key)
            pagesRead.push_back(key);
    }
};
