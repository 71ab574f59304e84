// What the game master watches for while the player walks the room: above all, a debt that can no longer be paid.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "room/ATMScript.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "ui/DialogueScript.h"

using namespace Staging;

namespace {

constexpr float kSecondsPerCount = 2;

void ShowCompletedSkeleton() {
    GameplayData::SkeletonIsCompletedSet();
    GameplayMaster::SetGamePhase(GamePhase::cutscene);
    CameraTo(Place::SlotFromTop);
    Sound::Play("SoundSkeletonImpact");
    SayOneOf("DIALOGUE_SKELETON_COMPLETED_ALT_", 3);
}

/// From 0 at the start of the countdown to 1 at zero.
float DreadAt(int count) {
    return static_cast<float>(GameplayMaster::DEATH_COUNTDOWN_RESET - count) / GameplayMaster::DEATH_COUNTDOWN_RESET;
}

// Runs on each frame of the countdown, before ShowCount can run, so on the frame where a count
// falls ShowCount's full aberration replaces the half set here.
void ShowDread(int count) {
    const float dread = DreadAt(count);
    CameraGame::Shake(2 * dread);
    CameraGame::ChromaticAberrationIntensitySet(0.5f * dread);
    if (CameraController::GetPositionKind() == Place::Free)
        CameraGame::FieldOfViewExtraSet("DCD", 20 * dread);
}

// Gets the count after it was lowered, so the last call has -1: the flash is at full strength and
// no alarm sounds.
void ShowCount(int count) {
    const bool isFinal = count < 0;
    Flash(Color::red, isFinal ? 1 : 0.75f * DreadAt(count), 1, 1);
    CameraGame::ChromaticAberrationIntensitySet(DreadAt(count));
    if (!isFinal)
        Sound::Play("SoundDeathCountdownAlarm");
}

} // namespace

// A false argument drops its check. Debt 100 with 30 deposited leaves 70 to pay: coins 50 plus
// interest 20 suffice, while 49 plus 20 count as death.
bool GameplayMaster::IsDeathCondition(bool considerCoins, bool considerRounds) {
    if (considerRounds && GameplayData::RoundsLeftToDeadline() > 0)
        return false;
    return !considerCoins || GameplayData::CoinsGet() + GameplayData::InterestEarnedGet() <
                                 GameplayData::DebtGet() - GameplayData::DepositGet();
}

// Most steps return, so a frame handles one event at a time. While a dialogue, charm animation or
// debt cutscene runs, nothing below is reached and the countdown timer stands still.
void GameplayMaster::PreparationPhaseBehaviour() {
    if (DialogueScript::IsEnabled() || PowerupTriggerAnimController::HasAnimations() ||
        ATMScript::DebtClearCutsceneIsPlaying())
        return;
    if (!GameplayData::SkeletonIsCompletedGet() && GameplayData::CanGetSkeletonKey())
        return ShowCompletedSkeleton();
    // The exchange clears the booking as it reads it, so one booking shows the dialogue once.
    if (std::exchange(unlockPowerupFirstTimeDialogueBooked, false))
        return DialogueScript::SetDialogue(false, "DIALOGUE_POWERUP_UNLOCK_FIRST_TIME");

    const bool dying = IsDeathCondition(true, true);
    // Once started, the countdown goes on even if the debt becomes payable again; it takes a
    // request to call it off.
    if (!dying && !deathCountDownStarted) {
        // A stale request must not survive here, or it would swallow the start of a later
        // countdown.
        deathCountDownResetRequest = false;
        return UnlockableCountinuousChecks_Update();
    }
    // A request with no countdown left to stop is dropped, and the frame goes on.
    if (std::exchange(deathCountDownResetRequest, false)) {
        if (deathCountDownStarted)
            return CallOffCountdown();
    } else if (!deathCountDownStarted) {
        return StartCountdown();
    } else if (!RunCountdown()) {
        return;
    }
    // While the player is dying, the unlock checks pause during the last count, zero.
    if (!dying || deathCountDown >= 1)
        UnlockableCountinuousChecks_Update();
}

