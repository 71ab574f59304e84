/*
 * Checks how tags and symbols in interface texts are expanded into numbers, colours and sprites.
 * The kind of text decides which tags are replaced, and the rest stay as written; some also depend
 * on a sub-kind, on the run's coins, tickets and debt, or on the inspected charm. Tests therefore
 * set that state before they expand.
 */
#include "charms/PowerupScript.h"
#include "run/GameplayData.h"
#include "ui/InspectorScript.h"
#include "ui/InterfaceTest.h"

#include <regex>

namespace {

using namespace Strings;
using Kind = SantizationKind;
using SubKind = SanitizationSubKind;
using Tags = InterfaceTest;

/// The expanded text with each sprite shortened to {Name}.
std::string Expanded(Kind kind, std::string_view text, SubKind subKind = SubKind::none) {
    // Static, so the pattern is compiled once for all calls.
    static const std::regex sprite(R"re(<sprite name="([^"]*)">)re");
    return std::regex_replace(Sanitize(kind, text, subKind), sprite, "{$1}");
}

TEST_F(Tags, EachKindExpandsItsOwnAndLeavesTheRest) {
    const struct {
        Kind kind;
        const char *text, *expected;
    } cases[] = {
        {Kind::ui, "[DEBT]€ a@b [K_LUCK]", "75 {CoinSymbolOrange32}{CoinSymbolOrange64} a{SpinSymbol32}b [K_LUCK]"},
        {Kind::ui, "[C_OLIVE]#[/C][START_PROMPT]", "<color=#b6c828>{Dice}</color>"},
        {Kind::powerupKeywords, "[K_LUCK] [DEBT] # [PT_J]", "<color=green>Luck</color> [DEBT] # [PT_J]"},
        {Kind::powerupKeywords, "[S_LEMON][S_LEMON_BASE_VALUE]", "{S_Lemon}2{CoinSymbolOrange32}"},
        {Kind::menus, "$[SPINS_MID_SHORT]", "$[SPINS_MID_SHORT]"},
        {Kind::endStats, "$@", "{CoinSymbolWhite64}@"},
        {Kind::count, "$666[TAB]999", "$<color=red>666</color>   <color=yellow>999</color>"},
        {Kind::all, "666 6666", "666 6666"},
    };
    for (const auto& [kind, text, expected] : cases)
        EXPECT_EQ(Expanded(kind, text), expected);

    // The debt at index 2 is 666, which turns red even in a ui text.
    GameplayData::DebtIndexSet(2);
    EXPECT_EQ(Expanded(Kind::ui, "[DEBT]"), "<color=red>666</color> {CoinSymbolOrange32}");
}

TEST_F(Tags, BetsFollowWhatThePlayerCanAfford) {
    const auto offers = [](int coins) {
        GameplayData::CoinsSet(coins);
        return Expanded(Kind::menus, "[SPINS_MID]|[SPINS_MAX]|[BET_MAX]");
    };
    // The bet is shown as a cost, hence the minus. Two coins raise the largest bet to two spins,
    // while the middle one stays at one.
    EXPECT_EQ(offers(0), "1 spin|1 spin +1{DurizoTicket}|0 {CoinSymbolOrange32}");
    EXPECT_EQ(offers(1), "1 spin|1 spin +1{DurizoTicket}|-1 {CoinSymbolOrange32}");
    EXPECT_EQ(offers(2), "1 spin +2{DurizoTicket}|2 spins +1{DurizoTicket}|-2 {CoinSymbolOrange32}");

    // Exactly the cost is enough for the plain colour; with no tickets the same cost turns red.
    GameplayData::DurizoTicketsSet(GameplayData::PhoneRerollCostGet());
    EXPECT_EQ(Expanded(Kind::menus, "[PHONE_REROLL_COST]"), "-1{DurizoTicket}");
    GameplayData::DurizoTicketsSet(0);
    EXPECT_EQ(Expanded(Kind::menus, "[PHONE_REROLL_COST]"), "<color=red>-1{DurizoTicket}</color>");
}

TEST_F(Tags, ListsAndCharmTagsNeedTheirSubKindOrTheirCharm) {
    EXPECT_EQ(Expanded(Kind::powerupKeywords, "[ALL_PATTERNS_3LESS_W_VALUE]",
                       SubKind::powerup_ShowAllSymbolsAndPatternsValues),
              "{Pt3H}1,{Pt3V}1,{Pt3D}1,");
    EXPECT_EQ(Expanded(Kind::powerupKeywords, "[PT_5H][PT_4H][PT_4H_BASE_VALUE]", SubKind::powerup_ShowPatternsValues),
              "{Pt5H}[PT_4H]2");

    // Has to come before the inspector opens: without an inspected charm the tag has no symbol to
    // stand for and stays as written.
    EXPECT_EQ(Expanded(Kind::powerupKeywords, "[S_CURRENT]"), "[S_CURRENT]");
    InspectorScript::Open_AsPowerup(PowerupScript::GetPowerup_Quick(PowerupIdentifier::GoldenSymbol_Lemon));
    EXPECT_EQ(Expanded(Kind::powerupKeywords, "[S_CURRENT][S_CURRENT_BASE_VAL]"), "{S_Lemon}2{CoinSymbolOrange32}");
}

TEST_F(Tags, ASymbolWithoutASpriteIsAnError) {
    // An exclamation mark stands in for the sprite, and the error is logged once.
    EXPECT_EQ(GetSpriteString_SlotMachineSymbol(SymbolKind::six), "!");
    EXPECT_EQ(game.TakeErrors("Unknown symbol kind: six"), 1);
}

} // namespace
