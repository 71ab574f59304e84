#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <utility>
#include <vector>

namespace engine {

/// Joins pieces of geometry into a mesh with one part for each look.
class MeshBuilder {
public:
    void Add(const Geometry& geometry, const MaterialPtr& material, const Mat4& matrix = Mat4(1));
    /// The mesh and the materials of its parts, largest part first. The builder is empty afterwards.
    std::pair<MeshPtr, std::vector<MaterialPtr>> Build();

private:
    struct Part {
        MaterialPtr material;
        Geometry geometry;
    };

    std::vector<Part> parts_;
};

} // namespace engine
