/*
 * Works the terminal as a seated player would, by pointing, clicking and tapping, and checks what
 * the screen then shows. The helpers turn a place in the room into a pixel, move the pointer there
 * and let frames pass before the next check, since the terminal answers over time. Unlocks and
 * offers have to be prepared before the login, because they decide which notifications wait there
 * to be dismissed.
 */
#include "charms/CharmTest.h"
#include "charms/TerminalNodeScript.h"
#include "charms/TerminalScript.h"
#include "engine/canvas/Image.h"

#include <set>

namespace {

using enum PowerupIdentifier;
using State = TerminalScript::State;
using testing::HasSubstr;

class TerminalTest : public CharmTest {
protected:
    static TerminalScript& Terminal() { return *TerminalScript::instance; }

    void LogIn() {
        player.Use(GuideType::terminal);
        game.StepSeconds(2);
        ASSERT_TRUE(TerminalScript::IsLoggedIn());
    }

    // The viewport runs from 0 to 1 both ways and is scaled to a view of 960 by 540, so its centre
    // becomes (480, 270). The conversion to Vec2 drops the depth.
    static Vec2 PixelAt(const Transform& place) {
        return Vec2(CameraGame::firstInstance->myCamera->WorldToViewportPoint(place.Position())) * Vec2(960, 540);
    }

    // Hovering follows the mouse only as frames pass, so a few are stepped before the caller reads
    // or clicks.
    void PointAt(const Transform& place) {
        game.input.MoveMouseTo(PixelAt(place));
        game.Step(3);
    }

    void ClickOn(const TerminalButton* button) {
        PointAt(*button->transform);
        game.Click();
        game.StepSeconds(0.5f);
    }

    void Dismiss() {
        game.ClickAt({480, 330});
        game.StepSeconds(0.5f);
    }
};

} // namespace

TEST_F(TerminalTest, UnlocksArriveAsMailAndThenHeadTheCollection) {
    PowerupScript::Unlock(PissJar);
    PowerupScript::Unlock(RedCrystal);
    // Unlock returns true only for a charm that was still locked. Since the first call returns
    // false, the second is made as well, so both charms are checked.
    EXPECT_FALSE(PowerupScript::Unlock(RedCrystal) || PowerupScript::Unlock(Baphomet));
    WatchAnimations();
    game.StepSeconds(1);
    ReadOnUntil(IsAtLeisure);
    EXPECT_EQ(Terminal().StateGet(), State::turnedOff_Email);

    LogIn();
    // The mails come in the order of the unlocks, one at a time. After the last is dismissed, the
    // collection opens on the charm that was unlocked last.
    for (const Charm charm : {PissJar, RedCrystal}) {
        EXPECT_THAT(Terminal().notificationBody->text, HasSubstr(Get(charm)->NameGet(false)));
        Dismiss();
    }
    EXPECT_EQ(TerminalScript::HoveredPowerupGet(), Get(RedCrystal));
    EXPECT_TRUE(Terminal().inspector_UnlockInfosText->strikethrough);

    ClickOn(Terminal().navigationButton_Logout);
    EXPECT_EQ(Terminal().StateGet(), State::turnedOff_nothing);
    EXPECT_FALSE(Get(RedCrystal)->MeshIsStolen());
    EXPECT_TRUE(IsIn(GamePhase::preparation));
}

TEST_F(TerminalTest, PagingReachesEveryCharmAndGoesRound) {
    LogIn();
    std::set<const PowerupScript*> seen;
    for (int page = 0; page < 5; ++page) {
        for (const TerminalNodeScript* node : Terminal().navigationButtons_PowerupNodes) {
            PointAt(*node->transform);
            seen.insert(TerminalScript::HoveredPowerupGet());
        }
        // The fifth click is made on the last page and goes round to the first, hence 1/5 below.
        // One page up from there goes round the other way, to 5/5.
        ClickOn(Terminal().navigationButton_PageDown);
    }
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_EQ(Terminal().pageText->text, "1/5");
    ClickOn(Terminal().navigationButton_PageUp);
    EXPECT_EQ(Terminal().pageText->text, "5/5");

    game.ClickAt({40, 270});
    EXPECT_FALSE(TerminalScript::IsLoggedIn());
}

