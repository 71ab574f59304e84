/*
 * Handles a toy phone button that can be greyed out, and finds its neighbours by skipping those
 * that cannot be chosen.
 */
#include "phone/ToyPhoneUIButtonScript.h"

#include "engine/text/Text.h"

void ToyPhoneUIButtonScript::SetText(std::string text) {
    myText->text = std::move(text);
}

void ToyPhoneUIButtonScript::SetAvailable(bool available) {
    isEnabled = available;
    myText->color = available ? Color::white : Color{0.25f, 0.25f, 0.25f, 1};
    // Update stops refreshing mouseOver while the button is unavailable, so a hover left standing
    // here would last.
    if (!available) {
        HighlightOff();
        mouseOver = false;
    }
}

ToyPhoneUIButtonScript*
ToyPhoneUIButtonScript::Follow(Ref<ToyPhoneUIButtonScript> ToyPhoneUIButtonScript::*link) const {
    ToyPhoneUIButtonScript* button = this->*link;
    // Walks on in the same direction past greyed or inactive buttons; null means the row ended
    // first.
    while (button && !(button->isEnabled && button->gameObject->IsActiveInHierarchy()))
        button = button->*link;
    return button;
}

void ToyPhoneUIButtonScript::Start() {
    if (buttonIndex < 0)
        Log::Error("Button index not set! Button game object: {}", gameObject->name);
    HighlightOff();
}

void ToyPhoneUIButtonScript::Update() {
    if (isEnabled)
        mouseOver = MouseIsOver();
    ShowHighlight();
}
