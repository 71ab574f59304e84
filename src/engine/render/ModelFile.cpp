/*
 * Parses a binary glTF file and converts it into nodes, meshes, materials and clips in the game's
 * conventions. The library first decodes the container, then a converter walks the result:
 * textures, materials that refer to them, the node tree with its meshes, and last the animations.
 * Positions, normals, rotations and animation values are mirrored alike, so that they still fit
 * together. Bad data found on the way is reported by exceptions derived from std::logic_error,
 * which the entry point turns into a single ContentError naming the file.
 */
#include "engine/render/ModelFile.h"

#include "engine/core/Content.h"
#include "engine/render/MeshBuilder.h"

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace engine {
namespace {

// Throws a kind of std::logic_error, as at() and std::stoul do, so Parse catches all of them in
// one place.
void Require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::invalid_argument(otherwise);
}

// Components that the list lacks keep the fallback's value: {0.5, 0.2, 0} over a fallback of {0,
// 0, 0, 1} gives {0.5, 0.2, 0, 1}.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min(4, static_cast<int>(numbers.size())); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// glTF is right-handed and the game is left-handed: z changes sign.
Vec4 MirrorPoint(Vec4 point) {
    return point * Vec4(1, 1, -1, 1);
}

// The quaternion is in the order x, y, z, w. Mirroring z leaves turns around the z axis as they
// are and reverses those around x and y, so x and y change sign. A quarter turn around x, (0.707,
// 0, 0, 0.707), becomes (-0.707, 0, 0, 0.707).
Vec4 MirrorRotation(Vec4 quaternion) {
    return quaternion * Vec4(-1, -1, 1, 1);
}

Color ToSrgb(Vec4 linear) {
    // Only red, green and blue go through the curve; alpha is left as it is.
    const Vec4 color = glm::convertLinearToSRGB(linear);
    return {color.r, color.g, color.b, color.a};
}

Color ParseHexColor(const std::string& text) {
    Require(text.size() == 7 && text.front() == '#', "a light's colour is not of the form #rrggbb");
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Copies the bytes because they need not be aligned for T. A normalized value is divided by the
// largest T, so a byte of 51 becomes 0.2 and 255 becomes 1.
template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// Signed bytes and shorts end in the default branch and make the file fail to load.
float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
    default: throw std::invalid_argument("numbers of an unsupported type");
    }
}

/// Flags, numbers and lists of them; anything else is empty.
std::vector<float> NumbersIn(const tinygltf::Value& value) {
    if (value.IsBool())
        return {value.Get<bool>() ? 1.0f : 0.0f};
    if (value.IsNumber())
        return {static_cast<float>(value.GetNumberAsDouble())};
    // ArrayLen is 0 for anything but an array, so texts and objects give an empty list. Nested
    // lists are flattened: [1, [2, 3]] becomes 1, 2, 3.
    std::vector<float> numbers;
    for (int i = 0; i < static_cast<int>(value.ArrayLen()); ++i)
        std::ranges::copy(NumbersIn(value.Get(i)), std::back_inserter(numbers));
    return numbers;
}

// Holds a reference to the parsed document, which must outlive it. Its textures and materials have
// the same order as the document's lists, so glTF indices address them directly.
class Converter {
public:
    explicit Converter(const tinygltf::Model& gltf) : gltf_(gltf) {}

    // The order matters: materials look up finished textures, and nodes look up finished
    // materials. Indices go through at(), where a negative one becomes huge and throws just as one
    // past the end does.
    ModelFile Convert() {
        ModelFile file;
        for (const tinygltf::Texture& texture : gltf_.textures)
            textures_.push_back(ConvertImage(gltf_.images.at(texture.source)));
        for (const tinygltf::Material& material : gltf_.materials)
            materials_.push_back(ConvertMaterial(material));
        // defaultScene is -1 when the file names none; the first scene is used then.
        for (const int node : gltf_.scenes.at(std::max(gltf_.defaultScene, 0)).nodes)
            file.nodes.push_back(ConvertNode(node, 0));
        for (const tinygltf::Animation& animation : gltf_.animations)
            file.clips.push_back(ConvertAnimation(animation));
        return file;
    }

private:
    /// The elements of an accessor; components that they lack are 1.
    std::vector<Vec4> Read(int index) const {
        const tinygltf::Accessor& accessor = gltf_.accessors.at(index);
        const tinygltf::BufferView& view = gltf_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = gltf_.buffers.at(view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Checked before any byte is touched. A count of at least 1 keeps count - 1 from wrapping
        // around, and the limits on count and start keep the sum from overflowing. The last
        // element needs only its own size, not a whole stride: three positions of 12 bytes,
        // interleaved at a stride of 32, need 2 * 32 + 12 = 76 bytes.
        Require(stride > 0 && components <= 4 && accessor.count > 0 && accessor.count <= bytes.size() &&
                    start <= bytes.size() &&
                    start + (accessor.count - 1) * stride + components * componentSize <= bytes.size(),
                "an accessor does not fit its buffer");

        std::vector<Vec4> elements(accessor.count, Vec4(1));
        for (std::size_t i = 0; i < elements.size(); ++i)
            for (int c = 0; c < components; ++c)
                elements[i][c] = ReadComponent(&bytes[start + i * stride + c * componentSize], accessor);
        return elements;
    }

    // Gives exactly one value for each vertex. The fallback fills whole missing vertices, while
    // components missing within an element were already set to 1 by Read, so colours without alpha
    // are opaque.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                    Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values = found == primitive.attributes.end() ? std::vector<Vec4>() : Read(found->second);
        values.resize(count, fallback);
        return values;
    }

