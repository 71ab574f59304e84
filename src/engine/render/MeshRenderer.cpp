/*
 * Keeps a renderer's material slots in step with its mesh, hands out a private material on demand,
 * and is registered while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty())
        materials.emplace_back();
    materials.front() = std::move(material);
}

void MeshRenderer::SetAllMaterials(const MaterialPtr& material) {
    materials.assign(mesh ? mesh->Parts().size() : 1, material);
}

// The weak pointer remembers the private copy. If another material has been put in the first slot
// since, the two differ and the next call clones again. Without a material the result is null.
MaterialPtr MeshRenderer::OwnMaterial() {
    if (const MaterialPtr shared = SharedMaterial(); shared && shared != ownMaterial_.lock()) {
        SetSharedMaterial(shared->Clone());
        ownMaterial_ = materials.front();
    }
    return SharedMaterial();
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(transform->LocalToWorld()) : Bounds{};
}

void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    Registry<MeshRenderer>::Remove(this);
}

// ownMaterial_ stays behind, so the clone makes its own copy when first asked.
void MeshRenderer::CloneTo(GameObject& clone) const {
    auto* copy = clone.Add<MeshRenderer>();
    copy->mesh = mesh;
    copy->materials = materials;
    copy->sortingOrder = sortingOrder;
    copy->SetEnabled(IsEnabled());
}

} // namespace engine
