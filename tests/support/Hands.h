#pragma once

#include "support/Harness.h"

#include <memory>

namespace engine {
class RectTransform;
}

/// A player's gestures, made with one kind of device. Each takes at least a frame, except Rest.
class Hands {
public:
    enum class Kind { mouseAndKeys, fingers };

    static std::unique_ptr<Hands> Make(Kind kind, Harness& game);
    virtual ~Hands() = default;

    /// A mouse goes there. A finger is not seen until it lands.
    virtual void HoverAt(Vec2 pixel) = 0;
    virtual bool CanHover() const = 0;
    virtual void ClickAt(Vec2 pixel) = 0;
    /// A click that is meant for nothing in particular, as to turn a page.
    virtual void ClickAnywhere() = 0;

    /// One frame of turning by degrees (right, up) while walking in a direction (right, forward), or standing at zero.
    virtual void Steer(Vec2 turn, Vec2 walk) = 0;
    /// Lets go of whatever Steer holds.
    virtual void Rest() = 0;
    /// Clicks what the aim cross is on.
    virtual void Interact() = 0;

    virtual void Back() = 0;
    virtual void Pause() = 0;
    /// Turns back to the slot machine from one of its side views.
    virtual void LookAhead() = 0;
};

/// Where the middle of a piece of the interface is on the screen.
Vec2 PixelOf(const RectTransform& piece);
