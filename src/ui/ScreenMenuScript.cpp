/*
 * Runs the pop-up list through one shared instance. Open checks its arguments, stores the
 * callbacks and settings, then sizes and places the panel. From then on Update works each frame:
 * it hides or shows the body, waits out the input delay, reads either the cursor or the buttons,
 * and repaints the highlight. Both ways of reading input end in _SelectOption, which runs the
 * callback and may close the menu. Open resets the shadow, the hiding and the sounds, so calls
 * that change those belong after it.
 */
#include "ui/ScreenMenuScript.h"

#include "charms/PowerupTriggerAnimController.h"
#include "engine/touch/Touch.h"
#include "framework/Feedback.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "ui/DialogueScript.h"
#include "ui/Habits.h"
#include "ui/MemoScript.h"

using namespace Habits;

namespace {

/// The lowest that the panel's lower edge may lie, from the middle of the screen.
constexpr float kLowestEdge = -262;
/// An option that is longer shrinks.
constexpr float kWidestPanel = 900;

void PlayIfSet(const std::string& sound) {
    if (!sound.empty())
        Sound::Play(sound);
}

} // namespace

// The instance has to be set first, because Close works through it and would otherwise leave the
// holder as it was.
void ScreenMenuScript::Awake() {
    instance = this;
    Close(true);
}

bool ScreenMenuScript::IsEnabled() {
    return instance && instance->menuHolder->IsActiveSelf();
}

// Needs an instance, so it must not run before Awake. The argument checks come before any change,
// so a rejected call leaves the menu as it was, and they are logged even while a menu is already
// open.
void ScreenMenuScript::Open(bool resetCursor, bool closeOnSelect, int cancelOptionIndex, Positioning positioning,
                            const std::string& title, const std::vector<std::string>& options,
                            std::vector<OptionEvent> optionEvents) {
    ScreenMenuScript& menu = *instance;
    if (options.size() > menu.optionsTextArray.size())
        return Log::Error("ScreenMenuScript: Open: options.Length > optionsTextArray.Length");
    if (options.size() != optionEvents.size())
        return Log::Error("ScreenMenuScript: Open: options.Length != optionEvents.Length");
    if (options.empty())
        return Log::Error("ScreenMenuScript: Open: options.Length < 1");
    if (IsEnabled())
        return;

    MemoScript::Close(false);
    menu.menuHolder->SetActive(true);
    menu.cancelOptionIndex = cancelOptionIndex;
    menu.closeOnAnyOptionSelect = closeOnSelect;
    menu.optionEventsArray = std::move(optionEvents);
    // After mouse input nothing is highlighted until the cursor lies over an option; other input
    // kinds start on the first one.
    menu.optionsIndex = Controls::GetPlayerByIndex(0)->lastInputKindUsed == InputKind::Mouse ? -1 : 0;
    menu.optionsCount = static_cast<int>(options.size());
    menu.backShadowImage->SetEnabled(true);
    menu.hideWhenCameraIsMoving = false;
    menu.inputDelay = INPUT_DELAY;
    AudioClipsReset();

    const Vec2 size = menu.ShowTexts(title, options);
    menu.positionShifter->SetSizeDelta(size);
    menu.SetPositioning(positioning, size, resetCursor);
}

// Slots beyond the given options are emptied, or they would still show texts of an earlier menu.
// The widest text sets the width: 400 gives a panel of 440, and anything above 860 stops at 900.
// Three options give a height of 3 * 27.5 + 60 = 142.5.
Vec2 ScreenMenuScript::ShowTexts(const std::string& title, const std::vector<std::string>& options) {
    titleText->text = title;
    float width = titleText->PreferredWidth();
    for (size_t i = 0; i < optionsTextArray.size(); ++i) {
        Text& slot = *optionsTextArray[i];
        slot.text = i < options.size() ? options[i] : "";
        slot.color.a = UNSELECTED_ALPHA;
        width = std::max(width, slot.PreferredWidth());
    }
    return {std::min(width + 40, kWidestPanel), static_cast<float>(options.size()) * kOptionHeight + 60};
}

// The value computed here is the panel's upper edge, so half the height centres it. An unknown
// positioning is logged and moves neither panel nor cursor.
void ScreenMenuScript::SetPositioning(Positioning positioning, Vec2 imageSize, bool resetCursor) {
    const float height = (imageSize == Vec2(0) ? positionShifter->SizeDelta() : imageSize).y;
    float top = 0, cursorHeight = 0;
    switch (positioning) {
    case Positioning::center: top = height / 2; break;
    case Positioning::centerDownLittle: top = height / 2.5f; break;
    case Positioning::down:
        top = -height / 2 - 20;
        cursorHeight = -0.2f;
        break;
    case Positioning::downDown:
        top = -height / 2 - 80;
        cursorHeight = -0.3f;
        break;
    default: return Log::Error("ScreenMenuScript: SetPositioning: position not handled: {}", positioning);
    }
    // Lifts a panel that would reach too low. With downDown and a height of 142.5 the top would be
    // -151.25 and the lower edge -293.75; the limit raises the top to -262 + 142.5 = -119.5.
    positionShifter->SetAnchoredPosition({0, std::max(top, kLowestEdge + height)});
    if (resetCursor)
        VirtualCursors::CursorPositionNormalizedSet(0, {0, cursorHeight}, true);
}

// Only the holder is switched off. The callbacks and the cancel index stay stored until the next
// opening, so code that uses them has to ask IsEnabled first.
void ScreenMenuScript::Close(bool) {
    if (instance)
        instance->menuHolder->SetActive(false);
}

