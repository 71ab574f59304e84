/*
 * Remembers where each transform starts and, on every fixed step, places it at a fresh random
 * offset from there, so the shaking never drifts away.
 */
#include "debug/TextRenderingSceneController.h"

#include "engine/devices/Devices.h"
#include "engine/scene/Scenes.h"

void TextRenderingSceneController::Awake() {
    for (const Transform* shaken : shakeThoseTransforms)
        startPositions.push_back(shaken->LocalPosition());
}

void TextRenderingSceneController::Update() {
    if (Keyboard::WentDown(Key::R))
        Scenes::Load(Scenes::ActiveIndex());
}

void TextRenderingSceneController::FixedUpdate() {
    for (size_t i = 0; i < shakeThoseTransforms.size(); ++i) {
        const float x = Random::Range(-shakeScale, shakeScale);
        const float y = Random::Range(-shakeScale, shakeScale);
        // at() throws if there are fewer multipliers than transforms.
        shakeThoseTransforms[i]->SetLocalPosition(startPositions[i] + shakeMultipliers.at(i) * Vec3(x, y, 0));
    }
}
