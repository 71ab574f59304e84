#include "charms/Catalogue.h"

#include "charms/Effects.h"

namespace {

using Id = PowerupIdentifier;
using enum PowerupArchetype;

constexpr float kCommon = PowerupDefinition::STORE_REROLL_CHANCE_COMMON;
constexpr float kUncommon = PowerupDefinition::STORE_REROLL_CHANCE_UNCOMMON;
constexpr float kMildlyRare = PowerupDefinition::STORE_REROLL_CHANCE_MILDLY_RARE;
constexpr float kRare = PowerupDefinition::STORE_REROLL_CHANCE_RARE;
constexpr float kVeryRare = PowerupDefinition::STORE_REROLL_CHANCE_VERY_RARE;
constexpr float kLegendary = PowerupDefinition::STORE_REROLL_CHANCE_LEGENDARY;

constexpr bool kHeld = false;
constexpr bool kInstant = true;

struct Row {
    Id identifier;
    PowerupArchetype archetype;
    int tickets;
    float rarity;
    bool instant;
    /// Follows "POWERUP_NAME_" and "POWERUP_DESCR_" in the keys of its texts.
    std::string_view texts;
    const char* mission = PowerupDefinition::UNLOCK_MISSION_NONE;
    int unlockCoins = PowerupDefinition::UNLOCK_PRICE_NONE;
    int maxBuyTimes = PowerupDefinition::MAX_BUY_TIMES_ENDLESS;
};

constexpr Row kRows[] = {
    {Id::Mushrooms, generic, 2, kCommon, kHeld, "MUSHROOM"},
    {Id::Rorschach, generic, 1, kUncommon, kHeld, "RORSCHACH"},
    {Id::DurizoPot, generic, 2, kCommon, kHeld, "DURIZOPOT"},
    {Id::DurizoVoucher, generic, 2, kCommon, kInstant, "DURIZO_VOUCHER"},
    {Id::MoneyBriefCase, generic, 2, kCommon, kInstant, "MONEY_BRIEF_CASE"},
    {Id::PoopJar, generic, 3, kRare, kHeld, "POOP_JAR", "POWERUP_UNLOCK_POOP_JAR"},
    {Id::PissJar, generic, 3, kVeryRare, kHeld, "PISS_JAR", "POWERUP_UNLOCK_PISS_JAR"},
    {Id::CarBattery, generic, 1, kCommon, kInstant, "CAR_BATTERY", "POWERUP_UNLOCK_MISSION_CAR_BATTERY"},
    {Id::Stonks, generic, 2, kCommon, kHeld, "STONKS"},
    {Id::ToyTrain, generic, 2, kMildlyRare, kHeld, "TOY_TRAIN"},
    {Id::Megaphone, generic, 7, kLegendary, kHeld, "MEGAPHONE"},
    {Id::Button2X, generic, 3, kRare, kHeld, "2XBUTTON", "POWERUP_UNLOCK_MISSION_2XBUTTON"},
    {Id::DurizoPet, generic, 2, kCommon, kHeld, "DURIZOPET"},
    {Id::CatTreats, generic, 4, kCommon, kHeld, "CAT_FOOD"},
    {Id::Pentacle, generic, 3, kMildlyRare, kHeld, "PENTACLE"},
    {Id::GrandmasPurse, generic, 3, kCommon, kHeld, "GRANDMA_PURSE"},
    {Id::RedCrystal, generic, 1, kCommon, kHeld, "RED_CRYSTAL", "POWERUP_UNLOCK_MISSION_RED_CRYSTAL"},
    {Id::InvertedHamsa, generic, 3, kMildlyRare, kHeld, "INVERTED_HAMSA"},
    {Id::TarotDeck, generic, 1, kCommon, kHeld, "TAROT_DECK"},
    {Id::FakeCoin, generic, 2, kCommon, kHeld, "FAKE_COIN"},
    {Id::HorseShoe, generic, 3, kCommon, kHeld, "HORSESHOE"},
    {Id::LuckyCat, generic, 1, kCommon, kHeld, "LUCKY_CAT"},
    {Id::HornChilyRed, spicyPeppers, 1, kCommon, kHeld, "SPICY_RED"},
    {Id::HornChilyGreen, spicyPeppers, 2, kUncommon, kHeld, "SPICY_GREEN"},
    {Id::HolyBible, religious, 1, kCommon, kHeld, "HOLY_BIBLE"},
    {Id::SymbolInstant_Lemon, symbolInstants, 4, kUncommon, kHeld, "LEMON_PICTURE"},
    {Id::SymbolInstant_Cherry, symbolInstants, 4, kUncommon, kHeld, "CHERRY_PICTURE"},
    {Id::SymbolInstant_Durizo, symbolInstants, 4, kUncommon, kHeld, "DURIZO_PICTURE"},
    {Id::SymbolInstant_Bell, symbolInstants, 4, kUncommon, kHeld, "BELL_PICTURE"},
    {Id::SymbolInstant_Diamond, symbolInstants, 3, kMildlyRare, kHeld, "DIAMOND_PICTURE"},
    {Id::SymbolInstant_Coins, symbolInstants, 3, kMildlyRare, kHeld, "COINS_PICTURE"},
    {Id::SymbolInstant_Seven, symbolInstants, 3, kMildlyRare, kHeld, "SEVEN_PICTURE"},
    {Id::GoldenSymbol_Lemon, goldenSymbols, 2, kMildlyRare, kHeld, "LEMON_GOLD"},
    {Id::GoldenSymbol_Cherry, goldenSymbols, 2, kMildlyRare, kHeld, "CHERRY_GOLD"},
    {Id::GoldenSymbol_Durizo, goldenSymbols, 2, kUncommon, kHeld, "DURIZO_GOLD"},
    {Id::GoldenSymbol_Bell, goldenSymbols, 2, kUncommon, kHeld, "BELL_GOLD"},
    {Id::GoldenSymbol_Diamond, goldenSymbols, 3, kCommon, kHeld, "DIAMOND_GOLD"},
    {Id::GoldenSymbol_Coins, goldenSymbols, 3, kCommon, kHeld, "COINS_GOLD"},
    {Id::GoldenSymbol_Seven, goldenSymbols, 3, kCommon, kHeld, "SEVEN_GOLD"},
    {Id::Boardgame_M_Capitalist, boardgameM, 4, kRare, kHeld, "BOARDGAME_M_CAPITALIST",
     "POWERUP_UNLOCK_MISSION_BOARDGAME_M_CAPITALIST"},
};

/// By identifier.
constexpr std::string_view kAssetNames[] = {"Powerup Skeleton Arm1",
                                            "Powerup Skeleton Arm2",
                                            "Powerup Skeleton Leg1",
                                            "Powerup Skeleton Leg2",
                                            "Powerup Skeleton Head",
                                            "Powerup Ankh",
                                            "Powerup Fake Coin",
                                            "Powerup HorseShoe",
                                            "Powerup HorseShoe Gold",
                                            "Powerup Inverted Hamsa",
                                            "Powerup Lucky Cat",
                                            "Powerup 1 Trick Pony",
                                            "Powerup Purple Crystal",
                                            "Powerup Red Crystal",
                                            "Powerup Tarot Deck",
                                            "Powerup Stercoraro",
                                            "Powerup Grandma's Purse",
                                            "Powerup Pentacle",
                                            "Powerup House Contract",
                                            "Powerup Cat Treats",
                                            "Powerup DurizoPet",
                                            "Powerup 2xButton",
                                            "Powerup Dear Diary",
                                            "Powerup Megaphone",
                                            "Powerup Super Capacitor",
                                            "Powerup Crank Generator",
                                            "Powerup Gratta e Vinci",
                                            "Powerup Toy Train",
                                            "Powerup Stonks",
                                            "Powerup Car Battery",
                                            "Powerup Durizo Voucher",
                                            "Powerup Expired Medicines",
                                            "Powerup Golden Hand",
                                            "Powerup Piss Jar",
                                            "Powerup Poop Jar",
                                            "Powerup Pain Killers",
                                            "Powerup Wallet",
                                            "Powerup Brief Case",
                                            "Powerup Calendar",
                                            "Powerup DurizoPot",
                                            "Powerup Mushrooms",
                                            "Powerup Hole Circle",
                                            "Powerup Hole Romboid",
                                            "Powerup Hole Cross",
                                            "Powerup Rorschach",
                                            "Powerup Hourglass",
                                            "Powerup Fruit Basket",
                                            "Powerup Seven Sins Stone",
                                            "Powerup Necklace",
                                            "Powerup Durizo Bell",
                                            "Powerup Horn Chily Red",
                                            "Powerup Horn Chily Green",
                                            "Powerup Horn Chily Black",
                                            "Powerup Devil Horn",
                                            "Powerup Necronomicon",
                                            "Powerup Holy Bible",
                                            "Powerup Baphomet",
                                            "Powerup Photo Book",
                                            "Powerup Instant Lemon",
                                            "Powerup Instant Cherry",
                                            "Powerup Instant Durizo",
                                            "Powerup Instant Bell",
                                            "Powerup Instant Diamond",
                                            "Powerup Instant Coins",
                                            "Powerup Instant Seven",
                                            "Powerup Gold Lemon",
                                            "Powerup Gold Cherry",
                                            "Powerup Gold Durizo",
                                            "Powerup Gold Bell",
                                            "Powerup Gold Diamond",
                                            "Powerup Gold Coins",
                                            "Powerup Gold Seven",
                                            "Powerup Boardgame C Bricks",
                                            "Powerup Boardgame C Wood",
                                            "Powerup Boardgame C Sheep",
                                            "Powerup Boardgame C Wheat",
                                            "Powerup Boardgame C Stones",
                                            "Powerup Boardgame C Harbor",
                                            "Powerup Boardgame C Thief",
                                            "Powerup Boardgame M Capitalist",
                                            "Powerup Boardgame M Carriola",
                                            "Powerup Boardgame M Shoe",
                                            "Powerup Boardgame M Ditale",
                                            "Powerup Boardgame M Ferro Da Stiro",
                                            "Powerup Boardgame M Car",
                                            "Powerup Boardgame M Ship",
                                            "Powerup Boardgame M Hat",
                                            "Powerup Ace Of Hearts",
                                            "Powerup Ace Of Clubs",
                                            "Powerup Ace Of Diamonds",
                                            "Powerup Ace Of Spades",
                                            "Powerup Dice 4",
                                            "Powerup Dice 6",
                                            "Powerup Dice 20"};
static_assert(std::size(kAssetNames) == ToInt(Id::count), "Missing prefabs for powerup identifiers");

} // namespace

