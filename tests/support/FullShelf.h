#pragma once

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "run/GameplayData.h"
#include "ui/DialogueScript.h"

/// Makes room for that many charms and equips them, at no cost. The store keeps its offers.
inline void FillShelf(size_t count) {
    GameplayData::MaxEquippablePowerupsSet(static_cast<int>(count));
    for (const PowerupScript* charm : PowerupScript::all)
        if (!charm->IsInstantPowerup() && !PowerupScript::IsEquipped(charm->identifier) &&
            std::ranges::count(StoreCapsuleScript::storePowerups, charm) == 0 &&
            PowerupScript::list_EquippedNormal.size() < count)
            PowerupScript::Equip(charm->identifier, true, true);
    PowerupScript::RefreshPlacementAll();
    DialogueScript::Close(); // Some charms take up extra room, and the creditor says so.
}
