// The store's prices and sales. StoreRestock.cpp chooses what it offers.

#include "charms/StoreCapsuleScript.h"

#include "charms/PowerupScript.h"
#include "engine/text/Text.h"
#include "framework/BounceScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Feedback.h"
#include "framework/Master.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "run/GameplayData.h"
#include "ui/Strings.h"

namespace {

using Identifier = PowerupIdentifier;

constexpr float BOUNCE_SCALE = 0.1f;
constexpr Color kPriceColor{1, 0.5f, 0, 1};
constexpr Color kBargainColor{0.7137255f, 0.78431374f, 0.15686275f, 1};

/// By debt index. Past the table, a refresh costs a twentieth of the debt.
constexpr std::array kRefreshPrices{3, 10, 33, 100, 500, 2500, 10000};

// BuyCharm counts these purchases, and BuyTry unlocks RedCrystal from that count.
bool IsPepper(Identifier identifier) {
    return identifier == Identifier::HornChilyRed || identifier == Identifier::HornChilyGreen ||
           identifier == Identifier::HornChilyBlack;
}

} // namespace

void StoreCapsuleScript::Awake() {
    // The static list holds each live capsule in order of waking. InitializeAll sorts it by id
    // before the stock is drawn by index. A capsule without an id is reported but stays in the
    // list.
    list.push_back(this);
    bounceScript = gameObject->GetInChildren<BounceScript>();
    if (id < 0)
        Log::Error("StoreCapsuleScript: id is less than 0. Please define an id for gameObject: {}", gameObject->name);
}

void StoreCapsuleScript::Start() {
    // The planks cover a charm capsule that does not sell in this edition. The refresh button is
    // never boarded up.
    if (!isRefreshButton && woodenPlanksHolder)
        woodenPlanksHolder->SetActive(!IsEnabled());
}

void StoreCapsuleScript::OnDestroy() {
    // Without this the static list would keep an entry for a destroyed capsule, and the loops over
    // it would still visit it.
    std::erase(list, this);
}

bool StoreCapsuleScript::IsEnabled() const {
    return useInDemo || !Master::IsDemo();
}

// Searches by id, not by position, so it works before the list is sorted too. An unknown id is
// logged and gives null, which BuyTry turns into Empty.
StoreCapsuleScript* StoreCapsuleScript::GetStoreCapsuleById(int id) {
    for (StoreCapsuleScript* capsule : list)
        if (capsule->id == id)
            return capsule;
    Log::Error("StoreCapsuleScript: No StoreCapsule found with id: {}", id);
    return nullptr;
}

BigInt StoreCapsuleScript::RestockCost_Get() {
    const int64_t debtIndex = GameplayData::DebtIndexGet().ToInt64();
    if (debtIndex < 0)
        Log::Error("StoreCapsuleScript: RestockCost_Get: debtIndex is not well handled: {}", debtIndex);
    // The table covers debt indices 0 to 6. Index 3 costs 100 plus the extra cost, while index 7
    // costs a twentieth of the debt plus the extra cost. A negative index is logged and priced
    // like one past the table.
    const bool listed = debtIndex >= 0 && debtIndex < std::ssize(kRefreshPrices);
    return (listed ? kRefreshPrices[debtIndex] : GameplayData::DebtGet() / 20) +
           GameplayData::StoreRestockExtraCostGet();
}

int64_t StoreCapsuleScript::DiscountGet() const {
    // Adds the discount shared by the store to the one of this slot. The sum saturates, so two
    // huge discounts cannot wrap round to a negative one.
    return SaturatingAdd(GameplayData::StoreTemporaryDiscountGet(), GameplayData::StoreTemporaryDiscountPerSlotGet(id));
}

BigInt StoreCapsuleScript::GetCapsuleCost() const {
    // Has to come before the lookup below: the refresh button's id is 4, one past the last stock
    // slot, and at() would throw.
    if (isRefreshButton)
        return RestockCost_Get();
    const PowerupScript* offer = storePowerups.at(id);
    // Discounts stop at zero, so a price of 3 with a discount of 5 is free. That keeps -1 free to
    // mean an empty capsule.
    return offer ? std::max<BigInt>(0, BigInt(offer->StartingPriceGet()) - DiscountGet()) : -1;
}

void StoreCapsuleScript::RefreshCostText() {
    const BigInt cost = GetCapsuleCost();
    if (cost < 0) {
        costText->text = "NULL";
        costText->color = kPriceColor;
    } else if (cost == 0) {
        costText->text = Translation::Get("STORE_TEXT_FREE");
        costText->color = kBargainColor;
    } else {
        const char* currency =
            isRefreshButton ? Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64 : Strings::TEXT_SPRITE_DURIZO_TICKET;
        costText->text = fmt::format("{} {}", ToStringSmart(cost), currency);
        // The button is checked first, so no slot discount is asked for on its behalf.
        costText->color = !isRefreshButton && DiscountGet() > 0 ? kBargainColor : kPriceColor;
    }
}

