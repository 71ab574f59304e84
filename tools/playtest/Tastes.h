#pragma once

#include "phone/AbilityIdentifier.h"

class PowerupScript;

/// How much the bot thinks a thing would help the run in progress, from 0 (not at all) to about 10.
namespace Tastes {

int WorthOf(const PowerupScript& charm);
int WorthOf(AbilityIdentifier ability);

} // namespace Tastes
