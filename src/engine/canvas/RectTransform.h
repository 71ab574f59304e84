#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// A rectangle laid out in its parent's rectangle, y up. It moves the object's Transform, where rotation and scale
/// stay.
///
/// The anchors are fractions of the parent. The rectangle is as large as the space between them plus its size delta,
/// and its pivot, a fraction of itself, lies at the anchored position from them. All three start at the centre.
class RectTransform : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform* Of(GameObject* object);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);

    /// These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return pivot_; }

    Vec2 Size() const;
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// Whether a point of the screen, in pixels, lies on the rectangle as its canvas is seen. Never on a world canvas.
    bool ContainsScreenPoint(Vec2 point) const;
    /// Where a point of the screen lies in the object's own space.
    Vec2 ScreenToLocal(Vec2 point) const;

protected:
    void CloneTo(GameObject& clone) const override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Makes a change of shape, after which this rectangle and all below it keep their anchored positions.
    template <class Change>
    void Reshape(Change change);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
};

} // namespace engine
