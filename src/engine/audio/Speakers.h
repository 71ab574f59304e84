#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

/// An open audio device. Only one exists at a time.
class Speakers {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The default device, or null after one log line when there is none.
    static std::unique_ptr<Speakers> Open();
    /// Speakers that sound only into `Render`.
    static std::unique_ptr<Speakers> OpenLoopback();
    ~Speakers();

    /// Mixes the next `frames` of loopback output, as left and right levels.
    std::vector<Vec2> Render(int frames);

    void PlaceListener(Vec3 position, Vec3 forward, Vec3 up);
    /// A level of 0 is no echo.
    void SetReverb(float level, float decaySeconds);
    /// A voice ready to play `clip`, or null when the device has none left.
    std::unique_ptr<Voice> TakeVoice(const AudioClip& clip);

private:
    struct Device;

    explicit Speakers(std::unique_ptr<Device> device);
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Device> device_;
    std::map<const AudioClip*, unsigned> buffers_;
    unsigned reverbSlot_ = 0;
    unsigned reverbEffect_ = 0;
    float reverbLevel_ = 0;
    float reverbDecaySeconds_ = 0;
};

/// One sound coming out of the speakers, cut off when this is destroyed.
class Voice {
public:
    explicit Voice(unsigned name) : name_(name) {}
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Takes over the source's volume, pitch, looping and place.
    void Follow(const AudioSource& source, Vec3 listenerPosition);
    void SetPaused(bool paused);
    bool HasEnded() const;

private:
    unsigned name_;
    bool paused_ = true;
};

} // namespace engine
