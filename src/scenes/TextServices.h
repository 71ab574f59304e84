#pragma once

#include "framework/Prelude.h"

/// Adds the developer console and the font pairs under an object that outlives the scenes.
void BuildTextServices(GameObject* master);
