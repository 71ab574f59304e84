/*
 * Registers the buttons of the call screen in a shared list, which InitializeAll sorts so that a
 * button's index is its place; it has to run after the buttons' Awake.
 */
#include "phone/PhoneUiButton.h"

#include "engine/canvas/Image.h"
#include "framework/Feedback.h"

void PhoneUiButton::InitializeAll() {
    std::ranges::sort(allButtons, {}, [](const PhoneUiButton* button) { return button->buttonIndex; });
}

void PhoneUiButton::Awake() {
    if (buttonIndex < 0)
        Log::Error("Button index not set!");
    allButtons.emplace_back(this);
}

void PhoneUiButton::Update() {
    mouseOver = MouseIsOver();
    ShowHighlight();
    vibrateImage->rectTransform->SetAnchoredPosition(Feedback::Jitter());
}