    static TexturePtr ConvertImage(const tinygltf::Image& image) {
        // The bitmap is built from a bare pointer, so the layout of the pixels has to be certain
        // first.
        Require(image.component == 4 && image.bits == 8, "a texture is not of 8 bits a channel");
        return std::make_shared<Texture>(Bitmap::FromBytes(image.width, image.height, image.image.data()));
    }

    MaterialPtr ConvertMaterial(const tinygltf::Material& source) const {
        // Either the standard extension or a custom property "unlit" that is true or 1 selects the
        // unlit shader.
        const bool unlit = source.extensions.contains("KHR_materials_unlit") ||
                           (source.extras.Has("unlit") && NumbersIn(source.extras.Get("unlit")) == std::vector{1.0f});
        const MaterialPtr material = Material::Create(unlit ? "Unlit" : "Lit");
        material->name = source.name;
        material->doubleSided = source.doubleSided;
        material->SetColor("_Emission", ToSrgb(ToVector(source.emissiveFactor, {0, 0, 0, 1})));
        if (source.alphaMode == "BLEND")
            material->blend = BlendMode::Alpha;
        if (source.alphaMode == "MASK")
            material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        // An index of -1 means that the material has no such texture.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material->SetMainTexture(textures_.at(texture));
        if (const int texture = source.emissiveTexture.index; texture >= 0)
            material->SetTexture("_EmissionMap", textures_.at(texture));
        return material;
    }

