// What the store offers: random draws weighted by rarity, and chains of charms that work well together.

#include "charms/Catalogue.h"
#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Util.h"
#include "room/DrawersScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"

namespace {

using enum PowerupIdentifier;
using Identifier = PowerupIdentifier;
using Store = StoreCapsuleScript;

// In one draw out of ten the chain is ignored and the charm comes from the random pool.
constexpr float CHAIN_COMBO_SKIP_CHANCHE = 0.1f;
constexpr int INITIAL_DEADLINE_LOWPRICE_THRESHOLD = 4;
constexpr float INITIAL_DEADLINE_LOWPRICE_REROLL_CHANCE = 0.75f;
// ChooseOffer counts down from here, so rarity applies to the first 89 tries and not to the last
// 11.
constexpr int kTries = 100;
/// The last tries take a charm however rare it is.
constexpr int kTriesWithoutRarity = 11;
/// Far more than it takes to find the one allowed charm among them all.
constexpr int kForbiddenRedraws = 2000;

constexpr std::array powerupsToNeverRestock{Skeleton_Arm1, Skeleton_Arm2, Skeleton_Leg1, Skeleton_Leg2};
/// No 666 comes in the first deadline, so these would be of no use.
constexpr std::array powerupsToNotRestockInFirstDeadline{HolyBible, HornDevil};
constexpr std::array initialCharmsSelection{FakeCoin,  HornChilyRed,  HornChilyGreen, Stonks,
                                            CatTreats, GrandmasPurse, InvertedHamsa,  ToyTrain};

/// Each deadline's first capsule offers the next charm of one of these.
std::vector<std::vector<Identifier>> _powerupChains;

int ChainCount() {
    return static_cast<int>(_powerupChains.size());
}

// Needs a valid chainIndex_Array, so callers make sure that chains exist and that the index is
// set.
int ChainLength() {
    return static_cast<int>(_powerupChains[Store::chainIndex_Array].size());
}

void PowerupsChain_Initilize(bool isNewGame) {
    _powerupChains = {
        {InvertedHamsa, HornChilyRed, HornChilyGreen, HornChilyBlack, HorseShoe, RedCrystal},
        {LuckyCat, Mushrooms, Rorschach, TarotDeck, Baphomet},
        {HolyBible, HornDevil, Necronomicon, HolyBible},
    };
    // Locked charms are cut out, which shortens a chain and can leave it empty. The number of
    // chains stays the same. Charms unlocked later join when this runs again.
    for (std::vector<Identifier>& chain : _powerupChains)
        std::erase_if(chain, std::not_fn(PowerupScript::IsUnlocked));

    if (isNewGame) {
        Store::chainIndex_Array = Random::Range(0, ChainCount());
        Store::chainIndex_PowerupIdentifier = 0;
        return;
    }
    const GameplayData& run = *GameplayData::Instance();
    // A saved position may no longer fit, because the chains depend on what is unlocked. A saved 5
    // in a chain of three becomes 2. The inner max covers an empty chain, where the upper bound
    // would be -1 and clamp needs it not to be below the lower one.
    Store::chainIndex_Array = std::clamp(run.storeChainIndex_Array, 0, ChainCount() - 1);
    Store::chainIndex_PowerupIdentifier =
        std::clamp(run.storeChainIndex_PowerupIdentifier, 0, std::max(ChainLength() - 1, 0));
}

Identifier PowerupChain_GetPowerup() {
    // The check for no chains comes first because ChainLength indexes the vector. Undefined means
    // that the chain has nothing to offer this time.
    if (_powerupChains.empty() || Random::Value() < CHAIN_COMBO_SKIP_CHANCHE || ChainLength() == 0)
        return undefined;
    return _powerupChains[Store::chainIndex_Array][Store::chainIndex_PowerupIdentifier];
}

void PowerupChain_PickNewChain() {
    const int old = Store::chainIndex_Array;
    // Draws until the chain differs from the old one. The tries are limited because with a single
    // chain no other could ever come up.
    for (int tries = 0; tries < kTries && Store::chainIndex_Array == old; ++tries)
        Store::chainIndex_Array = Random::Range(0, ChainCount());
    Store::chainIndex_PowerupIdentifier = 0;
}

// Moves to the next charm, and past the last one starts another chain at its beginning.
void PowerupChain_Next() {
    if (++Store::chainIndex_PowerupIdentifier >= ChainLength())
        PowerupChain_PickNewChain();
}

bool IsFirstDeadline() {
    // With no GameplayMaster yet, it counts as the first deadline.
    return !GameplayMaster::instance || GameplayData::DebtIndexGet() == 0;
}

// The origin goes along with the charm because chain charms skip the rarity test and move the
// chain on when they are offered.
struct Pick {
    PowerupScript* powerup;
    bool fromChain;
};

Pick Draw(bool useChain) {
    // A charm of the chain that has been bought already is not offered again. The draw falls
    // through to the pool.
    if (const Identifier next = useChain ? PowerupChain_GetPowerup() : undefined; PowerupScript::IsNotBought(next))
        return {PowerupScript::GetPowerup_Quick(next), true};
    // Must not be zero, since it is the divisor below. DrawStock sees to that by drawing nothing
    // from an empty pool.
    const auto pool = static_cast<int>(PowerupScript::list_NotBought.size());
    // The last index comes from a save, so it may be anything.
    const int offset = (Store::_lastRandomIndex % pool + pool) % pool;
    // Any saved index is folded into the pool first: -3 in a pool of 10 becomes 7. A random 5
    // added to that gives 12, which wraps round to 2. The result is saved as the start of the next
    // draw.
    Store::_lastRandomIndex = (Random::Range(0, pool) + offset) % pool;
    return {PowerupScript::list_NotBought[Store::_lastRandomIndex], false};
}

std::optional<Pick> DrawAllowed(bool useChain) {
    // The chain stays in play through the redraws. If its next charm is forbidden, it keeps coming
    // up until the skip chance lets the pool have a turn. The limit ends the search when no charm
    // is allowed.
    for (int redraws = 0; redraws < kForbiddenRedraws; ++redraws)
        if (const Pick pick = Draw(useChain); !Store::PowerupIsForbiddenToRestock(pick.powerup->identifier))
            return pick;
    return std::nullopt;
}

bool IsSoldOut(const PowerupScript& powerup) {
    // A negative maxBuyTimes means no limit. With a limit of 2, the charm is sold out after the
    // second purchase.
    return powerup.maxBuyTimes >= 0 && GameplayData::Powerup_BoughtTimes_Get(powerup.identifier) >= powerup.maxBuyTimes;
}

bool IsPassedOver(const Pick& pick, int triesLeft, bool lowPrice) {
    // DrawStock fills the slots one by one, so this test also sees the charms drawn a moment ago
    // and keeps a draw from repeating one.
    if (Store::IsOnOffer(pick.powerup) || IsSoldOut(*pick.powerup))
        return true;
    if (!pick.fromChain && triesLeft > kTriesWithoutRarity && pick.powerup->StoreRerollEvaluate())
        return true;
    // Holds for chain charms too. A price of 4 still passes, while a price of 5 is turned down
    // three times out of four.
    return lowPrice && pick.powerup->StartingPriceGet() > INITIAL_DEADLINE_LOWPRICE_THRESHOLD &&
           Random::Value() < INITIAL_DEADLINE_LOWPRICE_REROLL_CHANCE;
}

/// Null when no charm qualifies.
PowerupScript* ChooseOffer(bool useChain, bool lowPrice) {
    for (int triesLeft = kTries; triesLeft > 0; --triesLeft) {
        // The chain gets the first try only. If its charm is passed over, the other tries draw
        // from the pool.
        const std::optional<Pick> pick = DrawAllowed(useChain && triesLeft == kTries);
        if (!pick)
            break;
        if (IsPassedOver(*pick, triesLeft, lowPrice))
            continue;
        // The chain moves on only when its charm is really offered, so one that was passed over is
        // still next in line.
        if (pick->fromChain)
            PowerupChain_Next();
        return pick->powerup;
    }
    return nullptr;
}

/// Empty capsules stay where they are.
void SortByPrice(Store::Stock& stock) {
    // Compares only filled slots, so prices 5, empty, 2, 3 end up as 2, empty, 3, 5.
    for (size_t i = 0; i < stock.size(); ++i)
        for (size_t j = i + 1; j < stock.size(); ++j)
            if (stock[i] && stock[j] && stock[i]->StartingPriceGet() > stock[j]->StartingPriceGet())
                std::swap(stock[i], stock[j]);
}

void DrawStock(bool isFirstRestockOfDeadline, const Store::Stock& predetermined) {
    const auto pool = static_cast<int>(PowerupScript::list_NotBought.size());
    if (pool == 0)
        Log::Warning("StoreCapsuleScript: ReassortStore: maxN is 0. There are no powerups to add to the store!");
    const bool lowPrice = isFirstRestockOfDeadline && IsFirstDeadline();
    // A pool of two fills two capsules at most, and an empty pool skips the loop. The capsule at
    // position i has to be the one with id i, which the sort in InitializeAll provides.
    for (int i = 0; i < std::min(pool, Store::BUYABLE_BOXES_COUNT); ++i) {
        const bool useChain = i == 0 && isFirstRestockOfDeadline && Store::chainIndex_Array >= 0;
        if (Store::list[i]->IsEnabled())
            Store::storePowerups[i] = predetermined[i] ? predetermined[i].Get() : ChooseOffer(useChain, lowPrice);
    }
    // In the cheap first stock the charms keep the modifier they have.
    for (PowerupScript* offer : Store::storePowerups)
        if (offer && !lowPrice)
            offer->ModifierReEvaluate();
    // Comes last, so the chain's charm, drawn for the first slot, may end up in another one.
    SortByPrice(Store::storePowerups);
}

// While no drawer is unlocked, the first slot gets a random starter charm. Slots left null here
// are drawn by DrawStock.
Store::Stock StarterStock() {
    if (DrawersScript::GetDrawersUnlockedNum() > 0)
        return {};
    return {PowerupScript::GetPowerup_Quick(Util::Choose(initialCharmsSelection))};
}

Store::Stock SavedStock() {
    Store::Stock stock;
    // A saved name that does not parse to a charm leaves its slot empty.
    for (size_t i = 0; i < stock.size(); ++i)
        if (const auto offer = Catalogue::Parse(GameplayData::Instance()->storePowerups.at(i)))
            stock[i] = PowerupScript::GetPowerup_Quick(*offer);
    return stock;
}

} // namespace

