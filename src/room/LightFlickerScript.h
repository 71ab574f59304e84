#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace engine {
class Light;
class MeshRenderer;
} // namespace engine

/// Makes the light on its object breathe, and blink out now and then.
class LightFlickerScript : public Component {
public:
    /// Optional: the bulb, which takes one material or the other.
    Ref<MeshRenderer> lampMeshRenderer;
    MaterialPtr lampMaterial_On, lampMaterial_Off;
    /// Stays out for as long as the title shows.
    bool titleScreenTurnOff = false;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Blinks();

    Ref<Light> myLight;
    float waveTimer = 0;
    float flickerTimer = 0;
};
