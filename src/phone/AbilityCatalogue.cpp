/*
 * Holds the table of abilities and the effects that its rows point to. AbilityScript keeps a
 * pointer to its row and calls the row's function when the ability is picked. The effects take no
 * arguments and return nothing: they change the run through GameplayData, and find charms through
 * PowerupScript and StoreCapsuleScript. Helpers at the top do the work that several rows share, so
 * those effects differ just in the symbols, pattern size or modifier they pass. One phone pick can
 * run an effect several times in a row, and each run starts from the values the one before has
 * left.
 */
#include "phone/AbilityScript.h"

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Util.h"
#include "phone/PhoneAbilityUiScript.h"
#include "run/GameplayData.h"
#include "slot/PatternScript.h"

namespace {

using Id = AbilityIdentifier;
using S = SymbolKind;

// These are amounts to add, not factors. One gain weighs as much as two losses: 0.8 against 2
// times 0.4.
constexpr float kChanceGain = 0.8f;
constexpr float kChanceLoss = -0.4f;

void ShiftChances(std::initializer_list<SymbolKind> kinds, float shift) {
    for (const SymbolKind kind : kinds)
        GameplayData::Symbol_Chance_Add(kind, shift);
}

// Multiplies by adding: the extra value grows by factor - 1 times the present overall value. With
// an overall value of 7, factor 2 adds 7 and factor 3 adds 14. A factor of 1 would add nothing.
void MultiplyValues(std::initializer_list<SymbolKind> kinds, int factor) {
    for (const SymbolKind kind : kinds)
        GameplayData::Symbol_CoinsValueExtra_Add(kind, GameplayData::Symbol_CoinsOverallValue_Get(kind) * (factor - 1));
}

/// A small pattern has up to three cells.
enum class Size { small, large };
// Pointers to the two value getters, to be passed as the gain of GrowPatterns.
constexpr auto Basic = GameplayData::Pattern_Value_GetBasic;
constexpr auto Overall = GameplayData::Pattern_ValueOverall_Get;

// Goes through the patterns available in the run and adds extra value to those of the wanted size.
// The gain function decides how much: for a pattern with a basic value of 2 and an overall value
// of 5, Basic adds 2 and Overall adds 5. A pattern of exactly three cells is small, one of four is
// large.
void GrowPatterns(Size size, double (*gain)(PatternKind)) {
    for (const PatternKind kind : GameplayData::PatternsAvailable_GetAll())
        if (size == (PatternScript::GetElementsCount(kind) <= 3 ? Size::small : Size::large))
            GameplayData::Pattern_ValueExtra_Add(kind, gain(kind));
}

// A null charm counts as not unmodified, so callers can pass list entries without checking them
// first.
bool IsUnmodified(const PowerupScript* charm) {
    return charm && GameplayData::Powerup_Modifier_Get(charm->identifier) == PowerupModifier::none;
}

/// An equipped charm, if possible one that has no modifier yet. Skeleton pieces count only when there is no other.
PowerupScript* _GetRandomCharmToModify() {
    // The choice of list depends only on whether a normal charm is equipped. If there are some and
    // all have a modifier, the skeleton pieces are still left out.
    const auto& charms = PowerupScript::list_EquippedNormal.empty() ? PowerupScript::list_EquippedSkeleton
                                                                    : PowerupScript::list_EquippedNormal;
    const int count = static_cast<int>(charms.size());
    if (count == 0)
        return nullptr;
    // Starts at a random place and walks once around the list, so that the first unmodified charm
    // found is not simply the first in the list. With 4 charms and a start at 3, the order is 3,
    // 0, 1, 2.
    const int first = Random::Range(0, count);
    for (int i = 0; i < count; ++i)
        if (PowerupScript* charm = charms[(first + i) % count]; IsUnmodified(charm))
            return charm;
    // Reached when no charm is unmodified. One is chosen all the same, and ModifyRandomCharm then
    // sets the new modifier on it in place of its present one.
    return Util::Choose(charms);
}

// Without an equipped charm this does nothing, yet the pick still counts, because
// AbilityScript::Pick gets no result back from an effect.
void ModifyRandomCharm(PowerupModifier modifier) {
    if (const PowerupScript* charm = _GetRandomCharmToModify())
        GameplayData::Powerup_Modifier_Set(charm->identifier, modifier, true);
}

// Returns a copy of the store's slots without the empty ones. Callers may strike charms from it
// while the store keeps its own list, but a position in the copy no longer tells the slot.
std::vector<PowerupScript*> CharmsOnOffer() {
    std::vector<PowerupScript*> charms(StoreCapsuleScript::storePowerups.begin(),
                                       StoreCapsuleScript::storePowerups.end());
    std::erase(charms, nullptr);
    return charms;
}

/// Makes a random one of these free, and strikes it from the list.
void GiveAwayOneOf(std::vector<PowerupScript*>& charms) {
    // An empty list is allowed, so a caller can ask for more free charms than there are on offer.
    if (charms.empty())
        return;
    PowerupScript* charm = Util::Choose(charms);
    // The discount is as large as the charm's starting price: a charm that starts at 4 gets 4 off.
    GameplayData::StoreTemporaryDiscountPerSlotSet_PerPowerup(charm->identifier, charm->StartingPriceGet(), true);
    // Striking the charm lets a second call with the same list choose a different one.
    std::erase(charms, charm);
}

// clang-format off
void AFunc_OnPick_ExtraSpace() { GameplayData::MaxEquippablePowerupsAdd(1); }
void AFunc_OnPick_InterestsUp() { GameplayData::InterestRateAdd(5); }
// Adds the jackpot's present overall value as extra value. At an overall value of 10 it adds 10.
void AFunc_OnPick_JackpotDouble() { GameplayData::Pattern_ValueExtra_Add(PatternKind::jackpot, Overall(PatternKind::jackpot)); }
void AFunc_OnPick_TicketsPlus5() { GameplayData::DurizoTicketsAdd(5, true); }
void AFunc_OnPick_Discount1() { GameplayData::StoreTemporaryDiscountAdd(1, true); }
void AFunc_OnPick_RechargeRedButtonPowerups() { GameplayData::Powerup_ButtonUsesCounter_ResetAll(); }
// This and the next two differ only in the modifier they hand on; the charm is drawn anew in each
// run, so a repeated pick can reach several charms.
void AFunc_OnPick_AddModifierRandomCharm_DurizoKind() { ModifyRandomCharm(PowerupModifier::durizoTicket); }
void AFunc_OnPick_AddModifierRandomCharm_SymbolsMult() { ModifyRandomCharm(PowerupModifier::symbolMultiplier); }
void AFunc_OnPick_AddModifierRandomCharm_PatternsMult() { ModifyRandomCharm(PowerupModifier::patternMultiplier); }
// The seven gains name a single symbol each, while the losses further down take two or three
// symbols at a time.
void AFunc_OnPick_SymbolLemonChanceUp() { ShiftChances({S::lemon}, kChanceGain); }
void AFunc_OnPick_SymbolCherryChanceUp() { ShiftChances({S::cherry}, kChanceGain); }
void AFunc_OnPick_SymbolDurizoChanceUp() { ShiftChances({S::durizo}, kChanceGain); }
void AFunc_OnPick_SymbolBellChanceUp() { ShiftChances({S::bell}, kChanceGain); }
void AFunc_OnPick_SymbolDiamondChanceUp() { ShiftChances({S::diamond}, kChanceGain); }
void AFunc_OnPick_SymbolCoinsChanceUp() { ShiftChances({S::coins}, kChanceGain); }
void AFunc_OnPick_SymbolSevenChanceUp() { ShiftChances({S::seven}, kChanceGain); }
void AFunc_OnPick_EvilHalvenChances_LemonsAndCherries() { ShiftChances({S::lemon, S::cherry}, kChanceLoss); }
void AFunc_OnPick_EvilHalvenChances_DurizosAndBells() { ShiftChances({S::durizo, S::bell}, kChanceLoss); }
void AFunc_OnPick_EvilHalvenChances_DiamondCoinsAndSeven() { ShiftChances({S::diamond, S::coins, S::seven}, kChanceLoss); }
// Each symbol's addition is worked out from its own value. With a lemon at 2 and a cherry at 3,
// the lemon gets 2 more and the cherry 3 more.
void AFunc_OnPick_SymbolsValue_LemonAndCherry() { MultiplyValues({S::lemon, S::cherry}, 2); }
void AFunc_OnPick_SymbolsValue_DurizoAndBell() { MultiplyValues({S::durizo, S::bell}, 2); }
void AFunc_OnPick_SymbolsValue_DiamondAndCoins() { MultiplyValues({S::diamond, S::coins}, 2); }
void AFunc_OnPick_SymbolsValue_Seven() { MultiplyValues({S::seven}, 3); }
// This pair adds the basic value of each pattern, and the holy pair below adds the overall value.
// Small and large together cover every available pattern, with none in both.
void AFunc_OnPick_PatternsValue_3OrLessElements() { GrowPatterns(Size::small, Basic); }
void AFunc_OnPick_PatternsValue_4OrMoreElements() { GrowPatterns(Size::large, Basic); }
void AFunc_OnPick_HolyPatternsValue_3OrLessElements() { GrowPatterns(Size::small, Overall); }
void AFunc_OnPick_HolyPatternsValue_4OrMoreElements() { GrowPatterns(Size::large, Overall); }
void AFunc_OnPick_HolyGeneric_SymbolsMultiplier1() { GameplayData::AllSymbolsMultiplierAdd(1); }
void AFunc_OnPick_HolyGeneric_PatternsMultiplier1() { GameplayData::AllPatternsMultiplierAdd(1); }
// clang-format on

void AFunc_OnPick_EvilGeneric_DoubleDurizosButMoney0() {
    // Adds as many tickets as there are now, so 7 tickets bring 7 more. With none in hand, the
    // pick still takes all the coins.
    GameplayData::DurizoTicketsAdd(GameplayData::DurizoTicketsGet(), true);
    GameplayData::CoinsSet(0);
}

void AFunc_OnPick_EvilGeneric_DoubleCoinsTicketsZero() {
    // The counterpart of the effect above: 120 coins bring 120 more, and the tickets are set to
    // zero.
    GameplayData::CoinsAdd(GameplayData::CoinsGet(), true);
    GameplayData::DurizoTicketsSet(0);
}

// Makes up to two different charms in the store free, then takes all tickets. The list of
// candidates starts with charms whose capsule still costs something, since a discount on a free
// one would be wasted.
void AFunc_OnPick_EvilGeneric_2FreeItemsTicketsZero() {
    std::vector<PowerupScript*> candidates;
    // Goes by slot number and not through CharmsOnOffer, because the cost is asked of the capsule
    // with the same number as the slot. Empty slots are passed over.
    for (int slot = 0; slot < std::ssize(StoreCapsuleScript::storePowerups); ++slot)
        if (PowerupScript* charm = StoreCapsuleScript::storePowerups[slot];
            charm && StoreCapsuleScript::GetStoreCapsuleById(slot)->GetCapsuleCost() > 0)
            candidates.push_back(charm);
    // With fewer than two priced charms, the others on offer are added to the draw. The count
    // check keeps a charm that is already listed from being entered twice, which could let both
    // draws fall on it.
    if (candidates.size() < 2)
        for (PowerupScript* charm : CharmsOnOffer())
            if (std::ranges::count(candidates, charm) == 0)
                candidates.push_back(charm);

    // Two draws from one list, which the first shortens. One candidate gives one free charm, and
    // none gives none, but the tickets are lost in each case.
    GiveAwayOneOf(candidates);
    GiveAwayOneOf(candidates);
    GameplayData::DurizoTicketsSet(0);
}

// Picks the other offers whose cards are shown, then empties the store. It runs inside the Pick of
// its own ability, which writes its history entry after the effect, so the others stand before it
// in the history.
void AFunc_OnPick_EvilGeneric_TakeOtherAbilitiesButNoCharms() {
    const std::vector<Id>& offers = GameplayData::Instance()->_phone_AbilitiesToPick;
    // The same index is used for the offer and for its card, so the two lists must keep the same
    // order. Leaving out its own identifier matters: picking itself here would call this effect
    // again without end.
    for (int i = 0; i < std::ssize(offers); ++i)
        if (offers[i] != Id::evilGeneric_TakeOtherAbilitiesButNoCharms && PhoneAbilityUiScript::IsShown(i))
            AbilityScript::Pick(offers[i]);
    // Comes last because some of the abilities picked above work on the charms in the store, and
    // would find none if it were emptied first.
    StoreCapsuleScript::RemoveAllPowerups();
}

// Raises the maximum number of button uses by its present amount: 3 becomes 3 + 3. It goes through
// the run's charm data and not the equipped lists.
void AFunc_OnPick_HolyGeneric_DoubleCharmsTriggers() {
    for (const auto& data : GameplayData::PowerupDataGetCapsules()) {
        const PowerupIdentifier charm = data.IdentifierGetInferred();
        // These two values name no charm, so there is nothing to look up for them.
        if (charm == PowerupIdentifier::undefined || charm == PowerupIdentifier::count)
            continue;
        // Charms with a maximum of zero or less are left as they are.
        if (const int uses = GameplayData::Powerup_ButtonUsesMax_Get(charm); uses > 0)
            GameplayData::Powerup_ButtonUsesMax_Add(charm, uses);
    }
}

// Gives a modifier to the charms on offer that have none, then makes one charm of the offer free.
void AFunc_OnPick_HolyGeneric_ModifyAllStoreCharmsMake1Free() {
    using enum PowerupModifier;
    std::vector<PowerupScript*> charms = CharmsOnOffer();
    // The modifier is drawn separately for each charm, so the store can end up with a mix. A charm
    // that already has a modifier keeps it.
    for (const PowerupScript* charm : charms)
        if (IsUnmodified(charm))
            GameplayData::Powerup_Modifier_Set(charm->identifier,
                                               Util::Choose({symbolMultiplier, patternMultiplier, durizoTicket}), true);
    // Draws from the full list, so the free charm can also be one that had its modifier before.
    GiveAwayOneOf(charms);
}

} // namespace

