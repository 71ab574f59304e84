/*
 * Runs a camera's picture through motion blur, bloom and chromatic aberration, in that order, so
 * each effect works on the result of the one before. The camera's rotation is kept from one call
 * to the next, because motion blur measures the turn between them.
 */
#include "engine/render/PostEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

void Blur(RenderTexture& picture, Vec2 direction, float gain) {
    const MaterialPtr blur = Material::Create("Blur");
    blur->SetVector("_Direction", Vec4(direction, 0, 0));
    blur->SetFloat("_Gain", gain);
    picture.Filter(*blur, FilterMode::Bilinear);
}

void Bloom(RenderTexture& picture, float threshold, float intensity) {
    constexpr int kShrink = 4;
    RenderTexture& glow =
        gl::Scratch("bloom", std::max(picture.Width() / kShrink, 1), std::max(picture.Height() / kShrink, 1));
    const MaterialPtr extract = Material::Create("BloomExtract");
    extract->SetFloat("_Threshold", threshold);
    glow.BindAsTarget();
    gl::SetBlend(BlendMode::Opaque);
    gl::DrawScreenPass(picture, FilterMode::Bilinear, *extract);

    Blur(glow, {1, 0}, 1);
    // Only one of the two passes carries the intensity; in both it would count squared.
    Blur(glow, {0, 1}, intensity);

    // The glow's alpha is 0, so this blend adds it.
    picture.BindAsTarget();
    gl::SetPremultipliedBlend();
    gl::DrawScreenPass(glow, FilterMode::Bilinear, *Material::Create("Copy"));
}

void MotionBlur(RenderTexture& picture, const Camera& camera, const Quat& lastRotation, float intensity) {
    constexpr float kLongestSmear = 0.03f;
    // Built from the current position and the last rotation, so turning smears the picture but
    // moving does not. Without a turn the point lies at 0.5, 0.5 and the travel is 0.
    const Vec3 lastLookedAt = camera.WorldToViewportPoint(camera.transform->Position() + lastRotation * kForward);
    const Vec2 travel = (Vec2(lastLookedAt) - 0.5f) * intensity;
    const bool cut = lastLookedAt.z < 0.9f;
    // Leaving out smears below one pixel also keeps a zero length out of the division below.
    if (cut || glm::length(travel * camera.PixelSize()) < 1)
        return;
    const MaterialPtr blur = Material::Create("MotionBlur");
    // A travel of length 0.06 is halved to 0.03; one of 0.02 stays as it is.
    blur->SetVector("_Travel", Vec4(travel * std::min(1.0f, kLongestSmear / glm::length(travel)), 0, 0));
    picture.Filter(*blur);
}

void ChromaticAberration(RenderTexture& picture, float intensity) {
    const MaterialPtr lens = Material::Create("ChromaticAberration");
    lens->SetFloat("_Intensity", intensity);
    picture.Filter(*lens);
}

} // namespace

void PostProcessVolume::Apply(const Camera& camera, RenderTexture& picture) {
    const gl::Quality& quality = gl::CurrentQuality();
    if (quality.motionBlur && profile.motionBlur.IsVisible() && lastRotation_)
        MotionBlur(picture, camera, *lastRotation_, profile.motionBlur.intensity);
    // Stored after the blur has read the old value, and even while the blur is off, so that it
    // never starts from a stale rotation.
    lastRotation_ = camera.transform->Rotation();
    if (quality.bloom && profile.bloom.IsVisible())
        Bloom(picture, profile.bloomThreshold, profile.bloom.intensity);
    if (profile.chromaticAberration.IsVisible())
        ChromaticAberration(picture, profile.chromaticAberration.intensity);
}

} // namespace engine
