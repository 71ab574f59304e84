#pragma once

#include "framework/Prelude.h"

/// The pile of magazines, whose top copy is gone while the player reads it.
class MagazinesHolderScript : public Component {
public:
    static inline Ref<MagazinesHolderScript> instance;

    Ref<GameObject> readableMagazine;

protected:
    void Awake() override { instance = this; }
    void Update() override;
};
