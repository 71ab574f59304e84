#pragma once

#include "slot/PatternShow.h"
#include "slot/SlotMachineScript.h"

/// One spin, from the pull of the lever to the payout. It lives in the frame of the machine's routine.
class SpinRoutine {
public:
    static Routine Run(SlotMachineScript& machine);

private:
    static constexpr float SPIN_ANIMATION_SPEED = 0.5f;
    static constexpr float SLOT_MACHINE_ANIM_SPEED_INCREMENT = 0.125f;
    static constexpr float MAX_ANIM_SPEED = 1.75f;

    explicit SpinRoutine(SlotMachineScript& owner) : machine(owner) {}

    Routine Play();
    void Begin();
    void End();

    // SpinDraw.cpp
    void DrawGrid();
    int64_t TakeLuck();
    int FirstDebtBonusLuck(int spinN);
    int OccasionalBonusLuck(int spinN);
    void PlaceLuckySymbols(int luck);
    void PlaceSixes();

    // SpinReels.cpp
    Routine RollReels();
    void PullLever();
    void AdvanceReel(int x);
    void ReelArrives(int x) const;

    // SpinScoring.cpp
    Routine FindPatterns();
    void RerollUnscoredCells();
    Routine ScorePatterns();
    Routine ScorePattern(PatternShow& show, const PatternInfos& pattern);
    void Pay();
    Routine ShowCoinPlate();

    SlotMachineScript& machine;
    int _666Count = 0;
    bool lastWheelIsSlow = false;
    /// The pace of the reels and of the scoring.
    float overTheGameSpeedMult = 1;
    /// The fastest that the reels may turn.
    float _666SpinAnimSpeedMult_CLAMPER = MAX_ANIM_SPEED;
    /// Whether each reel has been heard to stop.
    std::array<bool, MAX_COLUMNS> taTlakSoundPlayed{};
    /// From 0 to 1.
    std::array<float, MAX_COLUMNS> spinOffsetPerColumn{};
    BigInt coinsEarnedDuringIteration;
};
