/*
 * Builds GLSL programs from content files, keeps each one for the rest of the run and fills in its
 * uniforms. Use compiles and links a program at first need and makes it current; the constructor
 * lists its uniforms by name, and Apply and the Set overloads look them up there. The setters
 * write to whichever program is current, so they must follow Use of the same shader, before
 * another one is put to use.
 */
#include "engine/render/Shader.h"

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/render/Gl.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace engine {
namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // The version has to be the first line. The defines must end in a newline, since the #line
    // directive follows them directly; it makes the compiler count from the first line of the
    // file, so errors point to the right place.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                           "{}#line 1\n{}",
                                           defines, ReadContent(ContentPath("shaders/" + file)));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw ContentError(fmt::format("The shader {} does not compile: {}", file, log.data()));
    }
    glAttachShader(program, shader);
    // The program holds on to the attached shader, so this only drops our own claim to it.
    glDeleteShader(shader);
}

} // namespace

Shader& Shader::Use(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    static std::map<std::string, Shader> shaders;
    const std::string key = fmt::format("{} {} {}", vertex, fragment, defines);
    auto found = shaders.find(key);
    // A shader that fails to build throws before it is stored, so the next call tries again.
    // References handed out stay valid, as a map does not move its entries when it grows.
    if (found == shaders.end())
        found = shaders.emplace(key, Shader(vertex, fragment, defines)).first;
    glUseProgram(found->second.program_);
    return found->second;
}

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, fmt::format("{}.vert", vertex), defines);
    Attach(program_, GL_FRAGMENT_SHADER, fmt::format("{}.frag", fragment), defines);
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
        throw ContentError(
            fmt::format("The shaders {}.vert and {}.frag do not link: {}", vertex, fragment, log.data()));
    }
    ListUniforms();
}

void Shader::ListUniforms() {
    // Needed because glUniform1i below acts on the current program.
    glUseProgram(program_);
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        Uniform uniform;
        glGetActiveUniform(program_, i, name.size(), nullptr, &size, &uniform.type, name.data());
        uniform.location = glGetUniformLocation(program_, name.data());
        if (uniform.type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 and so on in the order they are listed, and keep them for
            // good, so later calls only bind textures.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        const std::string_view fullName = name.data();
        // An array is listed as "name[0]"; the bracket is cut off so that it is found by its plain
        // name.
        uniforms_.emplace(fullName.substr(0, fullName.find('[')), uniform);
    }
}

Shader::Uniform Shader::Find(std::string_view name) const {
    const auto found = uniforms_.find(name);
    // The default has location -1, which OpenGL ignores silently, and type 0, which matches no
    // case in Set.
    return found == uniforms_.end() ? Uniform{} : found->second;
}

void Shader::Apply(const Material& material) {
    for (const auto& [name, uniform] : uniforms_) {
        if (!name.starts_with('_'))
            continue;
        if (uniform.type != GL_SAMPLER_2D)
            Set(name, material.GetVector(name));
        else if (const TexturePtr texture = material.GetTexture(name))
            texture->Bind(uniform.unit);
    }
    Set("time", static_cast<float>(Clock::Now()));
}

void Shader::Set(std::string_view name, Vec4 value) {
    // The type declared in the shader decides: a vec3 takes x, y and z and drops w. Types other
    // than these four are left alone.
    switch (const Uniform uniform = Find(name); uniform.type) {
    case GL_FLOAT: return glUniform1f(uniform.location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(uniform.location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform.location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
    default: return;
    }
}

void Shader::Set(std::string_view name, std::span<const Vec4> values) {
    // There must be at least one value, as front() is undefined on an empty span.
    glUniform4fv(Find(name).location, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

void Shader::Set(std::string_view name, const glm::mat3& value) {
    glUniformMatrix3fv(Find(name).location, 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Find(name).location, 1, GL_FALSE, glm::value_ptr(value));
}

int Shader::Set(std::string_view name, Texture& texture) {
    const Uniform uniform = Find(name);
    if (uniform.type == GL_SAMPLER_2D)
        texture.Bind(uniform.unit);
    // Without a sampler of this name nothing is bound and the result is 0, which may also be the
    // unit of another sampler.
    return uniform.unit;
}

} // namespace engine
