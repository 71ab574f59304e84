/*
 * Checks how fingers, mouse and keys become the named axes and buttons the game reads. Scripted
 * events are queued on the input and take effect at the next Step, which updates the devices and
 * then the touch layer. The fixture puts a stick, a pad and a button under a group called walking,
 * and a plain button outside it, so switching that group's interactable flag changes what the same
 * press does.
 */
#include "engine/touch/Touch.h"

#include "engine/devices/ScriptedInput.h"
#include "engine/touch/TouchControls.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Screen points. The click button lies on top of the pad, which covers x from 480 to 960, while
// the link touches neither the pad nor the stick.
constexpr Vec2 kStickAt{150, 150};
constexpr Vec2 kClickAt{850, 100};
constexpr Vec2 kOnPad{650, 350};
constexpr Vec2 kLinkAt{150, 450};

class TouchTest : public testing::Test {
protected:
    TouchTest() {
        Devices::Attach(&input);
        Control<TouchStick>(walking->gameObject, kStickAt, {200, 200});
        pad = Control<TouchPad>(walking->gameObject, {720, 270}, {480, 540});
        click = Control<TouchButton>(walking->gameObject, kClickAt, {80, 80}, "ClickBtn");
        link = Control<Button>(canvas->gameObject, kLinkAt, {80, 40});
    }
    // The devices hold a raw pointer to the input, so it is detached before the member is
    // destroyed.
    ~TouchTest() override { Devices::Attach(nullptr); }

    template <class Kind, class... Args>
    static Kind* Control(GameObject* parent, Vec2 screenPoint, Vec2 size, Args... args) {
        Kind* control = GameObject::Create("Control", parent)->Add<Kind>(args...);
        control->rectTransform->SetSizeDelta(size);
        // Placed by world position, so the points above hold whatever the parent is.
        control->transform->SetPosition(Vec3(screenPoint, 0));
        return control;
    }

    void Send(int finger, FingerPhase phase, Vec2 position) { input.Send(FingerEvent{finger, phase, position}); }

    static void Step() {
        // Devices come first, so that the touch layer sees this frame's events and not the last
        // one's.
        Devices::Update();
        Touch::Update();
    }

    /// In how many of the next few frames a test holds.
    template <class Test>
    static int FramesWith(Test test) {
        int count = 0;
        // Several frames are counted, so a result of 1 shows both that a press came and that it
        // did not last or repeat.
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            count += test();
        }
        return count;
    }

    ScriptedInput input;
    Canvas* canvas = GameObject::Create("Canvas")->Add<Canvas>();
    CanvasGroup* walking = GameObject::Create("Walking", canvas->gameObject)->Add<CanvasGroup>();
    TouchPad* pad;
    TouchButton* click;
    Button* link;
};

TEST_F(TouchTest, ThreeFingersWorkThreeControlsAtOnce) {
    int presses = 0;
    click->onDown.Add(nullptr, [&] { ++presses; });
    Send(1, FingerPhase::Down, kStickAt);
    Send(2, FingerPhase::Down, kOnPad);
    Step();
    Send(1, FingerPhase::Moved, kStickAt + Vec2(0, 25));
    Send(2, FingerPhase::Moved, kOnPad + Vec2(30, -10));
    Send(3, FingerPhase::Down, kClickAt);
    Step();
    // 25 pixels give half, so the stick is at its full tilt 50 pixels from where the finger went
    // down. The pad instead reports the movement itself in pixels.
    EXPECT_FLOAT_EQ(Touch::Axis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Touch::Axis("CameraHorizontal"), 30);
    EXPECT_FLOAT_EQ(Touch::Axis("CameraVertical"), -10);
    EXPECT_TRUE(Touch::ButtonDown("ClickBtn"));

    Send(1, FingerPhase::Moved, {900, kStickAt.y});
    Step();
    // The finger is now 750 pixels from its start, and the axis is held at 1. It is over the pad's
    // area, but finger 2 owns the pad and did not move, so the camera axis reads 0.
    EXPECT_FLOAT_EQ(Touch::Axis("Horizontal"), 1) << "the stick keeps a finger that strays onto the pad";
    EXPECT_EQ(Touch::Axis("CameraHorizontal"), 0);
    EXPECT_FALSE(Touch::ButtonDown("ClickBtn"));
    EXPECT_TRUE(Touch::ButtonHeld("ClickBtn"));
    EXPECT_EQ(presses, 1);

    walking->interactable = false;
    Step();
    // Finger 1 is still down: turning the group off lets go of the stick by itself.
    EXPECT_EQ(Touch::Axis("Horizontal"), 0);
}

