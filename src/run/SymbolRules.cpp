// What a symbol is worth, how often it comes up, and which modifier it carries.

#include "charms/PowerupScript.h"
#include "run/ExchangeSort.h"
#include "run/GameplayData.h"

namespace {

using Charm = PowerupScript;
using CharmBonus = float (*)(bool considerEquippedState);

/// A symbol's basic figures, and the charms that raise its chance and its three modifiers' chances.
struct SymbolRow {
    int coins;
    float chance;
    // Each is called with no null check, so a new row needs all four. The callers pass true
    // throughout.
    CharmBonus picture, golden, chain, ticket;
};

// clang-format off
constexpr SymbolRow kSymbols[] = {
    {2, 1.3f, Charm::LemonPicture_ChanceIncreaseGet,   Charm::GoldenSymbol_Lemon_GetModChance,
              Charm::BoardgameC_Bricks_GetModChance,   Charm::BoardgameM_Carriola_GetModChance},
    {2, 1.3f, Charm::CherryPicture_ChanceIncreaseGet,  Charm::GoldenSymbol_Cherry_GetModChance,
              Charm::BoardgameC_Wood_GetModChance,     Charm::BoardgameM_Shoe_GetModChance},
    {3, 1.0f, Charm::DurizoPicture_ChanceIncreaseGet,  Charm::GoldenSymbol_Durizo_GetModChance,
              Charm::BoardgameC_Sheep_GetModChance,    Charm::BoardgameM_Ditale_GetModChance},
    {3, 1.0f, Charm::BellPicture_ChanceIncreaseGet,    Charm::GoldenSymbol_Bell_GetModChance,
              Charm::BoardgameC_Wheat_GetModChance,    Charm::BoardgameM_FerroDaStiro_GetModChance},
    {5, 0.8f, Charm::DiamondPicture_ChanceIncreaseGet, Charm::GoldenSymbol_Diamond_GetModChance,
              Charm::BoardgameC_Stone_GetModChance,    Charm::BoardgameM_Car_GetModChance},
    {5, 0.8f, Charm::CoinsPicture_ChanceIncreaseGet,   Charm::GoldenSymbol_Coins_GetModChance,
              Charm::BoardgameC_Harbor_GetModChance,   Charm::BoardgameM_Ship_GetModChance},
    {7, 0.5f, Charm::SevenPicture_ChanceIncreaseGet,   Charm::GoldenSymbol_Seven_GetModChance,
              Charm::BoardgameC_Thief_GetModChance,    Charm::BoardgameM_Hat_GetModChance},
};
// clang-format on

/// Null for all but the seven ordinary symbols.
const SymbolRow* RowOf(SymbolKind kind) {
    // The kind's number is the index, so the rows must stand in the order of the enum. Numbers
    // below 0 or from 7 up give null.
    return ToInt(kind) >= 0 && ToInt(kind) < std::ssize(kSymbols) ? &kSymbols[ToInt(kind)] : nullptr;
}

// These two have no row but are expected kinds, so the basic getters give 0 for them without an
// error in the log.
bool IsSixOrNine(SymbolKind kind) {
    return kind == SymbolKind::six || kind == SymbolKind::nine;
}

// The flags must be those of the chances compared with this total, or the shares do not add up.
float TotalChance(bool considerPowerups, bool considerScratchAndWin) {
    float total = 0;
    for (SymbolKind kind : GameplayData::SymbolsAvailable_GetAll(false))
        total += GameplayData::Symbol_Chance_Get(kind, considerPowerups, considerScratchAndWin);
    return total;
}

/// Copies the kinds at the head of a ranking whose keys equal the first.
template <class Kinds, class Keys>
void CopyLeaders(const Kinds& kinds, const Keys& keys, std::vector<SymbolKind>& leaders, bool fromTheEnd = false) {
    const auto at = [&](size_t rank) { return fromTheEnd ? kinds.size() - 1 - rank : rank; };
    leaders.clear();
    // The size test comes first, so empty `keys` are never indexed. With keys 9, 9, 5, 3, 3 the
    // leaders are the kinds at 0 and 1, or from the end those at 4 and 3.
    for (size_t rank = 0; rank < kinds.size() && keys[at(rank)] == keys[at(0)]; ++rank)
        leaders.push_back(kinds[at(rank)]);
}

} // namespace

