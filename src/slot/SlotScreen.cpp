/*
 * Drives the title, scores and notices laid over the slot machine's window. Step advances the
 * two-colour flash that the score and the spin total share, then shows or hides the title and the
 * game's own holders by the machine's state. The score plate, the spin total and the notice are
 * switched by separate calls, and the spin total also takes itself down through a routine.
 */
#include "slot/SlotScreen.h"

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "framework/BounceScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "room/CameraController.h"
#include "ui/ScreenMenuScript.h"

using State = SlotMachineScript::State;

namespace {

constexpr Vec3 kScoreOffset{0, 0.75f, -10};
constexpr Vec2 kScorePadding{0.14f, 0};
constexpr Vec2 kScoreAreaMin{-1.1f, -0.5f}, kScoreAreaMax{1.1f, 0.9f};

/// Unlike std::clamp it takes a range that is empty, as it is for a text wider than the window.
float Limit(float value, float low, float high) {
    // With low 0.1 and high -0.1, a value of 0 gives 0.1 and one of 0.5 gives -0.1, where
    // std::clamp would be undefined.
    return value < low ? low : std::min(value, high);
}

bool BetMenuCoversTitle() {
    return ScreenMenuScript::IsEnabled() &&
           CameraController::GetPositionKind() == CameraController::PositionKind::SlotScreenCloseUp;
}

} // namespace

void SlotScreen::ScoreTextShow(std::string text, Vec3 position, float scale) {
    // The text goes in first, because the size measured next depends on it.
    scoreText->text = std::move(text);
    const Vec2 textSize = scoreText->PreferredSize() * scoreText->FitScale();
    scorePlate->gameObject->SetActive(true);
    scorePlate->SetSizeDelta(textSize + kScorePadding);
    scorePlate->transform->SetPosition(position + kScoreOffset);
    scorePlate->transform->SetLocalScale({scale, scale, 1});

    // The text is kept inside the window; its plate's margin may reach past it.
    const Vec2 low = kScoreAreaMin + textSize / 2.0f, high = kScoreAreaMax - textSize / 2.0f;
    // The plate was placed by its world position; reading it back as an anchored one gives the
    // coordinates in which the window's limits are set.
    const Vec2 wanted = scorePlate->AnchoredPosition();
    scorePlate->SetAnchoredPosition({Limit(wanted.x, low.x, high.x), Limit(wanted.y, low.y, high.y)});
}

void SlotScreen::ScoreTextDestroy() {
    scorePlate->gameObject->SetActive(false);
}

void SlotScreen::SpinWinSetText(const BigInt& coins) {
    // An earlier countdown has to end here, or it would take down the new total before its second
    // is over.
    SpinWinText_StopIfAny();
    spinWinScreenHolder->SetActive(true);
    textSpinWin->text = Translation::Get("SLOT_MAIN_TOTAL_SPIN_WIN") + "\n" + ToStringSmart(coins);
    SlotMachineScript::instance->PlaySound("SoundSlotMachineSpinWin");
    SlotMachineScript::instance->bounceScript->SetBounceScale(SlotMachineScript::BOUNCE_MEDIUM);
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_SLOT_FINALIZE);
    spinWinRoutine = StartRoutine(EndSpinWinText());
}

void SlotScreen::SpinWinText_StopIfAny() {
    spinWinRoutine.Stop();
    textSpinWin->text.clear();
    spinWinScreenHolder->SetActive(false);
    Sound::Stop("SoundSlotMachineSpinWin");
}

Routine SlotScreen::EndSpinWinText() {
    for (float left = 1; left > 0;) {
        // A paused game does not use up the second.
        if (Tick::IsGameRunning())
            left -= Tick::Time();
        co_await NextFrame();
    }
    SpinWinText_StopIfAny();
}

void SlotScreen::NoMoreSpinsShow() {
    textNoMoreCoins->text = Translation::Get("SLOT_MAIN_NO_MORE_SPINS");
    noMoreSpinsScreenHolder->SetActive(true);
}

Routine SlotScreen::NoMoreSpinsFlicker() {
    // An odd number of steps leaves the text enabled: on, off, on, off, on, with three beeps in
    // 1.25 seconds.
    for (int i = 0; i < 5; ++i) {
        const bool shown = i % 2 == 0;
        textNoMoreCoins->SetEnabled(shown);
        if (shown)
            Sound::Play("SoundBeepFlicker");
        co_await Seconds(shown ? 0.35f : 0.1f);
    }
}

void SlotScreen::NoMoreSpinsHide() {
    noMoreSpinsScreenHolder->SetActive(false);
}

void SlotScreen::Step(State state) {
    FlashScores();
    UpdateTitle(state);
    const bool playing = state == State::idle || state == State::spinning;
    gameUiHolder->SetActive(playing);
    screenCollider->SetActive(playing);
}

void SlotScreen::FlashScores() {
    // At 720 degrees a second each colour lasts a quarter of a second. Wrapping at 360 keeps the
    // angle small.
    scoreTextFlashingTimer = Repeat(scoreTextFlashingTimer + 720 * Tick::Time(), 360);
    scoreText->material = textSpinWin->material =
        Util::AngleSin(scoreTextFlashingTimer) > 0 ? fontMaterial_ScoreYellow : fontMaterial_ScoreOrange;
}

void SlotScreen::UpdateTitle(State state) {
    titleScreenTimer += Tick::Time();
    bool shown = false;
    float height = 0;
    if (state == State::bootingUp) {
        // The sine is at or below -0.75 for about 83 of 360 degrees, so the title drops out for
        // some 0.115 seconds in every half second.
        shown = Util::AngleSin(titleScreenTimer * 720) > -0.75f;
    } else if (state == State::off) {
        shown = !BetMenuCoversTitle();
        // A slow sway, 0.025 up and down, taking two seconds.
        height = Util::AngleSin(titleScreenTimer * 180) * 0.025f;
    }
    titleScreenRawImage->SetEnabled(shown);
    if (shown)
        titleScreenRawImage->rectTransform->SetAnchoredPosition({0, height});
}
