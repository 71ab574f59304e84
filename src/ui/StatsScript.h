#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

namespace Brivo {
class InputActionMap;
}

/// The figures of a run that has just ended.
class StatsScript : public Component {
public:
    enum class ShowKind { endDeath, endAlive };

    static bool IsEnabled() { return instance && instance->statsHolder->IsActiveSelf(); }
    /// It closes itself after the player has moved on.
    static void Open(ShowKind showKind);
    static void Close();

    void UpdateTextString();

    static inline Ref<StatsScript> instance;

    Ref<GameObject> statsHolder;
    Ref<Image> backdrop;
    Ref<Text> statsText;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnPromptChange(Brivo::InputActionMap*) { UpdateTextString(); }
    Routine Show();
    Routine FadeIn();

    ShowKind myShowKind = ShowKind::endDeath;
    bool promptTime = false;
};
