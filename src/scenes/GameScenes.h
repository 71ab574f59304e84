#pragma once

#include "engine/Engine.h"
#include "engine/system/Host.h"

#include <memory>

/// The game as the engine runs it: the loading scene, the intro and the room.
engine::Product Gravemint();

/// Stands in for the Android activity: it reports each advert done without showing one.
std::unique_ptr<engine::Host> MakeDesktopHost();