TEST_F(TerminalTest, TheFirstTapOfAFingerTurnsThePage) {
    LogIn();
    const Vec2 pixel = PixelAt(*Terminal().navigationButton_PageDown->transform);
    // A finger does not hover before it touches, unlike the mouse in ClickOn, so the button has to
    // be found from the tap alone.
    for (const FingerPhase phase : {FingerPhase::Down, FingerPhase::Up}) {
        game.input.Send(FingerEvent{1, phase, pixel});
        game.Step(4);
    }
    EXPECT_EQ(Terminal().pageText->text, "2/5");
}

TEST_F(TerminalTest, TheCheapestPricedUnlockIsSoldOncePerRun) {
    for (const auto& [charm, coins] : {std::pair(Dice_4, 300), {Hole_Romboid, 100}})
        AddRow(charm, {.unlockPrice = coins, .unlockMissionKey = PowerupDefinition::UNLOCK_MISSION_BUY_TERMINAL});
    // The offer is chosen here, so the terminal is set up again once the two prices are in.
    // Hole_Romboid at 100 beats Dice_4 at 300, which therefore counts as out of stock.
    TerminalScript::Initialize();
    game.Step(2);
    EXPECT_EQ(Terminal().StateGet(), State::turnedOff_OfferPreview);
    EXPECT_EQ(Terminal().PowerupState_Get(Get(Dice_4)), TerminalPowerupState::outOfStock);

    // One coin short of the price, so the first click on the buy button must change nothing.
    GameplayData::CoinsSet(99);
    LogIn();
    EXPECT_EQ(Terminal().StateGet(), State::offerNotification);
    Dismiss();
    ClickOn(Terminal().navigationButton_Buy);
    EXPECT_FALSE(PowerupScript::IsUnlocked(Hole_Romboid));

    GameplayData::CoinsSet(100);
    ClickOn(Terminal().navigationButton_Buy);
    EXPECT_TRUE(PowerupScript::IsUnlocked(Hole_Romboid));
    EXPECT_EQ(GameplayData::CoinsGet(), 0);
    EXPECT_EQ(Terminal().StateGet(), State::notification);
    // Even when the terminal is set up afresh, the dearer charm does not move up in the same run.
    TerminalScript::Initialize();
    EXPECT_EQ(Terminal().PowerupState_Get(Get(Dice_4)), TerminalPowerupState::outOfStock);
}

TEST_F(TerminalTest, StateIconsStandTurnedTowardsTheSeatedPlayer) {
    LogIn();
    const Transform& camera = *CameraGame::firstInstance->transform;
    for (const TerminalNodeScript* node : Terminal().navigationButtons_PowerupNodes) {
        const Vec3 eye = camera.Position(), icon = node->extraIconRotator->Position();
        // The yaw that faces the eye, counted from the z axis. With the eye at greater x and equal
        // z it is 0 + 90 = 90, and with the eye at smaller z and equal x it is 90 + 90 = 180.
        // DeltaAngle then makes angles a full turn apart equal.
        const float towardsEye = std::atan2(icon.z - eye.z, eye.x - icon.x) * kRadToDeg + 90;
        EXPECT_NEAR(DeltaAngle(node->extraIconRotator->LocalEuler().y, towardsEye), 0, 0.01f);

        const Transform& image = *node->extraIconImage->transform;
        EXPECT_NEAR(DeltaAngle(image.Euler().y, camera.Euler().y - 180), 0, 0.01f);
        // Turned round, but still read from left to right, and not leaning over.
        const Vec3 imageRight = image.TransformPoint(kRight) - image.Position();
        // TransformPoint takes the scale into account, so an image mirrored by a negative scale
        // would give a negative product here. A product above 0.9 allows a tilt of about 25
        // degrees.
        EXPECT_GT(glm::dot(glm::normalize(imageRight), camera.Right()), 0.9f);
        EXPECT_GT(glm::dot(image.Up(), camera.Up()), 0.9f);
    }
}
