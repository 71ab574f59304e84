/*
 * Keeps a highlighted flag for a button and copies it to the image only when ShowHighlight runs,
 * so subclasses call that from their Update.
 */
#include "phone/PhoneScreenButton.h"

#include "engine/canvas/Image.h"
#include "framework/Sound.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"

void PhoneScreenButton::Highlight(bool useSoundAndVibration) {
    // The rumble comes only on the change to highlighted, so the old flag must be tested before it
    // is set; the sound plays on each call that asks for it.
    if (!highlighted && useSoundAndVibration && gameObject->IsActiveInHierarchy())
        Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_MENU_HOVER);
    highlighted = true;
    if (useSoundAndVibration && !highlightSound.empty())
        Sound::Play_Unpausable(highlightSound);
}

bool PhoneScreenButton::MouseIsOver() const {
    return RectTransform::Of(gameObject)->ContainsScreenPoint(VirtualCursors::CursorPositionScreenGet(0));
}

void PhoneScreenButton::ShowHighlight() {
    highlightImage->SetEnabled(highlighted);
}
