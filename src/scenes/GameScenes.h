#pragma once

#include "engine/Engine.h"

/// The game as the engine runs it: the loading scene, the intro and the room.
engine::Product Gravemint();
