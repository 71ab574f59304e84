#pragma once

#include "framework/Prelude.h"
#include "run/GamePhase.h"

#include <string_view>

namespace engine {
class SpriteRenderer;
}
class DiegeticMenuElement;
namespace Brivo {
struct PlayerExt;
}

/// Leads a run from the title through its rounds to a death or to the door. The `FCall_` operations are what the
/// room's menu elements are bound to; they need a game master, while the queries answer a neutral value without one.
class GameplayMaster final : public Component {
public:
    using GamePhase = ::GamePhase;

    enum class IntroCutscenePhase { introDialogue, tutorial, finalization, done };
    enum class InterestsAndTicketsPhase {
        beforeInterestsAndDurizos,
        interestsAtAtm,
        durizoTickets,
        durizoTicketsWait,
        shakeTrapdoor_Optional,
        done,
    };
    enum class DeathStep { lookAtAtm, lookAtTrapdoor, startFalling, falling, done };
    enum class EndingWithoutDeath_Phase { begin, glow, stats, done };

    static constexpr int PLAYER_INDEX = 0;
    static constexpr std::string_view EXTRA_INFOS_FROM_INTRO_DIALOGUE = "From Intro Dialogue";
    static constexpr int DEATH_COUNTDOWN_RESET = 5;
    static constexpr float DEATH_DIALOGUES_SELF_CLOSE_TIME = 5;
    static constexpr float DEATH_DIALOGUES_SELF_CLOSE_TIME_SHORT = 3;

    static inline Ref<GameplayMaster> instance;

    static GamePhase GetGamePhase() { return instance ? instance->gamePhase : GamePhase::Undefined; }
    /// With `forceSame` the current phase is entered again.
    static void SetGamePhase(GamePhase phase, bool forceSame = false, std::string_view extraInfos = {});

    static bool IsIntroDialogueFinished() {
        return instance && instance->introCutscenePhase == IntroCutscenePhase::done;
    }
    static bool IsNewGame_AndIntroHasNotFinished() { return instance && instance->_isNewGame_AndIntroHasNotFinished; }

    static bool GameIsResetting() { return instance && instance->_dataResetFlag; }
    /// Makes the coming death delete the game slot, and forgets what the player has seen since the program started.
    static void GameDataReset_FlagIt();

    static bool HasDiedOnce() { return deathsNumSinceStartup > 0; }
    static int DeathsSinceStartup_GetNum() { return deathsNumSinceStartup; }
    static int SpinsDoneSinceStartup_Get() { return spinsDoneSinceStartup; }
    static void SpinsDoneSinceStartup_Increment() { ++spinsDoneSinceStartup; }

    /// The coins of the last bet, for the machine's animation of swallowing them.
    static BigInt SlotAnimationCoinsGet() { return instance->_slotAnimationCoins_AnimationOnly; }
    static void SlotAnimationCoinsSet(const BigInt& ammount) { instance->_slotAnimationCoins_AnimationOnly = ammount; }

    /// The coins and waiting interest cannot cover the debt, and no round is left; each only if asked about.
    static bool IsDeathCondition(bool considerCoins, bool considerRounds);
    static int DeathCountdownGet() { return instance ? instance->deathCountDown : DEATH_COUNTDOWN_RESET; }
    static bool DeathCountdownHasStarted() { return instance && instance->deathCountDownStarted; }
    /// Asks a running countdown to stop.
    static void DeathCountdownResetRequest();
    /// Starts the fall. False when a charm's last chance saved the run.
    static bool DieTry(DeathStep initialDeathStep, bool callLastChanceCallback);

    /// These mark a reminder as not needed: the player has deposited, or has equipped a charm.
    static void FailsafeOverDeposit_SetTriggered() { _failsafeTriggered_NeverDeposited = true; }
    static void FailsafeCharms_SetTriggered() { _failsafeTriggered_NeverEquippedACharm = true; }

    /// Opens the bet menu.
    static void FCall_SlotMachineTurnOnTry();
    static void FCall_SlotSpinTry(bool calledByAutoSpin);
    /// Starts the cutscene that ends a round.
    static void FCall_StopPlaying();
    /// Asks the host for an advert; the deposit follows when that is over.
    static void FCall_DepositTry();
    static void FCall_InterestsGetTry();
    static void FCall_BuyTry(int id);
    static void FCall_DrawerOpenTry(int id);
    static void FCall_DoorOpenTry();
    static void FCall_RewardBoxPickTry();
    static void FCall_EndingWithoutDeathSet();
    static void FCall_Terminal_Login();
    static void FCall_Terminal_Logout();
    static void FCall_Phone_Pickup();
    static void FCall_Phone_Hangup();
    static void FCall_ToyPhone_Pickup();
    static void FCAll_ToyPhone_Hangup();
    static void FCall_MagazineRead();
    static void FCall_MagazineClose();
    static void FCall_WcMenuOpen();
    static void FCall_MenuDrawer_MainMenu_OpenTry();
    static void FCall_MenuDrawer_MainMenu_CloseTry();
    /// The step from one deadline to the next.
    static void FCall_DebtNext(bool increaseRoundsAsWell, bool lastDemoDeadline);

