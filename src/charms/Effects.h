#pragma once

// What the files of the effect families share. The rest of the game goes through PowerupEffects.h.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"

#include <span>

namespace Effects {

using Id = PowerupIdentifier;
using AnimationCapsule = PowerupTriggerAnimController::AnimationCapsule;

/// How one identifier's effect is wired. A charm that acts through getters alone needs none.
struct Wiring {
    Id identifier;
    PowerupHooks hooks;
};

std::span<const Wiring> PassiveCharms();
std::span<const Wiring> SpinCharms();
std::span<const Wiring> LuckCharms();
std::span<const Wiring> RedButtonCharms();
std::span<const Wiring> DeadlineCharms();

// These forget the counters that are not saved, before a run's charms are put back.
void ResetSpinCharms();
void ResetLuckCharms();

inline SlotMachineScript& Slot() {
    return *SlotMachineScript::instance;
}

inline GameplayMaster& Game() {
    return *GameplayMaster::instance;
}

inline PowerupTriggerAnimController& Overlay() {
    return *PowerupTriggerAnimController::instance;
}

/// Whether a getter has anything to answer.
inline bool Counts(Id charm, bool considerEquippedState = true) {
    return !considerEquippedState || PowerupScript::IsEquipped_Quick(charm);
}

inline void Animate(Id charm) {
    PowerupScript::PlayTriggeredAnimation(charm);
}

/// The hook of a charm that only shows itself when equipped.
inline void AnimateOnly(PowerupScript* powerup) {
    Animate(powerup->identifier);
}

inline void UseUp(Id charm) {
    PowerupScript::ThrowAway(charm, false);
}

/// Raises a symbol's value, for the rest of the run, by its basic value.
inline void GrowSymbol(SymbolKind kind) {
    GameplayData::Symbol_CoinsValueExtra_Add(kind, GameplayData::Symbol_CoinsValue_GetBasic(kind));
}

/// A chance to fire that grows with the activation luck, and that is certain after enough failures.
struct ActivationRoll {
    bool Succeeds() {
        const float value = Random::Value();
        const float threshold = chance * GameplayData::ActivationLuckGet();
        const bool lucky = (strictlyBelow ? value < threshold : value <= threshold) && value < cap;
        if (++attempts < forcedOnAttempt && !lucky)
            return false;
        attempts = 0;
        return true;
    }

    float chance;
    int forcedOnAttempt;
    float cap = 1;
    /// Whether a value equal to the threshold fails.
    bool strictlyBelow = false;
    int attempts = 0;
};

} // namespace Effects
