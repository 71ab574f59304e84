#pragma once

#include "framework/AudioCapsule.h"

namespace Brivo {

/// Plays sound effects by name. Each play answers its capsule, or null, after an error, for an unknown name.
class Sound {
public:
    /// One playing sound. It is reused for another about a second after this one has ended.
    class SoundCapsule : public AudioCapsule {
    public:
        /// Silences it now; it goes back to the pool on the next frame.
        void StopRequest();

        bool pausable = true;

    private:
        friend class Sound;

        void ApplyVolume();
        /// Answers whether it has finished.
        bool Step();

        float delayTimer = 0;
        float soundLife = 0;
    };

    static SoundCapsule* Play(std::string_view soundName, float vol = 1, float pitch = 1);
    static SoundCapsule* Play_Unpausable(std::string_view soundName, float vol = 1, float pitch = 1);
    static SoundCapsule* PlayDelayed(std::string_view soundName, float delay, float vol = 1, float pitch = 1);

    /// Heard from a place in the room, up to `distance3D` away.
    static SoundCapsule* Play3D(std::string_view soundName, Vec3 position, float distance3D, float vol = 1,
                                float pitch = 1, AudioRolloff rollOffMode = AudioRolloff::Linear);
    static SoundCapsule* Play3D_Unpausable(std::string_view soundName, Vec3 position, float distance3D, float vol = 1,
                                           float pitch = 1, AudioRolloff rollOffMode = AudioRolloff::Linear);

    /// Stops the newest sound of that clip, or every one.
    static void Stop(std::string_view clipName, bool stopAllSoundsWithSameName = true);
    static void StopAll();

    /// The newest live sound of that clip, even a paused or delayed one; or null.
    static SoundCapsule* Find(std::string_view clipName);
    static bool IsPlaying(std::string_view clipName);

    /// The player's setting.
    static float Volume();

    /// The frame's step, called by the master.
    static void Routine();

    static inline bool pausableByGame = true;

private:
    static SoundCapsule* Unpausable(SoundCapsule* capsule);

    static inline CapsulePool<SoundCapsule> capsules;
    static inline VolumeFade fade;
};

} // namespace Brivo
