#pragma once

#include "engine/core/Record.h"

namespace Brivo {

/// Which layout the stored settings, control maps and game slot have.
struct VersionData {
    void Fields(engine::Archive& field) {
        field("settingsVersion", settingsVersion);
        field("controlsVersion", controlsVersion);
        field("gameVersion", gameVersion);
    }

    int settingsVersion = 2;
    int controlsVersion = 0;
    int gameVersion = 1;

    /// The current versions.
    static VersionData inst;

    // What start-up found in storage; the current versions when it found nothing.
    static int settingsVersion_LoadedBackup, controlsVersion_LoadedBackup, gameVersion_LoadedBackup;

    // A mismatch is handled once per launch.
    static inline bool settingsVersionFixed = false;
    static inline bool controlsVersionFixed = false;
};

inline VersionData VersionData::inst;
inline int VersionData::settingsVersion_LoadedBackup = VersionData{}.settingsVersion;
inline int VersionData::controlsVersion_LoadedBackup = VersionData{}.controlsVersion;
inline int VersionData::gameVersion_LoadedBackup = VersionData{}.gameVersion;

} // namespace Brivo
