/*
 * Keeps the list of charms the red button can fire and runs them when it is pressed. Equipping a
 * charm registers it; a press calls its callback and marks it burned out in GameplayData, and
 * ResetTiming later lifts that mark so it can fire again. Charges and marks live in GameplayData,
 * while the list belongs to the single instance, without which the static functions do nothing or
 * return an empty answer. Whether a press would do anything is cached in buttonHasTriggers, which
 * drives the flashing in Update, so code that changes charges or marks should follow up with
 * ButtonVisualsRefresh.
 */
#include "charms/RedButtonScript.h"

#include "charms/PowerupScript.h"
#include "debug/ConsolePrompt.h"
#include "engine/render/MeshRenderer.h"
#include "framework/BounceScript.h"
#include "framework/CameraGame.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"
#include "ui/DiegeticMenuController.h"

namespace {

using Registration = RedButtonScript::RegistrationCapsule;
using Timing = RedButtonScript::Timing;

constexpr int kPressesToUnlockButton2X = 3;

// Returns end() when the charm is not registered, so callers must compare before dereferencing.
auto Find(std::vector<Registration>& registrations, const PowerupScript* powerup) {
    return std::ranges::find_if(registrations, [powerup](const Registration& r) { return r.powerup == powerup; });
}

bool IsBurnedOut(const Registration& registration) {
    return GameplayData::Powerup_ButtonBurnedOut_Get(registration.powerup->identifier);
}

// Validity has to be tested first, since both other tests dereference the charm.
bool CanFire(const Registration& registration) {
    return registration.IsValid() && !IsBurnedOut(registration) &&
           !PowerupScript::RedButtonUsesFinished(registration.powerup->identifier);
}

void Fire(const Registration& registration) {
    const PowerupIdentifier identifier = registration.powerup->identifier;
    // Marked before the callbacks run, so they already see the charm as active. A noTiming charm
    // is not marked and can fire again on the next press while it has charges.
    if (registration.timing != Timing::noTiming)
        GameplayData::Powerup_ButtonBurnedOut_Set(identifier, true);
    // The multiplier repeats both the callback and the use count: at 3, one press makes three
    // calls and three increments. CanFire is asked once, before the loop.
    for (int times = GameplayData::RedButtonActivationsMultiplierGet(true); times > 0; --times) {
        registration.onPressed(registration.powerup);
        GameplayData::Powerup_ButtonUsesCounter_Increment(identifier, true);
    }
}

void ClearBurnedOut(const Registration& registration) {
    // DamagedCapsules_Clean also passes registrations whose charm is gone, so null has to be
    // tolerated here.
    if (registration.powerup)
        GameplayData::Powerup_ButtonBurnedOut_Set(registration.powerup->identifier, false);
}

std::string DescribeDamage(const Registration& registration) {
    std::string line = registration.powerup ? registration.powerup->gameObject->name : " - Powerup is null";
    if (!registration.onPressed)
        line += " - Callback is null";
    if (registration.timing != Timing::undefined)
        line += fmt::format(" - Timing: {}", registration.timing);
    return line + "\n";
}

} // namespace

// The values undefined and count are markers and not real timings, whereas noTiming is accepted. A
// null onReset is fine, as ResetTiming tests it before calling.
bool RedButtonScript::RegistrationCapsule::IsValid() const {
    return powerup && onPressed && timing != Timing::undefined && timing != Timing::count;
}

void RedButtonScript::PowerupRegistration_Add(PowerupScript* powerup, ButtonCallback onPress, Timing timing,
                                              ButtonCallback onReset) {
    if (!instance)
        return;
    const Registration registration{powerup, onPress, onReset, timing};
    const auto existing = Find(instance->registrations, powerup);
    // Registering again replaces the old entry in place, so a charm is listed once, does not fire
    // twice per press and keeps its turn in the firing order.
    if (existing != instance->registrations.end())
        *existing = registration;
    else
        instance->registrations.push_back(registration);
}

void RedButtonScript::PowerupRegistration_Remove(PowerupScript* powerup) {
    if (!instance)
        return;
    const auto existing = Find(instance->registrations, powerup);
    if (existing == instance->registrations.end())
        return;
    // Must come before the erase, which invalidates the iterator. ResetTiming walks only
    // registered charms, so a mark left behind here would not be lifted by it.
    ClearBurnedOut(*existing);
    instance->registrations.erase(existing);
}

// Returns a separate list, so callers may register or unregister charms while looping over it.
// Entries whose charm is gone are left out.
std::vector<PowerupScript*> RedButtonScript::RegisteredPowerupsGet() {
    std::vector<PowerupScript*> powerups;
    if (instance)
        for (const Registration& registration : instance->registrations)
            if (registration.powerup)
                powerups.push_back(registration.powerup);
    return powerups;
}

