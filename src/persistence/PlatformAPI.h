#pragma once

#include "framework/PlatformKind.h"
#include "framework/Prelude.h"
#include "persistence/AchievementData.h"

#include <memory>

namespace Brivo {

/// A store's or console's service. It keeps the achievements record in step with the service's own.
class PlatformAPI {
public:
    using ApiKind = Brivo::ApiKind;
    using AchievementDemo = Brivo::AchievementDemo;
    using AchievementState = Brivo::AchievementState;
    using AchievementData = Brivo::AchievementData;

    virtual ~PlatformAPI() = default;

    /// Starts the service, by default this edition's. It is ready on a later frame.
    static void Initialize(std::shared_ptr<PlatformAPI> service = nullptr);
    static bool IsInitialized() { return _initialized && !failedInitialization; }
    static bool InitializationFailed() { return failedInitialization; }

    virtual bool IsUsable() = 0;
    virtual bool SupportsOnlineAchievements() = 0;
    virtual Task<bool> AchievementIsUnlocked_Online(int enumIndex) = 0;
    virtual Task<bool> AchievementUnlock_Online(int enumIndex) = 0;

    static inline std::shared_ptr<PlatformAPI> instance;
    static inline AchievementData _achievementData;

protected:
    virtual Task<bool> _InitializationBeing() = 0;
    virtual Task<bool> _InitializationFinalize() = 0;

private:
    static Routine StartUp(std::shared_ptr<PlatformAPI> service);

    /// Runs until the program ends, and so keeps its service alive.
    static Routine _AchievementsUpdate(std::shared_ptr<PlatformAPI> service);
    Routine CompareWithOnline();
    Routine ReportNextAchievement();

    static inline bool _initialized = false;
    static inline bool failedInitialization = false;
    static inline bool _achievementsRequestSave = false;

    int _achOnlineCheckIterator = 0;
};

/// Running without any service.
class PlatformAPI_Noone : public PlatformAPI {
public:
    bool IsUsable() override { return IsInitialized(); }
    bool SupportsOnlineAchievements() override { return false; }
    Task<bool> AchievementIsUnlocked_Online(int /*enumIndex*/) override { co_return false; }
    Task<bool> AchievementUnlock_Online(int /*enumIndex*/) override { co_return false; }

protected:
    Task<bool> _InitializationBeing() override { co_return true; }
    Task<bool> _InitializationFinalize() override { co_return true; }
};

} // namespace Brivo
