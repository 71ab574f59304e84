/*
 * Makes interface pieces as new child objects, with each richer builder calling a simpler one.
 * Holder turns a Box into a RectTransform, AddGraphic puts a coloured graphic on it, and the
 * picture and text builders add their own settings on top. The canvas builders supply the root
 * that such pieces hang under. What comes back is the component and not the object, so callers go
 * through its `gameObject` to add children or further components.
 */
#include "scenes/Widgets.h"

#include "engine/core/Content.h"
#include "engine/render/Model.h"
#include "framework/Translation.h"

namespace Widgets {
namespace {

constexpr float kPanelBorder = 8;

// `Piece` must be a component with a `color`. It is added to the object that already has its
// rectangle from Holder.
template <class Piece>
Piece* AddGraphic(GameObject* parent, std::string name, const Box& box, Color color) {
    Piece* piece = Holder(parent, std::move(name), box)->gameObject->Add<Piece>();
    piece->color = color;
    return piece;
}

} // namespace

Canvas* OverlayCanvas(GameObject* parent, std::string name, int sortingOrder) {
    Canvas* canvas = GameObject::Create(std::move(name), parent)->Add<Canvas>(Canvas::Mode::Overlay);
    canvas->sortingOrder = sortingOrder;
    canvas->Place();
    return canvas;
}

// The camera is dereferenced at once for its object, so it must not be null, unlike the parent of
// an overlay canvas.
Canvas* CameraCanvas(Camera* camera, std::string name, int sortingOrder, float planeDistance) {
    Canvas* canvas = GameObject::Create(std::move(name), camera->gameObject)->Add<Canvas>(Canvas::Mode::Camera);
    canvas->worldCamera = camera;
    canvas->sortingOrder = sortingOrder;
    canvas->planeDistance = planeDistance;
    canvas->Place();
    return canvas;
}

Canvas* WorldCanvas(GameObject* anchor, float unitsWide) {
    const Vec2 size(NodeNumber(anchor, "width"), NodeNumber(anchor, "height"));
    // This also keeps `unit` above zero, which the size is divided by below.
    if (size.x <= 0 || size.y <= 0)
        throw ContentError("The node " + anchor->name + " has no width and height to put a canvas on.");
    // The scale and the size cancel out, so the canvas covers the anchor whatever its units. An
    // anchor 2 wide with `unitsWide` 400 gives a unit of 2 / 400 = 0.005, and the canvas is then 2
    // / 0.005 = 400 units across at a scale of 0.005.
    const float unit = unitsWide > 0 ? size.x / unitsWide : 1;
    Canvas* canvas = GameObject::Create(anchor->name + "Canvas", anchor)->Add<Canvas>(Canvas::Mode::World);
    canvas->transform->SetLocalScale(Vec3(unit));
    canvas->rectTransform->SetSizeDelta(size / unit);
    return canvas;
}

// Throws ContentError, through WorldCanvas, when the anchor has no usable width and height.
Text* WorldLabel(GameObject* anchor, float fontSize, Color color, TextAlignment alignment) {
    return Label(WorldCanvas(anchor)->gameObject, anchor->name + "Label", Fill(), fontSize, color, alignment);
}

Text* WorldTitle(GameObject* anchor, float fontSize, Color color) {
    return Title(WorldCanvas(anchor)->gameObject, anchor->name + "Label", Fill(), fontSize, color);
}

RectTransform* Holder(GameObject* parent, std::string name, const Box& box) {
    RectTransform* rect = GameObject::Create(std::move(name), parent)->Add<RectTransform>();
    rect->SetAnchors(box.anchorMin, box.anchorMax);
    rect->SetPivot(box.pivot);
    // With both anchors at one point this is the size itself. With the anchors apart it is added
    // to the span between them: Fill(10, 6) gives -20 and -12, so a caption in a button of 160 by
    // 44 gets 140 by 32.
    rect->SetSizeDelta(box.size);
    rect->SetAnchoredPosition(box.position);
    return rect;
}

Image* Panel(GameObject* parent, std::string name, const Box& box) {
    Image* panel = Picture(parent, std::move(name), box, "Panel");
    panel->border = kPanelBorder;
    return panel;
}

Image* Solid(GameObject* parent, std::string name, const Box& box, Color color) {
    return AddGraphic<Image>(parent, std::move(name), box, color);
}

Image* Picture(GameObject* parent, std::string name, const Box& box, std::string_view sprite, Color color) {
    Image* image = AddGraphic<Image>(parent, std::move(name), box, color);
    image->preserveAspect = true;
    if (!sprite.empty())
        image->sprite = Sprite::Find(sprite);
    return image;
}

RawImage* RawPicture(GameObject* parent, std::string name, const Box& box, TexturePtr texture, Color color) {
    RawImage* image = AddGraphic<RawImage>(parent, std::move(name), box, color);
    image->texture = std::move(texture);
    return image;
}

Text* Label(GameObject* parent, std::string name, const Box& box, float fontSize, Color color,
            TextAlignment alignment) {
    Text* label = AddGraphic<Text>(parent, std::move(name), box, color);
    label->fontSize = fontSize;
    label->alignment = alignment;
    return label;
}

Text* Title(GameObject* parent, std::string name, const Box& box, float fontSize, Color color,
            TextAlignment alignment) {
    Text* title = Label(parent, std::move(name), box, fontSize, color, alignment);
    title->font = Font::SansBold();
    // Without wrapping, a title too long for its box can only shrink to fit, and never breaks onto
    // a second line.
    title->wrap = false;
    return title;
}

TextAnimator* TypedLabel(GameObject* parent, std::string name, const Box& box, float fontSize, Color color,
                         TextAlignment alignment) {
    return Label(parent, std::move(name), box, fontSize, color, alignment)->gameObject->Add<TextAnimator>();
}

Text* Translated(Text* label, std::string key) {
    // The key moves into the lambda, so the parameter must not be read after this line. The label
    // is held as a plain pointer and is also what the listener is registered under.
    const auto translate = [label, key = std::move(key)] { label->text = Translation::Get(key); };
    Translation::OnLanguageChanged.Add(label, translate);
    // The event only tells of later changes, so the first text has to be set by hand.
    translate();
    return label;
}

Button* TextButton(GameObject* parent, std::string name, const Box& box, std::string captionKey) {
    GameObject* face = Panel(parent, std::move(name), box)->gameObject;
    Translated(Label(face, "Caption", Fill(10, 6), kSmallSize), std::move(captionKey));
    return face->Add<Button>();
}

} // namespace Widgets
