#pragma once

#include "framework/Prelude.h"
#include "slot/PatternInfos.h"
#include "slot/PatternSearch.h"

#include <optional>
#include <string>
#include <vector>

namespace Brivo {
class BounceScript;
}
class ButtonVisualizerScript;
class CoinVisualizerScript;
class DiegeticMenuController;
class DiegeticMenuElement;
class SlotEffects;
class SlotReels;
class SlotScreen;
class SlotTopScreen;
class SymbolScript;

/// The slot machine: its state, its grid and the events that charms listen to. A spin is a SpinRoutine; what is seen
/// belongs to the reels, the screen, the top screen and the effects. Without a machine the static queries answer
/// false, 0 or off.
class SlotMachineScript : public Component {
public:
    enum class State { off, bootingUp, noMoreCoins, idle, spinning };
    using PatternInfos = ::PatternInfos;
    using SensationalLevel = ::SensationalLevel;
    using Event = engine::Event<>;
    using PatternEvent = engine::Event<const PatternInfos&>;

    static constexpr float BOUNCE_MINIMUM = 0.00175f;
    static constexpr float BOUNCE_REALLY_SMALL = 0.0035f;
    static constexpr float BOUNCE_SMALL = 0.0075f;
    static constexpr float BOUNCE_MEDIUM = 0.015f;
    static constexpr float BOUNCE_HIGH = 0.025f;

    static inline Ref<SlotMachineScript> instance;

    static State StateGet() { return instance ? instance->_state : State::off; }
    /// Refuses off and bootingUp, which are reached by TurnOff and TurnOn.
    static void StateSet(State state);
    static bool IsTurnedOn() { return StateGet() != State::off; }
    static bool IsSpinning() { return StateGet() == State::spinning; }
    static bool IsSpinningBeforeCoinsReward() { return instance && instance->_spinningBeforeCoinsReward; }

    static bool Has666();
    static bool Has999();
    /// Whether this spin drew a 666, whatever became of it since.
    static bool HasShown666() { return instance && instance->_hasShown666; }
    static bool HasShown999() { return instance && instance->_hasTransformedInto999; }
    static bool HasJackpot();
    static int SymbolsCount(SymbolKind kind);

    /// The patterns of the last search, repeats included.
    static int GetPatternsCount();
    static int GetPatternsCount_BySymbol(SymbolKind kind);
    /// What one such pattern pays now; -1 and an error for what is no pattern or no symbol.
    static BigInt GetPatternValue(PatternKind patternKind, SymbolKind symbolKind);
    static SensationalLevel GetPatternSensationalLevel(PatternKind patternKind, SymbolKind symbolKind);

    /// Adds to the payout of the spin under way.
    static void SpinExtraCoinsAdd(const BigInt& coins);

    /// Allowed only from the reels' stop until the pattern search. The grid changes at once, the reels a moment later.
    static void Symbol_ReplaceVisible(SymbolKind newKind, SymbolModifier modifier, int x, int y,
                                      bool pickRandomModifier);
    static void Symbol_ReplaceAllVisible(SymbolKind kind, SymbolModifier modifier, bool pickRandomModifier);
    static void Symbol_ReplaceAllVisibleSymbols(SymbolKind kindToReplace, SymbolKind newKind, SymbolModifier modifier,
                                                bool pickRandomModifier);
    /// Draws the three cells of a 666 again.
    static void RemoveVisible666();
    static bool IsReplacingSymbols();

    static void EffectPlay_LeverSparks();

    void TurnOn();
    /// Forced, it makes no sound and does not end the round.
    void TurnOff(bool forceTurnOff);
    /// Does nothing unless idle. The game master has already taken the spin off the count.
    void Spin();
    /// Abandons a spin without paying it.
    void StopSpin();

    void AutoSpinToggle();
    bool IsAutoSpinning() const { return autoSpin; }

    /// Luck for the next spin only.
    void ForceNextLuck_Set(int luck) { forcedLuckNext = luck; }
    void ForceNextLuck_Add(int luck) { forcedLuckNext += luck; }
    void ForceNextLuck_Reset() { forcedLuckNext = 0; }

