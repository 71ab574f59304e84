/*
 * Plays through the bank side of the room in a running game: deposits, interest, debts, the prize
 * box they lead to, the door and the ticket machine. The tests mostly write amounts straight into
 * the run's data, step frames so that the room objects pick up the change, and then read texts,
 * animations and active objects. Debt tests go through one helper, which fills the deposit and
 * leaves behind the pages shown by that payment alone. Reloading the saved game partway through a
 * test shows which results were really stored.
 */
#include "charms/PowerupScript.h"
#include "engine/text/Text.h"
#include "framework/Sound.h"
#include "room/ATMScript.h"
#include "room/DoorScript.h"
#include "room/RewardBoxScript.h"
#include "room/RoomTest.h"
#include "room/TicketMachineScript.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class BankTest : public RoomTest {
protected:
    /// Covers the debt of that deadline and sits through what follows.
    void Pay(int debtIndex) {
        // The index has to be set first, because the debt read on the next line belongs to the
        // current index.
        GameplayData::DebtIndexSet(debtIndex);
        GameplayData::DepositSet(GameplayData::DebtGet());
        // Dropping earlier pages lets a test compare the list with exactly what this payment
        // brought up.
        pagesRead.clear();
        // Nothing here asks for the payment: the full deposit alone has to start the cutscene
        // while frames pass.
        ASSERT_TRUE(game.StepUntil(ATMScript::DebtClearCutsceneIsPlaying, 1));
        ReadOnUntil([] { return !ATMScript::DebtClearCutsceneIsPlaying(); });
    }

    static auto CoinsInTray() {
        // The member function pointer works as a predicate because ranges algorithms call it
        // through std::invoke, which also accepts pointers to the object.
        return std::ranges::count_if(ATMScript::instance->gameObject->GetAllInChildren<CoinVisualizerScript>(),
                                     &CoinVisualizerScript::IsShowing);
    }
};

} // namespace

TEST_F(BankTest, TheAtmFollowsDepositsAndItsTrayFollowsTheInterest) {
    const ATMScript& atm = *ATMScript::instance;
    EXPECT_THAT(atm.textRoundsLeft->text, HasSubstr("3 ROUNDS LEFT"));
    EXPECT_THAT(atm.textReachCoins->text, StartsWith("75 "));

    // Taken before depositing, so the check below compares against the old amount however much one
    // deposit adds.
    const BigInt deposit = GameplayData::DepositGet();
    GameplayData::CoinsSet(60);
    player.Deposit();
    game.Step(5);
    ASSERT_GT(GameplayData::DepositGet(), deposit);
    EXPECT_THAT(atm.textDeposited->text, StartsWith(GameplayData::DepositGet().ToString() + " "));
    EXPECT_THAT(atm.textInterest->text, StartsWith("7.0% ("));

    // The tray shows one coin per unit of interest up to 20: an interest of 3 shows three coins,
    // and adding 10^30, far beyond 64 bits, shows 20.
    GameplayData::InterestEarnedGrow_Manual(3);
    game.Step();
    EXPECT_EQ(CoinsInTray(), 3);
    GameplayData::InterestEarnedGrow_Manual(BigInt::Pow(10, 30));
    game.Step();
    EXPECT_EQ(CoinsInTray(), 20);
    player.Use(GuideType::atm_GetRevenue);
    EXPECT_EQ(CoinsInTray(), 0);
}

TEST_F(BankTest, TheFirstDebtPaysItsBonusExplainsItselfAndGivesTheViewBack) {
    // An unusual angle, so that getting the same view back after the cutscene cannot happen by
    // chance.
    CameraController::SetFreeCameraRotation({10, 70, 0});
    // Worked out before paying, since the payment itself raises the ticket count.
    const int64_t tickets = GameplayData::DurizoTicketsGet() + GameplayData::DeadlineReward_DurizoTickets(3);
    Pay(0);

    // The match is exact in content and order, so an extra, missing or swapped page fails the
    // test.
    EXPECT_THAT(pagesRead, ElementsAre("DIALOGUE_DEBT_INCREASE_FIRST_TIME_0", "DIALOGUE_DEBT_NEW_AMMOUNT",
                                       "DIALOGUE_DEADLINE_BONUS_0", "DIALOGUE_SLOT_MACHINE_COST_INCREASED"));
    EXPECT_EQ(GameplayData::DurizoTicketsGet(), tickets);
    // The coins of the bonus go to the interest waiting in the machine, and their amount is looked
    // up with the index of the debt just paid, 0.
    EXPECT_EQ(GameplayData::InterestEarnedGet(), GameplayData::DeadlineReward_CoinsGet(0));
    EXPECT_TRUE(IsIn(GamePhase::preparation));
    EXPECT_EQ(CameraController::GetPositionKind(), Place::Free);
    EXPECT_EQ(CameraController::GetFreeCameraRotation(), Vec3(10, 70, 0));

    // After the reload the values come from the save, so both the new debt index and the tickets
    // must have been written by then.
    game.ReloadSavedGame();
    EXPECT_EQ(GameplayData::DebtIndexGet(), 1);
    EXPECT_EQ(GameplayData::DurizoTicketsGet(), tickets);
}

