#pragma once

#include "framework/Prelude.h"

/// The developer's camera, which flies freely or along a track. While it is on, the rig and the player hold still.
class CameraDebug : public Component {
public:
    enum class Mode { disabled, free, track0, track1, track2, track3 };

    static bool IsEnabled() { return instance && instance->mode != Mode::disabled; }

    static inline Ref<CameraDebug> instance;

    Mode mode = Mode::disabled;
};
