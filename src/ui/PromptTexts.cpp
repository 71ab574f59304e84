/*
 * Builds the prompt text for a GuideType from the present state of the run. TextOf picks the case
 * and passes the harder ones to small helpers, which ask GameplayData, the store capsules, the
 * drawers, the door or the reward box what is possible now. Texts from Action and PricedAction end
 * in a glyph for the interact input, while those from Refusal carry none. No result is kept, so a
 * caller has to ask again once the game state or the input device has changed.
 */
#include "charms/RedButtonScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "input/PromptsMaster.h"
#include "room/DoorScript.h"
#include "room/DrawersScript.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/Habits.h"
#include "ui/PromptGuideScript.h"
#include "ui/Strings.h"
#include "ui/TagText.h"

namespace {

using namespace Strings;

std::string Glyph(InputAction action = InputAction::interact) {
    return Controls::MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(0, action, 0);
}

std::string Action(std::string_view key) {
    return Translation::Get(key) + " " + Glyph();
}

std::string Refusal(std::string_view key) {
    return Keyword("red", key);
}

std::string NotNow() {
    return Refusal("SCREEN_PROMPT_TEXT_NOT_NOW");
}

// The leading space lets this follow a label directly: label, space, amount, space, sprite.
// PricedAction, BoxText and RestockText rely on it and add no gap of their own.
std::string Amount(const BigInt& amount, std::string_view sprite) {
    return fmt::format(" {} {}", ClassExtensions::ToStringSmart(amount), sprite);
}

std::string PricedAction(std::string_view key, const BigInt& amount, std::string_view sprite) {
    return Translation::Get(key) + Amount(amount, sprite) + " " + Glyph();
}

// The steering part appears only while the cursor is hidden. After keyboard input it shows four
// keys in the order up, left, down, right; any other input kind gets the two left-stick axes.
std::string SpinText() {
    using enum InputAction;
    std::string spin = Action("SCREEN_PROMPT_TEXT_SLOT_SPIN");
    if (Habits::CursorIsVisible())
        return spin;
    const std::string steering =
        Controls::GetPlayerByIndex(0)->lastInputKindUsed == InputKind::Keyboard
            ? Glyph(menuMoveUp) + Glyph(menuMoveLeft) + Glyph(menuMoveDown) + Glyph(menuMoveRight)
            : PromptsMaster::GetSpriteString_Joystick(JoystickElement::LeftStickX) +
                  PromptsMaster::GetSpriteString_Joystick(JoystickElement::LeftStickY);
    return fmt::format("{}   {} {}", spin, Translation::Get("SCREEN_PROMPT_TEXT_SLOT_CHANGE_SELECTION"), steering);
}

std::string RedButtonText() {
    if (!RedButtonScript::ButtonIsFlashing())
        return TEXT_SPRITE_RED_BUTTON + Action("SCREEN_PROMPT_TEXT_SLOT_RED_BUTTON_ACTIVATE_NO_TRIGGERS");
    // A multiplier of 3 adds " (X3)" after the label; at 1 or less nothing is added.
    const auto times = GameplayData::RedButtonActivationsMultiplierGet(true);
    return fmt::format("{}{}{} {}", TEXT_SPRITE_RED_BUTTON,
                       Translation::Get("SCREEN_PROMPT_TEXT_SLOT_RED_BUTTON_ACTIVATE"),
                       times > 1 ? fmt::format(" (X{})", times) : "", Glyph());
}

std::string DepositText() {
    const BigInt deposit = GameplayData::NextDepositAmmountGet(false);
    // Holding exactly the deposit is enough: with 50 coins and a deposit of 50 the refusal is
    // skipped.
    if (GameplayData::CoinsGet() < deposit)
        return Refusal("SCREEN_PROMPT_ATM_DEPOSIT_NO_COINS") + " ";
    return PricedAction("SCREEN_PROMPT_ATM_DEPOSIT", deposit, TEXT_SPRITE_COIN_SYMBOL_ORANGE_32);
}

std::string InterestText() {
    const BigInt interest = GameplayData::InterestEarnedGet();
    if (interest <= 0)
        return Translation::Get("SCREEN_PROMPT_ATM_INTERESTS_NOT_AVAILABLE");
    return PricedAction("SCREEN_PROMPT_ATM_INTERESTS_RETRIEVE", interest, TEXT_SPRITE_COIN_SYMBOL_ORANGE_32);
}

/// Negative for a capsule that is empty or missing.
BigInt CapsuleCost(int id) {
    StoreCapsuleScript* capsule = StoreCapsuleScript::GetStoreCapsuleById(id);
    return capsule ? capsule->GetCapsuleCost() : BigInt(-1);
}

std::string BoxText(int id) {
    const BigInt cost = CapsuleCost(id);
    // This has to come before the ticket check, because a cost of -1 does not exceed the tickets
    // held and would be offered for sale.
    if (cost < 0)
        return Translation::Get("SCREEN_PROMPT_STORE_EMPTY");
    if (cost > GameplayData::DurizoTicketsGet())
        return Refusal("SCREEN_PROMPT_STORE_NOT_ENOUGH_TICKETS") + Amount(cost, TEXT_SPRITE_DURIZO_TICKET);
    return PricedAction("SCREEN_PROMPT_STORE_BUY", cost, TEXT_SPRITE_DURIZO_TICKET);
}

std::string RestockText() {
    const BigInt cost = CapsuleCost(StoreCapsuleScript::REFRESH_STORE_ID);
    // Restocking is paid in coins, whereas BoxText compares with tickets. The refusal keeps the
    // same label and still names the cost.
    if (cost > GameplayData::CoinsGet())
        return Refusal("SCREEN_PROMPT_STORE_REFRESH") + Amount(cost, TEXT_SPRITE_COIN_SYMBOL_ORANGE_64);
    return PricedAction("SCREEN_PROMPT_STORE_REFRESH", cost, TEXT_SPRITE_COIN_SYMBOL_ORANGE_64);
}

// An unlocked drawer is settled first, so the unlock condition matters only for one that is still
// locked.
std::string DrawerText(int index) {
    if (DrawersScript::IsDrawerUnlocked(index))
        return Action("SCREEN_PROMPT_TEXT_DRAWER_OPEN");
    if (!DrawersScript::IsInConditionToUnlock())
        return Translation::Get("SCREEN_PROMPT_TEXT_DRAWER_LOCKED");
    return index < 3 ? UiText("SCREEN_PROMPT_TEXT_DRAWER_UNLOCK")
                     : Translation::Get("SCREEN_PROMPT_TEXT_DRAWER_UNLOCK");
}

std::string DoorText() {
    return DoorScript::IsInConditionToUnlock() ? UiText("SCREEN_PROMPT_TEXT_DOOR_UNLOCK")
                                               : Translation::Get("SCREEN_PROMPT_TEXT_DOOR_LOCKED");
}

std::string UnlessDoomed(std::string_view key) {
    return GameplayMaster::DeathCountdownHasStarted() ? NotNow() : Action(key);
}

// Only a closed box asks about the death countdown. Once it is open, the prize alone decides
// between the two texts.
std::string RewardBoxText() {
    if (!RewardBoxScript::IsOpened())
        return UnlessDoomed("SCREEN_PROMPT_REWARD_BOX_CLOSED");
    return RewardBoxScript::HasPrize() ? Action("SCREEN_PROMPT_REWARD_BOX_PICK")
                                       : Refusal("SCREEN_PROMPT_REWARD_BOX_EMPTY");
}

} // namespace

