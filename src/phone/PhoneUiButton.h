#pragma once

#include "phone/PhoneScreenButton.h"

#include <vector>

/// A button of the call screen: back, reroll, or the card of an offer.
class PhoneUiButton : public PhoneScreenButton {
public:
    static constexpr int BACK_INDEX = 0, REROLL_INDEX = 1, ABILITY_INDEX_OFFSET = 2;

    /// Puts every button at the place of its index.
    static void InitializeAll();

    static inline std::vector<Ref<PhoneUiButton>> allButtons;

    Ref<Image> vibrateImage;
    Ref<PhoneUiButton> leftButton, rightButton, upButton, downButton;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { mouseOver = false; }
    void OnDestroy() override { std::erase(allButtons, this); }
};
