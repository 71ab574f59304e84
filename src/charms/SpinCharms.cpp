// Charms that change the grid before it is scored, or that grow with what is scored.

#include "charms/Effects.h"

using namespace Effects;

namespace {

// Both of these are added to a stored counter for each matching triangle, so two upright triangles
// raise the symbols counter by 4.
constexpr int BAPHOMET_SYMBOLS_MULT_BONUS = 2;
constexpr int BAPHOMET_PATTERNS_MULT_BONUS = 2;
constexpr int LUCKY_CAT_INTEREST_MULT = 1;
// The number of other charms' activations that Ace of Spades has to count for one growth of the
// sevens.
constexpr int kAnimationsPerSpade = 7;

// This count and the next live in memory, not in GameplayData. They go back to zero at round end,
// on unequip and in ResetSpinCharms.
int _shromsActivationsCounter = 0;
int _rorschachActivationsCounter = 0;
// Counts Tarot Deck triggers since the last spin end. It only tells whether there were any, since
// the reward itself is kept in GameplayData.
int64_t _tarotDeck_TriggersPerSpin = 0;
ActivationRoll dice4Roll{.chance = 0.3f, .forcedOnAttempt = 4};

// The bound is inclusive: with a threshold of 3, exactly three patterns are enough.
bool ScoredAtLeast(int patterns) {
    return SlotMachineScript::GetPatternsCount() >= patterns;
}

// Runs once scoring has ended, so the raised count only shows in multipliers read after that
// point.
void Trigger_Shrooms() {
    if (!ScoredAtLeast(3))
        return;
    ++_shromsActivationsCounter;
    Animate(Id::Mushrooms);
}

void ShroomsReset() {
    _shromsActivationsCounter = 0;
}

void PFunc_OnEquip_Shrooms(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Add(Trigger_Shrooms);
    Slot().OnRoundEnd.Add(ShroomsReset);
}

// Removes both handlers that equipping added, then drops the streak, so a charm put back on in the
// same round starts again from a multiplier of 1.
void PFunc_OnUnequip_Shrooms(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Remove(Trigger_Shrooms);
    Slot().OnRoundEnd.Remove(ShroomsReset);
    ShroomsReset();
}

// Has the same condition as Trigger_Shrooms but a count of its own, because
// RorschachBonusMultiplierGet grows by steps of one and not by doubling.
void Trigger_Rorschach() {
    if (!ScoredAtLeast(3))
        return;
    ++_rorschachActivationsCounter;
    Animate(Id::Rorschach);
}

void RorschachReset() {
    _rorschachActivationsCounter = 0;
}

void PFunc_OnEquip_Rorschach(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Add(Trigger_Rorschach);
    Slot().OnRoundEnd.Add(RorschachReset);
}

void PFunc_OnUnequip_Rorschach(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Remove(Trigger_Rorschach);
    Slot().OnRoundEnd.Remove(RorschachReset);
    RorschachReset();
}

void Trigger_Pentacle() {
    if (!ScoredAtLeast(5))
        return;
    // This count is kept in GameplayData and has no round-end handler here, so it carries over
    // from round to round.
    GameplayData::Powerup_Pentacle_TriggeredTimesAdd(1);
    Animate(Id::Pentacle);
}

void PFunc_OnEquip_Pentacle(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Add(Trigger_Pentacle);
}

// Only unsubscribes. The count in GameplayData is left as it is, so PentacleBonusGet goes on from
// it if the charm is equipped again.
void PFunc_OnUnequip_Pentacle(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Remove(Trigger_Pentacle);
}

void Trigger_LuckyCat() {
    if (!ScoredAtLeast(3))
        return;
    // The amount is worked out at this moment, so it follows the interest and the coin multiplier
    // as they stand after the scoring.
    SlotMachineScript::SpinExtraCoinsAdd(PowerupScript::_LuckyCatBonusCoinsGet());
    Animate(Id::LuckyCat);
}

void PFunc_OnEquip_LuckyCat(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Add(Trigger_LuckyCat);
}

void PFunc_OnUnequip_LuckyCat(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Remove(Trigger_LuckyCat);
}

void Trigger_AceOfHearts() {
    if (!ScoredAtLeast(3))
        return;
    GrowSymbol(SymbolKind::lemon);
    GrowSymbol(SymbolKind::cherry);
    Animate(Id::PlayingCard_HeartsAce);
}

void PFunc_OnEquip_ClassicPlayingCard_AceOfHearts(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Add(Trigger_AceOfHearts);
}

void PFunc_OnUnequip_ClassicPlayingCard_AceOfHearts(PowerupScript*) {
    Slot().OnScoreEvaluationEnd.Remove(Trigger_AceOfHearts);
}

// Listens to the beginning of the evaluation, so that the golden modifier is on the grid before
// the patterns are scored. With six sevens showing nothing happens, with seven or more it fires.
void Trigger_7SinsStone() {
    if (SlotMachineScript::SymbolsCount(SymbolKind::seven) < 7)
        return;
    Animate(Id::SevenSinsStone);
    // The symbol replaced and its replacement are both seven, so the layout of the grid stays as
    // it was and only the modifier changes.
    SlotMachineScript::Symbol_ReplaceAllVisibleSymbols(SymbolKind::seven, SymbolKind::seven, SymbolModifier::golden,
                                                       false);
}

void PFunc_OnEquip_7SinsStone(PowerupScript*) {
    Slot().OnScoreEvaluationBegin.Add(Trigger_7SinsStone);
}

void PFunc_OnUnequip_7SinsStone(PowerupScript*) {
    Slot().OnScoreEvaluationBegin.Remove(Trigger_7SinsStone);
}

void OneTrickPony_EvaluateTargetSpin_AtRoundBegin() {
    // The upper bound is exclusive: with 7 spins left the target is one of 0 to 6. It is compared
    // later with the spins left, so it counts down from the end of the round.
    GameplayData::Powerup_OneTrickPony_TargetSpinIndexSet(Random::Range(0, GameplayData::SpinsLeftGet()));
}

void Trigger_OneTrickPony() {
    // Target and current value are both counts of spins left. They have to be equal, so the charm
    // waits through the other spins of the round.
    if (GameplayData::Powerup_OneTrickPony_TargetSpinIndexGet() != GameplayData::SpinsLeftGet())
        return;
    // One symbol is drawn for the whole grid, by the run's current symbol chances, so a likelier
    // symbol is also the likelier fill.
    const SymbolKind symbol = GameplayData::Symbol_GetRandom_BasedOnSymbolChance();
    SlotMachineScript::Symbol_ReplaceAllVisible(symbol, SymbolModifier::none, true);
    Animate(Id::OneTrickPony);
    UseUp(Id::OneTrickPony);
}

void PFunc_OnEquip_OneTrickPony(PowerupScript*) {
    Slot().OnRoundBeing.Add(OneTrickPony_EvaluateTargetSpin_AtRoundBegin);
    Slot().OnScoreEvaluationBegin.Add(Trigger_OneTrickPony);
}

void PFunc_OnUnequip_OneTrickPony(PowerupScript*) {
    Slot().OnRoundBeing.Remove(OneTrickPony_EvaluateTargetSpin_AtRoundBegin);
    Slot().OnScoreEvaluationBegin.Remove(Trigger_OneTrickPony);
}

void Trigger_DevilHorn() {
    if (!SlotMachineScript::HasShown666())
        return;
    // Adds to a lasting count in GameplayData. DevilHorn_AdditionalMultiplierGet puts one more on
    // top when it is read.
    GameplayData::Powerup_DevilHorn_AdditionalMultiplierAdd(1);
    Animate(Id::HornDevil);
}

void PFunc_OnEquip_DevilHorn(PowerupScript*) {
    Slot().OnScoreEvaluationBegin.Add(Trigger_DevilHorn);
}

void PFunc_OnUnequip_DevilHorn(PowerupScript*) {
    Slot().OnScoreEvaluationBegin.Remove(Trigger_DevilHorn);
}

// The event reports other charms' animations too, hence the check of whose animation ended. The
// 666 stays on the grid until the Bible's own animation is over.
void _OnHolyBibleAnimationEnd(const AnimationCapsule& animation) {
    if (animation.IsTriggerOf(Id::HolyBible))
        SlotMachineScript::RemoveVisible666();
}

void Trigger_HolyBible() {
    if (!SlotMachineScript::Has666())
        return;
    // Subscribed before Animate, so the handler is in place by the time the animation ends.
    Overlay().OnAnimationEnd.Add(_OnHolyBibleAnimationEnd);
    Animate(Id::HolyBible);
    UseUp(Id::HolyBible);
}

void PFunc_OnEquip_HolyBible(PowerupScript*) {
    Slot().OnScoreEvaluationBegin.Add(Trigger_HolyBible);
}

// Takes away the scoring handler only. The animation handler added by Trigger_HolyBible stays, so
// using the charm up cannot cancel the removal of the 666 that is still waiting for the animation.
void PFunc_OnUnequip_HolyBible(PowerupScript*) {
    Slot().OnScoreEvaluationBegin.Remove(Trigger_HolyBible);
}

// The two triangle kinds feed separate counters, one read for symbols and one for patterns. Other
// patterns leave both alone.
void Trigger_Baphomet(const SlotMachineScript::PatternInfos& patternInfo) {
    if (patternInfo.patternKind == PatternKind::triangle) {
        Animate(Id::Baphomet);
        GameplayData::Powerup_Baphomet_ActivationsCounterAdd_Symbols(BAPHOMET_SYMBOLS_MULT_BONUS);
    } else if (patternInfo.patternKind == PatternKind::triangleInverted) {
        Animate(Id::Baphomet);
        GameplayData::Powerup_Baphomet_ActivationsCounterAdd_Patterns(BAPHOMET_PATTERNS_MULT_BONUS);
    }
}

void PFunc_OnEquip_Baphomet(PowerupScript*) {
    Slot().OnPatternEvaluationEnd.Add(Trigger_Baphomet);
}

void PFunc_OnUnequip_Baphomet(PowerupScript*) {
    Slot().OnPatternEvaluationEnd.Remove(Trigger_Baphomet);
}

void Trigger_TarotDeck(const AnimationCapsule& animation) {
    // The deck's own animation is left out. Otherwise each trigger would end in an animation that
    // sets off the next one.
    const bool anotherCharmFired = animation.animationKind == AnimationCapsule::AnimationKind::normalTrigger &&
                                   !animation.IsTriggerOf(Id::TarotDeck);
    if (!anotherCharmFired || !SlotMachineScript::IsSpinningBeforeCoinsReward())
        return;
    Animate(Id::TarotDeck);
    // The two counts have different lives: this one is cleared at each spin end, while the reward
    // below keeps growing until a spin passes without a trigger.
    ++_tarotDeck_TriggersPerSpin;
    GameplayData::Powerup_TarotDeck_RewardAdd(1);
}

void PFunc_OnSpinEnd_TarotDeck() {
    // The exchange reads the spin's count and zeroes it for the next spin in one step. Spins with
    // 2, 1 and 0 triggers leave the reward at 2, then 3, then 0.
    if (std::exchange(_tarotDeck_TriggersPerSpin, 0) <= 0)
        GameplayData::Powerup_TarotDeck_RewardSet(0);
}

void PFunc_OnEquip_TarotDeck(PowerupScript*) {
    Overlay().OnAnimationEnd_Unresettable.Add(Trigger_TarotDeck);
    Slot().OnSpinEnd.Add(PFunc_OnSpinEnd_TarotDeck);
}

void PFunc_OnUnequip_TarotDeck(PowerupScript*) {
    Overlay().OnAnimationEnd_Unresettable.Remove(Trigger_TarotDeck);
    Slot().OnSpinEnd.Remove(PFunc_OnSpinEnd_TarotDeck);
}

} // namespace

