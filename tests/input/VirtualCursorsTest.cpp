/*
 * Checks the cursor that the game draws itself: where it sits, when it is visible and how it
 * clicks. Pointer and finger events enter through the game's input, and after a step the cursor
 * can be read as screen pixels, as fractions or as an offset from the centre. Visibility needs
 * both a request and activity, and the system cursor is hidden while this one shows.
 */
#include "input/VirtualCursors.h"

#include "engine/system/Display.h"
#include "engine/system/Screen.h"
#include "framework/Level.h"
#include "support/GameTest.h"

namespace {

class VirtualCursorsTest : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
        game.Step(2);
        VirtualCursors::CursorDesiredVisibilitySet(0, true);
    }

    void MoveTo(Vec2 pixel) {
        game.input.MoveMouseTo(pixel);
        game.Step();
    }
};

TEST_F(VirtualCursorsTest, SitsOnThePointerInEveryCoordinateSystem) {
    // The setter takes a fraction measured from the centre: -0.2 of a height of 540 is -108. The
    // getter below measures from the corner instead, so pixel (720, 135) of 960 x 540 reads (0.75,
    // 0.25).
    VirtualCursors::CursorPositionNormalizedSet(0, {0, -0.2f}, true);
    EXPECT_EQ(VirtualCursors::CursorPositionGet(0), Vec2(0, -108));

    MoveTo({720, 135});
    EXPECT_EQ(VirtualCursors::CursorPositionNormalizedGet(0), Vec2(0.75f, 0.25f));
    EXPECT_EQ(VirtualCursors::CursorPositionScreenGet(0), Vec2(720, 135));
    EXPECT_EQ(VirtualCursors::CursorPositionCenteredGet_ReferenceResolution(0, {1920, 1080}), Vec2(480, -270));
    // The larger of the two size ratios scales both axes. For 1200 x 900 they are 1.25 and 1.667,
    // so the offset (240, -135) becomes (400, -225); for 2100 x 900 the width wins with 2.1875.
    EXPECT_LT(
        glm::distance(VirtualCursors::CursorPositionCenteredGet_ReferenceResolution(0, {1200, 900}), Vec2(400, -225)),
        0.01f);
    EXPECT_LT(glm::distance(VirtualCursors::CursorPositionCenteredGet_ReferenceResolution(0, {2100, 900}),
                            Vec2(525, -295.3125f)),
              0.01f);
    EXPECT_EQ(VirtualCursors::CursorPositionNormalizedGet(1), Vec2(0));
}

TEST_F(VirtualCursorsTest, ItsScreenPositionIsThePointersInAWindowOfAnySize) {
    struct LargeDisplay : Display {
        PixelSize Size() const override { return {1920, 1080}; }
        void Present() override {}
    } display;
    Screen::Attach(&display);

    MoveTo({1440, 270});
    EXPECT_EQ(VirtualCursors::CursorPositionScreenGet(0), Vec2(1440, 270));
    VirtualCursors::CursorPositionNormalizedSet(0, {0, -0.25f}, false);
    EXPECT_EQ(VirtualCursors::CursorPositionScreenGet(0), Vec2(960, 270));
    // The display is a local object, so it is detached before it goes out of scope.
    Screen::Attach(nullptr);
}

TEST_F(VirtualCursorsTest, ARequestOnlyLetsActivityShowIt) {
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
    MoveTo({100, 100});
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
    game.Step();
    EXPECT_FALSE(VirtualCursors::IsCursorVisible(0));
    EXPECT_TRUE(game.input.systemCursorShown);

    // One pixel is enough activity here, unlike the request and the idle frame before it.
    MoveTo({101, 100});
    EXPECT_TRUE(VirtualCursors::IsCursorVisible(0));
    EXPECT_FALSE(game.input.systemCursorShown) << "there would be two arrows";

    VirtualCursors::CursorSet(0, "CursorPoint");
    VirtualCursors::CursorSet(0, "");
    EXPECT_EQ(VirtualCursors::CursorNameGet(0), "CursorPoint");
    VirtualCursors::CursorSetDefaultAll();
    EXPECT_EQ(VirtualCursors::CursorNameGet(0), "Cursor");
}

TEST_F(VirtualCursorsTest, AFingerClicksOnceWhereItLands) {
    std::vector<Vec2> clicks;
    int releases = 0;
    game.onFrame.Add(&game, [&] {
        // The position is read in the frame of the click, so the cursor must already have jumped
        // to the finger: (240, 405) less the centre (480, 270) is (-240, 135). Holding on for six
        // frames adds no second click.
        if (VirtualCursors::CursorClick_PressedGet(0))
            clicks.push_back(VirtualCursors::CursorPositionGet(0));
        releases += VirtualCursors::CursorClick_ReleasedGet(0);
    });
    game.input.Send(FingerEvent{1, FingerPhase::Down, {240, 405}});
    game.Step(6);
    game.input.Send(FingerEvent{1, FingerPhase::Up, {240, 405}});
    game.Step(3);
    EXPECT_THAT(clicks, testing::ElementsAre(Vec2(-240, 135)));
    EXPECT_EQ(releases, 1);
}

} // namespace
