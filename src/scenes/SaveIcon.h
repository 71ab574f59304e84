#pragma once

#include "framework/Prelude.h"

/// Adds the save icon's overlay under an object that outlives the scenes.
void BuildSaveIcon(GameObject* master);
