#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioReverbFilter;
class PostProcessVolume;
} // namespace engine

namespace Brivo {

/// A player's camera, with the screen effects that the game raises and that fade by themselves. The static operations
/// act on the first one, which must exist. Of two requests for a shake, aberration or bloom, the stronger wins.
class CameraGame : public Component {
public:
    /// The layer of the first game camera's object; the others follow.
    static constexpr int FIRST_LAYER = 6;
    /// The layers of the interface cameras and the global one.
    static constexpr int UI_LAYERS_MASK = 0x7C00;

    /// A random roll of up to that many degrees.
    static void Shake(float magnitude);
    static float shakeGet() { return firstInstance->shakeMagnitude; }
    static void ShakeDecaySpeedSet(float speed) { firstInstance->shakeMagnitudeDecaySpeed = speed; }
    static float ShakeDecaySpeedGet() { return firstInstance->shakeMagnitudeDecaySpeed; }
    static void ShakePausableSet(bool pausable) { firstInstance->shakePausable = pausable; }
    static bool ShakePausableGet() { return firstInstance->shakePausable; }

    static void ChromaticAberrationIntensitySet(float intensity);
    static float ChromaticAberrationIntensityGet() { return firstInstance->chromaticAberrationIntensity; }
    static void ChromaticAberrationIntensityDecaySpeedSet(float speed) {
        firstInstance->chromaticAberrationIntensityDecaySpeed = speed;
    }
    static float ChromaticAberrationIntensityDecaySpeedGet() {
        return firstInstance->chromaticAberrationIntensityDecaySpeed;
    }

    static void BloomIntensitySet(float intensity);
    static float BloomIntensityGet() { return firstInstance->bloomIntensity; }
    static void BloomIntensityDecaySpeedSet(float speed) { firstInstance->bloomIntensityDecaySpeed = speed; }
    static float BloomIntensityDecaySpeedGet() { return firstInstance->bloomIntensityDecaySpeed; }

    /// Degrees of extra field of view under a tag. Extras do not add up: the one that reaches furthest counts.
    static void FieldOfViewExtraSet(std::string_view tag, float extra) { Extra(tag).value = extra; }
    static float FieldOfViewExtraGet() { return firstInstance->fovExtraTotal; }
    static void FieldOfViewExtraDecaySpeedSet(std::string_view tag, float speed) { Extra(tag).decaySpeed = speed; }
    static float FieldOfViewExtraDecaySpeedGet(std::string_view tag) { return Extra(tag).decaySpeed; }
    static void FieldOfViewExtraPausableSet(std::string_view tag, bool pausable) { Extra(tag).pausable = pausable; }
    static bool FieldOfViewExtraPausableGet(std::string_view tag) { return Extra(tag).pausable; }

    int CameraIndex() const;
    void UpdateRenderingTexture();
    void FieldOfViewDefaultUpdate();
    /// Puts the object on its camera's layer and chooses what it sees. Throws std::logic_error for a fifth camera.
    void CullingMaskUpdate();
    /// Every camera fills the picture, however many there are.
    void _SplitScreenUpdate() {}

    static inline Ref<CameraGame> firstInstance;
    static inline std::vector<Ref<CameraGame>> list;

    Ref<Camera> myCamera;
    Ref<AudioReverbFilter> audioReverbFilter;
    float fieldOfViewDefault = 60;
    bool cullOutMyLayer = true;
    bool cullOutUICameras = true;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct FovEntry {
        std::string tag;
        float value = 0;
        float decaySpeed = 1;
        bool pausable = true;
    };

    static FovEntry& Extra(std::string_view tag) { return firstInstance->FovExtraEntryEnsure(tag); }
    FovEntry& FovExtraEntryEnsure(std::string_view tag);
    void PostEffectsStep();
    void ShakeStep();
    void FieldOfViewStep();

    Ref<PostProcessVolume> postProcessVolume;
    float shakeMagnitude = 0;
    float shakeMagnitudeDecaySpeed = 8;
    bool shakePausable = true;
    float chromaticAberrationIntensity = 0;
    float chromaticAberrationIntensityDecaySpeed = 8;
    float bloomAtRest = 0;
    float bloomIntensity = 0;
    float bloomIntensityDecaySpeed = 8;
    std::vector<FovEntry> fovExtraEntries;
    float fovExtraTotal = 0;
};

} // namespace Brivo
