/*
 * Turns the grid at rest into coins. FindPatterns settles the symbols and searches them,
 * ScorePatterns shows the patterns one after another and applies their modifiers, and Pay books
 * the result. The pattern search holds the results between these steps, so it has to be complete
 * before scoring starts.
 */
#include "charms/PowerupScript.h"
#include "framework/ClassExtensions.h"
#include "input/Controls.h"
#include "room/CameraController.h"
#include "room/CoinVisualizerScript.h"
#include "run/GameplayData.h"
#include "slot/FlashScreenSlot.h"
#include "slot/SlotEffects.h"
#include "slot/SlotScreen.h"
#include "slot/SlotTopScreen.h"
#include "slot/SpinRoutine.h"
#include "slot/SymbolModifiers.h"

namespace {

/// From this many coins on, the plate fills with one sound instead of one for each.
constexpr int kManyCoins = 5;

bool PlayerSkips() {
    return Controls::ActionButton_PressedGet(0, InputAction::menuSelect) ||
           Controls::ActionButton_PressedGet(0, InputAction::interact);
}

} // namespace

Routine SpinRoutine::FindPatterns() {
    // Listeners may have begun to exchange symbols when the evaluation was announced.
    co_await While(SlotMachineScript::IsReplacingSymbols);
    if (GameplayData::NineNineNine_IsTime()) {
        // Asked before the exchange, since the sixes have become nines after it.
        machine._hasTransformedInto999 = SlotMachineScript::Has666();
        SlotMachineScript::Symbol_ReplaceAllVisibleSymbols(SymbolKind::six, SymbolKind::nine, SymbolModifier::none,
                                                           false);
        co_await While(SlotMachineScript::IsReplacingSymbols);
    }
    machine.topScreen->TopTextSet_666Or999_ChancesShow();
    // From here the grid must hold still, as the search works on it.
    machine._legalToReplaceSymbols = false;
    co_await machine.patternSearch.Run(machine.lines);

    if (PowerupScript::Dice4_TriggerTry()) {
        RerollUnscoredCells();
        // The patterns found before no longer describe the grid, so the search runs again.
        co_await machine.patternSearch.Run(machine.lines);
        // A pattern cannot be shown, nor its modifiers read, before its symbols are there.
        co_await While(SlotMachineScript::IsReplacingSymbols);
    }
}

void SpinRoutine::RerollUnscoredCells() {
    machine._legalToReplaceSymbols = true;
    // Relies on the results of the first search: a cell that lies in any found pattern keeps its
    // symbol, the others get a new one without a modifier.
    for (const Cell& cell : kAllCells) {
        const auto scores = [cell](const PatternInfos& pattern) { return pattern.Covers(cell); };
        if (std::ranges::none_of(machine.patternSearch.Found(), scores))
            SlotMachineScript::Symbol_ReplaceVisible(GameplayData::Symbol_GetRandom_BasedOnSymbolChance(),
                                                     SymbolModifier::none, cell.x, cell.y, true);
    }
    machine._legalToReplaceSymbols = false;
}

Routine SpinRoutine::ScorePatterns() {
    // This routine keeps its own list, so the references to its patterns hold through all the
    // waits below.
    const std::vector<PatternInfos> patterns = machine.patternSearch.InScoringOrder();
    PatternShow show(machine, patterns, overTheGameSpeedMult);
    for (const PatternInfos& pattern : patterns) {
        co_await ScorePattern(show, pattern);
        // Restarted after each pattern, so that a long list of them does not use up the time meant
        // for one.
        machine.SpinFailsafeRestartTimer();
    }
}

Routine SpinRoutine::ScorePattern(PatternShow& show, const PatternInfos& pattern) {
    show.Next();
    machine.OnPatternEvaluationStart.Raise(pattern);
    co_await SlotMachineScript::CharmAnimations();
    show.Announce();

    const bool isOmen = pattern.Is666() || pattern.Is999();
    if (isOmen) {
        show.CoverScreen();
        (pattern.Is666() ? machine.On666 : machine.On999).Raise(pattern);
        co_await SlotMachineScript::CharmAnimations();
    }

    SymbolModifiers modifiers(pattern);
    // For a 666 the modifiers on the reels are not even applied, as the test stops at its first
    // half. A 999 does use them.
    if (!pattern.Is666() && modifiers.ApplyThoseOnTheReels())
        machine.OnModifierScored.Raise(pattern);
    modifiers.ApplyGoldenHand();
    co_await SlotMachineScript::CharmAnimations();

    // This sum only feeds the burning effect; what is paid comes from the pattern search in Pay.
    coinsEarnedDuringIteration += pattern.coins;
    machine.effects->BurningLevelSet(coinsEarnedDuringIteration);
    co_await show.Play(modifiers);

    if (isOmen)
        FlashScreenSlot::Stop();
    machine.OnPatternEvaluationEnd.Raise(pattern);
    co_await SlotMachineScript::CharmAnimations();
    show.Finish();
}

void SpinRoutine::Pay() {
    machine.topScreen->TopTextSet_666Or999_ChancesShow();
    const BigInt coinsReward = machine.patternSearch.PatternComputation_GetResults() + machine.spinExtraCoins;
    // Cleared after the top screen was set above, whose choice of text depends on whether the
    // reward is still to come.
    machine._spinningBeforeCoinsReward = false;
    GameplayData::CoinsAdd(coinsReward, coinsReward > 0);
    GameplayData::RoundEarnedCoinsAdd(coinsReward);
    if (SlotMachineScript::Has666() || SlotMachineScript::Has999())
        GameplayData::Instance()->_phone_bookSpecialCall = true;

    // A reward of zero or less lengthens the streak that adds luck in TakeLuck; any gain starts it
    // afresh.
    if (coinsReward <= 0) {
        GameplayData::SpinsWithoutReward_Increase();
        return;
    }
    GameplayData::SpinsWithoutReward_Reset();
    machine.topScreen->SetTopScreenText("+" + ToStringSmart(coinsReward) + " €", true);
    // The total is shown from two patterns on.
    if (const int patternsN = SlotMachineScript::GetPatternsCount(); patternsN >= 2)
        machine.screen->SpinWinSetText(coinsReward);
}

Routine SpinRoutine::ShowCoinPlate() {
    // The total is given its second before the camera leaves, but a press cuts it short and ends
    // the loop without another frame's wait.
    while (machine.IsSpinWinTextPlaying()) {
        if (PlayerSkips())
            machine.SpinWinText_StopIfAny();
        else
            co_await NextFrame();
    }

    const int coins = CastToInt(GameplayData::RoundEarnedCoinsGet());
    CameraController::SetPosition(CameraController::PositionKind::SlotCoinPlate_Fixed, false, 1);
    if (coins >= kManyCoins)
        machine.PlaySoundLow("SoundCoinsMultipleFall", Random::Range(0.9f, 1.1f));
    CoinVisualizerScript::ArrayCheckShow(machine.coinsVisualizers, coins - 1, 0.05f, 0.01f,
                                         coins < kManyCoins ? "SoundCoinFall" : "");
    co_await Seconds(0.5f);

    if (coins > 0)
        machine.PlaySoundLow("SoundInterestRetrieved");
    // The coins are gone a quarter of a second before the camera turns back.
    CoinVisualizerScript::HideAll(machine.coinsVisualizers);
    co_await Seconds(0.25f);
    CameraController::SetPosition(CameraController::PositionKind::Slot_Fixed, false, 1);
}
