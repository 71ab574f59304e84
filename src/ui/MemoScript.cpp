/*
 * Shows one notice at a time: SetMessage fills and sizes the box and starts its timer, and Update
 * hides it when time runs out or a dialogue or the toy phone opens.
 */
#include "ui/MemoScript.h"

#include "framework/Tick.h"
#include "phone/ToyPhoneUIScript.h"
#include "run/GameplayData.h"
#include "ui/DialogueScript.h"
#include "ui/Habits.h"
#include "ui/Strings.h"

void MemoScript::Awake() {
    instance = this;
    Close(true);
}

// Needs an instance. A new message replaces the old one and restarts the time; a value without a
// branch here keeps the previous text.
void MemoScript::SetMessage(Message message, float time) {
    Text& text = *instance->memoText;
    if (message == Message::inputsMove) {
        text.text = Strings::UiText("MEMO_TEXT_MOVEMENT_INPUT");
    } else if (message == Message::roundsLeft) {
        const char* key = GameplayData::RoundsLeftToDeadline() == 1 ? "MEMO_TEXT_ROUND_LEFT" : "MEMO_TEXT_ROUNDS_LEFT";
        text.text = Strings::UiText(key) + " " + Strings::TEXT_SPRITE_SKULL_WHITE_32;
    }
    instance->backImage->rectTransform->SetSizeDelta(Habits::BoxSizeFor(text));
    instance->lifeTimer = time;
    instance->holder->SetActive(true);
}

void MemoScript::Close(bool forceClose) {
    if (instance && (forceClose || IsEnabled()))
        instance->holder->SetActive(false);
}

void MemoScript::Update() {
    // While the game isn't running, the notice keeps its remaining time.
    if (!Tick::IsGameRunning() || !IsEnabled())
        return;
    lifeTimer -= Tick::Time();
    if (lifeTimer <= 0 || DialogueScript::IsEnabled() || ToyPhoneUIScript::IsEnabled())
        Close(false);
}