void RedButtonScript::Press() {
    bool effective = false;
    // A copy, because a callback may unregister its charm.
    for (const Registration& registration : std::vector(registrations)) {
        // Asked at each charm's turn and not for all beforehand, so charges or marks changed by an
        // earlier callback count. Charms registered during the loop wait for the next press.
        if (CanFire(registration)) {
            Fire(registration);
            effective = true;
        }
    }
    // Has to run before buttonHasTriggers is read below, since the charms just fired may have been
    // the last ones available.
    ButtonVisualsRefresh();

    // Saturating, so a very high count stays at its maximum and does not overflow.
    const int presses = SaturatingAdd(GameplayData::Stats_RedButtonEffectiveActivations_Get(), 1);
    GameplayData::Stats_RedButtonEffectiveActivations_Set(presses);
    if (!effective) {
        Sound::Play("SoundRedButtonPress");
        return;
    }
    CameraGame::Shake(1);
    CameraGame::ChromaticAberrationIntensitySet(1);
    Sound::Play("SoundRedButtonPressWithActivations");
    // With nothing left to fire, the menu's focus moves on to the lever.
    if (!buttonHasTriggers)
        DiegeticMenuController::SlotMenu()->HoveredElementSet(SlotMachineScript::instance->leverMenuElement);
    PowerupScript::Unlock(PowerupIdentifier::CarBattery);
    if (presses >= kPressesToUnlockButton2X)
        PowerupScript::Unlock(PowerupIdentifier::Button2X);
}

void RedButtonScript::ResetTiming(Timing timing) {
    if (!instance)
        return;
    for (const Registration& registration : std::vector(instance->registrations)) {
        // Timings match exactly and do not include one another: resetting perDeadline leaves a
        // perRound charm burned out, so each timing needs its own call. A noTiming charm is due at
        // every reset, though Fire does not burn it out.
        const bool due = registration.timing == timing || registration.timing == Timing::noTiming;
        if (!registration.IsValid() || !due || !IsBurnedOut(registration))
            continue;
        // Cleared before onReset, so that callback sees the bonus as already over. The loop runs
        // on a copy, which lets it unregister the charm.
        ClearBurnedOut(registration);
        if (registration.onReset)
            registration.onReset(registration.powerup);
    }
    ButtonVisualsRefresh();
}

bool RedButtonScript::IsAnyTriggerAvailable() {
    if (!instance)
        return false;
    // Asking therefore has a side effect: invalid entries are reported and dropped from the list.
    // Don't call this while iterating over registrations directly.
    instance->DamagedCapsules_Clean();
    return std::ranges::any_of(instance->registrations, CanFire);
}

void RedButtonScript::ButtonVisualsRefresh() {
    if (instance)
        instance->buttonHasTriggers = IsAnyTriggerAvailable();
}

void RedButtonScript::DamagedCapsules_Clean() {
    std::string report;
    std::erase_if(registrations, [&report](const Registration& registration) {
        if (registration.IsValid())
            return false;
        report += DescribeDamage(registration);
        // Done while the entry still exists, as with a normal removal, so a charm that is still
        // there does not keep its bonus.
        ClearBurnedOut(registration);
        return true;
    });
    if (report.empty())
        return;
    report.insert(0, "Error! Red button has -Damaged Capsules-:\n");
    Log::Error(report);
    ConsolePrompt::LogError(report, "");
}

void RedButtonScript::Update() {
    if (!PlatformMaster::IsInitialized())
        return;
    flashing = buttonHasTriggers;
    // The sign of the sine switches between the two materials, and a button with nothing to fire
    // stays unlit.
    ShowLit(flashing && Util::AngleSin(Tick::PassedTime() * 720) > 0);
    if (flashing)
        buttonTwitchTimer -= Tick::Time();
    // The timer starts at 0, so the first flashing frame twitches at once. It runs only while
    // flashing and keeps its remainder in between.
    if (flashing && buttonTwitchTimer <= 0) {
        buttonTwitchTimer = 1;
        twitchBounceScript->SetBounceScale(0.15f);
    }
    const size_t equipped = PowerupScript::list_EquippedNormal.size();
    // The exchange stores the new count and hands back the old one, so the walk over the
    // registrations runs when the number of equipped charms changes and not every frame.
    if (std::exchange(powerupsEquippedCountOld, equipped) != equipped)
        ButtonVisualsRefresh();
}

void RedButtonScript::ShowLit(bool lit) {
    const MaterialPtr& material = lit ? buttonMaterial_On : buttonMaterial_Off;
    // Each renderer needs at least one material, as front() is read without a check. The
    // comparison avoids setting the same material again every frame.
    for (MeshRenderer* renderer : {buttonRenderer, buttonBaseRenderer})
        if (renderer->materials.front() != material)
            renderer->SetSharedMaterial(material);
}
