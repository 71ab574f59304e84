#pragma once

#include "phone/PhoneScreenButton.h"

namespace engine {
class Text;
}

/// A button on the toy phone's screen. One that is not available stays in view, greyed.
class ToyPhoneUIButtonScript : public PhoneScreenButton {
public:
    void SetText(std::string text);
    void SetAvailable(bool available);

    /// The nearest one on that side that can be chosen, or null.
    ToyPhoneUIButtonScript* GetButtonLeft() const { return Follow(&ToyPhoneUIButtonScript::leftButton); }
    ToyPhoneUIButtonScript* GetButtonRight() const { return Follow(&ToyPhoneUIButtonScript::rightButton); }

    Ref<ToyPhoneUIButtonScript> leftButton, rightButton;
    Ref<Text> myText;
    Event<> onSelect;

protected:
    void Start() override;
    void Update() override;

private:
    ToyPhoneUIButtonScript* Follow(Ref<ToyPhoneUIButtonScript> ToyPhoneUIButtonScript::*link) const;

    bool isEnabled = true;
};
