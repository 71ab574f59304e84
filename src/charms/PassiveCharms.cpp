// Charms that add to a total of the run record for as long as they are equipped.

#include "charms/Effects.h"

using namespace Effects;

namespace {

constexpr float CHANCE_INCREASE_UNIT = 0.8f;
constexpr float CHANCE_INCREASE_UNIT_DOUBLE = 1.6f;
constexpr float GOLDEN_SYMBOL_BASE_MOD_CHANCE = 0.2f;
constexpr float BOARDGAME_C_BASE_MOD_CHANCE = 0.2f;
constexpr float BOARDGAME_M_BASE_MOD_CHANCE = 0.25f;
constexpr float BOARDGAME_M_HIGH_MOD_CHANCE = 0.3f;
constexpr float CAPITALIST_BASE_MOD_CHANCE = 0.03f;
constexpr int64_t DURIZOPOT_CAP = 10;

/// By symbol, from lemon to seven.
constexpr std::array kPictures{Id::SymbolInstant_Lemon, Id::SymbolInstant_Cherry,  Id::SymbolInstant_Durizo,
                               Id::SymbolInstant_Bell,  Id::SymbolInstant_Diamond, Id::SymbolInstant_Coins,
                               Id::SymbolInstant_Seven};

// The amount is worked out by the caller before the charm is checked, so it must be harmless to
// compute while the charm is absent. A charm that doesn't count gives zero.
template <class T>
T Bonus(Id charm, bool considerEquippedState, T amount) {
    return Counts(charm, considerEquippedState) ? amount : T{};
}

bool IsAmong(const std::vector<SymbolKind>& symbols, SymbolKind kind) {
    return std::ranges::find(symbols, kind) != symbols.end();
}

/// A hole that is not equipped yet counts the slot it would take.
int FreeSlotsFor(Id hole, bool considerEquippedState) {
    if (!Counts(hole, considerEquippedState))
        return 0;
    // The list holds normal charms only, so skeleton pieces take no room here. With 7 slots and 4
    // charms on the shelf, a hole still to be equipped counts itself and leaves 7 - 5 = 2; one
    // already among the 4 leaves 3.
    const int taken = static_cast<int>(PowerupScript::list_EquippedNormal.size()) + (Counts(hole) ? 0 : 1);
    // The shelf can hold more charms than a lowered maximum allows, and the bonus must not turn
    // negative then.
    return std::max(0, GameplayData::MaxEquippablePowerupsGet(true) - taken);
}

/// The tickets themselves are part of the deadline's reward.
void Trigger_DurizoPot() {
    // The trigger is registered only while the pot is equipped, so its state isn't asked for
    // again. More than 2 means at least 9 tickets, since 9 / 3 = 3 while 8 / 3 = 2.
    if (PowerupScript::DurizoPotTicketsBonus(false) > 2)
        Animate(Id::DurizoPot);
}

void PFunc_OnEquip_DurizoPot(PowerupScript*) {
    Game().onDeadlineBonus.Add(Trigger_DurizoPot);
}

void PFunc_OnUnequip_DurizoPot(PowerupScript*) {
    Game().onDeadlineBonus.Remove(Trigger_DurizoPot);
}

} // namespace

std::span<const Wiring> Effects::PassiveCharms() {
    // AnimateOnly rows do nothing but show the charm when it is equipped. Their effect comes from
    // the getters below, which are asked for the current value each time, so there is nothing to
    // undo on unequip.
    static constexpr Wiring kWirings[] = {
        {Id::DurizoPot, {PFunc_OnEquip_DurizoPot, PFunc_OnUnequip_DurizoPot}},
        {Id::HouseContract, {AnimateOnly}},
        {Id::Hole_Circle, {AnimateOnly}},
        {Id::Hole_Romboid, {AnimateOnly}},
        {Id::Hole_Cross, {AnimateOnly}},
        {Id::FruitBasket, {AnimateOnly}},
        {Id::Necronomicon, {AnimateOnly}},
    };
    return kWirings;
}

float PowerupEffects::StonksInterestBonusGet(bool considerEquippedState) {
    return Bonus(Id::Stonks, considerEquippedState, 5.0f);
}

int PowerupEffects::CatTreatsBonusGet(bool considerEquippedState) {
    return Bonus(Id::CatTreats, considerEquippedState, 2);
}

int PowerupEffects::HouseContractBonusGet(bool considerEquippedState) {
    return Bonus(Id::HouseContract, considerEquippedState, 2);
}

// The malus is returned as a positive 1, not as a negative number.
int PowerupEffects::Megaphone_SpaceMalusGet(bool considerEquippedState) {
    return Bonus(Id::Megaphone, considerEquippedState, 1);
}

int PowerupEffects::Megaphone_PickMultiplierBonusGet(bool considerEquippedState) {
    return Bonus(Id::Megaphone, considerEquippedState, 1);
}

int PowerupEffects::Button2x_SpaceMalusGet(bool considerEquippedState) {
    return Bonus(Id::Button2X, considerEquippedState, 1);
}

int PowerupEffects::Button2X_ActivationsMultiplierBonusGet(bool considerEquippedState) {
    return Bonus(Id::Button2X, considerEquippedState, 1);
}

int64_t PowerupEffects::DurizoPetSymbolsMultiplierBonus(bool considerEquippedState) {
    // Whole fives count: 14 tickets give 2. The floor keeps a negative ticket count from turning
    // the bonus into a penalty.
    return Bonus(Id::DurizoPet, considerEquippedState, std::max<int64_t>(0, GameplayData::DurizoTicketsGet() / 5));
}