std::vector<PowerupDefinition> Catalogue::Definitions() {
    std::vector<PowerupDefinition> definitions;
    for (const Row& row : kRows)
        definitions.push_back({
            .identifier = row.identifier,
            .category = row.archetype == skeleton ? PowerupCategory::skeleton : PowerupCategory::normal,
            .archetype = row.archetype,
            .isInstantPowerup = row.instant,
            .maxBuyTimes = row.maxBuyTimes,
            .storeRerollChance = row.rarity,
            .startingPrice = row.tickets,
            .unlockPrice = row.unlockCoins,
            .nameKey = fmt::format("POWERUP_NAME_{}", row.texts),
            .descriptionKey = fmt::format("POWERUP_DESCR_{}", row.texts),
            .unlockMissionKey = row.mission,
            .hooks = HooksOf(row.identifier),
        });
    return definitions;
}

PowerupHooks Catalogue::HooksOf(PowerupIdentifier identifier) {
    using namespace Effects;
    for (const auto family : {PassiveCharms, SpinCharms, LuckCharms, RedButtonCharms, DeadlineCharms})
        for (const Wiring& wiring : family())
            if (wiring.identifier == identifier)
                return wiring.hooks;
    return {};
}

std::string_view Catalogue::AssetNameOf(PowerupIdentifier identifier) {
    return IsCharm(identifier) ? kAssetNames[ToInt(identifier)] : "";
}

std::optional<PowerupIdentifier> Catalogue::Parse(std::string_view name) {
    const std::optional<Id> identifier = EnumFromName<Id>(name);
    return identifier && IsCharm(*identifier) ? identifier : std::nullopt;
}