    // Makes one vertex for each position; the other attributes are fitted to that count. The base
    // colour goes into the vertices rather than the material, which lets primitives that differ
    // only in it share a part later.
    Geometry ConvertPrimitive(const tinygltf::Primitive& primitive) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        const std::vector<Vec4> positions = Read(primitive.attributes.at("POSITION"));
        const auto normals = ReadAttribute(primitive, "NORMAL", positions.size(), {0, 1, 0, 0});
        const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), Vec4(0));
        const auto colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4(1));
        const Vec4 baseColor =
            primitive.material < 0
                ? Vec4(1)
                : ToVector(gltf_.materials.at(primitive.material).pbrMetallicRoughness.baseColorFactor, Vec4(1));

        Geometry geometry;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Multiplied while still linear and converted afterwards, as the other order would
            // give another colour. A white vertex with a base colour of 0.5 ends up at about
            // 0.735.
            const Color color = ToSrgb(colors[i] * baseColor);
            // glTF counts v from the top of the picture and the game from the bottom, so 0.25
            // becomes 0.75.
            geometry.vertices.push_back({MirrorPoint(positions[i]), MirrorPoint(normals[i]),
                                         Vec2(uvs[i].x, 1 - uvs[i].y),
                                         Pixel::FromUnit(color.r, color.g, color.b, color.a)});
        }
        // Without indices, the vertices in their order form the triangles, so they are numbered 0,
        // 1, 2 and so on.
        if (primitive.indices < 0) {
            geometry.indices.resize(positions.size());
            std::iota(geometry.indices.begin(), geometry.indices.end(), 0);
            return geometry;
        }
        for (const Vec4& index : Read(primitive.indices)) {
            // Keeps every index within the vertices, since later users of the geometry rely on it
            // to address them.
            Require(index.x >= 0 && index.x < static_cast<float>(positions.size()), "a triangle lacks a corner");
            geometry.indices.push_back(static_cast<std::uint32_t>(index.x));
        }
        return geometry;
    }

    // Primitives whose materials look alike become one part, so a node can have fewer materials
    // than the mesh has primitives. A primitive without a material gets a default one.
    void ConvertMesh(const tinygltf::Mesh& mesh, ModelFile::Node& node) const {
        MeshBuilder builder;
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            builder.Add(ConvertPrimitive(primitive),
                        primitive.material < 0 ? Material::Create() : materials_.at(primitive.material));
        std::tie(node.mesh, node.materials) = builder.Build();
    }

    ModelFile::Node ConvertNode(int index, std::size_t depth) const {
        const tinygltf::Node& source = gltf_.nodes.at(index);
        // A path that visits no node twice is at most as long as the list of nodes, so with 3
        // nodes the depths are 0 to 2. Depth 3 proves a cycle, which would otherwise recurse
        // without end.
        Require(depth < gltf_.nodes.size(), "a node is its own ancestor");
        Require(source.matrix.empty(), "a node is placed by a matrix");
        const Vec4 rotation = MirrorRotation(ToVector(source.rotation, {0, 0, 0, 1}));

        ModelFile::Node node;
        node.name = source.name;
        node.position = MirrorPoint(ToVector(source.translation, Vec4(0)));
        // The quaternion's constructor takes w first, unlike the file's order.
        node.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        // Scale is not mirrored: a stretch along z is the same in both directions.
        node.scale = ToVector(source.scale, Vec4(1));
        // Every custom property gets an entry, even a text such as a light's colour, whose list is
        // empty.
        for (const std::string& key : source.extras.Keys())
            node.numbers[key] = NumbersIn(source.extras.Get(key));
        // The name alone does not make a light; it needs the "color" property too.
        if (node.name.starts_with("Light_") && source.extras.Has("color"))
            node.lightColor = ParseHexColor(source.extras.Get("color").Get<std::string>());
        if (source.mesh >= 0)
            ConvertMesh(gltf_.meshes.at(source.mesh), node);
        for (const int child : source.children)
            node.children.push_back(ConvertNode(child, depth + 1));
        return node;
    }

    AnimationTrack ConvertChannel(const tinygltf::AnimationChannel& channel,
                                  const tinygltf::AnimationSampler& sampler) const {
        AnimationTrack track;
        // The track refers to its node by name, not by index.
        track.node = gltf_.nodes.at(channel.target_node).name;
        if (sampler.interpolation == "STEP")
            track.interpolation = AnimationTrack::Interpolation::Step;
        for (const Vec4& time : Read(sampler.input))
            track.times.push_back(time.x);
        track.values = Read(sampler.output);
        // Cubic splines store three values for each key, two of them tangents, so 4 keys would
        // come with 12 values. They are rejected here.
        Require(track.values.size() == track.times.size(), "an animation is neither linear nor stepped");

        // A translation leaves the track's property at its default. Both mirrorings match those in
        // ConvertNode, so animated and resting poses agree.
        if (channel.target_path == "translation") {
            std::ranges::transform(track.values, track.values.begin(), MirrorPoint);
        } else if (channel.target_path == "rotation") {
            track.property = AnimationTrack::Property::Rotation;
            std::ranges::transform(track.values, track.values.begin(), MirrorRotation);
        } else {
            Require(channel.target_path == "scale", "an animation changes more than the places of nodes");
            track.property = AnimationTrack::Property::Scale;
        }
        return track;
    }

    AnimationClipPtr ConvertAnimation(const tinygltf::Animation& animation) const {
        auto clip = std::make_shared<AnimationClip>(animation.name);
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            clip->Add(ConvertChannel(channel, animation.samplers.at(channel.sampler)));
        return clip;
    }

    const tinygltf::Model& gltf_;
    std::vector<TexturePtr> textures_;
    std::vector<MaterialPtr> materials_;
};

} // namespace

// If the library fails, it has filled in the problem and control falls through to the throw at the
// end. If the conversion fails, the message of its exception takes that place. Warnings are
// dropped.
ModelFile ModelFile::Parse(std::string_view bytes, std::string_view name) {
    tinygltf::Model gltf;
    std::string problem;
    std::string warnings;
    try {
        if (tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &problem, &warnings,
                                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                                      static_cast<unsigned>(bytes.size())))
            return Converter(gltf).Convert();
    } catch (const std::logic_error& error) {
        problem = error.what();
    }
    throw ContentError(fmt::format("The model {} is damaged: {}", name, problem));
}

} // namespace engine
