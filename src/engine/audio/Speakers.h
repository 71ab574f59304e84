#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace engine {

class SoundBank;

/// An open audio device. Only one exists at a time.
class Speakers {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The default device, or null after one log line when there is none. It starts decoding every clip at once, on a
    /// thread of its own.
    static std::unique_ptr<Speakers> Open();
    /// Speakers that sound only into `Render`. They decode a clip only once it is played or awaited.
    static std::unique_ptr<Speakers> OpenLoopback();
    ~Speakers();

    /// Waits until the clip is decoded, for a test that must hear it at once.
    void AwaitSound(const AudioClip& clip);
    /// While held, no clip is decoded: a test can play one that is not ready.
    void HoldDecoding(bool held);
    /// Logs a warning for each clip that could not be decoded since the last call: the game goes on without it.
    void ReportFailures();

    /// Mixes the next `frames` of loopback output, as left and right levels.
    std::vector<Vec2> Render(int frames);

    void PlaceListener(Vec3 position, Vec3 forward, Vec3 up);
    /// A level of 0 is no echo.
    void SetReverb(float level, float decaySeconds);
    /// A voice for `clip`, or null when the device has none left. Until the clip is decoded, it waits in silence.
    std::unique_ptr<Voice> TakeVoice(const AudioClip& clip);
    /// Gives a waiting voice its sound once that is decoded, starting `seconds` into the clip.
    void Complete(Voice& voice, float seconds);

private:
    struct Device;

    Speakers(std::unique_ptr<Device> device, bool decodeEveryClip);

    std::unique_ptr<Device> device_;
    std::unique_ptr<SoundBank> bank_;
    unsigned reverbSlot_ = 0;
    unsigned reverbEffect_ = 0;
    float reverbLevel_ = 0;
    float reverbDecaySeconds_ = 0;
};

/// One sound coming out of the speakers, cut off when this is destroyed.
class Voice {
public:
    /// Without a clip it has its sound already; with one it waits for that clip's.
    Voice(unsigned name, const AudioClip* waitingFor) : name_(name), waitingFor_(waitingFor) {}
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Takes over the source's volume, pitch, looping and place.
    void Follow(const AudioSource& source, Vec3 listenerPosition);
    void SetPaused(bool paused);
    /// A waiting voice has not ended, unless its time ran out before its sound came.
    bool HasEnded() const;
    bool IsWaiting() const { return waitingFor_ != nullptr; }

private:
    friend class Speakers;

    unsigned name_;
    const AudioClip* waitingFor_;
    bool paused_ = true;
    bool missed_ = false;
    bool looping_ = false;
};

} // namespace engine
