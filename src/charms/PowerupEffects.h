/*
 * Declares the static calls through which other code asks for charm effects and reports events to
 * them. It holds no state of its own, just constants. PowerupScript inherits the class, so callers
 * write PowerupScript::SomeGetter. Families of similar charms share one private body that takes
 * the charm as a runtime argument. Small templates fix that argument at compile time, and public
 * constexpr function pointers give each result a name of its own, so those names are called like
 * ordinary static methods.
 */
#pragma once

#include "charms/PowerupIdentifier.h"
#include "framework/Prelude.h"
#include "slot/SymbolKind.h"

/// What the rest of the game reads from charm effects and tells them; it is reached through PowerupScript. A getter
/// asked with `considerEquippedState` answers nothing for a charm that is not equipped. Asked without, it answers what
/// the charm would give, for its description.
class PowerupEffects {
    using Charm = PowerupIdentifier;

    /// The 20 to 30 % that a charm adds to one symbol's chance of carrying a modifier.
    template <Charm charm>
    static float ModChance(bool considerEquippedState) {
        // Fixing the charm here leaves the same one-argument signature for each instantiation,
        // which is what lets the aliases below store it as a plain function pointer.
        return ModChanceOf(charm, considerEquippedState);
    }
    // The shared calculation behind ModChance. Its body stays out of the header, so a change to it
    // does not touch the templates or the aliases.
    static float ModChanceOf(Charm charm, bool considerEquippedState);

    /// How many times over the red button has a charm active, or 0.
    template <Charm charm>
    static int ActiveN(bool considerEquippedState) {
        // Passes the count through unchanged. Two activations give 2, so callers can scale an
        // effect by it instead of treating it as a yes or no.
        return ActiveNOf(charm, considerEquippedState);
    }
    // Serves both ActiveN and PictureChance, so a change in how activations are counted reaches
    // the jar, golden hand and picture aliases together.
    static int ActiveNOf(Charm charm, bool considerEquippedState);

    // Scales the bonus by the number of activations: none gives 0, one gives 1.6 and two give 3.2.
    // A charm that is not active therefore adds nothing, without a separate check.
    template <Charm charm>
    static float PictureChance(bool considerEquippedState) {
        return static_cast<float>(ActiveNOf(charm, considerEquippedState)) * SYMBOLS_INSTANT_CHANCE_BONUS;
    }

    // The bonus for one activation. PictureChance can use it before this line because member
    // function bodies are compiled as if the class were already complete.
    static constexpr float SYMBOLS_INSTANT_CHANCE_BONUS = 1.6f;

public:
    // PassiveCharms.cpp
    static float StonksInterestBonusGet(bool considerEquippedState);
    static int CatTreatsBonusGet(bool considerEquippedState);
    static int HouseContractBonusGet(bool considerEquippedState);
    static int Megaphone_SpaceMalusGet(bool considerEquippedState);
    static int Megaphone_PickMultiplierBonusGet(bool considerEquippedState);
    static int Button2x_SpaceMalusGet(bool considerEquippedState);
    static int Button2X_ActivationsMultiplierBonusGet(bool considerEquippedState);
    static int64_t DurizoPetSymbolsMultiplierBonus(bool considerEquippedState);
    static int64_t DurizoPotTicketsBonus(bool considerEquippedState);
    // Takes no considerEquippedState, so a caller cannot choose here between the live value and
    // the one for a description. The same holds for the other getters without the flag.
    static int FruitBasketBonusGet();
    static int HoleCircle_AllSymbols_BonusGet(bool considerEquippedState);
    static int HoleRomboid_SymbolMultiplier_BonusGet(bool considerEquippedState);
    static int HoleCross_PatternMultiplier_BonusGet(bool considerEquippedState);
    static int Necronomicon_PatternsMultiplierGet();
    static float Necronomicon_666AdditionalChanceGet();
    static float NecklaceBonus_Chance_Get();
    // The answer depends on the symbol asked about, so callers ask again for each kind instead of
    // reusing one result.
    static float ScratchAndWin_ChanceBonusGet(bool considerEquippedState, SymbolKind symbolKind);
    static float PhotoBook_ChancesBonusPerSymbolPicture(bool considerEquippedState, SymbolKind symbolKind);
    // Note the argument order: the symbol comes first here and the flag second, the reverse of the
    // two getters above.
    static bool ExpiredMeds_SettingChancesToZeroForSymbol(SymbolKind symbolKind, bool considerEquippedState);
    static bool Durizobell_UseBonusForSymbol(SymbolKind scoredKind);
    static float Capitalist_GetModChance(bool considerEquippedState);
    // Returns nothing and takes no flag: it is a notification that an event has happened, not a
    // query, so it must not be called just to build a text.
    static void Capitalist_GrowValue();

    // These aliases are function pointers, so the flag must be passed at each call; a pointer
    // carries no default argument. A further charm of this kind needs one more line here, plus
    // support in ModChanceOf.
    static constexpr auto GoldenSymbol_Lemon_GetModChance = ModChance<Charm::GoldenSymbol_Lemon>;
    static constexpr auto GoldenSymbol_Cherry_GetModChance = ModChance<Charm::GoldenSymbol_Cherry>;
    static constexpr auto GoldenSymbol_Durizo_GetModChance = ModChance<Charm::GoldenSymbol_Durizo>;
    static constexpr auto GoldenSymbol_Bell_GetModChance = ModChance<Charm::GoldenSymbol_Bell>;
    static constexpr auto GoldenSymbol_Diamond_GetModChance = ModChance<Charm::GoldenSymbol_Diamond>;
    static constexpr auto GoldenSymbol_Coins_GetModChance = ModChance<Charm::GoldenSymbol_Coins>;
    static constexpr auto GoldenSymbol_Seven_GetModChance = ModChance<Charm::GoldenSymbol_Seven>;

