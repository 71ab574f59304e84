#pragma once

#include "framework/Prelude.h"

namespace engine {
class RigidBody;
}

/// The body that walks the room between rounds. The walking view follows it.
class PlayerScript : public Component {
public:
    static inline Ref<PlayerScript> instanceP1;

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayFootsteps();

    Ref<RigidBody> rb;
    float stepTimer = 0;
};
