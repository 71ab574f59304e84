/*
 * Turns the reels from the old grid to the one already drawn. RollReels fixes the speeds once,
 * then advances every reel each frame until the last has arrived. Each reel keeps its own
 * progress, and its arrival sets off a sound, a vibration and, for a six in the middle row, a red
 * flash.
 */
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "room/ButtonVisualizerScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/FlashScreenSlot.h"
#include "slot/SlotReels.h"
#include "slot/SlotTopScreen.h"
#include "slot/SpinRoutine.h"

namespace {

constexpr int kLastColumn = MAX_COLUMNS - 1;
/// The progress at which a reel is heard to stop; the rest is its rebound.
constexpr float kArrival = 0.95f;

/// What the first four reels can show that keeps the player waiting for the fifth.
constexpr std::array<std::string_view, MAX_LINES> kPromisingShapes[]{
    {"####", "....", "...."}, {"....", "####", "...."}, {"....", "....", "####"}, {"..#.", ".#.#", "#..."},
    {"#...", ".#.#", "..#."}, {"#.##", "#.#.", "###."}, {"###.", "#.#.", "#.##"}, {".###", "##.#", ".###"},
};

// A shape matches when its marked cells all hold one symbol, whichever that is; four bells along
// the top row match the first shape.
bool IsPromising(const SlotGrid& grid) {
    return std::ranges::any_of(kPromisingShapes, [&grid](const auto& rows) {
        std::optional<SymbolKind> symbol;
        for (const Cell& cell : kAllCells) {
            // The column is tested first, since the rows of a shape have only four characters and
            // the fifth index would run past them.
            if (cell.x == kLastColumn || rows[cell.y][cell.x] != '#')
                continue;
            const SymbolKind here = grid[cell.y][cell.x];
            // The first marked cell has no predecessor and is compared with itself.
            if (std::exchange(symbol, here).value_or(here) != here)
                return false;
        }
        return true;
    });
}

} // namespace

Routine SpinRoutine::RollReels() {
    PullLever();
    // The grid is final by now, so the suspense can be decided before anything moves.
    lastWheelIsSlow = IsPromising(machine.lines);
    machine.reels->Load(machine.lines, machine.linesOld, lastWheelIsSlow);

    const auto spinSinceStartupN = static_cast<float>(GameplayMaster::SpinsDoneSinceStartup_Get());
    // Starts at 1.5, is 1.625 after one spin and stays at 1.75 from the second on.
    overTheGameSpeedMult =
        std::min(std::max(spinSinceStartupN, 0.0f) * SLOT_MACHINE_ANIM_SPEED_INCREMENT + 1.5f, MAX_ANIM_SPEED);
    // Two sixes crawl as three do, so that the player cannot tell which is coming.
    _666SpinAnimSpeedMult_CLAMPER = _666Count < 2 ? MAX_ANIM_SPEED : 1;
    // With two sixes only the reels are held back; with three the scoring, which shares this pace,
    // slows down too.
    if (_666Count == 3)
        overTheGameSpeedMult = 1;
    taTlakSoundPlayed = {};

    // The last reel is the slowest, so once it is home the others are as well.
    while (spinOffsetPerColumn[kLastColumn] < 1) {
        for (int x = 0; x < MAX_COLUMNS; ++x)
            AdvanceReel(x);
        co_await NextFrame();
    }
    Sound::Stop("SoundSlotMachineRollingTick");
    Sound::Stop("SoundSlotMachineFanfare");
}

void SpinRoutine::PullLever() {
    machine.topScreen->TopTextSet_666Or999_ChancesShow();
    machine.leverButtonVisualizer->Press();
    Sound::Play("SoundSlotLever", 1, Random::Range(0.9f, 1.1f));
    machine.PlaySound("SoundSlotMachineRollingTick", 1, Random::Range(0.95f, 1.05f));
    // The volume sinks with the spins left: 0.75 from nine up, 0.45 at five, 0.075 at none.
    machine.PlaySound("SoundSlotMachineFanfare",
                      std::min((static_cast<float>(GameplayData::SpinsLeftGet()) + 1) * 0.075f, 0.75f));
}

void SpinRoutine::AdvanceReel(int x) {
    float& progress = spinOffsetPerColumn[x];
    const float pace = std::min(overTheGameSpeedMult, _666SpinAnimSpeedMult_CLAMPER);
    const float suspense = lastWheelIsSlow && x == kLastColumn ? 0.6666f : 1;
    // The reels start together and draw apart after 0.05. At pace 1.5 the first then gains 0.75 a
    // second and the last 0.45, or about 0.3 under suspense.
    const float stagger = progress <= 0.05f ? 1 : 1 - 0.1f * static_cast<float>(x);

    progress += pace * suspense * stagger * Tick::Time() * SPIN_ANIMATION_SPEED;
    // The flag makes this happen once for each reel, even when a long frame carries the progress
    // straight past 1.
    if (!taTlakSoundPlayed[x] && progress >= kArrival) {
        taTlakSoundPlayed[x] = true;
        ReelArrives(x);
    }
    progress = std::min(progress, 1.0f);
    machine.reels->Turn(x, progress);
}

void SpinRoutine::ReelArrives(int x) const {
    const float pitch = 1 + 0.05f * static_cast<float>(x);
    // Faster reels knock more softly: 0.75 at pace 1.5, full volume at pace 1.
    const float kaTlakVol = 1 - (overTheGameSpeedMult - 1) * 0.5f;
    Sound::Play("SoundSlotMachineTaTlak", kaTlakVol, pitch);
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_SLOT_KATLAK);
    if (machine.lines[1][x] == SymbolKind::six) {
        FlashScreenSlot::Flash(Color::red, 1, 4);
        Sound::Play("SoundSlotMachineSymbolShowUp_6", 1, pitch);
    }
}
