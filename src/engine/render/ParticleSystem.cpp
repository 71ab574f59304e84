/*
 * Simulates particles in the space of their object and draws them as quads that face the camera.
 * Each update first ages, moves and removes the living particles and then emits new ones, so a
 * newborn is first drawn where it was born. Emission runs in cycles, each with a burst at its
 * start and a steady rate after it. Size and colour are not stored but worked out from a
 * particle's age when it is drawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// One stream serves all particle systems.
RandomStream chance;

float Pick(ParticleRange range) {
    return chance.Range(range.min, range.max);
}

/// Evenly among the directions that are at most `spread` degrees away from the axis.
Vec3 DirectionAround(Vec3 axis, float spread) {
    // On a sphere, bands of equal height have equal area, so an even pick of the cosine is an even
    // pick of directions. A spread of 60 degrees picks from 0.5 to 1, one of 180 covers the whole
    // sphere.
    const float along = chance.Range(std::cos(spread * kDegToRad), 1.0f);
    // Rounding may push the difference just below 0, whose root would not be a number.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = chance.Range(0.0f, 2 * kPi);
    return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

} // namespace

void ParticleSystem::UpdateAll(float deltaTime) {
    for (ParticleSystem* system : Registry<ParticleSystem>::All())
        if (system->IsPlaying())
            system->Advance(deltaTime);
}

// A paused system only resumes, and one that is emitting carries on undisturbed. Otherwise a new
// cycle starts with its burst; particles still alive stay.
void ParticleSystem::Play() {
    if (std::exchange(paused_, false) || emitting_)
        return;
    emitting_ = true;
    burstDue_ = true;
    cycleTime_ = 0;
    particlesOwed_ = 0;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Registry<ParticleSystem>::Add(this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Registry<ParticleSystem>::Remove(this);
    // Without this reset, Play would return early after the next OnEnable and no new cycle would
    // begin.
    emitting_ = false;
    paused_ = false;
    Clear();
}

void ParticleSystem::Advance(float deltaTime) {
    // Gravity is given in world directions but velocities are in the object's space, so the
    // object's rotation is undone.
    const Vec3 gravity = glm::conjugate(transform->Rotation()) * settings.gravity;
    // The exponential makes drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float speedKept = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity + gravity * deltaTime) * speedKept;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    // For the survivors, age divided by lifetime stays below 1, which the size and the fades build
    // on.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_)
        AdvanceEmission(deltaTime);
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    if (std::exchange(burstDue_, false))
        Emit(settings.burst);
    // The fraction is carried over, so low rates work at high frame rates. With 2.5 particles due
    // per update, the first emits 2 and keeps 0.5, and the second emits 3.
    particlesOwed_ += settings.rate * deltaTime;
    const int count = static_cast<int>(particlesOwed_);
    particlesOwed_ -= static_cast<float>(count);
    Emit(count);

    cycleTime_ += deltaTime;
    if (cycleTime_ >= settings.duration) {
        cycleTime_ = 0;
        // A looping system bursts again at the next update. Otherwise emission stops, and the
        // living particles play out their time.
        burstDue_ = emitting_ = settings.loop;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = (Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * settings.area;
        particle.velocity = DirectionAround(settings.direction, settings.spread);
        particle.velocity *= Pick(settings.speed);
        if (!settings.colors.empty())
            particle.color = settings.colors[chance.Range(0, static_cast<int>(settings.colors.size()))];
        particle.lifetime = Pick(settings.lifetime);
        particle.size = Pick(settings.size);
        particle.spin = Pick(settings.spin) * kDegToRad;
        // Particles that do not spin stay upright; the others start at a random angle so that they
        // don't turn in step.
        particle.angle = particle.spin != 0 ? chance.Range(0.0f, 2 * kPi) : 0;
        particle.flipPhase = chance.Range(0.0f, 2 * kPi);
        particles_.push_back(particle);
    }
}

// Measured along the object's y axis alone, which stands for all axes.
float ParticleSystem::WorldScale() const {
    return glm::length(Vec3(transform->LocalToWorld()[1]));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // With a size of 2 and an end size of 0.5, a particle halfway through its life measures 2 *
    // 0.75 = 1.5.
    return particle.size * Lerp(1.0f, settings.endSize, particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * Lerp(Color::white, settings.endTint, life);
    // With a fade-in of 0.2, a particle at 0.1 of its life has half its alpha. A fade of 0 never
    // passes the comparison, so nothing is divided by 0.
    if (life < settings.fadeIn)
        color.a *= life / settings.fadeIn;
    if (1 - life < settings.fadeOut)
        color.a *= (1 - life) / settings.fadeOut;
    return color;
}

std::optional<DrawOrder> ParticleSystem::OrderIn(const DrawView& view) {
    if (particles_.empty() || !view.Shows(gameObject->layer))
        return std::nullopt;
    Bounds centers;
    for (const Particle& particle : particles_)
        centers.Add(particle.position);
    centers = centers.Transformed(transform->LocalToWorld());
    // The box holds only the centres, so it grows by the largest size and streak. The full size
    // rather than half leaves room for the corners of turned quads.
    const float reach =
        (settings.size.max * std::max(1.0f, settings.endSize) + settings.speed.max * settings.stretch) * WorldScale();
    if (!view.Sees({centers.min - reach, centers.max + reach}))
        return std::nullopt;
    return DrawOrder{settings.sortingOrder, centers.Center()};
}

void ParticleSystem::Draw(const DrawView& view, Batch& batch) {
    const SpritePtr sprite = settings.sprite.empty() ? Sprite::Create(Texture::White()) : Sprite::Find(settings.sprite);
    if (!sprite)
        return;
    const BatchStyle style{.texture = sprite->texture.get(), .additive = settings.additive};
    // Half the width and height of a particle of size 1. The longer side counts as 1, so a sprite
    // of 64 by 32 gives 0.5 by 0.25 at a scale of 1.
    const Vec2 shape = sprite->size / std::max(sprite->size.x, sprite->size.y) * (WorldScale() / 2);

    // The quads are laid out in the camera's space, where facing it is lying flat.
    const Mat4 worldToView = view.camera->ViewMatrix();
    const Mat4 toView = worldToView * transform->LocalToWorld();
    batch.transform = glm::inverse(worldToView);
    for (const Particle& particle : particles_) {
        Vec2 half = shape * SizeOf(particle);
        Vec2 up(-std::sin(particle.angle), std::cos(particle.angle));
        // The 0 as fourth component keeps the translation out of the velocity. A streak replaces
        // the particle's own angle; with no stretch, or when flying straight along the view, the
        // angle remains.
        if (const Vec2 streak = Vec2(toView * Vec4(particle.velocity, 0)) * settings.stretch; streak != Vec2(0)) {
            up = Normalized(streak);
            half.y += glm::length(streak) / 2;
        }
        // The cosine narrows the quad and then turns negative, which mirrors it, so the particle
        // seems to flip over like a card.
        if (settings.tumble)
            half.x *= std::cos(particle.flipPhase + particle.age * 9);

        const Vec3 center = toView * Vec4(particle.position, 1);
        // This is the up direction turned clockwise by a quarter: (0, 1) gives (1, 0).
        const Vec3 x = Vec3(up.y, -up.x, 0) * half.x;
        const Vec3 y = Vec3(up, 0) * half.y;
        const Color color = ColorOf(particle);
        batch.Quad(style, {{{center - x - y, sprite->uvMin, color},
                            {center + x - y, {sprite->uvMax.x, sprite->uvMin.y}, color},
                            {center + x + y, sprite->uvMax, color},
                            {center - x + y, {sprite->uvMin.x, sprite->uvMax.y}, color}}});
    }
}

} // namespace engine
