#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class MeshRenderer;
class Outline;
} // namespace engine

/// The phone on the wall. It rings after each paid debt, and picking it up opens the call screen.
class PhoneScript : public Component {
public:
    enum class State { offNothing, offRinging, offMemo, onIntro, onChoosing, onFinalization };

    // The values of the animator's "AnimationIndex".
    static constexpr int ANIMATION_NOTHING = 0, ANIMATION_RINGING = 1, ANIMATION_MEMO = 2;

    /// Whether it is picked up.
    static bool IsOn() { return instance && instance->state >= State::onIntro; }
    static State StateGet() { return instance->state; }
    static void StateSet(State newState);

    /// Nobody is on the line: this deadline's ability has been taken, or the first debt is still unpaid.
    static bool HasNoDialogue();
    /// Puts a new call on the line.
    static void ResetForDeadline();

    /// Rings as soon as no charm animation or dialogue is in the way.
    static void PhoneRing();
    static bool IsPhoneRinging() { return instance && instance->ringRoutine.IsRunning(); }

    void Sound_PhoneMemo();

    static inline Ref<PhoneScript> instance;

    Ref<GameObject> mesheHolder;
    Ref<GameObject> holderWithCornetta, holderWithoutCornetta;
    Ref<MeshRenderer> meshRendererWithCornetta, meshRendererWithoutCornetta;
    MaterialPtr material_999;
    Ref<GameObject> effectsHolder999;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine Ring();
    void Show999Look();

    State state = State::offNothing;
    RoutineHandle ringRoutine;
    Ref<Animator> animator;
    Ref<Outline> myOutline;
};
