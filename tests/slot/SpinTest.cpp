/*
 * Plays whole spins on the slot machine and checks their events, payouts, luck, charms and
 * screens, and what becomes of a spin that hangs. SitDown comes before the recorders and Rig,
 * since it sets the slot that they hang their handlers on. Rig or a forced luck settles the
 * outcome, Spin steps the game until the spin is over, and the handlers leave what they saw in
 * events and shown for the checks.
 */
#include "charms/CharmTest.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Text.h"
#include "framework/Pool.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "slot/SlotEffects.h"
#include "slot/SlotReels.h"
#include "slot/SlotScreen.h"
#include "slot/SlotTest.h"
#include "slot/SlotTopScreen.h"
#include "slot/SymbolScript.h"

using testing::ElementsAre;

namespace {

class SpinTest : public SlotTest {
protected:
    void RecordEvents() {
        const std::pair<const char*, Slot::Event*> plain[]{
            {"preLuck", &slot->OnSpinPreLuckApplication},
            {"start", &slot->OnSpinStart},
            {"scoring", &slot->OnScoreEvaluationBegin},
            {"scored", &slot->OnScoreEvaluationEnd},
            {"end", &slot->OnSpinEnd},
            {"roundEnd", &slot->OnRoundEnd},
        };
        for (const auto& [name, event] : plain)
            event->Add(slot, [this, name = name] { events.emplace_back(name); });
        const std::pair<const char*, Slot::PatternEvent*> ofPatterns[]{
            {"pattern", &slot->OnPatternEvaluationStart},
            {"666", &slot->On666},
            {"999", &slot->On999},
            {"modifier", &slot->OnModifierScored},
            {"shown", &slot->OnPatternEvaluationEnd},
        };
        for (const auto& [name, event] : ofPatterns)
            event->Add(slot, [this, name = name](const PatternInfos& pattern) {
                events.push_back(fmt::format("{} {}", name, pattern.symbolKind));
            });
    }

    /// Makes every spin a 666, in a round that has earned 500 coins.
    void TemptFate() {
        GameplayData& run = *GameplayData::Instance();
        run.debtIndex = 2;
        run._666Chance = run._666ChanceMaxAbsolute = 1;
        // The purse gets the 500 as well, so that there are coins for a 666 to take.
        GameplayData::CoinsAdd(500, false);
        GameplayData::RoundEarnedCoinsSet(500);
        slot->ForceNextLuck_Set(kCellCount);
    }

    /// Notes each score text that differs from the one before.
    void RecordScores() {
        // The text is looked at in each frame, so a score that stays up is noted once. Two equal
        // scores in a row would count as one, too.
        game.onFrame.Add(slot, [this] {
            const Text* score = slot->screen->scoreText;
            if (score->IsActiveAndEnabled() && (shown.empty() || shown.back() != score->text))
                shown.push_back(score->text);
        });
    }

    /// Plays a run's first spins with no bad streak, and answers those on which the lever sparked.
    std::vector<int> BonusSpins(int spins) {
        std::vector<int> lucky;
        // The handler refers to a local, so it has to be removed before this method returns. The
        // spin under way has already been counted when it runs, so the first is number 1.
        slot->OnSpinStart.Add(&game, [this, &lucky] {
            if (slot->effects->effect_LeverSparks->IsActiveSelf())
                lucky.push_back(GameplayData::SpinsDoneInARun_Get());
        });
        for (int i = 0; i < spins; ++i) {
            // A bad streak brings luck of its own, which would mix with the bonus luck. The sparks
            // are put out so that only those lit by this spin count.
            GameplayData::SpinsWithoutReward_Reset();
            slot->effects->effect_LeverSparks->SetActive(false);
            Spin();
        }
        slot->OnSpinStart.RemoveAll(&game);
        return lucky;
    }

    /// Yellow patterns pay twice in the next spin.
    void FireYellowJar() {
        ASSERT_TRUE(PowerupScript::Equip(Charm::PissJar, false, false));
        RedButtonScript::instance->Press();
        ASSERT_EQ(PowerupScript::PissJar_CurrentlyActiveN(true), 1);
        game.StepSeconds(5);
    }

