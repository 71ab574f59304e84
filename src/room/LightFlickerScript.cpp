/*
 * Each frame sets the light from a sine wave with a two-second cycle, or to a dim 0.1 while it
 * blinks or the title screen holds it off. The lamp's material follows the same choice.
 */
#include "room/LightFlickerScript.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "ui/GeneralUiScript.h"

namespace {

/// Degrees per second.
constexpr float WAVE_SPEED = 180;
constexpr float kBlinkLength = 0.1f;

} // namespace

void LightFlickerScript::Awake() {
    myLight = gameObject->Get<Light>();
}

void LightFlickerScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    waveTimer = Repeat(waveTimer + Clock::Delta() * WAVE_SPEED, 360);
    // Blinks stands first because it advances flickerTimer, which must also happen while the title
    // keeps the light off.
    const bool off = Blinks() || (titleScreenTurnOff && GeneralUiScript::instance->IsShowingTitleScreen());
    myLight->intensity = off ? 0.1f : Util::AngleSin(waveTimer) * 0.4f + 0.2f;
    if (lampMeshRenderer)
        lampMeshRenderer->SetSharedMaterial(off ? lampMaterial_Off : lampMaterial_On);
}

bool LightFlickerScript::Blinks() {
    flickerTimer += Clock::Delta();
    const bool blinking = flickerTimer >= 0;
    // The timer runs up from below zero, and the light is out from 0 until just past 0.1. The two
    // draws then take off 0.2 to 5 s: 0.11 - 0.3 - 2 gives -2.19, so the next blink is 2.19 s
    // away.
    if (flickerTimer > kBlinkLength) {
        flickerTimer -= Random::Range(0.1f, 0.5f);
        flickerTimer -= Random::Range(0.1f, 4.5f);
    }
    return blinking;
}
