/*
 * Checks what charms do to a run by reading a number of the game before and after. The bulk of the
 * cases are rows of a table that joins a charm, a measure, the expected difference and the actions
 * in between, and one parameterised test plays a single row. Effects that need several checks,
 * forced luck or counters set by hand have tests of their own after it. Both kinds act through the
 * CharmTest fixture and read the run back through static getters, so the order of equipping,
 * pressing, spinning and ending rounds decides what is read.
 */
#include "charms/CharmTest.h"
#include "room/DrawersScript.h"

namespace {

using enum PowerupIdentifier;
using SymbolKind::bell, SymbolKind::cherry, SymbolKind::coins, SymbolKind::diamond, SymbolKind::durizo,
    SymbolKind::lemon, SymbolKind::seven;
using Record = GameplayData;
using testing::ElementsAre;

// A grid is three rows of five letters, one letter for a cell. Here LLL and HHH line up, while the
// last row gets no further than two D.
constexpr std::string_view kTwoPatterns = "LLLCB HHHBD CBDDL";
// Only the last row differs from the grid above, and its CCC is the third pattern. The table
// counts 7 coins for a spin of this grid, 2 + 3 + 2, before a charm has its say.
constexpr std::string_view kThreePatterns = "LLLCB HHHBD CCCDL";
// The last two columns line up too, BBB and DDD, which makes five with the three rows.
constexpr std::string_view kFivePatterns = "LLLBD HHHBD CCCBD";
constexpr std::string_view kSixes = "LHCBD C666H DLHCB";

using Measure = std::function<double()>;
using Action = std::function<void(CharmTest&)>;

// Binds a getter and its arguments at compile time, which leaves a function without parameters
// that fits Measure. ValueOf and the names after it are such functions, so a row can name one
// without writing a lambda.
template <auto getter, auto... arguments>
double Read() {
    // BigInt has a conversion of its own. Whatever else a getter returns goes through the cast,
    // where a bool would read as 0 or 1.
    if constexpr (std::same_as<decltype(getter(arguments...)), BigInt>)
        return getter(arguments...).ToDouble();
    else
        return static_cast<double>(getter(arguments...));
}

template <SymbolKind kind>
constexpr auto ValueOf = Read<Record::Symbol_CoinsOverallValue_Get, kind>;
template <SymbolKind kind>
constexpr auto ChanceOf = Read<Record::Symbol_Chance_Get, kind, true, true>;
template <SymbolKind kind, SymbolModifier modifier>
constexpr auto ModChanceOf = Read<Record::Symbol_ModifierChance_Get, kind, modifier>;
constexpr auto SymbolsMultiplier = Read<Record::AllSymbolsMultiplierGet, true>;
constexpr auto PatternsMultiplier = Read<Record::AllPatternsMultiplierGet, true>;
constexpr auto Slots = Read<Record::MaxEquippablePowerupsGet, true>;
constexpr auto Interest = Read<Record::InterestRateGet>;
constexpr auto Coins = Read<Record::CoinsGet>;
constexpr auto Tickets = Read<Record::DurizoTicketsGet>;
constexpr auto ExtraTickets = Read<Record::DeadlineReward_DurizoTickets_Extras>;

// The action keeps a view of the grid and not a copy, so the characters have to outlive it. String
// literals, as in the table, do.
Action Spins(std::string_view grid, int times = 1) {
    return [=](CharmTest& test) { test.Spin(grid, times); };
}

// Sets the count outright, so the 2 tickets of a new run do not come on top: HoldTickets(8) leaves
// 8, not 10.
Action HoldTickets(int tickets) {
    return [=](CharmTest&) { Record::DurizoTicketsSet(tickets); };
}

Action Equips(Charm other) {
    return [=](CharmTest& test) { test.Equip(other); };
}

// Unlike Equips, this goes by way of the store. The result of the purchase is dropped here, so a
// refusal would be noticed by the measure. The row for PlayingCard_ClubsAce sets 4 tickets before
// it buys two charms.
Action Buys(Charm other) {
    return [=](CharmTest& test) { test.Buy(other); };
}

// The charm may be the one under test. The rows for HorseShoe and DearDiary do that and expect 0,
// which shows that the effect leaves together with the charm.
Action Discards(Charm other) {
    return [=](CharmTest&) { PowerupScript::ThrowAway(other, false); };
}

// A std::function takes a pointer to a member function and calls it on the CharmTest that it is
// given, so these three need no lambda.
const Action Press = &CharmTest::PressRedButton;
const Action EndRound = &CharmTest::EndRound;
const Action PayDebt = &CharmTest::PayDebt;
// The first refresh of a run costs 3 coins, well within the 13 that it starts with.
const Action Refresh = [](CharmTest&) { Store::BuyTry(Store::REFRESH_STORE_ID); };

/// Equipping the charm in a new run and then doing all that changes what is measured by so much.
struct Effect {
    Charm charm;
    Measure measure;
    // The difference, not the final value: interest starts at 7, so 5 for Stonks means 12. A 0
    // says that the effect has not come yet or is gone again, as for SymbolInstant_Coins once the
    // round has ended.
    double change;
    // Run in the order written, which can decide the result: with TarotDeck and LuckyCat, two
    // spins of kThreePatterns give 2, but one of them followed by kNoPatterns gives 0.
    std::vector<Action> actions{};
};

// A new run has 13 coins, 30 deposited at 7 %, 2 tickets, a debt of 75 and 7 slots. Lemons and cherries are worth 2,
// clovers and bells 3, diamonds and coins 5, sevens 7.
const Effect kEffects[] = {
    {Stonks, Interest, 5},
    {CatTreats, Read<Record::ExtraSpinsGet, true>, 2},
    {HouseContract, Slots, 2},
    {Megaphone, Slots, -1},
    {Megaphone, Read<Record::PhonePickMultiplierGet, true>, 1},
    {Button2X, Slots, -1},
    {DurizoPet, SymbolsMultiplier, 2, {HoldTickets(14)}},
    {DurizoPot, ExtraTickets, 2, {HoldTickets(8)}},
    {DurizoPot, ExtraTickets, 10, {HoldTickets(60)}},
    {FruitBasket, ValueOf<cherry>, 7},
    {Hole_Circle, ValueOf<seven>, 6},
    {Hole_Romboid, SymbolsMultiplier, 2, {Equips(Stonks)}},
    {Hole_Cross, PatternsMultiplier, 3},
    {Necronomicon, PatternsMultiplier, 1},
    {Necronomicon, Read<Record::SixSixSix_ChanceGet, true>, 0.045},
    {Necklace, ChanceOf<diamond>, 0.8},
    {GrattaEVinci_ScratchAndWin, ChanceOf<lemon>, 0.8},
    {PhotoBook, ChanceOf<bell>, 1.6, {Equips(SymbolInstant_Bell)}},
    {ExpiredMedicines, [] { return ChanceOf<seven>() > 0; }, -1},
    {DurizoBell, Read<PowerupScript::Durizobell_UseBonusForSymbol, bell>, 1},
    {GoldenSymbol_Lemon, ModChanceOf<lemon, SymbolModifier::golden>, 0.2},
    {GoldenSymbol_Seven, ModChanceOf<seven, SymbolModifier::golden>, 0.2},
    {Boardgame_C_Thief, ModChanceOf<seven, SymbolModifier::chain>, 0.2},
    {Boardgame_M_FerroDaStiro, ModChanceOf<bell, SymbolModifier::durizoTicket>, 0.25},
    {Boardgame_M_Car, ModChanceOf<diamond, SymbolModifier::durizoTicket>, 0.3},
    {Boardgame_M_Capitalist, ModChanceOf<coins, SymbolModifier::durizoTicket>, 0.04, {Buys(Stonks)}},

    {Mushrooms, ValueOf<seven>, 0, {Spins(kTwoPatterns)}},
    {Mushrooms, ValueOf<seven>, 21, {Spins(kThreePatterns, 2)}},
    {Mushrooms, ValueOf<seven>, 0, {Spins(kThreePatterns), EndRound}},
    {Rorschach, Read<Record::Pattern_ValueOverall_Get, PatternKind::horizontal3>, 2, {Spins(kThreePatterns, 2)}},
    {Pentacle, SymbolsMultiplier, 2, {Spins(kThreePatterns), Spins(kFivePatterns)}},
    {LuckyCat, Coins, 7 + 2, {Spins(kThreePatterns)}},
    {PlayingCard_HeartsAce, ValueOf<cherry>, 2, {Spins(kThreePatterns)}},
    {SevenSinsStone, ValueOf<seven>, 0, {Spins("777CB HLHBD 777DL")}},
    {SevenSinsStone, ValueOf<seven>, 6 * 7, {Spins("777CB HLHB7 777DL")}},
    {Baphomet, SymbolsMultiplier, 2, {Spins("HCLBD CLBLH LLLLL")}},
    {Baphomet, PatternsMultiplier, 2, {Spins("LLLLL CLBLH HCLBD")}},
    {TarotDeck, SymbolsMultiplier, 2, {Equips(LuckyCat), Spins(kThreePatterns, 2)}},
    {TarotDeck, SymbolsMultiplier, 0, {Equips(LuckyCat), Spins(kThreePatterns), Spins(kNoPatterns)}},
    {PlayingCard_SpadesAce, ValueOf<seven>, 7, {Equips(LuckyCat), Equips(Rorschach), Spins(kThreePatterns, 4)}},

    {HorseShoe, Read<Record::ActivationLuckGet>, 2, {Equips(OBSOLETE_HorseShoeGold)}},
    {HorseShoe, Read<Record::ActivationLuckGet>, 0, {Discards(HorseShoe)}},

    {SymbolInstant_Lemon, ChanceOf<lemon>, 0},
    {SymbolInstant_Cherry, ChanceOf<cherry>, 1.6, {Press, Spins(kNoPatterns)}},
    {SymbolInstant_Seven, ChanceOf<seven>, 3.2, {Equips(Button2X), Press}},
    {SymbolInstant_Coins, ChanceOf<coins>, 0, {Press, EndRound}},
    {RedCrystal, Read<Record::LuckGet, true, true>, 4, {Press}},
    {RedCrystal, Read<Record::LuckGet, true, true>, 0, {Press, Spins(kNoPatterns)}},
    {RedCrystal,
     Read<Record::Powerup_ButtonUsesCounter_Get, RedCrystal>,
     1,
     {Press, Spins(kNoPatterns), Press, EndRound}},
    {PissJar, Coins, 2 * 2 + 2 + 3, {Press, Spins(kThreePatterns)}},
    {PoopJar, Coins, 2 + 2 * (2 + 3), {Press, Spins(kThreePatterns)}},
    {PoopJar, Read<Record::Powerup_ButtonUsesCounter_Get, PoopJar>, 0, {Press, PayDebt}},
    {PoopJar, Read<Record::Powerup_ButtonUsesCounter_Get, PoopJar>, 0, {Press, Equips(CarBattery)}},
    {PoopJar, Read<Record::Powerup_ButtonUsesMax_Get, PoopJar>, 1, {Equips(SuperCapacitor), PayDebt}},
    {GoldenHand_MidasTouch, ValueOf<durizo>, 3, {Press, Spins(kThreePatterns)}},

    {Hourglass, ExtraTickets, 2, {PayDebt}},
    {GrandmasPurse, Interest, 12, {EndRound}},
    {Calendar, ValueOf<bell>, 3 * 3, {PayDebt}},
    {PoopBeetle, ValueOf<diamond>, 5, {Equips(Stonks), Discards(Stonks)}},
    {PlayingCard_ClubsAce, ValueOf<bell>, 3, {HoldTickets(4), Buys(Stonks), Buys(ToyTrain)}},
    {PlayingCard_DiamondsAce, ValueOf<coins>, 5, {Refresh}},
    {MoneyBriefCase, Coins, 22},
    {Wallet, Coins, 11},
    {DurizoVoucher, Tickets, 4},
    {Painkillers, [] { return ChanceOf<cherry>() / Record::Symbol_Chance_GetBasic(cherry); }, -0.5},
    {DearDiary, Read<Record::PhoneAbilitiesNumber_Get>, 1},
    {DearDiary, Read<Record::PhoneAbilitiesNumber_Get>, 0, {Discards(DearDiary)}},
};

// The parameter is an index into kEffects. GoogleTest prints it as a plain number, where a row
// with its std::function members would come out as raw bytes.
class EffectTable : public CharmTest, public testing::WithParamInterface<size_t> {};

class EffectsTest : public CharmTest {
protected:
    /// Makes a random trigger fire only when it is forced to.
    static void TakeAwayActivationLuck() { Record::Instance()->activationLuck = -1; }
};

} // namespace

