#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Speakers;
class Voice;

/// How a placed sound fades between its minimum and maximum distance.
enum class AudioRolloff { Logarithmic, Linear };

namespace Audio {
/// Makes `speakers` the ones that are heard. With null, sounds are silent and still last their length.
void Attach(Speakers* speakers);
/// Moves every sound on by a frame and tells the speakers what has changed.
void Update(float deltaTime);
} // namespace Audio

/// Plays one clip at a time. The fields may be changed while it plays. Disabling it stops it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false; ///< Heard from the object's place (3D) rather than evenly (2D).
    AudioRolloff rolloff = AudioRolloff::Linear;
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0; ///< The angle in degrees, up to 180, that the sound fills as seen from the listener.

    AudioSource();
    ~AudioSource() override;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Goes by the engine's clock, not the audio device's. A paused source is not playing.
    bool IsPlaying() const { return state_ == State::Playing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void Audio::Attach(Speakers*);
    friend void Audio::Update(float);

    enum class State { Stopped, Playing, Paused };

    void Advance(float deltaTime);
    void Drive(Speakers& speakers, Vec3 listenerPosition);

    State state_ = State::Stopped;
    const AudioClip* startedClip_ = nullptr;
    float time_ = 0; ///< Seconds into the clip.
    bool startsThisFrame_ = false;
    std::unique_ptr<Voice> voice_;
};

/// The ears: placed sounds are heard from the oldest enabled listener.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// While one is enabled, everything is heard in a room that echoes.
class AudioReverbFilter : public Component {
public:
    float decaySeconds = 1.3f;
    float level = 0.25f; ///< How loud the echo is, from 0 to 1.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
