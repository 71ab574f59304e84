#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// Two tabs at the screen's edges that hint at the views to either side of the slot machine.
class SlotSideUIScript : public Component {
public:
    struct Prompt {
        Ref<RectTransform> holder, backImage;
        Ref<Text> text;
        Vec2 startPosition{0}, hidePosition{0};
    };

    static constexpr float ENABLE_TIME_DEFAULT = 3;

    static void ShowTry() { SetEnableTime(ENABLE_TIME_DEFAULT); }
    /// Never shortens the time that is left.
    static void SetEnableTime(float time);
    static bool IsEnabled() { return instance && instance->_enabledState; }

    static inline Ref<SlotSideUIScript> instance;

    Prompt leftPrompt, rightPrompt;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _enabledState = false;
    float enableTimer = 0;
};
