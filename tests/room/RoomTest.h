#pragma once

#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "framework/CameraGame.h"
#include "framework/CameraUiGlobal.h"
#include "persistence/GameData.h"
#include "room/CameraController.h"
#include "room/PlayerScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "support/GameTest.h"
#include "ui/DialogueScript.h"

/// A test that starts with the player standing free in the room.
class RoomTest : public GameTest {
protected:
    using Place = CameraPositionKind;

    void SetUp() override {
        game.LaunchIntoRoom();
        GameData::inst->tutorialQuestionEnabled = false;
        ReadOnUntil(IsFree);
        game.StepSeconds(1);
    }

    static bool IsFree() {
        return CameraController::CanFreeLook() && IsIn(GamePhase::preparation) && !DialogueScript::IsEnabled();
    }
    static bool IsIn(GamePhase phase) { return GameplayMaster::GetGamePhase() == phase; }
    static Transform& Eye() { return *CameraGame::firstInstance->transform; }
    static Transform& Body() { return *PlayerScript::instanceP1->transform; }

    /// The pixel at the middle of a label of the interface.
    static Vec2 PixelOf(const Text& label) {
        const Vec3 middle = label.transform->TransformPoint({label.rectTransform->LocalRect().Center(), 0});
        return CameraUiGlobal::instance->myCamera->WorldToScreenPoint(middle);
    }

    /// Clicks through whatever is said, noting each page in `pagesRead`.
    void ReadOnUntil(const std::function<bool()>& done) {
        for (int turn = 0; !done(); ++turn) {
            ASSERT_LT(turn, 600) << "stuck in phase " << EnumName(GameplayMaster::GetGamePhase());
            if (DialogueScript::IsEnabled())
                NotePage(DialogueScript::dialogueKeys.at(DialogueScript::GetDialogueIndex()));
            if (DialogueScript::IsEnabled() || IsIn(GamePhase::intro))
                game.Click();
            std::ignore = game.StepUntil(done, 0.1f);
        }
    }

    /// Stands a few steps from a node, looks at it and clicks.
    void Use(std::string_view node) {
        const Vec3 target = World::Find(node)->transform->Position();
        const Vec3 stand = Vec3(target.x, 0, target.z) * 0.5f;
        Body().SetPosition(stand);
        CameraController::SetFreeCameraRotation(ToEuler(LookRotation(target - stand - Vec3(0, 6, 0))));
        game.StepSeconds(1.2f);
        game.Click();
    }

    std::vector<std::string> pagesRead;

private:
    void NotePage(const std::string& key) {
        if (pagesRead.empty() || pagesRead.back() != key)
            pagesRead.push_back(key);
    }
};
