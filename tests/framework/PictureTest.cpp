/*
 * Checks what the game shows: camera effects, screen filters, colours and small animation
 * components. Picture launches the game and waits for the intro; DrawnPicture adds a display and a
 * test card and compares pixels. The tests change settings and static game state directly, then
 * step whole frames, so many of the expected values are frame counts at 60 frames a second.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/PostEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "framework/BounceScript.h"
#include "framework/CameraGame.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Colors.h"
#include "framework/FlashScreen.h"
#include "framework/FrameAnimator.h"
#include "framework/Level.h"
#include "framework/PaletteHandler.h"
#include "framework/RenderingMaster.h"
#include "framework/Tick.h"
#include "persistence/Data.h"
#include "scenes/Widgets.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

/// The game, once it has settled in its intro.
class Picture : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
        game.Step(2);
    }

    // The type must be named in the call, as it cannot be deduced from a lambda through
    // std::function. The set-up runs inside the Assemble callback, so the fields are in place
    // before the first frame is stepped.
    template <class T>
    static T* Make(const std::function<void(T&)>& setUp) {
        T* component = nullptr;
        World::Assemble([&] {
            GameObject* object = GameObject::Create("Subject");
            object->Add<SpriteRenderer>();
            setUp(*(component = object->Add<T>()));
        });
        return component;
    }

    static Camera* GameCamera() { return CameraGame::firstInstance->myCamera; }
};

/// The same on a display, showing white with a red square in the top left corner.
class DrawnPicture : public Picture {
protected:
    void SetUp() override {
        using namespace Widgets;
        // Must precede the base set-up, which launches the game with these options.
        game.options.display = true;
        Picture::SetUp();
        // The game's own canvases are switched off so that they cannot cover the card. The card is
        // made after this loop and therefore stays on.
        for (Canvas* canvas : AllCanvases())
            canvas->SetEnabled(canvas == RenderingMaster::instance->myCanvas);
        GameObject* card = CameraCanvas(CameraUiGlobal::instance->myCamera, "TestCard")->gameObject;
        Solid(card, "White", Fill(), Color::white);
        Solid(card, "Red", At(0, 0, 200, 200).From(kTopLeft), Color::red);
    }

    static std::vector<Canvas*> AllCanvases() {
        std::vector<Canvas*> canvases;
        for (GameObject* root : World::Roots())
            std::ranges::copy(root->GetAllInChildren<Canvas>(), std::back_inserter(canvases));
        return canvases;
    }
};

constexpr Pixel kRedPixel{255, 0, 0, 255}, kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255};

} // namespace

TEST_F(DrawnPicture, TateModesTurnItAndFitItOnTheScreen) {
    using enum SettingsData::TateMode;
    // The corner that starts at the top left goes to the bottom left, the top right or the bottom
    // right. A 16:9 picture on its side, 540 high, is about 304 wide and covers columns 328 to
    // 632, so 350 and 610 are within it.
    const std::pair<SettingsData::TateMode, Vec2Int> redCorners[] = {
        {none, {20, 20}}, {horizontalLeft, {350, 520}}, {horizontalRight, {610, 20}}, {upsideDown, {940, 520}}};
    for (const auto& [mode, red] : redCorners) {
        Data::settings().tateMode = mode;
        RenderingMaster::RenderingRefresh(false);
        const Bitmap screen = game.Draw();
        EXPECT_EQ(screen.At(red.x, red.y), kRedPixel) << ToInt(mode);
        // Column 300 is just outside a picture on its side, where the screen is black, and inside
        // an upright or upside-down one.
        EXPECT_EQ(screen.At(300, 270), mode == none || mode == upsideDown ? kWhitePixel : kBlackPixel) << ToInt(mode);
    }
}

TEST_F(DrawnPicture, TheCrtFilterAddsItsRimAndItsScanlinesAfterTheTopmostCamera) {
    using enum SettingsData::CrtFilter;
    for (const SettingsData::CrtFilter filter : {none, border, scanlines, full}) {
        Data::settings().crtFilter = filter;
        RenderingMaster::RenderingRefresh(false);
        const Bitmap screen = game.Draw();
        // The darkest of three neighbouring rows is taken, so the check does not depend on which
        // row a scanline falls on.
        const int darkestRow = std::min({screen.At(480, 270).g, screen.At(480, 271).g, screen.At(480, 272).g});
        EXPECT_EQ(screen.At(958, 1) == kBlackPixel, filter == border || filter == full) << ToInt(filter);
        EXPECT_EQ(darkestRow < 230, filter == scanlines || filter == full) << ToInt(filter);
    }
}

TEST_F(DrawnPicture, AFlashWashesItsCameraFadesAndIsReused) {
    Camera* camera = CameraUiGlobal::instance->myCamera;
    FlashScreen* flash = FlashScreen::SpawnCamera(Color::black, 1, 4, camera, 0.5f);
    game.Step(6);
    // Black starts at full strength and loses 4 a second. Seven frames, six steps and the draw,
    // leave 28/60 of the white showing, about 119.
    EXPECT_NEAR(game.Draw().At(959, 539).g, 255 * 4 * 7 / 60.0, 2);
    // A fade from 1 at 4 a second lasts 15 frames, which have passed by now.
    game.Step(9);
    EXPECT_EQ(FlashScreen::instanceLast, nullptr);

    Data::settings().flashingLightsReducedEnabled = true;
    EXPECT_EQ(FlashScreen::SpawnCamera(Color::black, 1, 4, camera, 0.5f), nullptr);
    // The last argument lets this flash through in spite of the setting, and the returned pointer
    // is the first flash's own object.
    EXPECT_EQ(FlashScreen::SpawnEx(Color::black, 1, 4, camera, 0.5f, true), flash);
}

TEST_F(Picture, TheStrongerShakeWinsHoldsInAPauseAndFades) {
    CameraGame::Shake(1);
    CameraGame::Shake(0.3f);
    Tick::Paused = true;
    game.Step(30);
    EXPECT_EQ(CameraGame::shakeGet(), 1);

    Tick::Paused = false;
    Data::settings().screenshakeEnabled = false;
    // Ignored because of the setting, while the shake already under way goes on. Had the 5 been
    // taken, the camera would still be turning at the eighth frame.
    CameraGame::Shake(5);
    game.Step(7);
    EXPECT_NE(GameCamera()->transform->LocalEuler().z, 0);
    game.Step();
    EXPECT_EQ(GameCamera()->transform->LocalEuler().z, 0);
}

TEST_F(Picture, ExtraFieldsOfViewDoNotAddUp) {
    const float plain = GameCamera()->fieldOfView;
    // A decay speed of 0 holds the values still, so the rows below compare exactly.
    CameraGame::FieldOfViewExtraDecaySpeedSet("a", 0);
    CameraGame::FieldOfViewExtraDecaySpeedSet("b", 0);
    // Each row holds a, b and the expected extra. The value furthest from zero wins with its sign:
    // 2 and -5 give -5, not -3.
    for (const Vec3& row : {Vec3(10, -4, 10), Vec3(2, -5, -5), Vec3(3, 4, 4)}) {
        CameraGame::FieldOfViewExtraSet("a", row.x);
        CameraGame::FieldOfViewExtraSet("b", row.y);
        game.Step();
        EXPECT_EQ(GameCamera()->fieldOfView, plain + row.z);
    }

    CameraGame::FieldOfViewExtraDecaySpeedSet("a", 60);
    CameraGame::FieldOfViewExtraDecaySpeedSet("b", 60);
    CameraGame::FieldOfViewExtraPausableSet("b", false);
    Tick::Paused = true;
    game.Step(10);
    // At 60 a second a value loses 1 a frame. In the pause b runs down from 4 to 0, while a keeps
    // its 3 and is now the stronger.
    EXPECT_EQ(CameraGame::FieldOfViewExtraGet(), 3);
}

TEST_F(Picture, BloomComesBackWhenItsSettingDoes) {
    const PostEffect& bloom = GameCamera()->gameObject->Get<PostProcessVolume>()->profile.bloom;
    Data::settings().bloomEnabled = false;
    CameraGame::BloomIntensitySet(2);
    game.Step();
    EXPECT_FALSE(bloom.IsVisible());
    // The setting wins over the intensity of 2 just requested.
    EXPECT_EQ(CameraGame::BloomIntensityGet(), 0);

    Data::settings().bloomEnabled = true;
    game.Step();
    EXPECT_TRUE(bloom.IsVisible());
}

TEST_F(Picture, ColoursAreFoundInAnyCaseAndOnlyOneRainbowPauses) {
    EXPECT_EQ(Colors::GetColorRichTextString("Olive"), "<color=#8CD23CFF>");
    // An unknown name gives opaque white, not an error or an empty tag.
    EXPECT_EQ(Colors::GetColorRichTextString("mauve"), "<color=#ffffffff>");

    const Color pausable = Colors::GetRainbowColor_Pausable();
    const Color unpausable = Colors::GetRainbowColor_Unpausable();
    Tick::Paused = true;
    game.Step(20);
    EXPECT_EQ(Colors::GetMaterial_RainbowPausable()->GetColor(), pausable);
    // 20 frames are a third of a second, so a full turn of the rainbow takes one second.
    EXPECT_NEAR(Colors::GetRainbowColor_Unpausable().g, unpausable.r, 0.01f) << "a third of a turn takes red to green";
}

TEST_F(Picture, AFrameAnimatorWrapsInThePlayingDirection) {
    auto* animator = Make<FrameAnimator>([](FrameAnimator& made) {
        made.animations = {FrameAnimation::Create("long", {"Cursor", "CursorPoint", "AimCross"}),
                           FrameAnimation::Create("short", {"Glow"})};
        // Ten animation frames' worth in one game frame, to show that only one is taken.
        made.frameSpeed = 600;
    });
    std::vector<int> endedOn;
    animator->onAnimationEnd.Add(animator, [&](FrameAnimator* ended) { endedOn.push_back(ended->FrameIndex()); });
    game.Step(2);
    EXPECT_EQ(animator->gameObject->Get<SpriteRenderer>()->sprite->name, "AimCross") << "one step a frame at most";

    animator->SetAnimationName("short");
    animator->SetAnimationName("long");
    animator->frameSpeedMult = -1;
    game.Step();
    // The 2 is the backward wrap: one step down from frame 0 of "long" lands on the last of its
    // three frames.
    EXPECT_THAT(endedOn, ElementsAre(0, 2));
}

TEST_F(Picture, ABounceDiesDownAtItsBaseScaleAndWakesAgain) {
    auto* bounce = Make<BounceScript>([](BounceScript& made) {
        made.baseScale = Vec3(2);
        made.additionalScaleDecay = 1;
        made.frequencyDecay = 8;
    });
    game.Step(2);
    EXPECT_NE(bounce->transform->LocalScale(), Vec3(2));
    game.Step(30);
    EXPECT_FALSE(bounce->IsEnabled());
    // Compared exactly: once asleep, the scale must be the base itself, with no remainder of the
    // bounce left in it.
    EXPECT_EQ(bounce->transform->LocalScale(), Vec3(2));

    bounce->SetBounceScale(0.05f);
    EXPECT_TRUE(bounce->IsEnabled());
    // The 0.05 passed in is held as 0.1 on a base scale of 2.
    EXPECT_EQ(bounce->additionalScale, 0.1f);
    EXPECT_EQ(bounce->bouncesPerSecond, 4);
}

TEST_F(Picture, APaletteRunsThroughOnceUnlessItLoops) {
    auto* handler = Make<PaletteHandler>([](PaletteHandler& made) {
        // Three pixels wide and one high, which gives the three palette indices 0 to 2.
        made.currentPalette = std::make_shared<Texture>(Bitmap(3, 1));
        made.paletteSpeed = 600;
    });
    const auto play = [&] {
        handler->PaletteAnimationPlay(true);
        std::vector<int> shown;
        for (int frame = 0; frame < 4; ++frame) {
            game.Step();
            shown.push_back(handler->gameObject->Get<PaletteSwap>()->paletteIndex);
        }
        return shown;
    };
    // The first frame already moves to 1. After 2 the index returns to 0 and stays there, whereas
    // a looping palette goes on to 1.
    EXPECT_THAT(play(), ElementsAre(1, 2, 0, 0));
    handler->loopPalette = true;
    EXPECT_THAT(play(), ElementsAre(1, 2, 0, 1));
}
