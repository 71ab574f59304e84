// What the run remembers of each charm, and how many charms it has room for.

#include "charms/ItemOrganizerScript.h"
#include "charms/PowerupScript.h"
#include "charms/RedButtonScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"

namespace {

using PowerupData = RunRecord::PowerupData;

// Keeps per-charm counters, modifiers and button charges in the run's record, and derives from
// them and from worn charms what the rest of the game may use. Reads go through one helper that
// gives a zero value for a charm without a record, and writes to such a charm do nothing. Changes
// to the used charges also refresh the red button's visuals, so the display follows the record.
// The last part works out how many charms fit and how often the red button takes effect.
template <class T>
T FieldOf(const PowerupData* data, T PowerupData::*field) {
    return data ? data->*field : T{};
}

// Hands its argument back, so that the resets below can refresh the button and report the change
// in one statement. Nothing is redrawn when nothing changed.
bool RefreshRedButtonIf(bool changed) {
    if (changed)
        RedButtonScript::ButtonVisualsRefresh();
    return changed;
}

} // namespace

int GameplayData::Powerup_BoughtTimes_Get(PowerupIdentifier identifier) {
    return FieldOf(_PowerupDataFind(identifier), &PowerupData::boughtTimes);
}

// No record is created for an unknown charm, so its purchase goes uncounted. The sum saturates: at
// the largest int it stays there instead of overflowing.
void GameplayData::Powerup_BoughtTimes_Increase(PowerupIdentifier identifier) {
    if (PowerupData* data = _PowerupDataFind(identifier))
        data->boughtTimes = SaturatingAdd(data->boughtTimes, 1);
}

PowerupModifier GameplayData::Powerup_Modifier_Get(PowerupIdentifier identifier) {
    return FieldOf(_PowerupDataFind(identifier), &PowerupData::modifier);
}

void GameplayData::Powerup_Modifier_Set(PowerupIdentifier identifier, PowerupModifier modifier, bool updatePowerup) {
    PowerupData* data = _PowerupDataFind(identifier);
    if (!data)
        return;
    data->modifier = modifier;
    // The record is already changed at this point. What follows touches the charm's look and the
    // count of equipped modified charms, and is left out while no game is running.
    if (!updatePowerup || !GameplayMaster::instance)
        return;
    if (PowerupScript* charm = PowerupScript::GetPowerup_Quick(identifier))
        charm->MaterialUpdate();
    PowerupScript::ModifiedPowerups_EquippedCounter_Refresh();
}

bool GameplayData::Powerup_ButtonBurnedOut_Get(PowerupIdentifier identifier) {
    return FieldOf(_PowerupDataFind(identifier), &PowerupData::buttonBurnedOut);
}

void GameplayData::Powerup_ButtonBurnedOut_Set(PowerupIdentifier identifier, bool state) {
    if (PowerupData* data = _PowerupDataFind(identifier))
        data->buttonBurnedOut = state;
}

int GameplayData::Powerup_ButtonUsesCounter_Get(PowerupIdentifier identifier) {
    return FieldOf(_PowerupDataFind(identifier), &PowerupData::buttonUsesCounter);
}

int GameplayData::Powerup_ButtonUsesCounter_GetAbsolute(PowerupIdentifier identifier) {
    return FieldOf(_PowerupDataFind(identifier), &PowerupData::buttonUsesCounter_Absolute);
}

// Two counts run side by side. The resets and the restoring of charges below touch just the first,
// so the absolute one keeps its total through them.
void GameplayData::Powerup_ButtonUsesCounter_Increment(PowerupIdentifier identifier, bool affectAbsoluteCounter) {
    PowerupData* data = _PowerupDataFind(identifier);
    if (!data)
        return;
    data->buttonUsesCounter = SaturatingAdd(data->buttonUsesCounter, 1);
    if (affectAbsoluteCounter)
        data->buttonUsesCounter_Absolute = SaturatingAdd(data->buttonUsesCounter_Absolute, 1);
    RedButtonScript::ButtonVisualsRefresh();
}

