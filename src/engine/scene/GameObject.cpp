/*
 * Builds, copies, searches and switches the nodes of the scene tree. Changes of activity run in
 * two passes, first updating flags down the subtree and collecting the components touched, then
 * refreshing each of these. Destruction is only marked and queued here, while the world owns the
 * objects.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Content.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void CollectSubtree(const Transform& root, std::vector<GameObject*>& objects) {
    objects.push_back(root.gameObject);
    for (const Transform* child : root.Children())
        CollectSubtree(*child, objects);
}

} // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    GameObject* object = World::Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    if (parent) {
        object->layer = parent->layer;
        // The local pose is kept rather than the world pose, which puts the new object at its
        // parent's origin.
        object->transform->SetParent(parent->transform, false);
    }
    return object;
}

GameObject* GameObject::Clone(GameObject* parent) const {
    GameObject* clone = nullptr;
    World::Assemble([&] {
        // A snapshot, because cloning an object under itself adds the clone to this very list
        // during the loop.
        const std::vector<Transform*> children = transform->Children();
        clone = Create(name, parent);
        clone->layer = layer;
        clone->SetActive(active_);
        clone->transform->SetLocalPosition(transform->LocalPosition());
        clone->transform->SetLocalRotation(transform->LocalRotation());
        clone->transform->SetLocalScale(transform->LocalScale());
        for (const Transform* child : children)
            child->gameObject->Clone(clone);
        // Components come after the children, so a CloneTo can already find the copied
        // descendants.
        for (const auto& component : components_)
            component->CloneTo(*clone);
    });
    return clone;
}

void GameObject::Destroy() {
    // The exchange lets an object be queued only once, however often it is destroyed.
    if (!std::exchange(doomed_, true))
        World::QueueDestruction(this);
}

bool GameObject::IsDoomed() const {
    // Descendants are not marked themselves, so the answer is found by walking up.
    return doomed_ || (Parent() && Parent()->IsDoomed());
}

void GameObject::SetActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    RefreshActive();
}

// All flags change before any hook runs, so a hook sees a consistent tree and may itself change it.
void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // Refresh reads the flags anew, so if an earlier hook has switched the object back, the later
    // components follow the current state.
    for (Component* component : affected)
        component->Refresh();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    // An object is active only if its own flag and its parent's combined state both are. Where the
    // result is unchanged the subtree is skipped: a child switched off by itself stays inactive
    // when its parent is switched on, and so does everything below it.
    const bool active = active_ && (!Parent() || Parent()->activeInHierarchy_);
    if (active == activeInHierarchy_)
        return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Routines end in this first pass, before any OnDisable runs.
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const Transform* child : transform->Children())
        child->gameObject->SpreadActive(affected);
}

void GameObject::SetLayerRecursively(int newLayer) {
    for (GameObject* object : Subtree())
        object->layer = newLayer;
}

GameObject* GameObject::Find(std::string_view descendant) const {
    if (GameObject* found = TryFind(descendant))
        return found;
    throw ContentError("No node '" + std::string(descendant) + "' under '" + name + "'");
}

GameObject* GameObject::TryFind(std::string_view descendant) const {
    for (const Transform* child : transform->Children()) {
        if (child->gameObject->name == descendant)
            return child->gameObject;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over the second child itself.
        if (GameObject* found = child->gameObject->TryFind(descendant))
            return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::Subtree() const {
    std::vector<GameObject*> objects;
    CollectSubtree(*transform, objects);
    return objects;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The component is stored before it wakes, so Awake can find it with Get. Awake may also add
    // more components, since growing the list moves the pointers but not the components.
    components_.emplace_back(std::move(component))->Refresh();
}

std::vector<Component*> GameObject::ComponentsInChildren() const {
    std::vector<Component*> all;
    for (const GameObject* object : Subtree())
        for (const auto& component : object->components_)
            all.push_back(component.get());
    return all;
}

} // namespace engine