TEST_P(EffectTable, ChangesTheRunByItsAmount) {
    const Effect& effect = kEffects[GetParam()];
    // Has to be read before Equip, since a charm can act at the moment it is equipped: Wallet and
    // MoneyBriefCase change the coins without a single action.
    const double before = effect.measure();
    Equip(effect.charm);
    for (const Action& action : effect.actions)
        action(*this);
    // Differences of floating-point chances are seldom exact. The tolerance is still far below the
    // smallest change in the table that is not 0, which is 0.04.
    EXPECT_NEAR(effect.measure() - before, effect.change, 1e-4);
}

// GoogleTest needs distinct names, and the index keeps the rows of one charm apart, such as the
// two for Megaphone at 3 and 4. A row put in the middle renames the tests of the rows after it.
INSTANTIATE_TEST_SUITE_P(Charms, EffectTable, testing::Range<size_t>(0, std::size(kEffects)),
                         [](const auto& row) { return fmt::format("{}_{}", kEffects[row.param].charm, row.param); });

// Puts the four charms of one symbol on together, so it also shows that they do not disturb each
// other. The chance is compared with its value before them, but the modifier chances are compared
// outright, because they start from 0.
TEST_F(EffectsTest, EachTwinFavoursItsOwnSymbol) {
    constexpr struct {
        SymbolKind symbol;
        Charm instant, golden, chain, ticket;
        float ticketChance;
    } rows[] = {
        {lemon, SymbolInstant_Lemon, GoldenSymbol_Lemon, Boardgame_C_Bricks, Boardgame_M_Carriola, 0.25f},
        {cherry, SymbolInstant_Cherry, GoldenSymbol_Cherry, Boardgame_C_Wood, Boardgame_M_Shoe, 0.25f},
        {durizo, SymbolInstant_Durizo, GoldenSymbol_Durizo, Boardgame_C_Sheep, Boardgame_M_Ditale, 0.25f},
        {bell, SymbolInstant_Bell, GoldenSymbol_Bell, Boardgame_C_Wheat, Boardgame_M_FerroDaStiro, 0.25f},
        {diamond, SymbolInstant_Diamond, GoldenSymbol_Diamond, Boardgame_C_Stone, Boardgame_M_Car, 0.3f},
        {coins, SymbolInstant_Coins, GoldenSymbol_Coins, Boardgame_C_Harbor, Boardgame_M_Ship, 0.3f},
        {seven, SymbolInstant_Seven, GoldenSymbol_Seven, Boardgame_C_Thief, Boardgame_M_Hat, 0.3f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.symbol));
        const float chance = Record::Symbol_Chance_Get(row.symbol, true, true);
        for (const Charm charm : {row.instant, row.golden, row.chain, row.ticket})
            Equip(charm);
        // The instant charm does nothing until the button is pressed: its lemon row in the table
        // expects 0 without this step.
        PressRedButton();
        EXPECT_NEAR(Record::Symbol_Chance_Get(row.symbol, true, true) - chance, 1.6, 1e-4);
        EXPECT_FLOAT_EQ(Record::Symbol_ModifierChance_Get(row.symbol, SymbolModifier::golden), 0.2f);
        EXPECT_FLOAT_EQ(Record::Symbol_ModifierChance_Get(row.symbol, SymbolModifier::chain), 0.2f);
        EXPECT_FLOAT_EQ(Record::Symbol_ModifierChance_Get(row.symbol, SymbolModifier::durizoTicket), row.ticketChance);
        // The next symbol has to start without these charms, or its button press would work this
        // instant charm as well.
        for (const Charm charm : {row.instant, row.golden, row.chain, row.ticket})
            PowerupScript::ThrowAway(charm, false);
    }
}

