// Charms that lend luck to one spin, and the horseshoes that make other charms fire more often.

#include "charms/Effects.h"
#include "ui/GeneralUiScript.h"

using namespace Effects;

namespace {

constexpr float LUCK_UNIT_SMALL = 4;
constexpr float LUCK_UNIT_ONE = 5;
constexpr float LUCK_UNIT_ONE_AND_HALF = 7;
constexpr float LUCK_UNIT_TWO = 9;
constexpr float HORSESHOE_LUCK = 1;
constexpr int TOY_TRAIN_SPINS_THRESHOLD = 2;
constexpr int RED_PEPPER_MAX_ACTIVATIONS = 12;
constexpr int GREEN_PEPPER_MAX_ACTIVATIONS = 9;
constexpr int BLACK_PEPPER_MAX_ACTIVATIONS = 7;

// Saves hold these.
constexpr std::string_view TEMP_LUCK_TAG_LUCKY_COIN = "tl_LckCn";
constexpr std::string_view TEMP_LUCK_TAG_TOY_TRAIN = "tl_TTrain";
constexpr std::string_view TEMP_LUCK_TAG_HAMSA = "tl_hamsa";
constexpr std::string_view TEMP_LUCK_TAG_SPICY_PEPPER_RED = "tl_spPeppR";
constexpr std::string_view TEMP_LUCK_TAG_SPICY_PEPPER_GREEN = "tl_spPeppG";
constexpr std::string_view TEMP_LUCK_TAG_SPICY_PEPPER_BLACK = "tl_spPeppB";

// Running total over the equipped horseshoes. The equip and unequip hooks must stay paired, since
// nothing recounts it from the shelf.
float horseShoesLuck = 0;

// Each charm passes its own tag, so the luck of two charms that fire before the same spin stays in
// separate entries.
void LendLuck(std::string_view tag, float luck) {
    GameplayData::ExtraLuck_SetEntry(tag, luck, 1, true);
}

// Both horseshoe ids in the wiring table use this hook, so wearing the two together gives a total
// of 2.
void PFunc_OnEquip_HorseShoe(PowerupScript* horseshoe) {
    horseShoesLuck += HORSESHOE_LUCK;
    Animate(horseshoe->identifier);
}

void PFunc_OnUnequip_HorseShoe(PowerupScript*) {
    horseShoesLuck -= HORSESHOE_LUCK;
}

// Runs before luck is applied, so the entry is there for the coming spin. With 0 or 1 spins
// without reward it does nothing; from 2 on it lends 5 before each spin until the count drops
// again.
void Trigger_ToyTrain() {
    if (GameplayData::SpinsWithoutReward_Get() < TOY_TRAIN_SPINS_THRESHOLD)
        return;
    Animate(Id::ToyTrain);
    LendLuck(TEMP_LUCK_TAG_TOY_TRAIN, LUCK_UNIT_ONE);
}

void PFunc_OnEquip_ToyTrain(PowerupScript*) {
    // The trigger is a plain function, so the unequip hook can name the same one to take it off
    // again.
    Slot().OnSpinPreLuckApplication.Add(Trigger_ToyTrain);
}

void PFunc_OnUnequip_ToyTrain(PowerupScript*) {
    Slot().OnSpinPreLuckApplication.Remove(Trigger_ToyTrain);
}

// Lends its luck only when the spin counter reads zero or less at the moment luck is about to be
// applied; with spins still to come it stays quiet.
void Trigger_InvertedHamsa() {
    if (GameplayData::SpinsLeftGet() > 0)
        return;
    LendLuck(TEMP_LUCK_TAG_HAMSA, LUCK_UNIT_ONE_AND_HALF);
    Animate(Id::InvertedHamsa);
}

void PFunc_OnEquip_InvertedHamsa(PowerupScript*) {
    Slot().OnSpinPreLuckApplication.Add(Trigger_InvertedHamsa);
}

void PFunc_OnUnequip_InvertedHamsa(PowerupScript*) {
    Slot().OnSpinPreLuckApplication.Remove(Trigger_InvertedHamsa);
}

// Without the cap, enough horseshoes would make a round endless.
ActivationRoll fakeCoinRoll{.chance = 0.1f, .forcedOnAttempt = 10, .cap = 0.35f, .strictlyBelow = true};

// Hooked to the end of scoring, unlike the other triggers here. The spin just scored can't gain
// from it, so the luck goes to a later one, which the added spin guarantees room for.
void Trigger_FakeCoin() {
    if (!fakeCoinRoll.Succeeds())
        return;
    GameplayData::SpinsLeftAdd(1);
    // The spin count has just changed outside the normal flow of a spin, so the text is refreshed
    // at once.
    GeneralUiScript::CoinsTextForceUpdate();
    LendLuck(TEMP_LUCK_TAG_LUCKY_COIN, LUCK_UNIT_SMALL);
    Animate(Id::FakeCoin);
}

void PFunc_OnEquip_FakeCoin(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Add(Trigger_FakeCoin);
}

void PFunc_OnUnequip_FakeCoin(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Remove(Trigger_FakeCoin);
}

/// A pepper fires at random, and is eaten up after so many firings.
struct Pepper {
    // A negative stored counter is read as zero. For the red pepper, a counter of 3 gives 12 - 3 =
    // 9. The result drops to zero or below once the limit is reached, so callers compare with <=
    // 0.
    int ActivationsLeft() const { return maxActivations - std::max(activationsGet(), 0); }

