/*
 * Keeps the machine's texts, coin tray and colours in step with GameplayData, and starts the
 * cutscene once the deposit covers the debt. Each frame UpdateStrings first refreshes the
 * remembered values through Changed; WatchDeposit runs last and compares those, so it relies on
 * that order. The coin and flash calls just set a position or a timer, which later frames run
 * down.
 */
#include "room/ATMScript.h"

#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/Decimals.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/GeneralUiScript.h"
#include "ui/PromptGuideScript.h"
#include "ui/Strings.h"

namespace {

/// From this many coins on they are heard as one shower.
constexpr int kShower = 5;

/// Remembers a value, and answers whether it is a new one.
template <class T>
bool Changed(T& remembered, const T& value) {
    if (remembered == value)
        return false;
    remembered = value;
    return true;
}

std::string CoinsText(const BigInt& amount) {
    return fmt::format("{} {}", ToStringSmart(amount), Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_32);
}

Color FlashColor() {
    const float wave = Util::AngleSin(Tick::PassedTime() * 1440);
    // A wave of 0.5 gives yellow, 0 orange and -0.5 whitish yellow; 0.3 itself is still orange.
    return wave > 0.3f ? Color::yellow : wave <= -0.3f ? ATMScript::C_WHITISH_YELLOW : ATMScript::C_ORANGE;
}

} // namespace

void ATMScript::DebtClearCutsceneStart() {
    // A second call while the cutscene plays finds the flag set and starts nothing.
    if (!std::exchange(debtClearCutscenePlaying, true))
        StartRoutine(DebtClearCutscene());
}

void ATMScript::InsertCoinAnimation() {
    SetLocalZ(insertCoinHolderTr, -0.75f);
}

void ATMScript::UpdateStrings(bool forceUpdate) {
    // Changed stands first so that it runs on a forced update too, and the text is built from a
    // current value.
    if (Changed(roundsLeftOld, GameplayData::RoundsLeftToDeadline()) || forceUpdate)
        textRoundsLeft->text = fmt::format("{0} {1} {0}", Strings::TEXT_SPRITE_SKULL_ORANGE_32,
                                           Strings::UiText(roundsLeftOld == 1 ? "ATM_ROUND_LEFT" : "ATM_ROUNDS_LEFT"));
    if (forceUpdate)
        textLabelsReachDepositInterest->text =
            fmt::format("{}\n\n{}\n\n{}", Translation::Get("ATM_DEBT"), Translation::Get("ATM_DEPOSIT_LABEL"),
                        Translation::Get("ATM_INTEREST_LABEL"));
    if (Changed(debtOld, GameplayData::DebtGet()) || forceUpdate)
        textReachCoins->text = CoinsText(debtOld);
    if (Changed(depositedOld, GameplayData::DepositGet()) || forceUpdate) {
        textDeposited->text = CoinsText(depositedOld);
        DebtTextFlash();
    }

    // Kept apart from the test below: joined by ||, a new rate would skip the second Changed and
    // print the old earnings.
    const bool newRate = Changed(interestOld, GameplayData::InterestRateGet());
    if (Changed(hypoteticalInterestOld, GameplayData::InterestEarnedHypotetically()) || newRate || forceUpdate)
        textInterest->text =
            fmt::format("{}% ({}{})", WithOneDecimal(interestOld), ToStringSmart(hypoteticalInterestOld),
                        Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_32);
}

void ATMScript::Awake() {
    instance = this;
    std::ranges::copy(gameObject->GetAllInChildren<CoinVisualizerScript>(), std::back_inserter(coinVisualizerChildren));
}

void ATMScript::Start() {
    crownPicture->SetActive(false);
    skullPicture->SetActive(false);
    // Forced, because the fixed labels are written by forced updates alone.
    UpdateStrings(true);
    Translation::OnLanguageChanged.Add(this, &ATMScript::OnLanguageChange);
}

void ATMScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    UpdateStrings(false);
    UpdateTray();
    insertCoinHolderTr->SetLocalPosition(Lerp(insertCoinHolderTr->LocalPosition(), Vec3(0), Clock::Delta() * 20));
    UpdateTextColor();
    WatchDeposit();
}

void ATMScript::UpdateTray() {
    if (!Changed(interestAccumulatedOld, GameplayData::InterestEarnedGet()))
        return;
    const int coins = std::max(CastToInt(interestAccumulatedOld), 0);
    if (coins >= kShower && !GeneralUiScript::instance->IsShowingTitleScreen())
        Sound::Play("SoundCoinsMultipleFall", 1, Random::Range(0.9f, 1.1f));
    // Up to four coins fall with the single-coin sound; five or more leave it to the shower above.
    CoinVisualizerScript::ArrayCheckShow(coinVisualizerChildren, coins - 1, 0.1f, 0.001f,
                                         coins < kShower ? "SoundCoinFall" : "");
    if (PromptGuideScript::GetGuideType() == GuideType::atm_GetRevenue)
        PromptGuideScript::ResetGuide();
}

void ATMScript::UpdateTextColor() {
    const Color base = GameplayMaster::DeathCountdownHasStarted() ? Color::red : C_ORANGE;
    flashDepositTextTimer -= Tick::Time();
    if (const Color deposit = flashDepositTextTimer > 0 ? FlashColor() : base; textDeposited->color != deposit)
        textDeposited->color = deposit;
    // This one text stands for the whole group: while it has the base colour, the others below are
    // not touched.
    if (textRoundsLeft->color == base)
        return;
    textRoundsLeft->color = textReachCoins->color = base;
    textLabelsReachDepositInterest->color = textInterest->color = C_ORANGE;
}

void ATMScript::WatchDeposit() {
    // An equal deposit counts as covering the debt, and an open dialogue puts the matter off to a
    // later frame.
    if (debtClearCutscenePlaying || depositedOld < debtOld || DialogueScript::IsEnabled())
        return;
    // During the countdown a reset is asked for instead; the cutscene can start in a later frame,
    // once the countdown is off.
    if (GameplayMaster::DeathCountdownHasStarted())
        GameplayMaster::DeathCountdownResetRequest();
    else
        DebtClearCutsceneStart();
}