    SymbolKind Symbol_GetAtPosition(int x, int y) const { return lines[y][x]; }
    SymbolScript* Symbol_GetInstanceAtPosition(int x, int y) const;

    void TopTextSet_RoundsOverMaxRounds();
    bool IsSpinWinTextPlaying() const;
    void SpinWinText_StopIfAny();

    Vec3 Audio3dPosition() const { return transform->Position() + audio3dOffset; }
    Vec3 Audio3dPositionLow() const { return transform->Position(); }
    /// Plays a sound from the cabinet.
    void PlaySound(std::string_view sound, float volume = 1, float pitch = 1) const;
    /// The same from its coin plate.
    void PlaySoundLow(std::string_view sound, float pitch = 1) const;

    // A round, in order. The game master raises the interest events.
    Event OnRoundBeing;
    Event OnRoundEnd;
    Event OnInterestEarn;
    Event OnInterestEarnPost;

    // A spin, in order. It goes on after each only when the charm animations that the handlers queued have played.
    Event OnSpinPreLuckApplication;
    /// The new grid is drawn, but not yet seen.
    Event OnSpinStart;
    /// The reels have stopped, and symbols may be replaced.
    Event OnScoreEvaluationBegin;
    PatternEvent OnPatternEvaluationStart;
    PatternEvent On666;
    PatternEvent On999;
    PatternEvent OnModifierScored;
    PatternEvent OnPatternEvaluationEnd;
    /// The grid is as it was scored, and nothing is paid yet.
    Event OnScoreEvaluationEnd;
    Event OnSpinEnd;

    Ref<SlotReels> reels;
    Ref<SlotScreen> screen;
    Ref<SlotTopScreen> topScreen;
    Ref<SlotEffects> effects;
    Ref<DiegeticMenuController> myMenuController;
    Ref<DiegeticMenuElement> leverMenuElement;
    Ref<ButtonVisualizerScript> leverButtonVisualizer;
    Ref<BounceScript> bounceScript;
    Vec3 audio3dOffset{0, 1, 0};

private:
    friend class SpinRoutine;

    static constexpr float AUTO_SPIN_DELAY = 0.5f;
    static constexpr float MAIN_MENU_INPUT_DELAY = 0.5f;
    static constexpr float FAILSAFE_RESET_TIMER_VALUE = 40;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsPlayable() const { return _state == State::idle || _state == State::spinning; }
    void UpdateMenuNavigation();
    void UpdateIdle();
    void UpdateTopText_BetCost();

    /// Waits a frame, and then for the animations that charms have queued.
    static Routine CharmAnimations();

    Routine BootUp();
    void Set_NoMoreSpins();
    Routine NoMoreSpins();
    void Stop_NoMoreSpins();

    Routine SpinFailsafe();
    void SpinFailsafeRestartTimer() { failSafeTimer = FAILSAFE_RESET_TIMER_VALUE; }

    State _state = State::off;
    SlotGrid lines{};
    SlotGrid linesOld{};
    PatternSearch patternSearch;

    BigInt spinExtraCoins;
    bool _legalToReplaceSymbols = false;
    bool _spinningBeforeCoinsReward = false;
    bool _hasShown666 = false;
    bool _hasTransformedInto999 = false;

    int forcedLuckNext = 0;
    /// The phase of the first deadline's luck cycle, and the next lucky spin of later ones; negative until needed.
    int initialLuckRndOffset = -1;
    int64_t occasionalLuckSpinN = -1;

    bool autoSpin = false;
    float autoSpinDelay = AUTO_SPIN_DELAY;
    float mainMenuInputDelay = MAIN_MENU_INPUT_DELAY;
    float failSafeTimer = FAILSAFE_RESET_TIMER_VALUE;
    std::optional<bool> menuControllerEnabled_Old;

    std::vector<Ref<CoinVisualizerScript>> coinsVisualizers;

    RoutineHandle bootUpRoutine;
    RoutineHandle spinRoutine;
    RoutineHandle failSafeRoutine;
    RoutineHandle noMoreSpinsRoutine;
};