void StoreCapsuleScript::InitializeAll(bool isNewGame, bool refreshPlacement) {
    // Has to come before Restock, which takes capsules by position and slots by the same number.
    std::ranges::sort(list, {}, [](const StoreCapsuleScript* capsule) { return capsule->id; });
    PowerupsChain_Initilize(isNewGame);
    if (!isNewGame)
        _lastRandomIndex = GameplayData::Instance()->storeLastRandomIndex;
    const Stock stock = isNewGame ? StarterStock() : SavedStock();
    // A new run counts as the first restock of its deadline, so the chain and the low prices can
    // apply. A loaded run puts its saved stock back without drawing.
    Restock(isNewGame, refreshPlacement, &stock, !isNewGame);
}

void StoreCapsuleScript::Restock(bool isFirstRestockOfDeadline, bool refreshPlacement,
                                 const Stock* predeterminedPowerups, bool isLoadingFromFile) {
    // Copied before the stock is cleared, so the caller may even pass storePowerups itself.
    const Stock predetermined = predeterminedPowerups ? *predeterminedPowerups : Stock{};
    storePowerups = {};
    if (predeterminedPowerups && isLoadingFromFile) {
        for (int i = 0; i < BUYABLE_BOXES_COUNT && list[i]->IsEnabled(); ++i)
            storePowerups[i] = predetermined[i];
    } else {
        DrawStock(isFirstRestockOfDeadline, predetermined);
    }

    // Comes after the draw, so luck gathered before this restock is still there while the charms
    // are chosen.
    GameplayData::StoreLuckReset();
    // Temporary discounts last until the next restock. Loading is no new restock for the player,
    // so the saved discounts stay.
    if (!isLoadingFromFile) {
        GameplayData::StoreTemporaryDiscountReset(false);
        GameplayData::StoreTemporaryDiscountPerSlotResetAll(false);
    }
    // The labels follow the discount reset, because the cost they show includes the discounts.
    for (StoreCapsuleScript* capsule : list) {
        capsule->RefreshCostText();
        capsule->Bounce();
    }
    if (refreshPlacement)
        PowerupScript::RefreshPlacementAll();
}

bool StoreCapsuleScript::PowerupIsForbiddenToRestock(Identifier identifier) {
    const auto isAmong = [identifier](const auto& charms) { return std::ranges::count(charms, identifier) > 0; };
    // The first list is barred for good, the second only during the first deadline. A locked charm
    // is barred whatever list it is on.
    return isAmong(powerupsToNeverRestock) || (isAmong(powerupsToNotRestockInFirstDeadline) && IsFirstDeadline()) ||
           !PowerupScript::IsUnlocked(identifier);
}

bool StoreCapsuleScript::IsOnOffer(const PowerupScript* powerup) {
    // The null check matters because empty capsules hold null, and a null argument would otherwise
    // be found among them.
    return powerup && std::find(storePowerups.begin(), storePowerups.end(), powerup) != storePowerups.end();
}