const std::vector<SymbolKind>& GameplayData::SymbolsAvailable_GetAll(bool sanityCheck) {
    static const std::vector<SymbolKind> none;
    // `none` is static because a reference is returned, and it must outlive the call. With a run
    // the reference is to its own list, so it shows later changes to that list.
    const std::vector<SymbolKind>& available = Instance() ? Instance()->symbolsAvailable : none;
    if (!sanityCheck)
        return available;
    // These checks only report; the list is returned as it stands.
    for (SymbolKind kind : available) {
        if (kind == SymbolKind::six)
            Log::Error("SymbolsAvailable_GetAll(): Symbol 'six' is not accepted in the Available List");
        else if (kind == SymbolKind::nine)
            Log::Error("SymbolsAvailable_GetAll(): Symbol 'nine' is not accepted in the Available List");
        else if (!RowOf(kind))
            Log::Error("SymbolsAvailable_GetAll(): Symbol '{}' is not handled to be checked.", kind);
    }
    return available;
}

// Sorts the run's own list, cheapest first, so later walks over `SymbolsAvailable_GetAll` see the
// new order.
void GameplayData::SymbolsAvailable_OrderByBasicCoinsValue() {
    std::vector<int> values;
    if (GameplayData* run = Instance())
        ExchangeSort(run->symbolsAvailable, values, Symbol_CoinsValue_GetBasic, std::less());
}

int GameplayData::Symbol_CoinsValue_GetBasic(SymbolKind kind) {
    if (const SymbolRow* row = RowOf(kind))
        return row->coins;
    if (!IsSixOrNine(kind))
        Log::Error("Cannot get pattern value. Symbol kind is not recognized.");
    return 0;
}

BigInt GameplayData::Symbol_CoinsValueExtra_Get(SymbolKind kind) {
    const SymbolData* data = _SymbolDataFind(kind);
    return data ? data->extraValue : 0;
}

void GameplayData::Symbol_CoinsValueExtra_Set(SymbolKind kind, const BigInt& value) {
    // The floor lets the extra take away at most half of the basic value, rounded down: for a
    // seven worth 7 it cannot go below -3, nor for a lemon worth 2 below -1.
    if (SymbolData* data = _SymbolDataFind(kind))
        data->extraValue = std::max(value, BigInt(-(Symbol_CoinsValue_GetBasic(kind) / 2)));
}

void GameplayData::Symbol_CoinsValueExtra_Add(SymbolKind kind, const BigInt& value) {
    Symbol_CoinsValueExtra_Set(kind, Symbol_CoinsValueExtra_Get(kind) + value);
}

BigInt GameplayData::Symbol_CoinsOverallValue_Get(SymbolKind kind) {
    BigInt value = Symbol_CoinsValueExtra_Get(kind) + Symbol_CoinsValue_GetBasic(kind);
    value += Charm::PoopBeetle_ExtraCoinsForAllSymbolsGet(true, kind);
    value += Charm::Calendar_GetSymbolBonus(true, kind);
    value += Charm::HoleCircle_AllSymbols_BonusGet(true);
    if (kind == SymbolKind::lemon || kind == SymbolKind::cherry)
        value += Charm::FruitBasketBonusGet();
    // BigInt holds whole numbers, so the factor is carried as hundredths: 7 at 1.5 is 7 * 150 /
    // 100, which gives 10. It comes after the sums and so scales the charms' bonuses as well.
    if (const double mushrooms = Charm::ShroomsBonusMultiplierGet(); mushrooms != 1)
        value = value * BigInt::FromDouble(mushrooms * 100) / 100;
    return std::max(value, BigInt(1));
}

