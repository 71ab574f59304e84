/*
 * Pauses pooled sounds, builds the audio objects that a pool asks for when it has none free, and
 * steps volume fades.
 */
#include "framework/AudioCapsule.h"

#include "framework/Master.h"
#include "framework/Tick.h"

namespace Brivo {

void AudioCapsule::SetPaused(bool pause) {
    // A repeated request ends here, so the source hears only real changes.
    if (std::exchange(paused, pause) == pause)
        return;
    if (pause)
        myAudioSource->Pause();
    else
        myAudioSource->UnPause();
}

GameObject* CreateAudioObject() {
    GameObject* object = GameObject::Create("", Master::instance->audioHolderTr->gameObject);
    object->Add<AudioSource>();
    return object;
}

void VolumeFade::Step() {
    volumeFade = MoveTowards(volumeFade, volumeFadeTo, volumeFadeSpeed * Tick::TimeUnscaled());
}

} // namespace Brivo
