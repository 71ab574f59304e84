/*
 * Plays queued charm animations one at a time as an overlay, drawn by its own camera into a
 * texture. AddAnimation appends to a queue; Update takes the next entry when the animator is idle,
 * and _AnimationPlay shows a pooled copy of the charm's model, so the real charm in the room is
 * not touched. _AnimationEnd puts the copy back, raises the end events and frees the slot for the
 * next entry. The current capsule is the shared state: its kind selects speed, sound, material and
 * label. While the overlay should be hidden, the queue still runs, much faster and without its
 * sounds.
 */
#include "charms/PowerupTriggerAnimController.h"

#include "charms/PowerupScript.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "phone/PhoneUiScript.h"
#include "room/DrawersScript.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"

namespace {

// Added to the normal speed after each finished animation, so long chains of triggers get quicker.
// Starting from 1, twenty of them reach the cap of 2.
constexpr float ANIM_SPEED_INCREMENT = 0.05f;
constexpr float ANIM_SPEED_MAX = 2;
constexpr float ANIM_SPEED_UNLOCK = 0.8f;
constexpr float ANIM_SPEED_DISCARD = 0.6f;
constexpr float ANIM_SPEED_SKIP = 3;
// High enough to hurry hidden animations through, so that their events are still raised but the
// queue does not hold up the game.
constexpr float ANIM_SPEED_HIDDEN = 10;
constexpr float ANIM_LERP_SPEED = 30;
constexpr float MAX_BACK_ALPHA = 0.9f;
/// The share of the clip in which a click does not skip it, so that the click which caused it cannot.
constexpr float kUnskippable = 0.15f;

constexpr const char* kExitSound = "SoundPowerupTriggerExit";
// Must match the shader's parameter name letter for letter, so keep this spelling.
constexpr std::string_view kDestruction = "_DistructionValue01";

/// Compact shapes look larger than their longest side says.
float SizeInOverlay(PowerupIdentifier identifier) {
    // The result is the length of the copy's largest side. Dice_6 gets 0.35 and a charm not listed
    // gets 0.5.
    switch (identifier) {
    case PowerupIdentifier::Dice_4:
    case PowerupIdentifier::Dice_20: return 0.45f;
    case PowerupIdentifier::Dice_6: return 0.35f;
    default: return 0.5f;
    }
}

void PlayVaried(const char* sound) {
    // A random factor between 0.9 and 1.1 keeps frequent repeats from sounding identical.
    Sound::Play(sound, 1, Random::Range(0.9f, 1.1f));
}

} // namespace

bool PowerupTriggerAnimController::AnimationCapsule::IsTriggerOf(PowerupIdentifier identifier) const {
    // Unlock and discard animations of the same charm do not count as triggers.
    return animationKind == AnimationKind::normalTrigger && powerup->identifier == identifier;
}

void PowerupTriggerAnimController::AddAnimation(PowerupScript* powerup, AnimationKind kind) {
    // Without a controller or a charm the request is dropped silently, so callers need no check,
    // but they cannot count on an animation event following.
    if (instance && powerup)
        instance->inLineAnimations.push_back({powerup, kind});
}

PowerupScript* PowerupTriggerAnimController::GetAnimatedPowerup() {
    return instance && instance->currentlyAnimatedCapsule ? instance->currentlyAnimatedCapsule->powerup.Get() : nullptr;
}

void PowerupTriggerAnimController::AnimationSetSpeed(float speed) {
    // Holds until the running animation ends, when it is set back to -1. Zero or a negative value
    // hands the speed back to the normal rules.
    if (instance)
        instance->animSpeedMultOverride = speed;
}

bool PowerupTriggerAnimController::ShouldHide() {
    return !instance || !GameplayMaster::instance || GameplayMaster::GetGamePhase() == GamePhase::intro;
}

void PowerupTriggerAnimController::Awake() {
    instance = this;
    myCamera = gameObject->Get<Camera>();
    myAnimator = gameObject->Get<Animator>();
    // The camera draws into this texture and not onto the screen; tempImage, when there is one,
    // shows the result.
    myCamera->targetTexture = std::make_shared<RenderTexture>(960, 540);
    if (tempImage)
        tempImage->texture = myCamera->targetTexture;
}

