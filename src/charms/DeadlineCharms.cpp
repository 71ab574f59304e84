// Charms that act away from the reels: at a deadline or a round's end, in the store, at death, or once when equipped.

#include "charms/Effects.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Sound.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "room/TrapdoorScript.h"
#include "ui/DialogueScript.h"

using namespace Effects;

namespace {

using Place = CameraController::PositionKind;

// Taken off the purse's extra interest after each payout, so it also sets how many payouts the
// purse lasts.
constexpr int kPurseInterestLostPerRound = 3;
constexpr int kRoundsGainedByAnkh = 2;
// Tickets that have to be spent for one bonus of the ace of clubs.
constexpr int kTicketsPerClub = 3;

// Counts down before testing, so the charm goes at the deadline that brings the count to zero:
// with 1 left, this call makes it 0 and uses the hourglass up.
void Trigger_Hourglass() {
    Animate(Id::Hourglass);
    GameplayData::Powerup_Hourglass_DeadlinesLeftAdd(-1);
    if (GameplayData::Powerup_Hourglass_DeadlinesLeftGet() <= 0)
        UseUp(Id::Hourglass);
}

// Hooks for equipping and unequipping work in pairs: whatever is added to an event here has to be
// removed with the same function, or the charm would go on acting after it is taken off.
void PFunc_OnEquip_Hourglass(PowerupScript*) {
    Game().onDeadlineBonus_Late.Add(Trigger_Hourglass);
}

void PFunc_OnUnequip_Hourglass(PowerupScript*) {
    Game().onDeadlineBonus_Late.Remove(Trigger_Hourglass);
}

// The count is kept in GameplayData and not in the charm, so it has to be reset here for a later
// hourglass to start afresh.
void PFunc_OnThrowAway_Hourglass(PowerupScript*) {
    GameplayData::Powerup_Hourglass_DeadlinesLeftReset();
}

// The extra interest may pass below zero on its last step. If it stood at 7, payouts would leave
// 4, 1 and then -2, and the third one would use the purse up.
void PFunc_GrandmasPurse_OnInterestPost() {
    Animate(Id::GrandmasPurse);
    GameplayData::Powerup_GrandmasPurse_ExtraInterestAdd(-kPurseInterestLostPerRound);
    if (GameplayData::Powerup_GrandmasPurse_ExtraInterestGet() <= 0)
        UseUp(Id::GrandmasPurse);
}

void PFunc_OnEquip_GrandmasPurse(PowerupScript*) {
    Slot().OnInterestEarnPost.Add(PFunc_GrandmasPurse_OnInterestPost);
}

void PFunc_OnUnequip_GrandmasPurse(PowerupScript*) {
    Slot().OnInterestEarnPost.Remove(PFunc_GrandmasPurse_OnInterestPost);
}

void PFunc_OnThrowAway_GrandmasPurse(PowerupScript*) {
    GameplayData::Powerup_GrandmasPurse_ExtraInterestReset();
}

/// Where the camera was before it went to watch a charm at work. Animations never overlap, so one is enough.
Place cameraPositionRestore = Place::Undefined;

// The current place has to be read before the camera moves, or the way back would lead to the
// place just visited.
void SendCameraTo(Place place) {
    cameraPositionRestore = CameraController::GetPositionKind();
    CameraController::SetPosition(place, false, 1);
}

/// Queues a charm's animation at a speed that leaves time to see what it did to the room.
void AnimateAsScene(Id charm, void (*onStart)(const AnimationCapsule&), void (*onEnd)(const AnimationCapsule&)) {
    // The listeners are added before the animation is queued, so that its start cannot be missed.
    Overlay().OnAnimationStart.Add(onStart);
    Overlay().OnAnimationEnd.Add(onEnd);
    Animate(charm);
    PowerupTriggerAnimController::AnimationSetSpeed(1);
}

void AnkhOnTriggerAnimStart(const AnimationCapsule& animation) {
    // The overlay announces the animations of other charms too, so each listener first checks that
    // this one is its own.
    if (!animation.IsTriggerOf(Id::Ankh))
        return;
    SendCameraTo(Place::TrapDoor);
    TrapdoorScript::SetAnimation(TrapdoorScript::AnimationKind::Shake);
}

void AnkhOnTriggerAnimEnd(const AnimationCapsule& animation) {
    if (!animation.IsTriggerOf(Id::Ankh))
        return;
    DialogueScript::SetDialogue(false, "DIALOGUE_POWERUP_ANKH_SAVE");
    // Without a known place to go back to, the camera stays at the trapdoor.
    if (cameraPositionRestore != Place::Count && cameraPositionRestore != Place::Undefined)
        CameraController::SetPosition(cameraPositionRestore, false, 1);
}

// The two rounds are granted at once, while the animation only shows it. Using the charm up in the
// same call makes this a single rescue.
void Trigger_Ankh() {
    GameplayData::DeadlineRoundsIncrement_Manual(kRoundsGainedByAnkh);
    AnimateAsScene(Id::Ankh, AnkhOnTriggerAnimStart, AnkhOnTriggerAnimEnd);
    UseUp(Id::Ankh);
}

void PFunc_OnEquip_Ankh(PowerupScript*) {
    Game().onDeathLastChance.Add(Trigger_Ankh);
}

void PFunc_OnUnequip_Ankh(PowerupScript*) {
    Game().onDeathLastChance.Remove(Trigger_Ankh);
}

// The die is a template parameter because the events take plain functions, which cannot capture a
// value. Each die thus gets listeners of its own.
template <Id die>
void _Dice_CameraSet(const AnimationCapsule& animation) {
    if (animation.IsTriggerOf(die))
        SendCameraTo(Place::Store);
}

template <Id die>
void _Dice_CameraReset(const AnimationCapsule& animation) {
    // Unlike the ankh, a die always moves the camera again: with no place recorded it falls back
    // to Free.
    if (animation.IsTriggerOf(die))
        CameraController::SetPosition(cameraPositionRestore == Place::Undefined ? Place::Free : cameraPositionRestore,
                                      false, 1);
}

void Dice6_TriggerTry() {
    if (!Counts(Id::Dice_6))
        return;
    AnimateAsScene(Id::Dice_6, _Dice_CameraSet<Id::Dice_6>, _Dice_CameraReset<Id::Dice_6>);
    Sound::Play("SoundStoreBuy");
    StoreCapsuleScript::Restock(false, true, nullptr, false);
}

void PFunc_Dice6_OnEquipped(PowerupScript*) {
    Slot().OnInterestEarn.Add(Dice6_TriggerTry);
}

void PFunc_Dice6_OnUnequipped(PowerupScript*) {
    Slot().OnInterestEarn.Remove(Dice6_TriggerTry);
}

void D20_Trigger() {
    if (!Counts(Id::Dice_20))
        return;
    DrawersScript::RerollCharmsIntoDrawer();
    AnimateAsScene(Id::Dice_20, _Dice_CameraSet<Id::Dice_20>, _Dice_CameraReset<Id::Dice_20>);
}

void PFunc_Dice20_OnEquipped(PowerupScript*) {
    Slot().OnInterestEarn.Add(D20_Trigger);
}

void PFunc_Dice20_OnUnequipped(PowerupScript*) {
    Slot().OnInterestEarn.Remove(D20_Trigger);
}

void Trigger_PoopBeetle(PowerupScript* thrown) {
    // Three cases leave the count alone: throwing away is set to have no effects, the thrown charm
    // is the beetle itself, or no beetle is equipped.
    if (!PowerupScript::throwAwayCanTriggerEffects || thrown->identifier == Id::PoopBeetle || !Counts(Id::PoopBeetle))
        return;
    Animate(Id::PoopBeetle);
    GameplayData::Powerup_PoopBeetle_SymbolsIncreaseN_Add(1);
}

void PFunc_OnEquip_PoopBeetle(PowerupScript* beetle) {
    // The listener is registered under the beetle as its owner, which lets the unequip hook remove
    // it by owner alone.
    PowerupScript::onThrowAwayStatic.Add(beetle, Trigger_PoopBeetle);
}

void PFunc_OnUnequip_PoopBeetle(PowerupScript* beetle) {
    PowerupScript::onThrowAwayStatic.RemoveAll(beetle);
}

void PayShareOfDebt(Id charm, int percent) {
    // Multiplying before dividing keeps small debts from paying nothing: 75 at 30 percent gives
    // 2250 / 100 = 22 in whole numbers, while 75 / 100 first would give 0.
    GameplayData::CoinsAdd(GameplayData::DebtGet() * percent / 100, true);
    Animate(charm);
}

void PFunc_OnEquip_MoneyBriefCase(PowerupScript*) {
    PayShareOfDebt(Id::MoneyBriefCase, 30);
}

void PFunc_OnEquip_Wallet(PowerupScript*) {
    PayShareOfDebt(Id::Wallet, 15);
}

void PFunc_OnEquip_DurizoVoucher(PowerupScript*) {
    GameplayData::DurizoTicketsAdd(4, true);
    Animate(Id::DurizoVoucher);
}

void PFunc_OnEquip_Painkillers(PowerupScript*) {
    // Adds minus half of the present chance, so a symbol at 1.0 gets -0.5. There is no unequip
    // hook, so taking the charm off does not undo this.
    for (const SymbolKind kind : GameplayData::LeastValuableSymbols_GetList())
        GameplayData::Symbol_Chance_Add(kind, -GameplayData::Symbol_Chance_Get(kind, true, true) * 0.5f);
    Animate(Id::Painkillers);
}

// Sets a fixed number instead of adding to it, so equipping twice does not pile up.
void PFunc_OnEquip_DearDiary(PowerupScript*) {
    GameplayData::PhoneAbilitiesNumber_SetToMAX();
}

void PFunc_OnUnequip_DearDiary(PowerupScript*) {
    GameplayData::PhoneAbilitiesNumber_SetToDefault();
}

} // namespace

