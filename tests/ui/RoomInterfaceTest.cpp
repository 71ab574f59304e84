/*
 * Checks how aiming, clicking and waiting in the room change what is shown over it: outlines,
 * prompts, the inspector, the coin counter and the deadline screens. The fixture either puts
 * clickable boxes on the line of sight or turns the free camera onto a point, lets game time pass,
 * and then reads the state of the interface's singletons. Clicks on boxes add letters to one
 * shared string, which therefore tells both what was hit and in which order. The waits between an
 * action and its check matter, because menus, view and counter change over game time.
 */
#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "engine/core/StringUtil.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "framework/CameraGame.h"
#include "room/CameraController.h"
#include "room/PlayerScript.h"
#include "run/GameplayData.h"
#include "scenes/Fixtures.h"
#include "scenes/Menus.h"
#include "slot/SlotMachineScript.h"
#include "ui/DeadlineBonusScreen.h"
#include "ui/DeadlineScreenScript.h"
#include "ui/GeneralUiScript.h"
#include "ui/InspectorScript.h"
#include "ui/InterfaceTest.h"
#include "ui/PromptGuideScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class RoomInterface : public InterfaceTest {
protected:
    /// A box in the middle of the view, which notes its name when it is clicked.
    DiegeticMenuElement* PutAhead(DiegeticMenuController* menu, char name, float distance,
                                  GuideType prompt = GuideType::Undefined) {
        // The box goes on the line of sight as it is now, so a view that turns later no longer
        // points at it.
        const Transform& eye = *CameraGame::firstInstance->transform;
        GameObject* box = GameObject::Create({name});
        box->transform->SetPosition(eye.Position() + eye.Forward() * distance);
        box->transform->SetLocalScale(Vec3(0.2f));
        // The name is captured by value because the handler runs long after this call has
        // returned.
        DiegeticMenuElement* element = Menus::Element(menu, box, box, prompt, [this, name] { clicked += name; });
        game.Step(2);
        return element;
    }

    /// A menu of the test's own, so that nothing in the room is in the way.
    DiegeticMenuController* OpenMenu() {
        DiegeticMenuController* menu = Menus::Controller("Test");
        menu->OpenMe();
        // Longer than the half second for which a menu that has just been uncovered ignores
        // clicks.
        game.StepSeconds(0.6f);
        return menu;
    }

    /// Turns the view, from where the player stands, until the cross is on the point.
    void AimAt(Vec3 point) {
        // A failed assertion leaves only this function, so the caller still runs its own checks.
        ASSERT_TRUE(game.StepUntil([] { return CameraController::GetPositionDifferenceMagnitude() < 0.01f; }, 3))
            << "The eye comes back to the player";
        // Measured only after the eye has settled, since both angles depend on where it is.
        const Vec3 sight = point - CameraGame::firstInstance->transform->Position();
        // Pitch is negated because looking down is positive, and yaw is zero along +z. A sight of
        // (0, -1, 1) gives pitch 45 and yaw 0; (1, 0, 1) gives pitch 0 and yaw 45.
        CameraController::SetFreeCameraRotation({-std::atan2(sight.y, glm::length(Vec2(sight.x, sight.z))) * kRadToDeg,
                                                 std::atan2(sight.x, sight.z) * kRadToDeg, 0});
        game.StepSeconds(1);
    }

    /// Aims at points a hand apart over the machine's front, from the top of its window down to the foot of the
    /// panel below the coin tray, and at each expects the outline and the offer of a round, and a click to take it.
    /// Then at the floor before the seat and the wall beside the machine, where neither is offered.
    void ExpectTheWholeFrontAndNothingBesideToOfferARound() {
        const GameObject* window = RoomNode("ReelScreen");
        const Vec3 middle = window->transform->Position();
        // The outer columns stay 0.2 inside the window's edges: a width of 2 gives x offsets of
        // -0.8, 0 and 0.8.
        const float side = NodeNumber(window, "width") / 2 - 0.2f;
        constexpr float kFootOfThePanel = 0.6f;
        // The height is absolute, hence the subtraction of the middle's height below. With the
        // middle at 2 and a height of 1, the rows are at 2.4, 2.0, 1.6, 1.2 and 0.8; the next,
        // 0.4, lies under the foot and ends the loop.
        for (float y = middle.y + NodeNumber(window, "height") / 2 - 0.1f; y >= kFootOfThePanel; y -= 0.4f)
            for (const float x : {-side, 0.0f, side})
                ExpectARoundOffered(middle + Vec3(x, y - middle.y, 0), true);
        ExpectARoundOffered({0, 0, 1}, false);
        ExpectARoundOffered({middle.x - 3.2f, 1.5f, middle.z + 1.9f}, false);
    }

    // Hover, outline, prompt and click must all agree with the expectation, so a machine that
    // lights up without taking the click fails here.
    void ExpectARoundOffered(Vec3 point, bool offered) {
        SCOPED_TRACE(fmt::format("aiming at {:.1f}, {:.1f}, {:.1f}", point.x, point.y, point.z));
        const DiegeticMenuElement& machine = *Player::ElementWith(GuideType::slot_Play);
        AimAt(point);
        EXPECT_EQ(machine.IsMouseOnMe(), offered);
        EXPECT_EQ(machine.myOutline->IsEnabled(), offered);
        // A prompt for something else may be showing, so being enabled is not enough: the text has
        // to match too.
        EXPECT_EQ(PromptGuideScript::IsEnabled() && Contains(PromptGuideScript::instance->text->text,
                                                             Strings::UiText("SCREEN_PROMPT_TEXT_BEGIN_ROUND")),
                  offered);
        game.Click();
        // Where nothing is offered, this lets a whole second pass to show that no menu opens late.
        EXPECT_EQ(game.StepUntil(ScreenMenuScript::IsEnabled, 1), offered) << "whether the bet is offered";
        // An opened bet menu has to be left before the next point, because aiming first waits for
        // the eye to return to the player.
        player.Keep("the walk to go on", Player::IsFree, [this] { player.BackOut(); });
    }

    std::string clicked;
};

