/*
 * Plays a timed toilet scene. StartAction replaces any scene under way with a new routine, which
 * moves the camera, runs a five second timer with its effects, and then cleans up and gives the
 * view back. ForceClose_Death raises a flag that ends the timer early.
 */
#include "room/WCScript.h"

#include "charms/PowerupScript.h"
#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/VirtualCursors.h"
#include "room/CameraController.h"

namespace {

constexpr float kDuration = 5;
/// The seconds left when the business begins, and when a second effort is made.
constexpr float kBegins = 4.5f, kSecondEffort = 3;

/// Empty names are silence, and an undefined jar is none.
struct Action {
    CameraPositionKind place;
    std::string_view sound, closingSound;
    PowerupIdentifier jar;
};

constexpr Action kPiss{CameraPositionKind::WcPiss, "SoundWcPiss2", "SoundWcZipUp", PowerupIdentifier::PissJar};
constexpr Action kPoop{CameraPositionKind::WcPoop, "SoundWcPoop", "SoundWcZipUpFromPoop", PowerupIdentifier::PoopJar};
constexpr Action kIdle{CameraPositionKind::WcPoop, "", "", PowerupIdentifier::undefined};

// The result refers to a constant that outlives the call, so the routine can hold on to it across
// its waits.
const Action& ActionOf(WCScript::ActionType type) {
    using enum WCScript::ActionType;
    return type == piss ? kPiss : type == poop ? kPoop : kIdle;
}

void Play(std::string_view sound) {
    if (!sound.empty())
        Sound::Play(sound);
}

void Strain(float timeLeftBefore, float timeLeft) {
    // True in the one frame where the timer crosses the mark, such as from 4.51 to 4.49 for 4.5.
    // The other frames get the weak shake of 0.5.
    const auto passed = [&](float mark) { return timeLeft < mark && timeLeftBefore >= mark; };
    const float effort = passed(kBegins) ? 1 : passed(kSecondEffort) ? 2 : 0.5f;
    CameraGame::Shake(effort);
    CameraGame::ChromaticAberrationIntensitySet(effort / 2);
}

} // namespace

void WCScript::StartAction(ActionType actionType) {
    if (!instance)
        return;
    // Two routines at once would both drive the camera and the timer effects.
    instance->action.Stop();
    instance->action = instance->StartRoutine(instance->ActionRoutine(actionType));
}

void WCScript::ForceClose_Death() {
    if (instance)
        instance->forceClose_Death = true;
}

void WCScript::Awake() {
    instance = this;
    actualPiss->SetActive(false);
}

Routine WCScript::ActionRoutine(ActionType type) {
    const Action& scene = ActionOf(type);
    CameraController::SetPosition(scene.place, false, 2);
    Play(scene.sound);

    float timer = kDuration;
    while (timer > 0 && !forceClose_Death) {
        const float before = std::exchange(timer, timer - Tick::Time());
        if (type == ActionType::poop)
            Strain(before, timer);
        // The stream appears half a second into the scene, when less than 4.5 seconds are left.
        actualPiss->SetActive(type == ActionType::piss && timer < kBegins);
        co_await NextFrame();
    }
    // A forced close skips the closing sound, but still goes through all the steps below, the
    // unlocking of the jar included.
    if (!forceClose_Death)
        Play(scene.closingSound);

    // A scene cut short may leave its sound playing.
    for (const char* sound : {"SoundWcPiss", "SoundWcPiss2", "SoundWcPoop"})
        Sound::Stop(sound);
    if (scene.jar != PowerupIdentifier::undefined)
        PowerupScript::Unlock(scene.jar);
    actualPiss->SetActive(false);
    CameraController::SetPosition(CameraPositionKind::Free, false, 1);
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
}
