// The drawers' locks, and the key that turns in one with its question.

#include "engine/render/MeshRenderer.h"
#include "framework/ClassExtensions.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformAPI.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/PromptGuideScript.h"

namespace {

// Local z of a key fully in its lock. KeyRoutine slides from KEY_OUT_Z_POS down to this, and
// KeysInit places the keys of unlocked drawers here at once.
constexpr float KEY_INSERTED_Z_POS = 0.7f;
constexpr float KEY_OUT_Z_POS = 1.75f;
constexpr float KEY_ANIM_LERP_SPEED = 10;
constexpr float kUnturnedAngle = -90;
// KeyRoutine adds this reason, and either it or AnswerRoutine removes it again, so all of them
// must use the same tag.
constexpr std::string_view DISABLE_CAMERA_REASON_DRAWER_UNLOCK = "drwrUn";

// KeyRoutine asks this twice, before taking the camera and after the key has turned, because the
// phase can change while it waits.
bool RunIsEnding() {
    const GamePhase phase = GameplayMaster::GetGamePhase();
    return GameplayMaster::DeathCountdownHasStarted() || phase == GamePhase::death ||
           phase == GamePhase::endingWithoutDeath;
}

bool GameSlotIsReady() {
    if (!PlatformAPI::IsInitialized())
        return false;
    // Reported only once the platform is initialized. Before that, the early return gives a quiet
    // false.
    if (!Data::game())
        Log::Error("DrawersScript: GetDrawersUnlockedNum: Data.game is null");
    return Data::game() != nullptr;
}

/// Eases one coordinate of a key, and snaps it to its end once it is within `near`.
Routine Ease(Ref<Transform> key, float (*set)(Transform*, float), float from, float to, float near) {
    float value = from;
    // Each step is a share of what is left, so the value closes in without quite arriving. `near`
    // ends the loop, and the last set lands exactly on the end.
    while (std::abs(to - value) > near) {
        // With a frame of 0.02 s the share is 0.02 * 10 = 0.2, so a key at 1.75 bound for 0.7 goes
        // to 1.54, then to 1.372.
        value += (to - value) * Tick::Time() * KEY_ANIM_LERP_SPEED;
        set(key, value);
        co_await NextFrame();
    }
    set(key, to);
}

} // namespace

bool DrawersScript::IsInConditionToUnlock() {
    return RewardBoxScript::IsDrawerKey(RewardBoxScript::GetRewardKind()) && RewardBoxScript::PlayerHoldsPrize();
}

// Sets the flag and nothing more. The next UpdateKeys finds the key object still inactive and
// starts its animation. An index outside the four drawers makes at() throw.
void DrawersScript::Unlock(int index) {
    if (Exists("Unlock"))
        instance->drawerIsUnlocked.at(index) = true;
}

void DrawersScript::LockAll() {
    if (!Exists("LockAll"))
        return;
    for (int index = 0; index < MAX_DRAWERS; ++index) {
        // Emptied without the charm's throw-away effects, which EmptyQuietly switches off around
        // the call.
        EmptyQuietly(index);
        instance->drawerIsUnlocked[index] = false;
    }
    // One save after the loop, so that it covers all the drawers together.
    StartTask(Data::SaveGame(Data::GameSavingReason::debug));
}

bool DrawersScript::IsDrawerUnlocked(int index) {
    return Exists("IsDrawerUnlocked") && instance->drawerIsUnlocked.at(index);
}

// Counts in the saved game's data, not in the room, and gives 0 while no game slot is ready.
int DrawersScript::GetDrawersUnlockedNum() {
    return GameSlotIsReady() ? static_cast<int>(std::ranges::count(Data::game()->drawersUnlocked, true)) : 0;
}

int DrawersScript::GetDrawersUnlockedNum_Local() {
    if (!GameSlotIsReady() || !instance)
        return 0;
    return static_cast<int>(std::ranges::count(instance->drawerIsUnlocked, true));
}

// Stays true through the question and its answer too, because KeyRoutine does not finish before
// they do.
bool DrawersScript::IsKeyAnimationPlaying() {
    return instance && std::ranges::any_of(instance->keyRoutines, &RoutineHandle::IsRunning);
}

