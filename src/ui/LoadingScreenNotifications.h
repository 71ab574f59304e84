#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <deque>
#include <string>

/// Notices queued in the room and shown one by one on the loading scene, which waits for them.
class LoadingScreenNotifications : public Component {
public:
    static void SetNotification(std::string translationKey);
    static void ClearNotifications();
    static bool IsEnabled() { return instance && instance->notifHolder->IsActiveSelf(); }
    static bool HasNotifications() { return instance && (!notifKeysQueue.empty() || IsEnabled()); }
    static bool LoadingShouldWait() { return HasNotifications(); }

    static inline Ref<LoadingScreenNotifications> instance;

    Ref<GameObject> notifHolder;
    Ref<Text> notifText;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowNext();
    void WaitForDismissal();

    static inline std::deque<std::string> notifKeysQueue;

    float inputDelay = 0;
    float maxNotificationTimer = 0;
};
