/*
 * Plays charms in a running game through the fixture's shorthands and checks what the player would
 * notice: texts, animations, unlocks, the red button and a run continued from its save. Actions
 * start animations and dialogue that take game time, so the tests step the game or read on until
 * the player is free before they check. Charms without a row in this edition are added with
 * AddRow, which also lets a test choose the category or unlock mission it needs.
 */
#include "charms/CharmTest.h"
#include "engine/core/StringUtil.h"
#include "engine/text/Localization.h"
#include "phone/PhoneScript.h"
#include "phone/PhoneUiScript.h"
#include "ui/InspectorScript.h"

namespace {

using enum PowerupIdentifier;
using Record = GameplayData;
using CharmsTest = CharmTest;
using testing::ElementsAre;

} // namespace

TEST_F(CharmsTest, EveryRowHasItsSoundAndTextsWithNoTagLeftOver) {
    // Fixes the size and the end of the list: a new charm changes the count, and Mushrooms must
    // stay last.
    ASSERT_EQ(PowerupScript::list_NotBought.size(), 40u);
    EXPECT_EQ(PowerupScript::list_NotBought.back(), Get(Mushrooms));
    for (const char* language : {"English", "ChineseSimplified"}) {
        ASSERT_TRUE(Localization::Pin(language));
        for (PowerupScript* charm : PowerupScript::all) {
            InspectorScript::Open_AsPowerup(charm);
            // The name, description and mission are joined so that one search covers them. A
            // bracket left over means a tag that was not expanded, and "No string found" a missing
            // translation.
            const std::string texts =
                charm->NameGet(true) + charm->DescriptionGet(true, true, true, 5) + charm->UnlockMissionGet();
            EXPECT_FALSE(Contains(texts, "[") || Contains(texts, "No string found")) << texts;
            EXPECT_TRUE(charm->triggerSpecificSound) << charm->gameObject->name;
        }
    }
}

TEST_F(CharmsTest, TheCapitalistsDescriptionKeepsUpWithEveryPurchase) {
    Equip(Boardgame_M_Capitalist);
    // The text is read before each growth, so the first pass checks the starting 3% and each
    // purchase must add exactly one.
    for (int percent = 3; percent <= 20; ++percent) {
        // The > is the end of the colour tag before the number. It keeps 3% from being found
        // inside 13%.
        EXPECT_THAT(Get(Boardgame_M_Capitalist)->DescriptionGet(false, false, false, 5),
                    testing::HasSubstr(fmt::format(">{}%", percent)));
        PowerupScript::Capitalist_GrowValue();
    }
}

TEST_F(CharmsTest, APlayerInspectsACharmAndThrowsItAwayForHalfItsPrice) {
    Equip(Megaphone);
    // One round of inspecting: a second for the camera to zoom in, a check that the right charm is
    // shown, the choice, and a wait until the player is free again. The menu closes after each
    // choice, so the charm is used anew before the second one.
    const auto choose = [this](int option) {
        game.StepSeconds(1);
        ASSERT_EQ(PowerupScript::inspectedPowerup, Get(Megaphone));
        EXPECT_LT(CameraGame::FieldOfViewExtraGet(), -15);
        player.Choose(option);
        ReadOnUntil(IsAtLeisure);
    };
    player.Use(Get(Megaphone)->diegeticMenuElement);
    choose(1);
    EXPECT_EQ(pagesRead.back(), "DIALOGUE_POWERUP_NO_DRAWERS_IN_DEMO");
    player.Use(Get(Megaphone)->diegeticMenuElement);
    choose(2);
    EXPECT_TRUE(PowerupScript::IsNotBought(Megaphone));
    EXPECT_EQ(Record::DurizoTicketsGet(), 2 + 3);
    EXPECT_GE(Get(Megaphone)->transform->Position().z, 25);
    // The zoom of the inspection must be undone completely, even though the inspected charm is
    // gone.
    EXPECT_EQ(CameraGame::FieldOfViewExtraGet(), 0);
}

// From the corner of the shelf, the middle of the horse shoe's box and of its drawn shape both lie in its hollow, where
// the wall behind shows through and nothing lights; a player aims at the iron instead.
TEST_F(CharmsTest, APlayerThrowsAwayAHorseShoeSeenThroughItsHollow) {
    Equip(HorseShoe);
    const Vec3 corner(2.69f, Body().Position().y, 2.91f);
    Body().SetPosition(corner);
    CameraController::SetFreeCameraRotation({2.8f, 38.4f, 0});
    game.StepSeconds(0.5f);
    // Multiplying by (1, 0, 1) drops the height, so only the distance on the floor counts. If the
    // body had been pushed out of the corner, the view would no longer be the one under test.
    ASSERT_LT(glm::distance(Body().Position() * Vec3(1, 0, 1), corner * Vec3(1, 0, 1)), 0.1f);

    player.ThrowAway(*Get(HorseShoe));
    EXPECT_TRUE(PowerupScript::IsNotBought(HorseShoe));
}

