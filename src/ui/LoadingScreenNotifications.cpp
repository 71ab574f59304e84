/*
 * Takes translation keys from a queue and shows each on the loading scene until it is dismissed or
 * its time is up. The queue is static while the panel belongs to the instance, so keys are
 * accepted only when an instance exists.
 */
#include "ui/LoadingScreenNotifications.h"

#include "framework/Level.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "ui/Habits.h"
#include "ui/Strings.h"

namespace {

/// The least and the most time that a notice shows for.
constexpr float NOTIFICATIONS_DELAY = 1;
constexpr float NOTIFICATIONS_TIMER = 5;

} // namespace

void LoadingScreenNotifications::Awake() {
    instance = this;
    notifHolder->SetActive(false);
}

void LoadingScreenNotifications::SetNotification(std::string translationKey) {
    if (instance)
        notifKeysQueue.push_back(std::move(translationKey));
}

void LoadingScreenNotifications::ClearNotifications() {
    if (!instance)
        return;
    notifKeysQueue.clear();
    instance->notifHolder->SetActive(false);
}

void LoadingScreenNotifications::Update() {
    if (!PlatformMaster::initialized || Level::CurrentSceneIndex() != Level::SceneIndex::Loading)
        return;
    if (IsEnabled())
        WaitForDismissal();
    else if (!notifKeysQueue.empty())
        ShowNext();
}

void LoadingScreenNotifications::ShowNext() {
    notifHolder->SetActive(true);
    notifText->text = Strings::UiText(notifKeysQueue.front());
    // The key leaves the queue once shown; the active holder then keeps HasNotifications true.
    notifKeysQueue.pop_front();
    inputDelay = NOTIFICATIONS_DELAY;
    maxNotificationTimer = NOTIFICATIONS_TIMER;
    Sound::Play("SoundMenuPopUp");
}

void LoadingScreenNotifications::WaitForDismissal() {
    inputDelay -= Tick::Time();
    maxNotificationTimer -= Tick::Time();
    const bool pressed = Habits::Pressed(InputAction::menuSelect) || Habits::Pressed(InputAction::menuBack);
    // A press at 0.4 s is ignored and not remembered, one at 1.2 s closes the notice, and without
    // one it closes at 5 s.
    if (inputDelay <= 0 && (pressed || maxNotificationTimer <= 0))
        notifHolder->SetActive(false);
}