TEST_F(EffectsTest, TheTrainWaitsForTwoDrySpinsAndTheHamsaForTheLast) {
    Equip(ToyTrain);
    Equip(InvertedHamsa);
    // The hamsa waits for the last spin, so the round gets just as many spins as are played, 2 +
    // 3. The third has the train's 5 after two dry ones, and the fifth has the hamsa's 7.
    SitDown(5);
    Spin(kNoPatterns, 2);
    Spin(kTwoPatterns, 3);
    EXPECT_THAT(luckOfSpins, ElementsAre(0, 0, 5, 0, 7));
}

TEST_F(EffectsTest, RandomTriggersAreCertainInTheEnd) {
    // Without luck no trigger fires by chance. What is left are the forced ones, and they fall on
    // the same spins each time, so the whole list can be compared.
    TakeAwayActivationLuck();
    for (const Charm charm : {HornChilyRed, HornChilyGreen, HornChilyBlack, FakeCoin})
        Equip(charm);
    SitDown(20);
    Spin(kNoPatterns, 11);
    EXPECT_THAT(luckOfSpins, ElementsAre(0, 0, 0, 0, 0, 5, 0, 7, 0, 0, 9 + 4));
    // One spin is given back on the way: after 11 of 20 spins there are 10 left, not 9.
    EXPECT_EQ(Record::SpinsLeftGet(), 20 - 11 + 1);
    EXPECT_EQ(PowerupScript::RedPepper_ActivationsLeft(), 11);
}

