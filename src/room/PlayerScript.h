#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace engine {
class RigidBody;
}
namespace Brivo {
struct PlayerExt;
}

/// The body that walks the room between rounds. The walking view follows it.
class PlayerScript : public Component {
public:
    /// The input player that the body read last.
    PlayerExt* MyPlayerExt() const { return _myPlayerExtChached; }
    PlayerExt* GetMyPlayerExt() const;
    void PlayerExtChacheIt() { _myPlayerExtChached = GetMyPlayerExt(); }

    /// The bodies of input players 0 to 3. The room has only the first.
    static inline Ref<PlayerScript> instanceP1, instanceP2, instanceP3, instanceP4;
    /// Every body, in the order made.
    static inline std::vector<Ref<PlayerScript>> list;

    int playerIndex = 0;

protected:
    void Awake() override;
    void Start() override { PlayerExtChacheIt(); }
    void Update() override;
    void OnDestroy() override;

private:
    /// Null for an index without a body of its own.
    Ref<PlayerScript>* Slot() const;
    void PlayFootsteps();

    PlayerExt* _myPlayerExtChached = nullptr;
    Ref<RigidBody> rb;
    float stepTimer = 0;
};