    std::vector<std::string> events, shown;
};

TEST_F(SpinTest, EventsComeInOrderAndThePayoutFollowsTheScoring) {
    SitDown();
    Rig("777BD CBDLH DLLLB", SymbolModifier::durizoTicket);
    RecordEvents();
    const BigInt coins = GameplayData::CoinsGet();
    // The coins still stand as they did before the spin when scoring ends. The payout comes
    // afterwards, so what is added here is still part of it.
    slot->OnScoreEvaluationEnd.Add(slot, [coins] {
        EXPECT_EQ(GameplayData::CoinsGet(), coins);
        Slot::SpinExtraCoinsAdd(100);
    });

    // Three lemons pay 2, three sevens pay 7 and the handler adds 100. The lemons score first,
    // though the sevens lie in the top row.
    EXPECT_EQ(Spin(), 2 + 7 + 100);
    EXPECT_THAT(events, ElementsAre("preLuck", "start", "scoring", "pattern lemon", "modifier lemon", "shown lemon",
                                    "pattern seven", "modifier seven", "shown seven", "scored", "end"));
    EXPECT_EQ(GameplayData::RoundEarnedCoinsGet(), 109);
    EXPECT_TRUE(slot->IsSpinWinTextPlaying());
}

TEST_F(SpinTest, A666TakesTheRoundsEarningsAndVoidsOtherPatterns) {
    SitDown();
    TemptFate();
    RecordEvents();
    EXPECT_EQ(Spin(), -500);
    EXPECT_THAT(events,
                ElementsAre("preLuck", "start", "scoring", "pattern six", "666 six", "shown six", "scored", "end"));
    EXPECT_EQ(GameplayData::RoundEarnedCoinsGet(), 0);
    EXPECT_EQ(GameplayData::SpinsWithoutReward_Get(), 1);
    EXPECT_TRUE(GameplayData::Instance()->_phone_bookSpecialCall);
}

TEST_F(SpinTest, OnceItsTimeHasComeA666TurnsInto999AndDoublesTheEarnings) {
    SitDown();
    TemptFate();
    GameplayData::Instance()->_phone_SpecialCalls_Counter = 4;
    RecordEvents();
    // The 500 earned so far is paid once more, which brings the round's earnings to 1000.
    EXPECT_EQ(Spin(), 500);
    EXPECT_THAT(events, testing::Contains("999 nine"));
    EXPECT_EQ(GameplayData::RoundEarnedCoinsGet(), 1000);
    EXPECT_TRUE(Slot::HasShown666() && Slot::HasShown999() && Slot::Has999());
}

TEST_F(SpinTest, ForcedLuckLastsOneSpinAndTheReelsShowTheGrid) {
    SitDown();
    slot->ForceNextLuck_Set(kCellCount);
    Spin();
    EXPECT_TRUE(Slot::HasJackpot());
    // Nothing is forced here, so a jackpot would mean that the luck of the spin before had lasted.
    Spin();
    EXPECT_FALSE(Slot::HasJackpot());
    for (const Cell& cell : kAllCells)
        EXPECT_EQ(slot->Symbol_GetInstanceAtPosition(cell.x, cell.y)->kind, slot->Symbol_GetAtPosition(cell.x, cell.y));
}

TEST_F(SpinTest, FourSpinsWithoutRewardEarnFiveLuck) {
    SitDown();
    GameplayData::Instance()->spinsWithoutReward = 4;
    // Ten cells are forced and the streak of four adds five: 10 + 5 fills all 15 cells, which
    // makes the jackpot.
    slot->ForceNextLuck_Set(kCellCount - 5);
    Spin();
    EXPECT_TRUE(Slot::HasJackpot());
    EXPECT_EQ(GameplayData::SpinsWithoutReward_Get(), 0);
}

TEST_F(SpinTest, TheFirstDebtsBonusLuckComesInLengtheningCycles) {
    SitDown(30);
    const std::vector<int> byPhase[]{{3, 9, 17, 20}, {2, 8, 16, 19}, {5, 7, 15, 18}, {4, 6, 11, 14}, {3, 10, 13, 23}};
    // Where the cycle starts differs from run to run, so the spins must match one of the lists
    // whole. In the first, the lever sparks on spins 3, 9, 17 and 20 and on no other up to 23.
    EXPECT_THAT(byPhase, testing::Contains(BonusSpins(23)));
}

TEST_F(SpinTest, LaterBonusLuckComesEveryFourToSevenSpinsPlusTheDebtIndex) {
    SitDown(40);
    GameplayData::Instance()->debtIndex = 1;
    const std::vector<int> lucky = BonusSpins(30);
    // With a debt index of 1 the gaps run from 4 + 1 to 7 + 1. Even at the slowest, on spins 6,
    // 14, 22 and 30, four fall within the 30 played.
    ASSERT_GE(lucky.size(), 4u);
    EXPECT_THAT(lucky[0], testing::AllOf(testing::Ge(2), testing::Le(6)));
    for (size_t i = 1; i < lucky.size(); ++i)
        EXPECT_THAT(lucky[i] - lucky[i - 1], testing::AllOf(testing::Ge(5), testing::Le(8)));
}

TEST_F(SpinTest, APromisingGridLengthensEveryStripAndSlowsTheLastReel) {
    SitDown();
    float seconds = 0;
    // The time at the start goes in negative and the time at scoring is added, which leaves the
    // seconds that the reels turned.
    slot->OnSpinStart.Add(slot, [&seconds] { seconds = -Tick::PassedTime(); });
    slot->OnScoreEvaluationBegin.Add(slot, [&seconds] { seconds += Tick::PassedTime(); });
    // The program's first spin is a little slower than the rest.
    const std::tuple<int, size_t, float> spins[]{{0, 30, 2.01f}, {kCellCount, 42, 2.8f}};
    for (const auto& [luck, symbols, duration] : spins) {
        slot->ForceNextLuck_Set(luck);
        Spin();
        EXPECT_NEAR(seconds, duration, 0.06f);
        for (const RectTransform* strip : slot->reels->columnsRectTr) {
            EXPECT_EQ(strip->transform->Children().size(), symbols);
            EXPECT_NEAR(strip->AnchoredPosition().y, 0, 1e-4f);
        }
    }
}

TEST_F(SpinTest, AJarRepeatsOnlyThePatternsOfItsColour) {
    SitDown();
    FireYellowJar();
    RecordScores();
    Rig("777BD CBDLH DHHHB");
    // The cherries pay 2 once; the sevens count as yellow and pay 7 twice.
    EXPECT_EQ(Spin(), 2 + 7 + 7);
    EXPECT_THAT(shown, ElementsAre("+2", "+7", Translation::Get("SLOT_COMBO_TEXT_AGAIN") + "\n+7"));
}

TEST_F(SpinTest, OnlyALongChainThatClosesWithAJackpotEndsInConfetti) {
    SitDown();
    const auto spinJackpot = [this] {
        Rig("77777 77777 77777");
        bool confetti = false;
        // The confetti is looked at as scoring ends, while the spin is still going on. The handler
        // refers to a local, so it is removed before the lambda returns.
        slot->OnScoreEvaluationEnd.Add(&game, [&] { confetti = slot->effects->confettiHolder->IsActiveSelf(); });
        Spin();
        slot->OnScoreEvaluationEnd.RemoveAll(&game);
        return confetti;
    };
    EXPECT_FALSE(spinJackpot());

    FireYellowJar();
    RecordScores();
    EXPECT_TRUE(spinJackpot());
    // A full grid of sevens holds ten patterns that score, and the jar repeats each. Ten with a
    // jackpot brought no confetti above; twenty do.
    EXPECT_EQ(Slot::GetPatternsCount(), 20);
    EXPECT_EQ(shown.back(), Translation::Get("SLOT_COMBO_TEXT_JACKPOT_SUPER") + "\n+70");
}

TEST_F(SpinTest, TheFourthDieRedrawsOnlyTheCellsThatDidNotScore) {
    SitDown(10);
    CharmTest::AddRow(Charm::Dice_4);
    ASSERT_TRUE(PowerupScript::Equip(Charm::Dice_4, false, false));
    const SlotGrid rigged = GridOf("777BD CBDLH DLHCB");
    const auto isAsRigged = [&](Cell cell) {
        return slot->Symbol_GetAtPosition(cell.x, cell.y) == rigged[cell.y][cell.x];
    };
    int redrawn = 0;
    // It cannot fail four times in a row.
    for (int spin = 0; spin < 4; ++spin) {
        Rig("777BD CBDLH DLHCB");
        EXPECT_GE(Spin(), 7);
        // The first three of kAllCells are taken to be the cells with the sevens, which scored and
        // so have to stay.
        EXPECT_TRUE(std::ranges::all_of(std::span(kAllCells).first(3), isAsRigged));
        redrawn += std::ranges::all_of(kAllCells, isAsRigged) ? 0 : 1;
    }
    EXPECT_GT(redrawn, 0);
}

TEST_F(SpinTest, ModifiersRaiseValuesForLaterSpinsAndAreShownAfterTheScore) {
    SitDown();
    RecordScores();
    const int64_t tickets = GameplayData::DurizoTicketsGet();
    // Rig has to come before the other handler, so that cells 1 and 2 are replaced after it has
    // laid its golden sevens. It removes only the handlers that belong to game, which leaves the
    // one of slot in place.
    Rig("777BD CBDLH DLHCB", SymbolModifier::golden);
    // Replacing a cell twice must leave only the later symbol on it.
    slot->OnScoreEvaluationBegin.Add(slot, [] {
        Slot::Symbol_ReplaceVisible(SymbolKind::seven, SymbolModifier::chain, 1, 0, false);
        Slot::Symbol_ReplaceVisible(SymbolKind::seven, SymbolModifier::durizoTicket, 2, 0, false);
    });

    EXPECT_EQ(Spin(), 7);
    EXPECT_THAT(shown, ElementsAre("+7", R"(<sprite name="S_Seven">7)", R"(<sprite name="Pt3H">1)",
                                   R"(<sprite name="DurizoTicketSaturated">1)"));
    // The golden seven raised the symbol from 7 to 14, and the chain raised the multiplier of the
    // run from 1 to 2. The spin itself still paid the old 7.
    EXPECT_EQ(Slot::GetPatternValue(PatternKind::horizontal3, SymbolKind::seven), 14 * 2);
    EXPECT_EQ(GameplayData::DurizoTicketsGet(), tickets + 1);
    EXPECT_EQ(GameplayData::Stats_ModifiedSevenTriggeredTimesGet(), 3);
}

TEST_F(SpinTest, SymbolsCannotBeReplacedOutsideTheirWindow) {
    SitDown();
    // Rig makes its replacements as scoring begins. The machine is idle here, so this one is
    // refused and no six appears.
    Slot::Symbol_ReplaceVisible(SymbolKind::six, SymbolModifier::none, 0, 0, false);
    EXPECT_GE(game.TakeErrors("It is not legal to replace symbols right now!"), 1);
    EXPECT_EQ(Slot::SymbolsCount(SymbolKind::six), 0);
}

TEST_F(SpinTest, AMachineTurnedOffWhileItBootsStaysOff) {
    // SitDown waits until the machine is idle, which is too late here, so the test goes through
    // the player and catches the machine as it boots.
    game.LaunchIntoRoom();
    player.StartRun();
    player.Use(GuideType::slot_Play);
    player.Choose(0);
    ASSERT_TRUE(game.StepUntil([] { return Slot::StateGet() == Slot::State::bootingUp; }, 5));
    Slot::instance->TurnOff(false);
    EXPECT_FALSE(game.StepUntil(Slot::IsTurnedOn, 5));
}

TEST_F(SpinTest, ASymbolComesOutOfThePoolWithoutItsOldCelebration) {
    SitDown();
    const std::string lemon = SymbolScript::GetPrefabName(SymbolKind::lemon);
    GameObject* object = Pool::Get(lemon);
    SymbolScript& symbol = *object->Get<SymbolScript>();
    symbol.PlayAnimation(1);
    game.Step();
    ASSERT_TRUE(symbol.IsAnimationPlaying());

    // The pool keeps the object, so the reference to its symbol still holds and the same object
    // can come out again.
    Pool::Destroy(object);
    game.Step();
    // The pool may hand out other lemons first.
    for (int taken = 0; Pool::Get(lemon) != object; ++taken)
        ASSERT_LT(taken, 200);
    EXPECT_FALSE(symbol.IsAnimationPlaying());
}

TEST_F(SpinTest, TheLeverAndAutoSpinPlayARoundToItsEnd) {
    SitDown(3);
    RecordEvents();
    player.Spin();
    player.Use(GuideType::slot_AutoSpin);
    ASSERT_TRUE(slot->IsAutoSpinning());
    ASSERT_TRUE(game.StepUntil([] { return !Slot::IsTurnedOn(); }, 60));
    // The lever played the first of the three spins and auto-spin the other two, after which the
    // machine turned itself off.
    EXPECT_EQ(std::ranges::count(events, "end"), 3);
    EXPECT_EQ(events.back(), "roundEnd");
    EXPECT_FALSE(slot->IsAutoSpinning());
    EXPECT_EQ(GameplayMaster::GetGamePhase(), GamePhase::cutscene);
}

TEST_F(SpinTest, OnlyThe666thTapOnTheGlassBringsLuck) {
    SitDown();
    // An ordinary tap takes away even full luck that was forced.
    slot->ForceNextLuck_Set(kCellCount);
    game.ClickAt({480, 270});
    Spin();
    EXPECT_FALSE(Slot::HasJackpot());

    // One tap above and 664 here make 665. The next has to bring the three cells that the forced
    // luck leaves out: 12 + 3 = 15.
    for (int taps = 1; taps < 665; ++taps)
        game.Click();
    slot->ForceNextLuck_Set(kCellCount - 3);
    game.Click();
    Spin();
    EXPECT_TRUE(Slot::HasJackpot());
}

TEST_F(SpinTest, HeatFollowsTheShareOfTheDebt) {
    SitDown();
    // Several pairs lie on both sides of a step: 14 coins give level 0 and 15 give 1, 37 stay at 1
    // and 38 give 2.
    const std::pair<int, int> levelByCoins[]{{14, 0}, {15, 1}, {37, 1}, {38, 2}, {68, 3}, {150, 5}, {299, 6}, {300, 7}};
    for (const auto& [coins, level] : levelByCoins) {
        slot->effects->BurningLevelSet(coins);
        EXPECT_EQ(slot->effects->BurningLevel(), level) << coins;
    }
}

TEST_F(SpinTest, TheTopScreenScrollsByCharactersOnlyWhatDoesNotFit) {
    SitDown();
    SlotTopScreen& top = *slot->topScreen;
    top.onTopText_LoopsAround_Temp.Clear();
    top.SetTopScreenText("一二三四五六七八九十百");
    game.StepSeconds(1);
    EXPECT_EQ(top.ledTextTop->text, "一二三四五六七八九十百");

    int loops = 0;
    top.onTopText_LoopsAround_Temp.Add(slot, [&loops] { ++loops; });
    top.SetTopScreenText("一二三四五六七八九十百千");
    game.StepSeconds(1.2f);
    // Eleven characters fit. Of the twelve, four have gone by, and the gap of three follows the
    // last: 8 + 3 fills the eleven places. Each of these characters takes three bytes in UTF-8, so
    // counting bytes would cut them apart.
    EXPECT_EQ(top.ledTextTop->text, "五六七八九十百千 ~ ");
    game.StepSeconds(10);
    EXPECT_EQ(loops, 1);
}

/// A replacement lasts as long as its sound, so keeping the sound going holds a spin up.
class WatchdogTest : public SpinTest {
protected:
    void SpinAndHang() {
        SitDown();
        // This is what makes the spin replace symbols at all; without it there would be no sound
        // to wait for.
        Rig(kNoPatterns);
        game.onFrame.Add(slot, [] { Sound::Play("SoundSlotMachineSymbolReplacement"); });
        GameplayMaster::FCall_SlotSpinTry(false);
        game.StepSeconds(39.5f);
        EXPECT_THAT(game.errors, testing::IsEmpty());
        game.StepSeconds(1);
        EXPECT_GE(game.TakeErrors("SPIN ERROR! Spin took too long!"), 1);
    }
};

TEST_F(WatchdogTest, AStuckSpinRestartsTheRoomAndKeepsTheRun) {
    SpinAndHang();
    // The old machine has to last these four seconds and be gone within the next one. slot then
    // turns empty, and the new machine is reached through Slot::instance.
    game.StepSeconds(4);
    EXPECT_TRUE(slot);
    ASSERT_TRUE(game.StepUntil([this] { return !slot; }, 1));
    ASSERT_TRUE(game.StepUntil([] { return Slot::instance.Get(); }, 60));
    EXPECT_EQ(GameplayData::SpinsDoneInARun_Get(), 1);
}

TEST_F(WatchdogTest, ASpinThatEndsAfterAllCancelsTheRestart) {
    SpinAndHang();
    // With the sound no longer renewed the spin can end. Ten seconds go well past the time at
    // which the restart would have come.
    game.onFrame.RemoveAll(slot);
    game.StepSeconds(10);
    EXPECT_TRUE(slot);
    EXPECT_EQ(Slot::StateGet(), Slot::State::idle);
}

} // namespace
