/*
 * Plays the phone's calls through the running game and checks what offers, picks and rerolls leave
 * in the run's data. The fixture starts a run in the room, and its helpers answer, press buttons
 * by name and wait for the hang-up, so a test reads as the steps of a call. Some tests skip the
 * call and pick an ability directly, to check its effect on figures, charms and the store. Several
 * reload the saved game midway and compare the offers or picks with those from before.
 * ResetForDeadline comes before the first answer of a test, as it readies a new call.
 */
#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "persistence/Data.h"
#include "persistence/PlatformDataMaster.h"
#include "phone/AbilityScript.h"
#include "phone/PhoneScript.h"
#include "phone/PhoneUiScript.h"
#include "phone/ToyPhoneScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "run/GameplayData.h"
#include "support/GameTest.h"
#include "support/Player.h"

#include <set>

using testing::ElementsAre;

namespace {

using Id = AbilityIdentifier;
using G = GameplayData;

class Phone : public GameTest {
protected:
    void SetUp() override {
        game.LaunchIntoRoom();
        player.StartRun();
    }

    // Asks for the instance at each use, so that no test holds a reference to the run across a
    // reload.
    static GameplayData& TheRun() { return *G::Instance(); }

    // The assertion ends only this helper when it fails; the calling test still goes on to its
    // next step.
    void Answer() {
        player.Use(GuideType::pickupPhone);
        game.StepSeconds(1.5f);
        ASSERT_TRUE(PhoneUiScript::IsEnabled());
    }

    // Takes the name of an object in the world, which must exist by then, and allows a second for
    // the game to respond to the click.
    void Press(std::string_view button) {
        // The cursor shows only once the mouse has moved.
        game.input.MoveMouseTo({10, 10});
        // A frame has to see the mouse move before the click is aimed.
        game.Step();
        player.ClickOn(*RectTransform::Of(World::Find(button)));
        game.StepSeconds(1);
    }

    // The hang-up is awaited first: only then does it make sense to wait for the player to be free
    // to act.
    void AfterTheCall() {
        player.WaitFor("the hang-up", [] { return !PhoneScript::IsOn(); });
        player.WaitUntilFree();
    }

    // Offers count from 0, as in _phone_AbilitiesToPick. The press alone already records the pick,
    // as the test that quits during a call shows; the click and the wait bring the call to its
    // end.
    void TakeOffer(int offer) {
        Press(fmt::format("CallOffer{}", offer));
        game.Click();
        AfterTheCall();
    }

    // An empty slot is not a free charm: the null check comes first, so the capsule's cost is
    // asked only where a charm stands.
    static int FreeCharms() {
        int free = 0;
        for (int slot = 0; slot < StoreCapsuleScript::BUYABLE_BOXES_COUNT; ++slot)
            free += StoreCapsuleScript::storePowerups[slot] &&
                    StoreCapsuleScript::GetStoreCapsuleById(slot)->GetCapsuleCost() == 0;
        return free;
    }

    Player player{game};
};

// These readers are templates without parameters, so that each instance, such as
// Chance<SymbolKind::lemon>, is a plain function that fits Case::figure.
template <SymbolKind kind>
double Chance() {
    return G::Symbol_Chance_Get(kind, false, false);
}
template <SymbolKind kind>
double Worth() {
    return G::Symbol_CoinsOverallValue_Get(kind).ToDouble();
}
template <PatternKind kind>
double Value() {
    return G::Pattern_ValueOverall_Get(kind);
}
double Coins() {
    return G::CoinsGet().ToDouble();
}
double Tickets() {
    return static_cast<double>(G::DurizoTicketsGet());
}

} // namespace

