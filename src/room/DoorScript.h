#pragma once

#include "framework/Prelude.h"

/// The way out alive, for the holder of the door key.
class DoorScript : public Component {
public:
    static bool IsInConditionToUnlock();
    /// Uses the key up and starts the ending. False, with nothing changed, without the key.
    static bool OpenTry();

    static inline Ref<DoorScript> instance;

    /// The stair behind the door, which only the ending sees.
    Ref<GameObject> passage;

protected:
    void Awake() override { instance = this; }
    void LateUpdate() override;
};
