#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

/// Behaviour on an object. Make one with GameObject::Add, and override the hooks it needs.
class Component : public Object {
public:
    Component();
    virtual ~Component();

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return live_; }

    /// Runs the first step at once. The routine ends when this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    GameObject* const gameObject;
    Transform* const transform;

protected:
    /// Once, when the object is first active, after its whole scene or template is assembled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}

    // A component that does not override one of these is not called for it again, so an override must not call these.
    virtual void FixedUpdate() { skips_ |= kFixedUpdate; }
    virtual void Update() { skips_ |= kUpdate; }
    virtual void LateUpdate() { skips_ |= kLateUpdate; }

    virtual void OnDisable() {}
    /// Only after an Awake. Everything destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    /// Lower goes first in Start and the updates. Equals go in the order they were added.
    virtual int ExecutionOrder() const { return 0; }

    /// Adds a copy of this component to a clone of its object. By default a clone does without.
    virtual void CloneTo(GameObject& /*clone*/) const {}

private:
    friend class GameObject;
    friend class World;

    static constexpr unsigned kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;

    /// Calls whichever of Awake, OnEnable and OnDisable is due.
    void Refresh();
    void Retire();

    static inline GameObject* attachingTo_ = nullptr;

    int64_t serial_;
    unsigned skips_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool hasRoutines_ = false;
};

/// The enabled components of one kind, oldest first, for the service that steps or draws them.
/// A component calls Add in OnEnable and Remove in OnDisable.
template <class T>
class Registry {
public:
    static void Add(T* component) { members_.push_back(component); }
    static void Remove(T* component) { std::erase(members_, component); }

    /// Copy it first if the loop can enable or disable anything.
    static const std::vector<T*>& All() { return members_; }

private:
    static inline std::vector<T*> members_;
};

} // namespace engine
