/*
 * Turns changes of the enabled and active flags into hook calls. Refresh compares the state that
 * is due with the one last announced in live_, so repeated calls do nothing, and Retire ends the
 * component for good.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

int64_t componentsMade = 0;

} // namespace

// GameObject::Add must have set attachingTo_ beforehand, as it is dereferenced here.
Component::Component() : gameObject(attachingTo_), transform(attachingTo_->transform), serial_(++componentsMade) {}

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    hasRoutines_ = true;
    return Routines::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false))
        Routines::StopOwnedBy(this);
}

void Component::Refresh() {
    if (retired_)
        return;
    if (!awake_) {
        if (!gameObject->IsActiveInHierarchy() || gameObject->IsDoomed() || World::DeferWaking(this))
            return;
        // Set before the call, so that a Refresh caused from within Awake does not wake the
        // component twice.
        awake_ = true;
        Awake();
    }
    // Read only now: Awake may have switched the object or the component off.
    const bool live = enabled_ && gameObject->IsActiveInHierarchy();
    if (live == live_)
        return;
    live_ = live;
    if (!live) {
        OnDisable();
        return;
    }
    if (!started_)
        World::QueueStart(this);
    OnEnable();
}

void Component::Retire() {
    if (std::exchange(retired_, true))
        return;
    if (std::exchange(live_, false))
        OnDisable();
    // A component that never woke gets no OnDestroy.
    if (awake_)
        OnDestroy();
}

} // namespace engine