void StoreCapsuleScript::RefreshCostTextAll() {
    for (StoreCapsuleScript* capsule : list)
        capsule->RefreshCostText();
}

void StoreCapsuleScript::RefreshLabelsAndPlacement() {
    RefreshCostTextAll();
    PowerupScript::RefreshPlacementAll();
}

void StoreCapsuleScript::Bounce() {
    bounceScript->SetBounceScale(BOUNCE_SCALE);
}

// The refresh button is left out because its cost is in coins, and empty capsules because their
// cost of -1 would pass the comparison with any number of tickets.
bool StoreCapsuleScript::CanBuyAnything() {
    return std::ranges::any_of(list, [](const StoreCapsuleScript* capsule) {
        const BigInt cost = capsule->GetCapsuleCost();
        return !capsule->isRefreshButton && cost >= 0 && cost <= GameplayData::DurizoTicketsGet();
    });
}

StoreCapsuleScript::BuyResult StoreCapsuleScript::BuyTry(int id) {
    StoreCapsuleScript* capsule = GetStoreCapsuleById(id);
    if (!capsule) {
        Log::Error("StoreCapsuleScript: BuyTry: storeCapsule is null");
        return BuyResult::Empty;
    }
    const bool refresh = capsule->isRefreshButton;
    // Taken once, before anything changes, so the amount checked is also the amount paid.
    const BigInt cost = capsule->GetCapsuleCost();
    if (refresh && cost < 0)
        Log::Error("StoreCapsuleScript: BuyTry: cost is less than 0 on refresh button");
    // Having exactly the cost is enough. A cost that is not negative also proves that the slot
    // holds a charm, which the purchase below relies on when it reads the identifier.
    if (cost < 0 || cost > (refresh ? GameplayData::CoinsGet() : GameplayData::DurizoTicketsGet())) {
        Feedback::Refuse();
        return cost < 0 ? BuyResult::Empty : BuyResult::NotEnoughCurrency;
    }

    if (refresh)
        BuyRefresh(cost);
    else if (!BuyCharm(storePowerups[id]->identifier, cost.ToInt64()))
        return BuyResult::InventoryFull;

    Sound::Play("SoundStoreBuy");
    RefreshLabelsAndPlacement();
    capsule->Bounce();
    // More than one means that the second pepper unlocks the crystal. The count has been raised by
    // BuyCharm by this point.
    if (!refresh && GameplayData::Stats_PeppersBoughtGet() > 1)
        PowerupScript::Unlock(Identifier::RedCrystal);
    return BuyResult::Success;
}

void StoreCapsuleScript::BuyRefresh(const BigInt& cost) {
    Restock(false, true, nullptr, false);
    // Each refresh makes the next one dearer by a fifth, and by at least 1. A cost of 3 adds 1,
    // since 3 / 5 is 0. A cost of 100 adds 20.
    GameplayData::StoreRestockExtraCostAdd(std::max<BigInt>(1, cost / 5));
    PowerupScript::CalssicPlayingCards_AceOfDiamonds_Trigger(true);
    GameplayData::CoinsAdd(-cost, false);
}

bool StoreCapsuleScript::BuyCharm(Identifier identifier, int64_t cost) {
    // Equipping comes first because it can fail. Tickets and statistics are touched only after it
    // succeeds, so a full inventory costs nothing.
    if (!PowerupScript::Equip(identifier, false, false))
        return false;
    GameplayData::Powerup_BoughtTimes_Increase(identifier);
    GameplayData::Stats_CharmsBought_Add();
    PowerupScript::Capitalist_GrowValue();
    PowerupScript::ClassicPlayingCards_AceOfClubs_ProcessSpendedTickets(true, cost);
    if (IsPepper(identifier))
        GameplayData::Stats_PeppersBoughtAdd();
    GameplayData::DurizoTicketsAdd(-cost, false);
    return true;
}

void StoreCapsuleScript::RemovePowerupAt(int storeIndex, bool refreshStuff) {
    // The slot is emptied first whatever the flag says. Labels and placement are redone only if
    // something was there and the caller wants it. An index outside the stock throws.
    if (std::exchange(storePowerups.at(storeIndex), nullptr) && refreshStuff)
        RefreshLabelsAndPlacement();
}

// Stops at the first capsule with this charm and does nothing if no capsule has it.
void StoreCapsuleScript::RemovePowerup(Identifier identifier, bool refreshStuff) {
    for (int i = 0; i < BUYABLE_BOXES_COUNT; ++i)
        if (storePowerups[i] && storePowerups[i]->identifier == identifier)
            return RemovePowerupAt(i, refreshStuff);
}

void StoreCapsuleScript::RemoveAllPowerups() {
    storePowerups = {};
    RefreshLabelsAndPlacement();
}