int64_t PowerupEffects::DurizoPotTicketsBonus(bool considerEquippedState) {
    // One per three whole tickets, up to the cap: 8 give 2, 30 give 10, and 45 still give 10.
    return Bonus(Id::DurizoPot, considerEquippedState, std::min(GameplayData::DurizoTicketsGet() / 3, DURIZOPOT_CAP));
}

int PowerupEffects::FruitBasketBonusGet() {
    return Bonus(Id::FruitBasket, true, 7);
}

int PowerupEffects::HoleCircle_AllSymbols_BonusGet(bool considerEquippedState) {
    return FreeSlotsFor(Id::Hole_Circle, considerEquippedState);
}

int PowerupEffects::HoleRomboid_SymbolMultiplier_BonusGet(bool considerEquippedState) {
    // Halved after the free slots are counted, and rounded down: 3 free slots give 1, and a single
    // one gives nothing.
    return FreeSlotsFor(Id::Hole_Romboid, considerEquippedState) / 2;
}

int PowerupEffects::HoleCross_PatternMultiplier_BonusGet(bool considerEquippedState) {
    return FreeSlotsFor(Id::Hole_Cross, considerEquippedState) / 2;
}

// The gain and the added chance in the next getter hang on the same charm being equipped, so they
// come and go together.
int PowerupEffects::Necronomicon_PatternsMultiplierGet() {
    return Bonus(Id::Necronomicon, true, 1);
}

float PowerupEffects::Necronomicon_666AdditionalChanceGet() {
    return Bonus(Id::Necronomicon, true, 0.045f);
}

float PowerupEffects::NecklaceBonus_Chance_Get() {
    return Bonus(Id::Necklace, true, CHANCE_INCREASE_UNIT);
}

// Pays only for a symbol in the current list of most probable ones. The list is read on each call,
// so the favoured symbols can change while the charm stays equipped.
float PowerupEffects::ScratchAndWin_ChanceBonusGet(bool considerEquippedState, SymbolKind symbolKind) {
    const bool favoured = Counts(Id::GrattaEVinci_ScratchAndWin, considerEquippedState) &&
                          IsAmong(GameplayData::MostProbableSymbols_GetList(), symbolKind);
    return favoured ? CHANCE_INCREASE_UNIT : 0;
}

float PowerupEffects::PhotoBook_ChancesBonusPerSymbolPicture(bool considerEquippedState, SymbolKind symbolKind) {
    if (!Counts(Id::PhotoBook, considerEquippedState))
        return 0;
    // This range check keeps the index inside kPictures. The book only opens the bonus; each
    // symbol also needs its own picture to be equipped, and then gets 1.6.
    if (symbolKind >= SymbolKind::lemon && symbolKind <= SymbolKind::seven)
        return Bonus(kPictures[ToInt(symbolKind)], true, CHANCE_INCREASE_UNIT_DOUBLE);
    // Six and nine have no picture and quietly give zero. Any other kind outside the range is
    // logged as well.
    if (symbolKind != SymbolKind::six && symbolKind != SymbolKind::nine)
        Log::Error("PhotoBook_ChancesBonusPerSymbolPicture: Unhandled symbol kind: {}", symbolKind);
    return 0;
}

// True for a symbol in the current list of most valuable ones, so the charm strikes whichever
// symbols lead at the time of the call.
bool PowerupEffects::ExpiredMeds_SettingChancesToZeroForSymbol(SymbolKind symbolKind, bool considerEquippedState) {
    return Counts(Id::ExpiredMedicines, considerEquippedState) &&
           IsAmong(GameplayData::MostValuableSymbols_GetList(), symbolKind);
}

bool PowerupEffects::Durizobell_UseBonusForSymbol(SymbolKind scoredKind) {
    return Counts(Id::DurizoBell) && (scoredKind == SymbolKind::durizo || scoredKind == SymbolKind::bell);
}

// Compares positions in the enum: up to GoldenSymbol_Seven 0.2, up to Boardgame_C_Thief 0.2, then
// 0.25 until Boardgame_M_Car and 0.3 from there on. No id is turned away, so callers must pass a
// charm of these families, and a new id must be placed with these borders in mind.
float PowerupEffects::ModChanceOf(Id charm, bool considerEquippedState) {
    if (!Counts(charm, considerEquippedState))
        return 0;
    if (charm <= Id::GoldenSymbol_Seven)
        return GOLDEN_SYMBOL_BASE_MOD_CHANCE;
    if (charm <= Id::Boardgame_C_Thief)
        return BOARDGAME_C_BASE_MOD_CHANCE;
    return charm < Id::Boardgame_M_Car ? BOARDGAME_M_BASE_MOD_CHANCE : BOARDGAME_M_HIGH_MOD_CHANCE;
}

float PowerupEffects::Capitalist_GetModChance(bool considerEquippedState) {
    // The base of 0.03 plus what has grown so far: after two calls of Capitalist_GrowValue from
    // zero it is 0.05.
    return Bonus(Id::Boardgame_M_Capitalist, considerEquippedState,
                 CAPITALIST_BASE_MOD_CHANCE + GameplayData::Powerup_Capitalist_ExtraBonusGet());
}

// Grows only while the charm is equipped. The gain is kept in the run record, so unequipping stops
// the growth but doesn't take it back.
void PowerupEffects::Capitalist_GrowValue() {
    if (Counts(Id::Boardgame_M_Capitalist))
        GameplayData::Powerup_Capitalist_ExtraBonusSet(GameplayData::Powerup_Capitalist_ExtraBonusGet() + 0.01f);
}
