// The ways out of the room: through the trapdoor, through the door, and by quitting.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Application.h"
#include "framework/CameraGame.h"
#include "framework/FlashScreen.h"
#include "framework/Level.h"
#include "framework/Master.h"
#include "framework/Music.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "phone/PhoneUiScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/ATMScript.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "room/MagazineUiScript.h"
#include "room/TrapdoorScript.h"
#include "room/WCScript.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "ui/DialogueScript.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/LoadingScreenNotifications.h"
#include "ui/MainMenuScript.h"
#include "ui/StatsScript.h"

using namespace Staging;

namespace {

constexpr std::string_view kViolin = "SoundTensionViolinLong";
constexpr std::string_view kWind = "SoundTrapdoorFallingWind";
constexpr float kGlowSeconds = 4;

// Leaves no menu, question or phone open, since a screen left open would stay over the death
// scene, and an enabled dialogue would stop DeathPhaseBehaviour at its first line.
void CloseEveryScreen() {
    ScreenMenuScript::ForceClose_Death();
    DialogueScript::Close();
    PowerupScript::ForceCloseInspection_Death();
    PhoneUiScript::ForceClose_Death();
    ToyPhoneUIScript::ForceClose_Death();
    MainMenuScript::ForceClose_Death();
    MagazineUiScript::ForceClose_Death();
    WCScript::ForceClose_Death();
}

// A demo books its call to action whatever the run did. Otherwise only a victory death sets a
// message: four or more unlocked drawers pick the first text, three or fewer the second.
void PrepareLoadingScreen() {
    if (Master::IsDemo())
        LoadingScreenCallToAction::BookCallToAction();
    else if (GameplayData::IsInVictoryDeathCondition())
        LoadingScreenNotifications::SetNotification(DrawersScript::GetDrawersUnlockedNum_Local() > 3
                                                        ? "LOADING_NOTIFICATION_WILL_YOU_EVER_GET_OUT"
                                                        : "LOADING_NOTIFICATION_THE_GAME_LASTS_LONGER");
}

// The death is counted after the reset, so that the count belongs to the state that gets saved.
// When the game is being reset the slot is deleted instead, in a task that RestartAfterDeath waits
// for.
void RecordDeath() {
    GameData& game = *Data::game();
    game.GameplayDataReset(true);
    game.deathsDone = SaturatingAdd(game.deathsDone, 1);
    if (GameplayMaster::GameIsResetting())
        StartTask(Data::DeleteGameData(Data::GameDataIndex()));
    else
        Save(SaveReason::death);
}

void RecordEscape() {
    Data::game()->GameplayDataReset(true);
    Data::game()->gotOutOnce = true;
    Save(SaveReason::endingWithoutDeath);
}

} // namespace

// Answers true if the death phase is running on return, and false only when a last-chance listener
// has lifted the death condition. Without listeners, or with the callback switched off, the
// condition is not tested here, so the caller must have done so.
bool GameplayMaster::DieTry(DeathStep initialDeathStep, bool callLastChanceCallback) {
    if (callLastChanceCallback && !instance->onDeathLastChance.IsEmpty()) {
        instance->onDeathLastChance.Raise();
        if (!IsDeathCondition(true, true))
            return false;
    }
    // A repeated call must not rewind the step or count the same death twice.
    if (GetGamePhase() == GamePhase::death)
        return true;

    instance->deathStep = initialDeathStep;
    ++deathsNumSinceStartup;
    SetGamePhase(GamePhase::death);
    ATMScript::instance->skullPicture->SetActive(true);
    CloseEveryScreen();
    // Last, because a closing screen or question gives back the pointer it found, as when Restart is answered.
    ShowCursor(false);
    return true;
}

// The step runs in the first update that finds the timer at zero or below.
void GameplayMaster::GoToDeathStep(DeathStep step, float wait) {
    deathStep = step;
    deathStepTimer = wait;
}

void GameplayMaster::DeathPhaseBehaviour() {
    if (DialogueScript::IsEnabled() || PowerupTriggerAnimController::HasAnimations())
        return;
    deathStepTimer -= Tick::Time();
    if (deathStepTimer > 0)
        return;
    // Reached only once the wait is over, so the repeated shake belongs to the steps that poll,
    // and it ends when HitTheBottom stops the ambience.
    if (Sound::IsPlaying(kDeathAmbience))
        CameraGame::Shake(2);

    switch (deathStep) {
    case DeathStep::lookAtAtm:
        CameraTo(Place::ATMStraight);
        Sound::Play(kViolin);
        return GoToDeathStep(DeathStep::lookAtTrapdoor, 3);
    case DeathStep::lookAtTrapdoor:
        CameraTo(Place::TrapDoor);
        Music::StopAll();
        TrapdoorScript::SetAnimation(TrapdoorScript::AnimationKind::Shake);
        return GoToDeathStep(DeathStep::startFalling, 0.5f);
    case DeathStep::startFalling:
        CameraTo(Place::Falling);
        TrapdoorScript::SetAnimation(TrapdoorScript::AnimationKind::Open);
        CameraGame::Shake(2);
        Sound::Play(kWind);
        return GoToDeathStep(DeathStep::falling);
    // Leaves step and timer alone until the camera has finished its fall, so the next update comes
    // straight back here.
    case DeathStep::falling:
        if (CameraController::DeathFallDone())
            HitTheBottom();
        return;
    case DeathStep::done: return RestartAfterDeath();
    }
    Log::Error("DeathStep not handled: {}", deathStep);
}

