/*
 * While the game runs, moves each picture's uvRect.y and wraps it at 1, reusing the five speeds in
 * turn.
 */
#include "slot/SlotBackgroundScript.h"

#include "engine/canvas/Image.h"
#include "framework/Tick.h"

void SlotBackgroundScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    for (size_t i = 0; i < rawImages.size(); ++i) {
        float& y = rawImages[i]->uvRect.y;
        y = Repeat(y + speedMultipliers[i % speedMultipliers.size()] * BASIC_SPEED * Tick::Time(), 1);
    }
}
