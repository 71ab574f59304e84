/*
 * Runs the machine from one round to the next by moving _state and starting or stopping the
 * routine that belongs to it. TurnOn boots to idle, Spin hands over to SpinRoutine with a watchdog
 * beside it, and running out of spins leads through NoMoreSpins to TurnOff. Update drives the
 * screens and effects each frame and, while idle, watches for the menu button, the end of the
 * spins and auto spin. Routines wait on CharmAnimations after raising an event, so that what the
 * charms queued can play before the state moves on.
 */
#include "slot/SlotMachineScript.h"

#include "charms/PowerupTriggerAnimController.h"
#include "debug/ConsolePrompt.h"
#include "engine/touch/Touch.h"
#include "framework/BounceScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Level.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/CameraController.h"
#include "room/CoinVisualizerScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotEffects.h"
#include "slot/SlotReels.h"
#include "slot/SlotScreen.h"
#include "slot/SlotTopScreen.h"
#include "slot/SpinRoutine.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/MainMenuScript.h"
#include "ui/MemoScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

// Setting and removing the reason must use the same key, or navigation would stay disabled.
constexpr std::string_view MENU_DISABLED_REASON = "smd";
constexpr int kMostCoinsInserted = 10;
constexpr float kSoundReach = 10;
/// How long the watchdog's error stays readable before the restart.
constexpr float kRestartDelay = 5;

} // namespace

// Writes the state and nothing else: no routine is started or stopped and no event is raised.
void SlotMachineScript::StateSet(State state) {
    if (!instance)
        return;
    if (state == State::bootingUp)
        Log::Error("SlotMachineScript.StateSet() - Cannot set state to bootingUp. Use TurnOn() instead.");
    else if (state == State::off)
        Log::Error("SlotMachineScript.StateSet() - Cannot set state to off. Use TurnOff() instead.");
    else
        instance->_state = state;
}

void SlotMachineScript::SpinExtraCoinsAdd(const BigInt& coins) {
    if (instance)
        instance->spinExtraCoins += coins;
}

void SlotMachineScript::EffectPlay_LeverSparks() {
    if (instance)
        instance->effects->EffectPlay_LeverSparks();
}

void SlotMachineScript::TopTextSet_RoundsOverMaxRounds() {
    topScreen->TopTextSet_RoundsOverMaxRounds();
}

bool SlotMachineScript::IsSpinWinTextPlaying() const {
    return screen->IsSpinWinTextPlaying();
}

void SlotMachineScript::SpinWinText_StopIfAny() {
    screen->SpinWinText_StopIfAny();
}

void SlotMachineScript::PlaySound(std::string_view sound, float volume, float pitch) const {
    Sound::Play3D(sound, Audio3dPosition(), kSoundReach, volume, pitch);
}

void SlotMachineScript::PlaySoundLow(std::string_view sound, float pitch) const {
    Sound::Play3D(sound, Audio3dPositionLow(), kSoundReach, 1, pitch);
}

void SlotMachineScript::TurnOn() {
    if (IsTurnedOn())
        return;
    autoSpin = false;
    _state = State::bootingUp;
    GameplayData::RoundEarnedCoinsReset();
    topScreen->SetTopScreenText(Translation::Get("SLOT_TOP_SCREEN_LETS_GO_GAMBLING"));
    topScreen->onTopText_LoopsAround_Temp.Add(topScreen.Get(), &SlotTopScreen::TopTextSet_666Or999_ChancesShow);
    PlaySound("SoundSlotMachineStartupJingle");
    myMenuController->OpenMe();
    if (!bootUpRoutine.IsRunning())
        bootUpRoutine = StartRoutine(BootUp());
    // Handlers may queue charm animations here. BootUp waits for them before it goes idle, so no
    // spin can start under them.
    OnRoundBeing.Raise();
}

Routine SlotMachineScript::BootUp() {
    const int coins = std::min(CastToInt(GameplayMaster::SlotAnimationCoinsGet()), kMostCoinsInserted);
    // Up to 5 coins share 0.75 seconds, and 10 coins share 0.9, so more coins fall faster: 0.15
    // seconds apart for 5, 0.09 for 10. With no coins the loop is skipped, and with it the
    // division by their number.
    const float duration = static_cast<float>(std::max(coins - 5, 0)) / 5 * 0.15f + 0.75f;
    for (int i = 0; i < coins; ++i) {
        if (i > 0)
            co_await Seconds(duration / static_cast<float>(coins));
        effects->PlayInsertCoinAnimation(static_cast<float>(i) * 0.05f);
    }
    co_await CharmAnimations();
    _state = State::idle;
}

