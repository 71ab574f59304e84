#pragma once

// The vocabulary of game code. Every game header includes this one.

#include "engine/core/BigInt.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

/// The framework: what any game on this engine would need.
namespace Brivo {}

using namespace engine;
using namespace Brivo;
