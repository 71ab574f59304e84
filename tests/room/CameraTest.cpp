/*
 * Checks how the camera and the player's body move: travel between places, free look, turning at
 * the slot machine, the death fall and walking. Each test sets a place or an angle, or feeds mouse
 * and key input, then steps frames and compares the eye or body transform with the expected pose.
 * Movement is spread over frames, so the time stepped before a check is part of what is being
 * tested. The fog end distance is static and outlives a single scene, which is why the fall is
 * followed by a reload.
 */
#include "engine/render/Light.h"
#include "room/AimCrossScript.h"
#include "room/RoomTest.h"
#include "slot/SlotMachineScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"

using CameraTest = RoomTest;
using Side = CameraController::SlotMachineLookingSides;

TEST_F(CameraTest, ArrivesAtEveryPlaceAndReportsIt) {
    for (const Place place : EnumRange(Place::Count)) {
        // The info place has no target to arrive at, and the fall runs its own course; both have
        // their own tests below.
        if (place == Place::MenuDrawer_PowerupsInfo || place == Place::TrapDoor || place == Place::Falling)
            continue;
        SCOPED_TRACE(EnumName(place));
        CameraController::SetPosition(place, false, 1);
        game.Step();
        // Waits for the camera's own report first, then measures the distance independently, so a
        // report that comes too early is caught.
        ASSERT_TRUE(game.StepUntil([] { return CameraController::IsCameraNearPositionAndAngle(0.05f); }, 3));
        EXPECT_LT(glm::distance(Eye().Position(), CameraController::GetTargetTransform()->Position()), 0.1f);
    }
}

TEST_F(CameraTest, StartsFromRestTurnsTheShortWayAndFreezesForAReason) {
    CameraController::SetFreeCameraRotation({0, 10, 0});
    CameraController::SetPosition(Place::Free, true, 0);
    // After one frame the view has still hardly left 10 degrees: the turn has to pick up speed
    // from rest instead of jumping.
    CameraController::SetFreeCameraRotation({0, 350, 0});
    game.Step();
    EXPECT_NEAR(Eye().Euler().y, 10, 1e-3);

    CameraController::DisableReason_Add("a");
    // Adding the same reason twice must count once, since the single removal further down has to
    // release the camera.
    CameraController::DisableReason_Add("a");
    game.Step(30);
    EXPECT_NEAR(Eye().Euler().y, 10, 1e-3);
    EXPECT_FALSE(AimCrossScript::IsEnabled());

    CameraController::DisableReason_Remove("a");
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        // From 10 to 350 the short way is 20 degrees through 0, so the signed angle stays between
        // 10 and -10. The long way would pass 180 and fail here.
        ASSERT_LE(std::abs(DeltaAngle(0, Eye().Euler().y)), 10.01f);
    }
    EXPECT_NEAR(Eye().Euler().y, 350, 0.1);
    EXPECT_TRUE(AimCrossScript::IsEnabled());
}

TEST_F(CameraTest, APlaceWithoutATargetIsReportedAndKeepsTheView) {
    const Transform* before = CameraController::GetTargetTransform();
    CameraController::SetPosition(Place::MenuDrawer_PowerupsInfo, true, 1);
    game.Step();
    EXPECT_EQ(CameraController::GetTargetTransform(), before);
    // The count is exact: this one switch followed by one frame reports the place twice.
    EXPECT_EQ(game.TakeErrors("Unhandled PositionKind"), 2);
}

TEST_F(CameraTest, StaringIntoThePitStopsShortOfStraightDownAndWidensTheView) {
    // Far more downward motion than needed, so the pitch runs into its limit, which is exactly 85
    // and not 90.
    for (int frame = 0; frame < 60; ++frame) {
        game.input.MoveMouseBy({0, -100});
        game.Step();
    }
    EXPECT_EQ(CameraController::GetFreeCameraRotation().x, 85);
    game.StepSeconds(8);
    EXPECT_NEAR(CameraGame::FieldOfViewExtraGet(), 30, 0.5);

    // Looking level again must take the whole extra width away, down to exactly 0.
    CameraController::SetFreeCameraRotation(Vec3(0));
    game.StepSeconds(2.1f);
    EXPECT_EQ(CameraGame::FieldOfViewExtraGet(), 0);
}

TEST_F(CameraTest, ThePointerTurnsOneSideForEachVisitToAnEdge) {
    CameraController::SetPosition(Place::Slot_Fixed, true, 1);
    // Each visit to an edge turns one step along left, front, right, and the pointer has to leave
    // the edge before the next turn. From right, going to x = 10 gives front, not left; only after
    // a stop in the middle does x = 10 give left.
    const std::pair<float, Side> visits[]{{480, Side::front}, {950, Side::right}, {480, Side::right}, {10, Side::front},
                                          {480, Side::front}, {10, Side::left},   {950, Side::front}};
    for (const auto& [x, side] : visits) {
        game.input.MoveMouseTo({x, 270});
        game.StepSeconds(0.5f);
        ASSERT_EQ(CameraController::SlotMachineLook_Get(), side) << "pointer at " << x;
        // The lever can be selected only while the machine is faced from the front.
        EXPECT_EQ(DiegeticMenuController::SlotMenu()->Contains(SlotMachineScript::instance->leverMenuElement),
                  side == Side::front);
    }

    game.input.MoveMouseTo({10, 270});
    game.StepSeconds(0.5f);
    ASSERT_TRUE(CameraController::SlotMachineLookingLeft());
    // The pointer is still at the left edge, so the view returning to front and staying there also
    // shows that the same visit does not turn it again.
    game.Press(Key::R);
    game.StepSeconds(0.5f);
    EXPECT_EQ(CameraController::SlotMachineLook_Get(), Side::front);
}

TEST_F(CameraTest, TheFallClosesTheFogUntilTheRoomIsLoadedAgain) {
    const float fogEnd = RenderSettings::fogEndDistance;
    CameraController::SetPosition(Place::Falling, false, 1);
    // Together with the next wait this brackets the fall: not over after 1.8 seconds, over by 2.0.
    game.StepSeconds(1.8f);
    EXPECT_FALSE(CameraController::DeathFallDone());
    ASSERT_TRUE(game.StepUntil(CameraController::DeathFallDone, 0.2f));
    EXPECT_NEAR(RenderSettings::fogEndDistance, fogEnd - 40, 1);

    // The fog distance is static, so without being restored on loading it would carry over into
    // the next room.
    game.ReloadSavedGame();
    EXPECT_EQ(RenderSettings::fogEndDistance, fogEnd);
}

TEST_F(CameraTest, ThePlayerWalksWhereTheyLookAndCannotLeaveTheRoom) {
    Body().SetPosition(Vec3(0));
    CameraController::SetFreeCameraRotation({0, 90, 0});
    // The key is not released, so it also drives the walks in the loop below.
    game.input.KeyDown(Key::W);
    game.StepSeconds(0.5f);
    EXPECT_NEAR(Body().Position().x, 2.8f, 0.2);
    EXPECT_NEAR(Body().Position().z, 0, 0.01);

    // At the pace above, 2.8 in half a second, three seconds would cover about 17. A body still
    // within 6.5 on both axes was therefore stopped by the room.
    for (float yaw = 0; yaw < 360; yaw += 7.5f) {
        Body().SetPosition(Vec3(0));
        CameraController::SetFreeCameraRotation({0, yaw, 0});
        game.StepSeconds(3);
        const Vec3 place = glm::abs(Body().Position());
        ASSERT_LT(std::max(place.x, place.z), 6.5f) << "walking at " << yaw;
    }
}
