#pragma once

#include "framework/Prelude.h"

/// The turning icon that reminds the player of a key not yet used. The demo edition never shows it.
class RewardUIScript : public Component {
public:
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }

    static inline Ref<RewardUIScript> instance;

    Ref<GameObject> holder, drawerKeyHolder, doorKeyHolder;

protected:
    void Awake() override { instance = this; }
    void Start() override { holder->SetActive(false); }
    void Update() override;

private:
    void ChooseIcon();
};
