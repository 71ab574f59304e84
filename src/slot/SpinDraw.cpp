/*
 * Settles the whole result of a spin before a reel turns. Luck is gathered from the run and from
 * the machine's own gifts, the grid is filled at random, and luck then spreads one symbol over
 * some of the cells. The sixes are written last, so that nothing drawn earlier can cover them.
 */
#include "framework/ClassExtensions.h"
#include "framework/Util.h"
#include "run/GameplayData.h"
#include "slot/SlotTopScreen.h"
#include "slot/SpinRoutine.h"

namespace {

/// After this many spins without a reward the machine takes pity.
constexpr int kBadStreak = 4;
/// Far beyond any luck that matters, and well inside an int.
constexpr float kLuckBound = 1e9f;

} // namespace

void SpinRoutine::DrawGrid() {
    machine.topScreen->TopTextSet_666Or999_ChancesShow();
    GameplayData::SymbolsAvailable_GetAll(true);
    // Clamped as a float, because rounding a value outside the range of int would not be defined.
    const int baseLuck = RoundToInt(std::clamp(GameplayData::LuckGet(true, true), -kLuckBound, kLuckBound));
    _666Count = GameplayData::SixSixSix_GetSpinCount();
    const int luck = CastToInt(baseLuck + TakeLuck());
    GameplayData::ExtraLuck_TickDownAll();

    // The reels need the former grid as well, to roll from it to the new one.
    machine.linesOld = machine.lines;
    for (const Cell& cell : kAllCells)
        machine.lines[cell.y][cell.x] = GameplayData::Symbol_GetRandom_BasedOnSymbolChance();
    PlaceLuckySymbols(luck);
    PlaceSixes();
    machine._hasShown666 = SlotMachineScript::Has666();
}

/// The luck that the machine adds of its own accord, and whatever was forced on this spin.
int64_t SpinRoutine::TakeLuck() {
    const int spinN = GameplayData::SpinsDoneInARun_Get();
    int64_t gift = 0;
    if (spinN > 1)
        gift = GameplayData::DebtIndexGet() == 0 ? FirstDebtBonusLuck(spinN) : OccasionalBonusLuck(spinN);
    // Comes on top of the other gift: four spins without a reward add 5, five add 6.
    if (const int streak = GameplayData::SpinsWithoutReward_Get(); streak >= kBadStreak)
        gift += int64_t{streak} + 1;
    // Tested before the forced luck is added, so forced luck alone raises no sparks.
    if (gift > 0)
        SlotMachineScript::EffectPlay_LeverSparks();
    return gift + std::exchange(machine.forcedLuckNext, 0);
}

int SpinRoutine::FirstDebtBonusLuck(int spinN) {
    if (machine.initialLuckRndOffset < 0)
        machine.initialLuckRndOffset = Random::Range(0, 5);
    // The period grows by one every six spins. With an offset of 2, spin 5 gets a gift (8 % 4 is
    // 0), then spin 7 (10 % 5) and spin 15 (18 % 6).
    const int period = spinN / 6 + 4;
    return (int64_t{spinN} + machine.initialLuckRndOffset + 1) % period == 0 ? Util::Choose({4, 5, 6, 6, 7, 8}) : 0;
}

int SpinRoutine::OccasionalBonusLuck(int spinN) {
    // A negative value means that no gift is scheduled yet.
    if (machine.occasionalLuckSpinN < 0)
        machine.occasionalLuckSpinN = int64_t{spinN} + Random::Range(0, 5);
    if (spinN < machine.occasionalLuckSpinN)
        return 0;
    // Spin 21 divides by both 7 and 3, so it gets 7 to 9 plus 5 to 7. At debt index 3 the next
    // gift then falls on spin 28 to 31.
    int luck = spinN % 7 == 0 ? Util::Choose({7, 8, 9}) : 0;
    luck += spinN % 3 == 0 ? Util::Choose({5, 6, 7}) : Util::Choose({3, 4, 5});
    machine.occasionalLuckSpinN =
        int64_t{spinN} + Random::Range(0, 4) + std::max(0, CastToInt(GameplayData::DebtIndexGet())) + 4;
    return luck;
}

/// Each point of luck gives one more cell the same symbol. The number of draws does not depend on the luck.
void SpinRoutine::PlaceLuckySymbols(int luck) {
    std::array<Cell, kCellCount> _luckPositions = kAllCells;
    // A full shuffle, whatever the luck; the lucky cells are taken from its end, and none if luck
    // is negative.
    for (int i = 0; i < kCellCount; ++i)
        std::swap(_luckPositions[i], _luckPositions[Random::Range(i, kCellCount)]);
    const SymbolKind lucky = GameplayData::Symbol_GetRandom_BasedOnSymbolChance();
    for (const Cell& cell : std::span(_luckPositions).last(std::clamp(luck, 0, kCellCount)))
        machine.lines[cell.y][cell.x] = lucky;
}

void SpinRoutine::PlaceSixes() {
    const auto place = [this](Cell cell) { machine.lines[cell.y][cell.x] = SymbolKind::six; };
    // The check also guards the span below, which must not be asked for more cells than it has. A
    // count of 0 passes through and places nothing.
    if (_666Count < 0 || _666Count > 3)
        Log::Error("SlotMachineScript.SpinCoroutine() - _666Count is not 0, 1, 2 or 3! _666Count: {}", _666Count);
    else if (_666Count == 1)
        place(Util::Choose(kOmenCells));
    else
        std::ranges::for_each(std::span(kOmenCells).first(_666Count), place);
}
