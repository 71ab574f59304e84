/*
 * Tests touch play at two levels. The first fixture builds the touch panel in the intro, sends raw
 * finger and mouse input at its controls, and checks the codes that reach the host and the state
 * of the mouse. The second plays a run with a player whose hands are fingers, from the tutorial
 * through the store, the slot machine, the terminal and the phones. Both act through screen points
 * taken from the game's cameras, and step frames after each action so that the game can respond
 * before anything is checked.
 */
#include "mobile/MobileTouchPanel.h"

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "charms/TerminalButton.h"
#include "charms/TerminalScript.h"
#include "debug/ConsolePrompt.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/touch/Touch.h"
#include "framework/CameraGame.h"
#include "framework/CameraUiGlobal.h"
#include "framework/IntroScript.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "phone/AbilityScript.h"
#include "phone/PhoneScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "run/TutorialScript.h"
#include "scenes/TouchPanel.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/InspectorScript.h"
#include "ui/MainMenuScript.h"

using testing::ElementsAre;

namespace {

/// The panel is built in the intro, where nothing else opens and closes its groups.
class MobileTouchPanelTest : public GameTest {
protected:
    // The intro has to be running first, because the panel is built onto its CameraUiGlobal
    // instance. The pointer to the panel is read back from there, and one frame passes before a
    // test uses it.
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

    // The finger rests for three frames before it lifts, and three more pass before the caller
    // looks at the result. Both events carry the finger number 1, so that they belong to one
    // touch.
    void Tap(Vec2 point) {
        game.input.Send(FingerEvent{1, FingerPhase::Down, point});
        game.Step(3);
        game.input.Send(FingerEvent{1, FingerPhase::Up, point});
        game.Step(3);
    }

    MobileTouchPanel* panel = nullptr;
};

TEST_F(MobileTouchPanelTest, TheHostHearsOfEachOpenControlOnce) {
    // The groups are still closed here. The same two points are tapped again once they are open,
    // which shows that the first silence was not due to a missed position.
    Tap(ScreenPoint(panel->resetBtn));
    Tap(ScreenPoint(panel->privacyPolicyBtn));
    EXPECT_THAT(game.hostCodes, ElementsAre()) << "their groups are closed";

    panel->OpenResetLookPanelCanvas();
    panel->OpenTitlePanelCanvas();
    Tap(ScreenPoint(panel->resetBtn));
    Tap(ScreenPoint(panel->backBtn));
    Tap(ScreenPoint(panel->privacyPolicyBtn));
    game.Press(Key::Esc);
    // The four inputs since the groups opened give four codes in their order: 5 for reset, 5 for
    // back, 52 for the privacy policy and 23 for Esc.
    EXPECT_THAT(game.hostCodes, ElementsAre(5, 5, 52, 23));
}

TEST_F(MobileTouchPanelTest, AMouseSeesNoControlsAndCannotHitThem) {
    panel->OpenTitlePanelCanvas();
    // The title group is open, so a finger at the first of these points would send a code, as the
    // test above shows. Only the kind of device differs.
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
    // A reference, so that each assignment below changes the player's own record. No frame is
    // stepped between the two readings, which therefore measure the same mouse movement.
    InputKind& lastUsed = Controls::GetPlayerByIndex(0)->lastInputKindUsed;
    lastUsed = InputKind::Mouse;
    EXPECT_FLOAT_EQ(Touch::Axis("CameraHorizontal") * 0.5f, 12);
    lastUsed = InputKind::Keyboard;
    // The axis is scaled by the device used last, so that the view turns by 12 either way. For the
    // mouse it must read 24, as 24 * 0.5 = 12; for the keyboard it must read 12 / (180 *
    // Tick::Time()), which depends on the length of the frame.
    EXPECT_FLOAT_EQ(Touch::Axis("CameraHorizontal") * Tick::Time() * 180, 12);
}

} // namespace

namespace {

/// No mouse and no key is touched, from the title on.
class FingersAlone : public GameTest {
protected:
    // Touch is switched on before the launch, so that the game starts with it. The run can begin
    // only once the room is reached.
    void Begin(bool takeTutorial = false) {
        game.options.touch = true;
        game.LaunchIntoRoom();
        player.StartRun(takeTutorial);
    }

    // For buttons of the flat interface, found by name in the world and clicked through their
    // rectangle. The overload below is for the terminal's buttons, which stand in the room and are
    // projected to the screen by the game camera.
    void Tap(std::string_view button) {
        player.ClickOn(*RectTransform::Of(World::Find(button)));
        game.StepSeconds(1);
    }

    void Tap(const TerminalButton& button) {
        player.hands->ClickAt(CameraGame::firstInstance->myCamera->WorldToScreenPoint(button.transform->Position()));
        game.StepSeconds(1);
    }

    Player player{game, Hands::Kind::fingers};
};

} // namespace

