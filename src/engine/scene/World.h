#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A named factory for an object with its components and children.
struct Template {
    std::string name;
    std::function<GameObject*()> build;

    /// A new copy, named after the template and awake. `setUp` sees it before it wakes.
    GameObject* Instantiate(const std::function<void(GameObject*)>& setUp = {}) const;
};

/// Owns every object and calls the components' hooks.
class World {
public:
    /// Holds back the Awake of every component added by `build` until it returns. Calls may nest.
    static void Assemble(const std::function<void()>& build);

    /// The first object of that name, active or not, or null. It searches everything: not for use in every frame.
    static GameObject* Find(std::string_view name);
    /// Every object without a parent, oldest first.
    static std::vector<GameObject*> Roots();

    // The stages of a frame, called by the frame loop.
    static void FixedUpdate();
    static void Start();
    static void Update();
    static void LateUpdate();
    static void DestroyDoomed();

    /// Destroys at once everything that is not kept across scenes.
    static void Unload();
    /// Destroys at once everything.
    static void Clear();

private:
    friend class Component;
    friend class GameObject;

    static GameObject* Adopt(std::unique_ptr<GameObject> object);
    static bool DeferWaking(Component* component);
    static void QueueStart(Component* component);
    static void QueueDestruction(GameObject* object);
    static bool RunsBefore(const Component* a, const Component* b);
    static void RunStage(std::vector<Component*>& stage, void (Component::*hook)(), unsigned skipFlag);
};

} // namespace engine
