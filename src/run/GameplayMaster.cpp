/*
 * Leads a run as a state machine: SetGamePhase moves the single game master from phase to phase,
 * and Update runs the behaviour of the current one every frame. Start first settles whether the
 * game is new or loaded and seeds the random numbers to match, then enters the intro, hands the
 * room's menus their run condition and initialises the room. Until Start has got that far the
 * phase stays Undefined, and Update does nothing. Beside the phases, Update keeps the play time,
 * the ordered value lists, the gamepad watch and the death particles up to date.
 */
#include "run/GameplayMaster.h"

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "charms/StoreCapsuleScript.h"
#include "charms/TerminalScript.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/Singleton.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "persistence/GameData.h"
#include "phone/AbilityScript.h"
#include "phone/PhoneAbilityUiScript.h"
#include "phone/PhoneScript.h"
#include "phone/PhoneUiButton.h"
#include "phone/PhoneUiScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/DrawersScript.h"
#include "room/MagazineUiScript.h"
#include "room/PosterScript.h"
#include "room/RewardBoxScript.h"
#include "room/WCScript.h"
#include "run/GameplayData.h"
#include "run/Staging.h"
#include "slot/FloppySlotScript.h"
#include "ui/DeadlineBonusScreen.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/GeneralUiScript.h"
#include "ui/LoadingScreenNotifications.h"
#include "ui/ScreenMenuScript.h"

using namespace Staging;

namespace {

// Start installs this in the diegetic menus as their OnCanRun test. Without a game master the
// phase reads as Undefined, so the answer is no. Within the three playable phases, anything that
// takes the player's attention, such as a dialogue, a phone or a key animation, still holds the
// menus back.
bool MenusCanRun() {
    const GamePhase phase = GameplayMaster::GetGamePhase();
    if (phase != GamePhase::preparation && phase != GamePhase::equipping && phase != GamePhase::gambling)
        return false;
    return !DialogueScript::IsEnabled() && !ScreenMenuScript::IsEnabled() &&
           !PowerupTriggerAnimController::HasAnimations() && !DrawersScript::IsKeyAnimationPlaying() &&
           !PhoneScript::IsOn() && !ToyPhoneUIScript::IsEnabled() && !MagazineUiScript::IsEnabled() &&
           !WCScript::IsPerformingAction();
}

/// The order matters: the store needs the charms, which need the drawers, and several of them draw random numbers.
void InitializeRoom(bool isNewGame) {
    PosterScript::Initialize();
    DrawersScript::Initialize();
    PowerupScript::InitializeAll(false, isNewGame);
    StoreCapsuleScript::InitializeAll(isNewGame, true);
    AbilityScript::InitializeAll(isNewGame);
    RewardBoxScript::Initialize();
    TerminalScript::Initialize();
    DeadlineBonusScreen::Initialize();
    PhoneUiButton::InitializeAll();
    PhoneAbilityUiScript::InitializeAll();
}

// Logs only; the phase change that called it goes ahead regardless. SetGamePhase passes the phase
// being left, EnterPhase an entered phase that has no camera move of its own.
void ReportIfUnhandled(GamePhase phase) {
    if (phase == GamePhase::tutorialObsolete || !IsMember(phase))
        Log::Error("GamePhase not handled: {}", phase);
}

} // namespace

void GameplayMaster::Awake() {
    if (!ClaimInstance(instance, this))
        Log::Error("GameplayMaster instance already exists");
}

// After the rest of the room, which its start-up initialises.
int GameplayMaster::ExecutionOrder() const {
    return RunsAt::gameMaster;
}

void GameplayMaster::Start() {
    // Returning here leaves player null and the phase Undefined. Update tests for both conditions
    // before it gets to WatchGamepads, which uses player unchecked.
    if (!PlatformMaster::initialized)
        return;

    player = Controls::GetPlayerByIndex(PLAYER_INDEX);
    // Read before BeginRun writes to the game data, and kept, because the room set-up and the
    // first save below depend on the same answer.
    const bool isNewGame = Data::game()->GameplayDataIsEmpty();
    if (isNewGame) {
        BeginRun();
    } else {
        Log::Info("<color=yellow>OLD game loaded!</color>");
        // A new run gets its seed in BeginRun, a loaded one here. Either way this must come before
        // InitializeRoom, whose random draws would otherwise not follow the run's seed.
        GameplayData::SeedApply();
    }

    SetGamePhase(GamePhase::intro);
    GeneralUiScript::ForceEnabled();
    for (DiegeticMenuController* menu : DiegeticMenuController::all)
        menu->OnCanRun = MenusCanRun;
    InitializeRoom(isNewGame);

    if (!isNewGame)
        FloppySlotScript::SixSixSixTextureUpdateToIgnoredCallsLevel(false);
    GeneralUiScript::CoinsTextForceUpdate();
    GeneralUiScript::TicketsTextForceUpdate();
    // Saved last, so that whatever the seeding and the room set-up wrote to the game data is
    // included.
    if (isNewGame)
        Save(SaveReason::newGame);
}

void GameplayMaster::BeginRun() {
    Log::Info("<color=green>NEW game started!</color>");
    _isNewGame_AndIntroHasNotFinished = true;
    // The saturating sum stays at the type's maximum instead of overflowing.
    Data::game()->runsDone = SaturatingAdd(Data::game()->runsDone, 1);
    GameplayData::SeedInit();
}

