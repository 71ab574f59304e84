/*
 * Writes the text of a poster, either the symbols with their values and chances or the patterns
 * with their values. Update calls RefreshText on a timer, and Initialize calls it directly. Each
 * text is built by first ordering the lists in GameplayData, then joining a heading, one row per
 * entry and a footer with the overall multiplier. Within a row, ColorTag shows how far a number
 * has moved from its base, and Sized scales it by its place between the lowest and the highest.
 */
#include "room/PosterScript.h"

#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/Colors.h"
#include "framework/Decimals.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/Translation.h"
#include "run/GameplayData.h"
#include "slot/PatternScript.h"
#include "ui/Strings.h"

namespace {

constexpr float REFRESH_EVERY_SECONDS = 1;
/// How much smaller than the highest entry the lowest is written.
constexpr float FONT_RANGE_NORMALIZED = 0.25f;

// Fixes the two flags, so that a chance can be passed as the one-argument valueOf that Sized
// expects.
float ChanceOf(SymbolKind kind) {
    return GameplayData::Symbol_Chance_Get(kind, true, true);
}

/// The tag for how far a value has moved from its base. Growth is weighed against the base, so that what starts high
/// must multiply further to change colour.
template <class Number>
std::string ColorTag(const Number& base, const Number& value, bool atBase, int yellowFrom, int orangeFrom) {
    // The caller decides what counts as unchanged, because chances and pattern values are floating
    // point and need a tolerance, while symbol values compare exactly.
    if (atBase)
        return "<color=white>";
    if (value < base)
        return "<color=red>";
    // With a base of 2 and limits of 10 and 25, value / base is held against 20 and 50: a value of
    // 30 is olive, 60 is yellow and 100 is orange. A base of 0 skips both divisions and goes
    // straight to orange.
    if (base != 0 && value / base < base * yellowFrom)
        return Colors::GetColorRichTextString("olive");
    return base != 0 && value / base < base * orangeFrom ? "<color=yellow>" : "<color=orange>";
}

/// From 0 for the lowest entry to 1 for the highest.
float Rank(const BigInt& aboveLowest, const BigInt& range) {
    // Whole-number division would give 0 for all but the highest entry, so the scaling by 100
    // comes first. One above the lowest in a range of 3 gives 33, and so 0.33.
    return static_cast<float>(CastToInt(aboveLowest * 100 / range)) / 100;
}

float Rank(double aboveLowest, double range) {
    return static_cast<float>(aboveLowest / range);
}

// Gives 75 for the lowest entry, 100 for the highest and 87.5 for one halfway between. The list
// must already be sorted from high to low by the same measure that valueOf returns, since its two
// ends are taken as the extremes.
template <class Kind, class Number>
float SizePercent(Kind kind, const std::vector<Kind>& highestFirst, Number (*valueOf)(Kind)) {
    if (highestFirst.empty()) {
        Log::Error("PosterScript.FontSizePercGet..() : list not ready!");
        return 100;
    }
    const Number lowest = valueOf(highestFirst.back());
    const Number range = valueOf(highestFirst.front()) - lowest;
    // When all entries are equal there is no range to divide by, and they are all written at full
    // size.
    if (range <= 0)
        return 100;
    return (1 - (1 - Rank(valueOf(kind) - lowest, range)) * FONT_RANGE_NORMALIZED) * 100;
}

/// An entry, written the larger the higher it ranks among its kind.
template <class Kind, class Number>
std::string Sized(const std::string& entry, Kind kind, const std::vector<Kind>& highestFirst, Number (*valueOf)(Kind)) {
    if (!Master::instance->POSTER_TEXT_SCALES_WITH_VALUES)
        return entry;
    // The closing tag sets the size back to full, so the scaling does not reach the text that
    // follows.
    return fmt::format("<size={}%>{}<size=100%>", SizePercent(kind, highestFirst, valueOf), entry);
}

std::string SymbolValue(SymbolKind kind) {
    const BigInt base = GameplayData::Symbol_CoinsValue_GetBasic(kind);
    const BigInt value = GameplayData::Symbol_CoinsOverallValue_Get(kind);
    const std::string entry = fmt::format("{}: {}{}</color>   ", Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64,
                                          ColorTag(base, value, value == base, 10, 25), ToStringSmart(value));
    return Sized(entry, kind, GameplayData::SymbolsValueList_Get(), GameplayData::Symbol_CoinsOverallValue_Get);
}

// The colour and the size follow the raw chance, while the number shown is the percentage. A
// chance within 0.1 of its base stays white.
std::string SymbolChance(SymbolKind kind) {
    const float base = GameplayData::Symbol_Chance_GetBasic(kind), chance = ChanceOf(kind);
    const std::string entry = fmt::format(
        "{}:{}{}</color>%\n", Strings::TEXT_SPRITE_DICE, ColorTag(base, chance, std::abs(base - chance) < 0.1f, 5, 10),
        WithOneDecimal(GameplayData::Symbol_Chance_GetAsPercentage(kind, true, true)));
    return Sized(entry, kind, GameplayData::SymbolsChanceList_Get(), ChanceOf);
}

std::string PatternValue(PatternKind kind) {
    const double base = GameplayData::Pattern_Value_GetBasic(kind);
    const double value = GameplayData::Pattern_ValueOverall_Get(kind);
    const std::string entry =
        fmt::format("{}X{}{}</color>\n", Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64,
                    ColorTag(base, value, std::abs(base - value) < 0.1, 10, 25), WithOneDecimal(value));
    return Sized(entry, kind, GameplayData::PatternsValueList_Get(), GameplayData::Pattern_ValueOverall_Get);
}

std::string Heading(std::string_view key) {
    return fmt::format(" - {} - \n", Translation::Get(key));
}

/// After a thin gap, which `spacer` opens.
std::string Footer(std::string_view spacer, std::string_view key, const BigInt& multiplier) {
    const std::string amount = ToStringSmart(multiplier);
    // The line break sits inside the spacer's size tag, which is what makes the gap thin. The size
    // is closed before the label, and a multiplier of 1 stays uncoloured.
    return fmt::format("{}\n</size>{}{}", spacer, Strings::UiText(key),
                       multiplier == 1 ? amount : "<color=yellow>" + amount + "</color>");
}

// Each poster ranks its entries afresh: by the game master's ranking of a frame ago, a value that has just leapt
// would be written enormous.

std::string SymbolsText() {
    // Values and chances are ranked separately, because SymbolValue and SymbolChance each size
    // their number by their own list. The third call orders the available symbols that the loop
    // below walks through.
    GameplayData::SymbolsValueList_Order();
    GameplayData::SymbolsChanceList_Order();
    GameplayData::SymbolsAvailable_OrderByBasicCoinsValue();
    std::string text = Heading("SYMBOLS_POSTER_TITLE");
    for (const SymbolKind kind : GameplayData::SymbolsAvailable_GetAll(true))
        text += Strings::GetSpriteString_SlotMachineSymbol(kind) + "  " + SymbolValue(kind) + SymbolChance(kind);
    return text +
           Footer("<size=0.05>", "VARIOUS_POSTER_ALL_SYMBOLS_MULTIPLIER", GameplayData::AllSymbolsMultiplierGet(true));
}

std::string PatternsText() {
    // The first ordering serves the sizes in PatternValue, the second the list that the rows are
    // made from.
    GameplayData::PatternsValueList_Order();
    GameplayData::PatternsAvailable_OrderByValue(true);
    std::string text = Heading("PATTERNS_POSTER_TITLE");
    for (const PatternKind kind : GameplayData::PatternsAvailable_GetAll())
        text += Strings::GetSpriteString_SlotMachinePattern(kind) + PatternScript::GetPatterTranslatedName_Short(kind) +
                " " + PatternValue(kind);
    return text + Footer("<size=0.075>", "VARIOUS_POSTER_ALL_PATTERNS_MULTIPLIER",
                         GameplayData::AllPatternsMultiplierGet(true));
}

} // namespace

void PosterScript::RefreshText() {
    if (posterKind == PosterKind::symbols)
        _RefreshText_Symbols();
    else if (posterKind == PosterKind::patterns)
        _RefreshText_Patterns();
}

void PosterScript::_RefreshText_Symbols() {
    text->text = SymbolsText();
}

void PosterScript::_RefreshText_Patterns() {
    text->text = PatternsText();
}

void PosterScript::Update() {
    if (!PlatformMaster::initialized)
        return;
    refreshTimer -= Clock::Delta();
    if (refreshTimer <= 0) {
        // Adding the interval instead of resetting the timer carries the overshoot along: a timer
        // at -0.02 goes to 0.98, so the refreshes do not drift. After a long stall the poster
        // refreshes on successive frames until the timer is above 0 again.
        refreshTimer += REFRESH_EVERY_SECONDS;
        RefreshText();
    }
}
