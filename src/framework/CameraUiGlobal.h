#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace engine {
class Canvas;
}
class MobileTouchPanel;

/// The camera that draws the interface shared by all players, above everything else.
class CameraUiGlobal : public Component {
public:
    static constexpr int LAYER = 14;

    /// Whether the global canvas is shown; true when there is none.
    static bool Debug_UiStateGet();
    static void Debug_UiStateSet(bool state);

    void UpdateRenderingTexture();

    static inline Ref<CameraUiGlobal> instance;

    Ref<Camera> myCamera;
    Ref<Canvas> myCanvas;
    /// Null in a scene without touch controls.
    Ref<MobileTouchPanel> mobileTouchPanel;

protected:
    void Awake() override;
    void Start() override;
};
