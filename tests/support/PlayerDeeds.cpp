// What a player does in a run: at the slot machine, the ATM, the store and the phone.

#include "charms/PowerupScript.h"
#include "engine/canvas/RectTransform.h"
#include "phone/PhoneScript.h"
#include "phone/PhoneUiButton.h"
#include "phone/PhoneUiScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "support/Player.h"
#include "ui/PromptGuideScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

/// A spin with many patterns and charms takes minutes.
constexpr float kLongestSpin = 900;

bool IsGambling() {
    return GameplayMaster::GetGamePhase() == GamePhase::gambling;
}

} // namespace

// The step chooses anew on each pass: while the player can walk it uses the element, otherwise a
// single Attend deals with what is in the way. A dialogue that cuts in therefore delays the deed
// but does not end it.
void Player::UseUntil(GuideType prompt, const Condition& done) {
    Pursue(fmt::format("{} to work", prompt), done, [&] { IsFree() ? Use(prompt) : Attend(); });
}

void Player::PlaceBet(Bet bet) {
    UseUntil(GuideType::slot_Play, ScreenMenuScript::IsEnabled);
    // Half a bet counts only from two buyable spins up: with 2, Bet::half picks option 1, but with
    // 1 it falls back to option 0, as a full bet does.
    const int option = bet == Bet::half && GameplayData::GetHypotehticalMaxSpinsBuyable() >= 2 ? 1 : 0;
    Pursue("the bet to be taken", IsGambling, [&] { Choose(option); });
    Pursue("the machine to start", IsReadyToSpin, [this] { BackOut(); });
}

void Player::Spin() {
    const auto attend = [this] { Attend(); };
    // The start of the spin is awaited first, because "not spinning" already holds before the
    // lever is pulled and the second wait alone could end at once.
    Pursue("the reels to turn", SlotMachineScript::IsSpinning,
           [this] { IsReadyToSpin() ? Use(GuideType::slot_Spin) : BackOut(); });
    Pursue("the spin to end", std::not_fn(SlotMachineScript::IsSpinning), attend, kLongestSpin);
}

void Player::PlayRound(Bet bet) {
    PlaceBet(bet);
    const auto play = [this] { IsReadyToSpin() ? Spin() : BackOut(); };
    // One step may be a whole Spin, so the patience is ten times the longest one: 10 * 900 = 9000
    // seconds.
    Pursue("the round to end", std::not_fn(IsGambling), play, 10 * kLongestSpin);
    WaitUntilFree();
}

void Player::CollectInterest() {
    UseUntil(GuideType::atm_GetRevenue, [] { return GameplayData::InterestEarnedGet() <= 0; });
}

bool Player::Deposit() {
    if (GameplayData::CoinsGet() < GameplayData::NextDepositAmmountGet(false))
        return false;
    // Any change of the deposit counts as taken, so the size of a step need not be known here.
    const BigInt before = GameplayData::DepositGet();
    const auto isTaken = [&] { return GameplayData::DepositGet() != before; };
    Pursue("the deposit to be taken", isTaken, [this] {
        // The order matters: the prompt is looked up only once the player is free, and the key is
        // pressed only when aimed and when flashing does not hold deposits back.
        if (!IsFree() || !PointAt(ElementWith(GuideType::atm_insertCoin)) ||
            PromptGuideScript::PreventDepositDuringFlashing())
            return Attend();
        hands->Interact();
        // The host reports its advert done a frame later.
        game.Step();
    });
    // Pursue also returns when the run ends, so this tells a deposit taken from a run cut short,
    // and PayDebt stops on false.
    return !RunIsOver();
}

void Player::PayDebt() {
    // Taken before the first deposit, since a changed index is the sign that this debt is settled.
    // The loop checks it too, so that it does not go on paying towards the next debt.
    const BigInt debtIndex = GameplayData::DebtIndexGet();
    const auto hasMovedOn = [&] { return GameplayData::DebtIndexGet() != debtIndex; };
    while (GameplayData::DebtMissingGet() > 0 && !hasMovedOn())
        if (!Deposit())
            return;
    Pursue("the next debt", hasMovedOn, [this] { Attend(); });
    WaitUntilFree();
}

void Player::Buy(int capsule) {
    using enum GuideType;
    // Capsules run from 0 to 3, and 3 is the speedy box; another number makes at() throw.
    Use(std::array{store_box0, store_box1, store_box2, store_speedyBox0}.at(capsule));
    WaitUntilFree();
}

void Player::Restock() {
    Use(GuideType::store_refresh);
    WaitUntilFree();
}

void Player::ThrowAway(const PowerupScript& charm) {
    constexpr int kThrowAwayOption = 2;
    Pursue("the charm's menu", ScreenMenuScript::IsEnabled, [&] { Use(charm.DiegeticMenuElement_Get()); });
    Pursue("the charm to go", std::not_fn(ScreenMenuScript::IsEnabled), [this] { Choose(kThrowAwayOption); });
    WaitUntilFree();
}

void Player::AnswerPhone() {
    UseUntil(GuideType::pickupPhone, PhoneScript::IsOn);
    // The phone is on before the offers show, so TakeOffer must wait for the caller's panel as
    // well.
    const auto callerSpeaks = [] { return PhoneUiScript::instance->uiHolder->IsActiveInHierarchy(); };
    Pursue("the caller to speak", callerSpeaks, [this] { game.Step(); });
}

void Player::TakeOffer(int offer) {
    // Offers count from 0, so offer 1 is the button at ABILITY_INDEX_OFFSET + 1. The click is
    // repeated until the dialogue is gone.
    Pursue("the offer to be taken", PhoneScript::HasNoDialogue, [&] {
        ClickOn(
            *RectTransform::Of(PhoneUiButton::allButtons.at(PhoneUiButton::ABILITY_INDEX_OFFSET + offer)->gameObject));
    });
    Pursue("the caller to hang up", std::not_fn(PhoneScript::IsOn), [this] { hands->ClickAnywhere(); });
    WaitUntilFree();
}
