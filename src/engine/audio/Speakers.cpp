/*
 * Plays sounds through OpenAL. Speakers holds the device, the bank of decoded clips and one reverb
 * slot that all voices send to. TakeVoice makes an OpenAL source for a sound, and its Voice waits
 * if the clip is not decoded yet; Complete, called again each frame, then gives it the buffer.
 * Follow copies the settings of the AudioSource, and SetPaused starts and halts the sound. OpenAL
 * calls act on the current context, which Device makes current and keeps until it is destroyed.
 */
#include "engine/audio/Speakers.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// OpenAL takes only pitches above 0. At a pitch of 0 the engine's clock stands still while the
// voice creeps on at a hundredth of its speed.
constexpr float kLowestPitch = 0.01f;
constexpr float kSmallestLogarithmicDistance = 0.5f; // From a distance of 0 that curve is silent everywhere.

/// OpenAL's space is right-handed.
Vec3 ToAl(Vec3 v) {
    // Turning z round changes the handedness: (1, 2, 3) becomes (1, 2, -3). Positions and
    // directions both need it.
    return {v.x, v.y, -v.z};
}

/// With standard error shut meanwhile, because every sound system that is tried and absent complains there at length.
ALCdevice* OpenDefaultDevice() {
    // The copy keeps the real standard error, to be put back below. The switch covers the whole
    // process, so what other threads write there meanwhile is lost.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

/// How long the sound in a buffer of ours lasts, which is less than its clip's length when the clip's file claims more.
float SecondsOf(unsigned buffer) {
    ALint bytes = 0;
    ALint frequency = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    alGetBufferi(buffer, AL_FREQUENCY, &frequency);
    constexpr ALint kBytesPerSample = 2; // Mono, 16 bits.
    // 88200 bytes at 44100 Hz are 44100 samples, so 1 second.
    return frequency > 0 ? static_cast<float>(bytes / kBytesPerSample) / static_cast<float>(frequency) : 0;
}

} // namespace

struct Speakers::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    /// Null when the device did not open or refuses the attributes.
    static std::unique_ptr<Device> Start(ALCdevice* handle, const ALCint* attributes) {
        if (!handle)
            return nullptr;
        auto device = std::make_unique<Device>();
        // Owned from here on, so that the destructor closes the device even when the context below
        // fails.
        device->handle = handle;
        device->context = alcCreateContext(handle, attributes);
        return device->context && alcMakeContextCurrent(device->context) ? std::move(device) : nullptr;
    }

    ~Device() {
        // A context must not be current when it is destroyed, and must be gone before its device
        // can be closed.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(handle);
    }
};

std::unique_ptr<Speakers> Speakers::Open() {
    auto device = Device::Start(OpenDefaultDevice(), nullptr);
    if (!device) {
        Log::Info("There is no audio device; the game will be silent.");
        return nullptr;
    }
    return std::unique_ptr<Speakers>(new Speakers(std::move(device), true));
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    // clang-format off
    constexpr ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, kLoopbackRate,
        0};
    // clang-format on
    auto device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<Speakers>(device ? new Speakers(std::move(device), false) : nullptr);
}

Speakers::Speakers(std::unique_ptr<Device> device, bool decodeEveryClip)
    : device_(std::move(device)), bank_(std::make_unique<SoundBank>(decodeEveryClip)) {
    // Without this, one distance model would hold for the whole context, and the one that Follow
    // sets for each voice would be ignored.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    alGenAuxiliaryEffectSlots(1, &reverbSlot_);
    alGenEffects(1, &reverbEffect_);
    alEffecti(reverbEffect_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
}

Speakers::~Speakers() {
    // This drops the voices first: OpenAL refuses to delete an effect slot or a buffer that a
    // source still uses.
    Audio::Attach(nullptr);
    alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
    alDeleteEffects(1, &reverbEffect_);
    bank_.reset(); // While the context is current.
}

void Speakers::AwaitSound(const AudioClip& clip) {
    bank_->Await(clip);
}

void Speakers::HoldDecoding(bool held) {
    bank_->Hold(held);
}

void Speakers::ReportFailures() {
    for (const SoundBank::Failure& failure : bank_->TakeFailures())
        Log::Warning("The sound {} cannot be played: {}", failure.name, failure.error);
}

std::vector<Vec2> Speakers::Render(int frames) {
    // The loopback format is stereo floats, so each frame fills one Vec2.
    std::vector<Vec2> output(frames);
    alcRenderSamplesSOFT(device_->handle, output.data(), frames);
    return output;
}

void Speakers::PlaceListener(Vec3 position, Vec3 forward, Vec3 up) {
    const Vec3 place = ToAl(position);
    const Vec3 orientation[] = {ToAl(forward), ToAl(up)};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

void Speakers::SetReverb(float level, float decaySeconds) {
    // This is called every frame, and mostly nothing has changed. The stored zeros match a slot
    // that has no effect yet.
    if (level == reverbLevel_ && decaySeconds == reverbDecaySeconds_)
        return;
    reverbLevel_ = level;
    reverbDecaySeconds_ = decaySeconds;
    alEffectf(reverbEffect_, AL_REVERB_GAIN, std::clamp(level, AL_REVERB_MIN_GAIN, AL_REVERB_MAX_GAIN));
    alEffectf(reverbEffect_, AL_REVERB_DECAY_TIME,
              std::clamp(decaySeconds, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME));
    // A slot copies the effect when it is attached, so it must be attached again after each change
    // to be heard.
    alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(level > 0 ? reverbEffect_ : 0));
}

std::unique_ptr<Voice> Speakers::TakeVoice(const AudioClip& clip) {
    ALuint name = 0;
    alGenSources(1, &name);
    // Devices have a limited number of sources. The AudioSource then plays on in silence by its
    // own clock.
    if (name == 0)
        return nullptr;
    const unsigned buffer = bank_->BufferOf(clip);
    if (buffer != 0)
        alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer));
    alSource3i(name, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverbSlot_), 0, AL_FILTER_NULL);
    // The echo fades with distance as the sound itself does, not by OpenAL's own model of a room.
    alSourcei(name, AL_AUXILIARY_SEND_FILTER_GAIN_AUTO, AL_FALSE);
    return std::make_unique<Voice>(name, buffer != 0 ? nullptr : &clip);
}

