#pragma once

#include "engine/render/Material.h"

#include <map>
#include <span>
#include <string>

namespace engine {

/// A linked pair of shaders from the content. Setting a uniform that it lacks does nothing.
class Shader {
public:
    /// Puts `<vertex>.vert` and `<fragment>.frag` to use, compiled at first need with the lines of `defines` in front.
    /// Throws ContentError, naming the file, when one is missing or does not compile.
    static Shader& Use(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    /// Sets every uniform whose name starts with an underscore from the material, and "time".
    void Apply(const Material& material);

    void Set(std::string_view name, float value) { Set(name, Vec4(value)); }
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    /// The uniform takes as many components as it has.
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, std::span<const Vec4> values);
    void Set(std::string_view name, const glm::mat3& value);
    void Set(std::string_view name, const Mat4& value);
    /// Returns the texture unit it is bound to.
    int Set(std::string_view name, Texture& texture);

private:
    struct Uniform {
        int location = -1;
        unsigned type = 0;
        int unit = 0;
    };

    Shader(std::string_view vertex, std::string_view fragment, std::string_view defines);
    void ListUniforms();
    Uniform Find(std::string_view name) const;

    unsigned program_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

} // namespace engine
