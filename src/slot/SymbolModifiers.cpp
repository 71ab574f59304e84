/*
 * Applies the modifiers of one scored pattern to the run and keeps what they brought for display.
 * Marks on the reels are applied cell by cell, the golden hand once for the whole pattern. Both
 * record the kinds used and add to the bonus sums, from which BonusText makes its strings. The
 * run's counts of scored marks, raised along the way, later decide which charms UnlockEarnedCharms
 * opens.
 */
#include "slot/SymbolModifiers.h"

#include "charms/PowerupScript.h"
#include "run/GameplayData.h"
#include "slot/SymbolScript.h"
#include "ui/Strings.h"

namespace {

using Run = GameplayData;
using Charm = PowerupIdentifier;

/// The run's count of one symbol's scored modifiers, and the charms that it unlocks.
struct Tally {
    SymbolKind symbol;
    // Plain function pointers let one loop serve every symbol, though each has its own counter.
    int64_t (*get)();
    void (*add)();
    Charm after15;
    Charm after7;
};

// Sixes and nines have no row here, so they count only towards the overall number.
constexpr Tally kTallies[]{
    {SymbolKind::lemon, Run::Stats_ModifiedLemonTriggeredTimesGet, Run::Stats_ModifiedLemonTriggeredTimesAdd,
     Charm::Boardgame_C_Bricks, Charm::Boardgame_M_Carriola},
    {SymbolKind::cherry, Run::Stats_ModifiedCherryTriggeredTimesGet, Run::Stats_ModifiedCherryTriggeredTimesAdd,
     Charm::Boardgame_C_Wood, Charm::Boardgame_M_Shoe},
    {SymbolKind::durizo, Run::Stats_ModifiedDurizoTriggeredTimesGet, Run::Stats_ModifiedDurizoTriggeredTimesAdd,
     Charm::Boardgame_C_Sheep, Charm::Boardgame_M_Ditale},
    {SymbolKind::bell, Run::Stats_ModifiedBellTriggeredTimesGet, Run::Stats_ModifiedBellTriggeredTimesAdd,
     Charm::Boardgame_C_Wheat, Charm::Boardgame_M_FerroDaStiro},
    {SymbolKind::diamond, Run::Stats_ModifiedDiamondTriggeredTimesGet, Run::Stats_ModifiedDiamondTriggeredTimesAdd,
     Charm::Boardgame_C_Stone, Charm::Boardgame_M_Car},
    {SymbolKind::coins, Run::Stats_ModifiedCoinsTriggeredTimesGet, Run::Stats_ModifiedCoinsTriggeredTimesAdd,
     Charm::Boardgame_C_Harbor, Charm::Boardgame_M_Ship},
    {SymbolKind::seven, Run::Stats_ModifiedSevenTriggeredTimesGet, Run::Stats_ModifiedSevenTriggeredTimesAdd,
     Charm::Boardgame_C_Thief, Charm::Boardgame_M_Hat},
};

bool IsOnTheReels(SymbolKind symbol) {
    // Both ends are left out: undefined is -1, and count is one past the last symbol.
    return symbol > SymbolKind::undefined && symbol < SymbolKind::count;
}

void CountModified(SymbolKind symbol) {
    Run::Stats_ModifiedSymbol_TriggeredTimesAdd();
    // A symbol without a row is an error only if it is not a real one; a nine passes silently.
    if (const Tally* tally = std::ranges::find(kTallies, symbol, &Tally::symbol); tally != std::end(kTallies))
        tally->add();
    else if (!IsOnTheReels(symbol))
        Log::Error("SlotMachineScript.SpinCoroutine() - Some symbol is not handled, and the modifier is not applied! "
                   "Symbol: {}",
                   symbol);
}

/// One charm lets clovers and bells share their gold.
void GildPartner(SymbolKind symbol) {
    if (symbol != SymbolKind::bell && symbol != SymbolKind::durizo) {
        Log::Error("SlotMachineScript.SpinCoroutine() - Durizobell_UseBonusForSymbol() - The symbol is not a clover or "
                   "a bell! Code shouldn't get here! Symbol: {}",
                   symbol);
        return;
    }
    // A golden bell raises the clover by the clover's own basic value, and the other way round.
    const SymbolKind partner = symbol == SymbolKind::bell ? SymbolKind::durizo : SymbolKind::bell;
    Run::Symbol_CoinsValueExtra_Add(partner, Run::Symbol_CoinsValue_GetBasic(partner));
}

std::string GoldenIcons(SymbolKind symbol) {
    if (!PowerupScript::Durizobell_UseBonusForSymbol(symbol))
        return Strings::GetSpriteString_SlotMachineSymbol(symbol);
    return Strings::GetSpriteString_SlotMachineSymbol(SymbolKind::durizo) +
           Strings::GetSpriteString_SlotMachineSymbol(SymbolKind::bell);
}

} // namespace

