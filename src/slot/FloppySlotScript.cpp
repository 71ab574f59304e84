/*
 * Drives a disk's visibility, material, glow and shaking from the state in GameplayData. Start
 * hides the disk, and Update shows it once the debt index reaches its minimum or 999 time begins.
 * The 666 materials are chosen by the static call, which other code must make, while the 999
 * material is set here and that call leaves it alone as long as 999 time lasts.
 */
#include "slot/FloppySlotScript.h"

#include "engine/render/MeshRenderer.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "run/GameplayData.h"

namespace {

constexpr float kShakeSeconds = 0.25f;
constexpr float kRestSeconds = 2;
constexpr float kShakePerLevel = 0.01f;

/// Keeps a flag up to date, and answers whether it has just come true.
bool Rises(bool& flag, bool now) {
    // The exchange stores the new value and hands back the old one. The flag falls again with
    // `now`, so a second rise is answered too.
    return !std::exchange(flag, now) && now;
}

} // namespace

void FloppySlotScript::SixSixSixTextureUpdateToIgnoredCallsLevel(bool computeCallsNum) {
    if (!instance || GameplayData::NineNineNine_IsTime())
        return;
    const int level = computeCallsNum ? GameplayData::Phone_Ignored666CallsLevel_DefineAndReturn()
                                      : GameplayData::Phone_Ignored666CallsLevel_JustGet();
    const std::array looks{instance->material_666, instance->material_666_Ignored1, instance->material_666_Ignored2,
                           instance->material_666_Ignored3};
    // The level is the index, from 0 for the plain 666 material to 3. A level outside the table
    // leaves the present material in place.
    if (level >= 0 && level < std::ssize(looks))
        instance->meshRenderer->SetSharedMaterial(looks[level]);
}

void FloppySlotScript::Start() {
    meshRenderer->SetEnabled(false);
    effectsHolder999->SetActive(false);
}

void FloppySlotScript::Update() {
    const int level = GameplayData::Phone_Ignored666CallsLevel_JustGet();
    // Comes before the test for shaking, so in the very frame that 999 begins the disk already has
    // its material and is not shaken.
    Appear();
    Pulse();
    if (level > 0 && meshRenderer->SharedMaterial() != material_999)
        Shake(level);
}

void FloppySlotScript::Appear() {
    if (Rises(is666Time, GameplayData::DebtIndexGet() >= GameplayData::SixSixSix_GetMinimumDebtIndex()))
        meshRenderer->SetEnabled(true);
    if (Rises(is999Time, GameplayData::NineNineNine_IsTime())) {
        meshRenderer->SetEnabled(true);
        meshRenderer->SetSharedMaterial(material_999);
        effectsHolder999->SetActive(true);
    }
}

void FloppySlotScript::Pulse() {
    // Brings the sine from -1..1 to 0..1, so the glow swings between black and the full colour.
    const Color glow = emissionColor * (Util::AngleSin(Tick::PassedTime() * 360) * 0.5f + 0.5f);
    for (Material* look : {material_666_Ignored1.get(), material_666_Ignored2.get(), material_666_Ignored3.get()})
        look->SetColor("_Emission", glow);
}

// The timer runs on below zero: the disk is jolted every frame until it passes -0.25, and is then
// left alone for 2 seconds. At level 3 each axis moves by up to 0.03 either way, measured from the
// origin, so jolts don't add up.
void FloppySlotScript::Shake(int level) {
    shakeTimer -= Tick::Time();
    if (shakeTimer >= 0)
        return;
    const float reach = kShakePerLevel * static_cast<float>(level);
    holder->transform->SetLocalPosition(
        {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)});
    if (shakeTimer < -kShakeSeconds)
        shakeTimer = kRestSeconds;
}