void PowerupTriggerAnimController::Start() {
    animationParticles_DiscardBlood->gameObject->SetActive(false);
}

void PowerupTriggerAnimController::Update() {
    // While a drawer or the phone is open, nothing new starts and the backdrop, speed and label
    // stay as they were.
    if (DrawersScript::IsAnyDrawerOpened() || PhoneUiScript::IsEnabled())
        return;
    if (currentlyAnimatedCapsule) {
        UpdateSpeed();
        // Besides a free slot, the animator must be back in its Empty state, so that the play
        // trigger starts from idle and not from the tail of the previous clip. An open dialogue
        // also holds the queue back.
        UpdateDiscard();
    } else if (!inLineAnimations.empty() && myAnimator->IsInState("Empty") && !DialogueScript::IsEnabled()) {
        _AnimationPlay();
    }
    UpdateBackdrop();
    UpdateUnlockLabel();
    // Handlers on these three events last just as long as there are animations. Queue the
    // animation before or together with adding a handler, or this step drops it unheard. The
    // _Unresettable events keep theirs.
    if (!HasAnimations())
        for (PowerupEvent* event : {&OnAnimationStart, &OnAnimationEnd, &OnAllAnimationsEnd})
            event->Clear();
}

float PowerupTriggerAnimController::TargetSpeed() const {
    // The override comes first, so a skip also speeds up discards and unlocks. Without it, those
    // two have fixed speeds and just normal triggers use the rising one.
    if (animSpeedMultOverride > 0)
        return animSpeedMultOverride;
    if (IsShowing(AnimationKind::discard))
        return ANIM_SPEED_DISCARD;
    return IsShowing(AnimationKind::unlock) ? ANIM_SPEED_UNLOCK : animSpeedMultMax;
}

void PowerupTriggerAnimController::UpdateSpeed() {
    // A click during the first 15 % of the clip is ignored; after that it sets speed 3 for the
    // rest of this animation.
    if (Controls::ActionButton_PressedGet(0, InputAction::menuSelect) && myAnimator->NormalizedTime() > kUnskippable)
        animSpeedMultOverride = ANIM_SPEED_SKIP;
    // Eases towards the target to avoid a jump. With a frame time of 0.02 the factor is 0.6, so a
    // skip from 1 to 3 passes through 2.2 and then 2.68.
    animSpeedMult = Lerp(animSpeedMult, TargetSpeed(), ANIM_LERP_SPEED * Tick::Time());
    // The hidden speed bypasses the easing, so it applies at once and ends at once.
    myAnimator->speed = ShouldHide() ? ANIM_SPEED_HIDDEN : animSpeedMult;
    // The exit sound may not be playing, hence the check. Its pitch follows the speed, so it fits
    // a quickened animation.
    if (auto* exit = Sound::Find(kExitSound))
        exit->myAudioSource->pitch = animSpeedMult;
}

void PowerupTriggerAnimController::UpdateDiscard() {
    // The copy is null when MeshSet found no model, in which case there is nothing to dissolve.
    if (!IsShowing(AnimationKind::discard) || !meshCopyCapsule)
        return;
    // The model is gone well before the clip ends: a normalized time of 0.2 gives 0.5, and 0.4 or
    // later gives 1. The blood grows by the same value.
    const float destruction = Clamp01(myAnimator->NormalizedTime() * 2.5f);
    meshCopyCapsule->materialDiscard->SetFloat(kDestruction, destruction);
    animationParticles_DiscardBlood->transform->SetLocalScale(Vec3(destruction));
}