void GameplayMaster::UnlockableCountinuousChecks_Update() {
    constexpr std::pair<int, PowerupIdentifier> kUnlockedByCapacity[] = {
        {8, PowerupIdentifier::Hole_Circle}, {9, PowerupIdentifier::Hole_Romboid}, {10, PowerupIdentifier::Hole_Cross}};

    const int capacity = GameplayData::MaxEquippablePowerupsGet(true);
    // Stores the new capacity while comparing the old one, so the unlocks run only when it
    // changes. A jump from 7 to 9 still unlocks both the circle and the romboid.
    if (std::exchange(_unlockableContinuousCheck_MaxEquippablePowerups, capacity) == capacity)
        return;
    for (const auto& [needed, charm] : kUnlockedByCapacity)
        if (capacity >= needed)
            PowerupScript::Unlock(charm);
}

void GameplayMaster::StartCountdown() {
    deathCountDownStarted = true;
    CameraController::HeartbeatPlay_Default();
    DialogueScript::NextIsLegalDuringDeathCooldown();
    SayOneOf("DIALOGUE_DEATH_TIME_ALT_", 5);
    DialogueScript::SetAutoClose(DEATH_DIALOGUES_SELF_CLOSE_TIME_SHORT);
    DialogueScript::SetDialogueInputDelay(2);

    Flash(Color::red, 0.25f, 0.5f);
    CameraGame::Shake(0.5f);
    CameraGame::ChromaticAberrationIntensitySet(1);
    Sound::Play(kDeathAmbience);
    CameraTo(Place::ATMStraight, kFromRest);
    SetGamePhase(GamePhase::cutscene);
}

// Returns false only on the frame where the count drops below zero and death is tried.
bool GameplayMaster::RunCountdown() {
    deathCountDownTimer -= Tick::Time();
    ShowDread(deathCountDown);
    if (deathCountDownTimer > 0)
        return true;

    // Adding rather than assigning keeps the overshoot: a timer at -0.1 becomes 1.9, so slow
    // frames don't stretch the countdown.
    deathCountDownTimer += kSecondsPerCount;
    ShowCount(--deathCountDown);
    // Zero is a full count of its own; death waits until it has run out too.
    if (deathCountDown >= 0)
        return true;

    deathCountDown = 0;
    const bool died = DieTry(DeathStep::lookAtAtm, true);
    // If death was refused, the ambience stops and a fresh countdown can start. If the player
    // died, the ambience plays on.
    _DeathCountdownReset(!died);
    if (died)
        Sound::Play("SoundDeathBell");
    return false;
}

void GameplayMaster::DeathCountdownResetRequest() {
    if (DeathCountdownHasStarted())
        instance->deathCountDownResetRequest = true;
}

// Clears the started flag, so if the debt still can't be paid, a new countdown begins once this
// dialogue is closed.
void GameplayMaster::CallOffCountdown() {
    _DeathCountdownReset(true);
    Sound::Play("SoundDeathCountdownReset");
    Flash(Color::yellow, 0.5f, 2);
    DialogueScript::NextIsLegalDuringDeathCooldown();
    SayOneOf("DIALOGUE_DEATH_COUNTDOWN_RESET_ALT_", 3);
    DialogueScript::SetDialogueInputDelay(1.5f);
}

void GameplayMaster::_DeathCountdownReset(bool stopAmbience) {
    deathCountDownStarted = false;
    deathCountDownResetRequest = false;
    deathCountDown = DEATH_COUNTDOWN_RESET;
    // With the timer at zero, the first count falls on the first frame that RunCountdown runs.
    deathCountDownTimer = 0;
    if (stopAmbience)
        Sound::Stop(kDeathAmbience);
}
