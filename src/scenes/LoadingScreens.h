#pragma once

#include "scenes/Stage.h"

/// The notices and the call to action, which show only in the loading scene.
void BuildLoadingNotices(GameObject* canvas);

/// Everything that the loading scene shows.
void BuildLoadingScreens(Stage& stage);
