/*
 * Drives the machine's particles, jackpot glow, pattern images, coin slide and heat materials.
 * EffectsInitialization sets the resting state. Step has to run each frame to move the coin and
 * the heat, while the glow's shrinking and the image's fading are routines of their own.
 * BurningLevelSet stores a target level and lights the steam at once, and the materials follow one
 * step at a time.
 */
#include "slot/SlotEffects.h"

#include "debug/CameraDebug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/FlashScreen.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"

#include <span>

namespace {

/// The tenths of the debt that a spin must earn for each level of heat.
constexpr std::array<int, SlotEffects::kHottest> kHeatThresholds{2, 5, 9, 15, 20, 30, 40};

/// Shows the first `count` objects and hides the rest.
void ShowFirst(std::span<const Ref<GameObject>> objects, int count) {
    for (GameObject* object : objects)
        object->SetActive(count-- > 0);
}

} // namespace

void SlotEffects::EffectsInitialization() {
    SetLocalZ(insertCoinHolder, 0);
    SpecialPatternImageReset();
    for (GameObject* effect : {effect_LeverSparks, jackpotGlowHolder, confettiHolder})
        effect->SetActive(false);
    ShowFirst(jackpotGlowParticleHolders, 0);
    ShowFirst(allArroundSparks, 0);
    ShowFirst(steamBurningParticles, 0);
    ShowFirst(steamOffParticles, 0);
}

void SlotEffects::Step() {
    BurningLevelAnimationUpdate();
    SlideCoinIn();
}

void SlotEffects::PlayInsertCoinAnimation(float pitchMod) {
    // Only puts the coin out; SlideCoinIn draws it back over the next frames.
    SetLocalZ(insertCoinHolder, 1);
    Sound::Play("SoundCoinDeposit", 0.5f, 1 + pitchMod);
    Controls::VibrationSet_PreferMax(0, pitchMod + 0.25f);
}

void SlotEffects::SlideCoinIn() {
    const float rest = CameraDebug::IsEnabled() ? 0.175f : 0;
    const float z = GetLocalZ(insertCoinHolder);
    // The easing closes in on the rest position without quite arriving, so writing stops within
    // 0.0001 of it.
    if (std::abs(z - rest) > 1e-4f)
        SetLocalZ(insertCoinHolder, Lerp(z, rest, INSET_COIN_LERP_SPEED * Tick::Time()));
}

void SlotEffects::EffectPlay_LeverSparks() {
    Sound::Play3D("SoundSpark", effect_LeverSparks->transform->Position(), 5);
    effect_LeverSparks->SetActive(true);
}

void SlotEffects::AllArroundSparksSet(int repeatN) {
    // Nothing keeps an object from being chosen twice, so fewer than repeatN may light up. Zero or
    // less lights none.
    for (int i = std::min(repeatN, static_cast<int>(allArroundSparks.size())); i > 0; --i)
        Util::Choose(allArroundSparks)->SetActive(true);
}

void SlotEffects::ShowSpecialPatternImage(PatternKind kind) {
    // The images share one holder, so a new request is dropped while another is still fading.
    if (specialImageRoutine.IsRunning())
        return;
    SpriteRenderer* chosen = SpecialPatternSprite(kind);
    if (!chosen) {
        Log::Error("SlotMachineScript.ShowSpecialPatternImage(): pattern not handled: {}", kind);
        return;
    }
    for (SpriteRenderer* image : {specialPSpriteRend_Eye, specialPSpriteRend_Above, specialPSpriteRend_Below})
        image->SetEnabled(image == chosen);
    specialImageRoutine = StartRoutine(SpecialPatternImage(chosen));
}

SpriteRenderer* SlotEffects::SpecialPatternSprite(PatternKind kind) const {
    switch (kind) {
    case PatternKind::eye: return specialPSpriteRend_Eye;
    case PatternKind::triangle: return specialPSpriteRend_Above;
    case PatternKind::triangleInverted: return specialPSpriteRend_Below;
    default: return nullptr;
    }
}

