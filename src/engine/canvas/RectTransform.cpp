/*
 * Works out sizes and positions from anchors, pivot and size delta whenever they are asked for.
 * The Transform's local position is the only position stored, and the anchored one is its distance
 * from the anchor point. Changes of shape therefore go through Reshape, and sizes are found by
 * climbing the parents.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"

#include <utility>

namespace engine {

RectTransform* RectTransform::Of(GameObject* object) {
    RectTransform* existing = object->Get<RectTransform>();
    return existing ? existing : object->Add<RectTransform>();
}

// Without a parent rectangle this is empty and at the origin, so the anchors all fall on the
// origin.
Rect RectTransform::ParentRect() const {
    const RectTransform* parent = gameObject->Parent() ? gameObject->Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the place between the anchors: with anchors 0 and 1, pivot 0.25 and a parent
    // from -50 to 50, it is -25.
    return parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(transform->LocalPosition()) - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(AnchorPoint() + position, transform->LocalPosition().z);
    if (local != transform->LocalPosition())
        transform->SetLocalPosition(local);
}

// Records every anchored position before the change, because afterwards the same local positions
// would read differently. The order of restoring does not matter: anchor points depend on sizes
// and pivots, not on positions.
template <class Change>
void RectTransform::Reshape(Change change) {
    std::vector<std::pair<RectTransform*, Vec2>> positions;
    for (RectTransform* rect : gameObject->GetAllInChildren<RectTransform>())
        positions.emplace_back(rect, rect->AnchoredPosition());
    change();
    for (const auto& [rect, position] : positions)
        rect->SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    // An unchanged size skips the walk through everything below.
    if (size != sizeDelta_)
        Reshape([&] { sizeDelta_ = size; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot) {
    Reshape([&] { pivot_ = pivot; });
}

Vec2 RectTransform::Size() const {
    // Equal anchors leave no space between them, so the parents need not be climbed.
    if (anchorMin_ == anchorMax_)
        return sizeDelta_;
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180.
    return ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    const Canvas* canvas = gameObject->GetInParent<Canvas>();
    // Without a canvas above, the point itself is taken as a world position.
    return transform->InverseTransformPoint(canvas ? canvas->ScreenToWorld(point) : Vec3(point, 0));
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const Canvas* canvas = gameObject->GetInParent<Canvas>();
    return canvas && canvas->mode != Canvas::Mode::World && LocalRect().Contains(ScreenToLocal(point));
}

// Uses Of because a graphic copied earlier may already have added the rectangle. The fields are
// set directly, without Reshape, so no position is moved here.
void RectTransform::CloneTo(GameObject& clone) const {
    RectTransform* copy = Of(&clone);
    copy->anchorMin_ = anchorMin_;
    copy->anchorMax_ = anchorMax_;
    copy->pivot_ = pivot_;
    copy->sizeDelta_ = sizeDelta_;
}

} // namespace engine
