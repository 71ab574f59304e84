#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Brivo {

/// On the root of a pooled particle effect: pauses with the game, and returns to the pool when its particles are spent.
class EffectScript : public Component {
public:
    /// Stops it and returns it to the pool. A looping effect ends no other way.
    void KillMe();

    bool pausable = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ForEachSystem(void (ParticleSystem::*action)());

    std::vector<Ref<ParticleSystem>> myParticleSystems;
    bool paused = false;
    bool dead = false;
};

} // namespace Brivo
