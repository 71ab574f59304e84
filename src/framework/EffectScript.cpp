/*
 * Starts, pauses and retires the particle systems found under its object. Awake gathers them once,
 * and each enabling from the pool plays them afresh. Each update passes on a change of pause and
 * then, unless held, ends the effect once no system is alive or looping.
 */
#include "framework/EffectScript.h"

#include "engine/render/ParticleSystem.h"
#include "framework/Pool.h"
#include "framework/Tick.h"

namespace Brivo {

void EffectScript::Awake() {
    const std::vector<ParticleSystem*> systems = gameObject->GetAllInChildren<ParticleSystem>();
    myParticleSystems.assign(systems.begin(), systems.end());
}

void EffectScript::OnEnable() {
    paused = dead = false;
    ForEachSystem(&ParticleSystem::Play);
}

void EffectScript::Update() {
    const bool hold = pausable && !Tick::IsGameRunning();
    // The exchange yields the old state while storing the new, so Pause or Play goes out only when
    // the hold changes.
    if (std::exchange(paused, hold) != hold)
        ForEachSystem(hold ? &ParticleSystem::Pause : &ParticleSystem::Play);

    const auto goesOn = [](const ParticleSystem* system) { return system->IsAlive() || system->settings.loop; };
    if (!hold && std::ranges::none_of(myParticleSystems, goesOn))
        KillMe();
}

void EffectScript::KillMe() {
    // Only the first call in a life reaches the pool; OnEnable clears the flag for the next one.
    if (std::exchange(dead, true))
        return;
    ForEachSystem(&ParticleSystem::Stop);
    Pool::Destroy(gameObject);
}

void EffectScript::ForEachSystem(void (ParticleSystem::*action)()) {
    for (ParticleSystem* system : myParticleSystems)
        (system->*action)();
}

} // namespace Brivo
