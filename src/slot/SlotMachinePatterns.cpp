/*
 * Counts the patterns of the last search, prices a pattern and grades how sensational it is. The
 * price is worked out from the values and multipliers that GameplayData gives at the moment of the
 * call. The grade joins two scales, the symbol's worth and the pattern's grandeur, into one level.
 */
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"

namespace {

// The order matters, because GetPatternSensationalLevel calculates with these numbers, 0 to 2.
enum class Worth { low, medium, high };

Worth WorthOf(SymbolKind symbol) {
    const std::vector<SymbolKind>& best = GameplayData::MostValuableSymbols_GetList();
    if (std::ranges::find(best, symbol) != best.end())
        return Worth::high;
    const std::vector<SymbolKind>& byValue = GameplayData::SymbolsValueList_Get();
    const auto place = std::ranges::find(byValue, symbol);
    if (place == byValue.end())
        return Worth::medium;
    // With seven symbols listed, places 0 to 2 are high, 3 and 4 medium, 5 and 6 low. In a list of
    // four, place 2 is high although it is also among the last two, because this test comes first.
    if (place - byValue.begin() < 3)
        return Worth::high;
    return byValue.end() - place <= 2 ? Worth::low : Worth::medium;
}

/// 0 for a pair, then nice, great, fantastic and jackpot; nothing for what is no pattern.
std::optional<int> GrandeurOf(PatternKind kind) {
    using enum PatternKind;
    switch (kind) {
    case horizontal2:
    case vertical2:
    case diagonal2: return 0;
    case horizontal3:
    case horizontal4:
    case vertical3:
    case diagonal3: return 1;
    case horizontal5:
    case pyramid:
    case pyramidInverted: return 2;
    case triangle:
    case triangleInverted:
    case snakeUpDown:
    case snakeDownUp:
    case eye: return 3;
    case jackpot: return 4;
    default: return std::nullopt;
    }
}

} // namespace

int SlotMachineScript::GetPatternsCount() {
    return instance ? static_cast<int>(instance->patternSearch.Found().size()) : 0;
}

int SlotMachineScript::GetPatternsCount_BySymbol(SymbolKind kind) {
    if (!instance)
        return 0;
    return static_cast<int>(std::ranges::count(instance->patternSearch.Found(), kind, &PatternInfos::symbolKind));
}

BigInt SlotMachineScript::GetPatternValue(PatternKind patternKind, SymbolKind symbolKind) {
    if (patternKind == PatternKind::count || patternKind == PatternKind::undefined) {
        Log::Error("Cannot get pattern value. Pattern kind is {}.", patternKind);
        return -1;
    }
    if (symbolKind == SymbolKind::count || symbolKind == SymbolKind::undefined) {
        Log::Error("Cannot get pattern value. Symbol kind is {}.", symbolKind);
        return -1;
    }
    // The value may have a fraction, so it is taken in hundredths and divided only at the end. A
    // value of 1.5 becomes 150; with 3 coins and multipliers of 1 and 2 that makes 900 / 100 = 9.
    const BigInt hundredths = BigInt::FromDouble(GameplayData::Pattern_ValueOverall_Get(patternKind) * 100);
    return GameplayData::AllSymbolsMultiplierGet(true) * GameplayData::Symbol_CoinsOverallValue_Get(symbolKind) *
           GameplayData::AllPatternsMultiplierGet(true) * hundredths / 100;
}

SensationalLevel SlotMachineScript::GetPatternSensationalLevel(PatternKind patternKind, SymbolKind symbolKind) {
    if (symbolKind == SymbolKind::six)
        return SensationalLevel::noone;
    const Worth worth = WorthOf(symbolKind);
    const std::optional<int> grandeur = GrandeurOf(patternKind);
    if (!grandeur)
        Log::Info("SlotMachineScript.GetPatternSensationalLevel(): {} symbol pattern not handled: {}", worth,
                  patternKind);
    // A pair and an unhandled pattern both end here, but only the latter has been logged.
    if (grandeur.value_or(0) == 0)
        return SensationalLevel::noone;
    // Each worth starts its own block of lowJackpot levels, and the grandeur, now 1 to 4, is the
    // place within it. A low symbol adds nothing, a medium one adds one block and a high one two,
    // so SensationalLevel must keep that spacing.
    return static_cast<SensationalLevel>(ToInt(worth) * ToInt(SensationalLevel::lowJackpot) + *grandeur);
}