// The exchange clears the count and tells in the same step whether it held anything. A missing
// record and a count already at zero both give false.
bool GameplayData::Powerup_ButtonUsesCounter_Reset(PowerupIdentifier identifier) {
    PowerupData* data = _PowerupDataFind(identifier);
    return RefreshRedButtonIf(data && std::exchange(data->buttonUsesCounter, 0) != 0);
}

bool GameplayData::Powerup_ButtonUsesCounter_ResetAll() {
    bool changed = false;
    // The exchange has to run for every record, and |= makes sure of that; with || the first
    // change found would leave the later counters as they were.
    for (PowerupData& data : PowerupDataGetCapsules())
        changed |= std::exchange(data.buttonUsesCounter, 0) != 0;
    return RefreshRedButtonIf(changed);
}

bool GameplayData::Powerup_ButtonUsesCounter_RestoreChargesN(PowerupIdentifier identifier, int value) {
    PowerupData* data = _PowerupDataFind(identifier);
    if (!data)
        return false;
    const int used = data->buttonUsesCounter;
    // The used count is first cut down to the maximum, so that a restored charge really becomes
    // available: 5 used of 3 with 1 restored gives 3 - 1 = 2. Restoring more than was used stops
    // at 0.
    data->buttonUsesCounter = used > 0 ? std::max(SaturatingAdd(std::min(used, data->buttonUsesMax), -value), 0) : 0;
    return RefreshRedButtonIf(used > 0);
}

// A missing record, zero and negative charges all come out as -1, so callers can tell a charm
// without a charge limit from one with charges by the sign.
int GameplayData::Powerup_ButtonUsesMax_Get(PowerupIdentifier identifier) {
    const int charges = FieldOf(_PowerupDataFind(identifier), &PowerupData::buttonUsesMax);
    return charges > 0 ? charges : -1;
}

void GameplayData::Powerup_ButtonUsesMax_Add(PowerupIdentifier identifier, int value) {
    if (PowerupData* data = _PowerupDataFind(identifier))
        data->buttonUsesMax = SaturatingAdd(data->buttonUsesMax, value);
}

int GameplayData::Powerup_RedButtonMaxUses_Init(PowerupIdentifier identifier) {
    using enum PowerupIdentifier;
    // The range test leans on the order of the enum: any value placed between these two would get
    // three charges as well.
    if (identifier == RedCrystal || (identifier >= SymbolInstant_Lemon && identifier <= SymbolInstant_Seven))
        return 3;
    return identifier == GoldenHand_MidasTouch || identifier == PissJar || identifier == PoopJar ? 1 : 0;
}

int GameplayData::MaxEquippablePowerupsGet(bool considerPowerups) {
    const int capacity = Read(&R::maxEquippablePowerups, kStartingCharmCapacity);
    if (!considerPowerups || !Instance())
        return capacity;
    // With a stored capacity of 7, a bonus of 1 and penalties of 2 and 0, the player has room for
    // 6 charms. Passing false gives the bare 7.
    return capacity + PowerupScript::HouseContractBonusGet(true) - PowerupScript::Button2x_SpaceMalusGet(true) -
           PowerupScript::Megaphone_SpaceMalusGet(true);
}

void GameplayData::MaxEquippablePowerupsSet(int value) {
    // The lower bound is applied first, so the number of slots has the last word. With 9 slots, 12
    // becomes 9 and 0 becomes 1. Unlike std::clamp, this order stays defined even if the slot
    // count were below 1.
    Write(&R::maxEquippablePowerups, std::min(std::max(value, 1), _MaxEquippablePowerupsGet_AbsoluteMaximum()));
}

int GameplayData::_MaxEquippablePowerupsGet_AbsoluteMaximum() {
    return ItemOrganizerScript::CharmsSlotN();
}

int GameplayData::RedButtonActivationsMultiplierGet(bool considerPowerups) {
    // Without a run the factor is a neutral 1, so multiplying by it changes nothing.
    if (!Instance())
        return 1;
    return Sum(&R::_redButtonActivationsMultiplier,
               considerPowerups ? PowerupScript::Button2X_ActivationsMultiplierBonusGet(true) : 0);
}
