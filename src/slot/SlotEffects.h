#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"
#include "slot/PatternKind.h"

#include <array>
#include <vector>

namespace engine {
class MeshRenderer;
class SpriteRenderer;
} // namespace engine

/// What happens on and around the cabinet: sparks, glow, heat and the coin going in.
class SlotEffects : public Component {
public:
    static constexpr int kHottest = 7;

    /// Hides every effect.
    void EffectsInitialization();
    /// The frame's step, called by the machine.
    void Step();

    void PlayInsertCoinAnimation(float pitchMod);
    void EffectPlay_LeverSparks();
    /// Sets off that many sparks picked at random, perhaps the same one twice.
    void AllArroundSparksSet(int repeatN);

    /// Flashes the emblem of a triangle or the eye, unless one is still showing.
    void ShowSpecialPatternImage(PatternKind kind);

    void JackpotGlowShow(int particlesIntensity_0To2);
    void JackpotGlowShrink();
    void JackpotVibrate() { StartRoutine(JackpotVibration()); }

    /// Heats the cabinet by what the spin has earned so far, measured against the debt.
    void BurningLevelSet(const BigInt& currentSpinCoins);
    void BurningLevelSteamOff();
    int BurningLevel() const { return _burningLevel; }

    Ref<Transform> insertCoinHolder;
    Ref<GameObject> effect_LeverSparks;
    Ref<GameObject> confettiHolder;
    std::vector<Ref<GameObject>> allArroundSparks;

    Ref<Transform> specialPatternImagesHolder;
    Ref<SpriteRenderer> specialPSpriteRend_Eye;
    Ref<SpriteRenderer> specialPSpriteRend_Above;
    Ref<SpriteRenderer> specialPSpriteRend_Below;

    Ref<GameObject> jackpotGlowHolder;
    Ref<Transform> jackpotGlowScaler;
    std::array<Ref<GameObject>, 3> jackpotGlowParticleHolders;

    Ref<MeshRenderer> meshRendererSlotMachine;
    Ref<MeshRenderer> meshRendererLever;
    /// From cold to hottest.
    std::array<MaterialPtr, kHottest + 1> materialBurningSlotMachine;
    std::array<Ref<GameObject>, 4> steamBurningParticles;
    std::array<Ref<GameObject>, kHottest> steamOffParticles;

private:
    static constexpr float INSET_COIN_LERP_SPEED = 20;

    SpriteRenderer* SpecialPatternSprite(PatternKind kind) const;
    Routine SpecialPatternImage(Ref<SpriteRenderer> image);
    void SpecialPatternImageReset() { specialPatternImagesHolder->gameObject->SetActive(false); }
    Routine GlowShrink();
    Routine JackpotVibration();
    void BurningLevelAnimationUpdate();
    void ShowHeat(int index);
    void SlideCoinIn();

    int _burningLevel = 0;
    int _burningLevelAnimationIndex = 0;
    float _burningLevelAnimationTimer = 0;
    RoutineHandle specialImageRoutine;
    RoutineHandle glowShrinkRoutine;
};
