/*
 * Draws one sprite per object as a rectangle in a batch, optionally turned to the camera and
 * recoloured through a palette. OrderIn rejects what cannot be seen, including a missing sprite,
 * which HalfSize and Draw take for granted.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

Vec2 SpriteRenderer::HalfSize() const {
    constexpr float kPixelsPerUnit = 100;
    return (size == Vec2(0) ? sprite->size / kPixelsPerUnit : size) * 0.5f;
}

std::optional<DrawOrder> SpriteRenderer::OrderIn(const DrawView& view) {
    if (!sprite || color.a <= 0 || !view.Shows(gameObject->layer))
        return std::nullopt;
    // Half the diagonal on every axis, so the box encloses the sprite at any rotation, billboards
    // included: half sizes of 3 and 4 give 5.
    const Vec3 reach(glm::length(HalfSize() * Vec2(transform->LossyScale())));
    const Vec3 position = transform->Position();
    if (!view.Sees({position - reach, position + reach}))
        return std::nullopt;
    return DrawOrder{sortingOrder, position};
}

void SpriteRenderer::Draw(const DrawView& view, Batch& batch) {
    batch.transform = transform->LocalToWorld();
    if (billboard) {
        const Quat facing = view.camera->transform->Rotation() * FromEuler({0, 0, transform->LocalEuler().z});
        // Scales first and rotates after; the position then goes into the last column, which
        // scaling leaves untouched.
        batch.transform = glm::scale(glm::mat4_cast(facing), transform->LossyScale());
        batch.transform[3] = Vec4(transform->Position(), 1);
    }
    BatchStyle style{.texture = sprite->texture.get(), .additive = additive};
    PaletteSwap::Apply(*gameObject, style);
    batch.Rectangle(style, -HalfSize(), HalfSize(), sprite->uvMin, sprite->uvMax, color);
}

void PaletteSwap::Apply(const GameObject& object, BatchStyle& style) {
    // Without an enabled swap the style stays as it was.
    if (const auto* swap = object.Get<PaletteSwap>(); swap && swap->IsEnabled()) {
        style.palette = swap->paletteTexture.get();
        style.paletteIndex = swap->paletteIndex;
    }
}

} // namespace engine
