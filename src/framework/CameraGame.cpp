/*
 * Drives the players' cameras: field of view, roll from shaking, bloom and chromatic aberration.
 * Static requests store their values in the first camera, and its Update fades them and applies
 * them. Extra field of view is shared, as the other cameras read the first one's total. A camera's
 * place in the list decides its layer and its default field of view.
 */
#include "framework/CameraGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/PostEffects.h"
#include "framework/ClassExtensions.h"
#include "framework/RenderingMaster.h"
#include "framework/Tick.h"
#include "persistence/Data.h"
#include "run/GameplayMaster.h"

#include <stdexcept>

namespace Brivo {
namespace {

// Layers 6 to 9, directly below the interface layers, which start at 10.
constexpr int kMostCameras = 4;

/// Until an intensity is first raised, the effect keeps the one of its profile.
void Fade(PostEffect& effect, bool wanted, float& intensity, float decaySpeed) {
    effect.enabled = wanted;
    if (!wanted) {
        effect.intensity = 0;
    } else if (intensity > 0) {
        // The last step writes 0 to the effect, and later frames skip this branch, so the
        // profile's own intensity does not come back after a fade.
        intensity = std::max(0.0f, intensity - decaySpeed * Tick::Time());
        effect.intensity = intensity;
    }
}

} // namespace

void CameraGame::Shake(float magnitude) {
    if (Data::settings().screenshakeEnabled)
        firstInstance->shakeMagnitude = std::max(firstInstance->shakeMagnitude, magnitude);
}

void CameraGame::ChromaticAberrationIntensitySet(float intensity) {
    float& current = firstInstance->chromaticAberrationIntensity;
    // With the setting off the stored value is dropped too, so switching it on later does not
    // resume an old effect.
    current = Data::settings().chromaticAberrationEnabled ? std::max(current, intensity) : 0;
}

void CameraGame::BloomIntensitySet(float intensity) {
    float& current = firstInstance->bloomIntensity;
    current = Data::settings().bloomEnabled ? std::max(current, intensity) : 0;
}

int CameraGame::CameraIndex() const {
    // The index follows waking order, and -1 means not listed. When an earlier camera is destroyed
    // the later ones move down, while their layers stay as they were until CullingMaskUpdate runs
    // again.
    const auto found = std::ranges::find(list, this, &Ref<CameraGame>::Get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void CameraGame::UpdateRenderingTexture() {
    myCamera->targetTexture = RenderingMaster::CameraTarget();
}

void CameraGame::FieldOfViewDefaultUpdate() {
    fieldOfViewDefault = Data::settings().FovGet(CameraIndex());
}

void CameraGame::CullingMaskUpdate() {
    const int index = CameraIndex();
    if (index < 0 || index >= kMostCameras)
        throw std::logic_error(fmt::format("CameraGame: a layer for camera {} is not implemented.", index));
    gameObject->layer = FIRST_LAYER + index;
    // Uses the layer assigned just above. Camera 1 is on layer 7, so with both flags set it sees
    // everything but layer 7 and layers 10 to 14.
    myCamera->cullingMask = ~((cullOutMyLayer ? 1 << gameObject->layer : 0) | (cullOutUICameras ? UI_LAYERS_MASK : 0));
}

CameraGame::FovEntry& CameraGame::FovExtraEntryEnsure(std::string_view tag) {
    const auto found = std::ranges::find(fovExtraEntries, tag, &FovEntry::tag);
    // The reference points into the vector, so use it before another tag is added, which may move
    // the entries.
    return found != fovExtraEntries.end() ? *found : fovExtraEntries.emplace_back(FovEntry{std::string(tag)});
}

void CameraGame::Awake() {
    if (!firstInstance)
        firstInstance = this;
    list.emplace_back(this);
    myCamera = gameObject->Get<Camera>();
    postProcessVolume = gameObject->Get<PostProcessVolume>();
    // Must be read before the first PostEffectsStep, which may overwrite the profile's intensity.
    bloomAtRest = postProcessVolume->profile.bloom.intensity;
}

void CameraGame::Start() {
    // The step below builds on this default, so the picture is right before the first Update.
    FieldOfViewDefaultUpdate();
    FieldOfViewStep();
    audioReverbFilter->SetEnabled(GameplayMaster::instance != nullptr);
}

void CameraGame::Update() {
    PostEffectsStep();
    if (!shakePausable)
        ShakeStep();
    FieldOfViewStep();
    if (shakePausable && Tick::IsGameRunning())
        ShakeStep();
}

void CameraGame::OnDestroy() {
    if (firstInstance == this)
        firstInstance = nullptr;
    std::erase(list, this);
}

void CameraGame::PostEffectsStep() {
    PostProcessProfile& profile = postProcessVolume->profile;
    // Switching bloom off zeroes it, so switching it on again must bring the room's glow back.
    if (Data::settings().bloomEnabled && !profile.bloom.enabled)
        profile.bloom.intensity = bloomAtRest;
    Fade(profile.bloom, Data::settings().bloomEnabled, bloomIntensity, bloomIntensityDecaySpeed);
    Fade(profile.chromaticAberration, Data::settings().chromaticAberrationEnabled, chromaticAberrationIntensity,
         chromaticAberrationIntensityDecaySpeed);
    profile.motionBlur.enabled = Data::settings().motionBlurEnabled;
}

// It draws a number even at rest, so that shaking does not change what the generator gives next.
void CameraGame::ShakeStep() {
    // At the default decay of 8 a shake of 4 degrees dies out in half a second.
    shakeMagnitude = std::max(0.0f, shakeMagnitude - shakeMagnitudeDecaySpeed * Tick::Time());
    SetLocalZAngle(transform, Random::Range(-shakeMagnitude, shakeMagnitude));
}

void CameraGame::FieldOfViewStep() {
    float sum = 0;
    float widest = 0;
    float narrowest = 0;
    for (FovEntry& entry : fovExtraEntries) {
        if (!entry.pausable || Tick::IsGameRunning())
            entry.value = MoveTowards(entry.value, 0, entry.decaySpeed * Tick::Time());
        sum += entry.value;
        widest = std::max(widest, entry.value);
        narrowest = std::min(narrowest, entry.value);
    }
    // The sign of the sum picks the side, then the extreme on that side counts. Extras of 5, 4 and
    // -8 sum to 1 and give 5; extras of 5 and -8 give -8. Without entries the result is 0.
    fovExtraTotal = sum >= 0 ? widest : narrowest;
    // A camera that updates before the first one uses the total of the previous frame.
    myCamera->fieldOfView = fieldOfViewDefault + (firstInstance ? FieldOfViewExtraGet() : 0);
}

} // namespace Brivo
