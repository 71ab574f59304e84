#pragma once

#include "framework/Prelude.h"

/// The glass of the machine's window, which can be tapped. Only the most stubborn tapping does any good.
class ScreenColliderController : public Component {
public:
    static constexpr std::string_view kTapEffect = "Effect Star Screen";

    /// Whether the cursor shows and is on the glass.
    bool IsMouseOver();
    void RefreshClickCounts() { clicksCount = 0; }

private:
    static constexpr int clicksCountLuckValue = 666;

    void OnEnable() override { RefreshClickCounts(); }
    void Update() override;

    void Tap();

    int clicksCount = 0;
    Vec3 _mouseOverPosition{0};
};
