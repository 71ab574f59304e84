#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a mesh. Models move by their nodes, so it serves animated models as well.
class MeshRenderer : public Component {
public:
    /// The material of the first part, which other renderers may use too.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(MaterialPtr material);
    /// Gives every part the same material.
    void SetAllMaterials(const MaterialPtr& material);
    /// The material of the first part, copied at the first call so that changes show on this renderer alone.
    MaterialPtr OwnMaterial();

    /// The box around the mesh in world space, also while it is hidden.
    Bounds WorldBounds() const;

    MeshPtr mesh;
    /// One for each part of the mesh. In a loaded model the part with the most triangles comes first.
    std::vector<MaterialPtr> materials;
    /// Orders blended parts among drawables, as DrawOrder does.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CloneTo(GameObject& clone) const override;

private:
    std::weak_ptr<Material> ownMaterial_;
};

} // namespace engine
