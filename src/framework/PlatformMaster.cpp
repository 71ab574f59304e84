/*
 * Brings the game up in a fixed order and answers questions about the platform from the kind that
 * Master reports. Initialize first does the immediate part, which hooks up the scene handlers,
 * then starts a routine that waits for the platform service, loads the saved records, sets the
 * initialized flag and only then changes scene. Exceptions caught while loading records are logged
 * and start-up goes on; a failed platform service ends the routine with the flag still false.
 */
#include "framework/PlatformMaster.h"

#include "debug/ConsolePrompt.h"
#include "framework/Level.h"
#include "framework/Master.h"
#include "framework/SceneMaster.h"
#include "framework/Singleton.h"
#include "persistence/Data.h"
#include "persistence/PlatformAPI.h"
#include "persistence/PlatformDataMaster.h"
#include "persistence/TwitchMaster.h"

namespace Brivo {
namespace {

constexpr float kPlatformServicePatience = 5;

bool PlatformIsOneOf(std::initializer_list<PlatformKind> kinds) {
    return std::ranges::find(kinds, Master::_PlatformKind()) != kinds.end();
}

Routine AwaitPlatformService() {
    try {
        PlatformAPI::Initialize();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): dropped on purpose, as said below.
        // A service that cannot even start is as good as a slow one: the wait below runs out and start-up goes on.
    }
    // A service that never reports ready costs about five seconds, after which this routine ends
    // normally; InitializationRoutine decides afterwards whether the service failed.
    for (float left = kPlatformServicePatience; !PlatformAPI::IsInitialized() && left > 0; left -= Clock::Delta())
        co_await NextFrame();
}

void ReportLoadFailure(const std::exception& error) {
    const std::string text = std::string("Error while loading data: Exception") + error.what();
    Log::Error(text);
    if (PlatformMaster::PlatformIsComputer())
        ConsolePrompt::LogError(text, "");
}

/// Applying the settings reaches into much of the game, and whatever fails there must not cost the saved run: the
/// game load that follows would be skipped, and the next save would write a new run over the player's.
Routine LoadSettingsAlone() {
    try {
        co_await Data::LoadSettingsAndApply();
    } catch (const std::exception& error) {
        ReportLoadFailure(error);
    }
}

Routine LoadRecords() {
    PlatformDataMaster::RemoveLeftovers();
    try {
        const bool versionsSaved = co_await Data::_VersionsLoadAndSave();
        if (!versionsSaved)
            Log::Warning("Error while saving the current game version data! ");
        // Neither of these two tasks is awaited, so only the game load below holds up the rest of
        // the start-up.
        StartTask(LoadSettingsAlone());
        StartTask(Data::LoadAchievements());
        co_await Data::LoadGame(0, false);
    } catch (const std::exception& error) {
        ReportLoadFailure(error);
    }
    // Stands outside the try so that it runs after a failed load as well.
    Data::EnsureGame();
}

} // namespace

PlatformKind PlatformMaster::PlatformKindGet() {
    return Master::_PlatformKind();
}

bool PlatformMaster::PlatformIsComputer() {
    using enum PlatformKind;
    return PlatformIsOneOf({PC, Linux, Mac});
}

bool PlatformMaster::PlatformIsMobile() {
    using enum PlatformKind;
    return PlatformIsOneOf({Android, iOS});
}

bool PlatformMaster::PlatformIsConsole() {
    using enum PlatformKind;
    return PlatformIsOneOf({NintendoSwitch, PS4, XboxOne, XboxSeries, PS5});
}

bool PlatformMaster::PlatformIsWeb() {
    return PlatformKindGet() == PlatformKind::WebGL;
}

std::vector<VerticalResolution> PlatformMaster::PlatformSupportedVerticalResolutions() {
    return {VerticalResolution::_native};
}

std::vector<WidthAspectRatio> PlatformMaster::PlatformSupportedWidthAspectRatios() {
    return {PlatformIsComputer() ? WidthAspectRatio::_extend : WidthAspectRatio::_16_9};
}

int PlatformMaster::QualityDefaultGet() {
    using enum PlatformKind;
    switch (PlatformKindGet()) {
    case PC:
    case Linux:
    case Mac:
    case PS4:
    case PS5:
    case XboxOne:
    case XboxSeries: return 2;
    case NintendoSwitch: return 0;
    // Takes in WebGL, Android and iOS, and the two values that name no platform, Count and
    // Undefined.
    default: return 1;
    }
}

bool PlatformMaster::EscButtonCanCloseTheGame() {
    return PlatformIsComputer() && Master::instance->ESCAPE_CAN_CLOSE_GAME;
}

void PlatformMaster::Awake() {
    // A second instance has its object destroyed by ClaimInstance and raises nothing.
    if (ClaimInstance(instance, this))
        onAwake.Raise();
}

void PlatformMaster::Update() {
    onUpdate.Raise();
}

void PlatformMaster::Initialize() {
    instance->InstantInitialization();
    instance->StartRoutine(instance->InitializationRoutine());
}

void PlatformMaster::InstantInitialization() {
    const PlatformKind kind = Master::_PlatformKind();
    if (kind == PlatformKind::Undefined) {
        Log::Error("Platform is undefined! Please set the platform in the Master inspector!");
        return;
    }
    Log::Info("Platfom: {}", kind);
    onInitializationBegin.Raise();
    // Subscribed here, before the routine starts, so that the handlers are in place when the flag
    // lets SceneMaster raise its first events.
    SceneMaster::Initialize();
}

Routine PlatformMaster::InitializationRoutine() {
    co_await NextFrame();
    co_await AwaitPlatformService();
    if (PlatformAPI::InitializationFailed()) {
        const std::string text = "Platform API initialization failed!";
        ConsolePrompt::LogError(text, "");
        Log::Error(text);
        co_return;
    }

    co_await LoadRecords();
    TwitchMaster::Initialize();
    // Has to come before the scene change: SceneMaster raises no level events while this is false.
    initialized = true;

    // A scene that woke before the flag was set raised no events, so it is restarted to wake again
    // with them; from the Loading scene the way leads to Intro instead.
    if (Level::CurrentSceneIndex() != Level::SceneIndex::Loading)
        Level::Restart(true);
    else
        Level::GoTo(Level::SceneIndex::Intro, false);
    onInitializationEnd.Raise();
    Log::Info("Game initialization finished!");
}

} // namespace Brivo
