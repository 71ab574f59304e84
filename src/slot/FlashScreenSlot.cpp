/*
 * Shows a wash that fades by itself: Flash sets the colour and opacity, and Update lowers the
 * opacity each frame until SetAlpha switches the image off. SetTexture has to come after Flash,
 * which clears the texture. The static calls act on the one instance and do nothing when there is
 * none.
 */
#include "slot/FlashScreenSlot.h"

#include "engine/canvas/Image.h"
#include "framework/Tick.h"

FlashScreenSlot* FlashScreenSlot::Flash(Color color, float alpha, float alphaSpeed) {
    if (!instance)
        return nullptr;
    instance->alphaSpeed = alphaSpeed;
    instance->myImage->color = color;
    instance->myImage->texture = nullptr;
    instance->SetAlpha(alpha);
    return instance;
}

void FlashScreenSlot::SetTexture(TexturePtr texture, Vec2 speed) {
    if (!instance)
        return;
    instance->textureSpeed = speed;
    instance->myImage->uvRect = {0, 0, 1, 1};
    instance->myImage->texture = std::move(texture);
}

void FlashScreenSlot::Stop() {
    if (instance)
        instance->SetAlpha(0);
}

bool FlashScreenSlot::IsEnabled() {
    return instance && instance->myImage->IsEnabled();
}

void FlashScreenSlot::Update() {
    if (!myImage->IsEnabled())
        return;
    SetAlpha(alpha - alphaSpeed * Tick::Time());
    if (myImage->texture) {
        myImage->uvRect.x += textureSpeed.x * Tick::Time();
        myImage->uvRect.y += textureSpeed.y * Tick::Time();
    }
}

void FlashScreenSlot::SetAlpha(float value) {
    // Only the opacity shown is capped at 1, while the stored one may be higher. A flash of alpha
    // 2 at speed 1 stays full for one second and fades during the next.
    alpha = std::max(value, 0.0f);
    myImage->color.a = Clamp01(alpha);
    myImage->SetEnabled(alpha > 0);
}
