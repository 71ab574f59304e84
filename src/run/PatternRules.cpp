// What a pattern is worth.

#include "charms/PowerupScript.h"
#include "framework/Master.h"
#include "run/ExchangeSort.h"
#include "run/GameplayData.h"

const std::vector<PatternKind>& GameplayData::PatternsAvailable_GetAll() {
    // The result is a reference, so the empty list for the case without a run has to outlive the
    // call.
    static const std::vector<PatternKind> none;
    return Instance() ? Instance()->patternsAvailable : none;
}

void GameplayData::PatternsAvailable_OrderByValue(bool keepJackpotAsLast) {
    if (!Instance())
        return;
    std::vector<PatternKind>& available = Instance()->patternsAvailable;
    std::vector<double> values;
    ExchangeSort(available, values, Pattern_Value_GetBasic, std::less());

    const auto jackpot = std::ranges::find(available, PatternKind::jackpot);
    // Moves the patterns behind the jackpot one place forward, keeping their order, and puts the
    // jackpot at the end.
    if (keepJackpotAsLast && jackpot != available.end())
        std::rotate(jackpot, jackpot + 1, available.end());
}

double GameplayData::Pattern_Value_GetBasic(PatternKind kind) {
    using enum PatternKind;
    switch (kind) {
    case horizontal2:
    case vertical2:
    case diagonal2: return 0.5;
    case horizontal3:
    case vertical3:
    case diagonal3: return 1;
    case horizontal4: return 2;
    case horizontal5: return 3;
    case pyramid:
    case pyramidInverted: return 4;
    case triangle:
    case triangleInverted:
    case snakeUpDown:
    case snakeDownUp: return 7;
    case eye: return 8;
    // The jackpot counts 10 when the patterns inside it score as well, and 20 when it stands
    // alone. Without a Master it is taken as 10.
    case jackpot: return !Master::instance || Master::instance->SCORE_PATTERNS_INSIDE_JACKPOT ? 10 : 20;
    default: Log::Error("Cannot get pattern value. Pattern kind is not recognized."); return 0;
    }
}

double GameplayData::Pattern_ValueExtra_Get(PatternKind kind) {
    const PatternData* data = _PatternDataFind(kind);
    return data ? data->extraValue : 0;
}

void GameplayData::Pattern_ValueExtra_Set(PatternKind kind, double value) {
    // A reduction stops at half the basic value: for horizontal3, worth 1, an extra of -0.8 is
    // stored as -0.5. There is no upper bound, and a kind without a record is ignored.
    if (PatternData* data = _PatternDataFind(kind))
        data->extraValue = std::max(value, -Pattern_Value_GetBasic(kind) / 2);
}

void GameplayData::Pattern_ValueExtra_Add(PatternKind kind, double value) {
    // Going through the setter applies its lower bound to the sum, not to the single change.
    Pattern_ValueExtra_Set(kind, Pattern_ValueExtra_Get(kind) + value);
}

double GameplayData::Pattern_ValueOverall_Get(PatternKind kind) {
    const double value = Pattern_Value_GetBasic(kind) + Pattern_ValueExtra_Get(kind);
    // The floor comes after the charm's factor. A horizontal2 with an extra of -0.25 is worth
    // 0.25, which a factor of 1 leaves to be raised to 0.5, while a factor of 3 gives 0.75.
    return std::max(value * PowerupScript::RorschachBonusMultiplierGet(), 0.5);
}

BigInt GameplayData::AllPatternsMultiplierGet(bool considerPowerups) {
    BigInt multiplier = Read(&R::allPatternsMultiplier, 1);
    if (considerPowerups && Instance()) {
        multiplier += PowerupScript::ModifiedPowerups_GetCount(PowerupModifier::patternMultiplier);
        multiplier += PowerupScript::Necronomicon_PatternsMultiplierGet();
        multiplier += PowerupScript::HoleCross_PatternMultiplier_BonusGet(true);
        multiplier += PowerupScript::BaphometBonus_PatternMultiplierGet(true);
    }
    // Whatever the stored value and bonuses add up to, the multiplier cannot wipe out or reverse a
    // win.
    return std::max(multiplier, BigInt(1));
}

void GameplayData::PatternsValueList_Order() {
    static std::vector<double> values;
    // Sorts a fresh copy, so patternsAvailable keeps its own order. The game master calls this
    // every frame, and the static buffer is reused between calls.
    _patternsOrderedByHighestValueToLowest = PatternsAvailable_GetAll();
    ExchangeSort(_patternsOrderedByHighestValueToLowest, values, Pattern_ValueOverall_Get, std::greater());
}