/// While there is nothing to see, the picture is taken down too, so that its camera does not run.
void PowerupTriggerAnimController::UpdateBackdrop() {
    // Fades in to 0.9 while a capsule is current and out to 0 otherwise. The easing nears zero
    // without quite reaching it, so the image is switched off below 0.004.
    backImageColor.a = Lerp(backImageColor.a, currentlyAnimatedCapsule ? MAX_BACK_ALPHA : 0, 10 * Tick::Time());
    myBackImage->color = backImageColor;
    myBackImage->SetEnabled(!ShouldHide() && backImageColor.a > 0.004f);
    myCamera->SetEnabled(!ShouldHide());
    if (tempImage)
        tempImage->SetEnabled(!ShouldHide() && currentlyAnimatedCapsule);
}

void PowerupTriggerAnimController::UpdateUnlockLabel() {
    const bool shown = IsShowing(AnimationKind::unlock);
    unlockRotator->gameObject->SetActive(shown);
    if (!shown)
        return;
    unlockRotator->SetRotation(transform->Rotation());
    // The sine changes sign several times per unit of time, which makes the label flash between
    // the two materials.
    unlockText->material = Util::AngleSin(Tick::PassedTime() * 1440) > 0 ? tmpMat_Orange : tmpMat_Yellow;
    unlockBackSprite->SetLocalEuler(unlockBackSprite->LocalEuler() + kForward * (180 * Tick::Time()));
}

void PowerupTriggerAnimController::_AnimationPlay() {
    // Must be set before anything else here, because IsShowing, MeshSet and the events read it. It
    // is taken from the front before the pop removes that entry.
    currentlyAnimatedCapsule = inLineAnimations.front();
    inLineAnimations.pop_front();
    // Fetched again for each animation, so a language change shows from the next one on.
    triggerText->text = Translation::Get("POWERUP_KEYWORD_TRIGGER");
    triggerText->SetEnabled(IsShowing(AnimationKind::normalTrigger));
    unlockText->text = Translation::Get("POWERUP_ANIMATION_UNLOCK_NEW_LABLE");
    myAnimator->SetTrigger("play");
    // Comes before the events, so that handlers find the model already in place.
    MeshSet();
    if (!ShouldHide())
        PlayEntranceSound();

    OnAnimationStart.Raise(*currentlyAnimatedCapsule);
    // Raised after the one-shot event, with the same capsule; its handlers survive the clearing in
    // Update.
    OnAnimationStart_Unresettable.Raise(*currentlyAnimatedCapsule);
    // Runs for each animation that starts, whatever its kind, and also while the overlay is
    // hidden.
    PowerupScript::ClassicPlayingCards_AceOfSpades_ProcessActivation(true,
                                                                     currentlyAnimatedCapsule->powerup->identifier);
}

void PowerupTriggerAnimController::PlayEntranceSound() const {
    if (IsShowing(AnimationKind::discard))
        Sound::Play("SoundPowerupThrowAway");
    else if (IsShowing(AnimationKind::unlock))
        Sound::Play("SoundPowerupUnlock");
    else
        PlayVaried("SoundPowerupTriggerEntrance");
}

void PowerupTriggerAnimController::AnimationMidwaySound() {
    // Discards stay without the charm's own sound, and charms that have none are skipped. The name
    // was registered with AssetMaster in PowerupScript::Initialize.
    if (currentlyAnimatedCapsule && !IsShowing(AnimationKind::discard) &&
        currentlyAnimatedCapsule->powerup->triggerSpecificSound && !ShouldHide())
        Sound::Play(currentlyAnimatedCapsule->powerup->triggerSpecificSound->name);
}

void PowerupTriggerAnimController::AnimationExitSound() {
    if (!ShouldHide())
        PlayVaried(kExitSound);
}

void PowerupTriggerAnimController::_AnimationEnd() {
    // A repeated or late call finds no capsule and does nothing, so the events are not raised
    // twice for one animation.
    if (!currentlyAnimatedCapsule)
        return;
    // Has to run while the capsule is still set, since its error message reads the charm from it.
    MeshRemove();
    for (const PowerupEvent* event :
         {&OnAnimationEnd, &OnAnimationEnd_Unresettable, &OnAllAnimationsEnd, &OnAllAnimationsEnd_Unresettable})
        event->Raise(*currentlyAnimatedCapsule);
    // Ends a skip or an outside override with the animation it was meant for.
    animSpeedMultOverride = -1;
    animSpeedMultMax = std::min(animSpeedMultMax + ANIM_SPEED_INCREMENT, ANIM_SPEED_MAX);
    // Reset last: handlers above receive this capsule, and GetAnimatedPowerup still names its
    // charm while they run.
    currentlyAnimatedCapsule.reset();
}

