#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

/// Gathers the quads of one view's drawables, and later paints them in stretches, so that meshes can come between.
class BatchPainter {
public:
    explicit BatchPainter(const DrawView& view) : view_(view) {}

    void Add(Drawable& drawable, bool depthTest);
    /// Ends the stretch of quads added so far; PaintUpTo takes what it returns.
    std::size_t EndStretch();
    bool IsEmpty() const { return batch_.runs_.empty(); }
    void ListTextures(std::vector<Texture*>& textures) const;

    /// Paints what is still unpainted before the end of a stretch. Quads fade out by `fogRamp`, see SurfacePainter.
    void PaintUpTo(std::size_t end, Vec2 fogRamp = Vec2(0));

private:
    void Upload() const;
    /// Whether a point-filtered picture is put on the screen at a size that would make some texels wider than others.
    bool HasUnevenTexels(const Batch::Run& run) const;
    /// Whether nothing of what lies under the run shows through it.
    bool Covers(const Batch::Run& run, Vec2 fogRamp) const;
    /// Whether one of its quads fills the whole overlay.
    bool FillsTheOverlay(const Batch::Run& run) const;
    /// The first run that is not hidden under a later one that fills the overlay.
    std::size_t FirstSeenRun(std::size_t end) const;
    void Paint(const Batch::Run& run, Vec2 fogRamp) const;

    DrawView view_;
    Batch batch_;
    std::size_t painted_ = 0;
};

} // namespace engine
