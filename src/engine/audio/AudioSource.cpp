/*
 * Runs sounds by the engine's clock, so they last as long with speakers as without. Play marks a
 * source as starting; the next Audio::Update lets Drive take a voice for it and Advance clear the
 * mark. Each update first sets the listener and reverb, then drives the voices, then moves the
 * clocks on.
 */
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

// Voices belong to the old speakers, so they are dropped before the switch. Disabled sources are
// not in the registry, but OnDisable has already dropped theirs.
void Audio::Attach(Speakers* speakers) {
    for (AudioSource* source : Registry<AudioSource>::All())
        source->voice_.reset();
    attached = speakers;
}

void Audio::Update(float deltaTime) {
    if (attached) {
        attached->ReportFailures(); // Here, since the log belongs to the thread that runs the frames.
        const Vec3 listenerPosition = PlaceListener(*attached);
        ApplyReverb(*attached);
        for (AudioSource* source : Registry<AudioSource>::All())
            source->Drive(*attached, listenerPosition);
    }
    // A second loop after all driving, because Advance clears the mark that Drive needs to take a
    // voice.
    for (AudioSource* source : Registry<AudioSource>::All())
        source->Advance(deltaTime);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    state_ = State::Playing;
    // Kept apart from `clip`, which may be changed while the sound plays: length and voice go by
    // the clip that was started.
    startedClip_ = clip;
    time_ = 0;
    startsThisFrame_ = true;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    startsThisFrame_ = false;
    voice_.reset();
}

void AudioSource::Pause() {
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused)
        state_ = State::Playing;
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
    if (std::exchange(startsThisFrame_, false) || state_ != State::Playing)
        return;
    // At pitch 2, a delta of 0.02 moves 0.04 seconds into the clip. A negative pitch holds the
    // clock still.
    time_ += deltaTime * std::max(pitch, 0.0f);
    if (time_ < startedClip_->length)
        return;
    if (loop)
        time_ = 0;
    else
        state_ = State::Stopped; // The voice is left to finish, since the device runs a little behind.
}

void AudioSource::Drive(Speakers& speakers, Vec3 listenerPosition) {
    if (startsThisFrame_)
        voice_ = speakers.TakeVoice(*startedClip_);
    // Before the check for an end, since Complete may find that the sound's time has run out, and
    // the voice is then dropped at once.
    if (voice_ && voice_->IsWaiting())
        speakers.Complete(*voice_, time_);
    if (voice_ && voice_->HasEnded())
        voice_.reset();
    if (!voice_)
        return;
    voice_->Follow(*this, listenerPosition);
    // After Follow, because a new voice counts as paused and this call is what starts it, with its
    // volume and place already set.
    voice_->SetPaused(state_ == State::Paused);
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