TEST_F(BankTest, TheFourthDebtNamesThePriceOfTheBoxAndTheFifthOpensIt) {
    EXPECT_EQ(RewardBoxScript::instance->monitorText->text, "???");
    // Indices start at 0, so 3 is the fourth debt. Paying it makes the debt at index 4, which is
    // 12,500, the price shown on the box.
    Pay(3);
    EXPECT_THAT(pagesRead, testing::Contains("DIALOGUE_REWARD_BOX_DECIDED_DEADLINE"));
    EXPECT_THAT(RewardBoxScript::instance->monitorText->text, StartsWith("> 12,500"));
    // Picking before the fifth debt is paid must leave the prize in the box.
    RewardBoxScript::Pick();
    EXPECT_TRUE(RewardBoxScript::HasPrize());

    Pay(4);
    EXPECT_THAT(pagesRead, ElementsAre("DIALOGUE_REWARD_BOX_JUST_OPENED_DEMO"));
    EXPECT_TRUE(ATMScript::instance->crownPicture->IsActiveSelf());

    // The open door and the crossed-out price have to be rebuilt from the save, not carried over
    // from the cutscene.
    game.ReloadSavedGame();
    player.StartRun();
    EXPECT_NEAR(RewardBoxScript::instance->doorTr->LocalEuler().y, 180, 0.01);
    EXPECT_THAT(RewardBoxScript::instance->monitorText->text, StartsWith("> 12,500"));
    EXPECT_TRUE(RewardBoxScript::instance->monitorText->strikethrough);

    // With the box open the same prize can be taken, and taking it leads into the death phase and
    // unlocks the voucher.
    player.Use(GuideType::rewardBox);
    EXPECT_FALSE(RewardBoxScript::HasPrize());
    ReadOnUntil([] { return IsIn(GamePhase::death); });
    EXPECT_TRUE(GameData::inst->demoVoucherUnlocked);
}

TEST_F(BankTest, OnlyTheDoorKeyOpensTheDoorAndOnlyOnce) {
    // Puts the run in the state where the box is open and its prize is in hand. With the default
    // kind of prize the door still refuses.
    GameplayData::RewardBoxSetOpened();
    GameplayData::RewardBoxPickupPrize();
    RewardBoxScript::Initialize();
    EXPECT_FALSE(DoorScript::OpenTry());

    RewardBoxScript::Initialize(RewardBoxScript::RewardKind::DoorKey);
    player.Use(GuideType::door_Lock);
    EXPECT_TRUE(IsIn(GamePhase::endingWithoutDeath));
    EXPECT_TRUE(DoorScript::instance->passage->IsActiveSelf());
    // The second try is refused although the key has just worked.
    EXPECT_FALSE(DoorScript::OpenTry());
}

TEST_F(BankTest, TicketsArePrintedWhenTheyRiseAndWaitForADialogue) {
    const TicketMachineScript& machine = *TicketMachineScript::instance;
    // The clip depends on the size of the change, not on the total: gains of 1, 3 and 25 each have
    // their own, and a loss of 5 prints nothing.
    const std::pair<int, const char*> gains[]{
        {1, "Ticket 1_001"}, {3, "Ticket 3_001"}, {25, "Ticket 10"}, {-5, "Idle"}};
    for (const auto& [gain, clip] : gains) {
        GameplayData::DurizoTicketsAdd(gain, false);
        game.Step();
        EXPECT_TRUE(machine.IsAnimation(clip)) << clip;
        // Two seconds let the printing finish, so the next gain starts from a machine at rest.
        game.StepSeconds(2);
        EXPECT_FALSE(TicketMachineScript::IsTicketMachineRunning());
    }

    // The dialogue opens before a frame has passed, so the printing has to wait for it. A gain is
    // otherwise done within 2 seconds, yet after 3 the machine still counts as running, and it
    // finishes within 0.3 once the dialogue closes.
    GameplayData::DurizoTicketsAdd(2, false);
    DialogueScript::SetDialogue(false, "DIALOGUE_DRAWER_INFO");
    game.StepSeconds(3);
    EXPECT_TRUE(TicketMachineScript::IsTicketMachineRunning());
    DialogueScript::Close();
    game.StepSeconds(0.3f);
    EXPECT_FALSE(TicketMachineScript::IsTicketMachineRunning());
}

TEST_F(BankTest, ExtremeStoredAmountsStopAtTheirLimits) {
    RunRecord& run = *GameplayData::Instance();
    run.interestEarned = -BigInt::Pow(10, 30);
    // The frame in between lets the machine take in the lowest value. The rise to 1 is then 2^63 +
    // 1, more than int64_t can hold, and it still has to count as a large gain.
    run.durizoTickets = INT64_MIN;
    game.Step();
    EXPECT_EQ(CoinsInTray(), 0);
    run.durizoTickets = 1;
    game.Step();
    EXPECT_TRUE(TicketMachineScript::instance->IsAnimation("Ticket 10"));

    // This charm is fired by the red button, and its modifier adds a ticket to the bonus.
    constexpr auto charm = PowerupIdentifier::SymbolInstant_Bell;
    GameplayData::Powerup_Modifier_Set(charm, PowerupModifier::durizoTicket, true);
    ASSERT_TRUE(PowerupScript::Equip(charm, false, false));
    // With one ticket already held, adding this bonus would pass the top of int64_t, so the total
    // has to stop at INT64_MAX. The counter below is likewise already at its top and must not
    // wrap.
    run.durizoTickets_BonusFor_RoundsLeft = INT64_MAX;
    run.stats_RedButtonCharm_KeptForDeadlinesCounter = INT32_MAX;
    Pay(0);
    EXPECT_EQ(run.durizoTickets, INT64_MAX);
    EXPECT_EQ(run.stats_RedButtonCharm_KeptForDeadlinesCounter, INT32_MAX);
}
