#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace engine {

class Texture;
class RenderTexture;
class Material;
using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// Trilinear keeps mip maps, for pictures that are seen much smaller than they are.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

/// A picture to draw with; uv (0, 0) is its bottom left. It reaches the graphics device when first drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap, FilterMode filter = FilterMode::Point, WrapMode wrap = WrapMode::Repeat);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The whole of `<name>.png` from any folder of sprites, repeating; an error and null when there is none.
    static TexturePtr Find(std::string_view name);
    /// A single white pixel.
    static const TexturePtr& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The picture as it was given; empty for a render texture.
    const Bitmap& Pixels() const { return bitmap_; }
    /// Replaces the pixels under `patch`, whose top left goes to column x of row y, counted from the top left.
    /// Row y therefore has its upper edge at v = 1 - y / Height().
    void Update(int x, int y, const Bitmap& patch);
    /// Whether every pixel hides what is behind it.
    bool IsOpaque() const { return opaque_; }

    /// Makes this the texture of a sampler unit. For the renderer.
    virtual void Bind(int unit);

    std::string name;
    FilterMode filterMode;
    WrapMode wrapMode;

protected:
    Texture(int width, int height, FilterMode filter);

    int width_;
    int height_;
    bool opaque_ = false;

private:
    void UploadChangedRows();

    Bitmap bitmap_;
    unsigned handle_ = 0;
    int changedRowsBegin_ = 0;
    int changedRowsEnd_ = 0;
    bool hasMipMaps_ = false;
};

/// A texture that cameras draw into. They do so only in frames in which it is seen.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, FilterMode filter = FilterMode::Point);
    ~RenderTexture() override;

    /// Frees its memory on the graphics device until it is used again.
    void Release();
    /// Redraws the picture through a full-screen material, which reads it as "_MainTex".
    void Filter(const Material& material, FilterMode sampling = FilterMode::Point);

    void Bind(int unit) override;
    /// Makes all of it the target of the draws that follow. For the renderer.
    void BindAsTarget();
    /// Like BindAsTarget, but colour goes to `other`, of the same size, while depth is still tested against this.
    void BindDepthWith(RenderTexture& other);
    /// Cameras that fill it with a solid colour say so, which saves blending wherever it is shown.
    void SetOpaque(bool value) { opaque_ = value; }

private:
    struct Surface {
        unsigned color = 0;
        unsigned framebuffer = 0;
    };

    void EnsureCreated(Surface& wanted);

    Surface surface_;
    /// What Filter draws into; the two then change places.
    Surface spare_;
    unsigned depth_ = 0;
};

} // namespace engine
