#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

#include <vector>

namespace Brivo {

/// What a playing sound and a playing music track have in common: a pooled object with one audio source.
class AudioCapsule : public Component {
public:
    bool Holds(std::string_view clipName) const { return myAudioSource->clip->name == clipName; }
    bool IsHeard() const { return !paused && myAudioSource->IsPlaying(); }
    void SetPaused(bool pause);

    Ref<AudioSource> myAudioSource;
    float localVolume = 1;
    /// Held by the game's pause.
    bool paused = false;
};

/// A new object with an audio source, under the master's audio holder.
GameObject* CreateAudioObject();

/// The live and the free capsules of one kind.
template <class Capsule>
class CapsulePool {
public:
    Capsule* Take(const AudioClip* clip) {
        if (free.empty()) {
            GameObject* object = CreateAudioObject();
            free.emplace_back(object->Add<Capsule>())->myAudioSource = object->Get<AudioSource>();
        }
        Capsule* capsule = playing.emplace_back(free.back());
        free.pop_back();
        capsule->gameObject->SetActive(true);
        capsule->gameObject->name = "SOUND: " + clip->name;
        capsule->myAudioSource->clip = clip;
        return capsule;
    }

    /// Stops, newest first, each live capsule for which `isDone` answers true.
    template <class Test>
    void StopIf(Test isDone) {
        for (auto i = std::ssize(playing) - 1; i >= 0; --i) {
            Capsule* capsule = playing[i];
            if (!isDone(*capsule))
                continue;
            capsule->myAudioSource->Stop();
            capsule->paused = false;
            capsule->gameObject->SetActive(false);
            free.emplace_back(capsule);
            playing.erase(playing.begin() + i);
        }
    }

    /// The oldest live capsule that passes the test, or null.
    template <class Test>
    Capsule* Oldest(Test test) const {
        const auto found = std::ranges::find_if(playing, [&](Capsule* c) { return c && test(*c); });
        return found != playing.end() ? found->Get() : nullptr;
    }

    /// The newest live capsule that passes the test, or null.
    template <class Test>
    Capsule* Newest(Test test) const {
        const auto found = std::find_if(playing.rbegin(), playing.rend(), [&](Capsule* c) { return c && test(*c); });
        return found != playing.rend() ? found->Get() : nullptr;
    }

    void DropDestroyed() {
        std::erase(playing, nullptr);
        std::erase(free, nullptr);
    }

    /// In the order they were started.
    const std::vector<Ref<Capsule>>& Playing() const { return playing; }

private:
    std::vector<Ref<Capsule>> playing, free;
};

/// A volume factor that glides to its target in unscaled time.
struct VolumeFade {
    void Step();

    float volumeFade = 1;
    float volumeFadeTo = 1;
    float volumeFadeSpeed = 1;
};

} // namespace Brivo