std::span<const Wiring> Effects::SpinCharms() {
    // Static, because the returned span only points at the table and must outlive the call. Each
    // row pairs the handler that subscribes with the one that undoes it. Dice_4 and
    // PlayingCard_SpadesAce have no row, since their code below is called directly and subscribes
    // to nothing.
    static constexpr Wiring kWirings[] = {
        {Id::Mushrooms, {PFunc_OnEquip_Shrooms, PFunc_OnUnequip_Shrooms}},
        {Id::Rorschach, {PFunc_OnEquip_Rorschach, PFunc_OnUnequip_Rorschach}},
        {Id::Pentacle, {PFunc_OnEquip_Pentacle, PFunc_OnUnequip_Pentacle}},
        {Id::LuckyCat, {PFunc_OnEquip_LuckyCat, PFunc_OnUnequip_LuckyCat}},
        {Id::PlayingCard_HeartsAce,
         {PFunc_OnEquip_ClassicPlayingCard_AceOfHearts, PFunc_OnUnequip_ClassicPlayingCard_AceOfHearts}},
        {Id::SevenSinsStone, {PFunc_OnEquip_7SinsStone, PFunc_OnUnequip_7SinsStone}},
        {Id::OneTrickPony, {PFunc_OnEquip_OneTrickPony, PFunc_OnUnequip_OneTrickPony}},
        {Id::HornDevil, {PFunc_OnEquip_DevilHorn, PFunc_OnUnequip_DevilHorn}},
        {Id::HolyBible, {PFunc_OnEquip_HolyBible, PFunc_OnUnequip_HolyBible}},
        {Id::Baphomet, {PFunc_OnEquip_Baphomet, PFunc_OnUnequip_Baphomet}},
        {Id::TarotDeck, {PFunc_OnEquip_TarotDeck, PFunc_OnUnequip_TarotDeck}},
    };
    return kWirings;
}

