/*
 * Drives only the alpha of the text, from a slow wave and a blackout timer that both start from
 * the game clock.
 */
#include "ui/CrtTextEffect.h"

#include "engine/text/Text.h"
#include "framework/Tick.h"
#include "framework/Util.h"

namespace {

/// Waves of brightness per second.
constexpr float WAVE_SPEED = 1;

} // namespace

void CrtTextEffect::Awake() {
    text = gameObject->Get<Text>();
}

void CrtTextEffect::OnEnable() {
    waveTimer = flickerTimer = pausable ? Tick::PassedTimePausable() : Tick::PassedTime();
}

void CrtTextEffect::Update() {
    if (pausable && !Tick::IsGameRunning())
        return;
    waveTimer = Repeat(waveTimer + WAVE_SPEED * 360 * Tick::Time(), 360);
    flickerTimer = Repeat(flickerTimer + Tick::Time(), 2);
    // The sine exceeds 0.975 between about 77 and 103 degrees, which is 0.14 seconds of each
    // two-second round.
    const bool blackout = Util::AngleSin(flickerTimer * 180) > 0.975f;
    text->color.a = blackout ? 0 : 0.9f + 0.1f * Util::AngleSin(waveTimer);
}