    /// Raised when the countdown runs out. The run goes on if a handler lifts the death condition.
    Event<> onDeathLastChance;
    /// Raised when a debt is paid: before the tickets for the rounds left, and after the coin bonus.
    Event<> onDeadlineBonus;
    Event<> onDeadlineBonus_Late;

    /// Set when the very first charm is unlocked; the creditor remarks on it once the player is free.
    static inline bool unlockPowerupFirstTimeDialogueBooked = false;

    Ref<Transform> endingGlow;
    std::vector<Ref<SpriteRenderer>> endingGlowSprites;
    Ref<Transform> endingGlowTarget;
    Ref<Transform> endingGlowBegin;
    Ref<GameObject> endingParticles;
    Ref<GameObject> deathRoomParticles;

private:
    static constexpr float interestsAndTicketsTimerDelay = 0.5f;
    static constexpr float delayReset = 0.5f;
    static constexpr std::string_view kDeathAmbience = "SoundDeathApproachingAmbience";

    void Awake() override;
    void Start() override;
    void Update() override;
    int ExecutionOrder() const override;

    void BeginRun();
    void CountPlayTime();
    void RunPhase();
    void WatchGamepads();
    void EnterPhase(GamePhase phase, std::string_view extraInfos) const;

    /// Once the run is won, only its prize is left to take. Tells the player so, and answers whether it did.
    static bool ExplainIfRunIsWon();
    static bool RemindBeforeBetting();
    static void OpenBetMenu();
    static void _GotoGambling_Max();
    static void _GotoGambling_Mid();
    static void _GotoGambling_Free();
    static void _GotoGambling();
    static void _CancelSlotMachine();
    void PullLever();
    static void OnADDepositTryOver(const std::string& str);
    /// False when it is refused.
    static bool Deposit();

    void IntroPhaseBehaviour();
    void CutscenePhaseBehaviour();
    bool CutsceneIsHeld();
    void StepIntroCutscene();
    void FinishIntro();
    void StepRoundEnd();
    void GoToRoundEndStep(InterestsAndTicketsPhase step, float wait = 0);
    void ShowInterest();
    void WarnOfDeadline();

    void PreparationPhaseBehaviour();
    void UnlockableCountinuousChecks_Update();
    void StartCountdown();
    /// False once it has run out.
    bool RunCountdown();
    void CallOffCountdown();
    void _DeathCountdownReset(bool stopAmbience);

    void DeathPhaseBehaviour();
    void GoToDeathStep(DeathStep step, float wait = 0);
    void HitTheBottom();
    void RestartAfterDeath();
    void EndingWithoutDeathPhaseBehaviour();
    void GoToEndingStep(EndingWithoutDeath_Phase step, float wait = 0);
    void GrowEndingGlow();
    void FadeEndingGlow();
    static void ClosingGamePhaseBehaviour();

    // These outlive the scene: each reminder shows at most once while the program runs.
    static inline int spinsDoneSinceStartup = 0;
    static inline int deathsNumSinceStartup = 0;
    static inline bool _failsafeTriggered_OverDeposit = false;
    static inline bool _failsafeTriggered_NeverDeposited = false;
    static inline bool _failsafeTriggered_NeverEquippedACharm = false;

    Brivo::PlayerExt* player = nullptr; ///< Whose gamepads are watched; players last as long as the program.
    GamePhase gamePhase = GamePhase::Undefined;
    bool _isNewGame_AndIntroHasNotFinished = false;
    bool _dataResetFlag = false;
    double timePlayed_SecondsTimer = 0;
    int oldJoystickCount = -1;
    int joysticDisconnectionCount = -1; ///< The number of pads before one was lost; -1 when none is missed.
    int _unlockableContinuousCheck_MaxEquippablePowerups = 0;

    BigInt _slotAnimationCoins_AnimationOnly;
    bool dialogueJustInterruptedTurnOn = false;
    Ref<DiegeticMenuElement> leverButton; ///< Found on first need.
    Ref<GameObject> door;

    IntroCutscenePhase introCutscenePhase = IntroCutscenePhase::introDialogue;
    InterestsAndTicketsPhase interestsAndTicketsPhase = InterestsAndTicketsPhase::done;
    float interestsAndTicketsTimer = 0; ///< Falls on below zero, which is how long a step has waited for input.
    bool interestsAwarded = false;
    bool intAndTickets_ShakedTrapdoor = false;
    bool _1RoundLeftWarned = false;
    float delay = delayReset; ///< Until a cutscene with nothing left to show hands back to the player.

    int deathCountDown = DEATH_COUNTDOWN_RESET;
    float deathCountDownTimer = 0;
    bool deathCountDownStarted = false;
    bool deathCountDownResetRequest = false;
    DeathStep deathStep = DeathStep::lookAtAtm;
    float deathStepTimer = 0;
    bool deathSaved = false;

    EndingWithoutDeath_Phase endingWithoutDeath_Phase = EndingWithoutDeath_Phase::begin;
    float endingWithoutDeath_PhaseDelay = 0;
    float glowLerpTime = 0;
    Color endingGlowColor = Color::white;
};
