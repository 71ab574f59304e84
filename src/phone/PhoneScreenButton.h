#pragma once

#include "framework/Prelude.h"

namespace engine {
class Image;
}

/// What the buttons of the call screen and of the toy phone have in common. It lives on the button's rectangle.
class PhoneScreenButton : public Component {
public:
    void Highlight(bool useSoundAndVibration);
    void HighlightOff() { highlighted = false; }
    bool IsHighlighted() const { return highlighted; }

    /// As of this frame's Update.
    bool IsHovered() const { return mouseOver; }
    bool MouseIsOver() const;

    Ref<Image> highlightImage;
    /// May be empty.
    std::string highlightSound;
    int buttonIndex = -1;

protected:
    void ShowHighlight();

    bool mouseOver = false;

private:
    bool highlighted = false;
};