// The picks pile up on one run, so each row is judged against the figure just before its own pick,
// not against a fresh run.
TEST_F(Phone, EachAbilityMovesItsFigure) {
    using S = SymbolKind;
    using P = PatternKind;
    // The figure after the pick must be before * times + plus. With 6 tickets, ticketsPlus5 has
    // times 1 and plus 5, which gives 11.
    struct Case {
        Id ability;
        double (*figure)();
        double times, plus;
    };
    // An ability that stands in two rows is picked twice, once for each figure. A row with times 1
    // and plus 0 checks that the pick leaves that figure alone, as patternsValue_3LessElements
    // does with horizontal4. The basic pattern values are read while the table is built, before
    // the first pick.
    const Case cases[] = {
        {Id::extraSpace, []() -> double { return TheRun().maxEquippablePowerups; }, 1, 1},
        {Id::interestsUp, []() -> double { return G::InterestRateGet(); }, 1, 5},
        {Id::ticketsPlus5, Tickets, 1, 5},
        {Id::discount1, []() -> double { return G::StoreTemporaryDiscountGet(); }, 1, 1},
        {Id::jackpotIncreaseBase, Value<P::jackpot>, 2, 0},
        {Id::symbolChances_Lemon, Chance<S::lemon>, 1, 0.8},
        {Id::symbolChances_Cherry, Chance<S::cherry>, 1, 0.8},
        {Id::symbolChances_Durizo, Chance<S::durizo>, 1, 0.8},
        {Id::symbolChances_Bell, Chance<S::bell>, 1, 0.8},
        {Id::symbolChances_Diamond, Chance<S::diamond>, 1, 0.8},
        {Id::symbolChances_Coins, Chance<S::coins>, 1, 0.8},
        {Id::symbolChances_Seven, Chance<S::seven>, 1, 0.8},
        {Id::symbolsValue_LemonAndCherry, Worth<S::cherry>, 2, 0},
        {Id::symbolsValue_DurizoAndBell, Worth<S::bell>, 2, 0},
        {Id::symbolsValue_DiamondAndCoins, Worth<S::diamond>, 2, 0},
        {Id::symbolsValue_Seven, Worth<S::seven>, 3, 0},
        {Id::patternsValue_3LessElements, Value<P::horizontal3>, 1, G::Pattern_Value_GetBasic(P::horizontal3)},
        {Id::patternsValue_3LessElements, Value<P::horizontal4>, 1, 0},
        {Id::patternsValue_4MoreElements, Value<P::horizontal4>, 1, G::Pattern_Value_GetBasic(P::horizontal4)},
        {Id::holyPatternsValue_3LessElements, Value<P::diagonal3>, 2, 0},
        {Id::holyPatternsValue_4MoreElements, Value<P::eye>, 2, 0},
        {Id::evilHalvenChances_LemonAndCherry, Chance<S::lemon>, 1, -0.4},
        {Id::evilHalvenChances_DurizoAndBell, Chance<S::bell>, 1, -0.4},
        {Id::evilHalvenChances_DiamondCoinsAndSeven, Chance<S::seven>, 1, -0.4},
        {Id::evilGeneric_DoubleDurizosButMoney0, Tickets, 2, 0},
        {Id::evilGeneric_DoubleDurizosButMoney0, Coins, 0, 0},
        {Id::evilGeneric_DoubleCoinsTicketsZero, Coins, 2, 0},
        {Id::evilGeneric_DoubleCoinsTicketsZero, Tickets, 0, 0},
        {Id::holyGeneric_MultiplierSymbols_1, [] { return G::AllSymbolsMultiplierGet(false).ToDouble(); }, 1, 1},
        {Id::holyGeneric_MultiplierPatterns_1, [] { return G::AllPatternsMultiplierGet(false).ToDouble(); }, 1, 1},
        {Id::holyGeneric_DoubleCharmsTriggers_ForRedButtonCharms,
         []() -> double { return G::Powerup_ButtonUsesMax_Get(PowerupIdentifier::RedCrystal); }, 2, 0},
    };
    // Coins and tickets are set again for each row, because some picks bring one of them to 0, and
    // doubling 0 would show nothing. From 40 and 6, evilGeneric_DoubleCoinsTicketsZero must give
    // 80 coins and 0 tickets.
    for (const Case& each : cases) {
        G::CoinsSet(40);
        G::DurizoTicketsSet(6);
        const double before = each.figure();
        AbilityScript::Pick(each.ability);
        EXPECT_NEAR(each.figure(), before * each.times + each.plus, 1e-5) << EnumName(each.ability);
    }
}

TEST_F(Phone, AbilitiesReachTheCharmsAndTheStore) {
    AbilityScript::Pick(Id::evilGeneric_2FreeItemsTicketsZero);
    EXPECT_EQ(FreeCharms(), 2);
    EXPECT_EQ(G::DurizoTicketsGet(), 0);

    // Clears the discounts of the two charms just made free; otherwise they would add to the count
    // of one expected next.
    G::StoreTemporaryDiscountPerSlotResetAll(true);
    AbilityScript::Pick(Id::holyGeneric_ModifyStoreCharms_Make1Free);
    EXPECT_EQ(FreeCharms(), 1);
    for (const PowerupScript* charm : StoreCapsuleScript::storePowerups)
        EXPECT_NE(G::Powerup_Modifier_Get(charm->identifier), PowerupModifier::none);

    // Both charms start without a modifier, so whatever they carry afterwards comes from the two
    // picks below.
    const PowerupIdentifier worn[] = {PowerupIdentifier::ToyTrain, PowerupIdentifier::HorseShoe};
    for (const PowerupIdentifier charm : worn) {
        G::Powerup_Modifier_Set(charm, PowerupModifier::none, true);
        ASSERT_TRUE(PowerupScript::Equip(charm, false, false));
    }
    AbilityScript::Pick(Id::rndCharmMod_SymbMult);
    AbilityScript::Pick(Id::rndCharmMod_Durizo);
    // Which charm gets which modifier is left open, but the second pick must land on the charm
    // that is still bare: replacing the first modifier would leave one charm with none.
    EXPECT_THAT((std::vector{G::Powerup_Modifier_Get(worn[0]), G::Powerup_Modifier_Get(worn[1])}),
                testing::UnorderedElementsAre(PowerupModifier::symbolMultiplier, PowerupModifier::durizoTicket));

    // One use is counted first, so that the 0 read below is the work of the recharge.
    G::Powerup_ButtonUsesCounter_Increment(PowerupIdentifier::RedCrystal, true);
    AbilityScript::Pick(Id::rechargeRedButtonPowerups);
    EXPECT_EQ(G::Powerup_ButtonUsesCounter_Get(PowerupIdentifier::RedCrystal), 0);
}

