#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace engine {

/// Each particle draws its own value between the two.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

/// What a particle system emits, written with designated initialisers. Lengths follow the object's scale.
struct ParticleSettings {
    /// Empty gives plain squares.
    std::string sprite = "ParticleSoft";
    bool additive = false;

    /// Seconds of emission; a looping system then starts over.
    float duration = 1;
    bool loop = false;
    /// Particles per second, and at once at the start of each cycle.
    float rate = 0;
    int burst = 0;

    /// Particles are born in a box of this size around the object.
    Vec3 area{0};
    /// They fly along this local direction, astray by up to `spread` degrees; 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    ParticleRange speed{1, 1};
    /// An acceleration along the world's axes.
    Vec3 gravity{0};
    /// The share of speed lost per second.
    float drag = 0;

    ParticleRange lifetime{1, 1};
    ParticleRange size{0.1f, 0.1f};
    /// The size at death, as a multiple of that at birth.
    float endSize = 1;
    /// Degrees per second; particles that spin also start at any angle.
    ParticleRange spin{0, 0};
    /// Above 0, a particle is drawn as a streak along the way it flies in this many seconds.
    float stretch = 0;
    /// Flips like a coin or a scrap of paper.
    bool tumble = false;

    /// Each particle takes one of these.
    std::vector<Color> colors{{1, 1, 1, 1}};
    /// The colour is multiplied more and more by this toward death.
    Color endTint{1, 1, 1, 1};
    /// The shares of a life spent appearing and fading.
    float fadeIn = 0;
    float fadeOut = 0.3f;

    int sortingOrder = 0;
};

/// Emits sprites that face the camera. Its random numbers are its own, so effects never change the course of a game.
class ParticleSystem : public Drawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    /// Moves every enabled system on; the frame loop calls it.
    static void UpdateAll(float deltaTime);

    /// Starts emitting, or goes on after a pause.
    void Play();
    /// Holds every particle where it is.
    void Pause() { paused_ = true; }
    /// Ends the emission; living particles finish their lives.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return IsAlive() && !paused_; }
    /// Whether it has particles or will emit more.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    std::optional<DrawOrder> OrderIn(const DrawView& view) override;
    void Draw(const DrawView& view, Batch& batch) override;

    ParticleSettings settings;
    /// Plays whenever it is enabled. Disabling it always removes its particles.
    bool playOnAwake = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float flipPhase = 0;
    };

    void Advance(float deltaTime);
    void AdvanceEmission(float deltaTime);
    void Emit(int count);
    float WorldScale() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float particlesOwed_ = 0;
    bool burstDue_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

} // namespace engine