// Box c is the nearest of all but belongs to the room's menu, which the test's menu covers. Box x
// at 8 is out of reach and never shows up in the string, while b at 6 answers.
TEST_F(RoomInterface, AClickReachesTheNearestElementOfTheTopMenuWithinReach) {
    PutAhead(Menus::Room(), 'c', 0.5f);
    DiegeticMenuController* menu = OpenMenu();
    PutAhead(menu, 'x', 8);
    game.Click();
    PutAhead(menu, 'b', 6);
    DiegeticMenuElement* front = PutAhead(menu, 'a', 3);
    game.Click();
    // With the nearer box disabled, the same click goes through to b behind it.
    front->SetEnabled(false);
    game.Click();

    game.Press(Key::Esc);
    game.Click();
    EXPECT_EQ(clicked, "ab") << "The uncovered menu waits half a second";
    game.StepSeconds(0.6f);
    game.Click();
    EXPECT_EQ(clicked, "abc");

    Menus::Room()->NavigationDisable_SetReason("test");
    game.StepSeconds(1);
    game.Click();
    EXPECT_EQ(clicked, "abc");
}

TEST_F(RoomInterface, ASmallerDepositIsRefusedWhileItsPromptFlashes) {
    GameplayData::CoinsSet(1000);
    PutAhead(OpenMenu(), 'a', 1, GuideType::atm_insertCoin);
    EXPECT_TRUE(PromptGuideScript::IsEnabled());
    EXPECT_FALSE(PromptGuideScript::PreventDepositDuringFlashing());
    game.StepSeconds(2);

    // Leaves one coin to pay, so the offered deposit shrinks and its prompt flashes: still at 0.8
    // seconds, no longer at 1.2.
    GameplayData::DepositSet(GameplayData::DebtGet() - 1);
    game.StepSeconds(0.8f);
    EXPECT_TRUE(PromptGuideScript::PreventDepositDuringFlashing());
    // The space after the number keeps amounts such as 10 from matching.
    EXPECT_THAT(PromptGuideScript::instance->text->text, StartsWith("Deposit 1 "));
    game.StepSeconds(0.4f);
    EXPECT_FALSE(PromptGuideScript::PreventDepositDuringFlashing());

    DialogueScript::SetDialogue(false, "MENU_OPTION_SKIP");
    game.Step();
    EXPECT_FALSE(PromptGuideScript::IsEnabled());
}

TEST_F(RoomInterface, TheInspectorFollowsTheHoveredStoreBox) {
    GameplayData::DurizoTicketsSet(0);
    // Taken before the box is emptied; index 1 is the offer that the prompt store_box1 stands for.
    PowerupScript* offer = StoreCapsuleScript::storePowerups[1];
    PutAhead(OpenMenu(), 'a', 1, GuideType::store_box1);
    game.Step(2);
    EXPECT_EQ(InspectorScript::CurrentlyInspectedPowerupGet(), offer);
    EXPECT_THAT(PromptGuideScript::instance->text->text,
                HasSubstr(Translation::Get("SCREEN_PROMPT_STORE_NOT_ENOUGH_TICKETS")));

    // The cursor stays on the box, so only the missing offer can close the inspector.
    StoreCapsuleScript::RemovePowerupAt(1, true);
    game.Step();
    EXPECT_FALSE(InspectorScript::IsEnabled());
}

TEST_F(RoomInterface, TheCoinCounterCountsInPowersOfTenOrJumps) {
    const Text& counter = *GeneralUiScript::instance->coins.text;
    // Returns the leading number of each new text until the count is over; three spaces in the
    // text mark a count still running. At least one change is awaited, so the text must be due to
    // change.
    const auto countTo = [&](int coins) {
        std::vector<std::string> shown;
        GameplayData::CoinsSet(coins);
        for (std::string last = counter.text; shown.empty() || Contains(last, "   "); game.Step())
            if (counter.text != last)
                shown.push_back(Split(last = counter.text, ' ').front());
        return shown;
    };
    EXPECT_LT(GeneralUiScript::instance->coins.holder->AnchoredPosition().y, 0) << "It is in view while walking";
    countTo(0);
    const auto steps = countTo(1234);
    // Twenty texts: 0, 1,000, 1,100, 1,200, 1,210 and 1,220, then fourteen single steps from 1,221
    // to 1,234.
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 7),
                ElementsAre("0", "1,000", "1,100", "1,200", "1,210", "1,220", "1,221"));
    EXPECT_EQ(steps.back(), "1,234");

    // Asked for before the coins change; the next change then goes from the old number to the new
    // one with nothing between.
    GeneralUiScript::CoinsTextInstantUpdate();
    EXPECT_THAT(countTo(5), ElementsAre("1,234", "5"));
}

