/*
 * Checks canvas layout by arithmetic and canvas drawing by reading pixels back. The RectTransform
 * test needs no display; the picture tests share a fixture that owns an offscreen display and a
 * camera, builds pieces with Make, calls Draw and then measures the bitmap in canvas units. Draw
 * has to come again after a change to the scene, because At and Where read the last picture taken
 * and not the live scene.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Image.h"
#include "engine/core/StringUtil.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/system/Display.h"
#include "engine/system/Screen.h"
#include "engine/text/Text.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The size is a size delta, so for a piece with stretched anchors it is added to the anchors'
// span: {-10, -10} makes it 10 smaller than its parent each way.
template <class Piece>
Piece* Make(const Component* parent, Vec2 position, Vec2 size) {
    Piece* piece = GameObject::Create("Piece", parent->gameObject)->Add<Piece>();
    RectTransform::Of(piece->gameObject)->SetSizeDelta(size);
    RectTransform::Of(piece->gameObject)->SetAnchoredPosition(position);
    return piece;
}

TEST(RectTransform, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    const Canvas* canvas = GameObject::Create("Canvas")->Add<Canvas>();
    auto* panel = Make<RectTransform>(canvas, {10, 20}, {100, 40});
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    auto* filling = Make<RectTransform>(panel, {0, 0}, {-10, -10});
    filling->SetAnchors({0, 0}, {1, 1});
    auto* badge = Make<RectTransform>(filling, {-4, 0}, {8, 8});
    badge->SetAnchors({1, 1}, {1, 1});

    panel->SetSizeDelta({200, 60});
    // The panel now spans 10 to 210 by 20 to 80. The filling is 10 smaller and centred in it, so
    // its top right corner is at (205, 75), and the badge, anchored there with an offset of -4,
    // lands on (201, 75). Being 8 wide, the badge reaches x = 205, which puts 204 inside and 206
    // outside.
    EXPECT_EQ(filling->Size(), Vec2(190, 50));
    EXPECT_EQ(badge->AnchoredPosition(), Vec2(-4, 0));
    EXPECT_EQ(badge->transform->Position(), Vec3(201, 75, 0));
    EXPECT_TRUE(badge->ContainsScreenPoint({204, 78}));
    EXPECT_FALSE(badge->ContainsScreenPoint({206, 78}));

    badge->transform->SetPosition({205, 70, 0});
    // Setting the world position is turned back into an offset from the anchor: (205, 70) less
    // (205, 75).
    EXPECT_EQ(badge->AnchoredPosition(), Vec2(0, -5));
}

/// Draws on a screen twice the size of a canvas, so that units and pixels cannot be mistaken for each other.
class CanvasPicture : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the display already exists here.
    CanvasPicture() { Screen::Attach(display.get()); }
    ~CanvasPicture() override {
        // Screen was given a raw pointer. The world is emptied while the display still lives, and
        // the screen is detached before the unique_ptr destroys it.
        World::Clear();
        Screen::Attach(nullptr);
    }

    void Draw() {
        Graphics::DrawFrame(*display);
        picture = Graphics::ReadScreen();
    }

    /// The pixel at a point given in canvas units from the centre.
    Pixel At(int x, int y) const { return picture.At(960 + 2 * x, 540 - 2 * y); }

    /// The box, in canvas units from the centre, around the pixels that pass a test.
    template <class Test>
    Bounds Where(Test test) const {
        Bounds box;
        // One pixel is sampled per unit, and the outermost units are left out so that At stays
        // inside the bitmap: x = -479 reads column 2 and x = 479 column 1918.
        for (int y = -269; y < 270; ++y)
            for (int x = -479; x < 480; ++x)
                if (test(At(x, y)))
                    box.Add(Vec3(x, y, 0));
        return box;
    }

    std::unique_ptr<Display> display = OpenOffscreenDisplay({1920, 1080});
    Camera* camera = GameObject::Create("Camera")->Add<Camera>();
    Bitmap picture;
};

TEST_F(CanvasPicture, CanvasesStackFadeAndClip) {
    Canvas* upper = GameObject::Create("Upper")->Add<Canvas>();
    // Upper is created first, so creation order alone would not put it on top.
    upper->sortingOrder = 1;
    Canvas* lower = GameObject::Create("Lower")->Add<Canvas>();
    Make<Image>(lower, {0, 0}, {400, 400})->color = Color::red;

    auto* window = Make<RectClip>(upper, {50, 50}, {100, 100});
    window->gameObject->Add<CanvasGroup>()->alpha = 0.5f;
    Make<Image>(window, {0, -100}, {900, 200})->color = Color::blue;
    Draw();

    const Bounds tinted = Where([](Pixel p) { return p.b > 0; });
    // The window covers 0 to 100 both ways and the image reaches from -150 up to 50, so 0 to 50 is
    // left in height. Pixel rows run downwards: y = 0 reads the row just under the centre line,
    // which is outside, so the lowest tinted y is 1, while x starts at 0 and ends at 99.
    EXPECT_EQ(tinted.min, Vec3(0, 1, 0));
    EXPECT_EQ(tinted.max, Vec3(99, 50, 0));
    EXPECT_NEAR(At(50, 25).r, 128, 2);
    EXPECT_NEAR(At(50, 25).b, 128, 2);
}

class LabelPicture : public CanvasPicture, public testing::WithParamInterface<Canvas::Mode> {};

TEST_P(LabelPicture, ReadsLeftToRightAndUpright) {
    Canvas* canvas = GameObject::Create("Canvas")->Add<Canvas>(GetParam());
    canvas->worldCamera = camera;
    canvas->transform->SetPosition({0, 0, 10});
    // Makes 540 canvas units as tall as the camera's view at distance 10, so a canvas standing in
    // the world fills the picture as an overlay does and At holds in each mode.
    canvas->transform->SetLocalScale(Vec3(camera->ViewSizeAt(10).y / 540));
    Text* label = Make<Text>(canvas, {0, 0}, {0, 0});
    label->fontSize = 100;
    label->text = "<color=#00f>L</color><color=#0f0>一</color><sprite name=\"CoinSymbolOrange64\">";
    Draw();

    const Bounds latin = Where([](Pixel p) { return p.b > 200 && p.r == 0; });
    const Bounds chinese = Where([](Pixel p) { return p.g > 200 && p.r == 0; });
    const Bounds coin = Where([](Pixel p) { return p.r > 200; });
    EXPECT_LT(latin.max.x, chinese.min.x);
    EXPECT_LT(chinese.max.x, coin.min.x);
    EXPECT_GT(chinese.Size().x, 6 * chinese.Size().y) << "one flat stroke, not the box of a missing glyph";
    // With the text centred on x = 0, its right end is at half the preferred width, and the coin's
    // centre should lie about 62 units short of that.
    EXPECT_NEAR(coin.Center().x + 62, label->PreferredWidth() / 2, 4);

    const auto inked = [&](float x, float y) { return At(RoundToInt(x), RoundToInt(y)).b > 200; };
    // An L has ink at its top left and bottom right. Mirrored or upside down, it would have ink at
    // the top right instead.
    EXPECT_TRUE(inked(latin.min.x + 2, latin.max.y - 2));
    EXPECT_TRUE(inked(latin.max.x - 2, latin.min.y + 2));
    EXPECT_FALSE(inked(latin.max.x - 2, latin.max.y - 2)) << "an L is open at its top right";

    label->visibleLetters = 2;
    Draw();
    EXPECT_TRUE(Where([](Pixel p) { return p.r > 200; }).IsEmpty());
    EXPECT_EQ(Where([](Pixel p) { return p.b > 200; }).min, latin.min) << "typing moves no letter";
}

INSTANTIATE_TEST_SUITE_P(EveryMode, LabelPicture,
                         testing::Values(Canvas::Mode::Overlay, Canvas::Mode::Camera, Canvas::Mode::World));

TEST_F(CanvasPicture, ALabelIsWholeInTheFrameInWhichTheGlyphAtlasOverflows) {
    const Canvas* canvas = GameObject::Create("Canvas")->Add<Canvas>();
    Make<Text>(canvas, {0, 0}, {0, 0})->text = "债 debt";
    Draw();
    const Bitmap before = picture;

    // At y = 5000 this label is far above the visible 270 units, so it adds glyphs without adding
    // pixels, and a difference in the picture can come only from the first label.
    Text* flood = Make<Text>(canvas, {0, 5000}, {0, 0});
    flood->fontSize = 80;
    for (char32_t character = U'一'; character < U'一' + 150; ++character)
        Utf8::Append(flood->text, character);
    for (int frame = 0; frame < 2; ++frame) {
        Clock::Advance(0.02f);
        Draw();
        EXPECT_TRUE(picture.pixels == before.pixels);
    }
}

} // namespace
