#pragma once

#include "charms/PowerupDefinition.h"

#include <optional>
#include <string_view>
#include <vector>

/// The charms of this edition. A new one takes a row in Catalogue.cpp, its effect in the file of its family,
/// `content/models/charms/<Identifier>.glb`, and a name and a description among the texts.
namespace Catalogue {

/// In the order they are built, which decides what a seed puts in the store.
std::vector<PowerupDefinition> Definitions();

/// The hooks of any identifier's effect, whether or not it has a row.
PowerupHooks HooksOf(PowerupIdentifier identifier);

/// The name of an identifier's object template; empty for a value that is no charm.
std::string_view AssetNameOf(PowerupIdentifier identifier);

/// The charm that a saved name stands for, if any.
std::optional<PowerupIdentifier> Parse(std::string_view name);

} // namespace Catalogue
