/*
 * Feeds scripted events to the static input classes and checks what they report. Events sent to
 * the ScriptedInput show up at the next Devices::Update, so those sent before one call share a
 * frame. The devices keep global state, so the fixture attaches its own script for each test.
 * Letterbox is checked apart, as plain arithmetic.
 */
#include "engine/devices/Devices.h"

#include "engine/devices/ScriptedInput.h"
#include "engine/system/Display.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DevicesTest : public testing::Test {
protected:
    DevicesTest() { Devices::Attach(&input); }
    // Runs before input is destroyed, so the devices are left with no pointer to a dead member.
    ~DevicesTest() override { Devices::Attach(nullptr); }

    ScriptedInput input;
};

TEST_F(DevicesTest, ATapWithinOneFrameIsSeenOnce) {
    input.TapKey(Key::Return);
    input.Click();
    input.Send(FingerEvent{3, FingerPhase::Down, {10, 20}});
    input.Send(FingerEvent{3, FingerPhase::Up, {12, 20}});
    Devices::Update();
    EXPECT_TRUE(Keyboard::WentDown(Key::Return) && Keyboard::WentUp(Key::Return) && !Keyboard::IsHeld(Key::Return));
    EXPECT_EQ(Keyboard::TypedText(), "\n");
    EXPECT_TRUE(Mouse::WentDown(MouseButton::Left) && Mouse::WentUp(MouseButton::Left));
    ASSERT_EQ(Touchscreen::Fingers().size(), 1u);
    EXPECT_TRUE(Touchscreen::Fingers()[0].wentDown && Touchscreen::Fingers()[0].wentUp);

    Devices::Update();
    EXPECT_FALSE(Keyboard::AnyWentDown() || Mouse::AnyWentDown());
    EXPECT_TRUE(Keyboard::TypedText().empty() && Touchscreen::Fingers().empty());
}

TEST_F(DevicesTest, AKeyIsKnownBySymbolAndByPlace) {
    // As on a French keyboard, where the key in the place of the US W gives Z.
    input.Send(KeyEvent{.symbol = Key::Z, .down = true, .position = Key::W});
    Devices::Update();
    EXPECT_TRUE(Keyboard::IsHeld(Key::Z) && Keyboard::IsHeldAt(Key::W));
    EXPECT_FALSE(Keyboard::IsHeld(Key::W) || Keyboard::IsHeld(Key::Undefined));
}

TEST_F(DevicesTest, CaptureKeepsThePlayersMotionButNotItsOwnWarpAndYieldsToOtherWindows) {
    input.MoveMouseTo({100, 50});
    input.KeyDown(Key::W);
    Devices::Update();
    Mouse::SetCaptured(true);
    input.MoveMouseBy({3, 0});
    input.MoveMouseBy({2, 1});
    Devices::Update();
    EXPECT_TRUE(input.mouseCaptured);
    EXPECT_EQ(Mouse::Motion(), Vec2(5, 1)) << "the first movement after a capture is the player's too";
    EXPECT_EQ(Mouse::Position(), Vec2(100, 50));

    Mouse::SetCaptured(false);
    // The jump of (200, 150) from the old position is flagged as a warp: the position is taken,
    // the motion dropped.
    input.Send(MouseMoveEvent{{300, 200}, {200, 150}, true});
    Devices::Update();
    EXPECT_EQ(Mouse::Motion(), Vec2(0)) << "the pointer put back where it was";
    EXPECT_EQ(Mouse::Position(), Vec2(300, 200));
    Mouse::SetCaptured(true);

    input.Send(FocusEvent{false});
    Devices::Update();
    // Asking again without focus must not take the pointer; the wish is kept and met when focus
    // returns. W went up with the focus, though no key-up was sent.
    Mouse::SetCaptured(true);
    EXPECT_FALSE(input.mouseCaptured);
    EXPECT_TRUE(Keyboard::WentUp(Key::W) && !Keyboard::IsHeldAt(Key::W));

    input.Send(FocusEvent{true});
    Devices::Update();
    EXPECT_TRUE(input.mouseCaptured);
}

TEST_F(DevicesTest, TheMouseCanStandInForAFinger) {
    Devices::Attach(&input, true);
    Mouse::SetCaptured(true);
    input.MoveMouseTo({100, 50});
    Devices::Update();
    EXPECT_TRUE(Touchscreen::InUse() && Touchscreen::Fingers().empty());

    // The finger starts where the button went down, not where the frame ended, so the move gives
    // 130 - 100 = 30.
    input.MouseDown();
    input.MoveMouseTo({130, 50});
    Devices::Update();
    ASSERT_EQ(Touchscreen::Fingers().size(), 1u);
    EXPECT_EQ(Touchscreen::Fingers()[0].startPosition, Vec2(100, 50));
    EXPECT_EQ(Touchscreen::Fingers()[0].motion, Vec2(30, 0));
    EXPECT_FALSE(Mouse::IsHeld(MouseButton::Left) || input.mouseCaptured);
}

TEST_F(DevicesTest, GamepadsComeAndGo) {
    input.Send(GamepadPlugEvent{4, true});
    input.Send(GamepadPlugEvent{7, true});
    input.Send(GamepadAxisEvent{7, GamepadAxis::LeftY, 0.5f});
    Devices::Update();
    input.Send(GamepadPlugEvent{4, false});
    // Comes after pad 4 was unplugged, so it must neither bring that pad back nor count for pad 7.
    input.Send(GamepadButtonEvent{4, GamepadButton::South, true});
    Devices::Update();
    ASSERT_EQ(Gamepads::All().size(), 1u);
    EXPECT_EQ(Gamepads::Find(7)->Axis(GamepadAxis::LeftY), 0.5f);
    EXPECT_FALSE(Gamepads::Find(7)->buttons.AnyWentDown());

    Gamepads::Rumble(4, 1, 1);
    // Strengths are held to 0..1: 3 becomes 1 and -1 becomes 0.
    Gamepads::Rumble(7, 3, -1);
    EXPECT_FALSE(input.lastRumble.contains(4));
    EXPECT_EQ(Vec2(input.lastRumble[7].left, input.lastRumble[7].right), Vec2(1, 0));
}

TEST(Letterbox, CentresTheLargestWidePicture) {
    EXPECT_EQ(Letterbox({1920, 1080}), (PixelRect{0, 0, 1920, 1080}));
    // 1024 * 9 / 16 = 576 high, which leaves (768 - 576) / 2 = 96 above.
    EXPECT_EQ(Letterbox({1024, 768}), (PixelRect{0, 96, 1024, 576}));
    EXPECT_EQ(Letterbox({2560, 1080}), (PixelRect{320, 0, 1920, 1080}));
    EXPECT_GT(Letterbox({0, 0}).width, 0) << "a minimised window must not make anything divide by zero";
}

} // namespace
} // namespace engine
