#pragma once

#include "charms/PowerupIdentifier.h"
#include "framework/Prelude.h"

#include <string>

class PowerupScript;

/// Decides which equipped list a charm joins.
enum class PowerupCategory { undefined = -1, skeleton, normal, count };

enum class PowerupArchetype {
    undefined = -1,
    generic,
    spicyPeppers,
    religious,
    symbolInstants,
    goldenSymbols,
    boardgameC,
    boardgameM,
    classicPlayingCards,
    dices,
    skeleton,
    count
};

/// What happens when a charm changes place. Any of them may be null.
struct PowerupHooks {
    using Hook = void (*)(PowerupScript*);

    Hook onEquip = nullptr;
    Hook onUnequip = nullptr;
    Hook onThrowAway = nullptr;
    Hook onPutInDrawer = nullptr;
};

/// Everything the catalogue says about one charm.
struct PowerupDefinition {
    static constexpr float STORE_REROLL_CHANCE_COMMON = 0;
    static constexpr float STORE_REROLL_CHANCE_UNCOMMON = 0.1f;
    static constexpr float STORE_REROLL_CHANCE_MILDLY_RARE = 0.2f;
    static constexpr float STORE_REROLL_CHANCE_RARE = 0.45f;
    static constexpr float STORE_REROLL_CHANCE_VERY_RARE = 0.65f;
    static constexpr float STORE_REROLL_CHANCE_LEGENDARY = 0.8f;

    /// The scale of prices in clover tickets that rows choose from.
    static constexpr int64_t PRICE_FREE = 0;
    static constexpr int64_t PRICE_CHEAPEST = 1;
    static constexpr int64_t PRICE_CHEAP = 2;
    static constexpr int64_t PRICE_NORMAL = 3;
    static constexpr int64_t PRICE_NORMAL_HIGH = 4;
    static constexpr int64_t PRICE_HIGH = 5;
    static constexpr int64_t PRICE_HIGH_HIGH = 6;
    static constexpr int64_t PRICE_REALLY_HIGH = 7;
    static constexpr int64_t PRICE_REALLY_HIGH_HIGH = 8;
    static constexpr int64_t PRICE_INCREDIBLY_HIGH = 9;
    static constexpr int64_t PRICE_INCREDIBLY_HIGH_HIGH = 10;
    static constexpr int64_t PRICE_OVERLY_HIGH = 15;
    static constexpr int64_t PRICE_OVERLY_HIGH_HIGH = 25;
    static constexpr int64_t PRICE_UNREACHABLE = 50;
    static constexpr int64_t PRICE_UNREACHABLE_HIGH = 100;
    static constexpr int64_t PRICE_UNREACHABLE_HIGH_HIGH = 500;
    static constexpr int64_t PRICE_IMPOSSIBLE = 1000;

    static constexpr int MAX_BUY_TIMES_ENDLESS = -1;
    static constexpr int MAX_BUY_TIMES_NEVER = 0;
    static constexpr int MAX_BUY_TIMES_ONCE = 1;
    static constexpr int UNLOCK_PRICE_NONE = -1;
    static constexpr const char* UNLOCK_MISSION_NONE = "POWERUP_UNLOCK_MISSION_NONE";
    static constexpr const char* UNLOCK_MISSION_BUY_TERMINAL = "POWERUP_UNLOCK_MISSION_BUY_FROM_THE_TERMINAL";

    PowerupIdentifier identifier = PowerupIdentifier::undefined;
    PowerupCategory category = PowerupCategory::normal;
    PowerupArchetype archetype = PowerupArchetype::generic;
    /// It takes effect when bought and is never held.
    bool isInstantPowerup = false;
    int maxBuyTimes = MAX_BUY_TIMES_ENDLESS;
    /// The chance that the store draws again when it lands on this charm, which is also its rarity.
    float storeRerollChance = STORE_REROLL_CHANCE_COMMON;
    /// In clover tickets, before the modifier's surcharge.
    int64_t startingPrice = -1;
    /// In coins, at the terminal.
    BigInt unlockPrice = UNLOCK_PRICE_NONE;
    std::string nameKey{};
    std::string descriptionKey{};
    std::string unlockMissionKey = UNLOCK_MISSION_NONE;
    PowerupHooks hooks{};
};