TEST_F(TouchTest, ATapAnywhereClicksOnlyWhileNotWalking) {
    const auto tap = [&] {
        // Both events are queued before any step, so a tap shorter than a frame must still count
        // as a press.
        Send(1, FingerPhase::Down, kOnPad);
        Send(1, FingerPhase::Up, kOnPad);
    };
    tap();
    EXPECT_EQ(FramesWith([] { return Touch::PointerDown() && !Touch::ButtonDown("ClickBtn"); }), 1);

    walking->interactable = false;
    tap();
    Step();
    EXPECT_EQ(Touch::PointerPosition(), kOnPad);
    EXPECT_FALSE(Touch::PointerDown()) << "the pointer arrives before it presses";
    EXPECT_EQ(FramesWith([] { return Touch::PointerDown() && Touch::ButtonDown("ClickBtn"); }), 1);
}

TEST_F(TouchTest, KeysAndMouseWalkAndLookOnlyWhileWalking) {
    // The key in W's place types Z, as on a French keyboard. Walking goes by where the key is, not
    // by its letter.
    input.Send(KeyEvent{.symbol = Key::Z, .down = true, .position = Key::W});
    input.KeyDown(Key::RightArrow);
    Step();
    Step();
    EXPECT_TRUE(input.mouseCaptured);
    // Forward and right together are scaled to length 1, so each is 1 / √2 and a diagonal is no
    // faster.
    EXPECT_NEAR(Touch::Axis("Vertical"), 0.707f, 0.001f);
    EXPECT_NEAR(Touch::Axis("Horizontal"), 0.707f, 0.001f);

    input.MoveMouseBy({500, 0});
    Step();
    input.MoveMouseBy({4, 0});
    Step();
    // The axis holds one frame's movement; nothing of the earlier 500 is carried over.
    EXPECT_EQ(Touch::Axis("CameraHorizontal"), 4);

    pad->mayCaptureMouse = [] { return false; };
    Step();
    EXPECT_FALSE(input.mouseCaptured);

    // With the veto gone, it is the group's flag alone that keeps the mouse free below.
    pad->mayCaptureMouse = nullptr;
    walking->interactable = false;
    input.MoveMouseBy({4, 0});
    Step();
    EXPECT_FALSE(input.mouseCaptured);
    EXPECT_EQ(Touch::Axis("Vertical"), 0);
    EXPECT_EQ(Touch::Axis("CameraHorizontal"), 0);
}

TEST_F(TouchTest, DesktopDevicesPressTheNamedButtons) {
    // Steps one frame and joins the names in the order of this list, not the order of the presses.
    // A button missing from the next result also shows that its press lasted one frame.
    const auto namesDown = [] {
        Step();
        std::string names;
        for (const char* name : {"ClickBtn", "SettingsBtn", "BackBtn", "StartBtn", "ResetLookBtn", "Unknown"})
            names += Touch::ButtonDown(name) ? std::string(name) + " " : "";
        return names;
    };
    input.Click();
    EXPECT_EQ(namesDown(), "ClickBtn StartBtn ");
    input.Click(MouseButton::Right);
    EXPECT_EQ(namesDown(), "BackBtn ");
    input.TapKey(Key::Esc);
    EXPECT_EQ(namesDown(), "SettingsBtn BackBtn ");
    input.TapKey(Key::Return);
    input.TapKey(Key::R);
    EXPECT_EQ(namesDown(), "StartBtn ResetLookBtn ");
}

TEST_F(TouchTest, AButtonClicksOnReleaseAndHidesThePressFromWhatIsBehindIt) {
    walking->interactable = false;
    int clicks = 0;
    link->onClick.Add(nullptr, [&] { ++clicks; });
    input.MoveMouseTo(kLinkAt);
    input.Click();
    // With walking off, a press elsewhere would count as a pointer press, so 0 means that the link
    // took it.
    EXPECT_EQ(FramesWith(Touch::PointerDown), 0);
    EXPECT_EQ(clicks, 1);

    Send(1, FingerPhase::Down, kLinkAt);
    Step();
    Send(1, FingerPhase::Up, kOnPad);
    // The step after Down is not counted, but a press would come a frame after the pointer arrives
    // and so still fall in the counted frames.
    EXPECT_EQ(FramesWith(Touch::PointerDown), 0);
    EXPECT_EQ(clicks, 1) << "a finger that slides off clicks nothing";
}

} // namespace
