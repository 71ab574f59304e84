/*
 * Draws mesh parts with a shader variant fitted to the material and to the number of lights. The
 * constructor fixes ambient light and fog for one view. Paint and PaintSilhouette set blending and
 * depth, then Submit picks the lights, composes the defines, sets the uniforms and draws. The
 * light count in the defines and the length of the uploaded arrays come from the same padded set,
 * so they agree.
 */
#include "engine/render/SurfacePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Each count is a shader of its own to compile, so there are few of them. A dark light that pads a set costs as much
/// as a real one, and most surfaces take four to six, so those counts are there.
constexpr std::size_t kLightCounts[] = {2, 3, 4, 5, 6, 8};
/// A light that adds less than this to a mesh is left out.
constexpr float kFaintest = 0.01f;

float Strength(const Light& light, const Bounds& bounds) {
    const float brightest = std::max({light.color.r, light.color.g, light.color.b}) * light.intensity;
    if (light.kind == Light::Kind::Directional)
        return brightest;
    const Vec3 position = light.transform->Position();
    // Measured from the nearest point of the bounds, so a light inside them counts in full. With a
    // range of 10 and a distance of 5, the share is 0.5, reach is 0.75 and 0.5625 of the
    // brightness is left; from 10 on nothing is.
    const float share = glm::distance(position, bounds.ClosestPoint(position)) / light.range;
    const float reach = std::max(0.0f, 1 - share * share);
    return brightest * reach * reach;
}

bool TakesLight(const Material& material) {
    return material.shader != "Unlit" && material.shader != "Flat" && material.shader != "Gilded";
}

std::string DefinesFor(const Material& material, std::size_t lights) {
    // Flat ignores its main texture, so it never gets TEXTURED. An emission map that is the main
    // texture itself gets a define of its own.
    const TexturePtr mainTexture = material.shader == "Flat" ? nullptr : material.MainTexture();
    const TexturePtr emissionMap = material.GetTexture("_EmissionMap");
    const std::pair<bool, std::string_view> features[] = {
        {material.shader == "Flat", "FLAT"},
        {material.shader == "Gilded", "GILDED"},
        {material.shader == "Sheen", "SHEEN"},
        {material.shader == "Dissolve", "DISSOLVE"},
        {mainTexture != nullptr, "TEXTURED"},
        {emissionMap != nullptr, emissionMap == mainTexture ? "EMISSION_FROM_MAIN" : "EMISSION_MAP"},
        {material.GetFloat("_Cutoff") > 0, "CUTOUT"},
        {material.blend != BlendMode::Opaque, "BLENDED"},
        {material.doubleSided && lights > 0, "TWO_SIDED"},
    };
    // Every define ends in a newline, as the shader source continues right behind the last one.
    std::string defines = lights > 0 ? fmt::format("#define LIGHTS {}\n", lights) : "";
    for (const auto& [wanted, name] : features)
        if (wanted)
            fmt::format_to(std::back_inserter(defines), "#define {}\n", name);
    return defines;
}

} // namespace

SurfacePainter::SurfacePainter(const DrawView& view)
    : view_(view), ambientLight_(view.camera->ownAmbientLight.value_or(RenderSettings::ambientLight)) {
    if (RenderSettings::fog && !view.camera->orthographic && !view.camera->ownAmbientLight) {
        // The lower limit prevents a division by zero when start and end coincide. A start of 10
        // and an end of 60 give a ramp of 0.02, -0.2: 0 at distance 10, 0.5 at 35 and 1 at 60.
        // Where the condition fails, the ramp stays 0 and there is no fog.
        const float depth = std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 0.001f);
        fogRamp_ = Vec2(1, -RenderSettings::fogStartDistance) / depth;
    }
}

SurfacePainter::LightSet SurfacePainter::ChooseLights(const MeshRenderer& renderer) const {
    const Bounds bounds = renderer.WorldBounds();
    std::vector<std::pair<float, const Light*>> reaching;
    for (const Light* light : Registry<Light>::All())
        if (light->cullingMask >> renderer.gameObject->layer & 1)
            if (const float strength = Strength(*light, bounds); strength > kFaintest)
                reaching.emplace_back(strength, light);
    // Strongest first, so the cut below drops the weakest. Being stable, the sort keeps lights of
    // equal strength in registry order.
    std::ranges::stable_sort(reaching, std::greater(), [](const auto& entry) { return entry.first; });
    reaching.resize(std::min(reaching.size(), gl::CurrentQuality().mostLights));

    LightSet set;
    set.count = reaching.size();
    for (const auto& [strength, light] : reaching) {
        const bool point = light->kind == Light::Kind::Point;
        const Color color = light->color * light->intensity;
        // The last component tells the kinds apart: 1 with a position, 0 with the direction toward
        // a directional light.
        set.places.push_back(point ? Vec4(light->transform->Position(), 1) : Vec4(-light->transform->Forward(), 0));
        set.colors.emplace_back(color.r, color.g, color.b, point ? 1 / (light->range * light->range) : 0);
    }
    // Takes the smallest compiled count that fits: 0 lights give 2, and 7 give 8. The quality's
    // limit must not exceed 8, or there is no entry to find.
    const std::size_t count = *std::ranges::lower_bound(kLightCounts, reaching.size());
    set.places.resize(count, Vec4(0));
    set.colors.resize(count, Vec4(0));
    return set;
}

void SurfacePainter::Paint(const MeshRenderer& renderer, std::size_t part, const Material& material) const {
    gl::SetBlend(material.blend);
    gl::SetDepth(true, material.blend == BlendMode::Opaque);
    Submit(renderer, part, material, fogRamp_);
}

void SurfacePainter::PaintSilhouette(const MeshRenderer& renderer) const {
    static const MaterialPtr flat = Material::Create("Flat");
    gl::SetBlend(BlendMode::Opaque);
    gl::SetDepth(true, false);
    // Flat takes no lights, and a zero ramp keeps the fog out of the mark.
    for (std::size_t part = 0; part < renderer.mesh->Parts().size(); ++part)
        Submit(renderer, part, *flat, Vec2(0));
}

void SurfacePainter::Submit(const MeshRenderer& renderer, std::size_t part, const Material& material, Vec2 fog) const {
    const Mat4& model = renderer.transform->LocalToWorld();
    // A lit material gets at least two entries, even if all are dark, so an empty set means an
    // unlit one.
    const LightSet lights = TakesLight(material) ? ChooseLights(renderer) : LightSet{};

    Shader& shader = Shader::Use("Surface", "Surface", DefinesFor(material, lights.places.size()));
    shader.Apply(material);
    shader.Set("modelViewProjection", view_.viewProjection * model);
    shader.Set("fogRamp", fog);
    // An additive surface has to fade to black in fog; fading to the fog's colour would add that
    // colour to the picture a second time.
    shader.Set("fogColor", material.blend == BlendMode::Additive ? Color::black : RenderSettings::fogColor);
    shader.Set("meshSize", glm::length(renderer.mesh->LocalBounds().Size()));
    if (!lights.places.empty()) {
        shader.Set("model", model);
        shader.Set("normalMatrix", NormalMatrix(model));
        shader.Set("ambientLight", ambientLight_);
        shader.Set("lightPlaces", lights.places);
        shader.Set("lightColors", lights.colors);
        gl::CurrentStats().lights += static_cast<int>(lights.count);
    }

    gl::SetCulling(!material.doubleSided);
    // A mirroring transform, such as a scale of -1 on one axis, has a negative determinant and
    // reverses the winding; without the switch, culling would remove the wrong faces.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
    renderer.mesh->Draw(part);
}

} // namespace engine