// Start forces this on a machine that is already off, so the steps up to the second return must
// also work when nothing is running.
void SlotMachineScript::TurnOff(bool forceTurnOff) {
    if (!IsTurnedOn() && !forceTurnOff)
        return;
    // The old state is kept because it decides below whether a round is really ending; a machine
    // still booting skips the luck reset, the sound and the message.
    const State oldState = std::exchange(_state, State::off);
    autoSpin = false;
    // Or it would bring the machine back to life.
    bootUpRoutine.Stop();
    StopSpin();
    Stop_NoMoreSpins();
    topScreen->TopTextSet_BetCost(true);
    if (forceTurnOff || oldState == State::bootingUp)
        return;

    GameplayData::ExtraLuck_ResetAll();
    PlaySound("SoundSlotMachineTurnOff");
    MemoScript::SetMessage(MemoScript::Message::roundsLeft, MemoScript::TIME_SHORT);
    myMenuController->Back();
}

void SlotMachineScript::Spin() {
    if (_state != State::idle)
        return;
    // Set before the routines start: it turns away a second Spin, and SpinFailsafe would end at
    // once if the machine were not yet spinning.
    _state = State::spinning;
    topScreen->TopTextSet_666Or999_ChancesShow();
    GameplayData::SpinsDoneInARun_Increment();
    GameplayMaster::SpinsDoneSinceStartup_Increment();
    SpinWinText_StopIfAny();
    bounceScript->SetBounceScale(BOUNCE_MEDIUM);
    myMenuController->HoveredElementSet(nullptr);
    leverMenuElement->RefreshHovering(false);

    spinRoutine = StartRoutine(SpinRoutine::Run(*this));
    // The watchdog of an earlier spin may still be running, and two would both count failSafeTimer
    // down.
    failSafeRoutine.Stop();
    failSafeRoutine = StartRoutine(SpinFailsafe());
    Controls::VibrationSet_PreferMax(0, 0.5f);
}

// Leaves _state as it is; TurnOff has already set it to off. The camera is moved only if a spin
// was really cut short while it stood at the coin plate, but the sound, score text and squares are
// cleared in either case.
void SlotMachineScript::StopSpin() {
    using Place = CameraController::PositionKind;
    if (spinRoutine.IsRunning()) {
        spinRoutine.Stop();
        if (CameraController::GetPositionKind() == Place::SlotCoinPlate_Fixed)
            CameraController::SetPosition(Place::Slot_Fixed, true, 1);
    }
    Sound::Stop("SoundSlotMachineRollingTick");
    screen->ScoreTextDestroy();
    reels->ScoreSquareEnableSetAll(false);
    failSafeRoutine.Stop();
}

// Allows 40 seconds, counted afresh whenever SpinFailsafeRestartTimer is called. If the spin ends
// first the routine just finishes; otherwise it reports the error, waits and restarts the level.
Routine SlotMachineScript::SpinFailsafe() {
    SpinFailsafeRestartTimer();
    while (IsSpinning() && failSafeTimer > 0) {
        failSafeTimer -= Tick::Time();
        co_await NextFrame();
    }
    if (!IsSpinning())
        co_return;

    const std::string error = "SPIN ERROR! Spin took too long! Restarting... (you'll keep the run data)";
    Log::Error("{}", error);
    if (PlatformMaster::PlatformIsComputer())
        ConsolePrompt::LogError(error);

    // A spin that is merely slow winds the timer up again, and stops this routine when it ends.
    failSafeTimer = kRestartDelay;
    while (failSafeTimer > 0) {
        // The cap keeps a rewound timer from waiting the full 40 seconds again: rewound with 2
        // seconds left, it goes on from 5. This loop no longer asks whether the machine is
        // spinning, so only stopping the routine prevents the restart.
        failSafeTimer = std::min(failSafeTimer, kRestartDelay) - Tick::Time();
        co_await NextFrame();
    }
    Level::Restart(true);
}

void SlotMachineScript::AutoSpinToggle() {
    if (!IsPlayable())
        return;
    autoSpin = !autoSpin;
    // Both are stopped first so that quick toggling does not pile the sounds up.
    Sound::Stop("SoundAutoToggleOn");
    Sound::Stop("SoundAutoToggleOff");
    Sound::Play(autoSpin ? "SoundAutoToggleOn" : "SoundAutoToggleOff");
    topScreen->AutoSpinTopTextSet(autoSpin);
}

