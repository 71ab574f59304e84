#pragma once

#include "framework/Prelude.h"

/// The input layer, its glyphs' overlay and the cursor, under an object that lasts as long as the program.
void BuildInput(GameObject* lasting);
