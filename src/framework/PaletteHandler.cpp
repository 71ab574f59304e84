/*
 * Counts a timer down by frame time and moves on one palette column when it runs out, then hands
 * texture and index to a PaletteSwap on the same object, even while playing is off.
 */
#include "framework/PaletteHandler.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/Tick.h"

void PaletteHandler::PaletteAnimationPlay(bool reset) {
    playing = true;
    if (reset)
        Rewind();
}

void PaletteHandler::PaletteAnimationStop() {
    playing = false;
    Rewind();
}

void PaletteHandler::Rewind() {
    paletteIndex = 0;
    animationTimer = 1;
}

void PaletteHandler::Awake() {
    paletteComponent = gameObject->Get<PaletteSwap>();
    if (!paletteComponent)
        paletteComponent = gameObject->Add<PaletteSwap>();
    if (playOnAwake)
        playing = true;
}

void PaletteHandler::Update() {
    if (pausable && !Tick::IsGameRunning())
        return;
    if (playing && currentPalette)
        Advance();
    paletteComponent->paletteTexture = currentPalette;
    paletteComponent->paletteIndex = paletteIndex;
}

void PaletteHandler::Advance() {
    animationTimer -= Tick::Time() * paletteSpeed * paletteSpeedMult;
    if (animationTimer > 0)
        return;
    // Adding 1 rather than setting it keeps the overshoot: a timer at -0.2 goes on from 0.8, so
    // the average speed holds.
    animationTimer += 1;
    if (++paletteIndex >= currentPalette->Width()) {
        paletteIndex = 0;
        playing = loopPalette;
    }
}
