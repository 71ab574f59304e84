#pragma once

#include "framework/PlatformKind.h"
#include "framework/Prelude.h"

#include <vector>

namespace Brivo {

enum class VerticalResolution;
enum class WidthAspectRatio;

/// Says what the platform can do, and runs the start-up: platform service, saved records, first scene change.
class PlatformMaster : public Component {
public:
    using PlatformKind = Brivo::PlatformKind;

    static PlatformKind PlatformKindGet();
    static bool PlatformIsComputer();
    static bool PlatformIsMobile();
    static bool PlatformIsConsole();
    static bool PlatformIsWeb();

    static bool PlatformSupports_FullscreenSwitching() { return PlatformIsComputer(); }
    static bool IsFullscreenSupported() { return PlatformIsComputer(); }
    static bool PlatformResolutionCanChange() { return PlatformIsComputer(); }
    static std::vector<VerticalResolution> PlatformSupportedVerticalResolutions();
    static std::vector<WidthAspectRatio> PlatformSupportedWidthAspectRatios();
    static int QualityDefaultGet();
    static bool EscButtonCanCloseTheGame();

    static void Initialize();
    static bool IsInitialized() { return initialized; }

    static inline Ref<PlatformMaster> instance;
    /// Set once the saved records are loaded. The room does nothing before.
    static inline bool initialized = false;

    Event<> onAwake, onInitializationBegin, onInitializationEnd, onUpdate;

protected:
    void Awake() override;
    void Update() override;

private:
    void InstantInitialization();
    Routine InitializationRoutine();
};

} // namespace Brivo