// Clears the counts held in this namespace, which would otherwise last as long as the program.
// Counts kept in GameplayData are not touched, and the die's attempts have their own DiceD4_Reset.
void Effects::ResetSpinCharms() {
    ShroomsReset();
    RorschachReset();
    _tarotDeck_TriggersPerSpin = 0;
}

double PowerupEffects::ShroomsBonusMultiplierGet() {
    // Two to the power of the count: no activation gives 1, three give 8. A charm that does not
    // count gives the neutral factor 1.
    return Counts(Id::Mushrooms) ? std::ldexp(1.0, _shromsActivationsCounter) : 1;
}

double PowerupEffects::RorschachBonusMultiplierGet() {
    // Grows linearly: no activation gives 1, three give 4.
    return Counts(Id::Rorschach) ? _rorschachActivationsCounter + 1 : 1;
}

// Zero stands for a charm that does not count. One that does is worth 1 before its first trigger
// and 5 after four, and the saturating sum stops at the type's limit.
int PowerupEffects::PentacleBonusGet(bool considerEquippedState) {
    if (!Counts(Id::Pentacle, considerEquippedState))
        return 0;
    return SaturatingAdd(GameplayData::Powerup_Pentacle_TriggeredTimesGet(), 1);
}

BigInt PowerupEffects::_LuckyCatBonusCoinsGet() {
    // The multiplier becomes a whole percentage so that the rest can be done in BigInt. A
    // multiplier of 1.5 gives 150, and interest of 40 then gives 40 * 150 / 100 = 60. Multiplying
    // before dividing keeps the fractional part of the multiplier.
    const BigInt percent = BigInt::FromDouble(GameplayData::PowerupCoinsMultiplierGet() * 100);
    return GameplayData::InterestEarnedHypotetically() * percent / 100 * LUCKY_CAT_INTEREST_MULT;
}

