// The order of the terminal's collection, and the choice of its offer.

#include "charms/PowerupScript.h"
#include "charms/TerminalScript.h"
#include "framework/Master.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayData.h"

#include <ranges>

using Identifier = PowerupIdentifier;

void TerminalScript::Initialize() {
    if (!instance)
        return;
    instance->FindBuyablePowerups();
    instance->OrderCollection();
}

void TerminalScript::FindBuyablePowerups() {
    // A charm without a script costs 0 here, which keeps it off the list of those for sale.
    const auto price = [](Identifier identifier) {
        const PowerupScript* powerup = PowerupScript::GetPowerup_Quick(identifier);
        return powerup ? powerup->UnlockPriceGet() : 0;
    };
    buyablePowerups.clear();
    for (const Identifier locked : Data::game()->LockedPowerups_GetList())
        if (price(locked) > 0)
            buyablePowerups.push_back(locked);

    // Puts the cheapest first by swapping. Prices 30, 10, 20 become 10, 30, 20 after the first
    // round and 10, 20, 30 after the second.
    for (size_t i = 0; i < buyablePowerups.size(); ++i)
        for (size_t j = i + 1; j < buyablePowerups.size(); ++j)
            if (price(buyablePowerups[i]) > price(buyablePowerups[j]))
                std::swap(buyablePowerups[i], buyablePowerups[j]);

    // After a purchase there is no offer, but buyablePowerups stays filled. That is what lets
    // PowerupState_Get report the rest as out of stock.
    const bool sells = !buyablePowerups.empty() && !GameplayData::AlreadyBoughtPowerupAtTerminalGet();
    offeredPowerup = sells ? PowerupScript::GetPowerup_Quick(buyablePowerups.front()) : nullptr;
}

/// The offer, the charms that a mission unlocks, the charms owned, and last those that are for sale another day.
void TerminalScript::OrderCollection() {
    allPowerups.clear();
    if (offeredPowerup)
        allPowerups.push_back(offeredPowerup);
    for (const Identifier identifier : EnumRange(Identifier::count))
        if (PowerupScript* powerup = PowerupScript::GetPowerup_Quick(identifier); powerup && powerup != offeredPowerup)
            allPowerups.push_back(powerup);

    // Each charm is inserted right behind the offer and pushes the earlier ones back, so going
    // through the list in reverse keeps its order: for A, B, first B is moved, then A lands in
    // front of it.
    const std::vector<Identifier> locked = Data::game()->LockedPowerups_GetList();
    for (const Identifier identifier : locked | std::views::reverse)
        if (!PowerupScript::IsUnlocked(identifier) && !IsPowerupBuyable(identifier))
            MoveBehindOffer(PowerupScript::GetPowerup_Quick(identifier));
    // Has to come before the loop over buyablePowerups, which must have the last word on the end
    // of the list.
    if (!Master::IsDemo())
        for (const Identifier bone : EnumRange(Identifier::Ankh))
            MoveToEnd(PowerupScript::GetPowerup_Quick(bone));
    for (const Identifier identifier : buyablePowerups)
        if (PowerupScript* powerup = PowerupScript::GetPowerup_Quick(identifier);
            powerup != offeredPowerup && !PowerupScript::IsUnlocked(identifier))
            MoveToEnd(powerup);

    // Rounds up: 13 charms on 6 nodes give (13 + 5) / 6 = 3 pages, and 12 give 2. There must be at
    // least one node, as the count is the divisor.
    pagesCount = (static_cast<int>(allPowerups.size()) + NodesPerPage() - 1) / NodesPerPage();
}

// Moves only what is already listed, so a null or an unlisted charm is never added.
void TerminalScript::MoveBehindOffer(PowerupScript* powerup) {
    if (std::erase(allPowerups, powerup) > 0)
        allPowerups.insert(allPowerups.begin() + (offeredPowerup ? 1 : 0), powerup);
}

void TerminalScript::MoveToEnd(PowerupScript* powerup) {
    if (std::erase(allPowerups, powerup) > 0)
        allPowerups.push_back(powerup);
}

bool TerminalScript::IsPowerupBuyable(Identifier identifier) const {
    return std::ranges::find(buyablePowerups, identifier) != buyablePowerups.end();
}

TerminalPowerupState TerminalScript::PowerupState_Get(const PowerupScript* powerup) const {
    using enum TerminalPowerupState;
    if (!powerup)
        return undefined;
    // Tested before the offer and the price list, because a charm may be unlocked while it still
    // stands in both.
    if (PowerupScript::IsUnlocked(powerup->identifier))
        return std::count(justUnlockedPowerups.begin(), justUnlockedPowerups.end(), powerup) > 0 ? justUnlocked : owned;
    if (powerup == offeredPowerup)
        return offered;
    return IsPowerupBuyable(powerup->identifier) ? outOfStock : locked;
}

int TerminalScript::MaxPowerupsPerPage(int page) const {
    // With 13 charms on 6 nodes the last page holds 1. With 12 the remainder is 0, and the last
    // page is a full one.
    const int leftOver = static_cast<int>(allPowerups.size()) % NodesPerPage();
    return page == pagesCount - 1 && leftOver > 0 ? leftOver : NodesPerPage();
}