TEST_F(RoomInterface, TheDeadlineScreensFollowTheDebt) {
    GameplayData::DebtIndexSet(3);
    game.StepSeconds(1.1f);
    // The index counts from zero, so index 3 is shown as deadline 4.
    EXPECT_EQ(DeadlineScreenScript::instance->deadlineText->text, "DEADLINE 4");
    EXPECT_THAT(DeadlineBonusScreen::instance->bodyText_Coins->text,
                StartsWith(GameplayData::DeadlineReward_CoinsGet(3).ToString() + "<sprite"));
}

TEST_F(RoomInterface, TheWholeFrontOfTheSlotMachineOffersARound) {
    const DiegeticMenuElement& machine = *Player::ElementWith(GuideType::slot_Play);
    const Vec3 glass = RoomNode("Collider_Screen")->transform->Position();
    const Vec3 tray = RoomNode("Plate")->transform->Position();
    const std::pair<std::string_view, Vec3> targets[]{
        {"the glass", glass}, {"the coin tray", tray}, {"the cabinet below the tray", tray - kUp * 1.5f}};
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        // Standing at the target's own x keeps the yaw near zero, so the targets differ mainly in
        // pitch.
        PlayerScript::instanceP1->transform->SetPosition({target.x, 0, target.z - 4.5f});
        game.Step();
        const Vec3 sight = target - CameraGame::firstInstance->transform->Position();
        CameraController::SetFreeCameraRotation({-std::atan2(sight.y, glm::length(Vec2(sight.x, sight.z))) * kRadToDeg,
                                                 std::atan2(sight.x, sight.z) * kRadToDeg, 0});
        game.StepSeconds(1);
        EXPECT_TRUE(machine.IsMouseOnMe());
        EXPECT_TRUE(machine.myOutline->IsEnabled());
        EXPECT_TRUE(PromptGuideScript::IsEnabled());
        EXPECT_THAT(PromptGuideScript::instance->text->text,
                    HasSubstr(Strings::UiText("SCREEN_PROMPT_TEXT_BEGIN_ROUND")));
    }
}

TEST_F(RoomInterface, TheWholeFrontOfTheSlotMachineOffersARoundFromWhereARunStarts) {
    const Vec3 start = PlayerScript::instanceP1->transform->Position();
    ExpectTheWholeFrontAndNothingBesideToOfferARound();

    // The start was copied as a value and outlasts the reload, while the player is looked up
    // afresh afterwards.
    game.ReloadSavedGame();
    player.StartRun();
    game.StepSeconds(1);
    EXPECT_LT(glm::distance(PlayerScript::instanceP1->transform->Position(), start), 0.01f)
        << "Continuing puts the player there too";
    ExpectTheWholeFrontAndNothingBesideToOfferARound();
}

TEST_F(RoomInterface, TheLeverLightsUpAtTheSeatOnlyWhereAClickPullsIt) {
    player.PlaceBet();
    const DiegeticMenuElement& lever = *SlotMachineScript::instance->leverMenuElement;
    // The pointer turns the view a little toward it, and a jump to the right hides the cursor while the view turns.
    // Pixels count from the bottom of the window.
    const std::pair<std::string_view, Vec2> pixels[]{
        {"on its tip, until the view turns", {809, 380}}, {"on its shaft", {755, 290}}, {"right of it", {809, 160}}};
    int pulls = 0;
    for (const auto& [name, pixel] : pixels) {
        SCOPED_TRACE(name);
        // A pulled lever sets the reels spinning, so the next pixel has to wait until a spin is
        // possible again.
        ASSERT_TRUE(game.StepUntil(Player::IsReadyToSpin, 30));
        game.StepSeconds(1);
        game.input.MoveMouseTo(pixel);
        game.StepSeconds(1);
        // Read before the click, which changes the state that the outline reflects.
        const bool lit = lever.myOutline->IsEnabled();
        EXPECT_EQ(PromptGuideScript::IsEnabled() && Contains(PromptGuideScript::instance->text->text,
                                                             Strings::UiText("SCREEN_PROMPT_TEXT_SLOT_SPIN")),
                  lit);
        game.Click();
        EXPECT_EQ(SlotMachineScript::IsSpinning(), lit) << "whether the lever was pulled";
        pulls += lit;
    }
    // Without this total, a lever that never lit up, or lit up everywhere, would pass as long as
    // prompt and click agreed with it.
    EXPECT_EQ(pulls, 1);
}

} // namespace
