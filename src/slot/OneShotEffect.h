#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/Prelude.h"

/// Hides its object when the particles on and below it are spent, so that showing it plays them again.
class OneShotEffect : public Component {
private:
    void Awake() override {
        for (ParticleSystem* system : gameObject->GetAllInChildren<ParticleSystem>())
            systems.emplace_back(system);
    }
    void Update() override {
        if (std::ranges::none_of(systems, [](const ParticleSystem* system) { return system->IsAlive(); }))
            gameObject->SetActive(false);
    }

    std::vector<Ref<ParticleSystem>> systems;
};
