#pragma once

#include "engine/text/TextAnimator.h"
#include "framework/Translation.h"
#include "run/GameplayMaster.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/DialogueScript.h"
#include "ui/Strings.h"

/// A test that starts with the player free to walk in the room.
class InterfaceTest : public GameTest {
protected:
    void SetUp() override {
        game.LaunchIntoRoom();
        player.StartRun();
        game.StepSeconds(1);
    }

    void ClickOn(const Text* label) { player.ClickOn(*label->rectTransform); }

    /// Waits until the question has been typed out and can be answered.
    void Answer(bool yes) {
        game.StepSeconds(3);
        ClickOn(yes ? DialogueScript::instance->answerPromptsPlayer_Yes
                    : DialogueScript::instance->answerPromptsPlayer_No);
    }

    static const std::string& PageText() { return DialogueScript::instance->pagePlayer->label->text; }

    Player player{game};
};