TEST_F(Phone, TheMegaphoneDoublesAPickAndThenTheLineIsDead) {
    ASSERT_TRUE(PowerupScript::Equip(PowerupIdentifier::Megaphone, false, false));
    PhoneScript::ResetForDeadline();
    Answer();
    const Id offer = TheRun()._phone_AbilitiesToPick[0];
    TakeOffer(0);
    EXPECT_THAT(TheRun().phoneAbilitiesPickHistory, ElementsAre(offer, offer));

    // No new deadline has come, so the phone still opens, as Answer asserts, but the holder of its
    // offers stays hidden. The counter staying at 1 shows that this pickup did not count as one
    // with abilities.
    Answer();
    EXPECT_FALSE(PhoneUiScript::instance->uiHolder->IsActiveSelf());
    AfterTheCall();
    EXPECT_EQ(TheRun()._phone_PickupWithAbilities_OverallCounter, 1);
}

TEST_F(Phone, OffersStayUntilRerolledAndThePickShowsOnTheToyPhone) {
    PhoneScript::ResetForDeadline();
    // Enough for one reroll only: the first costs 1 and leaves 1, and the second would cost 2, so
    // it changes neither the offers nor the tickets.
    G::DurizoTicketsSet(2);
    Answer();
    const std::vector<Id> first = TheRun()._phone_AbilitiesToPick;
    // A set drops duplicates, so a size of 4 means four different offers.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 4u);
    Press("CallBack");
    AfterTheCall();

    game.ReloadSavedGame();
    player.StartRun();
    Answer();
    EXPECT_EQ(TheRun()._phone_AbilitiesToPick, first);
    Press("CallReroll");
    const std::vector<Id> second = TheRun()._phone_AbilitiesToPick;
    EXPECT_NE(second, first);
    Press("CallReroll");
    EXPECT_EQ(TheRun()._phone_AbilitiesToPick, second) << "the second reroll costs two tickets";
    EXPECT_EQ(G::DurizoTicketsGet(), 1);

    TakeOffer(1);
    EXPECT_THAT(TheRun().phoneAbilitiesPickHistory, ElementsAre(second[1]));
    EXPECT_TRUE(PhoneScript::HasNoDialogue());

    // With the offer taken above this makes four picks. The toy phone shows three to a page, so
    // the second page holds only the fourth, on its first card, and the label ends in 2/2.
    for (int i = 0; i < 3; ++i)
        AbilityScript::Pick(Id::ticketsPlus5);
    game.Step();
    player.Use(GuideType::toyPhone);
    game.StepSeconds(2);
    const auto& cards = ToyPhoneUIScript::instance->abilityDisplays;
    EXPECT_EQ(cards[0]->abilityTitleText->text, AbilityScript::AbilityGet(second[1])->NameGetTranslated());
    Press("ToyNext");
    EXPECT_EQ(cards[0]->abilityPickNumberText->text, "#4");
    EXPECT_FALSE(cards[1]->gameObject->IsActiveSelf());
    EXPECT_TRUE(ToyPhoneScript::instance->labelText->text.ends_with("2/2"));
    Press("ToyBack");
    EXPECT_FALSE(ToyPhoneUIScript::IsEnabled());
}

