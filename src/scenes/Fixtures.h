#pragma once

#include "framework/Prelude.h"

#include <string_view>

/// The root of a model in "room/", such as "ATM". The first call in a scene loads it and
/// makes its `Collider_*Body` nodes solid.
GameObject* Fixture(std::string_view name);
