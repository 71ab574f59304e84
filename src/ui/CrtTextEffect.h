#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// Makes the text on its object shimmer like an old screen, with a short blackout every two seconds.
class CrtTextEffect : public Component {
public:
    bool pausable = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Ref<Text> text;
    float waveTimer = 0, flickerTimer = 0;
};