void SlotMachineScript::Set_NoMoreSpins() {
    // Leaving idle at once keeps the next Update from coming here again.
    _state = State::noMoreCoins;
    Sound::Play("SoundSlotNoMoreCoins");
    Controls::VibrationSet_PreferMax(0, 0.25f);
    topScreen->SetTopScreenText(Translation::Get("SLOT_TOP_SCREEN_GAME_OVER"));
    screen->NoMoreSpinsShow();
    // Raised before NoMoreSpins starts, so the animations its handlers queue are waited for before
    // the machine turns off.
    OnRoundEnd.Raise();
    noMoreSpinsRoutine = StartRoutine(NoMoreSpins());
}

Routine SlotMachineScript::NoMoreSpins() {
    co_await screen->NoMoreSpinsFlicker();
    co_await CharmAnimations();
    // Must stay last: TurnOff calls Stop_NoMoreSpins, which stops this very routine.
    TurnOff(false);
}

void SlotMachineScript::Stop_NoMoreSpins() {
    noMoreSpinsRoutine.Stop();
    Sound::Stop("SoundSlotNoMoreCoins");
    screen->NoMoreSpinsHide();
}

Routine SlotMachineScript::CharmAnimations() {
    // Gives handlers of an event raised in this frame the time to queue their animations; without
    // it the check below could find none and go straight on.
    co_await NextFrame();
    co_await While(PowerupTriggerAnimController::HasAnimations);
}

void SlotMachineScript::Awake() {
    instance = this;
    for (CoinVisualizerScript* coin : gameObject->GetAllInChildren<CoinVisualizerScript>())
        coinsVisualizers.emplace_back(coin);
    Translation::OnLanguageChanged.Add(this, &SlotMachineScript::UpdateTopText_BetCost);
}

void SlotMachineScript::Start() {
    // Until the platform is ready the grid is not filled, and Update does nothing either.
    if (!PlatformMaster::IsInitialized())
        return;
    TurnOff(true);
    const std::vector<SymbolKind>& available = GameplayData::SymbolsAvailable_GetAll(true);
    for (const Cell& cell : kAllCells)
        lines[cell.y][cell.x] = Util::Choose(available);
    linesOld = lines;
    reels->Show(lines);
    SpinWinText_StopIfAny();
    effects->EffectsInitialization();
}

void SlotMachineScript::Update() {
    if (!Tick::IsGameRunning() || !PlatformMaster::IsInitialized())
        return;
    topScreen->TopTextUpdate();
    effects->Step();
    UpdateMenuNavigation();
    screen->Step(_state);
    if (_state == State::off && !ScreenMenuScript::IsEnabled())
        topScreen->TopTextSet_BetCost(false);
    if (_state == State::idle && !DialogueScript::IsEnabled())
        UpdateIdle();
}

void SlotMachineScript::UpdateMenuNavigation() {
    // Acts only when playability changes. The old value is empty at first and so equals neither
    // true nor false, which makes the first call always apply the current state.
    if (std::exchange(menuControllerEnabled_Old, IsPlayable()) == IsPlayable())
        return;
    if (IsPlayable())
        myMenuController->NavigationDisable_RemoveReason(MENU_DISABLED_REASON);
    else
        myMenuController->NavigationDisable_SetReason(MENU_DISABLED_REASON);
}

void SlotMachineScript::UpdateIdle() {
    mainMenuInputDelay -= Tick::Time();
    // The Esc that hangs up the toy phone must not open the pause menu too.
    if (MainMenuScript::IsEnabled() || ToyPhoneUIScript::IsEnabled())
        mainMenuInputDelay = MAIN_MENU_INPUT_DELAY;
    else if (mainMenuInputDelay <= 0 && Touch::ButtonDown("SettingsBtn") &&
             !CameraController::SlotMachineLookingAtSides())
        GameplayMaster::FCall_MenuDrawer_MainMenu_OpenTry();
    // Checked again because the button may have just opened the menu; no spin starts and no round
    // ends behind it.
    if (MainMenuScript::IsEnabled())
        return;

    if (GameplayData::SpinsLeftGet() <= 0)
        Set_NoMoreSpins();
    if (autoSpin) {
        // Counts only while idle, so it is the pause between the end of one spin and the next try.
        autoSpinDelay -= Tick::Time();
        if (autoSpinDelay <= 0) {
            autoSpinDelay = AUTO_SPIN_DELAY;
            GameplayMaster::FCall_SlotSpinTry(true);
        }
    }
}

void SlotMachineScript::UpdateTopText_BetCost() {
    if (_state == State::off)
        topScreen->TopTextSet_BetCost(false);
}
