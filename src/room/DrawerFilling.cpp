// Random charms for the drawers, as some charms ask.

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Util.h"
#include "room/DrawersScript.h"
#include "run/GameplayData.h"

namespace {

constexpr int kAttempts = 100;
/// After these, rarity no longer counts against a charm.
constexpr int kChoosyAttempts = 89;
/// So many that they run out only when no charm qualifies.
constexpr int kMostRedraws = 1000;

/// A charm that nobody holds or offers, and that the store could stock; null when there is none.
PowerupScript* DrawSpareCharm() {
    for (int draw = 0; draw < kMostRedraws && !PowerupScript::list_NotBought.empty(); ++draw) {
        PowerupScript* charm = Util::Choose(PowerupScript::list_NotBought);
        if (charm && !StoreCapsuleScript::IsOnOffer(charm) &&
            !StoreCapsuleScript::PowerupIsForbiddenToRestock(charm->identifier))
            return charm;
    }
    return nullptr;
}

bool IsSoldOut(const PowerupScript& charm) {
    return charm.maxBuyTimes >= 0 && GameplayData::Powerup_BoughtTimes_Get(charm.identifier) >= charm.maxBuyTimes;
}

} // namespace

PowerupScript* DrawersScript::PutRandomCharmIntoDrawer(int desiredDrawerIndex) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        PowerupScript* charm = DrawSpareCharm();
        if (!charm)
            break;
        if (IsSoldOut(*charm) || (attempt < kChoosyAttempts && charm->StoreRerollEvaluate()))
            continue;
        PowerupScript::PutInDrawer(charm->identifier, false, desiredDrawerIndex);
        charm->ModifierReEvaluate();
        return charm;
    }
    return nullptr;
}

int DrawersScript::RerollCharmsIntoDrawer() {
    if (!Exists("RerollCharmsIntoDrawer"))
        return 0;
    int count = 0;
    for (int index = 0; index < MAX_DRAWERS; ++index)
        count += EmptyQuietly(index);
    for (int i = 0; i < count; ++i)
        instance->PutRandomCharmIntoDrawer(-1);
    return count;
}

int DrawersScript::RerollARandomCharmInDrawer() {
    if (!Exists("RerollARandomCharmInDrawer"))
        return -1;
    const int first = Random::Range(0, MAX_DRAWERS);
    for (int step = 0; step < MAX_DRAWERS; ++step)
        if (const int index = (first + step) % MAX_DRAWERS; EmptyQuietly(index))
            return instance->PutRandomCharmIntoDrawer(index) ? index : -1;
    return -1;
}

bool DrawersScript::EmptyQuietly(int index) {
    const PowerupScript* charm = PowerupScript::GetDrawerPowerup(index);
    if (!charm)
        return false;
    PowerupScript::ThrowAwayCanTriggerEffects_Set(false);
    PowerupScript::ThrowAway(charm->identifier, false);
    PowerupScript::ThrowAwayCanTriggerEffects_Set(true);
    return true;
}
