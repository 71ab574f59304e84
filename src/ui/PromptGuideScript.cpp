/*
 * Shows, hides and flashes the prompt line. SetGuideType stores a kind, builds its text and keeps
 * a test for whether that kind still applies; Update runs the test each frame and shows the line
 * only if nothing else has taken the screen. A change between joystick and other input rebuilds
 * the text. For the coin prompt, Update also watches the next deposit, and a drop in it raises a
 * flag that holds until the flashing ends.
 */
#include "ui/PromptGuideScript.h"

#include "charms/PowerupTriggerAnimController.h"
#include "framework/Colors.h"
#include "framework/Feedback.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "mobile/MobileTouchPanel.h"
#include "phone/PhoneScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/ATMScript.h"
#include "room/DoorScript.h"
#include "room/DrawersScript.h"
#include "room/MagazineUiScript.h"
#include "room/WCScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Habits.h"
#include "ui/ScreenMenuScript.h"
#include "ui/Strings.h"

namespace {

constexpr float FLASHING_TIMER_RESET_VISIBLE = 0.75f;
constexpr float FLASHING_TIMER_RESET_VISIBLE_LONG = 1;
/// How long the room takes no clicks after the size of the next deposit has changed.
constexpr float kDepositChangeDelay = 0.35f;

// Rejects negative values as well as Count and anything above it.
bool HasText(GuideType type) {
    return ToInt(type) >= 0 && type < GuideType::Count;
}

bool IsHovered(GuideType type) {
    const DiegeticMenuController* menu = DiegeticMenuController::ActiveMenu();
    return menu && menu->HoveredElement() && menu->HoveredElement()->promptGuideType == type;
}

bool CanSpin() {
    return !SlotMachineScript::IsSpinning() && GameplayData::SpinsLeftGet() > 0;
}

// Most kinds apply while their element is hovered. The trigger prompt needs no hovering, only
// animations, and the spin prompts also need a spin left and a machine at rest.
bool Applies(GuideType type) {
    using enum GuideType;
    switch (type) {
    case Undefined: return false;
    case powerupTriggerHold: return PowerupTriggerAnimController::HasAnimations();
    case slot_Spin:
    case slot_RedButton: return IsHovered(type) && CanSpin();
    // Also while walking, when a finger has nothing to press but the button that comes with the prompt.
    case toyPhone: return IsHovered(type) && (CanSpin() || GameplayMaster::GetGamePhase() == GamePhase::preparation);
    default: return IsHovered(type);
    }
}

bool ScreenIsTaken() {
    const GamePhase phase = GameplayMaster::GetGamePhase();
    return phase == GamePhase::death || phase == GamePhase::endingWithoutDeath || phase == GamePhase::closingGame ||
           ATMScript::DebtClearCutsceneIsPlaying() || DrawersScript::IsKeyAnimationPlaying() || PhoneScript::IsOn() ||
           ToyPhoneUIScript::IsEnabled() || PowerupTriggerAnimController::IsShowingUnlockAnimation() ||
           PowerupTriggerAnimController::IsShowingDiscardAnimation() || MagazineUiScript::IsEnabled() ||
           WCScript::IsPerformingAction() || DialogueScript::IsEnabled() || ScreenMenuScript::IsEnabled();
}

bool WantsAttention(GuideType type) {
    using enum GuideType;
    // Relies on the four drawer kinds standing next to each other in the enum. They share one
    // answer, whichever drawer is meant.
    if (type >= drawer0 && type <= drawer3)
        return DrawersScript::IsInConditionToUnlock();
    return (type == door_Lock && DoorScript::IsInConditionToUnlock()) ||
           (type == powerupTriggerHold && PowerupTriggerAnimController::HasAnimations());
}

} // namespace

void PromptGuideScript::Awake() {
    instance = this;
    ForceClose(true);
}

bool PromptGuideScript::IsEnabled() {
    return instance && instance->holderRect->gameObject->IsActiveSelf();
}

// The kind is stored before it is checked, so one without text still becomes the current kind,
// while the old text and the old test stay in place.
void PromptGuideScript::SetGuideType(GuideType type) {
    if (!instance)
        return Log::Error("PromptGuideScript: SetType: no instance");
    instance->currentType = type;
    if (!HasText(type))
        return Log::Error("PromptGuideScript: SetGuideType: type not implemented: {}", type);
    SetText(TextOf(type), true);
    // Captures the kind by value, so the test keeps asking about this kind even when currentType
    // changes later.
    instance->shouldEnableCallback = [type] { return Applies(type); };
}

