/*
 * Switches the animator's effects off while the dyslexic font is enabled, on a change of the
 * setting and again in each LateUpdate.
 */
#include "ui/TextAccessibilityController.h"

#include "engine/text/TextAnimator.h"
#include "persistence/Data.h"
#include "ui/MainMenuScript.h"

void TextAccessibilityController::Awake() {
    animator = gameObject->Get<TextAnimator>();
    // A missing animator is logged here once; Refresh then does nothing.
    if (!animator)
        Log::Error("TextAccessibilityController: no text animator on {}", gameObject->name);
    if (MainMenuScript::instance)
        MainMenuScript::instance->onDyslexiaSettingChange.Add(this, &TextAccessibilityController::Refresh);
}

void TextAccessibilityController::Refresh() {
    if (animator)
        animator->SetEffectsEnabled(!Data::settings().dyslexicFontEnabled);
}
