/*
 * Pairs a camera shake with an error sound for refusals, and supplies a random offset that one
 * setting turns to zero.
 */
#include "framework/Feedback.h"

#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "persistence/Data.h"

void Feedback::Refuse() {
    CameraGame::Shake(1);
    Sound::Play("SoundMenuError");
}

void Feedback::Refuse(Vec3 position) {
    CameraGame::Shake(1);
    Sound::Play3D("SoundMenuError", position, 10);
}

Vec2 Feedback::Jitter() {
    // Braces fix the order of the draws: x first, then y.
    const Vec2 offset{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    return Data::settings().dyslexicFontEnabled ? Vec2(0) : offset;
}
