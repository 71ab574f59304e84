#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a glTF file holds, converted to the game's space and to sRGB.
struct ModelFile {
    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        std::map<std::string, std::vector<float>, std::less<>> numbers;
        /// A point light: the node has a "range", an "intensity" and a "color" such as "#ffd9a0".
        std::optional<Color> lightColor;
        std::vector<Node> children;
    };

    /// Reads the bytes of a binary glTF file. Throws a ContentError with `name` in it when they are damaged.
    static ModelFile Parse(std::string_view bytes, std::string_view name);

    std::vector<Node> nodes;
    std::vector<AnimationClipPtr> clips;
};

} // namespace engine
