/*
 * Checks the rules of a run through the static methods of GameplayData, which act on the run held
 * in GameData::inst. The run reference from RecordTest names that same object, so a test can set a
 * field directly and read the outcome through the methods. Rules that involve chance are measured
 * by drawing many times with Shares and comparing fractions. Each test starts from a new run, and
 * the last one destroys it to check the fallbacks.
 */
#include "run/RecordTest.h"

#include <map>

using testing::ElementsAre;

namespace {

using Rules = RecordTest;

TEST_F(Rules, PricesFollowTheDebtIndex) {
    // The deposit step is a twentieth of the debt, rounded down: 75 / 20 gives 3 and 2222 / 20
    // gives 111. From index 9 to 10 the debt stands still while the spin cost and the bonus go on
    // rising.
    constexpr struct {
        int index, debt, depositStep, spinCost, deadlineBonus;
    } cases[] = {
        {0, 75, 3, 1, 6},
        {1, 200, 10, 2, 12},
        {2, 666, 33, 4, 18},
        {3, 2222, 111, 6, 24},
        {4, 12'500, 625, 8, 60},
        {5, 66'666, 3333, 20, 72},
        {8, 12'000'000, 600'000, 32, 108},
        {9, 84'000'000, 4'200'000, 36, 180},
        {10, 84'000'000, 4'200'000, 60, 198},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.index);
        GameplayData::DebtIndexSet(expected.index);
        EXPECT_EQ(GameplayData::DebtGet(), expected.debt);
        EXPECT_EQ(GameplayData::NextDepositAmmountGet(true), expected.depositStep);
        EXPECT_EQ(GameplayData::SpinCostGet_Single(), expected.spinCost);
        EXPECT_EQ(GameplayData::DeadlineReward_CoinsGet(expected.index), expected.deadlineBonus);
    }
}

// While rounds remain, seven spin costs are held back. At debt index 2 a spin costs 4, so 40 coins
// leave a step of 40 - 28 = 12 instead of the full 33. With nothing to spare, as with exactly 28,
// the step is one spin cost, or the coins held if fewer. With no rounds left nothing is held back,
// and zero coins still show the full step. The missing debt caps it: 666 - 660 = 6.
TEST_F(Rules, ADepositStepSparesTheNextBetWhileRoundsRemain) {
    constexpr struct {
        int debtIndex, coins, deposit, roundsLeft, step;
    } cases[] = {
        {0, 13, 30, 3, 3}, {0, 10, 30, 3, 3}, {0, 9, 30, 3, 2}, {0, 7, 30, 3, 1},  {0, 2, 30, 3, 1},
        {0, 9, 30, 0, 3},  {0, 2, 30, 0, 2},  {0, 0, 30, 0, 3}, {0, 50, 73, 3, 2}, {0, 50, 75, 3, 0},
        {2, 40, 0, 1, 12}, {2, 28, 0, 1, 4},  {2, 30, 0, 1, 2}, {2, 3, 0, 1, 3},   {2, 20, 660, 0, 6},
    };
    for (const auto& c : cases) {
        run.debtIndex = c.debtIndex;
        run.coins = c.coins;
        run.depositedCoins = c.deposit;
        run.roundOfDeadline = c.roundsLeft;
        EXPECT_EQ(GameplayData::NextDepositAmmountGet(false), c.step) << "case " << &c - cases;
    }
}

TEST_F(Rules, InterestUsesTheWholePartOfTheRateAndCountsOnceCollected) {
    GameplayData::DepositSet(1000);
    GameplayData::InterestRateAdd(0.9f);
    GameplayData::InterestEarnedGrow();
    // The 70 is exactly 7% of 1000, so the fraction of the rate earns nothing. It stays apart from
    // the 13 coins until InterestPickUp moves it over: 13 + 70 = 83.
    EXPECT_EQ(GameplayData::InterestEarnedGet(), 70);
    EXPECT_EQ(GameplayData::CoinsGet(), 13);

    GameplayData::InterestPickUp();
    EXPECT_EQ(GameplayData::InterestEarnedGet(), 0);
    EXPECT_EQ(GameplayData::CoinsGet(), 83);
    EXPECT_EQ(GameplayData::Stats_CoinsEarned_Get(), 83);
}

TEST_F(Rules, ValuesStopAtTheirLimits) {
    GameplayData::CoinsAdd(-100, true);
    EXPECT_EQ(GameplayData::CoinsGet(), 0);
    // A loss does not lower the total of coins earned.
    EXPECT_EQ(GameplayData::Stats_CoinsEarned_Get(), 13);
    GameplayData::DurizoTicketsAdd(INT64_MAX, true);
    EXPECT_EQ(GameplayData::DurizoTicketsGet(), INT64_MAX);
    GameplayData::InterestRateAdd(500);
    EXPECT_EQ(GameplayData::InterestRateGet(), 100);
    GameplayData::MaxEquippablePowerupsAdd(-10);
    EXPECT_EQ(GameplayData::MaxEquippablePowerupsGet(false), 1);
    // A large negative extra still leaves a positive overall value, for symbols and patterns
    // alike.
    GameplayData::Symbol_CoinsValueExtra_Set(SymbolKind::seven, -10);
    EXPECT_EQ(GameplayData::Symbol_CoinsOverallValue_Get(SymbolKind::seven), 4);
    GameplayData::Pattern_ValueExtra_Add(PatternKind::eye, -100);
    EXPECT_EQ(GameplayData::Pattern_ValueOverall_Get(PatternKind::eye), 4);
    GameplayData::SixSixSix_IncrementChanceManual(-1);
    EXPECT_FLOAT_EQ(GameplayData::SixSixSix_ChanceGet(false), 0.005f);
    // Reaching the upper limit here shows that the decrease was clamped when it was stored. If
    // only the reading were clamped, -1 and +1 would cancel out.
    GameplayData::SixSixSix_IncrementChanceManual(1);
    EXPECT_FLOAT_EQ(GameplayData::SixSixSix_ChanceGet(false), 0.3f);
}

TEST_F(Rules, TimedLuckFadesAndRestartsByTag) {
    // The second "pepper" entry replaces the first, so the start is 5 + 10 = 15 and not 16. Each
    // tick takes an equal share of the original luck: "coin" is gone after one, and "pepper" gives
    // 5 * 3/4 = 3.75, then 2.5, 1.25 and 0.
    GameplayData::ExtraLuck_SetEntry("pepper", 1, 9, false);
    GameplayData::ExtraLuck_SetEntry("pepper", 5, 4, false);
    GameplayData::ExtraLuck_SetEntry("coin", 10, 1, false);
    for (float luck : {15.0f, 3.75f, 2.5f, 1.25f, 0.0f}) {
        EXPECT_FLOAT_EQ(GameplayData::LuckGet(true, true), luck);
        GameplayData::ExtraLuck_TickDownAll();
    }
}

constexpr int kDraws = 50'000;

// Maps each outcome of draw to the fraction of draws that gave it. An outcome that never came up
// has no key, so size() counts the outcomes seen. Check size() before using operator[], which
// inserts missing keys. With 50,000 draws a share near 0.3 has a standard deviation of about
// 0.002, which is what the tolerances of the callers allow for.
template <class Draw>
auto Shares(Draw draw) {
    std::map<decltype(draw()), double> shares;
    for (int i = 0; i < kDraws; ++i)
        shares[draw()] += 1.0 / kDraws;
    return shares;
}

TEST_F(Rules, SymbolsComeUpByTheirWeights) {
    // Cherry's weight stops at zero, so six symbols remain and 5.4 is the sum of their weights.
    GameplayData::Symbol_Chance_Add(SymbolKind::cherry, -5);
    auto shares = Shares(GameplayData::Symbol_GetRandom_BasedOnSymbolChance);
    EXPECT_EQ(shares.size(), 6);
    EXPECT_NEAR(shares[SymbolKind::lemon], 1.3 / 5.4, 0.007);
    EXPECT_NEAR(shares[SymbolKind::seven], 0.5 / 5.4, 0.007);
    EXPECT_NEAR(GameplayData::Symbol_Chance_GetAsPercentage(SymbolKind::seven, true, true), 50 / 5.4, 0.001);
}

TEST_F(Rules, CompetingModifiersShareASymbolFairly) {
    ASSERT_EQ(GameplayData::Symbol_Modifier_GetRandom(SymbolKind::lemon), SymbolModifier::none);
    RunRecord::SymbolData& lemon = run.symbolsData[0];
    lemon.modifierChance01_Golden = lemon.modifierChance01_Chain = lemon.modifierChance01_DurizoTicket = 0.5f;

    // Each modifier passes its own roll half of the time, so none passes in 0.5 cubed = 0.125 of
    // the draws. The other 0.875 splits evenly; taking the first to pass would give one of them
    // 0.5.
    auto shares = Shares([] { return GameplayData::Symbol_Modifier_GetRandom(SymbolKind::lemon); });
    EXPECT_NEAR(shares[SymbolModifier::none], 0.125, 0.007);
    for (SymbolModifier modifier : {SymbolModifier::golden, SymbolModifier::chain, SymbolModifier::durizoTicket})
        EXPECT_NEAR(shares[modifier], 0.875 / 3, 0.007);
}

TEST_F(Rules, SixesBeginWithTheThirdDebt) {
    GameplayData::DebtIndexSet(1);
    EXPECT_EQ(Shares(GameplayData::SixSixSix_GetSpinCount).size(), 1);

    GameplayData::DebtIndexSet(2);
    // The rolls go from three sixes down to one, each made only if the one before failed. That is
    // why the expected shares carry the factors 0.985 and 0.94.
    auto shares = Shares(GameplayData::SixSixSix_GetSpinCount);
    EXPECT_NEAR(shares[3], 0.015, 0.003);
    EXPECT_NEAR(shares[2], 0.985 * 0.06, 0.004);
    EXPECT_NEAR(shares[1], 0.985 * 0.94 * 0.075, 0.004);
}

TEST_F(Rules, RankingsKeepTheirTies) {
    using enum SymbolKind;
    // The extra 4 lifts bell to a tie with seven. The lists are ordered again after the change,
    // and the lists of extremes hold every tied symbol.
    GameplayData::Symbol_CoinsValueExtra_Add(bell, 4);
    GameplayData::SymbolsValueList_Order();
    GameplayData::SymbolsChanceList_Order();
    EXPECT_THAT(GameplayData::SymbolsValueList_Get(), ElementsAre(bell, seven, coins, diamond, durizo, cherry, lemon));
    EXPECT_THAT(GameplayData::MostValuableSymbols_GetList(), ElementsAre(bell, seven));
    EXPECT_THAT(GameplayData::LeastValuableSymbols_GetList(), ElementsAre(lemon, cherry));
    EXPECT_THAT(GameplayData::MostProbableSymbols_GetList(), ElementsAre(lemon, cherry));
}

TEST_F(Rules, ChargesComeBackFromNoMoreThanTheMaximum) {
    constexpr auto crystal = PowerupIdentifier::RedCrystal;
    EXPECT_FALSE(GameplayData::Powerup_ButtonUsesCounter_RestoreChargesN(crystal, 1));
    for (int press = 0; press < 5; ++press)
        GameplayData::Powerup_ButtonUsesCounter_Increment(crystal, true);
    EXPECT_TRUE(GameplayData::Powerup_ButtonUsesCounter_RestoreChargesN(crystal, 1));
    // Restoring counts down from the maximum of 3, not from the 5 presses, so one charge back
    // leaves 2 uses. The absolute counter keeps all 5.
    EXPECT_EQ(GameplayData::Powerup_ButtonUsesCounter_Get(crystal), 2);
    EXPECT_EQ(GameplayData::Powerup_ButtonUsesCounter_GetAbsolute(crystal), 5);
    EXPECT_EQ(GameplayData::Powerup_ButtonUsesMax_Get(PowerupIdentifier::Ankh), -1);
    EXPECT_EQ(GameplayData::Powerup_ButtonUsesMax_Get(PowerupIdentifier::count), -1);
}

TEST_F(Rules, OneEvilOfferTakenEndsTheWayToNineNineNine) {
    run._phone_SpecialCalls_Counter = 5;
    EXPECT_TRUE(GameplayData::NineNineNine_IsTime());
    EXPECT_EQ(GameplayData::Phone_Ignored666CallsLevel_DefineAndReturn(), 3);
    EXPECT_EQ(GameplayData::Phone_Ignored666CallsLevel_JustGet(), 5);

    run._phone_EvilCallsPicked_Counter = 1;
    // The five special calls stay counted, yet a single picked call is enough to bring the level
    // to 0.
    EXPECT_FALSE(GameplayData::NineNineNine_IsTime());
    EXPECT_EQ(GameplayData::Phone_Ignored666CallsLevel_DefineAndReturn(), 0);
}

TEST_F(Rules, WithoutARunNothingChangesAndTheFallbacksAnswer) {
    // This destroys the object that run refers to, so from here on only the static methods may be
    // used. The fallbacks are fixed answers: lemon gives 1, neither the 4 just set nor its usual
    // 1.3.
    GameData::inst.reset();
    GameplayData::CoinsAdd(5, true);
    GameplayData::Symbol_Chance_Set(SymbolKind::lemon, 4);
    GameplayData::ExtraLuck_SetEntry("pepper", 5, 4, true);
    GameplayData::SymbolsValueList_Order();
    EXPECT_EQ(GameplayData::CoinsGet(), 13);
    EXPECT_EQ(GameplayData::DebtMissingGet(), 75);
    EXPECT_EQ(GameplayData::RoundsLeftToDeadline(), 3);
    EXPECT_EQ(GameplayData::Symbol_Chance_Get(SymbolKind::lemon, true, true), 1);
    EXPECT_EQ(GameplayData::LuckGet(true, true), 0);
    EXPECT_TRUE(GameplayData::PowerupDataGetCapsules().empty());
    EXPECT_THAT(logged, testing::IsEmpty());
}

} // namespace