    Id identifier;
    ActivationRoll roll;
    std::string_view luckTag;
    float luck;
    int maxActivations;
    // The count of firings lives in the run record, not in this struct, and is reached through
    // this pair. Both pointers must belong to the same pepper.
    int (*activationsGet)();
    void (*activationsSet)(int);
};

// The peppers are filled by position, so a change in the order of Pepper's fields must be repeated
// in all three. From red to black they fire less often, lend more luck and last for fewer firings.
Pepper redPepper{Id::HornChilyRed,
                 {.chance = 0.2f, .forcedOnAttempt = 6},
                 TEMP_LUCK_TAG_SPICY_PEPPER_RED,
                 LUCK_UNIT_ONE,
                 RED_PEPPER_MAX_ACTIVATIONS,
                 GameplayData::Powerup_RedPepper_ActivationsCounterGet,
                 GameplayData::Powerup_RedPepper_ActivationsCounterSet};
Pepper greenPepper{Id::HornChilyGreen,
                   {.chance = 0.15f, .forcedOnAttempt = 8},
                   TEMP_LUCK_TAG_SPICY_PEPPER_GREEN,
                   LUCK_UNIT_ONE_AND_HALF,
                   GREEN_PEPPER_MAX_ACTIVATIONS,
                   GameplayData::Powerup_GreenPepper_ActivationsCounterGet,
                   GameplayData::Powerup_GreenPepper_ActivationsCounterSet};
Pepper blackPepper{Id::HornChilyBlack,
                   {.chance = 0.1f, .forcedOnAttempt = 11},
                   TEMP_LUCK_TAG_SPICY_PEPPER_BLACK,
                   LUCK_UNIT_TWO,
                   BLACK_PEPPER_MAX_ACTIVATIONS,
                   GameplayData::Powerup_BlackPepper_ActivationsCounterGet,
                   GameplayData::Powerup_BlackPepper_ActivationsCounterSet};

// Animations of other charms can end while this handler is registered, so it acts only on the one
// that this pepper triggered.
template <Pepper& pepper>
void _Pepper_RemoveAtLimit(const AnimationCapsule& animation) {
    if (animation.IsTriggerOf(pepper.identifier))
        UseUp(pepper.identifier);
}

// The pepper is a template argument, which gives each one its own plain function. That is what
// lets a hook without captures add and later remove the right trigger.
template <Pepper& pepper>
void PFunc_Trigger_SpicyPepper() {
    if (!pepper.roll.Succeeds())
        return;
    LendLuck(pepper.luckTag, pepper.luck);
    // Counted before the limit is tested. The red pepper's twelfth firing brings the counter to
    // 12, leaves 12 - 12 = 0 and so schedules the removal; testing first would grant a thirteenth.
    pepper.activationsSet(SaturatingAdd(pepper.activationsGet(), 1));
    // The pepper is used up when its animation ends, not here, so that it can still be shown
    // firing. The handler goes in before Animate starts that animation.
    if (pepper.ActivationsLeft() <= 0)
        Overlay().OnAnimationEnd.Add(_Pepper_RemoveAtLimit<pepper>);
    Animate(pepper.identifier);
}

// Unequipping leaves the counter alone, so a half-used pepper put in a drawer comes back half
// used. Only throwing it away starts it afresh.
template <Pepper& pepper>
constexpr PowerupHooks kPepperHooks{
    .onEquip = [](PowerupScript*) { Slot().OnSpinPreLuckApplication.Add(PFunc_Trigger_SpicyPepper<pepper>); },
    .onUnequip = [](PowerupScript*) { Slot().OnSpinPreLuckApplication.Remove(PFunc_Trigger_SpicyPepper<pepper>); },
    .onThrowAway = [](PowerupScript*) { pepper.activationsSet(0); },
};

} // namespace

std::span<const Wiring> Effects::LuckCharms() {
    // Static, because the returned span only points at the table. Hooks left out of a row stay
    // null, and the placement code skips those.
    static constexpr Wiring kWirings[] = {
        {Id::HorseShoe, {PFunc_OnEquip_HorseShoe, PFunc_OnUnequip_HorseShoe}},
        {Id::OBSOLETE_HorseShoeGold, {PFunc_OnEquip_HorseShoe, PFunc_OnUnequip_HorseShoe}},
        {Id::ToyTrain, {PFunc_OnEquip_ToyTrain, PFunc_OnUnequip_ToyTrain}},
        {Id::InvertedHamsa, {PFunc_OnEquip_InvertedHamsa, PFunc_OnUnequip_InvertedHamsa}},
        {Id::FakeCoin, {PFunc_OnEquip_FakeCoin, PFunc_OnUnequip_FakeCoin}},
        {Id::HornChilyRed, kPepperHooks<redPepper>},
        {Id::HornChilyGreen, kPepperHooks<greenPepper>},
        {Id::HornChilyBlack, kPepperHooks<blackPepper>},
    };
    return kWirings;
}

void Effects::ResetLuckCharms() {
    // No unequip hook runs here. A horseshoe counted before this point must not be unequipped
    // after it, or the total falls to -1.
    horseShoesLuck = 0;
    fakeCoinRoll.attempts = 0;
    redPepper.roll.attempts = 0;
    greenPepper.roll.attempts = 0;
}

float PowerupEffects::HorseShoesLuckGet() {
    return horseShoesLuck;
}

int PowerupEffects::RedPepper_ActivationsLeft() {
    return redPepper.ActivationsLeft();
}

int PowerupEffects::GreenPepper_ActivationsLeft() {
    return greenPepper.ActivationsLeft();
}

int PowerupEffects::BlackPepper_ActivationsLeft() {
    return blackPepper.ActivationsLeft();
}