std::span<const Wiring> Effects::DeadlineCharms() {
    // Static, because the returned span only points at the array and would otherwise dangle. Hooks
    // go in the order equip, unequip, throw away, and those left out stay at their defaults.
    static constexpr Wiring kWirings[] = {
        {Id::Hourglass, {PFunc_OnEquip_Hourglass, PFunc_OnUnequip_Hourglass, PFunc_OnThrowAway_Hourglass}},
        {Id::GrandmasPurse,
         {PFunc_OnEquip_GrandmasPurse, PFunc_OnUnequip_GrandmasPurse, PFunc_OnThrowAway_GrandmasPurse}},
        {Id::Ankh, {PFunc_OnEquip_Ankh, PFunc_OnUnequip_Ankh}},
        {Id::Dice_6, {PFunc_Dice6_OnEquipped, PFunc_Dice6_OnUnequipped}},
        {Id::Dice_20, {PFunc_Dice20_OnEquipped, PFunc_Dice20_OnUnequipped}},
        {Id::PoopBeetle, {PFunc_OnEquip_PoopBeetle, PFunc_OnUnequip_PoopBeetle}},
        {Id::MoneyBriefCase, {PFunc_OnEquip_MoneyBriefCase}},
        {Id::Wallet, {PFunc_OnEquip_Wallet}},
        {Id::DurizoVoucher, {PFunc_OnEquip_DurizoVoucher}},
        {Id::Painkillers, {PFunc_OnEquip_Painkillers}},
        {Id::DearDiary, {PFunc_OnEquip_DearDiary, PFunc_OnUnequip_DearDiary}},
    };
    return kWirings;
}

