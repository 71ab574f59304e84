#pragma once

#include "engine/render/Material.h"
#include "scenes/Cameras.h"

void BuildCallScreen(const SceneCameras& cameras);
void BuildToyPhoneScreen(const SceneCameras& cameras);

/// The white gold that a phone turns once the caller is a holy one.
MaterialPtr HolyLook(const Material& plain);
