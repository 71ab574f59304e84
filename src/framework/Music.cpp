/*
 * Plays looping tracks from a pool of capsules, one audio source each. Play finds or takes a
 * capsule, and Routine then refreshes its volume, pitch and pause state on every update, so
 * changed settings and fades reach music that is already playing.
 */
#include "framework/Music.h"

#include "framework/AssetMaster.h"
#include "framework/Tick.h"
#include "persistence/Data.h"

namespace Brivo {

Music::MusicCapsule* Music::Play(std::string_view musicName) {
    const AudioClip* clip = AssetMaster::GetMusic(musicName);
    if (!clip)
        return nullptr;
    // A track already held is not restarted and keeps its local volume; it is only resumed if it
    // was paused locally.
    if (MusicCapsule* playing = capsules.Oldest([clip](const auto& c) { return c.myAudioSource->clip == clip; })) {
        if (playing->pausedLocally)
            Resume(playing);
        return playing;
    }

    MusicCapsule* capsule = capsules.Take(clip);
    capsule->localVolume = 1;
    capsule->pausableByMusicSystem = true;
    capsule->pausedLocally = false;
    ApplyVolumeAndPitch(*capsule);
    capsule->myAudioSource->loop = true;
    capsule->myAudioSource->Play();
    return capsule;
}

// If the capsule is also paused by Step, the source stays silent until Step lifts that pause.
void Music::Resume(MusicCapsule* capsule) {
    capsule->pausedLocally = false;
    if (!capsule->paused)
        capsule->myAudioSource->UnPause();
}

void Music::StopAll() {
    capsules.StopIf([](const MusicCapsule&) { return true; });
}

bool Music::IsPlaying(std::string_view clipName) {
    return capsules.Newest([clipName](const auto& c) { return c.IsHeard() && !c.pausedLocally && c.Holds(clipName); });
}

void Music::SetVolumeFade(float val, float changeSpeed) {
    // Only the target and speed are set here; Routine steps the fade.
    fade.volumeFadeTo = val;
    fade.volumeFadeSpeed = changeSpeed;
}

float Music::Volume() {
    return Data::settings().volumeMusic;
}

void Music::Routine() {
    // Goes first, so that the loop below does not step a destroyed capsule.
    capsules.DropDestroyed();
    fade.Step();
    for (MusicCapsule* capsule : capsules.Playing())
        capsule->Step();
}

void Music::ApplyVolumeAndPitch(MusicCapsule& capsule) {
    // The factors multiply: local 1, music 0.5, fade 0.5 and master 0.8 give 0.2.
    capsule.myAudioSource->volume = capsule.localVolume * Volume() * fade.volumeFade * Data::settings().volumeMaster;
    capsule.myAudioSource->pitch = pitch;
}

void Music::MusicCapsule::Step() {
    ApplyVolumeAndPitch(*this);
    // Both flags must allow the pause. A capsule that was paused locally is not woken when the
    // game resumes.
    if (Tick::Paused && pausableByGame && pausableByMusicSystem)
        SetPaused(true);
    else if (!Tick::Paused && !pausedLocally)
        SetPaused(false);
}

} // namespace Brivo
