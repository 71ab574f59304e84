#pragma once

#include "framework/Prelude.h"

#include <array>
#include <vector>

namespace engine {
class RawImage;
}

/// Scrolls the pictures behind the reels, each at its own speed.
class SlotBackgroundScript : public Component {
public:
    static inline Ref<SlotBackgroundScript> instance;

    std::vector<Ref<RawImage>> rawImages;

private:
    static constexpr float BASIC_SPEED = 0.1f;
    static constexpr std::array speedMultipliers{1.0f, 1.5f, 2.0f, 2.5f, 3.0f};

    void Awake() override { instance = this; }
    void Update() override;
};