void Speakers::Complete(Voice& voice, float seconds) {
    const unsigned buffer = bank_->BufferOf(*voice.waitingFor_);
    // Also the case for a clip that failed to decode: its voice goes on waiting, silently.
    if (buffer == 0)
        return;
    const float length = std::min(std::exchange(voice.waitingFor_, nullptr)->length, SecondsOf(buffer));
    // The sound keeps to the engine's clock, which went on while it was decoded.
    const float offset = voice.looping_ && length > 0 ? std::fmod(seconds, length) : seconds;
    if (offset >= length) {
        voice.missed_ = true;
        return;
    }
    alSourcei(voice.name_, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playing, since a source that is not playing takes up its offset at the next play.
    // That also serves a paused voice, which SetPaused starts later.
    alSourcef(voice.name_, AL_SEC_OFFSET, offset);
    if (!voice.paused_)
        alSourcePlay(voice.name_);
}

Voice::~Voice() {
    alDeleteSources(1, &name_);
}

void Voice::Follow(const AudioSource& source, Vec3 listenerPosition) {
    alSourcef(name_, AL_GAIN, std::max(source.volume, 0.0f));
    alSourcef(name_, AL_PITCH, std::max(source.pitch, kLowestPitch));
    alSourcei(name_, AL_LOOPING, source.loop);
    looping_ = source.loop;
    // Mono sounds are placed in space by default; turning that off makes them heard evenly.
    alSourcei(name_, AL_SOURCE_SPATIALIZE_SOFT, source.spatial);
    if (!source.spatial)
        return;

    const Vec3 position = source.transform->Position();
    const Vec3 place = ToAl(position);
    alSource3f(name_, AL_POSITION, place.x, place.y, place.z);
    const float halfAngle = glm::radians(std::clamp(source.spread, 0.0f, 180.0f) / 2);
    // A ball at distance d that fills a half angle a has the radius d * sin(a). At distance 10, a
    // spread of 60 gives 5; at 180 the ball reaches the listener.
    alSourcef(name_, AL_SOURCE_RADIUS, glm::distance(position, listenerPosition) * std::sin(halfAngle));

    const bool linear = source.rolloff == AudioRolloff::Linear;
    // With a minimum of 1, the logarithmic curve gives a quarter of the volume at distance 4. It
    // stops fading at the maximum, where the linear one reaches silence.
    alSourcei(name_, AL_DISTANCE_MODEL, linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    alSourcef(name_, AL_REFERENCE_DISTANCE, std::max(source.minDistance, linear ? 0 : kSmallestLogarithmicDistance));
    alSourcef(name_, AL_MAX_DISTANCE, source.maxDistance);
    // The default of 0 would leave the echo equally loud at every distance.
    alSourcef(name_, AL_ROOM_ROLLOFF_FACTOR, 1);
}

void Voice::SetPaused(bool pause) {
    if (pause == paused_)
        return;
    paused_ = pause;
    // A waiting voice only notes the wish, and Complete acts on it when the sound comes. A missed
    // one has nothing to play.
    if (IsWaiting() || missed_)
        return;
    if (pause)
        alSourcePause(name_);
    else if (!HasEnded()) // Playing a voice that has ended would start it over.
        alSourcePlay(name_);
}

bool Voice::HasEnded() const {
    if (missed_)
        return true;
    if (IsWaiting())
        return false;
    // A source that has never been played is in its initial state, not stopped, so a new voice
    // does not count as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(name_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace engine