TEST_F(EffectsTest, APepperGivesItsLastLuckAndComesBackFresh) {
    Equip(HornChilyGreen);
    Record::Instance()->activationLuck = 100;
    // A fresh green pepper has 9 activations, so a counter of 7 leaves two. With luck at 100 they
    // go to the first two spins, and the third gets nothing. Afterwards the count reads 9 again,
    // so the charm can be bought anew.
    Record::Powerup_GreenPepper_ActivationsCounterSet(7);
    Spin(kNoPatterns, 3);
    EXPECT_THAT(luckOfSpins, ElementsAre(7, 7, 0));
    EXPECT_TRUE(PowerupScript::IsNotBought(HornChilyGreen));
    EXPECT_EQ(PowerupScript::GreenPepper_ActivationsLeft(), 9);
}

TEST_F(EffectsTest, TheBibleTakesAwayA666ThatTheHornStillCounts) {
    Equip(HolyBible);
    Equip(HornDevil);
    Record::DebtIndexSet(2);
    // The maximum is raised along with the chance, so that it cannot hold the chance below 1.
    Record::Instance()->_666Chance = Record::Instance()->_666ChanceMaxAbsolute = 1;
    bool struck = false;
    // The flag tells a 666 that was taken away from one that struck. The multiplier below still
    // rises from 1 to 3, so the horn does not depend on this event.
    Slot::instance->On666.Add(&game, [&struck](const PatternInfos&) { struck = true; });
    Spin(kSixes);
    EXPECT_FALSE(struck);
    EXPECT_FALSE(PowerupScript::IsEquipped(HolyBible));
    EXPECT_EQ(SymbolsMultiplier(), 1 + 2);
}