int64_t PowerupEffects::DevilHorn_AdditionalMultiplierGet(bool considerEquippedState) {
    if (!Counts(Id::HornDevil, considerEquippedState))
        return 0;
    // The stored count starts below the effect by one: with nothing added yet the charm already
    // gives 1.
    return SaturatingAdd(GameplayData::Powerup_DevilHorn_AdditionalMultiplierGet(), 1);
}

int PowerupEffects::BaphometBonus_SymbolsMultiplierGet(bool considerEquippedState) {
    return Counts(Id::Baphomet, considerEquippedState) ? GameplayData::Powerup_Baphomet_ActivationsCounterGet_Symbols()
                                                       : 0;
}

int PowerupEffects::BaphometBonus_PatternMultiplierGet(bool considerEquippedState) {
    return Counts(Id::Baphomet, considerEquippedState) ? GameplayData::Powerup_Baphomet_ActivationsCounterGet_Patterns()
                                                       : 0;
}

BigInt PowerupEffects::TarotDeckRewardGet(bool considerEquippedState) {
    return Counts(Id::TarotDeck, considerEquippedState) ? GameplayData::Powerup_TarotDeck_RewardGet() : 0;
}

bool PowerupEffects::Dice4_TriggerTry() {
    // The order matters. The die is rolled only if the charm counts, and before the jackpot is
    // looked at, so a spin that already has a jackpot still takes its roll.
    if (!Counts(Id::Dice_4) || !dice4Roll.Succeeds() || SlotMachineScript::HasJackpot())
        return false;
    Animate(Id::Dice_4);
    return true;
}

void PowerupEffects::DiceD4_Reset() {
    dice4Roll.attempts = 0;
}

// Counts another charm's activation during the gambling phase. Its own identifier is turned away,
// so the animation it plays on paying out does not count towards the next payout.
void PowerupEffects::ClassicPlayingCards_AceOfSpades_ProcessActivation(bool considerEquippedState,
                                                                       Id powerupTriggered) {
    if (!Counts(Id::PlayingCard_SpadesAce, considerEquippedState) || powerupTriggered == Id::PlayingCard_SpadesAce ||
        GameplayMaster::GetGamePhase() != GamePhase::gambling)
        return;
    int64_t counted = SaturatingAdd(GameplayData::Powerup_AceOfSpades_ActivationsCounterGet(), 1);
    // Pays out once for every full seven and keeps the rest. A stored 6 becomes 7, grows the
    // sevens once and leaves 0. A stored 15 becomes 16, pays twice and leaves 2.
    for (; counted >= kAnimationsPerSpade; counted -= kAnimationsPerSpade) {
        GrowSymbol(SymbolKind::seven);
        Animate(Id::PlayingCard_SpadesAce);
    }
    // Stored after the loop, so what is kept is always below kAnimationsPerSpade.
    GameplayData::Powerup_AceOfSpades_ActivationsCounterSet(counted);
}
