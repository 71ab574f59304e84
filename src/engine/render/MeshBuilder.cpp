/*
 * Groups geometry by the look of its material and hands the groups out as one mesh with a parallel
 * list of materials, each group keeping the first material it was added with.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace engine {

void MeshBuilder::Add(const Geometry& geometry, const MaterialPtr& material, const Mat4& matrix) {
    auto part = std::ranges::find_if(parts_, [&](const Part& known) { return known.material->LooksLike(*material); });
    if (part == parts_.end())
        part = parts_.insert(part, {material, {}});
    part->geometry.Append(geometry, matrix);
}

std::pair<MeshPtr, std::vector<MaterialPtr>> MeshBuilder::Build() {
    // Stable, so parts with equally many indices keep the order in which they were added.
    std::ranges::stable_sort(parts_, std::greater(), [](const Part& part) { return part.geometry.indices.size(); });
    std::vector<Geometry> geometries;
    std::vector<MaterialPtr> materials;
    for (Part& part : std::exchange(parts_, {})) {
        geometries.push_back(std::move(part.geometry));
        materials.push_back(std::move(part.material));
    }
    return {std::make_shared<Mesh>(std::move(geometries)), std::move(materials)};
}

} // namespace engine
