#pragma once

#include "charms/PowerupScript.h"
#include "run/GameplayData.h"

/// Makes room for that many charms and equips them, at no cost.
inline void FillShelf(size_t count) {
    GameplayData::MaxEquippablePowerupsSet(static_cast<int>(count));
    for (const PowerupScript* charm : PowerupScript::all)
        if (!charm->IsInstantPowerup() && !PowerupScript::IsEquipped(charm->identifier) &&
            PowerupScript::list_EquippedNormal.size() < count)
            PowerupScript::Equip(charm->identifier, true, true);
    PowerupScript::RefreshPlacementAll();
}
