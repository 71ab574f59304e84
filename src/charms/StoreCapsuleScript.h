#pragma once

#include "charms/PowerupIdentifier.h"
#include "framework/Prelude.h"

#include <array>
#include <vector>

namespace engine {
class Text;
}
namespace Brivo {
class BounceScript;
}
class PowerupScript;

/// One of the store's four charm capsules, or its refresh button. What is on offer belongs to the class.
class StoreCapsuleScript : public Component {
public:
    static constexpr int BUYABLE_BOXES_COUNT = 4;
    static constexpr int REFRESH_STORE_ID = 4;

    enum class BuyResult { Success, NotEnoughCurrency, Empty, InventoryFull };
    using Stock = std::array<Ref<PowerupScript>, BUYABLE_BOXES_COUNT>;

    /// Stocks a new run's store, or puts back the stock of a loaded run.
    static void InitializeAll(bool isNewGame, bool refreshPlacement);
    /// Fills the capsules, with `predeterminedPowerups` where it is given and names a charm.
    static void Restock(bool isFirstRestockOfDeadline, bool refreshPlacement, const Stock* predeterminedPowerups,
                        bool isLoadingFromFile);
    static bool PowerupIsForbiddenToRestock(PowerupIdentifier identifier);
    static bool IsOnOffer(const PowerupScript* powerup);

    static BuyResult BuyTry(int id);
    /// Whether the run's tickets would pay for some charm on offer.
    static bool CanBuyAnything();
    /// In coins.
    static BigInt RestockCost_Get();

    static void RemovePowerupAt(int storeIndex, bool refreshStuff);
    static void RemovePowerup(PowerupIdentifier identifier, bool refreshStuff);
    static void RemoveAllPowerups();

    static StoreCapsuleScript* GetStoreCapsuleById(int id);
    static void RefreshCostTextAll();

    /// Coins for the refresh button, tickets after discounts for a charm, -1 for an empty capsule.
    BigInt GetCapsuleCost() const;
    void RefreshCostText();
    /// Whether this capsule sells in this edition.
    bool IsEnabled() const;

    static inline std::vector<Ref<StoreCapsuleScript>> list;
    static inline Stock storePowerups;

    // Saved with the run, so that a continued run draws as it would have.
    static inline int chainIndex_Array = -1;
    static inline int chainIndex_PowerupIdentifier = -1;
    static inline int _lastRandomIndex = 0;

    Ref<Text> costText;
    Ref<GameObject> woodenPlanksHolder;
    bool isRefreshButton = false;
    bool useInDemo = true;
    int id = -1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void RefreshLabelsAndPlacement();
    static void BuyRefresh(const BigInt& cost);
    static bool BuyCharm(PowerupIdentifier identifier, int64_t cost);
    int64_t DiscountGet() const;
    void Bounce();

    Ref<BounceScript> bounceScript;
};