float GameplayData::Symbol_Chance_GetBasic(SymbolKind kind) {
    if (const SymbolRow* row = RowOf(kind))
        return row->chance;
    if (!IsSixOrNine(kind))
        Log::Error("Cannot get pattern Chance value. Symbol kind is not handled: {}", kind);
    return 0;
}

float GameplayData::Symbol_Chance_Get(SymbolKind kind, bool considerPowerups, bool considerScratchAndWin) {
    const SymbolData* data = _SymbolDataFind(kind);
    if (!data)
        return 1;
    if (!considerPowerups)
        return data->spawnChance;
    if (IsSixOrNine(kind) || Charm::ExpiredMeds_SettingChancesToZeroForSymbol(kind, true))
        return 0;

    float chance = data->spawnChance;
    if (kind == SymbolKind::diamond || kind == SymbolKind::coins)
        chance += Charm::NecklaceBonus_Chance_Get();
    // Must stay below the return for six and nine, since `RowOf` is null for them.
    chance += RowOf(kind)->picture(true);
    chance += Charm::PhotoBook_ChancesBonusPerSymbolPicture(true, kind);
    if (considerScratchAndWin)
        chance += Charm::ScratchAndWin_ChanceBonusGet(true, kind);
    // A chance below 0 would make the running sum in the random draw fall back.
    return std::max(chance, 0.0f);
}

float GameplayData::Symbol_Chance_GetAsPercentage(SymbolKind kind, bool considerPowerups, bool considerScratchAndWin) {
    // Were the stored chances the basic ones, the seven symbols would total 6.7 without charms,
    // and a lemon at 1.3 would show as about 19.4.
    const float total = TotalChance(considerPowerups, considerScratchAndWin);
    // With every available chance at zero there is no share to show, rather than a division by zero.
    return total > 0 ? Symbol_Chance_Get(kind, considerPowerups, considerScratchAndWin) * 100 / total : 0;
}

void GameplayData::Symbol_Chance_Set(SymbolKind kind, float value) {
    if (SymbolData* data = _SymbolDataFind(kind))
        data->spawnChance = std::max(value, 0.0f);
}

void GameplayData::Symbol_Chance_Add(SymbolKind kind, float value) {
    // Reads the stored chance without charms, so that their bonuses are not written into it. With
    // 1.3 stored and a charm adding 0.2, adding 0.1 stores 1.4 and not 1.6.
    Symbol_Chance_Set(kind, Symbol_Chance_Get(kind, false, false) + value);
}

SymbolKind GameplayData::Symbol_GetRandom_BasedOnSymbolChance() {
    const std::vector<SymbolKind>& available = SymbolsAvailable_GetAll(false);
    const float draw = Random::Range(0.0f, TotalChance(true, true));
    float reached = 0;
    for (SymbolKind kind : available) {
        // Each kind owns a stretch as long as its chance. With chances 1.3, 1.3 and 1.0 a draw of
        // 2.0 passes the first sum, 1.3, and stops at the second, 2.6.
        reached += Symbol_Chance_Get(kind, true, true);
        if (draw <= reached)
            return kind;
    }
    Log::Error("GameplayMaster: Symbol_GetBasedOnSymbolChance: code shouldn'treach here!");
    // An empty list leads here, as the loop has nothing to return; it gives a lemon.
    return available.empty() ? SymbolKind::lemon : available[Random::Range(0, static_cast<int>(available.size()))];
}

float GameplayData::Symbol_ModifierChance_Get(SymbolKind kind, SymbolModifier modifier) {
    const SymbolData* data = _SymbolDataFind(kind);
    const SymbolRow* row = RowOf(kind);
    if (!data || !row)
        return 0;
    switch (modifier) {
    case SymbolModifier::golden: return data->modifierChance01_Golden + row->golden(true);
    case SymbolModifier::chain: return data->modifierChance01_Chain + row->chain(true);
    case SymbolModifier::durizoTicket:
        // The ticket is the one modifier with a further bonus that does not depend on the kind.
        return Charm::Capitalist_GetModChance(true) + (data->modifierChance01_DurizoTicket + row->ticket(true));
    default: Log::Error("Symbol_ModifierChance_Get: Modifier not recognized: {}", modifier); return 0;
    }
}

