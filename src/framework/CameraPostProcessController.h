#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

#include <vector>

/// Of the cameras that carry one, the topmost sends the finished picture through the rendering master's CRT pass.
class CameraPostProcessController : public Component {
public:
    /// Of equally deep cameras, the one enabled first.
    static CameraPostProcessController* GetTopmostCamera();

    Ref<Camera> myCamera;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRenderImage(RenderTexture& picture);

    static inline std::vector<Ref<CameraPostProcessController>> list;
    static inline Ref<CameraPostProcessController> topMostCameraChached;

    bool errorDisplayed_RenderingMasterNotAvailable = false;
};
