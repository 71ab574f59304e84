/*
 * Hands the rendered picture to the rendering master from one camera only, the topmost enabled
 * one. Enabling or disabling any of these components clears the shared choice, and the next Update
 * makes it anew.
 */
#include "framework/CameraPostProcessController.h"

#include "framework/Level.h"
#include "framework/RenderingMaster.h"

CameraPostProcessController* CameraPostProcessController::GetTopmostCamera() {
    const auto topmost = std::ranges::max_element(list, {}, [](const auto& entry) { return entry->myCamera->depth; });
    return topmost == list.end() ? nullptr : topmost->Get();
}

void CameraPostProcessController::Awake() {
    myCamera = gameObject->Get<Camera>();
    myCamera->onRenderImage = [this](RenderTexture& picture) { OnRenderImage(picture); };
}

void CameraPostProcessController::OnEnable() {
    list.emplace_back(this);
    topMostCameraChached = nullptr;
}

void CameraPostProcessController::OnDisable() {
    std::erase(list, this);
    topMostCameraChached = nullptr;
}

void CameraPostProcessController::Update() {
    // A change of depth alone does not renew the choice, because only an empty cache is filled.
    if (!topMostCameraChached)
        topMostCameraChached = GetTopmostCamera();
}

void CameraPostProcessController::OnRenderImage(RenderTexture& picture) {
    // While the cache is empty no camera passes this test, so the picture goes on unprocessed.
    if (topMostCameraChached != this)
        return;
    // The exchange lets each component log the missing master once, not on every picture.
    if (RenderingMaster::instance)
        RenderingMaster::instance->_OnRenderImage(picture);
    else if (!std::exchange(errorDisplayed_RenderingMasterNotAvailable, true))
        Log::Error("RenderingMaster not available, skipping post processing. Scene: {} - Camera obj: {}",
                   Level::CurrentScene(), gameObject->name);
}