SymbolModifier GameplayData::Symbol_Modifier_GetRandom(SymbolKind kind) {
    using enum SymbolModifier;
    if (!RowOf(kind) || !_SymbolDataFind(kind))
        return none;

    const float goldenDraw = Random::Value();
    const float chainDraw = Random::Value();
    const float ticketDraw = Random::Value();
    // The test is strict, so a chance of 0 fails even a draw of 0. More than one of the three may
    // pass.
    const bool isGolden = goldenDraw < Symbol_ModifierChance_Get(kind, golden);
    const bool isChain = chainDraw < Symbol_ModifierChance_Get(kind, chain);
    const bool isTicket = ticketDraw < Symbol_ModifierChance_Get(kind, durizoTicket);

    // Of those that pass, the lowest draw wins. A tie goes to the later one, unless all three pass.
    const bool goldenLeads = isGolden && (!isChain || goldenDraw < chainDraw);
    // With draws of 0.10, 0.05 and 0.30 against chances of 0.2 each, golden and chain pass and the
    // ticket fails; chain leads, having the lower draw.
    const SymbolModifier leader = goldenLeads ? golden : isChain ? chain : none;
    // With no leader this holds a draw that failed, which does not matter because the test for
    // `none` comes first below.
    const float leadingDraw = goldenLeads ? goldenDraw : chainDraw;
    const bool winsTie = ticketDraw == leadingDraw && !(isGolden && isChain);
    return isTicket && (leader == none || ticketDraw < leadingDraw || winsTie) ? durizoTicket : leader;
}

BigInt GameplayData::AllSymbolsMultiplierGet(bool considerPowerups) {
    BigInt multiplier = Read(&R::allSymbolsMultiplier, 1);
    if (considerPowerups && Instance()) {
        // The bonuses add up rather than multiply: a stored 1 with bonuses of 2 and 3 gives 6.
        multiplier += Charm::DevilHorn_AdditionalMultiplierGet(true);
        multiplier += Charm::ModifiedPowerups_GetCount(PowerupModifier::symbolMultiplier);
        multiplier += Charm::TarotDeckRewardGet(true);
        multiplier += Charm::PentacleBonusGet(true);
        multiplier += Charm::HoleRomboid_SymbolMultiplier_BonusGet(true);
        multiplier += Charm::BaphometBonus_SymbolsMultiplierGet(true);
        multiplier += Charm::DurizoPetSymbolsMultiplierBonus(true);
    }
    return std::max(multiplier, BigInt(1));
}

void GameplayData::SymbolsValueList_Order() {
    static std::vector<BigInt> values;
    // The assignment copies the available list into the member and `ranking` then refers to that
    // copy, so the sort leaves the run's own order alone.
    std::vector<SymbolKind>& ranking = _symbolsOrderedByHighestValueToLowest = SymbolsAvailable_GetAll(false);
    ExchangeSort(ranking, values, Symbol_CoinsOverallValue_Get, std::greater());
    // `CopyLeaders` needs `values` in the order of the ranking, so it must follow the sort that
    // fills them.
    CopyLeaders(ranking, values, _mostValuableSymbols);
    CopyLeaders(ranking, values, _leastValuableSymbols, true);
}

void GameplayData::SymbolsChanceList_Order() {
    static std::vector<float> chances;
    std::vector<SymbolKind>& ranking = _symbolsOrderedByHighestChanceToLowest = SymbolsAvailable_GetAll(false);
    // The scratch-and-win bonus is left out here, while the random draw counts it.
    const auto chanceOf = [](SymbolKind kind) { return Symbol_Chance_Get(kind, true, false); };
    ExchangeSort(ranking, chances, chanceOf, std::greater());
    CopyLeaders(ranking, chances, _mostProbableSymbols);
}
