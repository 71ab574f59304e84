#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace engine {
class Canvas;
class Image;
class RawImage;
class RectTransform;
} // namespace engine

namespace Brivo {

/// Decides where the cameras draw: into one low-resolution texture that its canvas shows, turned for tate play if the
/// player wishes, or straight to the screen.
class RenderingMaster : public Component {
public:
    static constexpr int RENDER_TEXTURE_WIDTH = 960;
    static constexpr int RENDER_TEXTURE_HEIGHT = 540;
    static constexpr FilterMode RENDER_TEXTURE_FILTER_MODE = FilterMode::Point;
    static constexpr WrapMode RENDER_TEXTURE_WRAP_MODE = WrapMode::Clamp;

    static RenderTexturePtr NewRenderTexture();
    /// Applies the video settings. There must be an instance.
    static void RenderingRefresh(bool applyScreenRes) { instance->_RenderingRefresh(applyScreenRes); }
    /// What a camera should draw into: the current texture, or null for the screen.
    static RenderTexturePtr CameraTarget();
    /// When the answer is no, a `warningString` receives the reason.
    static bool CanSplitScreen(std::string* warningString);
    static void SplitScreenUpdate();
    static Vec2 GetRawImageSize();

    /// The CRT pass.
    void _OnRenderImage(RenderTexture& picture) const;
    void ReferencesRefresh();

    static inline Ref<RenderingMaster> instance;
    static inline RenderTexturePtr renderTextureCurrent;

    Ref<Canvas> myCanvas;
    RenderTexturePtr renderTextureInitial;
    Ref<Image> renderingBackgroundImage;
    Ref<RawImage> renderingRawImage;
    Ref<RectTransform> tateModeTransform;
    MaterialPtr crtMaterial;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void _RenderingRefresh(bool applyScreenRes);
    void ReplaceRenderTexture(bool applyScreenRes);
    void ApplyTateMode();
    void ApplyCrtFilter();
    static void RetargetCameras();

    static inline bool _splitScreenWarningLogged = false;
    static inline bool firstBootUpdated = false;

    Vec2Int displayOldSize{0};
};

} // namespace Brivo
