#pragma once

#include "framework/Prelude.h"

#include <array>
#include <vector>

/// The developer's camera, which flies freely or along a track. It sits on the game camera's object and moves that;
/// while it is on, the rig and the player hold still. The console switches it on, and its own keys do the rest.
class CameraDebug : public Component {
public:
    enum class Mode { disabled, free, track0, track1, track2, track3 };

    /// Each entry is a value and, in `w`, the seconds it takes to get there from the one before.
    struct Track {
        std::vector<Vec4> positionsAndTime;
        std::vector<Vec4> rotationsAndTime;
    };

    static constexpr int PLAYER_INDEX = 0;
    static constexpr float SPEED_MULTIPLIER_VARIATION_SPEED = 0.5f;
    /// Degrees per second.
    static constexpr float MOUSE_CAMERA_MULTIPLIER = 90, GAMEPAD_CAMERA_MULTIPLIER = 90;

    static bool IsEnabled() { return instance && instance->mode != Mode::disabled; }
    /// A track starts from its beginning, and free flight from where the game camera is.
    static void SetMode(Mode mode);
    static void Close() { SetMode(Mode::disabled); }

    void ResetTrack() { positions = rotations = {}; }

    static inline Ref<CameraDebug> instance;

    Mode mode = Mode::disabled;
    std::array<Track, 4> tracks;
    /// For flying and for playing tracks.
    float speedMultiplier = 1;
    float freeMovementSpeed = 4;

protected:
    void Awake() override { instance = this; }
    void Update() override;

private:
    /// How far one list of a track has been played.
    struct Playhead {
        /// False once the last entry has been reached.
        bool Advance(const std::vector<Vec4>& entries, float seconds);

        size_t trackIndex = 0;
        /// From 0 at that entry to 1 at the next.
        float trackTimer = 0;
    };

    const Track& TrackOf(Mode trackMode) const { return tracks.at(ToInt(trackMode) - ToInt(Mode::track0)); }
    static void ReadModeKeys();
    void ReadSpeedKeys();
    void UpdateFree();
    Vec3 FlightDirection() const;
    void UpdateTrack();

    Playhead positions, rotations;
    Vec3 freePosition{0}, freeRotation{0};
};
