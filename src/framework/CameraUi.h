#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

#include <vector>

namespace Brivo {

/// A player's interface camera, which draws one layer of its own.
class CameraUi : public Component {
public:
    /// The layer of the first interface camera; three more follow.
    static constexpr int FIRST_LAYER = 10;

    int CameraIndex() const;
    void UpdateRenderingTexture();
    void CullingMaskUpdate();
    /// Every camera fills the picture, however many there are.
    void _SplitScreenUpdate() {}

    static inline Ref<CameraUi> firstInstance;
    static inline std::vector<Ref<CameraUi>> list;

    Ref<Camera> myCamera;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReportWrongLayers() const;
};

} // namespace Brivo
