/*
 * Plays whole runs along the main path of the game: rounds, bets, debts, countdown, death or
 * escape, and the run that follows. The fixture listens on each frame and collects the dialogue
 * pages with the camera place they were shown from, so tests can ask what was said since they last
 * looked. Tests shorten the way by writing to the run record and then act through the simulated
 * player. Quitting and reloading in the middle separates what was saved from what merely stayed in
 * memory. Two parameterised suites repeat one scenario with different deposits and different
 * pastimes.
 */
#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Translation.h"
#include "input/VirtualCursors.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "phone/PhoneScript.h"
#include "room/CameraController.h"
#include "room/RewardBoxScript.h"
#include "room/WCScript.h"
#include "run/GameplayMaster.h"
#include "run/TutorialScript.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/DialogueScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/StatsScript.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

namespace {

// Deriving from Object lets the fixture register itself as the owner of a frame listener.
class MainRoad : public GameTest, public Object {
protected:
    // Registered during construction, before the game is launched, so the first pages of the intro
    // are heard too.
    MainRoad() { game.onFrame.Add(this, &MainRoad::Listen); }

    void Begin(bool takeTutorial = false) {
        game.LaunchIntoRoom();
        player.StartRun(takeTutorial);
    }

    static RunRecord& Record() { return *GameplayData::Instance(); }
    static GamePhase Phase() { return GameplayMaster::GetGamePhase(); }

    /// Leaves no round and no coin, and hears the creditor out.
    void GoBroke() {
        // Moves the trail up to the deadline, which leaves no rounds. Deposit and interest stay as
        // they are, so a test can set how much of the debt is still missing.
        Record().roundDeadlineTrail = Record().roundOfDeadline;
        Record().coins = 0;
        player.WaitFor("the countdown", GameplayMaster::DeathCountdownHasStarted);
        player.WaitUntilFree();
    }

    void QuitAndStartAgain() {
        // The reload must not begin while a save is still being written.
        player.WaitFor("the save", std::not_fn(PlatformDataMaster::IsSaving));
        game.ReloadSavedGame();
    }

    /// The pages shown since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Player player{game};
    std::map<std::string, CameraPositionKind> heardAt;

private:
    void Listen() {
        const std::string page =
            DialogueScript::IsEnabled() ? DialogueScript::dialogueKeys[DialogueScript::GetDialogueIndex()] : "";
        // The last page is replaced even when no dialogue is open, so a page that closes and is
        // shown again counts as heard twice, while one that stays up counts once.
        if (std::exchange(lastPage, page) == page || page.empty())
            return;
        heard.push_back(page);
        // A page shown again overwrites the place noted before.
        heardAt[page] = CameraController::GetPositionKind();
        // Checks in passing that every page heard in these tests has a text.
        EXPECT_THAT(Translation::Get(page), Not(StartsWith("No string found")));
    }

