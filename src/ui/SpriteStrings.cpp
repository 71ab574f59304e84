/*
 * Turns symbols, patterns and rarities into sprite strings, and swaps bracketed tags in a text for
 * such sprites, for base values or for whole lists. The fixed tables are indexed by enum value,
 * and lookups go through Find, which logs a value without a row and leaves the fallback to its
 * caller. Lists and values are read from GameplayData at the time of the call, so they follow the
 * current run. The replacing functions change the caller's text in place.
 */
#include "charms/PowerupScript.h"
#include "framework/Translation.h"
#include "run/GameplayData.h"
#include "slot/PatternScript.h"
#include "slot/SymbolScript.h"
#include "ui/Strings.h"
#include "ui/TagText.h"

#include <limits>

namespace Strings {
namespace {

/// In the order of SymbolKind. Six and nine have none.
constexpr std::string_view kSymbolSprites[] = {
    TEXT_SPRITE_SLOT_SYMBOL_LEMON, TEXT_SPRITE_SLOT_SYMBOL_CHERRY,  TEXT_SPRITE_SLOT_SYMBOL_DURIZO,
    TEXT_SPRITE_SLOT_SYMBOL_BELL,  TEXT_SPRITE_SLOT_SYMBOL_DIAMOND, TEXT_SPRITE_SLOT_SYMBOL_COINS,
    TEXT_SPRITE_SLOT_SYMBOL_SEVEN,
};

// An empty tag marks a pattern that PatternReplaceTag passes over; its sprite and base value can
// still be used.
struct PatternRow {
    std::string_view sprite, tag, baseValueTag;
};

/// In the order of PatternKind.
constexpr PatternRow kPatterns[] = {
    {TEXT_SPRITE_SLOT_PATTERN_JACKPOT, "[PT_J]", "[PT_J_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_2_HOR, "[PT_2H]", "[PT_2H_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_3_HOR, "[PT_3H]", "[PT_3H_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_4_HOR, "", "[PT_4H_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_5_HOR, "[PT_5H]", "[PT_5H_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_2_VER, "[PT_2V]", "[PT_2V_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_3_VER, "[PT_3V]", "[PT_3V_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_2_DIAG, "[PT_2D]", "[PT_2D_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_3_DIAG, "[PT_3D]", "[PT_3D_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_PYRAMID, "[PT_P]", "[PT_P_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_PYRAMID_UPSIDEDOWN, "[PT_PU]", "[PT_PU_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_TRIANGLE, "[PT_T]", "[PT_T_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_TRIANGLE_UPSIDEDOWN, "[PT_TU]", "[PT_TU_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_SNAKE_UP_DOWN, "[PT_SnkUpDown]", "[PT_SNKUPDOWN_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_SNAKE_DOWN_UP, "[PT_SnkDownUp]", "[PT_SNKDOWNUP_BASE_VALUE]"},
    {TEXT_SPRITE_SLOT_PATTERN_EYE, "[PT_Eye]", "[PT_EYE_BASE_VALUE]"},
};
// This compares the number of rows only. Two swapped rows would still compile, and each pattern
// would then get the other's sprite and tags.
static_assert(std::ssize(kPatterns) == ToInt(PatternKind::count));

struct RarityRow {
    std::string_view sprite, key;
};

/// In the order of PublicRarity.
constexpr RarityRow kRarities[] = {
    {TEXT_RARITY_MILD, "RARITY_POSTER_LEVEL_0"},
    {TEXT_RARITY_SPICY, "RARITY_POSTER_LEVEL_1"},
    {TEXT_RARITY_HOT, "RARITY_POSTER_LEVEL_2"},
    {TEXT_RARITY_HELL, "RARITY_POSTER_LEVEL_3"},
};

/// The table's row for a value. For a value without one it logs the complaint and answers null.
template <class Row, size_t Size, class Enum>
const Row* Find(const Row (&table)[Size], Enum value, std::string_view complaint, std::string_view afterName = "") {
    // Both ends are checked, because an enum may hold values below zero or markers past the last
    // row. The symbol table has seven rows, so it accepts 0 to 6.
    if (ToInt(value) >= 0 && ToInt(value) < std::ssize(table))
        return &table[ToInt(value)];
    Log::Error("{}{}{}", complaint, value, afterName);
    return nullptr;
}

// These two have no sprite. SymbolList and SymbolValues ask here first, so that no lookup is made
// for them.
bool IsSixOrNine(SymbolKind kind) {
    return kind == SymbolKind::six || kind == SymbolKind::nine;
}

// The yellow and the other symbols come from the same list with opposite answers to IsYellow, so
// no kind falls into both groups.
std::string SymbolsOfColor(bool yellow) {
    std::string sprites;
    for (SymbolKind kind : GameplayData::SymbolsAvailable_GetAll(false))
        if (SymbolScript::IsYellow(kind) == yellow)
            sprites += Symbol_GetString(kind);
    return sprites;
}

// The caller's name is used only in the log. Kinds that cannot be shown are logged and left out. A
// space follows each listed symbol except the one at the end: of three symbols, the first two get
// one.
std::string SymbolValues(std::string_view caller) {
    const auto& symbols = GameplayData::SymbolsAvailable_GetAll(false);
    std::string list;
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i] == SymbolKind::undefined || symbols[i] == SymbolKind::count)
            Log::Error("Strings > {}(): symbol available is undefined or count.", caller);
        else if (IsSixOrNine(symbols[i]))
            Log::Error("Strings > {}(): symbol available is six or nine.", caller);
        else
            list += Symbol_GetStringWithValue(symbols[i], false) + (i + 1 < symbols.size() ? " " : "");
    }
    return list;
}

// With values, each entry carries a coin icon and a closing comma, the last one included. Without
// values the sprites stand side by side. Six and nine are passed over silently here, while
// SymbolValues logs them.
std::string SymbolList(bool withValues) {
    std::string list;
    for (SymbolKind kind : GameplayData::SymbolsAvailable_GetAll(false))
        if (!IsSixOrNine(kind))
            list += withValues ? Symbol_GetStringWithValue(kind, true) + "," : Symbol_GetString(kind);
    return list;
}

// Both limits are inclusive. The patterns keep the order in which GameplayData lists them, and the
// values are the basic ones.
std::string PatternList(bool withValues, int minElementsPerPattern, int maxElementsPerPattern) {
    const auto complaint = withValues ? "PatterReplaceWith_PatternsAndValue() - Unknown pattern kind: "
                                      : "PatterReplaceWith_Patterns() - Unknown pattern kind: ";
    std::string list;
    for (PatternKind kind : GameplayData::PatternsAvailable_GetAll()) {
        const PatternRow* row = Find(kPatterns, kind, complaint);
        // An unknown kind is dropped here, before its cells are counted; the rest of the list is
        // still built.
        if (!row)
            continue;
        const int cells = PatternScript::GetElementsCount(kind);
        if (cells < minElementsPerPattern || cells > maxElementsPerPattern)
            continue;
        list += row->sprite;
        if (withValues)
            list += Digits(GameplayData::Pattern_Value_GetBasic(kind)) + ",";
    }
    return list;
}

// An upper limit that no int can exceed, so PatternList leaves out nothing for being too large.
constexpr int kAnySize = std::numeric_limits<int>::max();

std::string PatternReplaceWith_Symbols() {
    return SymbolList(false);
}

std::string PatternReplaceWith_SymbolsAndBValue() {
    return SymbolList(true);
}

// The limit itself is included: with 3, a pattern of three cells is listed. It is a template
// argument because the functions in kListTags take no parameters.
template <int Most>
std::string PatternReplaceWith_Patterns_BelowNElements() {
    return PatternList(false, 0, Most);
}

template <int Most>
std::string PatternReplaceWith_PatternsAndBValue_BelowNElements() {
    return PatternList(true, 0, Most);
}

// Also inclusive, so 4 starts at four cells. Together with the limit of 3 above, each listed
// pattern falls into exactly one of the two groups.
template <int Fewest>
std::string PAtternReplaceWith_Patterns_AboveNElements() {
    return PatternList(false, Fewest, kAnySize);
}

template <int Fewest>
std::string PatternReplaceWith_PatternsAndBValue_AboveNElements() {
    return PatternList(true, Fewest, kAnySize);
}

std::string PatternReplaceWith_Patterns() {
    return PatternList(false, 0, kAnySize);
}

std::string PatternReplaceWith_PatternsAndBValue() {
    return PatternList(true, 0, kAnySize);
}

// The table holds functions, not finished texts, so it can be constexpr although the lists depend
// on the run. The closing bracket keeps similar tags apart: "[ALL_PATTERNS]" does not occur inside
// "[ALL_PATTERNS_3LESS]".
constexpr Tag kListTags[] = {
    {"[ALL_SYMBOLS]", PatternReplaceWith_Symbols},
    {"[ALL_SYMBOLS_W_VALUE]", PatternReplaceWith_SymbolsAndBValue},
    {"[ALL_PATTERNS]", PatternReplaceWith_Patterns},
    {"[ALL_PATTERNS_W_VALUE]", PatternReplaceWith_PatternsAndBValue},
    {"[ALL_PATTERNS_3LESS]", PatternReplaceWith_Patterns_BelowNElements<3>},
    {"[ALL_PATTERNS_3LESS_W_VALUE]", PatternReplaceWith_PatternsAndBValue_BelowNElements<3>},
    {"[ALL_PATTERNS_4MORE]", PAtternReplaceWith_Patterns_AboveNElements<4>},
    {"[ALL_PATTERNS_4MORE_W_VALUE]", PatternReplaceWith_PatternsAndBValue_AboveNElements<4>},
};

constexpr std::string_view kUnknownPatternTag = "SanitizePatternTag() - Unknown pattern kind: ";

/// The jackpot comes last.
constexpr PatternKind kReplaceOrder[] = {
    PatternKind::horizontal2, PatternKind::horizontal3,     PatternKind::horizontal4, PatternKind::horizontal5,
    PatternKind::vertical2,   PatternKind::vertical3,       PatternKind::diagonal2,   PatternKind::diagonal3,
    PatternKind::pyramid,     PatternKind::pyramidInverted, PatternKind::triangle,    PatternKind::triangleInverted,
    PatternKind::snakeUpDown, PatternKind::snakeDownUp,     PatternKind::eye,         PatternKind::jackpot,
};
// Catches a new kind that was not added to the order. It does not notice one kind listed twice in
// place of another.
static_assert(std::ssize(kReplaceOrder) == ToInt(PatternKind::count));

} // namespace

// A kind without a sprite gives "!", which shows up in the text, whereas Symbol_GetString gives an
// empty string.
std::string GetSpriteString_SlotMachineSymbol(SymbolKind kind) {
    const auto* sprite = Find(kSymbolSprites, kind, "GetSpriteString_SlotMachineSymbol() - Unknown symbol kind: ");
    return std::string(sprite ? *sprite : "!");
}

std::string GetSpriteString_SlotMachinePattern(PatternKind kind) {
    const auto* row = Find(kPatterns, kind, "GetSpriteString_SlotMachinePattern() - Unknown pattern kind: ");
    return std::string(row ? row->sprite : "!");
}

std::string Symbol_GetString(SymbolKind symbolKind) {
    const auto* sprite = Find(kSymbolSprites, symbolKind, "sprite string for symbol", "is not defined");
    return std::string(sprite ? *sprite : "");
}

// The number is added even if the symbol has no sprite, so callers have to sort out six and nine
// beforehand.
std::string Symbol_GetStringWithValue(SymbolKind symbolKind, bool includeCoinIcon) {
    return Symbol_GetString(symbolKind) + Digits(GameplayData::Symbol_CoinsValue_GetBasic(symbolKind)) +
           (includeCoinIcon ? TEXT_SPRITE_COIN_SYMBOL_ORANGE_32 : "");
}

std::string Symbols_GetString_YellowOnes() {
    return SymbolsOfColor(true);
}

std::string Symbols_GetString_NonYellowOnes() {
    return SymbolsOfColor(false);
}

// Gives the same text as CalendarBonusAsString; only the name in the log differs.
std::string PoopBeetleBonusAsString() {
    return SymbolValues("PoopBeetleString");
}

std::string CalendarBonusAsString() {
    return SymbolValues("CalendarString");
}

// An unknown rarity is logged and then shown as the first row, so the caller gets a sprite in
// either case.
std::string GetPowerupRarity_SpriteString(PublicRarity pubRarity) {
    const auto* row = Find(kRarities, pubRarity, "GetPowerupRarityString() - Unknown rarity for rarity: ");
    return std::string((row ? *row : kRarities[0]).sprite);
}

// The powerup is dereferenced without a check and must not be null.
std::string GetPowerupRarity_SpriteString(PowerupScript* powerup) {
    return GetPowerupRarity_SpriteString(powerup->RarityPublicGet());
}

// Despite the name, the answer is the translated text and not the key. The fallback is again the
// first row.
std::string GetPowerupRarity_StringKey(PublicRarity pubRarity) {
    const auto* row = Find(kRarities, pubRarity, "GetPowerupRarityString() - Unknown rarity: ");
    return Translation::Get((row ? *row : kRarities[0]).key);
}

std::string GetPowerupRarity_StringKey(PowerupScript* powerup) {
    return GetPowerupRarity_StringKey(powerup->RarityPublicGet());
}

// A kind without a row or without a tag leaves the text unchanged.
void PatternReplaceTag(std::string& text, PatternKind kind) {
    const PatternRow* row = Find(kPatterns, kind, kUnknownPatternTag);
    if (row && !row->tag.empty())
        ReplaceAll(text, row->tag, row->sprite);
}

void PatternReplaceTagAll(std::string& text) {
    for (PatternKind kind : kReplaceOrder)
        PatternReplaceTag(text, kind);
}

// Needs no test for an empty tag, since each row of kPatterns has a base value tag.
void PatternReplaceBaseValue(std::string& text, PatternKind kind) {
    if (const PatternRow* row = Find(kPatterns, kind, kUnknownPatternTag))
        ReplaceAll(text, row->baseValueTag, Digits(GameplayData::Pattern_Value_GetBasic(kind)));
}

// Base value tags do not contain the plain ones: "[PT_J]" is not part of "[PT_J_BASE_VALUE]",
// because the bracket closes earlier. Either group may therefore be replaced first.
void PatternReplaceBaseValueAll(std::string& text) {
    for (PatternKind kind : kReplaceOrder)
        PatternReplaceBaseValue(text, kind);
}

void SymbolsAndPatternsReplaceAll(std::string& text) {
    Expand(text, kListTags);
}

} // namespace Strings
