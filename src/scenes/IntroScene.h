#pragma once

#include "engine/render/Camera.h"

/// The panels of the intro, on a canvas of an interface camera.
void BuildIntro(engine::Camera* camera);
