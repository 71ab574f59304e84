#pragma once

#include "slot/PatternInfos.h"

#include <span>
#include <string>

class SlotMachineScript;
class SymbolModifiers;

/// The celebration of one spin's patterns, which grows louder and faster from each to the next. It changes nothing in
/// the run.
class PatternShow {
public:
    /// The pooled effects of each worth of symbol, from a nice pattern up to a jackpot.
    using EffectRow = std::array<std::string_view, 4>;
    static constexpr EffectRow kLowEffects{"Effect Small Coin 1", "Effect Small Coin 2", "Effect Small Coin 3",
                                           "Effect Small Coin Jackpot"};
    static constexpr EffectRow kMediumEffects{"Effect Slot Stars 1", "Effect Slot Stars 2", "Effect Slot Stars 3",
                                              "Effect Slot Stars Jackpot"};
    static constexpr EffectRow kHighEffects{"Effect Coins 1", "Effect Coins 2", "Effect Coins 3",
                                            "Effect Coins Jackpot"};

    /// The patterns are in scoring order, and must outlive the show.
    PatternShow(SlotMachineScript& owner, std::span<const PatternInfos> scored, float speed);

    // For each pattern, in this order.
    void Next();
    /// Sounds and shakes.
    void Announce();
    /// Only for a 666 or a 999.
    void CoverScreen() const;
    /// Lights the pattern up under its score, and again under each modifier's bonus.
    Routine Play(const SymbolModifiers& modifiers);
    void Finish() const;

private:
    static constexpr int ANIMATION_REPEAT_TIMES_MODIFIER = 2;
    static constexpr int ANIMATION_REPEAT_TIMES_JACKPOT = 3;
    static constexpr int ANIMATION_REPEAT_TIMES_666 = 3;
    static constexpr int ANIMATION_REPEAT_TIMES_999 = 3;

    const PatternInfos& Current() const { return patterns[patternsTriggerCounter - 1]; }

    void PlayScoreSounds();
    void CelebrateJackpot() const;
    void ShakeTowardJackpot() const;
    void AnnounceSpecialShape() const;

    float AnimationMultiplier() const;
    std::string Amount() const;
    std::string ScoreText() const;
    std::string JackpotTitle() const;
    void BeginPass(std::string text) const;
    void SpawnEffects(Vec3 position) const;
    void SetOffSparks() const;
    /// The anticipation marks the last pass of a long chain that closes with a jackpot.
    Routine HoldPass(bool playLastPatternAnticipationSound) const;

    SlotMachineScript& machine;
    std::span<const PatternInfos> patterns;
    float overTheGameSpeedMult;
    bool hasJackpot;

    /// These count the current pattern too.
    int patternsTriggerCounter = 0;
    int jackpotsPerformed = 0;
    SensationalLevel sensationalLevel = SensationalLevel::noone;
    float scoredSoundPitch = 1;
    float againSoundPitch = 1;

    // The current pattern.
    bool is666 = false;
    bool is999 = false;
    bool isJackpot = false;
    bool isRepeatingPattern = false;
    bool isLastPattern = false;
    /// Passes still to play, a bonus adding one more.
    int repeatAnimationTimes = 0;
    float animationMultiplier = 1;
};
