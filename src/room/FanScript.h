#pragma once

#include "framework/Prelude.h"

/// Keeps the fan's sound going.
class FanScript : public Component {
protected:
    void Update() override;
};