void GameplayMaster::HitTheBottom() {
    Flash({0.75f, 0, 0}, 1, 10);
    for (std::string_view sound : {kWind, kViolin, kDeathAmbience})
        Sound::Stop(sound);
    Sound::Play("SoundTrapdoorDeathHit");
    CameraController::HeartbeatPlay_Slow();
    Vibrate(1);
    StatsScript::Open(StatsScript::ShowKind::endDeath);
    GoToDeathStep(DeathStep::done);
}

// Runs again on each update until the statistics are closed and the storage is idle.
void GameplayMaster::RestartAfterDeath() {
    if (StatsScript::IsEnabled())
        return;
    // The message depends on the run's data, so it has to be chosen before RecordDeath resets
    // them.
    PrepareLoadingScreen();
    // The exchange lets only the first pass record; otherwise each update spent waiting for the
    // save would count another death.
    if (!std::exchange(deathSaved, true))
        RecordDeath();
    // A deletion that finished later would wipe the next run.
    if (PlatformDataMaster::IsSaving() || PlatformDataMaster::IsDeleting())
        return;
    Sound::StopAll();
    Level::Restart(true);
}

void GameplayMaster::FCall_EndingWithoutDeathSet() {
    instance->_DeathCountdownReset(true);
    Flash(Color::black, 1, 4);
    CameraController::SetPosition(Place::doorEndingScene, true, kSteady);
    // Matches the zero nearness with which GrowEndingGlow starts, so the glow does not jump in its
    // first frame.
    instance->endingGlow->SetLocalScale(Vec3(0));
    SetGamePhase(GamePhase::endingWithoutDeath);
}

void GameplayMaster::GoToEndingStep(EndingWithoutDeath_Phase step, float wait) {
    endingWithoutDeath_Phase = step;
    endingWithoutDeath_PhaseDelay = wait;
}

void GameplayMaster::EndingWithoutDeathPhaseBehaviour() {
    if (DialogueScript::IsEnabled())
        return;
    endingWithoutDeath_PhaseDelay -= Tick::Time();
    if (endingWithoutDeath_PhaseDelay > 0)
        return;

    switch (endingWithoutDeath_Phase) {
    case EndingWithoutDeath_Phase::begin:
        if (FlashScreen::instanceLast)
            return;
        // The sound's delay equals the wait before the next step, so the sweep starts as the glow
        // begins to grow.
        Sound::PlayDelayed("SoundSweep1SlowStart", 2);
        return GoToEndingStep(EndingWithoutDeath_Phase::glow, 2);
    case EndingWithoutDeath_Phase::glow: return GrowEndingGlow();
    case EndingWithoutDeath_Phase::stats:
        if (StatsScript::IsEnabled())
            return;
        // The step changes right after this, so the escape is recorded once, and FadeEndingGlow
        // then waits for the save.
        RecordEscape();
        return GoToEndingStep(EndingWithoutDeath_Phase::done, 1);
    case EndingWithoutDeath_Phase::done: return FadeEndingGlow();
    }
    Log::Error("EndingWithoutDeath_Phase not handled: {}", endingWithoutDeath_Phase);
}

// The fourth power keeps the glow far away for long and then rushes it in. Halfway, after 2
// seconds, nearness is 0.0625 and the shake about 0.34; at the end they are 1 and 4. Vibration
// follows the plain time instead.
void GameplayMaster::GrowEndingGlow() {
    glowLerpTime = std::min(glowLerpTime + Tick::Time() / kGlowSeconds, 1.0f);
    const float nearness = std::pow(glowLerpTime, 4.0f);
    endingGlow->SetPosition(glm::mix(endingGlowBegin->Position(), endingGlowTarget->Position(), nearness));
    endingGlow->SetLocalScale(Vec3(nearness));
    CameraGame::Shake(3.9f * nearness + 0.1f);
    CameraGame::ChromaticAberrationIntensitySet(nearness);
    Vibrate(glowLerpTime);
    if (glowLerpTime < 1)
        return;

    CameraGame::BloomIntensitySet(50);
    CameraGame::BloomIntensityDecaySpeedSet(50);
    StatsScript::Open(StatsScript::ShowKind::endAlive);
    GoToEndingStep(EndingWithoutDeath_Phase::stats);
}

void GameplayMaster::FadeEndingGlow() {
    endingParticles->SetActive(false);
    // One sprite can speak for the whole list because they all get the same colour. The clamp lets
    // alpha reach exactly 0, which opens the way to the restart.
    if (endingGlowSprites.front()->color.a > 0) {
        endingGlowColor.a = std::max(endingGlowColor.a - Tick::Time(), 0.0f);
        for (SpriteRenderer* sprite : endingGlowSprites)
            sprite->color = endingGlowColor;
    } else if (!PlatformDataMaster::IsSaving()) {
        Level::Restart(true);
    }
}

void GameplayMaster::ClosingGamePhaseBehaviour() {
    if (!PlatformDataMaster::IsSaving())
        Application::Quit();
}
