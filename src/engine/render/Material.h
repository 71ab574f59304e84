#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode { Opaque, Alpha, Additive };

/// A shader with values for its properties. The shaders for surfaces, and what they read:
///
/// "Lit"       "_Color", "_MainTex" (with "_MainTex_ST": tiling in x, y and offset in z, w) and vertex colours under
///             the lights, plus "_Emission" (times "_EmissionMap" when set). Alpha below "_Cutoff" is cut away.
/// "Unlit"     the same without lights.
/// "Flat"      "_Color" plus "_Emission": a silhouette, larger than the mesh by the share "_Swell".
/// "Gilded"    Unlit, with "_Color" in place of the surface's own colours but keeping their light and shade.
/// "Sheen"     Lit, dyed toward "_SheenColor" by that colour's alpha, with a gleam sweeping over it.
/// "Dissolve"  Lit, eaten away as "_DistructionValue01" goes from 0 to 1, with edges of "_EdgeColor".
///
/// Any other name is a full-screen shader, `<name>.frag` among the content's shaders. A property never set is zero.
class Material {
public:
    static MaterialPtr Create(std::string shader = "Lit", Color color = {1, 1, 1, 1},
                              BlendMode blend = BlendMode::Opaque);
    /// A copy that can be changed by itself.
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    Vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;

    /// The main colour, "_Color".
    void SetColor(Color value) { SetColor("_Color", value); }
    Color GetColor() const { return GetColor("_Color"); }
    /// The main texture, "_MainTex".
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
    TexturePtr MainTexture() const { return GetTexture("_MainTex"); }

    const std::map<std::string, TexturePtr, std::less<>>& Textures() const { return textures_; }

    /// Whether both would draw the same, whatever their names.
    bool LooksLike(const Material& other) const;

    std::string name;
    std::string shader;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;

private:
    std::map<std::string, Vec4, std::less<>> values_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

} // namespace engine
