#pragma once

#include "charms/PowerupIdentifier.h"
#include "engine/scene/World.h"

/// The object template of a charm, with the model and the sound that are named after `look`.
engine::Template CharmTemplate(PowerupIdentifier identifier, PowerupIdentifier look);
