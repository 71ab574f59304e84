/*
 * Plays each sound on a capsule taken from a pool and works out its volume, pauses and end frame
 * by frame. PlayDelayed sets up the capsule, and the other play calls build on it by changing what
 * it returns. Routine, once a frame, drops destroyed capsules, moves the shared fade, then steps
 * the rest and stops those whose Step answers true.
 */
#include "framework/Sound.h"

#include "framework/AssetMaster.h"
#include "framework/Tick.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

constexpr float kLevelBesideMusic = 0.75f;
constexpr float kLingerSeconds = 1;

} // namespace

Sound::SoundCapsule* Sound::PlayDelayed(std::string_view soundName, float delay, float vol, float pitch) {
    const AudioClip* clip = AssetMaster::GetSound(soundName);
    if (!clip)
        return nullptr;
    SoundCapsule* capsule = capsules.Take(clip);
    capsule->localVolume = vol;
    capsule->pausable = true;
    capsule->delayTimer = delay;
    // Counted down in Step only after any delay has run out; a 2 second clip gets 3 seconds.
    capsule->soundLife = clip->length + kLingerSeconds;
    capsule->ApplyVolume();
    // A capsule may come back from a 3D sound, so this is reset, as pausable is above.
    capsule->myAudioSource->spatial = false;
    capsule->myAudioSource->pitch = pitch;
    if (delay <= 0)
        capsule->myAudioSource->Play();
    return capsule;
}

Sound::SoundCapsule* Sound::Play(std::string_view soundName, float vol, float pitch) {
    return PlayDelayed(soundName, 0, vol, pitch);
}

Sound::SoundCapsule* Sound::Play3D(std::string_view soundName, Vec3 position, float distance3D, float vol, float pitch,
                                   AudioRolloff rollOffMode) {
    SoundCapsule* capsule = Play(soundName, vol, pitch);
    if (!capsule)
        return nullptr;
    AudioSource& source = *capsule->myAudioSource;
    source.spatial = true;
    source.spread = 180;
    source.rolloff = rollOffMode;
    source.minDistance = 0;
    source.maxDistance = distance3D;
    capsule->transform->SetPosition(position);
    return capsule;
}

Sound::SoundCapsule* Sound::Play_Unpausable(std::string_view soundName, float vol, float pitch) {
    return Unpausable(Play(soundName, vol, pitch));
}

Sound::SoundCapsule* Sound::Play3D_Unpausable(std::string_view soundName, Vec3 position, float distance3D, float vol,
                                              float pitch, AudioRolloff rollOffMode) {
    return Unpausable(Play3D(soundName, position, distance3D, vol, pitch, rollOffMode));
}

Sound::SoundCapsule* Sound::Unpausable(SoundCapsule* capsule) {
    if (capsule)
        capsule->pausable = false;
    return capsule;
}

void Sound::Stop(std::string_view clipName, bool stopAllSoundsWithSameName) {
    // Null when no sound matches, and then the comparison below stops nothing.
    const SoundCapsule* newest = Find(clipName);
    capsules.StopIf([&](const SoundCapsule& capsule) {
        return stopAllSoundsWithSameName ? capsule.Holds(clipName) : &capsule == newest;
    });
}

void Sound::StopAll() {
    capsules.StopIf([](const SoundCapsule&) { return true; });
}

Sound::SoundCapsule* Sound::Find(std::string_view clipName) {
    return capsules.Newest([clipName](const SoundCapsule& capsule) { return capsule.Holds(clipName); });
}

bool Sound::IsPlaying(std::string_view clipName) {
    return capsules.Newest([clipName](const SoundCapsule& c) { return c.IsHeard() && c.Holds(clipName); });
}

float Sound::Volume() {
    return Data::settings().volumeSound;
}

void Sound::Routine() {
    capsules.DropDestroyed();
    fade.Step();
    capsules.StopIf([](SoundCapsule& capsule) { return capsule.Step(); });
}

void Sound::SoundCapsule::StopRequest() {
    myAudioSource->Stop();
    paused = false;
    soundLife = 0;
}

void Sound::SoundCapsule::ApplyVolume() {
    // Recomputed in each Step, so settings and fade reach sounds already playing. With a local
    // volume of 1, sound setting 0.5, fade 1 and master 0.8 the result is 0.3.
    myAudioSource->volume =
        localVolume * Volume() * fade.volumeFade * kLevelBesideMusic * Data::settings().volumeMaster;
}

bool Sound::SoundCapsule::Step() {
    ApplyVolume();
    // Only one branch runs a frame: while the pause holds a sound here, neither its delay nor its
    // life runs down.
    if (Tick::Paused && pausableByGame && pausable) {
        SetPaused(true);
    } else if (paused && !Tick::Paused) {
        SetPaused(false);
    } else if (delayTimer > 0) {
        delayTimer -= Tick::Time();
        if (delayTimer <= 0)
            myAudioSource->Play();
    } else {
        soundLife -= Tick::Time();
    }
    // The life left keeps a silent sound that is still waiting for its delay; the playing test
    // keeps one that outlasts its life, such as a 2 second clip at pitch 0.5, which takes 4
    // seconds.
    return !myAudioSource->IsPlaying() && !paused && soundLife <= 0;
}

} // namespace Brivo
