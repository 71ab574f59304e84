#pragma once

#include "framework/Prelude.h"
#include "slot/SlotMachineScript.h"

#include <string>

namespace engine {
struct FontMaterial;
class RawImage;
class RectTransform;
class Text;
} // namespace engine

/// What the machine's window shows besides the reels: its title, scores and notices.
class SlotScreen : public Component {
public:
    /// Shows a pattern's score above a place on the reels, kept inside the window.
    void ScoreTextShow(std::string text, Vec3 position, float scale);
    void ScoreTextDestroy();

    /// Shows the total of a spin for a second.
    void SpinWinSetText(const BigInt& coins);
    void SpinWinText_StopIfAny();
    bool IsSpinWinTextPlaying() const { return spinWinRoutine.IsRunning(); }

    void NoMoreSpinsShow();
    Routine NoMoreSpinsFlicker();
    void NoMoreSpinsHide();

    /// The frame's step, called by the machine.
    void Step(SlotMachineScript::State state);

    Ref<GameObject> gameUiHolder;
    Ref<GameObject> screenCollider;
    Ref<RawImage> titleScreenRawImage;
    /// The text lies on the plate, which is cut to its size.
    Ref<RectTransform> scorePlate;
    Ref<Text> scoreText;
    Ref<GameObject> spinWinScreenHolder;
    Ref<Text> textSpinWin;
    Ref<GameObject> noMoreSpinsScreenHolder;
    Ref<Text> textNoMoreCoins;
    const FontMaterial* fontMaterial_ScoreYellow = nullptr;
    const FontMaterial* fontMaterial_ScoreOrange = nullptr;

private:
    Routine EndSpinWinText();
    void FlashScores();
    void UpdateTitle(SlotMachineScript::State state);

    float scoreTextFlashingTimer = 0;
    float titleScreenTimer = 0;
    RoutineHandle spinWinRoutine;
};
