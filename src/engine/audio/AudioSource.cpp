#include "engine/audio/AudioSource.h"

#include "engine/audio/Speakers.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Speakers* attached = nullptr;

/// Where the ears are; at the origin without a listener.
Vec3 PlaceListener(Speakers& speakers) {
    const auto& listeners = Registry<AudioListener>::All();
    if (listeners.empty()) {
        speakers.PlaceListener(Vec3(0), kForward, kUp);
        return Vec3(0);
    }
    const Transform& ears = *listeners.front()->transform;
    speakers.PlaceListener(ears.Position(), ears.Forward(), ears.Up());
    return ears.Position();
}

void ApplyReverb(Speakers& speakers) {
    const auto& filters = Registry<AudioReverbFilter>::All();
    if (filters.empty())
        speakers.SetReverb(0, 0);
    else
        speakers.SetReverb(filters.front()->level, filters.front()->decaySeconds);
}

} // namespace

void Audio::Attach(Speakers* speakers) {
    for (AudioSource* source : Registry<AudioSource>::All())
        source->voice.reset();
    attached = speakers;
}

void Audio::Update(float deltaTime) {
    if (attached) {
        const Vec3 listenerPosition = PlaceListener(*attached);
        ApplyReverb(*attached);
        for (AudioSource* source : Registry<AudioSource>::All())
            source->Drive(*attached, listenerPosition);
    }
    for (AudioSource* source : Registry<AudioSource>::All())
        source->Advance(deltaTime);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    state = State::Playing;
    startedClip = clip;
    time = 0;
    startsThisFrame = true;
}

void AudioSource::Stop() {
    state = State::Stopped;
    startsThisFrame = false;
    voice.reset();
}

void AudioSource::Pause() {
    if (state == State::Playing)
        state = State::Paused;
}

void AudioSource::UnPause() {
    if (state == State::Paused)
        state = State::Playing;
}

void AudioSource::OnEnable() {
    Registry<AudioSource>::Add(this);
}

void AudioSource::OnDisable() {
    Stop();
    Registry<AudioSource>::Remove(this);
}

void AudioSource::Advance(float deltaTime) {
    // This frame's delta passed before the sound began.
    if (std::exchange(startsThisFrame, false) || state != State::Playing)
        return;
    time += deltaTime * std::max(pitch, 0.0f);
    if (time < startedClip->length)
        return;
    if (loop)
        time = 0;
    else
        state = State::Stopped; // The voice is left to finish, since the device runs a little behind.
}

void AudioSource::Drive(Speakers& speakers, Vec3 listenerPosition) {
    if (startsThisFrame)
        voice = speakers.TakeVoice(*startedClip);
    if (voice && voice->HasEnded())
        voice.reset();
    if (!voice)
        return;
    voice->Follow(*this, listenerPosition);
    voice->SetPaused(state == State::Paused);
}

void AudioListener::OnEnable() {
    Registry<AudioListener>::Add(this);
}

void AudioListener::OnDisable() {
    Registry<AudioListener>::Remove(this);
}

void AudioReverbFilter::OnEnable() {
    Registry<AudioReverbFilter>::Add(this);
}

void AudioReverbFilter::OnDisable() {
    Registry<AudioReverbFilter>::Remove(this);
}

} // namespace engine