void GameplayMaster::Update() {
    if (!Tick::IsGameRunning() || !PlatformMaster::initialized || gamePhase == GamePhase::Undefined)
        return;

    CountPlayTime();
    // The lists are sorted again every frame, before RunPhase, so the phase behaviours find them
    // in an order that fits the current values.
    GameplayData::SymbolsValueList_Order();
    GameplayData::SymbolsChanceList_Order();
    GameplayData::PatternsValueList_Order();
    RunPhase();
    WatchGamepads();

    const bool deathIsNear = deathCountDownStarted || gamePhase == GamePhase::death;
    // SetActive is called only when the wanted state differs from the present one, not every
    // frame.
    if (deathRoomParticles->IsActiveSelf() != deathIsNear)
        deathRoomParticles->SetActive(deathIsNear);
}

void GameplayMaster::CountPlayTime() {
    using enum GamePhase;
    if (gamePhase == death || gamePhase == endingWithoutDeath || gamePhase == closingGame)
        return;
    timePlayed_SecondsTimer += Tick::Time();
    // At most one second is booked per frame and the rest is carried over. From 0.99, a frame of
    // 0.02 gives 1.01, which books a second and keeps 0.01. After a frame of 2.5 seconds, the
    // following frames book what is left.
    if (timePlayed_SecondsTimer >= 1) {
        timePlayed_SecondsTimer -= 1;
        GameplayData::Stats_PlayTime_AddSeconds(1);
    }
}

void GameplayMaster::RunPhase() {
    switch (gamePhase) {
    case GamePhase::intro: return IntroPhaseBehaviour();
    case GamePhase::cutscene: return CutscenePhaseBehaviour();
    case GamePhase::preparation: return PreparationPhaseBehaviour();
    case GamePhase::death: return DeathPhaseBehaviour();
    case GamePhase::endingWithoutDeath: return EndingWithoutDeathPhaseBehaviour();
    case GamePhase::closingGame: return ClosingGamePhaseBehaviour();
    default:
        // This relies on the order of the enum. Phases up to phone may go without a behaviour and
        // pass silently; one declared after phone needs a case above, or it logs an error every
        // frame.
        if (gamePhase > GamePhase::phone)
            Log::Error("GamePhase not handled: {}", gamePhase);
    }
}

void GameplayMaster::WatchGamepads() {
    const int count = static_cast<int>(player->rePlayer->Joysticks().size());
    // With two pads and one unplugged, this notes 2 as the number to get back to. If the count
    // returns to 2 before the message could be shown, the note is dropped and the player is told
    // nothing. The initial count of -1 keeps the first frame from looking like a loss.
    if (count < oldJoystickCount)
        joysticDisconnectionCount = oldJoystickCount;
    oldJoystickCount = count;
    if (count == joysticDisconnectionCount)
        joysticDisconnectionCount = -1;

    // The loss stays noted through other phases, dialogues and menus until the player is free to
    // read the message. Clearing the note first makes it show once per loss.
    if (joysticDisconnectionCount > 0 && gamePhase == GamePhase::preparation && !DialogueScript::IsEnabled() &&
        !ScreenMenuScript::IsEnabled() && !PhoneUiScript::IsEnabled()) {
        joysticDisconnectionCount = -1;
        DialogueScript::SetDialogue(false, "DIALOGUE_CONTROLLER_DISCONNECTED");
    }
}

void GameplayMaster::SetGamePhase(GamePhase phase, bool forceSame, std::string_view extraInfos) {
    if (!instance)
        return Log::Error("GameplayMaster instance is null");
    if (phase == instance->gamePhase && !forceSame)
        return;

    ReportIfUnhandled(instance->gamePhase);
    if (instance->gamePhase == GamePhase::gambling)
        GeneralUiScript::CoinsTextForceUpdate();
    // The old phase must still be set during this call, because EnterPhase chooses the camera's
    // pace by where the run comes from. Code called from there that asks for the phase also gets
    // the old one.
    instance->EnterPhase(phase, extraInfos);
    instance->gamePhase = phase;
}

void GameplayMaster::EnterPhase(GamePhase phase, std::string_view extraInfos) const {
    // Coming from gambling, or from a cutscene other than the intro dialogue, the camera sets off
    // with kFromRest. A change from the terminal, or from a cutscene with
    // EXTRA_INFOS_FROM_INTRO_DIALOGUE, uses kSteady.
    const bool wasHeldStill = gamePhase == GamePhase::gambling ||
                              (gamePhase == GamePhase::cutscene && extraInfos != EXTRA_INFOS_FROM_INTRO_DIALOGUE);
    switch (phase) {
    case GamePhase::intro: return GeneralUiScript::instance->FadeIntro();
    case GamePhase::preparation: return CameraTo(Place::Free, wasHeldStill ? kFromRest : kSteady);
    case GamePhase::gambling: return CameraTo(Place::Slot_Fixed);
    case GamePhase::closingGame: return CameraTo(Place::RoomTopView);
    default: return ReportIfUnhandled(phase);
    }
}

// Needs a game master. The counters and reminder flags are static and outlive the scene, so they
// have to be put back by hand; otherwise HasDiedOnce would stay true and reminders already shown
// would stay silent.
void GameplayMaster::GameDataReset_FlagIt() {
    instance->_dataResetFlag = true;
    spinsDoneSinceStartup = 0;
    deathsNumSinceStartup = 0;
    _failsafeTriggered_OverDeposit = false;
    _failsafeTriggered_NeverDeposited = false;
    _failsafeTriggered_NeverEquippedACharm = false;
    LoadingScreenNotifications::ClearNotifications();
}
