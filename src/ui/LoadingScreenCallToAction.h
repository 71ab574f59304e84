#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <string>

/// The demo's invitation to the full game, booked in the room and shown on the loading scene after the notices.
class LoadingScreenCallToAction : public Component {
public:
    static void BookCallToAction() { booked = true; }
    static bool IsBooked() { return booked; }
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }
    static bool LoadingShouldWait() { return instance && (booked || IsEnabled()); }

    void TranslationUpdate();

    static inline Ref<LoadingScreenCallToAction> instance;

    Ref<GameObject> holder;
    Ref<Text> textSkip, textInfos, textTitle;
    Ref<Image> displayImage, imageSelector;
    /// The sprite shown once the full game is on sale.
    std::string buyTexture;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr int kNone = -1, BUTTON_IMAGE = 0, BUTTON_SKIP = 1;

    void Show();
    void Hide();
    void ReadInput();
    int ButtonUnderCursor() const;
    void Highlight(int button);

    static inline bool booked = false;

    float inputDelay = 0;
    int selectionIndex = kNone;
};
