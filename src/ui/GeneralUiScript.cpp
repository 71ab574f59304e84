/*
 * Keeps the coin and ticket counters on the screen in step with the game's data, and shows the
 * title and version text. Each frame Update has the counters count towards the real amounts,
 * rewrites their text if something changed, fits their boxes and then slides them according to
 * where the player is and looks. The static functions let other code refresh a counter or keep it
 * shown for a time, and apart from ForceEnabled those that change something do nothing without an
 * instance.
 */
#include "ui/GeneralUiScript.h"

#include "framework/ClassExtensions.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/CameraController.h"
#include "room/MagazineUiScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "run/TutorialScript.h"
#include "slot/SlotMachineScript.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Habits.h"
#include "ui/MainMenuScript.h"
#include "ui/Strings.h"

namespace {

bool IsGambling() {
    return GameplayMaster::GetGamePhase() == GamePhase::gambling;
}

char SignOf(const BigInt& change) {
    return change.Sign() < 0 ? '-' : '+';
}

/// Whether the player is anywhere but at play in the room.
bool IsAway() {
    // Without a camera controller there is no position to ask for, so the player counts as away.
    if (!CameraController::instance)
        return true;
    const CameraPositionKind place = CameraController::GetPositionKind();
    const GamePhase phase = GameplayMaster::GetGamePhase();
    return place == CameraPositionKind::TrapDoor || place == CameraPositionKind::Falling || phase == GamePhase::intro ||
           phase == GamePhase::endingWithoutDeath || phase == GamePhase::closingGame;
}

bool LeverIsHovered() {
    const SlotMachineScript* machine = SlotMachineScript::instance;
    // While the reels spin the lever does not count as hovered, so hovering it has no effect on
    // the tickets then.
    return machine && machine->leverMenuElement->IsHovered() && !SlotMachineScript::IsSpinning();
}

} // namespace

bool GeneralUiScript::IsEnabled() {
    return instance && instance->holder->IsActiveSelf();
}

// Needs an instance. The effect lasts until Update next sets the holder by whether GameplayMaster
// has an instance.
void GeneralUiScript::ForceEnabled() {
    instance->holder->SetActive(true);
}

void GeneralUiScript::CoinsTextForceUpdate() {
    if (instance)
        instance->coins.ForceUpdate();
}

void GeneralUiScript::CoinsTextInstantUpdate() {
    // The flag is set ahead of the forced update, so that the update already finds it.
    if (instance)
        instance->coins.instantUpdate = true;
    CoinsTextForceUpdate();
}

void GeneralUiScript::TicketsTextForceUpdate() {
    if (instance)
        instance->tickets.ForceUpdate();
}

void GeneralUiScript::CoinUiForceShow(float time) {
    // Replaces the time left instead of adding to it, so a shorter time cuts a longer one.
    if (instance)
        instance->coins.screenKeepTimer = time;
}

void GeneralUiScript::TicketsForceShow(float time) {
    if (instance)
        instance->tickets.screenKeepTimer = time;
}

void GeneralUiScript::Awake() {
    instance = this;
    fadeImage->color = Color::black;
}

void GeneralUiScript::Start() {
    holder->SetActive(false);
    developerLetterHolder->SetActive(false);
    textGameVersion->text.clear();
    // Rebuilds the texts when the input prompts change.
    Controls::onPromptsUpdateRequest.Add(this, [this](InputActionMap*) { TranslateText(); });
}

void GeneralUiScript::Update() {
    // Until the platform is ready and while the game is not running, the counters and the holder
    // stay as they are.
    if (!Tick::IsGameRunning() || !PlatformMaster::initialized)
        return;
    holder->SetActive(GameplayMaster::instance);
    if (titleScreenShowing)
        titleScreenRectTransform->SetAnchoredPosition({0, 5 * Util::AngleSin(45 * Tick::PassedTime())});
    textGameVersion->SetEnabled(titleScreenShowing || MainMenuScript::IsEnabled());

    // Each box is fitted after its text is written, so it matches this frame's text.
    CountCoins();
    coins.FitBox();
    CountTickets();
    tickets.FitBox();
    SlideCounters();
}

void GeneralUiScript::CountCoins() {
    constexpr auto coin = Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_32;
    const auto step = coins.Count(GameplayData::CoinsGet(), {.stepTime = COINS_UPDATE_TIMER_RESET,
                                                             .instantStepTime = COINS_UPDATE_TIMER_RESET_LONG,
                                                             .gainPause = 1,
                                                             .lossPause = IsGambling() ? 0.25f : 0,
                                                             .jumpsHugeChanges = true});
    if (step) {
        // Kept as a member because the spins left can change in a frame without a coin step, and
        // the line is then reused. With 120 shown and -20 pending it reads 120 and a coin, then
        // -20 and a coin.
        coinsLine = fmt::format("{} {}", ToStringSmart(step->shown), coin);
        if (step->pending != 0)
            coinsLine += fmt::format("   {}{}{}", SignOf(step->pending), ToStringSmart(step->pending.Abs()), coin);
    }
    // While gambling, a change in either the coins or the spins left rewrites both lines.
    if (IsGambling() && (step || GameplayData::SpinsLeftGet() != spinsLeftOld)) {
        spinsLeftOld = GameplayData::SpinsLeftGet();
        coins.SetText(
            fmt::format("{}\n{} {}", coinsLine, Translation::Get("DIALOGUE_SLOT_BET_WORD_SPINS_LEFT"), spinsLeftOld));
    } else if (step) {
        coins.SetText(coinsLine);
    }
}

void GeneralUiScript::CountTickets() {
    constexpr auto ticket = Strings::TEXT_SPRITE_DURIZO_TICKET;
    const auto step = tickets.Count(
        GameplayData::DurizoTicketsGet(),
        {.stepTime = TICKETS_UPDATE_TIMER_RESET, .instantStepTime = TICKETS_UPDATE_TIMER_RESET, .gainPause = 3});
    if (!step)
        return;
    // The pending part stands before the amount, with its sign last: with 3 pending and 12 shown
    // the text is 3, ticket, plus, then 12, ticket. At zero pending it is left out.
    const std::string pending =
        step->pending == 0 ? "" : fmt::format("{}{}{}   ", step->pending.Abs(), ticket, SignOf(step->pending));
    tickets.SetText(fmt::format("{}{} {}", pending, step->shown, ticket));
}

void GeneralUiScript::SlideCounters() {
    // The tutorial lifts the intro state even if the intro dialogue has not finished.
    const bool intro = !GameplayMaster::IsIntroDialogueFinished() && !TutorialScript::IsEnabled();
    const bool elsewhere = IsAway() || ToyPhoneUIScript::IsEnabled() || MagazineUiScript::IsEnabled();
    const bool sides = !CameraController::SlotMachineLookingFrontOrUndefined();
    coins.Slide(elsewhere || sides, intro);
    // Looking aside affects the tickets only while gambling, whereas it affects the coins in every
    // phase. Hovering the lever while gambling counts for the tickets alone.
    tickets.Slide(elsewhere || (IsGambling() && (sides || LeverIsHovered())), intro);
}
