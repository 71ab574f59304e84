#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace engine {
class RawImage;
}

/// A wash of colour, or a scrolling picture, over the machine's window.
class FlashScreenSlot : public Component {
public:
    static inline Ref<FlashScreenSlot> instance;

    /// `alphaSpeed` is the opacity lost per second. The colour's own alpha is not used.
    static FlashScreenSlot* Flash(Color color, float alpha, float alphaSpeed);
    /// Until the next flash. The speed is in pictures per second.
    static void SetTexture(TexturePtr texture, Vec2 speed);
    static void Stop();
    /// Whether a flash is showing.
    static bool IsEnabled();

    Ref<RawImage> myImage;

private:
    void Awake() override { instance = this; }
    void Update() override;

    void SetAlpha(float value);

    float alpha = 0;
    float alphaSpeed = 1;
    Vec2 textureSpeed{0};
};
