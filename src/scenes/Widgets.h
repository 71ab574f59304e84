#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "engine/text/TextAnimator.h"
#include "engine/touch/TouchControls.h"
#include "framework/Prelude.h"

#include <string>
#include <string_view>

/// The game's interface pieces, each made in one line as a new child of `parent`:
///
///     GameObject* box = Panel(canvas->gameObject, "Memo", At(0, 20, 400, 80).From(kBottom))->gameObject;
///     Text* title = Title(box, "Title", Fill(12));
namespace Widgets {

inline constexpr Color kWhite = Color::Hex(0xF4F0E6);
inline constexpr Color kOrange = Color::Hex(0xFF8C1A);
inline constexpr Color kYellow = Color::Hex(0xFFE632);
inline constexpr Color kRed = Color::Hex(0xFF3C32);
inline constexpr Color kGrey = Color::Hex(0xA0A0A0);
inline constexpr Color kVerdigris = Color::Hex(0x58B89C);
inline constexpr Color kNearBlack = Color::Hex(0x0C0D0C);

/// Font sizes on a canvas of 960 by 540. Chinese is hard to read below the smallest.
inline constexpr float kSmallSize = 16;
inline constexpr float kBodySize = 20;
inline constexpr float kTitleSize = 28;

/// For text that stands on the room or a picture rather than on a panel.
inline constexpr FontMaterial kOutlined{.outlineWidth = 0.07f, .shadowOffset = 0.03f};
/// The same with coloured letters, for white text that flashes.
inline constexpr FontMaterial kOutlinedYellow{.face = kYellow, .outlineWidth = 0.09f, .shadowOffset = 0.03f};
inline constexpr FontMaterial kOutlinedOrange{.face = kOrange, .outlineWidth = 0.09f, .shadowOffset = 0.03f};

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a piece lies in its parent, in the terms of RectTransform.
struct Box {
    Vec2 position{0};
    Vec2 size{0};
    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 pivot = kCenter;

    /// Measures from that side or corner of the parent to the same one of the piece.
    Box From(Vec2 side) const { return {position, size, side, side, side}; }
    /// Makes the position that of this point of the piece.
    Box Pivot(Vec2 point) const { return {position, size, anchorMin, anchorMax, point}; }
};

/// A piece of that size whose centre is at (x, y) from its parent's centre, y up.
inline Box At(float x, float y, float width, float height) {
    return {{x, y}, {width, height}};
}

/// A piece that covers its parent but for a margin, and follows its size.
inline Box Fill(float marginX, float marginY) {
    return {{0, 0}, {-2 * marginX, -2 * marginY}, {0, 0}, {1, 1}};
}
inline Box Fill(float margin = 0) {
    return Fill(margin, margin);
}

/// A canvas of 960 by 540 over the finished screen, after the screen filters. The parent may be null.
Canvas* OverlayCanvas(GameObject* parent, std::string name, int sortingOrder = 0);
/// A canvas of 960 by 540 that fills a camera's picture, as a child of the camera and on its layer.
Canvas* CameraCanvas(Camera* camera, std::string name, int sortingOrder = 0, float planeDistance = 10);
/// A canvas on a model's anchor, of the anchor's "width" and "height". Its units are the world's, or else such that it
/// is `unitsWide` wide.
Canvas* WorldCanvas(GameObject* anchor, float unitsWide = 0);
/// A label that fills a model's anchor, on a canvas of its own. The font size is in the world's units.
Text* WorldLabel(GameObject* anchor, float fontSize, Color color = kWhite,
                 TextAlignment alignment = TextAlignment::Center);

/// The same in bold, on one line.
Text* WorldTitle(GameObject* anchor, float fontSize, Color color = kWhite);

/// An empty rectangle that holds other pieces. Add a CanvasGroup to fade them, or a RectClip to cut them off.
RectTransform* Holder(GameObject* parent, std::string name, const Box& box = Fill());
/// A near-black panel with a thin border. On a canvas in the world's units, set its `borderScale`.
Image* Panel(GameObject* parent, std::string name, const Box& box);
/// A rectangle of plain colour.
Image* Solid(GameObject* parent, std::string name, const Box& box, Color color);
/// A sprite, undistorted. With an empty sprite name it is left for the game to set.
Image* Picture(GameObject* parent, std::string name, const Box& box, std::string_view sprite, Color color = {});
RawImage* RawPicture(GameObject* parent, std::string name, const Box& box, TexturePtr texture, Color color = {});

/// A label that wraps and shrinks to stay in its box.
Text* Label(GameObject* parent, std::string name, const Box& box, float fontSize = kBodySize, Color color = kWhite,
            TextAlignment alignment = TextAlignment::Center);
/// A bold label on one line.
Text* Title(GameObject* parent, std::string name, const Box& box, float fontSize = kTitleSize, Color color = kOrange,
            TextAlignment alignment = TextAlignment::Center);
/// A label that can type its text out.
TextAnimator* TypedLabel(GameObject* parent, std::string name, const Box& box, float fontSize = kBodySize,
                         Color color = kWhite, TextAlignment alignment = TextAlignment::Center);
/// Makes a label show the translation of a key from now on, in whatever language is chosen.
Text* Translated(Text* label, std::string key);
/// A panel that can be clicked, with a translated caption.
Button* TextButton(GameObject* parent, std::string name, const Box& box, std::string captionKey);

} // namespace Widgets
