/*
 * Turns a table of charm rows into definitions, and answers for a single identifier: its hooks,
 * the name of its template, and whether a saved name stands for it. The rows hold plain values,
 * while the hooks come from the effect families through a search by identifier and are joined to
 * the row as its definition is built. The template names lie in an array of their own, indexed by
 * the identifier, so they also cover identifiers that have no row. The tables here are constants,
 * so none of these functions has to be called before another.
 */
#include "charms/Catalogue.h"

#include "charms/Effects.h"

namespace {

using Id = PowerupIdentifier;
using enum PowerupArchetype;

// The rarity column of the table. Definitions copies the value into storeRerollChance as it
// stands, without scaling, so a row changes its tier just by naming another of these constants.
constexpr float kCommon = PowerupDefinition::STORE_REROLL_CHANCE_COMMON;
constexpr float kUncommon = PowerupDefinition::STORE_REROLL_CHANCE_UNCOMMON;
constexpr float kMildlyRare = PowerupDefinition::STORE_REROLL_CHANCE_MILDLY_RARE;
constexpr float kRare = PowerupDefinition::STORE_REROLL_CHANCE_RARE;
constexpr float kVeryRare = PowerupDefinition::STORE_REROLL_CHANCE_VERY_RARE;
constexpr float kLegendary = PowerupDefinition::STORE_REROLL_CHANCE_LEGENDARY;

// The price column, in tickets, which becomes startingPrice. Price and rarity are chosen apart
// from each other: Rorschach pairs the cheapest price with an uncommon chance, while CatTreats
// pairs kNormalHigh with a common one.
constexpr int64_t kCheapest = PowerupDefinition::PRICE_CHEAPEST;
constexpr int64_t kCheap = PowerupDefinition::PRICE_CHEAP;
constexpr int64_t kNormal = PowerupDefinition::PRICE_NORMAL;
constexpr int64_t kNormalHigh = PowerupDefinition::PRICE_NORMAL_HIGH;
constexpr int64_t kReallyHigh = PowerupDefinition::PRICE_REALLY_HIGH;

// The instant column, which ends up in isInstantPowerup. It does not follow from the archetype:
// the symbolInstants rows are kHeld, and the three kInstant rows (DurizoVoucher, MoneyBriefCase
// and CarBattery) are generic.
constexpr bool kHeld = false;
constexpr bool kInstant = true;

// One line of the table, filled by position, so moving a field here means moving that column in
// each row. The compiler helps if price and rarity are swapped: a float in the place of tickets is
// a narrowing conversion, which a braced list refuses.
struct Row {
    Id identifier;
    // Also decides the category, which has no column of its own: the skeleton archetype gives the
    // skeleton category, and any other gives normal.
    PowerupArchetype archetype;
    int64_t tickets;
    float rarity;
    bool instant;
    /// Follows "POWERUP_NAME_" and "POWERUP_DESCR_" in the keys of its texts.
    std::string_view texts;
    // From here on a row may stop early and take the defaults. Fields are filled in order, so a
    // row that needs its own maxBuyTimes has to write out mission and unlockCoins first, even if
    // only to repeat their defaults.
    const char* mission = PowerupDefinition::UNLOCK_MISSION_NONE;
    // The rows below go no further than a mission, so this and maxBuyTimes keep their defaults
    // throughout. A charm with a mission, such as PoopJar, therefore still has UNLOCK_PRICE_NONE.
    int unlockCoins = PowerupDefinition::UNLOCK_PRICE_NONE;
    int maxBuyTimes = PowerupDefinition::MAX_BUY_TIMES_ENDLESS;
};

// Definitions walks this from top to bottom, so a row put in the middle shifts the definitions
// after it. Keep one row per identifier, since a repeated one would yield two definitions with the
// same hooks. An identifier may also have no row, as with Ankh, whose effect is wired and whose
// template is named all the same.
constexpr Row kRows[] = {
    {Id::Mushrooms, generic, kCheap, kCommon, kHeld, "MUSHROOM"},
    {Id::Rorschach, generic, kCheapest, kUncommon, kHeld, "RORSCHACH"},
    {Id::DurizoPot, generic, kCheap, kCommon, kHeld, "DURIZOPOT"},
    {Id::DurizoVoucher, generic, kCheap, kCommon, kInstant, "DURIZO_VOUCHER"},
    {Id::MoneyBriefCase, generic, kCheap, kCommon, kInstant, "MONEY_BRIEF_CASE"},
    {Id::PoopJar, generic, kNormal, kRare, kHeld, "POOP_JAR", "POWERUP_UNLOCK_POOP_JAR"},
    {Id::PissJar, generic, kNormal, kVeryRare, kHeld, "PISS_JAR", "POWERUP_UNLOCK_PISS_JAR"},
    {Id::CarBattery, generic, kCheapest, kCommon, kInstant, "CAR_BATTERY", "POWERUP_UNLOCK_MISSION_CAR_BATTERY"},
    {Id::Stonks, generic, kCheap, kCommon, kHeld, "STONKS"},
    {Id::ToyTrain, generic, kCheap, kMildlyRare, kHeld, "TOY_TRAIN"},
    {Id::Megaphone, generic, kReallyHigh, kLegendary, kHeld, "MEGAPHONE"},
    {Id::Button2X, generic, kNormal, kRare, kHeld, "2XBUTTON", "POWERUP_UNLOCK_MISSION_2XBUTTON"},
    {Id::DurizoPet, generic, kCheap, kCommon, kHeld, "DURIZOPET"},
    {Id::CatTreats, generic, kNormalHigh, kCommon, kHeld, "CAT_FOOD"},
    {Id::Pentacle, generic, kNormal, kMildlyRare, kHeld, "PENTACLE"},
    {Id::GrandmasPurse, generic, kNormal, kCommon, kHeld, "GRANDMA_PURSE"},
    {Id::RedCrystal, generic, kCheapest, kCommon, kHeld, "RED_CRYSTAL", "POWERUP_UNLOCK_MISSION_RED_CRYSTAL"},
    {Id::InvertedHamsa, generic, kNormal, kMildlyRare, kHeld, "INVERTED_HAMSA"},
    {Id::TarotDeck, generic, kCheapest, kCommon, kHeld, "TAROT_DECK"},
    {Id::FakeCoin, generic, kCheap, kCommon, kHeld, "FAKE_COIN"},
    {Id::HorseShoe, generic, kNormal, kCommon, kHeld, "HORSESHOE"},
    {Id::LuckyCat, generic, kCheapest, kCommon, kHeld, "LUCKY_CAT"},
    {Id::HornChilyRed, spicyPeppers, kCheapest, kCommon, kHeld, "SPICY_RED"},
    {Id::HornChilyGreen, spicyPeppers, kCheap, kUncommon, kHeld, "SPICY_GREEN"},
    {Id::HolyBible, religious, kCheapest, kCommon, kHeld, "HOLY_BIBLE"},
    {Id::SymbolInstant_Lemon, symbolInstants, kNormalHigh, kUncommon, kHeld, "LEMON_PICTURE"},
    {Id::SymbolInstant_Cherry, symbolInstants, kNormalHigh, kUncommon, kHeld, "CHERRY_PICTURE"},
    {Id::SymbolInstant_Durizo, symbolInstants, kNormalHigh, kUncommon, kHeld, "DURIZO_PICTURE"},
    {Id::SymbolInstant_Bell, symbolInstants, kNormalHigh, kUncommon, kHeld, "BELL_PICTURE"},
    {Id::SymbolInstant_Diamond, symbolInstants, kNormal, kMildlyRare, kHeld, "DIAMOND_PICTURE"},
    {Id::SymbolInstant_Coins, symbolInstants, kNormal, kMildlyRare, kHeld, "COINS_PICTURE"},
    {Id::SymbolInstant_Seven, symbolInstants, kNormal, kMildlyRare, kHeld, "SEVEN_PICTURE"},
    {Id::GoldenSymbol_Lemon, goldenSymbols, kCheap, kMildlyRare, kHeld, "LEMON_GOLD"},
    {Id::GoldenSymbol_Cherry, goldenSymbols, kCheap, kMildlyRare, kHeld, "CHERRY_GOLD"},
    {Id::GoldenSymbol_Durizo, goldenSymbols, kCheap, kUncommon, kHeld, "DURIZO_GOLD"},
    {Id::GoldenSymbol_Bell, goldenSymbols, kCheap, kUncommon, kHeld, "BELL_GOLD"},
    {Id::GoldenSymbol_Diamond, goldenSymbols, kNormal, kCommon, kHeld, "DIAMOND_GOLD"},
    {Id::GoldenSymbol_Coins, goldenSymbols, kNormal, kCommon, kHeld, "COINS_GOLD"},
    {Id::GoldenSymbol_Seven, goldenSymbols, kNormal, kCommon, kHeld, "SEVEN_GOLD"},
    {Id::Boardgame_M_Capitalist, boardgameM, kNormalHigh, kRare, kHeld, "BOARDGAME_M_CAPITALIST",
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
// Compares the number of names with the number of identifiers, so a new identifier without a name
// stops the build. It cannot see the order: two swapped names would still compile and give two
// charms each other's template, so a name has to go in at the position of its enumerator.
static_assert(std::size(kAssetNames) == ToInt(Id::count), "Missing prefabs for powerup identifiers");

} // namespace

// Builds a new vector on each call and returns it by value, so a caller may change its copy
// without touching the table. The text keys are put together here: the texts "CAT_FOOD" of
// CatTreats become POWERUP_NAME_CAT_FOOD and POWERUP_DESCR_CAT_FOOD, which shows that the texts
// need not match the identifier.
std::vector<PowerupDefinition> Catalogue::Definitions() {
    std::vector<PowerupDefinition> definitions;
    // The designated initialisers have to follow the order in which PowerupDefinition declares its
    // members, or the code does not compile. The bare name skeleton is the archetype, brought in
    // by the using enum above; the category is always written with its type.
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

// Searches the families one after another and returns the hooks of the first match. An identifier
// should therefore be wired in one place only: a second wiring in a later family would never be
// reached.
PowerupHooks Catalogue::HooksOf(PowerupIdentifier identifier) {
    using namespace Effects;
    // A new family has to be added to this list as well as declared in Effects.h, or its charms
    // get empty hooks without any error. Each entry is a function, called only when the search
    // gets to it.
    for (const auto family : {PassiveCharms, SpinCharms, LuckCharms, RedButtonCharms, DeadlineCharms})
        for (const Wiring& wiring : family())
            if (wiring.identifier == identifier)
                return wiring.hooks;
    // Finding nothing is a normal result, since a charm that works through getters alone has no
    // wiring. The caller gets hooks in their default state and cannot tell this from a mistyped or
    // forgotten wiring.
    return {};
}

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view Catalogue::AssetNameOf(PowerupIdentifier identifier) {
    // The check has to come before the indexing, because an identifier that is no charm has no
    // element in kAssetNames to point at.
    return IsCharm(identifier) ? kAssetNames[ToInt(identifier)] : "";
}

// Fails in two ways that look the same to the caller: the name matches no identifier, or it
// matches one that IsCharm turns down.
std::optional<PowerupIdentifier> Catalogue::Parse(std::string_view name) {
    const std::optional<Id> identifier = EnumFromName<Id>(name);
    // The order of the two conditions matters, since the identifier may be read only once it is
    // known to hold a value.
    return identifier && IsCharm(*identifier) ? identifier : std::nullopt;
}
