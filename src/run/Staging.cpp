/*
 * Thin wrappers pass a run's scripted steps on to the camera, dialogue, menu, prompt, save and
 * input classes, filling in the arguments that such steps share. They keep no state of their own.
 * Only `Attempt` catches exceptions here.
 */
#include "run/Staging.h"

#include "debug/ConsolePrompt.h"
#include "framework/CameraGame.h"
#include "framework/FlashScreen.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "room/CameraController.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/PromptGuideScript.h"
#include "ui/Strings.h"

#include <typeinfo>

namespace Staging {

void CameraTo(Place place, float startingSpeed) {
    CameraController::SetPosition(place, false, startingSpeed);
}

void SayOneOf(std::string_view stem, int variants) {
    DialogueScript::SetDialogue(false, fmt::format("{}{}", stem, Random::Range(0, variants)));
}

void OfferChoices(std::string_view titleKey, ScreenMenuScript::Positioning positioning,
                  const std::vector<Choice>& choices) {
    std::vector<std::string> texts;
    std::vector<ScreenMenuScript::OptionEvent> actions;
    // Texts and actions grow in step, so the option at an index runs the action at the same index.
    for (const Choice& choice : choices) {
        texts.push_back(Strings::Sanitize(Strings::SantizationKind::menus, Translation::Get(choice.key)));
        actions.emplace_back(choice.action);
    }
    // Three choices give 2, the index of the last. The list needs at least one entry, as an empty
    // one gives -1.
    const int last = static_cast<int>(choices.size()) - 1;
    ScreenMenuScript::Open(true, true, last, positioning, Translation::Get(titleKey), texts, std::move(actions));
}

void RewritePrompt(GuideType type) {
    PromptGuideScript::ResetGuide();
    PromptGuideScript::SetGuideType(type);
}

void Flash(Color color, float alpha, float decaySpeed, float distance) {
    // The game camera must exist by now, as its `myCamera` is read here.
    FlashScreen::SpawnCamera(color, alpha, decaySpeed, CameraGame::firstInstance->myCamera, distance);
}

void Save(SaveReason reason) {
    StartTask(Data::SaveGame(reason));
}

void Attempt(void (*step)(), std::string_view complaint) {
    try {
        step();
    } catch (const std::exception& error) {
        // `typeid` on the reference gives the type that was really thrown, not `std::exception`.
        const std::string report =
            fmt::format("{}{}\nMESSAGE: {}\nSTACK TRACE: unavailable", complaint, typeid(error).name(), error.what());
        Log::Error(report);
        ConsolePrompt::LogError(report);
    }
}

void ShowCursor(bool shown) {
    VirtualCursors::CursorDesiredVisibilitySet(GameplayMaster::PLAYER_INDEX, shown);
}

void Vibrate(float force) {
    Controls::VibrationSet_PreferMax(GameplayMaster::PLAYER_INDEX, force);
}

} // namespace Staging