TEST_F(CharmsTest, AnimationsPlayInOrderAndOneShotHandlersEndWithTheQueue) {
    std::vector<Charm> ended;
    Overlay::instance->OnAnimationEnd.Add(
        &game, [&ended](const auto& animation) { ended.push_back(animation.powerup->identifier); });
    // Three kinds of animation are queued in one go, and they must end in the order in which they
    // were asked for.
    PowerupScript::PlayTriggeredAnimation(Stonks);
    PowerupScript::PlayDiscardedAnimation(ToyTrain);
    PowerupScript::PlayUnlockedAnimation(Pentacle);
    WatchAnimations();
    game.Step();
    // Equipped after the queue has run dry. If the handler had outlived the queue, an animation of
    // this charm would add a fourth entry to the list.
    Equip(HorseShoe);
    EXPECT_THAT(ended, ElementsAre(Stonks, ToyTrain, Pentacle));
}

TEST_F(CharmsTest, TheRedButtonFiresOncePerRoundAndEarnsUnlocks) {
    Equip(SymbolInstant_Bell);
    SitDown(3);
    game.StepSeconds(2);
    ASSERT_TRUE(RedButtonScript::ButtonIsFlashing());
    // The first press goes through the player's aim and use; the later ones call the button
    // directly.
    player.Use(GuideType::slot_RedButton);
    WatchAnimations();
    EXPECT_FALSE(RedButtonScript::ButtonIsFlashing());
    EXPECT_TRUE(PowerupScript::IsUnlocked(CarBattery));

    // A second press in the same round must not count: the counter stays at 1 and Button2X stays
    // locked.
    PressRedButton();
    EXPECT_EQ(Record::Powerup_ButtonUsesCounter_Get(SymbolInstant_Bell), 1);
    EXPECT_FALSE(PowerupScript::IsUnlocked(Button2X));
    // Ending the round makes the button ready again, so the next press brings the counter to 2 and
    // earns the unlock.
    EndRound();
    PressRedButton();
    EXPECT_EQ(Record::Powerup_ButtonUsesCounter_Get(SymbolInstant_Bell), 2);
    EXPECT_TRUE(PowerupScript::IsUnlocked(Button2X));
}

TEST_F(CharmsTest, EachSlotFromTheEighthToTheTenthUnlocksAHole) {
    constexpr Charm holes[] = {Hole_Circle, Hole_Romboid, Hole_Cross};
    for (const Charm hole : holes)
        AddRow(hole, {.unlockMissionKey = PowerupDefinition::UNLOCK_MISSION_BUY_TERMINAL});
    // Starts at seven slots, where all three holes must still be locked.
    for (int slots = 7; slots <= 10; ++slots) {
        Record::MaxEquippablePowerupsSet(slots);
        // The first unlock is remarked on, once it has been shown.
        for (int wait = 0; wait < 2; ++wait) {
            game.Step(2);
            ReadOnUntil(IsAtLeisure);
        }
        // The hole at index n needs 8 + n slots. With 9 slots the first two are unlocked and the
        // third, which needs 10, is not.
        for (int hole = 0; hole < std::ssize(holes); ++hole)
            EXPECT_EQ(PowerupScript::IsUnlocked(holes[hole]), slots >= 8 + hole) << slots << " slots, hole " << hole;
    }
}

TEST_F(CharmsTest, TheFifthBoneCompletesTheSkeletonOnce) {
    for (const Charm bone : {Skeleton_Head, Skeleton_Arm1, Skeleton_Arm2, Skeleton_Leg1, Skeleton_Leg2}) {
        game.Step(2);
        // Checked before each bone is equipped, so it covers the skeleton with none to four bones.
        ASSERT_FALSE(Record::SkeletonIsCompletedGet());
        // Added by hand, because the row that Equip would add lacks the skeleton category and
        // archetype.
        AddRow(bone, {.category = PowerupCategory::skeleton, .archetype = PowerupArchetype::skeleton});
        Equip(bone);
    }
    ASSERT_TRUE(game.StepUntil(DialogueScript::IsEnabled, 1));
    EXPECT_EQ(CameraController::GetPositionKind(), Place::SlotFromTop);
    ReadOnUntil(IsAtLeisure);
    // The match allows exactly one page, whichever of the alternative lines was picked.
    EXPECT_THAT(pagesRead, ElementsAre(testing::StartsWith("DIALOGUE_SKELETON_COMPLETED_ALT_")));
    // A further second at leisure shows that the completion is not announced again.
    game.StepSeconds(1);
    EXPECT_TRUE(IsAtLeisure());
}

