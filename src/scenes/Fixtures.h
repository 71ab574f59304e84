#pragma once

#include "framework/BounceScript.h"

#include <string_view>

/// The root of a model in "room/", such as "ATM". The first call in a scene loads it and
/// makes its `Collider_*Body` nodes solid.
GameObject* Fixture(std::string_view name);

/// A node of any fixture loaded so far. Throws a ContentError that names it if there is none.
GameObject* RoomNode(std::string_view name);

/// Lets an object be made to bounce. It starts at rest.
BounceScript* AddBounce(GameObject* object, float decay);