TEST_F(FingersAlone, TakeTheTutorialAndPauseInTheRoomAndAtTheMachine) {
    bool wasTaught = false;
    // Added before Begin, which plays through the tutorial, and latched with |=, so that a single
    // frame with the tutorial enabled is enough however it stands when Begin returns.
    game.onFrame.Add(&game, [&wasTaught] { wasTaught |= TutorialScript::IsEnabled(); });
    Begin(true);
    EXPECT_TRUE(wasTaught);

    // The order matters: the first round pauses while standing in the room, and the second places
    // a bet first and pauses at the machine.
    for (const bool seated : {false, true}) {
        if (seated)
            player.PlaceBet();
        game.StepSeconds(1);
        player.hands->Pause();
        game.StepSeconds(1);
        EXPECT_TRUE(MainMenuScript::IsEnabled()) << seated;
        player.hands->Back();
        EXPECT_FALSE(MainMenuScript::IsEnabled()) << seated;
    }
}

TEST_F(FingersAlone, RestockReadBuyFireAndThrowAwayACharm) {
    Begin();
    GameplayData::DurizoTicketsSet(20);
    const auto firstStock = StoreCapsuleScript::storePowerups;
    player.Restock();
    EXPECT_NE(StoreCapsuleScript::storePowerups, firstStock);

    constexpr auto bell = PowerupIdentifier::SymbolInstant_Bell;
    PowerupScript* charm = PowerupScript::GetPowerup_Quick(bell);
    // The restock may have drawn this charm already. It is taken out of the store before it is put
    // in the first slot, so that it is not offered twice.
    StoreCapsuleScript::RemovePowerup(bell, false);
    StoreCapsuleScript::storePowerups[0] = charm;
    player.PointAt(Player::ElementWith(GuideType::store_box0));
    game.StepSeconds(0.5f);
    EXPECT_TRUE(InspectorScript::IsEnabled());
    EXPECT_EQ(InspectorScript::CurrentlyInspectedPowerupGet(), charm);
    player.Buy(0);
    ASSERT_TRUE(PowerupScript::IsEquipped_Quick(bell));

    player.PlaceBet(Player::Bet::half);
    player.Use(GuideType::slot_RedButton);
    EXPECT_EQ(GameplayData::Powerup_ButtonUsesCounter_Get(bell), 1);
    player.Keep("the shelf", CameraController::SlotMachineLookingRight, [this] { player.hands->ClickAt({945, 270}); });
    game.StepSeconds(1);
    player.hands->LookAhead();
    EXPECT_TRUE(CameraController::SlotMachineLookingFrontOrUndefined());
    // The spins that the bet bought are used up before the charm is picked up for a closer look
    // and thrown away.
    while (GameplayData::SpinsLeftGet() > 0)
        player.Spin();
    player.WaitUntilFree();

    player.Use(charm->DiegeticMenuElement_Get());
    game.StepSeconds(1);
    EXPECT_EQ(PowerupScript::inspectedPowerup, charm);
    player.ThrowAway(*charm);
    EXPECT_FALSE(PowerupScript::IsEquipped_Quick(bell));
}

TEST_F(FingersAlone, ReadAnUnlockAndPageThroughTheTerminal) {
    Begin();
    // Unlocked before the terminal is used, so that the terminal opens on a notification. A tap
    // has to dismiss that before the page buttons are tried.
    PowerupScript::Unlock(PowerupIdentifier::RedCrystal);
    player.Use(GuideType::terminal);
    game.StepSeconds(2);
    TerminalScript& terminal = *TerminalScript::instance;
    ASSERT_EQ(terminal.StateGet(), TerminalScript::State::notification);
    player.hands->ClickAnywhere();
    game.StepSeconds(1);

    Tap(*terminal.navigationButton_PageDown);
    EXPECT_EQ(terminal.pageText->text, "2/5");
    Tap(*terminal.navigationButton_PageUp);
    EXPECT_EQ(terminal.pageText->text, "1/5");
    Tap(*terminal.navigationButton_Logout);
    EXPECT_FALSE(TerminalScript::IsLoggedIn());
}

TEST_F(FingersAlone, RerollPickAndFindThePickOnTheToyPhone) {
    Begin();
    // A reference to the live record: the offers read through it change with a reroll, while
    // firstOffers keeps the earlier ones for comparison.
    const RunRecord& run = *GameplayData::Instance();
    PhoneScript::ResetForDeadline();
    player.AnswerPhone();
    game.StepSeconds(1);
    const auto firstOffers = run._phone_AbilitiesToPick;
    // The first tap of a call only highlights.
    Tap("CallReroll");
    EXPECT_EQ(run._phone_AbilitiesToPick, firstOffers);
    Tap("CallReroll");
    EXPECT_NE(run._phone_AbilitiesToPick, firstOffers);
    // Read after the reroll and before the offer is taken, at the same index that TakeOffer gets,
    // so that the toy phone can be checked against it.
    const AbilityIdentifier pick = run._phone_AbilitiesToPick[1];
    player.TakeOffer(1);

    player.Use(GuideType::toyPhone);
    game.StepSeconds(2);
    ASSERT_TRUE(ToyPhoneUIScript::IsEnabled());
    EXPECT_EQ(ToyPhoneUIScript::instance->abilityDisplays[0]->abilityTitleText->text,
              AbilityScript::AbilityGet(pick)->NameGetTranslated());
    Tap("ToyBack");
    EXPECT_FALSE(ToyPhoneUIScript::IsEnabled());
}