TEST_F(EffectsTest, ThePonyMakesOneJackpot) {
    Equip(OneTrickPony);
    SitDown(1);
    // The grid that is asked for has no pattern at all, so a jackpot can only be the charm's work.
    Spin(kNoPatterns);
    EXPECT_TRUE(Slot::HasJackpot());
    EXPECT_FALSE(PowerupScript::IsEquipped(OneTrickPony));
}

TEST_F(EffectsTest, TheSmallDieRedrawsOnlyTheCellsThatLost) {
    TakeAwayActivationLuck();
    Equip(Dice_4);
    const auto changedCells = [] {
        return std::ranges::count_if(kAllCells, [](const Cell& cell) {
            return Slot::instance->Symbol_GetAtPosition(cell.x, cell.y) != GridOf(kThreePatterns)[cell.y][cell.x];
        });
    };
    // Without luck the die holds back for three spins and is forced to roll on the fourth.
    Spin(kThreePatterns, 3);
    EXPECT_EQ(changedCells(), 0);
    Spin(kThreePatterns);
    // The three patterns cover 9 of the 15 cells, which leaves 6 to redraw. A cell may draw the
    // symbol that it had, so fewer than 6 can differ.
    EXPECT_THAT(changedCells(), testing::AllOf(testing::Gt(0), testing::Le(6)));
}

