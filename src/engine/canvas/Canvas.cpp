/*
 * Fits a canvas to the screen or to a plane in front of its camera, and paints its objects from
 * parent to child, so that children cover their parents. OrderIn decides whether a view shows the
 * canvas and puts it in place; Draw then walks the tree with a Painter. World canvases stay where
 * their Transform puts them.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Painter.h"
#include "engine/system/Screen.h"

namespace engine {
namespace {

/// What an object takes over from those above it.
struct Inherited {
    float alpha = 1;
    const RectTransform* clip = nullptr;
};

void PaintTree(GameObject& object, Inherited inherited, Painter& painter) {
    if (const auto* group = object.Get<CanvasGroup>())
        inherited.alpha *= group->alpha;
    if (inherited.alpha <= 0)
        return;
    if (object.Get<RectClip>())
        inherited.clip = object.Get<RectTransform>();

    const auto* graphic = object.Get<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->color.a > 0 &&
        painter.Begin(*graphic->rectTransform, inherited.alpha, inherited.clip))
        graphic->Paint(painter);

    for (const Transform* child : object.transform->Children())
        if (child->gameObject->IsActiveSelf() && !child->gameObject->Get<Canvas>())
            PaintTree(*child->gameObject, inherited, painter);
}

} // namespace

Canvas::Canvas(Mode mode) : rectTransform(RectTransform::Of(gameObject)), mode(mode) {}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Place();
}

void Canvas::Place() {
    if (mode == Mode::World || (mode == Mode::Camera && !worldCamera))
        return;
    // An overlay uses one world unit per pixel, so its centre lies at half the screen's size.
    Vec3 position(Screen::Size() / 2.0f, 0);
    Quat rotation(1, 0, 0, 0);
    float height = Screen::Size().y;
    if (mode == Mode::Camera) {
        rotation = worldCamera->transform->Rotation();
        position = worldCamera->transform->Position() + rotation * kForward * planeDistance;
        height = worldCamera->ViewSizeAt(planeDistance).y;
    }
    const Vec3 parentScale = transform->Parent() ? transform->Parent()->LossyScale() : Vec3(1);
    // Only the height counts. On a screen 1080 high, a reference height of 720 gives 1.5, and
    // under a parent scaled by 2 the local scale is 0.75.
    const Vec3 scale = height / referenceResolution.y / parentScale;

    // Most frames change nothing, and leaving the Transform alone spares everything below it.
    rectTransform->SetSizeDelta(referenceResolution);
    if (position != transform->Position())
        transform->SetPosition(position);
    if (rotation != transform->Rotation())
        transform->SetRotation(rotation);
    if (scale != transform->LocalScale())
        transform->SetLocalScale(scale);
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    // On a 1920 by 1080 screen with a reference of 1280 by 720, the point (1440, 540) is (320, 0)
    // on the canvas.
    return transform->TransformPoint(Vec3((point / Screen::Size() - 0.5f) * referenceResolution, 0));
}

Bounds Canvas::WorldBounds() const {
    // Twice its rectangle, since labels may slide or swell beyond it.
    const Rect rect = rectTransform->LocalRect();
    const Vec3 centre = transform->TransformPoint(Vec3(rect.Center(), 0));
    // The full diagonal, in every direction, so that the box holds however the canvas is turned: a
    // 3 by 4 rectangle at scale 1 reaches 5.
    const float reach = glm::distance(centre, transform->TransformPoint(Vec3(rect.Center() + rect.Size(), 0)));
    return {centre - reach, centre + reach};
}

std::optional<DrawOrder> Canvas::OrderIn(const DrawView& view) {
    bool shown = false;
    switch (mode) {
    case Mode::Overlay: shown = !view.camera; break;
    // The first test keeps a canvas without a camera from matching a view without one.
    case Mode::Camera: shown = view.camera && view.camera == worldCamera; break;
    case Mode::World:
        // A canvas of no size has bounds of a single point, which say nothing of where its
        // children are, so it is not tested against the view.
        shown = view.Shows(gameObject->layer) && (rectTransform->Size() == Vec2(0) || view.Sees(WorldBounds()));
        break;
    }
    if (!shown)
        return std::nullopt;
    // Before the position is read below, so that the order goes by where the camera is now.
    Place();
    return DrawOrder{sortingOrder, transform->Position(), mode != Mode::Overlay};
}

void Canvas::Draw(const DrawView& view, Batch& batch) {
    Painter painter(view, batch, mode != Mode::World);
    PaintTree(*gameObject, {}, painter);
}

void Canvas::CloneTo(GameObject& clone) const {
    // The mode goes in through the constructor. The clone is seen by the same camera as the
    // original.
    Canvas* copy = clone.Add<Canvas>(mode);
    copy->referenceResolution = referenceResolution;
    copy->worldCamera = worldCamera;
    copy->planeDistance = planeDistance;
    copy->sortingOrder = sortingOrder;
}

} // namespace engine