// The order of the rows is the order in which AbilitiesOf lists a category. An identifier may
// stand in one row only: with two, the lookup in AbilityScript would find the later one. The table
// is static because each AbilityScript keeps a pointer to its row, and those pointers outlive this
// call.
std::span<const AbilityScript::Definition> AbilityScript::Catalogue() {
    // Short names to keep the rows readable. The archetype is a second grouping beside the
    // category: the holy pattern rows share patternsValue with the normal ones, and get the same
    // treatment of their description through it. The evil rows that lower chances carry no
    // archetype.
    constexpr Category normal = Category::normal, evil = Category::evil, holy = Category::holy;
    constexpr Archetype anyKind = Archetype::undefined, symbolChances = Archetype::symbolChances,
                        symbolsValue = Archetype::symbolsValue, patternsValue = Archetype::patternsValue;
    using enum Rarity;

    // clang-format off
    static constexpr Definition kRows[] = {
        {Id::extraSpace, normal, anyKind, ultraRare, 1,
         "CHARMS_EXTRA_SPACE", "SpriteAbility_Generic_ExtraSpace", AFunc_OnPick_ExtraSpace},
        {Id::interestsUp, normal, anyKind, uncommon, 3,
         "INCREASE_INTERESTS_UP", "SpriteAbility_Generic_InterestsUp", AFunc_OnPick_InterestsUp},
        {Id::jackpotIncreaseBase, normal, anyKind, common, kNoLimit,
         "INCREASE_JACKPOT_VALUE", "SpriteAbility_Generic_JackpotIncreaseBase", AFunc_OnPick_JackpotDouble},
        {Id::ticketsPlus5, normal, anyKind, common, kNoLimit,
         "EXTRA_TICKETS_5", "SpriteAbility_Generic_5ExtraTickets", AFunc_OnPick_TicketsPlus5},
        {Id::discount1, normal, anyKind, common, kNoLimit,
         "TEMPORARY_DISCOUNT_1", "SpriteAbility_Generic_Discount1", AFunc_OnPick_Discount1},
        {Id::rndCharmMod_Durizo, normal, anyKind, rare, kNoLimit,
         "MODIFY_RANDOM_CHARM___TICKETS", "SpriteAbility_Generic_ModRndCharm_Tickets", AFunc_OnPick_AddModifierRandomCharm_DurizoKind},
        {Id::rndCharmMod_SymbMult, normal, anyKind, ultraRare, kNoLimit,
         "MODIFY_RANDOM_CHARM___SYMB_MULT", "SpriteAbility_Generic_ModRndCharm_SymbMult", AFunc_OnPick_AddModifierRandomCharm_SymbolsMult},
        {Id::rndCharmMod_PatMult, normal, anyKind, legendary, kNoLimit,
         "MODIFY_RANDOM_CHARM___PAT_MULT", "SpriteAbility_Generic_ModRndCharm_PatMult", AFunc_OnPick_AddModifierRandomCharm_PatternsMult},
        {Id::rechargeRedButtonPowerups, normal, anyKind, common, kNoLimit,
         "RECHARGE_RED_BUTTON_ITEMS", "SpriteAbility_Generic_RechargeRedButtonItems", AFunc_OnPick_RechargeRedButtonPowerups},
        {Id::symbolChances_Lemon, normal, symbolChances, common, kNoLimit,
         "CHANCES_LEMON", "SpriteAbility_ChancesLemon", AFunc_OnPick_SymbolLemonChanceUp},
        {Id::symbolChances_Cherry, normal, symbolChances, common, kNoLimit,
         "CHANCES_CHERRY", "SpriteAbility_ChancesCherry", AFunc_OnPick_SymbolCherryChanceUp},
        {Id::symbolChances_Durizo, normal, symbolChances, uncommon, kNoLimit,
         "CHANCES_DURIZO", "SpriteAbility_ChancesDurizo", AFunc_OnPick_SymbolDurizoChanceUp},
        {Id::symbolChances_Bell, normal, symbolChances, uncommon, kNoLimit,
         "CHANCES_BELL", "SpriteAbility_ChancesBell", AFunc_OnPick_SymbolBellChanceUp},
        {Id::symbolChances_Diamond, normal, symbolChances, rare, kNoLimit,
         "CHANCES_DIAMOND", "SpriteAbility_ChancesDiamond", AFunc_OnPick_SymbolDiamondChanceUp},
        {Id::symbolChances_Coins, normal, symbolChances, rare, kNoLimit,
         "CHANCES_COINS", "SpriteAbility_ChancesCoins", AFunc_OnPick_SymbolCoinsChanceUp},
        {Id::symbolChances_Seven, normal, symbolChances, rare, kNoLimit,
         "CHANCES_SEVEN", "SpriteAbility_ChancesSeven", AFunc_OnPick_SymbolSevenChanceUp},
        {Id::symbolsValue_LemonAndCherry, normal, symbolsValue, common, kNoLimit,
         "LEMONS_CHERRY_DOUBLE_ONE", "SpriteAbility_SymbolsValue_LemonOrCherryDoubleOne", AFunc_OnPick_SymbolsValue_LemonAndCherry},
        {Id::symbolsValue_DurizoAndBell, normal, symbolsValue, common, kNoLimit,
         "DURIZOS_BELLS_DOUBLE_ONE", "SpriteAbility_SymbolsValue_DurizoOrBellDoubleOne", AFunc_OnPick_SymbolsValue_DurizoAndBell},
        {Id::symbolsValue_DiamondAndCoins, normal, symbolsValue, common, kNoLimit,
         "DIAMONDS_COINS_DOUBLE_ONE", "SpriteAbility_SymbolsValue_DiamondsOrCoinsDoubleOne", AFunc_OnPick_SymbolsValue_DiamondAndCoins},
        {Id::symbolsValue_Seven, normal, symbolsValue, common, kNoLimit,
         "SEVEN_DOUBLE", "SpriteAbility_SymbolsValue_SevenDouble", AFunc_OnPick_SymbolsValue_Seven},
        {Id::patternsValue_3LessElements, normal, patternsValue, uncommon, kNoLimit,
         "PATTERNS_3LESS_INCREASE_BASE", "SpriteAbility_PatternsValue_3LessIncreaseBase", AFunc_OnPick_PatternsValue_3OrLessElements},
        {Id::patternsValue_4MoreElements, normal, patternsValue, uncommon, kNoLimit,
         "PATTERNS_4MORE_INCREASE_BASE", "SpriteAbility_PatternsValue_4MoreIncreaseBase", AFunc_OnPick_PatternsValue_4OrMoreElements},
        {Id::evilGeneric_DoubleDurizosButMoney0, evil, anyKind, common, kNoLimit,
         "EVIL_DOUBLE_DURIZOS_BUT_MONEY_0", "SpriteAbility_EvilGeneric_DoubleDurizosButMoney0", AFunc_OnPick_EvilGeneric_DoubleDurizosButMoney0},
        {Id::evilGeneric_2FreeItemsTicketsZero, evil, anyKind, common, kNoLimit,
         "EVIL_2_FREE_ITEMS_TICKETS_ZERO", "SpriteAbility_EvilGeneric_2FreeItemsTicketsZero", AFunc_OnPick_EvilGeneric_2FreeItemsTicketsZero},
        {Id::evilGeneric_TakeOtherAbilitiesButNoCharms, evil, anyKind, rare, kNoLimit,
         "EVIL_OTHER_ABILITIES_NO_CHARMS", "SpriteAbility_EvilGeneric_OtherAbilitiesNoCharms", AFunc_OnPick_EvilGeneric_TakeOtherAbilitiesButNoCharms},
        {Id::evilGeneric_DoubleCoinsTicketsZero, evil, anyKind, common, kNoLimit,
         "EVIL_DOUBLE_COINS_TICKETS_ZERO", "SpriteAbility_EvilGeneric_DoubleCoinsTicketsZero", AFunc_OnPick_EvilGeneric_DoubleCoinsTicketsZero},
        {Id::evilHalvenChances_LemonAndCherry, evil, anyKind, rare, kNoLimit,
         "EVIL_HALVEN_CHANCES_LEMONS_CHERRIES", "SpriteAbility_EvilHalvenChances_LemonsAndCherries", AFunc_OnPick_EvilHalvenChances_LemonsAndCherries},
        {Id::evilHalvenChances_DurizoAndBell, evil, anyKind, uncommon, kNoLimit,
         "EVIL_HALVEN_CHANCES_DURIZOS_BELLS", "SpriteAbility_EvilHalvenChances_DurizosAndBells", AFunc_OnPick_EvilHalvenChances_DurizosAndBells},
        {Id::evilHalvenChances_DiamondCoinsAndSeven, evil, anyKind, uncommon, kNoLimit,
         "EVIL_HALVEN_CHANCES_DIAMOND_COINS_SEVEN", "SpriteAbility_EvilHalvenChances_DiamondsCoinsAndSevens", AFunc_OnPick_EvilHalvenChances_DiamondCoinsAndSeven},
        {Id::holyGeneric_MultiplierSymbols_1, holy, anyKind, common, kNoLimit,
         "HOLY_SYMBOLS_MULTIPLIER_PLUS_1", "SpriteAbility_HolyGeneric_SymbolsMultiplierPlus1", AFunc_OnPick_HolyGeneric_SymbolsMultiplier1},
        {Id::holyGeneric_MultiplierPatterns_1, holy, anyKind, common, kNoLimit,
         "HOLY_PATTERNS_MULTIPLIER_PLUS_1", "SpriteAbility_HolyGeneric_PatternsMultiplierPlus1", AFunc_OnPick_HolyGeneric_PatternsMultiplier1},
        {Id::holyGeneric_DoubleCharmsTriggers_ForRedButtonCharms, holy, anyKind, rare, 1,
         "HOLY_DOUBLE_TRIGGERS_REDBUTTON_CHARMS", "SpriteAbility_HolyGeneric_DoubleMaxTriggersOnRedButtonCharms", AFunc_OnPick_HolyGeneric_DoubleCharmsTriggers},
        {Id::holyGeneric_ModifyStoreCharms_Make1Free, holy, anyKind, uncommon, kNoLimit,
         "HOLY_MODIFY_CHARMS_PLUS_1_FREE", "SpriteAbility_HolyGeneric_ModifyCharmsPlus1Free", AFunc_OnPick_HolyGeneric_ModifyAllStoreCharmsMake1Free},
        {Id::holyPatternsValue_3LessElements, holy, patternsValue, uncommon, kNoLimit,
         "HOLY_DOUBLE_3LESS_PATTERNS", "SpriteAbility_HolyPatternsValue_Double3Less", AFunc_OnPick_HolyPatternsValue_3OrLessElements},
        {Id::holyPatternsValue_4MoreElements, holy, patternsValue, uncommon, kNoLimit,
         "HOLY_DOUBLE_4MORE_PATTERNS", "SpriteAbility_HolyPatternsValue_Double4More", AFunc_OnPick_HolyPatternsValue_4OrMoreElements},
    };
    // clang-format on
    return kRows;
}