TEST_F(CharmsTest, ADamagedRegistrationIsReportedOnceAndSparesTheOthers) {
    // A registration without callbacks, put in before the intact one of PissJar, so that the press
    // meets both.
    RedButtonScript::PowerupRegistration_Add(Get(Stonks), nullptr, RedButtonScript::Timing::perSpin, nullptr);
    Equip(PissJar);
    RedButtonScript::instance->Press();
    EXPECT_GE(game.TakeErrors("Powerup Stonks - Callback is null - Timing: perSpin"), 1);
    // The damaged entry is gone after the press, while PissJar stays registered and has taken
    // effect.
    EXPECT_THAT(RedButtonScript::RegisteredPowerupsGet(), ElementsAre(Get(PissJar)));
    EXPECT_EQ(PowerupScript::PissJar_CurrentlyActiveN(true), 1);
}

TEST_F(CharmsTest, ASavedRunContinuesWithItsCharmsItsStoreAndItsCall) {
    // Charms are compared by identifier, which keeps its meaning over a reload, while a pointer
    // may not. An empty capsule is listed as undefined.
    const auto identifiers = [](const auto& charms) {
        std::vector<Charm> list;
        for (const PowerupScript* charm : charms)
            list.push_back(charm ? charm->identifier : undefined);
        return list;
    };
    for (const Charm charm : {Mushrooms, HorseShoe, SymbolInstant_Lemon, MoneyBriefCase})
        Equip(charm);
    Record::Powerup_Modifier_Set(HorseShoe, PowerupModifier::symbolMultiplier, true);
    PressRedButton();
    EndRound();
    // Leaves a gap in the stock, so that the comparison also covers an empty capsule.
    Store::RemovePowerupAt(1, true);
    Record::StoreTemporaryDiscountSet(1, true);
    const auto stock = identifiers(Store::storePowerups);
    const BigInt coins = Record::CoinsGet();
    const BigInt price = Store::GetStoreCapsuleById(3)->GetCapsuleCost();
    // Picks up the phone, checks that its screen is shown, hangs up with Esc and returns the
    // abilities on offer. It runs once before the reload and once after it, so that the two offers
    // can be compared.
    const auto hearTheOffersAndHangUp = [this] {
        player.Use(GuideType::pickupPhone);
        game.StepSeconds(2);
        EXPECT_TRUE(PhoneUiScript::instance->uiHolder->IsActiveInHierarchy());
        game.Press(Key::Esc);
        ReadOnUntil([] { return !PhoneScript::IsOn() && IsAtLeisure(); });
        return Record::Instance()->_phone_AbilitiesToPick;
    };
    PhoneScript::ResetForDeadline();
    Record::Instance()->_phone_bookSpecialCall = true;
    // Hanging up saves the run.
    const auto offers = hearTheOffersAndHangUp();
    // Equipped after the save, so it must be missing from the charms found after the reload.
    Equip(PoopBeetle);

    game.ReloadSavedGame();
    player.StartRun();
    ReadOnUntil(IsAtLeisure);
    EXPECT_THAT(identifiers(PowerupScript::list_EquippedNormal),
                ElementsAre(Mushrooms, HorseShoe, SymbolInstant_Lemon));
    EXPECT_EQ(identifiers(Store::storePowerups), stock);
    EXPECT_EQ(Store::GetStoreCapsuleById(3)->GetCapsuleCost(), price);
    EXPECT_EQ(Record::CoinsGet(), coins);
    EXPECT_EQ(Record::AllSymbolsMultiplierGet(true), 2);
    EXPECT_EQ(Record::ActivationLuckGet(), 2);
    EXPECT_EQ(Record::Powerup_ButtonUsesCounter_Get(SymbolInstant_Lemon), 1);
    // A handler that was not bound again would give 0 here, and one bound twice would give 2.
    EXPECT_EQ(Slot::instance->OnScoreEvaluationEnd.Count(), 1);
    EXPECT_EQ(GameplayMaster::instance->onDeadlineBonus_Late.Count(), 1);
    EXPECT_TRUE(PowerupScript::onThrowAwayStatic.IsEmpty());

    // The call is heard a second time: it must bring the same offers, and the counter below must
    // still stand at 1.
    EXPECT_EQ(hearTheOffersAndHangUp(), offers);
    EXPECT_EQ(Record::Instance()->_phone_lastAbilityCategory, AbilityCategory::evil);
    EXPECT_EQ(Record::Instance()->_phone_SpecialCalls_Counter, 1);
}