    // The same shared body as the golden symbols, so the equipped rule is identical and just the
    // charm differs.
    static constexpr auto BoardgameC_Bricks_GetModChance = ModChance<Charm::Boardgame_C_Bricks>;
    static constexpr auto BoardgameC_Wood_GetModChance = ModChance<Charm::Boardgame_C_Wood>;
    static constexpr auto BoardgameC_Sheep_GetModChance = ModChance<Charm::Boardgame_C_Sheep>;
    static constexpr auto BoardgameC_Wheat_GetModChance = ModChance<Charm::Boardgame_C_Wheat>;
    static constexpr auto BoardgameC_Stone_GetModChance = ModChance<Charm::Boardgame_C_Stone>;
    static constexpr auto BoardgameC_Harbor_GetModChance = ModChance<Charm::Boardgame_C_Harbor>;
    static constexpr auto BoardgameC_Thief_GetModChance = ModChance<Charm::Boardgame_C_Thief>;

    // Also bound to ModChanceOf. The enumerator in the angle brackets decides which charm is
    // asked, not the alias name, so the two must be kept in step.
    static constexpr auto BoardgameM_Carriola_GetModChance = ModChance<Charm::Boardgame_M_Carriola>;
    static constexpr auto BoardgameM_Shoe_GetModChance = ModChance<Charm::Boardgame_M_Shoe>;
    static constexpr auto BoardgameM_Ditale_GetModChance = ModChance<Charm::Boardgame_M_Ditale>;
    static constexpr auto BoardgameM_FerroDaStiro_GetModChance = ModChance<Charm::Boardgame_M_FerroDaStiro>;
    static constexpr auto BoardgameM_Car_GetModChance = ModChance<Charm::Boardgame_M_Car>;
    static constexpr auto BoardgameM_Ship_GetModChance = ModChance<Charm::Boardgame_M_Ship>;
    static constexpr auto BoardgameM_Hat_GetModChance = ModChance<Charm::Boardgame_M_Hat>;

    // SpinCharms.cpp
    static double ShroomsBonusMultiplierGet();
    static double RorschachBonusMultiplierGet();
    static int PentacleBonusGet(bool considerEquippedState);
    static BigInt _LuckyCatBonusCoinsGet();
    static int64_t DevilHorn_AdditionalMultiplierGet(bool considerEquippedState);
    static int BaphometBonus_SymbolsMultiplierGet(bool considerEquippedState);
    static int BaphometBonus_PatternMultiplierGet(bool considerEquippedState);
    static BigInt TarotDeckRewardGet(bool considerEquippedState);
    /// True when the die fires: the spin must then draw anew every cell outside its patterns, and search again.
    static bool Dice4_TriggerTry();
    static void DiceD4_Reset();
    // PowerupTriggerAnimController calls this with true each time an animation starts, passing the
    // charm that is being shown.
    static void ClassicPlayingCards_AceOfSpades_ProcessActivation(bool considerEquippedState, Charm powerupTriggered);

    // LuckCharms.cpp
    static int RedPepper_ActivationsLeft();
    static int GreenPepper_ActivationsLeft();
    static int BlackPepper_ActivationsLeft();
    /// What the equipped horseshoes add to the activation luck.
    static float HorseShoesLuckGet();

    // RedButtonCharms.cpp
    static float CrystalLuckIncreaseGet(bool considerEquippedState);
    // These answer a count, which can exceed 1 when the charm has been activated more than once.
    static constexpr auto PoopJar_CurrentlyActiveN = ActiveN<Charm::PoopJar>;
    static constexpr auto PissJar_CurrentlyActiveN = ActiveN<Charm::PissJar>;
    static constexpr auto GoldenHandMidaTouch_CurrentlyActiveN = ActiveN<Charm::GoldenHand_MidasTouch>;
    // Bound to PictureChance, so the results are multiples of 1.6 and not shares between 0 and 1.
    static constexpr auto LemonPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Lemon>;
    static constexpr auto CherryPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Cherry>;
    static constexpr auto DurizoPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Durizo>;
    static constexpr auto BellPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Bell>;
    static constexpr auto DiamondPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Diamond>;
    static constexpr auto CoinsPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Coins>;
    static constexpr auto SevenPicture_ChanceIncreaseGet = PictureChance<Charm::SymbolInstant_Seven>;

    // DeadlineCharms.cpp
    static int Hourglass_BonusTicketsGet(bool considerEquippedState);
    static int GrandmasPurse_ExtraInterestGet(bool considerEquippedState);
    // Coin amounts are BigInt here, so they can grow past 64 bits; keep them in that type when
    // adding them up.
    static BigInt Calendar_GetSymbolBonus(bool considerEquippedState, SymbolKind symbolKind);
    static void Calendar_IncreaseBonus(bool considerEquippedState, int roundsSkipped);
    static BigInt PoopBeetle_ExtraCoinsForAllSymbolsGet(bool considerEquippedState, SymbolKind symbolKind);
    static void ClassicPlayingCards_AceOfClubs_ProcessSpendedTickets(bool considerEquippedState, int64_t ticketsToAdd);
    static void CalssicPlayingCards_AceOfDiamonds_Trigger(bool considerEquippedState);
};
