#include "input/VirtualCursors.h"
#include "phone/AbilityScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/StatsScript.h"

namespace {

class ToyPhone : public GameTest {
protected:
    void SetUp() override {
        game.LaunchIntoRoom();
        player.StartRun();
        AbilityScript::Pick(AbilityIdentifier::ticketsPlus5);
        game.Step();
    }

    Player player{game};
};

TEST_F(ToyPhone, ADeathWhileItIsOpenKeepsThePointerHiddenOverTheFallAndTheStatistics) {
    RunRecord& run = *GameplayData::Instance();
    run.roundDeadlineTrail = run.roundOfDeadline - 1;
    player.PlaceBet();
    player.Use(GuideType::slot_AutoSpin);
    // The toy phone is at the edge of the screen, so pointing there first turns the view to that side, away from it.
    player.Keep("the toy phone", ToyPhoneUIScript::IsEnabled, [this] {
        CameraController::SlotMachineLookingFrontOrUndefined() ? player.Use(GuideType::toyPhone)
                                                               : player.hands->LookAhead();
    });
    ASSERT_TRUE(VirtualCursors::CursorDesiredVisibilityGet(0)) << "the seat wants the pointer";
    // This round is the last before the debt falls due, and the debt is far beyond the coins.
    run.debtIndex = 3;

    // The machine spins on by itself, the round ends and the countdown runs out, all while the player reads the cards.
    player.WaitFor(
        "the round to end", [] { return GameplayMaster::GetGamePhase() != GamePhase::gambling; }, 60);
    player.WaitFor(
        "the last count", [] { return GameplayMaster::DeathCountdownGet() == 0; }, 60);
    ASSERT_TRUE(ToyPhoneUIScript::IsEnabled());

    int frames = 0, framesWithPointer = 0, framesShown = 0;
    game.onFrame.Add(&game, [&] {
        if (GameplayMaster::GetGamePhase() != GamePhase::death)
            return;
        framesWithPointer += VirtualCursors::CursorDesiredVisibilityGet(0);
        framesShown += VirtualCursors::IsCursorVisible(0);
        // The mouse keeps moving, which would bring out a pointer that is only allowed to show.
        game.input.MoveMouseTo({480 + static_cast<float>(++frames % 50), 270});
    });
    player.WaitFor("the statistics", StatsScript::IsEnabled);
    game.StepSeconds(2);
    game.onFrame.RemoveAll(&game);
    EXPECT_FALSE(ToyPhoneUIScript::IsEnabled());
    EXPECT_EQ(CameraController::GetPositionKind(), CameraPositionKind::Falling);
    EXPECT_EQ(framesWithPointer, 0) << "the pointer may show over the fall and the statistics";
    EXPECT_EQ(framesShown, 0) << "of " << frames;
}

} // namespace
