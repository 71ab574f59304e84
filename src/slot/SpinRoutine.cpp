/*
 * Sets the order of a spin, from clearing its flags to handing the machine back as idle. Each
 * stage raises its event and waits for the charms' animations before the next begins, so what
 * listeners change is there for the following stage.
 */
#include "slot/SpinRoutine.h"

#include "charms/RedButtonScript.h"
#include "run/GameplayData.h"
#include "slot/SlotEffects.h"
#include "slot/SlotTopScreen.h"
#include "slot/SymbolModifiers.h"

Routine SpinRoutine::Run(SlotMachineScript& machine) {
    // A local of this coroutine, which stays suspended until Play is done; Play and its stages
    // work on this object throughout.
    SpinRoutine spin(machine);
    co_await spin.Play();
}

Routine SpinRoutine::Play() {
    Begin();
    machine.OnSpinPreLuckApplication.Raise();
    co_await SlotMachineScript::CharmAnimations();

    DrawGrid();
    machine.OnSpinStart.Raise();
    co_await SlotMachineScript::CharmAnimations();

    co_await RollReels();
    // Only now, with the reels at rest, may symbols be exchanged; FindPatterns takes the
    // permission back before it searches.
    machine._legalToReplaceSymbols = true;
    machine.OnScoreEvaluationBegin.Raise();
    co_await SlotMachineScript::CharmAnimations();

    co_await FindPatterns();
    co_await ScorePatterns();
    machine.OnScoreEvaluationEnd.Raise();
    SymbolModifiers::UnlockEarnedCharms();
    co_await SlotMachineScript::CharmAnimations();

    Pay();
    // The plate waits for the last spin of the round and is left out if the round earned nothing.
    // Pay has to run first, as it adds this spin's coins to that sum.
    if (GameplayData::RoundEarnedCoinsGet() > 0 && GameplayData::SpinsLeftGet() <= 0)
        co_await ShowCoinPlate();
    machine.OnSpinEnd.Raise();
    co_await SlotMachineScript::CharmAnimations();
    End();
}

void SpinRoutine::Begin() {
    machine.spinExtraCoins = 0;
    machine._hasShown666 = false;
    machine._hasTransformedInto999 = false;
    machine._spinningBeforeCoinsReward = true;
    machine.effects->confettiHolder->SetActive(false);
}

void SpinRoutine::End() {
    machine.topScreen->TopTextSet_666Or999_ChancesShow();
    machine._state = SlotMachineScript::State::idle;
    RedButtonScript::ResetTiming(RedButtonScript::Timing::perSpin);
    machine.effects->BurningLevelSteamOff();
    machine.failSafeRoutine.Stop();
}