// The bonus is the count itself, so it shrinks by one with each deadline: 3, then 2, then 1.
// Passing false asks for the number whether or not the charm is equipped.
int PowerupEffects::Hourglass_BonusTicketsGet(bool considerEquippedState) {
    return Counts(Id::Hourglass, considerEquippedState) ? GameplayData::Powerup_Hourglass_DeadlinesLeftGet() : 0;
}

int PowerupEffects::GrandmasPurse_ExtraInterestGet(bool considerEquippedState) {
    return Counts(Id::GrandmasPurse, considerEquippedState) ? GameplayData::Powerup_GrandmasPurse_ExtraInterestGet()
                                                            : 0;
}

// Multiplies the stored count by the symbol's basic value: a count of 2 and a basic value of 3
// give 6.
BigInt PowerupEffects::Calendar_GetSymbolBonus(bool considerEquippedState, SymbolKind symbolKind) {
    if (!Counts(Id::Calendar, considerEquippedState))
        return 0;
    return GameplayData::Powerup_Calendar_SymbolsIncreaseN_Get() * GameplayData::Symbol_CoinsValue_GetBasic(symbolKind);
}

void PowerupEffects::Calendar_IncreaseBonus(bool considerEquippedState, int roundsSkipped) {
    if (roundsSkipped <= 0 || !Counts(Id::Calendar, considerEquippedState))
        return;
    GameplayData::Powerup_Calendar_SymbolsIncreaseN_Set(GameplayData::Powerup_Calendar_SymbolsIncreaseN_Get() +
                                                        roundsSkipped);
    Animate(Id::Calendar);
}

BigInt PowerupEffects::PoopBeetle_ExtraCoinsForAllSymbolsGet(bool considerEquippedState, SymbolKind symbolKind) {
    if (!Counts(Id::PoopBeetle, considerEquippedState))
        return 0;
    return GameplayData::Powerup_PoopBeetle_SymbolsIncreaseN_Get() *
           GameplayData::Symbol_CoinsValue_GetBasic(symbolKind);
}

void PowerupEffects::ClassicPlayingCards_AceOfClubs_ProcessSpendedTickets(bool considerEquippedState,
                                                                          int64_t ticketsToAdd) {
    if (!Counts(Id::PlayingCard_ClubsAce, considerEquippedState))
        return;
    // Adds the tickets left over from earlier spending. With 2 kept and 5 spent, 7 / 3 gives two
    // bonuses and 7 % 3 keeps 1 for next time. The saturating sum stops at the limit instead of
    // overflowing.
    const int64_t spent = SaturatingAdd(GameplayData::Powerup_AceOfClubs_TicketsSpentGet(), ticketsToAdd);
    for (int64_t bonuses = spent / kTicketsPerClub; bonuses > 0; --bonuses) {
        GrowSymbol(SymbolKind::durizo);
        GrowSymbol(SymbolKind::bell);
        Animate(Id::PlayingCard_ClubsAce);
    }
    GameplayData::Powerup_AceOfClubs_TicketsSpentSet(spent % kTicketsPerClub);
}

void PowerupEffects::CalssicPlayingCards_AceOfDiamonds_Trigger(bool considerEquippedState) {
    if (!Counts(Id::PlayingCard_DiamondsAce, considerEquippedState))
        return;
    GrowSymbol(SymbolKind::diamond);
    GrowSymbol(SymbolKind::coins);
    Animate(Id::PlayingCard_DiamondsAce);
}