void ScreenMenuScript::ForceClose_Death() {
    // A closed menu's cancel option belongs to a choice that is over; running it again would repeat that choice.
    if (IsEnabled() && instance->cancelOptionIndex >= 0)
        instance->_SelectOption(instance->cancelOptionIndex);
    else
        Close();
}

void ScreenMenuScript::HideShadow() {
    if (instance)
        instance->backShadowImage->SetEnabled(false);
}

// With instantHide the body vanishes at once instead of at the next Update. UpdateHiding brings it
// back when the camera is close to its target.
void ScreenMenuScript::HideWhenCameraIsMoving(bool instantHide) {
    if (!instance)
        return;
    instance->hideWhenCameraIsMoving = true;
    if (instantHide)
        instance->holderHider->SetActive(false);
}

void ScreenMenuScript::AudioClipsSet(std::string onShowFromHidden, std::string onHover, std::string onSelect,
                                     std::string onBack) {
    instance->audio_OnShowFromHidden = std::move(onShowFromHidden);
    instance->audio_OnHover = std::move(onHover);
    instance->audio_OnSelect = std::move(onSelect);
    instance->audio_OnBack = std::move(onBack);
}

void ScreenMenuScript::AudioClipsReset() {
    AudioClipsSet("", "SoundMenuSelectionChange", "SoundMenuSelect", "SoundMenuBack");
}

void ScreenMenuScript::_SelectOption(int index) {
    // A copy, because the callback may open another menu in this one's place.
    if (const OptionEvent callback = index >= 0 && index < OptionsCount() ? optionEventsArray[index] : nullptr)
        callback();
    // An index without a callback still gets its sound and may still close the menu. The cancel
    // option sounds like going back even when it was picked from the list.
    PlayIfSet(index == cancelOptionIndex ? audio_OnBack : audio_OnSelect);
    Vibrate();
    if (closeOnAnyOptionSelect)
        Close();
}

void ScreenMenuScript::Update() {
    // The order counts: while the body is hidden IsWaiting is not reached, so the input delay does
    // not run down until the options can be seen.
    if (!PlatformMaster::initialized || !IsEnabled() || !UpdateHiding() || IsWaiting())
        return;
    if (CursorIsVisible())
        ReadCursor();
    else
        ReadButtons();
    ShowHighlight();
    backImage->rectTransform->SetAnchoredPosition(Feedback::Jitter());
}

bool ScreenMenuScript::UpdateHiding() {
    const bool shown = !hideWhenCameraIsMoving || CameraController::IsCameraNearPositionAndAngle(0.05f);
    // Has to be tested before SetActive below, since the sound belongs to the change from hidden
    // to shown.
    if (shown && !holderHider->IsActiveSelf())
        PlayIfSet(audio_OnShowFromHidden);
    holderHider->SetActive(shown);
    return shown;
}

// A running dialogue, or trigger animations with no drawer open, refill the delay each frame.
// Input is therefore read only after they have ended and the full delay has passed.
bool ScreenMenuScript::IsWaiting() {
    if (DialogueScript::IsEnabled() ||
        (PowerupTriggerAnimController::HasAnimations() && !DrawersScript::IsAnyDrawerOpened()))
        inputDelay = INPUT_DELAY;
    inputDelay -= Tick::Time();
    return inputDelay > 0;
}

// The highlight is found anew each frame, so it goes out when the cursor leaves the options. Where
// two overlap, the lower index wins. A click beside the options counts as going back, if there is
// a cancel option.
void ScreenMenuScript::ReadCursor() {
    optionsIndex = -1;
    for (int i = 0; i < OptionsCount() && optionsIndex < 0; ++i)
        if (IsUnderCursor(*optionsTextArray[i]->rectTransform))
            optionsIndex = i;

    // One choice a frame: a closed menu's cancel option must not follow the option just chosen.
    const bool click = Touch::PointerDown();
    if (click && optionsIndex >= 0)
        _SelectOption(optionsIndex);
    else if (cancelOptionIndex >= 0 && (click || Touch::ButtonDown("BackBtn")))
        _SelectOption(cancelOptionIndex);
}

// Moving stops at the ends and does not wrap: on the last of three options, down gives 2 + 1 = 3,
// clamped to 2. With nothing highlighted, the first press of up, down or select only highlights
// option 0 and chooses nothing.
void ScreenMenuScript::ReadButtons() {
    const int step = Pressed(InputAction::menuMoveUp) - Pressed(InputAction::menuMoveDown);
    const bool select = Pressed(InputAction::menuSelect);
    if (optionsIndex >= 0) {
        optionsIndex = std::clamp(optionsIndex - step, 0, OptionsCount() - 1);
        if (select)
            return _SelectOption(optionsIndex); // and not the cancel option as well
    } else if (step != 0 || select) {
        optionsIndex = 0;
    }
    if (cancelOptionIndex >= 0 && Pressed(InputAction::menuBack))
        _SelectOption(cancelOptionIndex);
}

void ScreenMenuScript::ShowHighlight() {
    // The exchange stores the new index and returns the old one, so sound and vibration come once
    // per change. Losing the highlight vibrates but makes no sound.
    if (std::exchange(optionsIndexOld, optionsIndex) != optionsIndex) {
        if (optionsIndex >= 0)
            PlayIfSet(audio_OnHover);
        Vibrate(kLightVibration);
    }
    for (int i = 0; i < OptionsCountMax(); ++i)
        optionsTextArray[i]->color.a = i == optionsIndex ? SELECTED_ALPHA : UNSELECTED_ALPHA;
}
