#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/core/Event.h"
#include "engine/devices/Devices.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A rectangle of a canvas that takes the finger which lands on it and keeps it until it lifts. Where controls
/// overlap, the one enabled last wins.
class TouchControl : public Component {
public:
    TouchControl() : rectTransform(RectTransform::Of(gameObject)) {}

    /// False inside a canvas group that is not interactable.
    virtual bool IsUsable() const;
    /// Whether a finger that it takes is the primary pointer all the same.
    virtual bool SharesFinger() const { return false; }
    virtual bool TakesMouse() const { return false; }

    /// Takes a finger that has just landed, if it is free and under it.
    bool TryTake(const Finger& finger);
    /// The frame's step, after all new fingers have been offered.
    void Follow(std::span<const Finger> fingers);

    const Ref<RectTransform> rectTransform;

protected:
    /// Called every frame with the control's finger, or null.
    virtual void Track(const Finger* finger) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<int> fingerId_;
};

/// Feeds a named button. The graphic on its object is its face.
class TouchButton : public TouchControl {
public:
    explicit TouchButton(std::string name) : name(std::move(name)) {}

    bool IsUsable() const override { return activated && TouchControl::IsUsable(); }
    bool WentDown() const { return wentDown_; }
    bool IsHeld() const { return held_; }

    std::string name;
    bool visible = true;
    bool activated = true;
    /// Raised when a finger lands on it; not for the desktop devices that feed the same name.
    Event<> onDown;

protected:
    void Track(const Finger* finger) override;

private:
    bool wentDown_ = false;
    bool held_ = false;
};

/// Feeds "Horizontal" and "Vertical" by how far a finger is from its pivot.
class TouchStick : public TouchControl {
public:
    Vec2 Deflection() const { return deflection_; }

    /// The distance of full deflection, in canvas units.
    float radius = 50;
    /// Follows the finger.
    Ref<RectTransform> knob;

protected:
    void Track(const Finger* finger) override;

private:
    Vec2 deflection_{0};
};

/// Feeds "CameraHorizontal" and "CameraVertical" by a finger's drag. While it is usable it also captures the mouse.
class TouchPad : public TouchControl {
public:
    bool SharesFinger() const override { return true; }
    bool WantsMouse() const { return IsUsable() && (!mayCaptureMouse || mayCaptureMouse()); }
    /// This frame's drag and mouse motion, in axis units.
    Vec2 Motion() const;

    /// Axis units for each canvas unit of drag, and for each pixel of mouse motion.
    float fingerSpeed = 1;
    float mouseSpeed = 1;
    /// If set, a factor on both that is asked for whenever the axes are read.
    std::function<float()> gain;
    /// If set, the mouse is left free while it answers false.
    std::function<bool()> mayCaptureMouse;

protected:
    void Track(const Finger* finger) override;

private:
    Vec2 drag_{0};
};

/// An interface button: clicked when the mouse or a finger is pressed and let go on it. An unseen one is not usable.
class Button : public TouchControl {
public:
    bool IsUsable() const override;
    bool TakesMouse() const override { return true; }

    Event<> onClick;

protected:
    void Track(const Finger* finger) override;
};

/// A canvas group that stays invisible until a finger has touched the screen.
class TouchOnlyGroup : public CanvasGroup {
protected:
    void OnEnable() override { Update(); }
    void Update() override { alpha = Touchscreen::InUse() ? 1 : 0; }
};

} // namespace engine
