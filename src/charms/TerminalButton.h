#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace engine {
class Image;
}

/// Something to point at on the terminal's screen. It shares its object with a BoxCollider.
class TerminalButton : public Component {
public:
    /// As found in this button's latest Update.
    bool IsMouseOnMe() const { return _mouseOver; }
    /// Casts a new ray.
    bool IsMouseOver() const;

    bool HoveredState_Get() const { return _hovered; }
    /// Keeps it highlighted, wherever the pointer is.
    void HoveredState_Set(bool state);
    /// Highlights it for a moment.
    void HoverColor() { hoveredColorTimer = 0.15f; }
    bool FlashState_Get() const { return _flash; }
    void FlashState_Set(bool flash) { _flash = flash; }

    Ref<Image> ImageRenderer;
    Color hoveredColor = Color::yellow;
    Color nonHoveredColor{1, 0.5f, 0, 1};

protected:
    void Update() override;
    /// Before the terminal, because the first tap is also what brings the cursor out.
    int ExecutionOrder() const override { return -1; }
    void OnDisable() override { _mouseOver = false; }

private:
    float hoveredColorTimer = 0;
    bool _mouseOver = false;
    bool _hovered = false;
    bool _flash = false;
};

/// Where the cursor is on the picture, from -0.5 to 0.5, if it is visible.
std::optional<Vec2> VisibleCursorPosition();