TEST_F(EffectsTest, AtARoundsEndTheDiceRerollAndTheCrankRecharges) {
    Record::Instance()->activationLuck = 100;
    // With its key in already, so that no ceremony starts.
    DrawersScript::Unlock(0);
    DrawersScript::instance->keyTransforms[0]->gameObject->SetActive(true);
    PowerupScript::PutInDrawer(Megaphone, false, 0);
    for (const Charm charm : {Dice_6, Dice_20, PoopBeetle, CrankGenerator, PissJar})
        Equip(charm);
    PressRedButton();
    // With the store emptied first, a charm in capsule 3 afterwards can only come from the restock
    // at the round's end.
    Store::RemoveAllPowerups();
    const BigInt refreshCost = Store::RestockCost_Get();
    EndRound();
    EXPECT_TRUE(Store::storePowerups[3]);
    EXPECT_THAT(PowerupScript::GetDrawerPowerup(0), testing::AllOf(testing::NotNull(), testing::Ne(Get(Megaphone))));
    // PoopBeetle grows when a charm is thrown away, as its row in the table shows. The charm that
    // the drawer lost to the reroll must not count as one.
    EXPECT_EQ(Record::Powerup_PoopBeetle_SymbolsIncreaseN_Get(), 0);
    EXPECT_EQ(Store::RestockCost_Get(), refreshCost);
    // The end of a round does not recharge by itself: the table's row for RedCrystal still counts
    // one use after it. The 0 here is the crank's doing.
    EXPECT_EQ(Record::Powerup_ButtonUsesCounter_Get(PissJar), 0);
}

TEST_F(EffectsTest, CharmsThatRunDownThrowThemselvesAway) {
    Equip(GrandmasPurse);
    Equip(Hourglass);
    // Both charms are set one step before their end. The purse loses 3 a round, from 15 to 12 in
    // the table, and the hourglass loses one ticket with each debt paid, from 3 to 2. Once thrown
    // away, they read 15 and 3 again.
    Record::Powerup_GrandmasPurse_ExtraInterestSet(3);
    Record::Powerup_Hourglass_DeadlinesLeftSet(1);
    EndRound();
    PayDebt();
    EXPECT_THAT(PowerupScript::list_EquippedNormal, testing::IsEmpty());
    EXPECT_EQ(PowerupScript::GrandmasPurse_ExtraInterestGet(false), 15);
    EXPECT_EQ(PowerupScript::Hourglass_BonusTicketsGet(false), 3);
}

TEST_F(EffectsTest, TheAnkhBuysTwoRoundsOnce) {
    Equip(Ankh);
    // Puts the run at its deadline with the debt unpaid, without playing the rounds up to it.
    Record::RoundDeadlineTrail_Set(Record::RoundOfDeadlineGet());
    ReadOnUntil([] { return !PowerupScript::IsEquipped(Ankh); });
    // The charm is gone before its dialogue is over, so a second wait lets the rest be read.
    ReadOnUntil(IsAtLeisure);
    EXPECT_EQ(Record::RoundsLeftToDeadline(), 2);
    EXPECT_THAT(pagesRead, testing::Contains("DIALOGUE_POWERUP_ANKH_SAVE"));
}

TEST_F(EffectsTest, BonesRaiseTheDebtAndTakeNoSlot) {
    for (const Charm bone : {Skeleton_Head, Skeleton_Arm1}) {
        AddRow(bone, {.category = PowerupCategory::skeleton, .archetype = PowerupArchetype::skeleton});
        Equip(bone);
    }
    // The two bones together add 40 percent: 75 * 140 / 100 = 105. Multiplying first keeps the
    // integer division exact.
    EXPECT_EQ(Record::DebtGet(), 75 * 140 / 100);
    EXPECT_THAT(PowerupScript::list_EquippedNormal, testing::IsEmpty());
}