// Puts the keys straight into their final state. Activating those of unlocked drawers here keeps
// UpdateKeys from taking them for newly unlocked ones and playing the animation.
void DrawersScript::KeysInit() {
    for (int index = 0; index < MAX_DRAWERS; ++index) {
        const bool unlocked = drawerIsUnlocked[index];
        SetLocalXAngle(keyTransforms[index], unlocked ? 0 : kUnturnedAngle);
        SetLocalZ(keyTransforms[index], unlocked ? KEY_INSERTED_Z_POS : KEY_OUT_Z_POS);
        keyTransforms[index]->gameObject->SetActive(unlocked);
    }
}

void DrawersScript::UpdateKeys() {
    const bool anyOpen = IsAnyDrawerOpened();
    for (int index = 0; index < MAX_DRAWERS; ++index) {
        GameObject& key = *keyTransforms[index]->gameObject;
        // An unlocked drawer with an inactive key has just been unlocked. The test has to come
        // before SetActive below, which makes the two agree and so lets the animation start once
        // per unlocking.
        if (drawerIsUnlocked[index] && !key.IsActiveSelf())
            KeyAnimationStart(index);
        key.SetActive(drawerIsUnlocked[index]);
        // Open drawers hide the keys through their renderers. Deactivating the objects instead
        // would make the test above start the animations again.
        keyMeshRenderers[index]->SetEnabled(!anyOpen);
    }
}

void DrawersScript::KeyAnimationStart(int keyIndex) {
    if (!keyRoutines[keyIndex].IsRunning())
        keyRoutines[keyIndex] = StartRoutine(KeyRoutine(keyTransforms[keyIndex]));
}

Routine DrawersScript::KeyRoutine(Ref<Transform> key) {
    if (!RunIsEnding())
        CameraController::DisableReason_Add(DISABLE_CAMERA_REASON_DRAWER_UNLOCK);
    // The object may still show where an earlier turn left it, so the angle is reset before the
    // key slides in.
    SetLocalXAngle(key, kUnturnedAngle);
    co_await Ease(key, SetLocalZ, KEY_OUT_Z_POS, KEY_INSERTED_Z_POS, 0.1f);
    Sound::Play3D("SoundDrawerKeyEnter", key->Position(), 10);
    co_await Seconds(0.25f);
    Sound::Play3D("SoundDrawerKeyTurn", key->Position(), 10);
    co_await Ease(key, SetLocalXAngle, kUnturnedAngle, 0, 1);

    if (RunIsEnding()) {
        // The end may have begun while the key turned, and the fall needs the camera.
        CameraController::DisableReason_Remove(DISABLE_CAMERA_REASON_DRAWER_UNLOCK);
        co_return;
    }
    co_await Seconds(0.25f);
    DialogueScript::SetQuestionDialogue(
        false, [this] { KeyAnimationAnswer_EndYes(); }, [this] { KeyAnimationAnswer_EndNo(); },
        "DIALOGUE_DRAWER_UNLOCK_END_QUESTION");
    DialogueScript::SetDialogueInputDelay(0.5f);
    // Keeps this routine running until the dialogue is closed and the answer has played out, which
    // is what IsKeyAnimationPlaying reports.
    co_await While([this] { return DialogueScript::IsEnabled() || answerRoutine.IsRunning(); });
}

// Ends what KeyRoutine began: it closes the question, shows the reply, asks for death when `die`
// is set, and lets go of the camera.
Routine DrawersScript::AnswerRoutine(bool die) {
    DialogueScript::Close();
    PromptGuideScript::ForceClose(true);
    DiegeticMenuController::ActiveMenu()->SetDelay(0.6f);
    co_await Seconds(0.5f);

    if (die) {
        Sound::Play("SoundTensionViolinLong");
        DialogueScript::SetDialogue(false, "DIALOGUE_DRAWER_UNLOCK_END_ANSWER_TO_YES");
        DialogueScript::SetAutoProgress(5);
    } else {
        DialogueScript::SetDialogue(false, "DIALOGUE_DRAWER_UNLOCK_END_ANSWER_TO_NO");
    }
    // Waits for the reply to be closed, by the player or, when `die` is set, by the auto progress,
    // before anything else happens.
    co_await While(DialogueScript::IsEnabled);
    if (die)
        GameplayMaster::DieTry(GameplayMaster::DeathStep::lookAtTrapdoor, false);
    // Reached with either answer, since KeyRoutine leaves its camera reason in place when it asks
    // the question.
    CameraController::DisableReason_Remove(DISABLE_CAMERA_REASON_DRAWER_UNLOCK);
}
