#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// Keeps the letters of the text on its object still while the dyslexic-font setting is on.
class TextAccessibilityController : public Component {
protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();

    Ref<TextAnimator> animator;
};