Routine SlotEffects::SpecialPatternImage(Ref<SpriteRenderer> image) {
    specialPatternImagesHolder->gameObject->SetActive(true);
    // Lasts a quarter of a second, in which the image fades out and grows by a tenth.
    for (float progress = 0; progress < 1; progress += 4 * Tick::Time()) {
        specialPatternImagesHolder->SetLocalScale(Vec3(1 + 0.1f * progress));
        image->color = Color::white.WithAlpha(1 - progress);
        co_await NextFrame();
    }
    SpecialPatternImageReset();
}

void SlotEffects::JackpotGlowShow(int particlesIntensity_0To2) {
    // A shrink still under way would go on scaling the glow down and then hide the holder again.
    glowShrinkRoutine.Stop();
    jackpotGlowHolder->SetActive(true);
    jackpotGlowScaler->SetLocalScale(Vec3(1));
    ShowFirst(jackpotGlowParticleHolders, particlesIntensity_0To2 + 1);
}

void SlotEffects::JackpotGlowShrink() {
    if (!glowShrinkRoutine.IsRunning())
        glowShrinkRoutine = StartRoutine(GlowShrink());
}

Routine SlotEffects::GlowShrink() {
    // Each frame takes a share of what is left, a third at 60 frames per second, so the scale
    // would not reach 0. The limit of 0.1 ends it after six such frames.
    while (GetLocalZScale(jackpotGlowScaler) > 0.1f) {
        AddLocalZScale(jackpotGlowScaler, -GetLocalZScale(jackpotGlowScaler) * Tick::Time() * 20);
        co_await NextFrame();
    }
    jackpotGlowHolder->SetActive(false);
}

Routine SlotEffects::JackpotVibration() {
    for (float strength = 1; strength > 0;) {
        // Fades over two seconds of running game. While the game is not running, the strength
        // holds where it is.
        if (Tick::IsGameRunning())
            strength -= 0.5f * Tick::Time();
        Controls::VibrationSet_PreferMax(0, strength);
        co_await NextFrame();
    }
}

void SlotEffects::BurningLevelSet(const BigInt& currentSpinCoins) {
    // Multiplying before dividing keeps the tenths, and the debt counts as at least 1 to avoid
    // dividing by zero. 190 coins against a debt of 200 give 9; the thresholds 2, 5 and 9 are
    // reached, so the level is 3.
    const int tenths = CastToInt(currentSpinCoins * 10 / std::max(GameplayData::DebtGet(), BigInt(1)));
    _burningLevel = static_cast<int>(std::ranges::upper_bound(kHeatThresholds, tenths) - kHeatThresholds.begin());
    // Levels 1 and 2 share the first steam object, 3 and 4 the second, and 7 has the fourth.
    if (_burningLevel == 0)
        ShowFirst(steamBurningParticles, 0);
    else
        steamBurningParticles[(_burningLevel - 1) / 2]->SetActive(true);
}

void SlotEffects::BurningLevelSteamOff() {
    if (_burningLevel > 0) {
        ShowFirst(steamOffParticles, _burningLevel);
        FlashScreen::SpawnCamera(Color::white, 0.5f, 2, CameraGame::firstInstance->myCamera, 0.5f);
        SlotMachineScript::instance->PlaySound("SoundSlotMachineSteamOff");
    }
    // ShowHeat resets the shown index along with the materials, so the heat drops at once instead
    // of stepping down.
    ShowFirst(steamBurningParticles, 0);
    _burningLevel = 0;
    ShowHeat(0);
}

void SlotEffects::BurningLevelAnimationUpdate() {
    _burningLevelAnimationTimer -= Tick::Time();
    if (_burningLevelAnimationTimer > 0)
        return;
    _burningLevelAnimationTimer = 0.1f;
    // Moves at most one step towards the level at a time: from 0 to level 3 it shows 1, 2 and 3, a
    // tenth of a second or more apart.
    ShowHeat(std::clamp(_burningLevel, _burningLevelAnimationIndex - 1, _burningLevelAnimationIndex + 1));
}

void SlotEffects::ShowHeat(int index) {
    _burningLevelAnimationIndex = index;
    meshRendererSlotMachine->SetSharedMaterial(materialBurningSlotMachine[index]);
    meshRendererLever->SetSharedMaterial(materialBurningSlotMachine[index]);
}
