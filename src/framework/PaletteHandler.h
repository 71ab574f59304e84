#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace engine {
class PaletteSwap;
}

/// Steps the sprite or interface image of its object through the palettes of a texture, one palette per column.
class PaletteHandler : public Component {
public:
    void PaletteAnimationPlay(bool reset);
    void PaletteAnimationStop();
    void PaletteAnimationPause() { playing = false; }
    void SetPalette(TexturePtr palette) { currentPalette = std::move(palette); }

    TexturePtr currentPalette;
    int paletteIndex = 0;
    /// Palettes per second.
    float paletteSpeed = 12;
    float paletteSpeedMult = 1;
    bool pausable = true;
    bool loopPalette = false;
    bool playOnAwake = false;
    bool playing = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void Rewind();
    void Advance();

    Ref<PaletteSwap> paletteComponent;
    float animationTimer = 1;
};
