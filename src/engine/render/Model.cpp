/*
 * Turns parsed model files into trees of game objects, and folds such trees into single meshes.
 * Loading and clip lookup go through one cache of files, so objects made from the same model point
 * to the same meshes and materials. Custom numbers of a node travel in a component and are read
 * back by name. Merging walks the active objects, collects their geometry in the root's space and
 * switches the source renderers off.
 */
#include "engine/render/Model.h"

#include "engine/core/Content.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFile.h"

#include <fmt/format.h>

#include <span>

namespace engine {
namespace {

std::filesystem::path PathOf(std::string_view model) {
    return ContentPath(fmt::format("models/{}.glb", model));
}

// The cache lives until the program ends, and a std::map never moves its elements, so the returned
// reference stays valid while other models load. If reading or parsing throws, nothing is stored
// and the next call tries again.
const ModelFile& FileOf(std::string_view model) {
    static std::map<std::string, ModelFile, std::less<>> files;
    auto found = files.find(model);
    if (found == files.end())
        found = files.emplace(model, ModelFile::Parse(ReadContent(PathOf(model)), PathOf(model).string())).first;
    return found->second;
}

void Instantiate(const ModelFile::Node& node, GameObject* parent) {
    GameObject* object = GameObject::Create(node.name, parent);
    object->transform->SetLocalPosition(node.position);
    object->transform->SetLocalRotation(node.rotation);
    object->transform->SetLocalScale(node.scale);
    if (node.mesh) {
        auto* renderer = object->Add<MeshRenderer>();
        renderer->mesh = node.mesh;
        renderer->materials = node.materials;
    }
    // This must come before the light, whose intensity and range are read back from this
    // component.
    if (!node.numbers.empty())
        object->Add<NodeProperties>()->numbers = node.numbers;
    if (node.lightColor) {
        auto* light = object->Add<Light>();
        light->color = *node.lightColor;
        light->intensity = NodeNumber(object, "intensity", light->intensity);
        light->range = NodeNumber(object, "range", light->range);
    }
    for (const ModelFile::Node& child : node.children)
        Instantiate(child, object);
}

// An inactive child is skipped with all below it. A disabled renderer is skipped alone, and its
// children are still visited.
void TakeMeshes(GameObject* object, const Mat4& toRoot, MeshBuilder& builder) {
    if (auto* renderer = object->Get<MeshRenderer>(); renderer && renderer->IsEnabled() && renderer->mesh) {
        for (std::size_t part = 0; part < renderer->mesh->Parts().size(); ++part)
            builder.Add(renderer->mesh->Parts()[part], renderer->materials.at(part),
                        toRoot * object->transform->LocalToWorld());
        // The geometry now lives in the builder; left enabled, the piece would be drawn twice.
        renderer->SetEnabled(false);
    }
    for (const Transform* child : object->transform->Children())
        if (child->gameObject->IsActiveSelf())
            TakeMeshes(child->gameObject, toRoot, builder);
}

std::span<const float> NumbersOf(const GameObject* node, std::string_view property) {
    const auto* properties = node->Get<NodeProperties>();
    if (!properties)
        return {};
    const auto found = properties->numbers.find(property);
    return found == properties->numbers.end() ? std::span<const float>() : found->second;
}

} // namespace

GameObject* LoadModel(std::string_view model, GameObject* parent) {
    const ModelFile& file = FileOf(model);
    GameObject* root = GameObject::Create(std::filesystem::path(model).filename().string(), parent);
    for (const ModelFile::Node& node : file.nodes)
        Instantiate(node, root);
    return root;
}

const std::vector<AnimationClipPtr>& ModelClips(std::string_view model) {
    return FileOf(model).clips;
}

// Vertices end up relative to the root: with the root at x = 2 and a piece at x = 5, both unturned
// and unscaled, the piece's origin lands at x = 3. A renderer already on the root is collected
// like the others, then reused for the result, which is why it is enabled again at the end.
void MergeStatic(GameObject* root) {
    MeshBuilder builder;
    TakeMeshes(root, glm::inverse(root->transform->LocalToWorld()), builder);
    auto* merged = root->Get<MeshRenderer>();
    if (!merged)
        merged = root->Add<MeshRenderer>();
    std::tie(merged->mesh, merged->materials) = builder.Build();
    merged->SetEnabled(true);
}

Bounds ModelBounds(const GameObject* root) {
    Bounds bounds;
    for (const MeshRenderer* renderer : root->GetAllInChildren<MeshRenderer>())
        bounds.Add(renderer->WorldBounds());
    return bounds;
}

// Of a list, the first number counts. A missing component, a missing property and an empty list
// all give the fallback.
float NodeNumber(const GameObject* node, std::string_view property, float fallback) {
    const std::span<const float> numbers = NumbersOf(node, property);
    return numbers.empty() ? fallback : numbers.front();
}

} // namespace engine
