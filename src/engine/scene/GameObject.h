#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A node of the scene tree. The world owns it; keep it in a Ref.
class GameObject final : public Object {
public:
    /// A new active object at its parent's origin and on its parent's layer, or a root.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    /// Copies this subtree's names, layers, flags, local poses and cloneable components.
    GameObject* Clone(GameObject* parent = nullptr) const;

    /// It and its descendants go at the end of the frame.
    void Destroy();
    /// Whether it or an ancestor is about to go.
    bool IsDoomed() const;

    /// This root and its descendants survive scene changes.
    void KeepAcrossScenes() { persistent_ = true; }

    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Sets the layer of the whole subtree.
    void SetLayerRecursively(int newLayer);

    GameObject* Parent() const { return transform->Parent() ? transform->Parent()->gameObject : nullptr; }

    /// The first descendant of that name, depth first. Throws a ContentError that names it if there is none.
    GameObject* Find(std::string_view descendant) const;
    /// The same, but null if there is none.
    GameObject* TryFind(std::string_view descendant) const;

    /// Attaches a new component. It wakes at once, unless a scene or template is being assembled.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        Component::attachingTo_ = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* const added = component.get();
        Attach(std::move(component));
        return added;
    }

    /// The first component of that kind, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The first one on this object or a descendant, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < transform->Children().size(); ++i)
            match = transform->Children()[i]->gameObject->GetInChildren<T>();
        return match;
    }

    /// The first one on this object or an ancestor.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !Parent() ? match : Parent()->GetInParent<T>();
    }

    /// Every one on this object and its descendants, active or not, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren())
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    /// This object and its descendants, depth first.
    std::vector<GameObject*> Subtree() const;

    std::string name;
    int layer = 0; ///< 0 to 31. Cameras and ray casts choose layers by a mask.
    Transform* const transform = &transform_;

private:
    friend class Transform;
    friend class World;

    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}

    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInChildren() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool doomed_ = false;
};

} // namespace engine
