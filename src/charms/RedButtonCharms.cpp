// Charms that the red button fires, and the ones that look after their charges.

#include "charms/Effects.h"
#include "charms/RedButtonScript.h"

using namespace Effects;

namespace {

using Timing = RedButtonScript::Timing;

// Shared by the seven SymbolInstant charms below, so a change here moves the end of their bonus
// together.
constexpr Timing SYMBOL_INSTANTS_TIMING = Timing::perRound;
// Luck that one activation of the crystal is worth, before CrystalLuckIncreaseGet scales it by the
// general charm luck.
constexpr float kCrystalLuck = 4;

/// A press only shows the charm. Its getter does the work, for as long as the button keeps it burned out.
template <Id charm>
void RedButtonCallback_OnPress(PowerupScript* powerup) {
    // The check returns true on a mismatch, hence the negation: the charm shows itself when the
    // registration really belongs to it, and a mix-up is logged instead.
    if (!PowerupScript::RedButtonCallback_IdentityCheck(powerup, charm, true))
        Animate(charm);
}

// Being a template, this gives each charm a plain function of its own, so that Remove can name
// exactly the handler that Add was given. The animation plays when the restore call reports
// success.
template <Id charm>
void Recharge() {
    if (GameplayData::Powerup_ButtonUsesCounter_RestoreChargesN(charm, 1))
        Animate(charm);
}

// Passed to Activatable as a function and not as an event, because the table of wirings is
// constexpr while the game object can be looked up only at run time, when a charm is equipped or
// unequipped.
Event<>& EachDeadline() {
    return Game().onDeadlineBonus_Late;
}

Event<>& EachRound() {
    return Slot().OnInterestEarnPost;
}

/// A charm that is active until `timing` is reset, and that gets a charge back at each `recharges`.
template <Id charm, Timing timing, Event<>& (*recharges)()>
constexpr Wiring Activatable() {
    // Neither lambda captures anything; charm, timing and event come in as template arguments.
    // That lets both convert to the plain function pointers a constexpr table can hold.
    const auto onEquip = [](PowerupScript* powerup) {
        // No reset callback is needed: the bonus is read from the burned-out flag, so clearing the
        // flag is enough to end it.
        RedButtonScript::PowerupRegistration_Add(powerup, RedButtonCallback_OnPress<charm>, timing, nullptr);
        recharges().Add(Recharge<charm>);
    };
    const auto onUnequip = [](PowerupScript* powerup) {
        // Unregistering also clears the burned-out flag, so a charm removed in the middle of its
        // bonus loses it at once.
        RedButtonScript::PowerupRegistration_Remove(powerup);
        recharges().Remove(Recharge<charm>);
    };
    return {charm, {onEquip, onUnequip}};
}

// Acts once, on being equipped, which is why its wiring has no unequip handler. Use counters are
// reset but burned-out flags are not, so a charm that has already fired still waits for its
// timing.
void PFunc_OnEquip_CarBattery(PowerupScript*) {
    for (const PowerupScript* registered : RedButtonScript::RegisteredPowerupsGet())
        GameplayData::Powerup_ButtonUsesCounter_Reset(registered->identifier);
    Animate(Id::CarBattery);
}

// One roll object for the whole program; equipping or unequipping the charm does not recreate it.
ActivationRoll crankGeneratorRoll{.chance = 0.3f, .forcedOnAttempt = 4};

void Trigger_CrankGenerator() {
    if (!crankGeneratorRoll.Succeeds())
        return;
    // Plays on a successful roll whether or not a charm gets a charge back, unlike Recharge, which
    // looks at the result of the restore.
    Animate(Id::CrankGenerator);
    for (const PowerupScript* registered : RedButtonScript::RegisteredPowerupsGet())
        GameplayData::Powerup_ButtonUsesCounter_RestoreChargesN(registered->identifier, 1);
}

void PFunc_OnEquip_CrankGenerator(PowerupScript*) {
    Slot().OnRoundEnd.Add(Trigger_CrankGenerator);
}

void PFunc_OnUnequip_CrankGenerator(PowerupScript*) {
    Slot().OnRoundEnd.Remove(Trigger_CrankGenerator);
}

// Raises the limit and leaves the use counters alone. A charm at 2 uses of 2 becomes 2 of 3, so it
// can fire once more. Unequipping stops further raises and does not take back earlier ones.
void Trigger_SuperCapacitor() {
    Animate(Id::SuperCapacitor);
    for (const PowerupScript* registered : RedButtonScript::RegisteredPowerupsGet())
        GameplayData::Powerup_ButtonUsesMax_Add(registered->identifier, 1);
}

void PFunc_OnEquip_SuperCapacitor(PowerupScript*) {
    Game().onDeadlineBonus_Late.Add(Trigger_SuperCapacitor);
}

void PFunc_OnUnequip_SuperCapacitor(PowerupScript*) {
    Game().onDeadlineBonus_Late.Remove(Trigger_SuperCapacitor);
}

} // namespace

std::span<const Wiring> Effects::RedButtonCharms() {
    // Static, because the returned span points into this array and must outlive the call.
    static constexpr Wiring kWirings[] = {
        Activatable<Id::RedCrystal, Timing::perSpin, EachRound>(),
        Activatable<Id::PoopJar, Timing::perRound, EachDeadline>(),
        Activatable<Id::PissJar, Timing::perRound, EachDeadline>(),
        Activatable<Id::GoldenHand_MidasTouch, Timing::perRound, EachDeadline>(),
        Activatable<Id::SymbolInstant_Lemon, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        Activatable<Id::SymbolInstant_Cherry, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        Activatable<Id::SymbolInstant_Durizo, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        Activatable<Id::SymbolInstant_Bell, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        Activatable<Id::SymbolInstant_Diamond, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        Activatable<Id::SymbolInstant_Coins, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        Activatable<Id::SymbolInstant_Seven, SYMBOL_INSTANTS_TIMING, EachDeadline>(),
        {Id::CarBattery, {PFunc_OnEquip_CarBattery}},
        {Id::CrankGenerator, {PFunc_OnEquip_CrankGenerator, PFunc_OnUnequip_CrankGenerator}},
        {Id::SuperCapacitor, {PFunc_OnEquip_SuperCapacitor, PFunc_OnUnequip_SuperCapacitor}},
    };
    return kWirings;
}

// Gives 0 for a charm that is not burned out. The multiplier is read when asked and not remembered
// from the press, so a bonus already running follows later changes to it.
int PowerupEffects::ActiveNOf(Id charm, bool considerEquippedState) {
    const bool active = Counts(charm, considerEquippedState) && GameplayData::Powerup_ButtonBurnedOut_Get(charm);
    return active ? GameplayData::RedButtonActivationsMultiplierGet(true) : 0;
}

float PowerupEffects::CrystalLuckIncreaseGet(bool considerEquippedState) {
    const auto activations = static_cast<float>(ActiveNOf(Id::RedCrystal, considerEquippedState));
    // With a charm luck of 1.5 and a multiplier of 2, a burned-out crystal gives 1.5 * (2 * 4) =
    // 12; otherwise the product is 0.
    return GameplayData::PowerupLuckGet() * (activations * kCrystalLuck);
}
