/*
 * Runs the way from a black screen into the room as a chain of coroutines, each awaited by the one
 * before. FadeIntro starts IntroAndTitleScreen, which plays the title, offers the run menu if
 * there is a run to continue, and then fades the room in. The menu's callbacks give their answer
 * through requestedNewSessionReset, which is read once the menu has closed. Camera moves happen
 * while fadeImage is opaque, so the player does not see them jump.
 */
#include "charms/PowerupScript.h"
#include "engine/touch/Touch.h"
#include "framework/Level.h"
#include "framework/Master.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "mobile/MobileTouchPanel.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/GeneralUiScript.h"
#include "ui/Habits.h"
#include "ui/ScreenMenuScript.h"
#include "ui/Strings.h"

namespace {

// In alpha per second.
constexpr float TITLE_SCREEN_FADE_IN_SPEED = 0.5f;
// A full fade takes one second at this speed and two seconds at 0.5.
constexpr float TITLE_SCREEN_FADE_OUT_SPEED = 1;
constexpr float FADE_IN_SPEED = 0.5f;

constexpr float kBlinkTime = 0.5f;

} // namespace

void GeneralUiScript::FadeIntro() {
    ShowTitleScreen(false);
    TranslateText();
    StartRoutine(IntroAndTitleScreen());
}

void GeneralUiScript::TranslateText() {
    developerLetterText->text = Translation::Get(Habits::IsReleased() ? "INTRO_DEVELOPER_LETTER_POST_RELEASE"
                                                                      : "INTRO_DEVELOPER_LETTER_DURING_DEVELOPMENT");
    developerLetterPrompt->text = Translation::Get("MENU_OPTION_CONTINUE") + " " +
                                  Controls::MapGetLastPrompt_TextSprite(0, InputAction::menuSelect, false, 0);
    textTitleStart->text = Strings::UiText("MENU_OPTION_START_PROMPT");
}

void GeneralUiScript::ShowTitleScreen(bool shown) {
    titleScreenRectTransform->gameObject->SetActive(shown);
    // The touch panel opens and closes together with the title. Where there is none, this step is
    // skipped.
    if (MobileTouchPanel* panel = Habits::TouchPanel())
        shown ? panel->OpenTitlePanelCanvas() : panel->CloseTitlePanelCanvas();
}

Routine GeneralUiScript::IntroAndTitleScreen() {
    // Read before the first wait, so that it tells how the session began. A run that is still new
    // has nothing to continue and gets no menu.
    const bool hasOldSession = !GameplayMaster::IsNewGame_AndIntroHasNotFinished();
    fadeImage->color.a = 1;

    // After a death, or after a new run was asked for, the title and the menu are passed over and
    // the room fades in directly.
    if (!GameplayMaster::HasDiedOnce() && !requestedNewSessionReset) {
        co_await TitleScreen();
        if (hasOldSession)
            co_await RunMenu();
        // The data is reset before the level restarts, so that the level starts from a fresh run.
        // Leaving here keeps the flag set, which makes the next pass skip the title; that pass
        // clears it.
        if (requestedNewSessionReset) {
            Data::game()->GameplayDataReset(true);
            Level::Restart(false);
            co_return;
        }
    }

    ShowTitleScreen(false);
    requestedNewSessionReset = false;
    CameraController::SetPosition(CameraPositionKind::Free, true, 1);
    // After a death the speed is 0.5 * 2 = 1, so the fade takes one second instead of two.
    co_await FadeTo(0, FADE_IN_SPEED * (GameplayMaster::HasDiedOnce() ? 2.0f : 1.0f));
    fadedIn = true;
}

Routine GeneralUiScript::TitleScreen() {
    titleScreenShowing = true;
    co_await NextFrame();
    CameraController::SetPosition(CameraPositionKind::RoomTopView, true, 1);
    if (Master::IsDemo() && Master::instance->DEMO_HAS_DEVELOPER_LETTER)
        co_await DeveloperLetter();

    ShowTitleScreen(true);
    Sound::Play("SoundTitleImpact");
    co_await FadeTo(0, TITLE_SCREEN_FADE_IN_SPEED);

    co_await Until([] { return Touch::ButtonDown("StartBtn"); });
    Sound::Play_Unpausable("SoundMenuStart");
    Habits::Vibrate();
    // Counts down in frame time, so the blinking lasts half a second at any frame rate. A sine is
    // above -0.5 for two thirds of its cycle, so the prompt is shown longer than it is hidden.
    for (float left = kBlinkTime; left > 0; left -= Tick::Time()) {
        textTitleStart->SetEnabled(Util::AngleSin(1440 * Tick::PassedTime()) > -0.5f);
        co_await NextFrame();
    }
    // The blinking can stop in either state, so the prompt is hidden for certain before the fade.
    textTitleStart->SetEnabled(false);

    co_await FadeTo(1, TITLE_SCREEN_FADE_OUT_SPEED);
    titleScreenShowing = false;
}

Routine GeneralUiScript::DeveloperLetter() {
    developerLetterHolder->SetActive(true);
    Sound::Play("SoundMenuPopUp");
    // The button is not looked at until the delay is over, so a press made just as the letter pops
    // up does not close it at once.
    co_await Seconds(Habits::INPUT_DELAY);
    co_await Until([] { return Habits::Pressed(InputAction::menuSelect); });
    Sound::Play("SoundMenuSelect");
    developerLetterHolder->SetActive(false);
}

Routine GeneralUiScript::RunMenu() {
    const auto option = [](std::string_view key) {
        return Strings::Sanitize(Strings::SantizationKind::menus, Translation::Get(key));
    };
    ShowTitleScreen(false);
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
    // Options and callbacks are matched by position, so both lists must keep the same order.
    ScreenMenuScript::Open(true, true, -1, ScreenMenuScript::Positioning::center,
                           Translation::Get("SCREEN_MENU_TITLE_RUN"),
                           {option("SCREEN_MENU_OPTION_CONTINUE"), option("SCREEN_MENU_OPTION_NEW_RUN")},
                           {IntroMenuContinue, IntroMenuNewGame});
    Sound::Play("SoundMenuPopUp");
    co_await While(ScreenMenuScript::IsEnabled);
}

// Returns without waiting a frame if the alpha is already reached. The exact comparison relies on
// MoveTowards stopping on the target instead of passing it. The speed must be above zero, or the
// loop never ends.
Routine GeneralUiScript::FadeTo(float alpha, float speed) {
    float& now = fadeImage->color.a;
    while (now != alpha) {
        now = MoveTowards(now, alpha, speed * Tick::Time());
        co_await NextFrame();
    }
}

// A returning player who has deposited, or bought a charm, needs no reminder to.
void GeneralUiScript::IntroMenuContinue() {
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
    if (GameplayData::HasDepositedSomething())
        GameplayMaster::FailsafeOverDeposit_SetTriggered();
    if (!PowerupScript::list_EquippedNormal.empty())
        GameplayMaster::FailsafeCharms_SetTriggered();
}

// Only leaves a note: IntroAndTitleScreen resets the data after the menu has closed.
void GeneralUiScript::IntroMenuNewGame() {
    requestedNewSessionReset = true;
}
