/*
 * Rates charms and phone abilities for the bot from two fixed tables, where a kind that is not
 * listed gets the middling 2. A charm's rating is its table entry plus a bonus for the modifier it
 * carries at that moment, read from the run's GameplayData, so the same charm can rate differently
 * later on. One charm skips the table and is rated by the debt index alone.
 */
#include "playtest/Tastes.h"

#include "charms/PowerupScript.h"
#include "run/GameplayData.h"

#include <map>

namespace {

using Charm = PowerupIdentifier;
using Ability = AbilityIdentifier;

/// What no table names is worth trying while there is room.
constexpr int kMiddling = 2;

// Luck makes patterns, and the best charms multiply when there are many.
const std::map<Charm, int> kCharms{
    {Charm::DurizoVoucher, 10}, {Charm::Pentacle, 10},     {Charm::Mushrooms, 9},      {Charm::InvertedHamsa, 9},
    {Charm::Rorschach, 8},      {Charm::CatTreats, 7},     {Charm::HornChilyGreen, 7}, {Charm::HornChilyRed, 7},
    {Charm::LuckyCat, 6},       {Charm::FakeCoin, 6},      {Charm::HorseShoe, 6},      {Charm::TarotDeck, 6},
    {Charm::RedCrystal, 6},     {Charm::DurizoPet, 5},     {Charm::ToyTrain, 5},       {Charm::PissJar, 5},
    {Charm::PoopJar, 4},        {Charm::GrandmasPurse, 4}, {Charm::Stonks, 3},         {Charm::Megaphone, 0},
    {Charm::Button2X, 0},       {Charm::CarBattery, 0},
};

const std::map<Ability, int> kAbilities{
    {Ability::rndCharmMod_PatMult, 10},
    {Ability::holyGeneric_MultiplierPatterns_1, 10},
    {Ability::holyGeneric_MultiplierSymbols_1, 9},
    {Ability::holyPatternsValue_3LessElements, 9},
    {Ability::holyPatternsValue_4MoreElements, 9},
    {Ability::rndCharmMod_SymbMult, 8},
    {Ability::evilGeneric_TakeOtherAbilitiesButNoCharms, 8},
    {Ability::patternsValue_4MoreElements, 7},
    {Ability::patternsValue_3LessElements, 7},
    {Ability::extraSpace, 7},
    {Ability::symbolsValue_Seven, 6},
    {Ability::symbolsValue_DiamondAndCoins, 6},
    {Ability::symbolsValue_DurizoAndBell, 5},
    {Ability::symbolsValue_LemonAndCherry, 5},
    {Ability::ticketsPlus5, 4},
    {Ability::interestsUp, 4},
    {Ability::evilHalvenChances_LemonAndCherry, 4},
    {Ability::evilGeneric_DoubleCoinsTicketsZero, 3},
    {Ability::rechargeRedButtonPowerups, 1},
    {Ability::evilGeneric_DoubleDurizosButMoney0, 0},
};

template <class Key>
int Listed(const std::map<Key, int>& table, Key key) {
    // A row holding 0 is not the same as no row: Megaphone is found and gives 0, while an unlisted
    // charm gives 2.
    const auto row = table.find(key);
    return row != table.end() ? row->second : kMiddling;
}

// This is added to the table's figure, so a total can pass 10: Pentacle with patternMultiplier
// comes to 10 + 8 = 18.
int WorthOf(PowerupModifier modifier) {
    switch (modifier) {
    case PowerupModifier::patternMultiplier: return 8;
    case PowerupModifier::symbolMultiplier: return 4;
    case PowerupModifier::durizoTicket: return 1;
    default: return 0;
    }
}

} // namespace

int Tastes::WorthOf(const PowerupScript& charm) {
    // It pays a share of the debt, which is only worth having once that is large.
    if (charm.identifier == Charm::MoneyBriefCase)
        return GameplayData::DebtIndexGet() >= 3 ? 10 : 0;
    // The leading :: is needed, because inside Tastes the plain name finds only the two overloads
    // there, and neither takes a modifier.
    return Listed(kCharms, charm.identifier) + ::WorthOf(GameplayData::Powerup_Modifier_Get(charm.identifier));
}

int Tastes::WorthOf(AbilityIdentifier ability) {
    return Listed(kAbilities, ability);
}
