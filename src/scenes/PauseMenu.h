#pragma once

#include "framework/Prelude.h"

/// The pause menu on a canvas, and the desk's drawer that opens it.
void BuildPauseMenu(GameObject* canvas);