TEST_F(Phone, QuittingDuringACallKeepsItsOffersItsRerollAndAPickAlreadyMade) {
    // A save still being written must finish before the reload, or the reload could miss the state
    // under test.
    const auto quitAndContinue = [this] {
        player.WaitFor("the save", std::not_fn(PlatformDataMaster::IsSaving));
        game.ReloadSavedGame();
        player.StartRun();
    };
    PhoneScript::ResetForDeadline();
    G::DurizoTicketsSet(2);
    // As the paid debt saves the run with its call waiting.
    StartTask(Data::SaveGame(Data::GameSavingReason::debug));
    Answer();
    const std::vector<Id> first = TheRun()._phone_AbilitiesToPick;
    quitAndContinue();
    Answer();
    EXPECT_EQ(TheRun()._phone_AbilitiesToPick, first);

    Press("CallReroll");
    const std::vector<Id> second = TheRun()._phone_AbilitiesToPick;
    quitAndContinue();
    // Read before the phone is answered again, so these are the offers as saved and not as a new
    // pickup might set them. The one reroll took 1 of the 2 tickets and raised the next cost to 2.
    ASSERT_EQ(TheRun()._phone_AbilitiesToPick, second);
    EXPECT_EQ(G::DurizoTicketsGet(), 1);
    EXPECT_EQ(G::PhoneRerollCostGet(), 2);

    Answer();
    // Quits right after the press, without TakeOffer's click and wait, so the pick must already be
    // in the save while the call is still going on.
    Press("CallOffer1");
    quitAndContinue();
    EXPECT_THAT(TheRun().phoneAbilitiesPickHistory, ElementsAre(second[1]));
    EXPECT_TRUE(PhoneScript::HasNoDialogue());
}

TEST_F(Phone, TheHandsetSlidesInAndOutWithoutOvershootingAtTenFramesASecond) {
    PhoneScript::ResetForDeadline();
    ASSERT_TRUE(player.PointAt(Player::ElementWith(GuideType::pickupPhone)));
    game.options.frameRate = 10;
    const Transform& handset = *PhoneUiScript::instance->phoneHolder;
    // Checks the height after each frame until the test ends, so it covers the slide out as well
    // as the slide in. At ten frames a second each step is a tenth of a second long, where a slide
    // could easily run past its end at 0.
    game.onFrame.Add(&game, [&handset] { EXPECT_LE(handset.LocalPosition().y, 0); });
    game.Click();
    game.StepSeconds(2);
    ASSERT_TRUE(PhoneUiScript::instance->uiHolder->IsActiveInHierarchy());
    EXPECT_EQ(handset.LocalPosition().y, 0);
    Press("CallBack");
    EXPECT_FALSE(PhoneUiScript::IsEnabled());
}

TEST_F(Phone, TheFourthSpecialCallIsHolyIfNoEvilOfferWasTaken) {
    std::vector<AbilityCategory> calls;
    for (int call = 0; call < 4; ++call) {
        PhoneScript::ResetForDeadline();
        // Set after the reset and before the answer, so that each of the four calls is a special
        // one. Calling back declines the offers, which keeps the run free of evil picks up to the
        // fourth.
        TheRun()._phone_bookSpecialCall = true;
        Answer();
        calls.push_back(AbilityScript::AbilityGet(TheRun()._phone_AbilitiesToPick[0])->CategoryGet());
        Press("CallBack");
        AfterTheCall();
    }
    using enum AbilityCategory;
    EXPECT_THAT(calls, ElementsAre(evil, evil, evil, holy));
}

TEST_F(Phone, GluttonyTakesOnlyTheOffersOnShow) {
    PhoneScript::ResetForDeadline();
    // Writes the run as if this call had been picked up before, so that answering keeps these four
    // offers instead of drawing others.
    TheRun()._phone_pickedUpOnceLastDeadline = true;
    TheRun()._phone_lastAbilityCategory = AbilityCategory::evil;
    TheRun()._phone_AbilitiesToPick = {Id::evilHalvenChances_LemonAndCherry,
                                       Id::evilGeneric_TakeOtherAbilitiesButNoCharms,
                                       Id::evilHalvenChances_DurizoAndBell, Id::evilGeneric_DoubleCoinsTicketsZero};
    Answer();
    TakeOffer(1);
    // Taking offer 1 also takes offers 0 and 2, which enter the history ahead of it. The fourth,
    // in the list but not on show, is left out. Three evil abilities still count as one evil call,
    // and the store is emptied.
    EXPECT_THAT(TheRun().phoneAbilitiesPickHistory,
                ElementsAre(Id::evilHalvenChances_LemonAndCherry, Id::evilHalvenChances_DurizoAndBell,
                            Id::evilGeneric_TakeOtherAbilitiesButNoCharms));
    EXPECT_EQ(TheRun()._phone_EvilCallsPicked_Counter, 1);
    EXPECT_THAT(StoreCapsuleScript::storePowerups, testing::Each(testing::IsNull()));
}

TEST_F(Phone, APickLimitSurvivesASave) {
    PhoneScript::ResetForDeadline();
    AbilityScript::Pick(Id::extraSpace);
    Answer();
    EXPECT_THAT(TheRun()._phone_AbilitiesToPick, testing::Not(testing::Contains(Id::extraSpace)));
    Press("CallBack");
    AfterTheCall();
    game.ReloadSavedGame();
    // No run is started after the reload, so the limit reached by the single pick must come from
    // the loaded data itself.
    EXPECT_FALSE(AbilityScript::AbilityGet(Id::extraSpace)->CanBePicked());
}
