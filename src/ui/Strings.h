/*
 * Declares the way from a tagged text to rich text, next to the sprite tags that such texts are
 * built from. Sanitize takes a kind that picks the groups of tags and a sub-kind that varies some
 * of them, and UiText is the shortcut for interface keys. Other functions give the text for
 * symbols, patterns or rarities, or replace tags in a string that the caller owns. The sprite tags
 * are compile-time constants, so they can be used in constant tables.
 */
#pragma once

#include <string>
#include <string_view>

// A declaration is enough, since charms are passed by pointer here.
class PowerupScript;
// Declared without their values, scoped enums have int as their underlying type and can still be
// passed by value. The full definitions must keep int, or they clash with these lines.
enum class PatternKind;
enum class PublicRarity;
enum class SymbolKind;

/// The vocabulary of inline sprites and tags, and the expansion of tags into rich text.
namespace Strings {

/// Which groups of tags a text may carry.
enum class SantizationKind { undefined = -1, all, ui, menus, uiAndMenus, powerupKeywords, endStats, count };

/// The tags that only some texts carry.
enum class SanitizationSubKind {
    // Set to -1 so that the values from none on count up from 0.
    undefined = -1,
    // The default of Sanitize. In menu texts it selects the full offers, with extra spins and
    // bonus tickets.
    none,
    // Sanitize hands the sub-kind on to ExpandKeywords for the kinds powerupKeywords and all. The
    // menu tags treat the powerup_ values just like none.
    powerup_ShowAllSymbolsAndPatternsValues,
    powerup_ShowPatternsValues,
    powerup_DebtPercentages,
    powerup_Skeleton,
    powerup_GrandmasPurse,
    powerup_Hole,
    powerup_Hourglass,
    powerup_SpicyPeppers,
    powerup_Baphomet,
    powerup_SymbolModifier,
    // Makes [SPINS_MID] and [SPINS_MAX] bare numbers and adds their _SHORT forms. The two bet
    // costs are not replaced under it.
    menu_ReducedSanitization,
    // Comes to 12, the number of values from none on, as long as new ones go in above it.
    count,
};

/// Turns tags into sprites, colours, keywords and the run's present numbers. A tag that does not apply stays as it is.
std::string Sanitize(SantizationKind santizationKind, std::string_view input,
                     SanitizationSubKind subKind = SanitizationSubKind::none);

/// The text of a key, with the interface's tags expanded.
std::string UiText(std::string_view key);

/// "!" for a kind without a sprite.
std::string GetSpriteString_SlotMachineSymbol(SymbolKind kind);
std::string GetSpriteString_SlotMachinePattern(PatternKind kind);

/// Empty for a kind without a sprite.
std::string Symbol_GetString(SymbolKind symbolKind);
/// The sprite, followed by the symbol's basic value.
std::string Symbol_GetStringWithValue(SymbolKind symbolKind, bool includeCoinIcon);
std::string Symbols_GetString_YellowOnes();
std::string Symbols_GetString_NonYellowOnes();

/// Every available symbol with its basic value.
std::string PoopBeetleBonusAsString();
std::string CalendarBonusAsString();

std::string GetPowerupRarity_SpriteString(PublicRarity pubRarity);
std::string GetPowerupRarity_SpriteString(PowerupScript* powerup);
/// The rarity's translated name.
std::string GetPowerupRarity_StringKey(PublicRarity pubRarity);
std::string GetPowerupRarity_StringKey(PowerupScript* powerup);

/// Replace a pattern's tag with its sprite, and its base-value tag with that value.
void PatternReplaceTag(std::string& text, PatternKind kind);
// The replacers edit the caller's string in place and return nothing, unlike Sanitize, which
// leaves its input alone and returns a new string.
void PatternReplaceTagAll(std::string& text);
void PatternReplaceBaseValue(std::string& text, PatternKind kind);
void PatternReplaceBaseValueAll(std::string& text);
/// Replaces the tags that list the available symbols or patterns.
void SymbolsAndPatternsReplaceAll(std::string& text);

// A named array, because Fixed takes such a text as a template argument and a string literal is
// not allowed there. Being inline, it is one object for the whole program. The raw literal keeps
// the quotes around the sprite's name without escapes.
inline constexpr char TEXT_SPRITE_COIN_SYMBOL_ORANGE_32[] = R"(<sprite name="CoinSymbolOrange32">)";
// What the shorthand € stands for. The [DEBT] tag and the bet costs use the 32 version instead.
inline constexpr char TEXT_SPRITE_COIN_SYMBOL_ORANGE_64[] = R"(<sprite name="CoinSymbolOrange64">)";
inline constexpr char TEXT_SPRITE_COIN_SYMBOL_WHITE_32[] = R"(<sprite name="CoinSymbolWhite32">)";
// What the shorthand $ stands for.
inline constexpr char TEXT_SPRITE_COIN_SYMBOL_WHITE_64[] = R"(<sprite name="CoinSymbolWhite64">)";
inline constexpr char TEXT_SPRITE_COIN_32[] = R"(<sprite name="Coin32">)";
inline constexpr char TEXT_SPRITE_COIN_WHITE_32[] = R"(<sprite name="CoinWhite32">)";
inline constexpr char TEXT_SPRITE_COIN_64[] = R"(<sprite name="Coin64">)";
// Stands for [C_TICKET] and also follows the reroll cost and a bet's bonus tickets.
inline constexpr char TEXT_SPRITE_DURIZO_TICKET[] = R"(<sprite name="DurizoTicket">)";
inline constexpr char TEXT_SPRITE_DURIZO_TICKET_SATURATED[] = R"(<sprite name="DurizoTicketSaturated">)";
inline constexpr char TEXT_SPRITE_SKULL_ORANGE_32[] = R"(<sprite name="SkullSymbolOrange32">)";
// What [SKULL] stands for.
inline constexpr char TEXT_SPRITE_SKULL_ORANGE_64[] = R"(<sprite name="SkullSymbolOrange64">)";
inline constexpr char TEXT_SPRITE_SKULL_WHITE_32[] = R"(<sprite name="SkullSymbolWhite32">)";
inline constexpr char TEXT_SPRITE_SKULL_WHITE_64[] = R"(<sprite name="SkullSymbolWhite64">)";
// The sprite's own name has no 32, unlike the constant's.
inline constexpr char TEXT_SPRITE_FINGER_POINTER_ORANGE_32[] = R"(<sprite name="FingerPointerOrange">)";
// Stands for both @ and [SPINS_SYMBOL_32]. The first belongs to the interface tags, the second is
// replaced in texts of any kind.
inline constexpr char TEXT_SPRITE_SPIN_SYMBOL_32[] = R"(<sprite name="SpinSymbol32">)";
inline constexpr char TEXT_SPRITE_PEPPER_VERTICAL[] = R"(<sprite name="PepperVertical">)";
// The space is part of the sprite's name.
inline constexpr char TEXT_SPRITE_HORSE_SHOE[] = R"(<sprite name="Horse Shoe">)";
inline constexpr char TEXT_SPRITE_RED_BUTTON[] = R"(<sprite name="RedButton">)";
inline constexpr char TEXT_SPRITE_CHARGE[] = R"(<sprite name="Charge">)";
inline constexpr char TEXT_SPRITE_INFINITE[] = R"(<sprite name="Infinite">)";
inline constexpr char TEXT_SPRITE_BIG_EYE[] = R"(<sprite name="BigEye">)";
// What the shorthand # stands for in interface texts.
inline constexpr char TEXT_SPRITE_DICE[] = R"(<sprite name="Dice">)";

inline constexpr char TEXT_RARITY_MILD[] = R"(<sprite name="Rarity_Mild">)";
inline constexpr char TEXT_RARITY_SPICY[] = R"(<sprite name="Rarity_Spicy">)";
inline constexpr char TEXT_RARITY_HOT[] = R"(<sprite name="Rarity_Hot">)";
inline constexpr char TEXT_RARITY_HELL[] = R"(<sprite name="Rarity_Hell">)";
inline constexpr char TEXT_SYMBOL_MODIFIER_GOLDEN[] = R"(<sprite name="ModGold">)";
inline constexpr char TEXT_SYMBOL_MODIFIER_CHAIN[] = R"(<sprite name="ModChain">)";
inline constexpr char TEXT_SYMBOL_MODIFIER_TICKET[] = R"(<sprite name="ModTicket">)";
inline constexpr char TEXT_SYMBOL_LANGUAGES_ICON[] = R"(<sprite name="LanguagesIcon">)";

// Sprite names of symbols start with S_, those of patterns with Pt.
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_LEMON[] = R"(<sprite name="S_Lemon">)";
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_CHERRY[] = R"(<sprite name="S_Cherry">)";
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_DURIZO[] = R"(<sprite name="S_Durizo">)";
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_BELL[] = R"(<sprite name="S_Bell">)";
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_DIAMOND[] = R"(<sprite name="S_Diamond">)";
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_COINS[] = R"(<sprite name="S_Coins">)";
inline constexpr char TEXT_SPRITE_SLOT_SYMBOL_SEVEN[] = R"(<sprite name="S_Seven">)";

// Pattern names are shortened. For lines, the length and a letter for the direction follow Pt, so
// the vertical three is Pt3V.
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_1[] = R"(<sprite name="Pt1">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_JACKPOT[] = R"(<sprite name="PtJ">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_2_HOR[] = R"(<sprite name="Pt2H">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_3_HOR[] = R"(<sprite name="Pt3H">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_4_HOR[] = R"(<sprite name="Pt4H">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_5_HOR[] = R"(<sprite name="Pt5H">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_2_VER[] = R"(<sprite name="Pt2V">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_3_VER[] = R"(<sprite name="Pt3V">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_2_DIAG[] = R"(<sprite name="Pt2D">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_3_DIAG[] = R"(<sprite name="Pt3D">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_PYRAMID[] = R"(<sprite name="PtP">)";
// The closing U marks the upside-down form, here and in the triangle.
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_PYRAMID_UPSIDEDOWN[] = R"(<sprite name="PtPU">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_TRIANGLE[] = R"(<sprite name="PtT">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_TRIANGLE_UPSIDEDOWN[] = R"(<sprite name="PtTU">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_SNAKE_UP_DOWN[] = R"(<sprite name="PtSnkUpDown">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_SNAKE_DOWN_UP[] = R"(<sprite name="PtSnkDownUp">)";
inline constexpr char TEXT_SPRITE_SLOT_PATTERN_EYE[] = R"(<sprite name="PtEye">)";

} // namespace Strings
