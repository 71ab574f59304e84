/*
 * Keeps the latest global interface camera to wake as the instance, through which debug code shows
 * or hides the canvas.
 */
#include "framework/CameraUiGlobal.h"

#include "engine/canvas/Canvas.h"
#include "framework/RenderingMaster.h"

bool CameraUiGlobal::Debug_UiStateGet() {
    return !instance || !instance->myCanvas || instance->myCanvas->gameObject->IsActiveSelf();
}

void CameraUiGlobal::Debug_UiStateSet(bool state) {
    // Without a camera or canvas the request is dropped, and the getter goes on answering true.
    if (instance && instance->myCanvas)
        instance->myCanvas->gameObject->SetActive(state);
}

void CameraUiGlobal::UpdateRenderingTexture() {
    myCamera->targetTexture = RenderingMaster::CameraTarget();
}

void CameraUiGlobal::Awake() {
    instance = this;
    myCamera = gameObject->Get<Camera>();
}

void CameraUiGlobal::Start() {
    // Only reports; the layer is left as it is.
    if (gameObject->layer != LAYER)
        Log::Error("Camera {} is not set to the UI Global layer! Please fix it!", gameObject->name);
}
