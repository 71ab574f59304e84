/*
 * Starts the platform service and keeps the stored achievements in step with the service's.
 * Startup publishes the instance, then runs the service's two initialization steps and, between
 * them, launches a separate routine for the achievements. Where the service supports it, that
 * routine first merges the online state into the shared record, then offers the service one
 * position per cycle. Successful reports raise a flag that the same cycle turns into a save.
 */
#include "persistence/PlatformAPI.h"

#include "framework/PlatformMaster.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

constexpr float kMoment = 0.001f;
constexpr float kCycleSeconds = 0.1f;
constexpr int kUsabilityChecks = 5000;

} // namespace

void PlatformAPI::Initialize(std::shared_ptr<PlatformAPI> service) {
    if (_initialized)
        Log::Error("PlatformAPI already initialized!! Why are you calling it again?");
    else
        StartTask(StartUp(service ? std::move(service) : std::make_shared<PlatformAPI_Noone>()));
}

Routine PlatformAPI::StartUp(std::shared_ptr<PlatformAPI> service) {
    co_await Seconds(kMoment);
    Log::Info("Initializing PlatformAPI");
    instance = service;

    bool started = co_await service->_InitializationBeing();
    if (started) {
        // Started rather than awaited, since its cycle has no end and the finalizing step would
        // never be reached.
        StartTask(_AchievementsUpdate(service));
        started = co_await service->_InitializationFinalize();
    }
    if (!started) {
        failedInitialization = true;
        co_return;
    }
    _initialized = true;
    Log::Info("PlatformAPI Initialized");
}

Routine PlatformAPI::_AchievementsUpdate(std::shared_ptr<PlatformAPI> service) {
    Log::Info("Achievements update: waiting for game initialization");
    co_await Until(PlatformMaster::IsInitialized);
    if (service->SupportsOnlineAchievements())
        co_await service->CompareWithOnline();
    else
        Log::Info(
            "Achievements update: API doesn't support online functionalities. Skipping comparison with online achievements.");

    Log::Info("Achievements update: starting cycle");
    for (;;) {
        co_await Seconds(kCycleSeconds);
        if (service->SupportsOnlineAchievements() && service->IsUsable())
            co_await service->ReportNextAchievement();
        // The flag is cleared before the save starts, so a report that succeeds while the save
        // runs can ask for another.
        if (std::exchange(_achievementsRequestSave, false)) {
            Log::Info("Achievements update: saving data");
            StartTask(Data::SaveAchievements());
        }
    }
}

Routine PlatformAPI::CompareWithOnline() {
    Log::Info("Achievements update: comparing online achievements and disk data");
    for (int checks = 0; !IsUsable() && checks < kUsabilityChecks; ++checks)
        co_await Seconds(kMoment);
    if (!IsUsable()) {
        Log::Error("Achievements update: API is not usable after 5 seconds. Aborting initial check.");
        co_return;
    }

    bool someDataChanged = false;
    for (int i = 0; i < _achievementData.AchievementCountGet(); ++i) {
        const bool online = co_await AchievementIsUnlocked_Online(i);
        AchievementState& state = _achievementData.StateAt(i);
        // The second half catches an achievement already marked as online but missing locally,
        // which the first comparison alone would leave unsaved.
        someDataChanged |= state.unlockedOnline != online || (online && !state.unlocked);
        state.unlockedOnline = online;
        // Merging only adds unlocks. One held locally stays when the service answers false, and
        // its cleared online mark makes the cycle report it again.
        state.unlocked |= online;
        co_await Seconds(kMoment);
    }
    co_await Seconds(kMoment);
    if (someDataChanged)
        StartTask(Data::SaveAchievements());
}

Routine PlatformAPI::ReportNextAchievement() {
    const int position = _achOnlineCheckIterator;
    if (const AchievementState state = _achievementData.StateAt(position); state.unlocked && !state.unlockedOnline) {
        const bool reported = co_await AchievementUnlock_Online(position);
        if (reported)
            _achievementData.StateAt(position).unlockedOnline = _achievementsRequestSave = true;
    }
    // Advances after a failed report too, so one achievement cannot hold up the rest. With 20 of
    // them, a failed one comes round again 20 cycles later.
    _achOnlineCheckIterator = (position + 1) % _achievementData.AchievementCountGet();
}

} // namespace Brivo