    std::vector<std::string> heard;
    std::string lastPage;
};

TEST_F(MainRoad, TheTourShowsWhatItTalksAboutAndIsOfferedOnce) {
    Begin(true);
    using enum CameraPositionKind;
    const std::map<std::string, CameraPositionKind> expected{{"DIALOGUE_INTRO_0", Free},
                                                             {"DIALOGUE_TUTORIAL_ATM_2", ATM},
                                                             {"DIALOGUE_TUTORIAL_ATM_3", DurizoTicketsMachine},
                                                             {"DIALOGUE_TUTORIAL_SLOT_MACHINE_1", Slot_Fixed},
                                                             {"DIALOGUE_TUTORIAL_STORE_1", Store},
                                                             {"DIALOGUE_TUTORIAL_FINALIZE_0", Free}};
    // Only the listed pages are tied to a place; the count below covers the rest of the tour.
    EXPECT_THAT(heardAt, testing::IsSupersetOf(expected));
    EXPECT_EQ(TakeHeard().size(), 13);
    EXPECT_FALSE(TutorialScript::IsEnabled());

    QuitAndStartAgain();
    // The tour is accepted again here, yet a returning player must hear only the welcome.
    player.StartRun(true);
    EXPECT_THAT(TakeHeard(), ElementsAre(StartsWith("DIALOGUE_WELCOME_BACK_ALT_")));
}

TEST_F(MainRoad, EachBetBuysItsSpinsAndPaysItsTickets) {
    Begin();
    // A spin costs one coin: 13 coins pay for the full 7 spins, and 7 coins on the half bet for 3.
    // With no coins there is still one spin, free of charge. The half bet is the one that earns 2
    // tickets.
    constexpr struct {
        Player::Bet bet;
        int coins, spins, cost, tickets;
    } rounds[] = {{Player::Bet::full, 13, 7, 7, 1}, {Player::Bet::half, 7, 3, 3, 2}, {Player::Bet::full, 0, 1, 0, 1}};

    for (const auto& round : rounds) {
        // A copy of the whole record, since the checks below need the differences made by this
        // round alone.
        const RunRecord before = Record();
        Record().coins = round.coins;
        player.PlayRound(round.bet);
        EXPECT_EQ(Record().spinsDoneInARun - before.spinsDoneInARun, round.spins);
        EXPECT_EQ(Record().coins, round.coins - round.cost + Record().roundEarnedCoins);
        EXPECT_EQ(Record().durizoTickets - before.durizoTickets, round.tickets);
        // The opening deposit of 30 at 7% gives 2.1, of which 2 is credited each round.
        EXPECT_EQ(Record().interestEarned - before.interestEarned, 2);
    }
    EXPECT_EQ(GameplayData::RoundsLeftToDeadline(), 0);
    // The warning must come once across all three rounds, not once per round.
    EXPECT_THAT(TakeHeard(), Contains("DIALOGUE_1_ROUND_LEFT_WARNING").Times(1));
}

TEST_F(MainRoad, QuittingAfterARoundLosesNothing) {
    Begin();
    ASSERT_TRUE(player.Deposit());
    Record().durizoTickets = 20;
    player.Use(GuideType::store_box1);
    player.PlayRound();
    // Collects the state by value, so the first result stays unchanged through the reload. An
    // empty place in the store is written as undefined, which keeps the following offers in their
    // positions.
    const auto state = [] {
        std::vector<PowerupIdentifier> charms;
        for (const PowerupScript* charm : PowerupScript::list_EquippedNormal)
            charms.push_back(charm->identifier);
        for (const PowerupScript* offer : StoreCapsuleScript::storePowerups)
            charms.push_back(offer ? offer->identifier : PowerupIdentifier::undefined);
        return std::tuple(Record().coins, Record().depositedCoins, Record().interestEarned, Record().durizoTickets,
                          GameplayData::DebtGet(), GameplayData::RoundsLeftToDeadline(), Record().seed, charms,
                          StoreCapsuleScript::chainIndex_Array, StoreCapsuleScript::_lastRandomIndex);
    };
    const auto before = state();
    // Without a real purchase the comparison would say little about saved charms.
    ASSERT_EQ(Record().stats_CharmsBought, 1);

    QuitAndStartAgain();
    player.StartRun();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(GameplayData::RoundsLeftToDeadline(), 2);
    // Continuing a saved run must not count as starting another.
    EXPECT_EQ(Data::game()->runsDone, 1);
}

TEST_F(MainRoad, EachReminderComesOnceAndChangesNothing) {
    Begin();
    // Throws away the pages of the opening, so the exact matches below start from nothing.
    TakeHeard();
    Record().roundDeadlineTrail = 1;
    Record().coins = 14;
    // The first try at the machine is answered by the reminder alone; the second one opens the
    // menu.
    player.Use(GuideType::slot_Play);
    player.WaitUntilFree();
    EXPECT_THAT(TakeHeard(), ElementsAre("DIALOGUE_FAILSAFE_DEPOSIT_INTEREST_REMINDER"));

    player.Use(GuideType::slot_Play);
    player.Choose(2);
    EXPECT_EQ(Phase(), GamePhase::preparation);
    EXPECT_EQ(Record().coins, 14);

    Record().coins = 7;
    // Each deposit moves one coin, taking 30 to 31 and then 32. The remark must come once for the
    // two.
    for (int deposits = 1; deposits <= 2; ++deposits) {
        ASSERT_TRUE(player.Deposit());
        EXPECT_EQ(Record().depositedCoins, 30 + deposits);
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("DIALOGUE_FAILSAFE_OVER_DEPOSITING"));
}

class ContinuedRun : public MainRoad, public testing::WithParamInterface<int> {};

// A run starts with 30 deposited, so 30 means that nothing was added and 31 that the player has
// already deposited. The difference has to be recognised from the saved amount, since the run is
// reloaded in between.
TEST_P(ContinuedRun, RemindsOfTheDepositUntilTheRunHasDepositedSomething) {
    const int deposit = GetParam();
    Begin();
    Record().depositedCoins = deposit;
    // The amount was written straight into the record, so it has to be saved explicitly before the
    // restart.
    StartTask(Data::SaveGame(Data::GameSavingReason::debug));
    QuitAndStartAgain();
    player.StartRun();
    // Drops whatever was said on returning, leaving only what the machine brings up.
    TakeHeard();

    Record().roundDeadlineTrail = 1;
    Record().coins = 14;
    player.Use(GuideType::slot_Play);
    game.StepSeconds(1);
    const auto reminder = Contains("DIALOGUE_FAILSAFE_DEPOSIT_INTEREST_REMINDER");
    if (deposit == 30)
        EXPECT_THAT(TakeHeard(), reminder);
    else
        EXPECT_THAT(TakeHeard(), Not(reminder));
}

INSTANTIATE_TEST_SUITE_P(, ContinuedRun, testing::Values(30, 31));

TEST_F(MainRoad, PayingEarlyStartsThreeFreshRoundsAndPaysForThoseSkipped) {
    Begin();
    player.PlayRound();
    // Brings the waiting interest to zero, so the amount checked at the end comes from the
    // payment.
    player.CollectInterest();
    Record().coins = 100;
    // Read after the round, which pays tickets of its own.
    const int64_t tickets = Record().durizoTickets;

    player.PayDebt();
    // The debt is 75 and 30 is already deposited, so 45 is taken from the 100 coins.
    EXPECT_EQ(Record().coins, 55);
    // The 75 already deposited count towards the next debt of 200, leaving 125 to pay.
    EXPECT_EQ(GameplayData::DebtMissingGet(), 200 - 75);
    EXPECT_EQ(GameplayData::RoundsLeftToDeadline(), 3);
    // One of the three rounds was played, so two are skipped, at 4 tickets each.
    EXPECT_EQ(Record().durizoTickets, tickets + 2 * 4);
    EXPECT_EQ(Record().interestEarned, 6);
    EXPECT_EQ(Record().stats_DeadlinesCompleted, 1);
}

TEST_F(MainRoad, DebtsGrowPastTheTableAndSixesGrowLikelierAfterTheThird) {
    Begin();
    // Entry 0 is the debt after the first call, so the opening debt of 75 is not in the list.
    constexpr int64_t debts[] = {200,         666,           2222,           12'500,     66'666,
                                 333'333,     2'000'000,     12'000'000,     84'000'000, 84'000'000,
                                 768'000'000, 8'748'000'000, 120'000'000'000};
    for (int paid = 0; paid < std::ssize(debts); ++paid) {
        GameplayMaster::FCall_DebtNext(true, false);
        EXPECT_EQ(GameplayData::DebtGet(), debts[paid]);
        // A deposit is a twentieth of the debt in whole coins: 200 gives 10, and 666 gives 33.
        EXPECT_EQ(GameplayData::NextDepositAmmountGet(true), debts[paid] / 20);
        // The chance stays at 0.015 for the first three entries and then rises by 0.0015 each
        // time: 0.0165 at index 3 and 0.03 at index 12.
        EXPECT_NEAR(Record()._666Chance, 0.015 + 0.0015 * std::max(paid - 2, 0), 1e-6);
    }
}

TEST_F(MainRoad, AMissedDebtEndsInAFallAndANewRun) {
    Begin();
    // Starting from a later debt makes the return to 75 at the end visible.
    Record().debtIndex = 3;
    GoBroke();
    // Timed from the moment the creditor has finished, so his talk is not part of the 10 seconds.
    const double start = Clock::Now();
    player.WaitFor("the death", [] { return Phase() == GamePhase::death; });
    EXPECT_NEAR(Clock::Now() - start, 10, 0.1);
    player.WaitFor("the statistics", StatsScript::IsEnabled);
    EXPECT_EQ(CameraController::GetPositionKind(), CameraPositionKind::Falling);

    player.WaitForNextRun();
    player.StartRun();
    // The counts and the fresh run are checked from the save: one death, two runs and the starting
    // 13 coins.
    QuitAndStartAgain();
    EXPECT_EQ(Data::game()->deathsDone, 1);
    EXPECT_EQ(Data::game()->runsDone, 2);
    EXPECT_EQ(Record().coins, 13);
    EXPECT_EQ(GameplayData::DebtGet(), 75);
    EXPECT_EQ(GameplayData::RoundsLeftToDeadline(), 3);
}

// Holds a plain function pointer, so the table can be constexpr; lambdas without captures convert
// to it.
struct Pastime {
    const char* name;
    void (*begin)();
};

void AnswerThePhone() {
    // Makes the phone ring and be answered at once, instead of waiting for a call to come up in
    // play.
    PhoneScript::ResetForDeadline();
    PhoneScript::PhoneRing();
    GameplayMaster::FCall_Phone_Pickup();
}

void InspectACharm() {
    // Stops here if equipping fails, since the next line takes the front of a list that could then
    // be empty.
    ASSERT_TRUE(PowerupScript::Equip(PowerupIdentifier::ToyTrain, true, false));
    PowerupScript::list_EquippedNormal.front()->Inspect();
}

constexpr Pastime kPastimes[] = {
    {"ToiletMenu", GameplayMaster::FCall_WcMenuOpen},
    {"Toilet", [] { WCScript::StartAction(WCScript::ActionType::poop); }},
    {"Magazine", GameplayMaster::FCall_MagazineRead},
    {"ToyPhone", GameplayMaster::FCall_ToyPhone_Pickup},
    {"Phone", AnswerThePhone},
    {"PauseMenu", GameplayMaster::FCall_MenuDrawer_MainMenu_OpenTry},
    {"Inspection", InspectACharm},
};

class LastSeconds : public MainRoad, public testing::WithParamInterface<Pastime> {};

// Each of these holds or moves the camera, and the death waits for the camera to fall.
TEST_P(LastSeconds, TheFallInterruptsWhateverThePlayerIsDoing) {
    Begin();
    GoBroke();
    // The pastime begins at the last count, so the death finds it still going on.
    player.WaitFor("the last count", [] { return GameplayMaster::DeathCountdownGet() == 0; });
    GetParam().begin();
    int framesWithPointer = 0;
    // The listener captures a local counter by reference and is registered under the game's
    // address, so that it can be removed before the counter goes out of scope.
    game.onFrame.Add(&game, [&] {
        const bool falling = CameraController::GetPositionKind() == CameraPositionKind::Falling;
        framesWithPointer += (falling || StatsScript::IsEnabled()) && VirtualCursors::CursorDesiredVisibilityGet(0);
    });
    player.WaitFor("the statistics", StatsScript::IsEnabled);
    game.onFrame.RemoveAll(&game);
    EXPECT_EQ(framesWithPointer, 0) << "the pointer may show over the fall and the statistics";
    EXPECT_EQ(CameraController::GetPositionKind(), CameraPositionKind::Falling);
    EXPECT_FALSE(ScreenMenuScript::IsEnabled());
    player.WaitForNextRun();
    player.StartRun();
    // The toilet unlocks a first charm even when cut short, and the remark on that waits for the next run.
    game.Step(2);
    player.WaitUntilFree();
    // Placing a bet shows that the interrupted pastime has left nothing behind that blocks the
    // next run.
    player.PlaceBet();
}

INSTANTIATE_TEST_SUITE_P(MainRoad, LastSeconds, testing::ValuesIn(kPastimes),
                         [](const auto& row) { return row.param.name; });

TEST_F(MainRoad, ALostGamepadIsMentionedAfterTheRoundUnlessItCameBack) {
    Begin();
    // Both cases run within the same round sequence; taking the heard pages at the end of each
    // pass keeps their counts apart.
    for (const bool comesBack : {true, false}) {
        game.input.Send(GamepadPlugEvent{1, true});
        player.PlaceBet(Player::Bet::half);
        game.input.Send(GamepadPlugEvent{1, false});
        game.StepSeconds(1);
        // The loss must not interrupt a round in progress; it may be mentioned only once the spins
        // are used up.
        EXPECT_FALSE(DialogueScript::IsEnabled());
        if (comesBack)
            game.input.Send(GamepadPlugEvent{1, true});
        while (GameplayData::SpinsLeftGet() > 0)
            player.Spin();
        player.WaitUntilFree();
        game.Step();
        EXPECT_THAT(TakeHeard(), Contains("DIALOGUE_CONTROLLER_DISCONNECTED").Times(comesBack ? 0 : 1));
    }
}

TEST_F(MainRoad, ExactlyEnoughIsNotADeath) {
    Begin();
    // Three rounds done leaves none before the deadline. The missing 45 is then covered exactly by
    // 40 coins and 5 of interest, which ends at 0 coins with the debt paid.
    Record().roundDeadlineTrail = 3;
    Record().coins = 40;
    Record().interestEarned = 5;
    player.CollectInterest();
    player.PayDebt();
    EXPECT_EQ(Record().debtIndex, 1);
    EXPECT_EQ(Record().coins, 0);
    EXPECT_THAT(TakeHeard(), Not(Contains(StartsWith("DIALOGUE_DEATH"))));
}

TEST_F(MainRoad, PayingDuringTheCountdownCallsItOff) {
    Begin();
    // Leaves 5 of the 75 missing, which the coins given after the countdown has begun cover
    // exactly.
    Record().depositedCoins = 70;
    GoBroke();
    Record().coins = 5;
    player.PayDebt();
    EXPECT_THAT(TakeHeard(), Contains(StartsWith("DIALOGUE_DEATH_COUNTDOWN_RESET_ALT_")));
    EXPECT_FALSE(GameplayMaster::DeathCountdownHasStarted());
    EXPECT_EQ(GameplayData::RoundsLeftToDeadline(), 3);
}

TEST_F(MainRoad, ALastChanceThatLiftsTheDebtCancelsTheDeath) {
    Begin();
    // Adds one round just as death is being decided, so the deadline is no longer reached.
    GameplayMaster::instance->onDeathLastChance.Add([] { GameplayData::DeadlineRoundsIncrement_Manual(1); });
    GoBroke();
    // Longer than the 10 seconds of the countdown, so a death that was not cancelled would have
    // happened by now.
    game.StepSeconds(12);
    EXPECT_EQ(Phase(), GamePhase::preparation);
    EXPECT_FALSE(GameplayMaster::DeathCountdownHasStarted());
    EXPECT_FALSE(GameplayMaster::HasDiedOnce());
}

TEST_F(MainRoad, TheFifthDebtOpensTheBoxAndItsPrizeEndsTheRun) {
    Begin();
    Record().debtIndex = 4;
    // The debt at index 4 is 12,500, so 500 is missing and the 1000 coins suffice.
    Record().depositedCoins = 12'000;
    Record().coins = 1000;
    // Saving and reloading makes the room start out from the values written above.
    StartTask(Data::SaveGame(Data::GameSavingReason::debug));
    QuitAndStartAgain();
    player.StartRun();

    player.PayDebt();
    ASSERT_TRUE(RewardBoxScript::IsOpened());
    TakeHeard();
    player.Use(GuideType::slot_Play);
    // With the box open the machine must refuse: no menu, only a remark.
    EXPECT_FALSE(ScreenMenuScript::IsEnabled());
    player.WaitUntilFree();
    EXPECT_THAT(TakeHeard(), ElementsAre("DIALOGUE_REWARD_BOX_CANNOT_KEEP_PLAYING_DEMO"));

    player.Use(GuideType::rewardBox);
    player.WaitUntilFree();
    EXPECT_EQ(Phase(), GamePhase::death);
    EXPECT_TRUE(GameplayData::IsInVictoryDeathCondition());

    player.WaitForNextRun();
    QuitAndStartAgain();
    // The voucher belongs to the whole game and survives, while the debt index and the box start
    // over with the new run.
    EXPECT_TRUE(Data::game()->demoVoucherUnlocked);
    EXPECT_EQ(Record().debtIndex, 0);
    EXPECT_FALSE(RewardBoxScript::IsOpened());
}

TEST_F(MainRoad, OnlyItsKeyOpensTheDoor) {
    Begin();
    TakeHeard();
    player.Use(GuideType::door_Lock);
    player.WaitUntilFree();
    EXPECT_THAT(TakeHeard(), ElementsAre("DIALOGUE_DOOR_CLOSED_0"));

    GameplayData::RewardBoxSetOpened();
    GameplayData::RewardBoxPickupPrize();
    // Gives the key without playing up to it: the box is opened, its prize taken and that prize
    // set to be the door key.
    RewardBoxScript::Initialize(RewardBoxScript::RewardKind::DoorKey);
    player.Use(GuideType::door_Lock);
    EXPECT_EQ(Phase(), GamePhase::endingWithoutDeath);

    player.WaitForNextRun();
    QuitAndStartAgain();
    EXPECT_TRUE(Data::game()->gotOutOnce);
    // Leaving through the door ends the run without counting as a death, and the next run must not
    // start with its prize already used.
    EXPECT_EQ(Data::game()->deathsDone, 0);
    EXPECT_FALSE(GameplayData::PrizeWasUsedGet());
}

} // namespace
