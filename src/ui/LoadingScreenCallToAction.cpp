/*
 * Shows the invitation once the queued notices are gone, and reads input until the player skips or
 * backs out. Update drives it on the loading scene: a booking opens the panel, a short delay
 * passes, and then the highlighted button can be chosen. The highlight follows the cursor when one
 * is visible, and the stick or keys otherwise.
 */
#include "ui/LoadingScreenCallToAction.h"

#include "framework/Level.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "input/VirtualCursors.h"
#include "room/MagazineUiScript.h"
#include "ui/Habits.h"
#include "ui/LoadingScreenNotifications.h"

using namespace Habits;

void LoadingScreenCallToAction::Awake() {
    instance = this;
    holder->SetActive(false);
}

void LoadingScreenCallToAction::Start() {
    if (IsReleased())
        displayImage->sprite = Sprite::Find(buyTexture);
    Translation::OnLanguageChanged.Add(this, &LoadingScreenCallToAction::TranslationUpdate);
    // Called once by hand, because the event tells only of later changes.
    TranslationUpdate();
}

void LoadingScreenCallToAction::TranslationUpdate() {
    textSkip->text = Translation::Get("MENU_OPTION_SKIP");
    textInfos->text =
        fmt::format("{}\n\n{}\n\n{}\n\n{}", Translation::Get("LOADING_NOTIFICATION_FULL_VERSION_FEATURES_0"),
                    Translation::Get("LOADING_NOTIFICATION_FULL_VERSION_FEATURES_1"),
                    Translation::Get("LOADING_NOTIFICATION_FULL_VERSION_FEATURES_2"),
                    Translation::Get("LOADING_NOTIFICATION_FULL_VERSION_FEATURES_3"));
    textTitle->text = Translation::Get(IsReleased() ? "LOADING_NOTIFICATION_CALL_TO_ACTION_BUY"
                                                    : "LOADING_NOTIFICATION_CALL_TO_ACTION_WISHLIST");
}

void LoadingScreenCallToAction::Update() {
    if (Level::CurrentSceneIndex() != Level::SceneIndex::Loading || LoadingScreenNotifications::HasNotifications())
        return;
    if (!IsEnabled()) {
        // Clears the booking as it is used, so one booking shows the panel once. Show activates
        // the holder in the same call, so LoadingShouldWait stays true in between.
        if (std::exchange(booked, false))
            Show();
    } else {
        inputDelay -= Tick::Time();
        if (inputDelay <= 0)
            ReadInput();
    }
}

void LoadingScreenCallToAction::Show() {
    holder->SetActive(true);
    inputDelay = INPUT_DELAY;
    Highlight(kNone);
    // Without a cursor, the first two clicks anywhere would open the store page.
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
    Sound::Play("SoundMenuPopUp");
}

void LoadingScreenCallToAction::Hide() {
    holder->SetActive(false);
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
}

void LoadingScreenCallToAction::ReadInput() {
    if (Pressed(InputAction::menuBack)) {
        Hide();
        Sound::Play("SoundMenuBack");
        return;
    }
    const bool select = Pressed(InputAction::menuSelect);
    const float push = MenuAxes().y;
    // With no highlight and no cursor, the first push or select only highlights the image and
    // returns, so that press cannot open the store page. After that, down goes to skip and up to
    // the image.
    if (CursorIsVisible())
        Highlight(ButtonUnderCursor());
    else if (selectionIndex == kNone)
        return Highlight(push != 0 || select ? BUTTON_IMAGE : kNone);
    else if (push != 0)
        Highlight(push < 0 ? BUTTON_SKIP : BUTTON_IMAGE);

    // With the cursor off both buttons nothing is highlighted, and a select is ignored.
    if (!select || selectionIndex == kNone)
        return;
    selectionIndex == BUTTON_SKIP ? Hide() : MagazineUiScript::AdLinkOpen();
    Sound::Play("SoundMenuSelect");
}

int LoadingScreenCallToAction::ButtonUnderCursor() const {
    if (IsUnderCursor(*imageSelector->rectTransform))
        return BUTTON_IMAGE;
    return IsUnderCursor(*textSkip->rectTransform) ? BUTTON_SKIP : kNone;
}

void LoadingScreenCallToAction::Highlight(int button) {
    // The sound marks a real change to a button, not a repeat in each frame or a move to none.
    if (std::exchange(selectionIndex, button) != button && button != kNone)
        Sound::Play("SoundMenuSelectionChange");
    imageSelector->SetEnabled(button == BUTTON_IMAGE);
    textSkip->color = button == BUTTON_SKIP ? Color::yellow : Color::white;
}