PowerupTriggerAnimController::MeshCopyCapsule& PowerupTriggerAnimController::MeshCopyGet(PowerupScript& powerup) {
    // The lookup creates an empty entry on first use. The copy is then kept per identifier, so a
    // charm that triggers often is built once.
    MeshCopyCapsule& copy = powerupCopies_MeshRenderer[powerup.identifier];
    if (!copy.root) {
        copy.root = powerup.MeshCopy(meshPoolHolder, SizeInOverlay(powerup.identifier));
        copy.meshRenderer = copy.root->GetInChildren<MeshRenderer>();
        // Each copy gets its own clone, so dissolving one charm does not alter the shared default
        // material. The clone takes the charm's main texture, so the model keeps its look while it
        // dissolves.
        copy.materialDiscard = materialDiscardDefault->Clone();
        if (const MaterialPtr& original = powerup.MaterialDefault_Get())
            copy.materialDiscard->SetMainTexture(original->MainTexture());
    }
    return copy;
}

void PowerupTriggerAnimController::MeshSet() {
    const bool discard = IsShowing(AnimationKind::discard);
    // Zeroed before the particles are switched on, so the size left by an earlier discard does not
    // flash up.
    animationParticles_DiscardBlood->transform->SetLocalScale(Vec3(0));
    animationParticles_DiscardBlood->gameObject->SetActive(discard);

    PowerupScript& powerup = *currentlyAnimatedCapsule->powerup;
    if (!powerup.MeshRendererGet()) {
        Log::Error("PowerupTriggerAnimationController.MeshSet(): cannot retrieve a mesh for powerup: {}",
                   powerup.identifier);
        // The animation still plays without a model. meshCopyCapsule stays null, which
        // UpdateDiscard and MeshRemove both check.
        return;
    }
    // A pointer into the pool, valid until MeshRemove clears it; pool entries must not move in the
    // meantime.
    meshCopyCapsule = &MeshCopyGet(powerup);
    meshCopyCapsule->root->transform->SetParent(myPowerupMeshHolder, false);
    meshCopyCapsule->root->SetActive(true);
    if (!powerup.MaterialDefault_Get()) {
        Log::Error("PowerupTriggerAnimationController.MeshSet(): defaultMaterialReference is null for animation: {}",
                   powerup.identifier);
        // Leaves the copy visible with whatever material it already has.
        return;
    }
    // The copy is reused, so a previous discard may have left the value at 1, which would show the
    // charm as already dissolved.
    meshCopyCapsule->materialDiscard->SetFloat(kDestruction, 0);
    // Chosen anew each time, because the same copy serves triggers, unlocks and discards.
    meshCopyCapsule->meshRenderer->SetSharedMaterial(discard ? meshCopyCapsule->materialDiscard
                                                             : powerup.MaterialDefault_Get());
}

void PowerupTriggerAnimController::MeshRemove() {
    animationParticles_DiscardBlood->gameObject->SetActive(false);
    // Clears the pointer in the same step as reading it, so that no later frame can work on a copy
    // that is back in the pool.
    const MeshCopyCapsule* copy = std::exchange(meshCopyCapsule, nullptr);
    if (!copy) {
        Log::Error("PowerupTriggerAnimationController.MeshRemove(): cannot remove a mesh for powerup: {}",
                   currentlyAnimatedCapsule->powerup->identifier);
        return;
    }
    // The copy is parked and hidden, not destroyed, ready for MeshCopyGet to hand out again.
    copy->root->transform->SetParent(meshPoolHolder, false);
    copy->root->SetActive(false);
}
