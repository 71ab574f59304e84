#include "engine/text/Text.h"
#include "framework/Sound.h"
#include "slot/SlotEffects.h"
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
        GameplayData::CoinsAdd(500, false);
        GameplayData::RoundEarnedCoinsSet(500);
        slot->ForceNextLuck_Set(kCellCount);
    }

    std::vector<std::string> events;
};

TEST_F(SpinTest, EventsComeInOrderAndThePayoutFollowsTheScoring) {
    SitDown();
    Rig("777BD CBDLH DLLLB", SymbolModifier::durizoTicket);
    RecordEvents();
    const BigInt coins = GameplayData::CoinsGet();
    slot->OnScoreEvaluationEnd.Add(slot, [coins] {
        EXPECT_EQ(GameplayData::CoinsGet(), coins);
        Slot::SpinExtraCoinsAdd(100);
    });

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
    Spin();
    EXPECT_FALSE(Slot::HasJackpot());
    for (const Cell& cell : kAllCells)
        EXPECT_EQ(slot->Symbol_GetInstanceAtPosition(cell.x, cell.y)->kind, slot->Symbol_GetAtPosition(cell.x, cell.y));
}

TEST_F(SpinTest, FourSpinsWithoutRewardEarnFiveLuck) {
    SitDown();
    GameplayData::Instance()->spinsWithoutReward = 4;
    slot->ForceNextLuck_Set(kCellCount - 5);
    Spin();
    EXPECT_TRUE(Slot::HasJackpot());
    EXPECT_EQ(GameplayData::SpinsWithoutReward_Get(), 0);
}

TEST_F(SpinTest, ModifiersRaiseValuesForLaterSpinsAndAreShownAfterTheScore) {
    SitDown();
    std::vector<std::string> shown;
    game.onFrame.Add(slot, [&] {
        const Text* score = slot->screen->scoreText;
        if (score->IsActiveAndEnabled() && (shown.empty() || shown.back() != score->text))
            shown.push_back(score->text);
    });
    const int64_t tickets = GameplayData::DurizoTicketsGet();
    Rig("777BD CBDLH DLHCB", SymbolModifier::golden);
    // Replacing a cell twice must leave only the later symbol on it.
    slot->OnScoreEvaluationBegin.Add(slot, [] {
        Slot::Symbol_ReplaceVisible(SymbolKind::seven, SymbolModifier::chain, 1, 0, false);
        Slot::Symbol_ReplaceVisible(SymbolKind::seven, SymbolModifier::durizoTicket, 2, 0, false);
    });

    EXPECT_EQ(Spin(), 7);
    EXPECT_THAT(shown, ElementsAre("+7", R"(<sprite name="S_Seven">7)", R"(<sprite name="Pt3H">1)",
                                   R"(<sprite name="DurizoTicketSaturated">1)"));
    EXPECT_EQ(Slot::GetPatternValue(PatternKind::horizontal3, SymbolKind::seven), 14 * 2);
    EXPECT_EQ(GameplayData::DurizoTicketsGet(), tickets + 1);
    EXPECT_EQ(GameplayData::Stats_ModifiedSevenTriggeredTimesGet(), 3);
}

TEST_F(SpinTest, SymbolsCannotBeReplacedOutsideTheirWindow) {
    SitDown();
    Slot::Symbol_ReplaceVisible(SymbolKind::six, SymbolModifier::none, 0, 0, false);
    EXPECT_GE(game.TakeErrors("It is not legal to replace symbols right now!"), 1);
    EXPECT_EQ(Slot::SymbolsCount(SymbolKind::six), 0);
}

TEST_F(SpinTest, TheLeverAndAutoSpinPlayARoundToItsEnd) {
    SitDown(3);
    RecordEvents();
    player.Spin();
    player.Use(GuideType::slot_AutoSpin);
    ASSERT_TRUE(slot->IsAutoSpinning());
    ASSERT_TRUE(game.StepUntil([] { return !Slot::IsTurnedOn(); }, 60));
    EXPECT_EQ(std::ranges::count(events, "end"), 3);
    EXPECT_EQ(events.back(), "roundEnd");
    EXPECT_FALSE(slot->IsAutoSpinning());
    EXPECT_EQ(GameplayMaster::GetGamePhase(), GamePhase::cutscene);
}

TEST_F(SpinTest, OnlyThe666thTapOnTheGlassBringsLuck) {
    SitDown();
    slot->ForceNextLuck_Set(kCellCount);
    game.ClickAt({480, 270});
    Spin();
    EXPECT_FALSE(Slot::HasJackpot());

    for (int taps = 1; taps < 665; ++taps)
        game.Click();
    slot->ForceNextLuck_Set(kCellCount - 3);
    game.Click();
    Spin();
    EXPECT_TRUE(Slot::HasJackpot());
}

TEST_F(SpinTest, HeatFollowsTheShareOfTheDebt) {
    SitDown();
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
    EXPECT_EQ(top.ledTextTop->text, "五六七八九十百千 ~ ");
    game.StepSeconds(10);
    EXPECT_EQ(loops, 1);
}

/// A replacement lasts as long as its sound, so keeping the sound going holds a spin up.
class WatchdogTest : public SpinTest {
protected:
    void SpinAndHang() {
        SitDown();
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
    game.StepSeconds(4);
    EXPECT_TRUE(slot);
    ASSERT_TRUE(game.StepUntil([this] { return !slot; }, 1));
    ASSERT_TRUE(game.StepUntil([] { return Slot::instance.Get(); }, 60));
    EXPECT_EQ(GameplayData::SpinsDoneInARun_Get(), 1);
}

TEST_F(WatchdogTest, ASpinThatEndsAfterAllCancelsTheRestart) {
    SpinAndHang();
    game.onFrame.RemoveAll(slot);
    game.StepSeconds(10);
    EXPECT_TRUE(slot);
    EXPECT_EQ(Slot::StateGet(), Slot::State::idle);
}

} // namespace