GuideType PromptGuideScript::GetGuideType() {
    if (instance)
        return instance->currentType;
    Log::Error("PromptGuideScript: GetGuideType: no instance");
    // A fallback that lets callers go on after the logged error; it doesn't mean that this prompt
    // is up.
    return GuideType::slot_Play;
}

void PromptGuideScript::SetText(const std::string& textString, bool sanitizeString) {
    if (!instance)
        return;
    instance->text->text = sanitizeString ? Strings::Sanitize(Strings::SantizationKind::ui, textString) : textString;
    // Measured after the text is assigned, since the box is sized from it.
    instance->holderRect->SetSizeDelta(Habits::BoxSizeFor(*instance->text));
}

void PromptGuideScript::ResetGuide() {
    if (instance)
        instance->currentType = GuideType::Undefined;
}

void PromptGuideScript::ForceClose(bool resetType) {
    if (resetType)
        ResetGuide();
    if (instance)
        instance->holderRect->gameObject->SetActive(false);
}

void PromptGuideScript::Update() {
    if (!Tick::IsGameRunning() || !PlatformMaster::initialized)
        return;
    FollowInputKind();
    // Empty until the first SetGuideType, which keeps the line hidden until then.
    const bool shown = shouldEnableCallback && shouldEnableCallback() && !ScreenIsTaken();
    // Compared with the real state of the holder, so a line hidden by ForceClose comes back here
    // if its test still passes.
    if (shown != IsEnabled())
        Show(shown);
    textBackImage->rectTransform->SetAnchoredPosition(Feedback::Jitter());
    if (currentType == GuideType::atm_insertCoin)
        WatchDeposit();
    Flash(shown);
}

// Keyboard and mouse share their texts.
void PromptGuideScript::FollowInputKind() {
    const InputKind kind = Controls::GetPlayerByIndex(0)->lastInputKindUsed;
    const bool changesFamily = (kind == InputKind::Joystick) != (lastInputKind == InputKind::Joystick);
    // Going from keyboard to mouse rebuilds nothing, going from either to joystick does. The first
    // known kind counts as a change too, and Noone never replaces a known one.
    if (kind != InputKind::Noone && (changesFamily || lastInputKind == InputKind::Noone)) {
        lastInputKind = kind;
        OnInputChange_ForceUpdate();
    }
}

void PromptGuideScript::OnInputChange_ForceUpdate() {
    if (IsEnabled() && HasText(currentType))
        SetGuideType(currentType);
}

void PromptGuideScript::Show(bool shown) {
    holderRect->gameObject->SetActive(shown);
    MobileTouchPanel* panel = Habits::TouchPanel();
    if (!panel)
        return;
    // The touch button follows the line, so it can be pressed only while a prompt is up.
    panel->clickBtn->visible = panel->clickBtn->activated = shown;
    if (!shown)
        panel->ad->SetActive(false);
}

// A player clicking fast must not pay a changed amount without seeing it.
void PromptGuideScript::WatchDeposit() {
    const BigInt deposit = GameplayData::NextDepositAmmountGet(false);
    if (deposit == nextDepositOld)
        return;
    // Only a drop blocks deposits: 50 to 20 raises the flag, 20 to 50 just flashes. The starting
    // value of -1 is below any real amount, so the first reading doesn't block. The |= keeps an
    // earlier block if the amount rises again during the flash.
    _textFlashPreventsDeposit |= nextDepositOld > deposit;
    nextDepositOld = deposit;
    flashingTimers[GuideType::atm_insertCoin] = FLASHING_TIMER_RESET_VISIBLE_LONG;
    if (DiegeticMenuController* menu = DiegeticMenuController::ActiveMenu())
        menu->SetDelay(kDepositChangeDelay);
}

void PromptGuideScript::Flash(bool shown) {
    // A kind seen for the first time gets a timer of 0 and so doesn't flash by itself.
    float& timer = flashingTimers[currentType];
    // Kinds that want attention are topped up each frame and flash without end. A flash cut short
    // by hiding is topped up too: with 0.3 left when the line vanishes, it has about 0.75 again on
    // return, as long as the kind is still current.
    if (WantsAttention(currentType) || (!shown && timer > 0))
        timer = FLASHING_TIMER_RESET_VISIBLE;
    const bool flashing = shown && timer > 0;
    timer -= Tick::Time();

    text->color = flashing && Util::AngleSin(Tick::PassedTime() * 1440) > 0 ? Colors::C_ORANGE : Color::white;
    // Lifts the block on deposits as soon as the flash ends or the line is hidden; it can never
    // raise it.
    _textFlashPreventsDeposit &= flashing;
}
