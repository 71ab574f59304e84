#pragma once

#include "framework/Prelude.h"

/// Flashes the screen white whenever Space is pressed.
class TestScript : public Component {
protected:
    void Update() override;
};
