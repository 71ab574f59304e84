/*
 * Replaces the bracketed tags in a text with keywords, sprites and numbers taken from the current
 * run. ExpandKeywords is the way in: it finds the charm being read, then runs a fixed series of
 * passes over the same string, each replacing its own group of tags in place. Tables pair a tag
 * with the function that makes its text, so the values are as fresh as the call. The order of the
 * passes matters, since one pass may put in a tag that a later one has to replace.
 */
#include "charms/PowerupScript.h"
#include "charms/TerminalScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Colors.h"
#include "framework/Translation.h"
#include "run/GameplayData.h"
#include "slot/PatternKind.h"
#include "slot/SymbolKind.h"
#include "ui/InspectorScript.h"
#include "ui/Strings.h"
#include "ui/TagText.h"

namespace Strings {
namespace {

using ClassExtensions::ToStringSmart;
using Charm = PowerupIdentifier;

std::string Yellow(std::string_view key) {
    return Keyword("yellow", key);
}

/// Small print. The terminal's texts are measured in world units.
std::string Explanation(std::string_view key) {
    const bool onTerminal = TerminalScript::IsLoggedIn();
    return (onTerminal ? "<size=0.015>" : "<size=14>") + Keyword("grey", key) +
           (onTerminal ? "<size=0.015>" : "</size>");
}

// The functions capture nothing, which lets the table be constexpr while the numbers are still
// read when a text is expanded. The debt figure drops the base 100: a percentage of 125 is shown
// as 25.
constexpr Tag kSkeletonTags[] = {
    {"[K_SK_DEBT_INCREASE]", [] { return Digits(PowerupScript::SkeletonPiecesDebtIncreasePercentage() - 100); }},
    {"[K_ONTO_SLOT]", [] { return Yellow("POWERUP_KEYWORD_GO_ONTO_SLOT"); }},
    {"[K_CANNOT_DISCARD]", [] { return Yellow("POWERUP_KEYWORD_CANNOT_DISCARD"); }},
};

constexpr Tag kHoleTags[] = {
    {"[K_VOID_BONUS]", [] { return Digits(PowerupScript::HoleCircle_AllSymbols_BonusGet(false)); }},
    {"[K_VOID_RMBD_BONUS]", [] { return Digits(PowerupScript::HoleRomboid_SymbolMultiplier_BonusGet(false)); }},
    {"[K_VOID_CROSS_BONUS]", [] { return Digits(PowerupScript::HoleCross_PatternMultiplier_BonusGet(false)); }},
};

constexpr Tag kPepperTags[] = {
    {"[RP_ACTIVATIONS]", [] { return Digits(PowerupScript::RedPepper_ActivationsLeft()); }},
    {"[GP_ACTIVATIONS]", [] { return Digits(PowerupScript::GreenPepper_ActivationsLeft()); }},
    {"[BP_ACTIVATIONS]", [] { return Digits(PowerupScript::BlackPepper_ActivationsLeft()); }},
};

constexpr Tag kBaphometTags[] = {
    {"[BAPHO_BONUS_S]", [] { return Digits(PowerupScript::BaphometBonus_SymbolsMultiplierGet(false)); }},
    {"[BAPHO_BONUS_P]", [] { return Digits(PowerupScript::BaphometBonus_PatternMultiplierGet(false)); }},
};

// The closing bracket is part of each tag, so [SMOD_GOLD] does not match inside
// [SMOD_GOLD_EXPLANATION].
constexpr Tag kSymbolModifierTags[] = {
    {"[SMOD_GOLD_EXPLANATION]", [] { return Explanation("POWERUP_EXPLANATION_SYMBOL_MODIFIER_GOLDEN"); }},
    {"[SMOD_CHAIN_EXPLANATION]", [] { return Explanation("POWERUP_EXPLANATION_SYMBOL_MODIFIER_CHAIN"); }},
    {"[SMOD_TICKET_EXPLANATION]", [] { return Explanation("POWERUP_EXPLANATION_SYMBOL_MODIFIER_TICKET"); }},
    {"[SMOD_GOLD]", Fixed<TEXT_SYMBOL_MODIFIER_GOLDEN>},
    {"[SMOD_CHAIN]", Fixed<TEXT_SYMBOL_MODIFIER_CHAIN>},
    {"[SMOD_TICKET]", Fixed<TEXT_SYMBOL_MODIFIER_TICKET>},
};

// Rounded, because a float sum of hundredths often falls just short of the whole percent.
constexpr Tag kCapitalistChance{
    "[CAPIT_%]", [] { return Digits(std::lround(PowerupScript::Capitalist_GetModChance(false) * 100)); }};

// Runs the extra replacements that a kind of description asks for. A kind without a case leaves
// the text as it is, and its tags are then up to the general passes.
void ExpandSubKind(std::string& text, SanitizationSubKind subKind) {
    using enum SanitizationSubKind;
    switch (subKind) {
    case powerup_ShowAllSymbolsAndPatternsValues: return SymbolsAndPatternsReplaceAll(text);
    case powerup_ShowPatternsValues: PatternReplaceTagAll(text); return PatternReplaceBaseValueAll(text);
    case powerup_Skeleton: return Expand(text, kSkeletonTags);
    case powerup_GrandmasPurse:
        return Expand(
            text, {{"[GR_PURSE_INT]", [] { return Digits(PowerupScript::GrandmasPurse_ExtraInterestGet(false)); }}});
    case powerup_Hole: return Expand(text, kHoleTags);
    case powerup_Hourglass:
        return Expand(
            text, {{"[K_HRGLSS_DLEFT]", [] { return Digits(GameplayData::Powerup_Hourglass_DeadlinesLeftGet()); }}});
    case powerup_SpicyPeppers: return Expand(text, kPepperTags);
    case powerup_Baphomet:
        Expand(text, kBaphometTags);
        // Only the two triangles are replaced here; this case leaves other pattern tags alone.
        PatternReplaceTag(text, PatternKind::triangle);
        return PatternReplaceTag(text, PatternKind::triangleInverted);
    case powerup_SymbolModifier:
        Expand(text, kSymbolModifierTags);
        // After the modifier tags, so that symbol or pattern tags inside the explanations just put
        // in are replaced too.
        SymbolsAndPatternsReplaceAll(text);
        return Expand(text, {kCapitalistChance});
    default: return;
    }
}

// Puts the count in yellow before the values: 3 gives a yellow 3, then an X, a space and the
// values. A template, so that the counters need not share a number type.
template <class Number>
std::string GrowthBonus(const Number& times, const std::string& values) {
    return Colored("yellow", Digits(times)) + "X " + values;
}

std::string PoopBeetleBonus() {
    return GrowthBonus(GameplayData::Powerup_PoopBeetle_SymbolsIncreaseN_Get(), PoopBeetleBonusAsString());
}

std::string CalendarBonus() {
    return GrowthBonus(GameplayData::Powerup_Calendar_SymbolsIncreaseN_Get(), CalendarBonusAsString());
}

/// Tags that mean something only in the description of one charm.
constexpr std::pair<Charm, Tag> kCharmTags[] = {
    {Charm::PoopBeetle, {"[POOP_BEETLE_BONUS]", PoopBeetleBonus}},
    {Charm::Calendar, {"[CALENDAR_BONUS]", CalendarBonus}},
    {Charm::DurizoPet,
     {"[DURIZOPET_BONUS]", [] { return Digits(PowerupScript::DurizoPetSymbolsMultiplierBonus(false)); }}},
    {Charm::PissJar, {"[YELLOW_SYMBOLS]", Symbols_GetString_YellowOnes}},
    {Charm::PissJar, {"[NON_YELLOW_SYMBOLS]", Symbols_GetString_NonYellowOnes}},
    {Charm::PoopJar, {"[YELLOW_SYMBOLS]", Symbols_GetString_YellowOnes}},
    {Charm::PoopJar, {"[NON_YELLOW_SYMBOLS]", Symbols_GetString_NonYellowOnes}},
    {Charm::Wallet, {"[DEBT_15%]", [] { return Digits(GameplayData::DebtGet() * 15 / 100); }}},
    {Charm::MoneyBriefCase, {"[DEBT_30%]", [] { return Digits(GameplayData::DebtGet() * 30 / 100); }}},
    {Charm::PlayingCard_ClubsAce,
     {"[ACE_CLUBS_TICKETS]", [] { return Digits(3 - GameplayData::Powerup_AceOfClubs_TicketsSpentGet()); }}},
    {Charm::PlayingCard_SpadesAce,
     {"[ACE_SPADES_C_ACTIVATIONS]",
      [] { return Digits(7 - GameplayData::Powerup_AceOfSpades_ActivationsCounterGet()); }}},
};

// Ties a symbol to its two tags and to the charm whose description speaks of it as the current
// symbol.
struct SymbolTags {
    SymbolKind kind;
    std::string_view sprite, baseValue;
    Charm goldenCharm;
};

// ExpandCharm searches this by charm and ExpandSymbols goes through all of it, so a symbol without
// a row would be skipped by both.
constexpr SymbolTags kSymbolTags[] = {
    {SymbolKind::cherry, "[S_CHERRY]", "[S_CHERRY_BASE_VALUE]", Charm::GoldenSymbol_Cherry},
    {SymbolKind::lemon, "[S_LEMON]", "[S_LEMON_BASE_VALUE]", Charm::GoldenSymbol_Lemon},
    {SymbolKind::durizo, "[S_DURIZO]", "[S_DURIZO_BASE_VALUE]", Charm::GoldenSymbol_Durizo},
    {SymbolKind::bell, "[S_BELL]", "[S_BELL_BASE_VALUE]", Charm::GoldenSymbol_Bell},
    {SymbolKind::diamond, "[S_DIAMOND]", "[S_DIAMOND_BASE_VALUE]", Charm::GoldenSymbol_Diamond},
    {SymbolKind::coins, "[S_COINS]", "[S_COINS_BASE_VALUE]", Charm::GoldenSymbol_Coins},
    {SymbolKind::seven, "[S_SEVEN]", "[S_SEVEN_BASE_VALUE]", Charm::GoldenSymbol_Seven},
};

void ExpandCharm(std::string& text, Charm charm) {
    // The search goes on after a match, because PissJar and PoopJar own two entries each.
    for (const auto& [owner, tag] : kCharmTags)
        if (owner == charm)
            Expand(text, {tag});

    // SevenSinsStone has no row in the symbol table and borrows the one of the golden seven.
    const Charm golden = charm == Charm::SevenSinsStone ? Charm::GoldenSymbol_Seven : charm;
    for (const SymbolTags& symbol : kSymbolTags) {
        if (symbol.goldenCharm == golden) {
            // Puts in another tag, not the final text: for GoldenSymbol_Lemon, [S_CURRENT] becomes
            // [S_LEMON], which ExpandSymbols then turns into the symbol's string. ExpandCharm
            // therefore has to run first.
            ReplaceAll(text, "[S_CURRENT]", symbol.sprite);
            ReplaceAll(text, "[S_CURRENT_BASE_VAL]", symbol.baseValue);
        }
    }
}

// Replaces the symbols' own tags, then their base value tags with the number and a coin sprite.
// This also finishes the tags that ExpandCharm put in.
void ExpandSymbols(std::string& text) {
    for (const SymbolTags& symbol : kSymbolTags)
        ReplaceAll(text, symbol.sprite, Symbol_GetString(symbol.kind));
    for (const SymbolTags& symbol : kSymbolTags)
        ReplaceAll(text, symbol.baseValue,
                   Digits(GameplayData::Symbol_CoinsValue_GetBasic(symbol.kind)) + TEXT_SPRITE_COIN_SYMBOL_ORANGE_32);
}

std::string TicketModifierName() {
    return Colors::GetColorRichTextString("olive") + Translation::Get("POWERUP_CHARM_MODIFIER_NAME_TICKET") +
           "</color>";
}

// The space is coloured with the word, and the button sprite follows outside the colour.
std::string UsableKeyword() {
    return Colored("yellow", Translation::Get("POWERUP_KEYWORD_BUTTON_TRIGGERED") + " ") + TEXT_SPRITE_RED_BUTTON;
}

std::string InterestRevenue() {
    return ToStringSmart(GameplayData::InterestEarnedHypotetically()) + TEXT_SPRITE_COIN_SYMBOL_ORANGE_32;
}

// Tags that do not depend on which charm is described. Several bring in whole translations, and
// multiplier or currency tags within those can be replaced only because this table is expanded
// before those passes.
constexpr Tag kCommonTags[] = {
    {"[PMOD_SMULT_EXPLANATION]", [] { return Translation::Get("POWERUP_CHARM_MODIFIER_SYMBOLS_MULT"); }},
    {"[PMOD_PMULT_EXPLANATION]", [] { return Translation::Get("POWERUP_CHARM_MODIFIER_PATTERN_MULT"); }},
    {"[PMOD_TICKET_EXPLANATION]", [] { return Translation::Get("POWERUP_CHARM_MODIFIER_DURIZO_TICKET"); }},
    {"[CMOD_NAME_TICKET]", TicketModifierName},
    {"[CMOD_NAME_SMULT]", [] { return Yellow("POWERUP_CHARM_MODIFIER_NAME_SYMB_MULT"); }},
    {"[CMOD_NAME_PMULT]", [] { return Keyword("orange", "POWERUP_CHARM_MODIFIER_NAME_PATTERN_MULT"); }},
    {"[K_USABLE]", UsableKeyword},
    {"[K_SINGLE_USE]", [] { return Yellow("POWERUP_KEYWORD_SINGLE_USE"); }},
    {"[K_CONSUMABLE]", [] { return Yellow("POWERUP_KEYWORD_CONSUMABLE"); }},
    {"[K_TRIGGERS_AT_PURCHASE]", [] { return Yellow("POWERUP_KEYWORD_TRIGGERS_AT_PURCHASE"); }},
    {"[K_INTEREST_REVENUE]", InterestRevenue},
    {"[K_RANDOM_ACTIVATION]", [] { return Yellow("POWERUP_KEYWORD_RANDOM_ACTIVATION"); }},
    {"[K_LUCK]", [] { return Keyword("green", "POWERUP_KEYWORD_LUCK"); }},
};

/// The tags that follow the multipliers and the currencies.
constexpr Tag kLateCommonTags[] = {
    {"[K_LUCKY_CAT_REVENUE]",
     [] { return Digits(PowerupScript::_LuckyCatBonusCoinsGet()) + TEXT_SPRITE_COIN_SYMBOL_ORANGE_32; }},
    {"[K_TAROT_REWARD]", [] { return ToStringSmart(PowerupScript::TarotDeckRewardGet(false)); }},
    {"[DEMON_HORN_BONUS]", [] { return Digits(PowerupScript::DevilHorn_AdditionalMultiplierGet(false)); }},
    {"[PENTACLE_BONUS]", [] { return Digits(PowerupScript::PentacleBonusGet(false)); }},
    {"[RED_BUTTON_ICO]", Fixed<TEXT_SPRITE_RED_BUTTON>},
    {"[CHARGE_ICO]", Fixed<TEXT_SPRITE_CHARGE>},
    {"[INFINITE_ICO]", Fixed<TEXT_SPRITE_INFINITE>},
};

// Replaces the four tags for a charm's button uses; it needs the charm, as the counters are looked
// up per charm.
void ExpandButtonUses(std::string& text, Charm charm) {
    // The bracket is left open so that one search finds all four tags, and the counters are not
    // read for a text without them.
    if (!Contains(text, "[RB_USES"))
        return;
    const int uses = GameplayData::Powerup_ButtonUsesCounter_Get(charm);
    const int most = GameplayData::Powerup_ButtonUsesMax_Get(charm);
    ReplaceAll(text, "[RB_USES]", Digits(uses));
    ReplaceAll(text, "[RB_USES_ABS]", Digits(GameplayData::Powerup_ButtonUsesCounter_GetAbsolute(charm)));
    // Held at zero when the uses exceed the maximum: 1 of 3 leaves 2, while 4 of 3 leaves 0.
    ReplaceAll(text, "[RB_USES_LEFT]", Digits(std::max(most - uses, 0)));
    ReplaceAll(text, "[RB_USES_MAX]", Digits(most));
}

/// The charm whose text the player is reading, if any.
const PowerupScript* DescribedCharm() {
    // A charm hovered on the terminal wins over the inspected one. Either may be missing, so the
    // result can be null.
    const PowerupScript* hovered = TerminalScript::IsLoggedIn() ? TerminalScript::HoveredPowerupGet() : nullptr;
    return hovered ? hovered : InspectorScript::CurrentlyInspectedPowerupGet();
}

} // namespace

// With no charm described, the passes that need one are skipped and their tags stay in the text,
// while the other passes still run.
void ExpandKeywords(std::string& text, SanitizationSubKind subKind) {
    // Found once, so that the charm's own tags and its button uses speak of the same charm.
    const PowerupScript* described = DescribedCharm();
    ExpandSubKind(text, subKind);
    if (described)
        ExpandCharm(text, described->identifier);
    ExpandSymbols(text);
    Expand(text, kCommonTags);
    ExpandMultipliers(text);
    ExpandCurrencies(text);
    Expand(text, {{"[C_TICKETS_X_ROUND]", TicketsPerRound}});
    Expand(text, kLateCommonTags);
    if (described)
        ExpandButtonUses(text, described->identifier);
}

} // namespace Strings
