#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace engine {
class Camera;
}

void BuildCallScreen(Camera* interfaceCamera);
void BuildToyPhoneScreen(Camera* interfaceCamera);

/// The white gold that a phone turns once the caller is a holy one.
MaterialPtr HolyLook(const Material& plain);
