#pragma once

#include "charms/PowerupIdentifier.h"
#include "engine/render/Material.h"
#include "framework/Prelude.h"

#include <deque>
#include <map>
#include <optional>

namespace engine {
class Animator;
class Camera;
struct FontMaterial;
class Image;
class MeshRenderer;
class ParticleSystem;
class RawImage;
class Text;
} // namespace engine
class PowerupScript;

/// The overlay on which a charm pops up when it fires, is unlocked or is thrown away. The animations play one after
/// another, and most of the game waits while HasAnimations.
class PowerupTriggerAnimController : public Component {
public:
    struct AnimationCapsule {
        enum class AnimationKind { normalTrigger, unlock, discard };

        /// Whether this is that charm firing.
        bool IsTriggerOf(PowerupIdentifier identifier) const;

        Ref<PowerupScript> powerup;
        AnimationKind animationKind = AnimationKind::normalTrigger;
    };
    using AnimationKind = AnimationCapsule::AnimationKind;
    using PowerupEvent = Event<const AnimationCapsule&>;

    static void AddAnimation(PowerupScript* powerup, AnimationKind kind);
    /// Whether one is playing or queued.
    static bool HasAnimations() {
        return instance && (instance->currentlyAnimatedCapsule || !instance->inLineAnimations.empty());
    }
    static PowerupScript* GetAnimatedPowerup();
    static bool IsShowingUnlockAnimation() { return instance && instance->IsShowing(AnimationKind::unlock); }
    static bool IsShowingDiscardAnimation() { return instance && instance->IsShowing(AnimationKind::discard); }
    /// Forces the speed of the current animation, or of the next one when none is playing.
    static void AnimationSetSpeed(float speed);
    /// During the intro, animations run fast, unseen and unheard.
    static bool ShouldHide();

    // The events of the animator's clip.
    void AnimationMidwaySound();
    void AnimationExitSound();
    void _AnimationEnd();

    static inline Ref<PowerupTriggerAnimController> instance;

    /// These lose their handlers whenever the queue runs dry. The "all" events are raised after every animation.
    PowerupEvent OnAnimationStart, OnAnimationEnd, OnAllAnimationsEnd;
    PowerupEvent OnAnimationStart_Unresettable, OnAnimationEnd_Unresettable, OnAllAnimationsEnd_Unresettable;

    Ref<RawImage> tempImage;
    Ref<Transform> myPowerupMeshHolder, meshPoolHolder;
    Ref<Image> myBackImage;
    Ref<Text> triggerText;
    Ref<Transform> unlockRotator, unlockBackSprite;
    Ref<Text> unlockText;
    const FontMaterial* tmpMat_Orange = nullptr;
    const FontMaterial* tmpMat_Yellow = nullptr;
    MaterialPtr materialDiscardDefault;
    Ref<ParticleSystem> animationParticles_DiscardBlood;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// A copy of a charm's model, made once and kept.
    struct MeshCopyCapsule {
        Ref<GameObject> root;
        Ref<MeshRenderer> meshRenderer;
        MaterialPtr materialDiscard;
    };

    bool IsShowing(AnimationKind kind) const {
        return currentlyAnimatedCapsule && currentlyAnimatedCapsule->animationKind == kind;
    }
    void _AnimationPlay();
    void PlayEntranceSound() const;
    void UpdateSpeed();
    float TargetSpeed() const;
    void UpdateDiscard();
    void UpdateBackdrop();
    void UpdateUnlockLabel();
    MeshCopyCapsule& MeshCopyGet(PowerupScript& powerup);
    void MeshSet();
    void MeshRemove();

    static constexpr float ANIM_SPEED_DEFAULT = 1.25f;
    /// Grows with every animation played, for as long as the program runs.
    static inline float animSpeedMultMax = ANIM_SPEED_DEFAULT;

    Ref<Camera> myCamera;
    Ref<Animator> myAnimator;
    std::deque<AnimationCapsule> inLineAnimations;
    std::optional<AnimationCapsule> currentlyAnimatedCapsule;
    std::map<PowerupIdentifier, MeshCopyCapsule> powerupCopies_MeshRenderer;
    MeshCopyCapsule* meshCopyCapsule = nullptr;
    Color backImageColor = Color::clear;
    float animSpeedMult = ANIM_SPEED_DEFAULT;
    float animSpeedMultOverride = -1;
};
