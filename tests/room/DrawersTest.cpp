/*
 * Tests the locked drawers: turning the prize key, the question that follows, opening and closing,
 * and the charms placed inside. A key is handed over by setting the run's prize state directly,
 * and the shared helper then plays the unlocking through to its end. Charm placement is tested
 * without the key, by unlocking drawers in code and emptying the static list of unbought charms.
 * The key animation holds the camera, so several tests check that the hold is given up.
 */
#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Sound.h"
#include "room/DrawersScript.h"
#include "room/RewardBoxScript.h"
#include "room/RoomTest.h"
#include "ui/ScreenMenuScript.h"
#include "ui/StatsScript.h"

namespace {

class DrawersTest : public RoomTest {
protected:
    static void GiveKey() {
        GameplayData::RewardBoxSetOpened();
        GameplayData::RewardBoxPickupPrize();
        // Comes after the two state changes, so the box is set up as opened and emptied, with the
        // drawer key as the prize in hand.
        RewardBoxScript::Initialize(RewardBoxScript::RewardKind::DrawerKey2);
    }

    /// Turns the key in a drawer and answers the question that follows.
    void UnlockAndAnswer(GuideType drawer, bool yes) {
        GiveKey();
        player.Use(drawer);
        ASSERT_TRUE(game.StepUntil(DialogueScript::IsAskingQuestion, 5));
        player.ReadDialogue(yes);
        // The answer brings further pages, which must be clicked through before the animation can
        // end.
        ReadOnUntil([] { return !DrawersScript::IsKeyAnimationPlaying(); });
        EXPECT_FALSE(CameraController::HasDisabledReasons());
    }
};

} // namespace

TEST_F(DrawersTest, OneKeyUnlocksOneDrawerWhichThenOpensAndCloses) {
    player.Use(GuideType::drawer1);
    EXPECT_TRUE(Sound::IsPlaying("SoundDoorLocked"));
    EXPECT_EQ(DrawersScript::GetDrawersUnlockedNum_Local(), 0);

    UnlockAndAnswer(GuideType::drawer1, true);
    EXPECT_TRUE(IsIn(GamePhase::preparation));
    // The key went into drawer 1, so drawer 0 must still be locked.
    EXPECT_FALSE(DrawersScript::OpenTry(0));
    EXPECT_EQ(DrawersScript::GetDrawersUnlockedNum_Local(), 1);

    player.Use(GuideType::drawer1);
    game.StepSeconds(1);
    // The result is the index of the open drawer, not how many are open.
    EXPECT_EQ(DrawersScript::GetOpenedDrawer(), 1);
    EXPECT_EQ(CameraController::GetPositionKind(), Place::Drawer1);
    ASSERT_TRUE(ScreenMenuScript::IsEnabled());
    player.Choose(0);
    ReadOnUntil(IsFree);
    EXPECT_EQ(pagesRead.back(), "DIALOGUE_DRAWER_INFO");
    EXPECT_FALSE(DrawersScript::IsAnyDrawerOpened());
}

TEST_F(DrawersTest, AnsweringNoEndsTheRun) {
    UnlockAndAnswer(GuideType::drawer0, false);
    EXPECT_TRUE(IsIn(GamePhase::death));
}

TEST_F(DrawersTest, ADeathWhileTheKeyTurnsStillEndsInTheFall) {
    GiveKey();
    player.Use(GuideType::drawer0);
    // A disabled reason shows that the key animation has taken hold of the camera, so the death
    // below arrives in the middle of it.
    ASSERT_TRUE(game.StepUntil(CameraController::HasDisabledReasons, 1));
    GameplayMaster::DieTry(GameplayMaster::DeathStep::lookAtAtm, false);
    EXPECT_TRUE(game.StepUntil(StatsScript::IsEnabled));
    // If the animation's hold outlived it, the camera would stay frozen.
    EXPECT_FALSE(CameraController::HasDisabledReasons());
}

TEST_F(DrawersTest, RandomCharmsAreNeverThoseOnOfferAndMayRunOut) {
    DrawersScript& drawers = *DrawersScript::instance;
    EXPECT_EQ(DrawersScript::RerollCharmsIntoDrawer(), 0);
    DrawersScript::Unlock(2);
    const PowerupScript* charm = drawers.PutRandomCharmIntoDrawer(2);
    ASSERT_NE(charm, nullptr);
    EXPECT_EQ(PowerupScript::GetDrawerPowerup(2), charm);
    EXPECT_FALSE(StoreCapsuleScript::IsOnOffer(charm));
    // Drawer 2 is the only one given a charm here, so the random choice has a single possible
    // result.
    EXPECT_EQ(DrawersScript::RerollARandomCharmInDrawer(), 2);

    DrawersScript::Unlock(3);
    // Leaves in the pool only charms that are on offer, so there are candidates but none may be
    // used. Clearing the list next covers the pool with nothing in it; both must give null and
    // leave the drawer empty.
    std::erase_if(PowerupScript::list_NotBought, std::not_fn(StoreCapsuleScript::IsOnOffer));
    EXPECT_EQ(drawers.PutRandomCharmIntoDrawer(3), nullptr);
    PowerupScript::list_NotBought.clear();
    EXPECT_EQ(drawers.PutRandomCharmIntoDrawer(3), nullptr);
    EXPECT_EQ(PowerupScript::GetDrawerPowerup(3), nullptr);
}
