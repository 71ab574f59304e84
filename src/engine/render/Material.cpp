/*
 * Stores a material's properties by name: floats and colours share one map of vectors, and
 * textures have their own.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

// Looks the key up as a view, so a string is built just for a property that is new.
template <class Map, class Value>
void Assign(Map& map, std::string_view key, Value value) {
    if (const auto found = map.find(key); found != map.end())
        found->second = std::move(value);
    else
        map.emplace(key, std::move(value));
}

} // namespace

MaterialPtr Material::Create(std::string shader, Color color, BlendMode blend) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    material->blend = blend;
    material->SetColor(color);
    // An unset property reads as zero, and a tiling of zero would squeeze the whole texture to a
    // single point.
    material->SetVector("_MainTex_ST", {1, 1, 0, 0});
    return material;
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetVector(std::string_view property, Vec4 value) {
    Assign(values_, property, value);
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto found = values_.find(property);
    return found == values_.end() ? Vec4(0) : found->second;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Assign(textures_, property, std::move(texture));
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : found->second;
}

// Textures compare by pointer, so equal pictures in two objects differ. A property set to zero
// also differs from one never set, though both read the same.
bool Material::LooksLike(const Material& other) const {
    return shader == other.shader && blend == other.blend && doubleSided == other.doubleSided &&
           values_ == other.values_ && textures_ == other.textures_;
}

} // namespace engine
