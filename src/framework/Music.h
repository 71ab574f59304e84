#pragma once

#include "framework/AudioCapsule.h"

namespace Brivo {

/// Plays looping tracks by name. They share one fade and one pitch.
class Music {
public:
    class MusicCapsule : public AudioCapsule {
    public:
        bool pausableByMusicSystem = true;
        /// Held by whoever started it.
        bool pausedLocally = false;

    private:
        friend class Music;

        void Step();
    };

    /// A track that is already playing goes on as it is. Null, after an error, for an unknown name.
    static MusicCapsule* Play(std::string_view musicName);
    static void Resume(MusicCapsule* capsule);
    static void StopAll();
    static bool IsPlaying(std::string_view clipName);

    /// Glides the fade to `val` at so much a second.
    static void SetVolumeFade(float val, float changeSpeed);
    static void SetVolumeFadeInstant(float val) { fade.volumeFade = fade.volumeFadeTo = val; }
    static float GetVolumeFade() { return fade.volumeFade; }

    /// The player's setting.
    static float Volume();

    /// The frame's step, called by the master.
    static void Routine();

    static inline float pitch = 1;
    static inline bool pausableByGame = true;

private:
    static void ApplyVolumeAndPitch(MusicCapsule& capsule);

    static inline CapsulePool<MusicCapsule> capsules;
    static inline VolumeFade fade;
};

} // namespace Brivo