// The counts are compared with >=, so a charm once earned is handed to Unlock again after each
// later spin. A count of 15 lemons opens both charms in that row.
void SymbolModifiers::UnlockEarnedCharms() {
    const auto unlock = [](Charm charm, bool earned) {
        if (earned)
            PowerupScript::Unlock(charm);
    };
    unlock(Charm::DurizoBell,
           Run::Stats_ModifiedDurizoTriggeredTimesGet() >= 5 || Run::Stats_ModifiedBellTriggeredTimesGet() >= 5);
    unlock(Charm::SevenSinsStone, Run::Stats_ModifiedSevenTriggeredTimesGet() >= 7);
    for (const Tally& tally : kTallies)
        unlock(tally.after15, tally.get() >= 15);
    unlock(Charm::Boardgame_M_Capitalist, Run::Stats_ModifiedSymbol_TriggeredTimesGet() >= 25);
    for (const Tally& tally : kTallies)
        unlock(tally.after7, tally.get() >= 7);
}

bool SymbolModifiers::ApplyThoseOnTheReels() {
    for (const Cell& cell : pattern.positions) {
        // A cell without a script is passed over, like one without a mark.
        const SymbolScript* symbol = SymbolScript::GetSymbolScript_ByScoringPosition(cell);
        if (symbol && symbol->ModifierGet() != SymbolModifier::none) {
            // Each mark counts for itself: a pattern with two golden cells is gilded twice and
            // counted twice.
            Apply(symbol->ModifierGet());
            CountModified(pattern.symbolKind);
        }
    }
    // This tells of the reels alone only while ApplyGoldenHand has not run, for that adds to the
    // same list.
    return !applied.empty();
}

void SymbolModifiers::ApplyGoldenHand() {
    const int hands = PowerupScript::GoldenHandMidaTouch_CurrentlyActiveN(true);
    // Sixes and nines are never gilded by the hand.
    if (hands <= 0 || pattern.symbolKind == SymbolKind::six || pattern.symbolKind == SymbolKind::nine)
        return;
    if (!IsOnTheReels(pattern.symbolKind))
        Log::Info("SlotMachineScript, during spin, golden hand doesn't haandle symbol: {}", pattern.symbolKind);
    // All hands are taken in one step: two of them on a symbol worth 3 add 6. Unlike a golden
    // mark, they leave the partner symbol and the counts of scored marks alone.
    Gild(hands);
    Note(SymbolModifier::golden);
}

std::string SymbolModifiers::BonusText(SymbolModifier modifier) const {
    switch (modifier) {
    case SymbolModifier::durizoTicket:
        return fmt::format(R"(<sprite name="DurizoTicketSaturated">{})", modifier_TicketBonus);
    case SymbolModifier::chain:
        // Fifteen digits drop trailing zeros and hide binary rounding, so a sum of 0.1 and 0.2
        // reads 0.3.
        return fmt::format("{}{:.15g}", Strings::GetSpriteString_SlotMachinePattern(pattern.patternKind),
                           modifier_ChainBonus);
    case SymbolModifier::golden: return fmt::format("{}{}", GoldenIcons(pattern.symbolKind), modifier_GoldenBonus);
    default:
        Log::Error("SlotMachineScript.SpinCoroutine() - Some modifier is not handled, and the score string is "
                   "resulting empty! Modifier: {}",
                   modifier);
        return {};
    }
}

void SymbolModifiers::Apply(SymbolModifier modifier) {
    Note(modifier);
    if (modifier == SymbolModifier::durizoTicket) {
        Run::DurizoTicketsAdd(1, true);
        ++modifier_TicketBonus;
    } else if (modifier == SymbolModifier::chain) {
        // The run and the displayed bonus grow by the same amount: with a value of 1.5, two chains
        // add 3 to each.
        const double value = Run::Pattern_Value_GetBasic(pattern.patternKind);
        Run::Pattern_ValueExtra_Add(pattern.patternKind, value);
        modifier_ChainBonus += value;
    } else if (modifier == SymbolModifier::golden) {
        Gild(1);
        if (PowerupScript::Durizobell_UseBonusForSymbol(pattern.symbolKind))
            GildPartner(pattern.symbolKind);
    }
}

void SymbolModifiers::Gild(int times) {
    // Widened before the product, so that it is computed in 64 bits.
    const int64_t value = int64_t{times} * Run::Symbol_CoinsValue_GetBasic(pattern.symbolKind);
    Run::Symbol_CoinsValueExtra_Add(pattern.symbolKind, value);
    modifier_GoldenBonus += value;
}

void SymbolModifiers::Note(SymbolModifier modifier) {
    // Keeps each kind once, in the order of first use, however many cells carry it.
    if (std::ranges::find(applied, modifier) == applied.end())
        applied.push_back(modifier);
}
