/*
 * Binds fingers to the controls on the screen and turns them into presses, deflections, drags and
 * clicks. Enabled controls stand in a registry. TryTake remembers a landed finger by its id, and
 * Follow looks it up every frame and hands it, or null, to Track. Null means that the control has
 * no finger, so every Track must return its control to rest.
 */
#include "engine/touch/TouchControls.h"

#include "engine/canvas/Graphic.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.9f;

// Walks from the object itself up to the root. One failing group is enough for false, and an
// object without groups passes.
template <class Test>
bool AllGroupsAbove(const GameObject* object, Test test) {
    for (; object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && !test(*group))
            return false;
    return true;
}

void ShowPressed(Transform& transform, bool pressed) {
    const Vec3 scale(pressed ? kPressedScale : 1);
    if (scale != transform.LocalScale())
        transform.SetLocalScale(scale);
}

} // namespace

void TouchControl::OnEnable() {
    Registry<TouchControl>::Add(this);
}

void TouchControl::OnDisable() {
    Registry<TouchControl>::Remove(this);
    // An empty list drops the finger and runs Track with null, so nothing stays pressed or
    // deflected while disabled.
    Follow({});
}

bool TouchControl::IsUsable() const {
    return AllGroupsAbove(gameObject, [](const CanvasGroup& g) { return g.interactable && g.blocksRaycasts; });
}

bool TouchControl::TryTake(const Finger& finger) {
    if (fingerId_ || !IsUsable() || !rectTransform->ContainsScreenPoint(finger.startPosition))
        return false;
    fingerId_ = finger.id;
    return true;
}

void TouchControl::Follow(std::span<const Finger> fingers) {
    const auto found = std::ranges::find_if(fingers, [this](const Finger& finger) { return finger.id == fingerId_; });
    // A control that becomes unusable loses its finger for good, since only new contacts are
    // offered. A lifting finger is still passed on once, with wentUp set.
    const Finger* finger = found != fingers.end() && IsUsable() ? &*found : nullptr;
    if (!finger || finger->wentUp)
        fingerId_.reset();
    Track(finger);
}

void TouchButton::Track(const Finger* finger) {
    wentDown_ = finger && finger->wentDown;
    // Held at least in the frame of landing, so that a touch which ends at once is not missed by
    // those who collect held buttons.
    held_ = finger && (wentDown_ || !finger->wentUp);
    ShowPressed(*transform, held_);
    if (auto* face = gameObject->Get<Graphic>(); face && face->IsEnabled() != visible)
        face->SetEnabled(visible);
    if (wentDown_)
        onDown.Raise();
}

void TouchStick::Track(const Finger* finger) {
    const Vec2 offset = finger && !finger->wentUp ? rectTransform->ScreenToLocal(finger->position) : Vec2(0);
    // With a radius of 50, an offset of 30 gives 0.6 and one of 100 gives 1. The radius must be
    // above zero, because the offset at rest is zero.
    const Vec2 deflection = offset / std::max(glm::length(offset), radius);
    if (knob && deflection != deflection_)
        knob->SetAnchoredPosition(deflection * radius);
    deflection_ = deflection;
}

void TouchPad::Track(const Finger* finger) {
    drag_ = Vec2(0);
    // Both ends are converted before subtracting, which turns the motion from screen pixels into
    // local units.
    if (finger)
        drag_ = rectTransform->ScreenToLocal(finger->position) -
                rectTransform->ScreenToLocal(finger->position - finger->motion);
}

Vec2 TouchPad::Motion() const {
    const Vec2 mouse = Mouse::IsCaptured() ? Mouse::Motion() : Vec2(0);
    return (drag_ * fingerSpeed + mouse * mouseSpeed) * (gain ? gain() : 1);
}

bool Button::IsUsable() const {
    return TouchControl::IsUsable() && AllGroupsAbove(gameObject, [](const CanvasGroup& g) { return g.alpha > 0; });
}

void Button::Track(const Finger* finger) {
    // Back to full size before the hit test. Against the shrunken shape, a finger near the edge
    // would fall outside and the button would flicker.
    ShowPressed(*transform, false);
    const bool over = finger && rectTransform->ContainsScreenPoint(finger->position);
    ShowPressed(*transform, over && !finger->wentUp);
    // Letting go elsewhere does nothing, but a finger may leave and return before it lifts.
    if (over && finger->wentUp)
        onClick.Raise();
}

} // namespace engine
