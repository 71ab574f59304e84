#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Makes the objects of a model such as "room/Door": a root named "Door" with the file's nodes below it, each mesh node
/// with a MeshRenderer and each `Light_` node with a Light. Copies share meshes and materials. Base colours are
/// multiplied into the vertex colours, so every "_Color" starts white. A missing or damaged file throws ContentError.
///
/// GameObject::Clone copies mesh renderers, node properties and animators, the last without their events.
GameObject* LoadModel(std::string_view model, GameObject* parent = nullptr);
/// The animations of a model's file.
const std::vector<AnimationClipPtr>& ModelClips(std::string_view model);

/// Replaces the active mesh renderers at and below `root` with one renderer on it that has a part for each look.
/// For scenery whose pieces never move, hide or change material by themselves; the objects stay.
void MergeStatic(GameObject* root);

/// The box in world space around the meshes at and below `root`, hidden ones included.
Bounds ModelBounds(const GameObject* root);

/// The custom properties of a model's node, such as an anchor's "width". A flag is 0 or 1, a number a list of one.
class NodeProperties : public Component {
public:
    std::map<std::string, std::vector<float>, std::less<>> numbers;

protected:
    void CloneTo(GameObject& clone) const override { clone.Add<NodeProperties>()->numbers = numbers; }
};

/// A number among a node's custom properties, or the fallback.
float NodeNumber(const GameObject* node, std::string_view property, float fallback = 0);

} // namespace engine
