/*
 * Gives each interface camera a layer by its place in the waking order, and points it at the
 * shared render target. Start assigns the layer first and then checks the result.
 */
#include "framework/CameraUi.h"

#include "engine/audio/AudioSource.h"
#include "framework/RenderingMaster.h"

namespace Brivo {
namespace {

bool HasLayer(int cameraIndex) {
    return cameraIndex >= 0 && cameraIndex < 4;
}

} // namespace

int CameraUi::CameraIndex() const {
    // Answers -1 for a camera that is not listed. Removing one shifts the index of those after it.
    const auto found = std::ranges::find(list, this, &Ref<CameraUi>::Get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void CameraUi::UpdateRenderingTexture() {
    myCamera->targetTexture = RenderingMaster::CameraTarget();
}

void CameraUi::CullingMaskUpdate() {
    if (const int index = CameraIndex(); HasLayer(index)) {
        // Camera 2 draws layer 12 alone, with mask 1 << 12, and its object sits on that layer. A
        // camera past the fourth keeps the mask and layer it had.
        myCamera->cullingMask = 1 << (FIRST_LAYER + index);
        gameObject->layer = FIRST_LAYER + index;
    }
}

void CameraUi::Awake() {
    if (!firstInstance)
        firstInstance = this;
    list.emplace_back(this);
    myCamera = gameObject->Get<Camera>();
}

void CameraUi::Start() {
    if (auto* listener = gameObject->Get<AudioListener>())
        listener->SetEnabled(false);
    // Has to precede the report, which would otherwise judge the values set in the scene.
    CullingMaskUpdate();
    ReportWrongLayers();
}

void CameraUi::ReportWrongLayers() const {
    const int index = CameraIndex();
    if (!HasLayer(index))
        return;
    if (myCamera->cullingMask != 1 << (FIRST_LAYER + index))
        Log::Error("Camera {} is not set to render only the UI layer! Camera index: {}", gameObject->name, index);
    if (gameObject->layer != FIRST_LAYER + index)
        Log::Error("Camera {} is not set to the UI layer! Camera index: {}", gameObject->name, index);
}

void CameraUi::OnDestroy() {
    if (firstInstance == this)
        firstInstance = nullptr;
    std::erase(list, this);
}

} // namespace Brivo