// The position in the array is the store slot, which BoxText uses as the capsule id:
// store_speedyBox0 gives 3 and store_speedyBox2 gives 5. Reordering the array would pair boxes
// with the wrong capsules. A type that is no box gives nullopt.
std::optional<int> PromptGuideScript::StoreSlotOf(GuideType type) {
    using enum GuideType;
    constexpr std::array boxes{store_box0,       store_box1,       store_box2,
                               store_speedyBox0, store_speedyBox1, store_speedyBox2};
    const auto box = std::ranges::find(boxes, type);
    return box == boxes.end() ? std::nullopt : std::optional(static_cast<int>(box - boxes.begin()));
}

std::string PromptGuideScript::TextOf(GuideType type) {
    using enum GuideType;
    switch (type) {
    case slot_Play:
        return GameplayData::RoundsLeftToDeadline() < 1 ? NotNow() : Action("SCREEN_PROMPT_TEXT_BEGIN_ROUND");
    case slot_Spin: return SpinText();
    case slot_AutoSpin: return Action("SCREEN_PROMPT_TEXT_SLOT_AUTO_SPIN");
    case slot_Exit: return Action("SCREEN_PROMPT_TEXT_SLOT_EXIT");
    case slot_RedButton: return RedButtonText();
    case atm_insertCoin: return DepositText();
    case atm_GetRevenue: return InterestText();
    case door_Lock: return DoorText();
    case store_refresh: return RestockText();
    // Relies on drawer0 to drawer3 having consecutive enum values: drawer2 minus drawer0 gives
    // index 2.
    case drawer0:
    case drawer1:
    case drawer2:
    case drawer3: return DrawerText(ToInt(type) - ToInt(drawer0));
    case powerup: return Action("SCREEN_PROMPT_POWERUP_INSPECT");
    case powerupTriggerHold: return Action("SCREEN_PROMPT_HOLD_TRIGGERING_POWERUP");
    case menuDrawer_Menu:
    case menuDrawer_PowerupInfos: return Action("SCREEN_PROMPT_TEXT_DRAWER_OPEN");
    case rewardBox: return RewardBoxText();
    case terminal: return UnlessDoomed("SCREEN_PROMPT_TERMINAL_LOG_IN");
    case pickupPhone: return Action("SCREEN_PROMPT_PHONE_PICKUP");
    case toyPhone: return Action("SCREEN_PROMPT_TOY_PHONE_HEAR");
    case magazineRead: return Action("SCREEN_PROMPT_MAGAZINE_READ");
    case wcInspect: return Action("SCREEN_PROMPT_WC_INSPECT");
    // A type not listed above has to be a store box, since value() throws std::bad_optional_access
    // on nullopt. A new GuideType that is no box needs its own case.
    default: return BoxText(StoreSlotOf(type).value());
    }
}
