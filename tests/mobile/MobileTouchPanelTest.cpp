#include "mobile/MobileTouchPanel.h"

#include "debug/ConsolePrompt.h"
#include "engine/scene/World.h"
#include "engine/touch/Touch.h"
#include "framework/CameraUiGlobal.h"
#include "framework/IntroScript.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "scenes/TouchPanel.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

/// The panel is built in the intro, where nothing else opens and closes its groups.
class MobileTouchPanelTest : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        ASSERT_TRUE(game.StepUntil([] { return IntroScript::instance != nullptr; }));
        World::Assemble([] { BuildTouchPanel(CameraUiGlobal::instance); });
        panel = CameraUiGlobal::instance->mobileTouchPanel;
        game.Step();
    }

    static Vec2 ScreenPoint(const Component* control) {
        return CameraUiGlobal::instance->myCamera->WorldToScreenPoint(control->transform->Position());
    }

    void Tap(Vec2 point) {
        game.input.Send(FingerEvent{1, FingerPhase::Down, point});
        game.Step(3);
        game.input.Send(FingerEvent{1, FingerPhase::Up, point});
        game.Step(3);
    }

    MobileTouchPanel* panel = nullptr;
};

TEST_F(MobileTouchPanelTest, TheHostHearsOfEachOpenControlOnce) {
    Tap(ScreenPoint(panel->resetBtn));
    Tap(ScreenPoint(panel->privacyPolicyBtn));
    EXPECT_THAT(game.hostCodes, ElementsAre()) << "their groups are closed";

    panel->OpenResetLookPanelCanvas();
    panel->OpenTitlePanelCanvas();
    Tap(ScreenPoint(panel->resetBtn));
    Tap(ScreenPoint(panel->backBtn));
    Tap(ScreenPoint(panel->privacyPolicyBtn));
    game.Press(Key::Esc);
    EXPECT_THAT(game.hostCodes, ElementsAre(5, 5, 52, 23));
}

TEST_F(MobileTouchPanelTest, AMouseSeesNoControlsAndCannotHitThem) {
    panel->OpenTitlePanelCanvas();
    game.ClickAt(ScreenPoint(panel->privacyPolicyBtn));
    game.ClickAt(ScreenPoint(panel->settingsBtn));
    EXPECT_THAT(game.hostCodes, ElementsAre());
}

TEST_F(MobileTouchPanelTest, WalkingCapturesTheMouseUnlessTheConsoleIsOpen) {
    panel->OpenNormalCanvas();
    game.Step();
    EXPECT_TRUE(game.input.mouseCaptured);
    ConsolePrompt::ConsoleEnable();
    game.Step();
    EXPECT_FALSE(game.input.mouseCaptured);
}

TEST_F(MobileTouchPanelTest, TheMouseTurnsTheViewAsFarWhicheverDeviceWasUsedLast) {
    panel->OpenNormalCanvas();
    for (int frame = 0; frame < 3; ++frame) {
        game.input.MoveMouseBy({100, 0});
        game.Step();
    }
    InputKind& lastUsed = Controls::GetPlayerByIndex(0)->lastInputKindUsed;
    lastUsed = InputKind::Mouse;
    EXPECT_FLOAT_EQ(Touch::Axis("CameraHorizontal") * 0.5f, 12);
    lastUsed = InputKind::Keyboard;
    EXPECT_FLOAT_EQ(Touch::Axis("CameraHorizontal") * Tick::Time() * 180, 12);
}

} // namespace
