/*
 * Replaces the shared render texture and brings the things that depend on it into line.
 * _RenderingRefresh is the centre: it swaps the texture when rendering to one, then updates split
 * screen, tate turn, CRT values and, if Master says so, the cameras' targets. It runs on request
 * through RenderingRefresh, and from Update once the screen size has changed enough. The CRT
 * settings travel through crtMaterial, which ApplyCrtFilter writes and _OnRenderImage reads.
 */
#include "framework/RenderingMaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/system/Screen.h"
#include "framework/CameraGame.h"
#include "framework/CameraUi.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/SceneMaster.h"
#include "framework/Singleton.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

using TateMode = Data::SettingsData::TateMode;
using CrtFilter = Data::SettingsData::CrtFilter;

/// The screen must change by this many pixels, width and height together, to be worth a refresh.
constexpr int kResizeThreshold = 9;

bool RendersToTexture() {
    return Master::instance->RENDER_TO_TEXTURE;
}

// Checks from the global settings down to the scene and answers the first reason found, or null
// when splitting is allowed.
const char* SplitScreenObstacle() {
    if (!Master::instance->SPLIT_SCREEN_ALLOW)
        return "Split screen is not allowed globally.";
    if (RendersToTexture())
        return "Split screen is not allowed when rendering to texture.";
    if (!SceneMaster::instance || !SceneMaster::instance->canSplitScreen)
        return "Split screen is not allowed in this scene.";
    return nullptr;
}

float TateAngle(TateMode mode) {
    switch (mode) {
    case TateMode::horizontalLeft: return 90;
    case TateMode::horizontalRight: return -90;
    case TateMode::upsideDown: return 180;
    default: return 0;
    }
}

} // namespace

RenderTexturePtr RenderingMaster::NewRenderTexture() {
    auto texture =
        std::make_shared<RenderTexture>(RENDER_TEXTURE_WIDTH, RENDER_TEXTURE_HEIGHT, RENDER_TEXTURE_FILTER_MODE);
    texture->wrapMode = RENDER_TEXTURE_WRAP_MODE;
    return texture;
}

RenderTexturePtr RenderingMaster::CameraTarget() {
    return RendersToTexture() ? renderTextureCurrent : nullptr;
}

bool RenderingMaster::CanSplitScreen(std::string* warningString) {
    const char* obstacle = SplitScreenObstacle();
    if (obstacle && warningString)
        *warningString = obstacle;
    return !obstacle;
}

void RenderingMaster::SplitScreenUpdate() {
    if (std::string reason; !CanSplitScreen(&reason)) {
        // The exchange sets the static flag and answers its old value, so a reason is logged only
        // the first time, however often this is called.
        if (!std::exchange(_splitScreenWarningLogged, true))
            Log::Warning("RenderingMaster Split Screen: {}", reason);
        return;
    }
    for (CameraGame* camera : CameraGame::list)
        camera->_SplitScreenUpdate();
    for (CameraUi* camera : CameraUi::list)
        camera->_SplitScreenUpdate();
}

Vec2 RenderingMaster::GetRawImageSize() {
    return instance ? instance->renderingRawImage->rectTransform->Size() : Screen::Size();
}

void RenderingMaster::_OnRenderImage(RenderTexture& picture) const {
    // With both values at 0, as ApplyCrtFilter leaves them when no effect is chosen, the picture
    // is not filtered at all.
    if (crtMaterial->GetFloat("_TVBorder") > 0 || crtMaterial->GetFloat("_TVEffects") > 0)
        picture.Filter(*crtMaterial);
}

void RenderingMaster::ReferencesRefresh() {
    if (!myCanvas)
        myCanvas = gameObject->Get<Canvas>();
}

void RenderingMaster::Awake() {
    // A duplicate stops here, so it cannot overwrite the static renderTextureCurrent with its own
    // initial texture.
    if (!ClaimInstance(instance, this))
        return SetEnabled(false);
    ReferencesRefresh();
    renderTextureCurrent = renderTextureInitial;
}

void RenderingMaster::Start() {
    if (!RendersToTexture())
        return;
    if (!renderTextureCurrent)
        Log::Error("RenderingMaster: rendering goes to a texture, but none is assigned. Assign one on the component.");
    if (!renderingRawImage)
        Log::Error("RenderingMaster: rendering goes to a texture, but no raw image is assigned to show it. Assign one "
                   "on the component.");
}

void RenderingMaster::Update() {
    const Vec2Int size(Screen::Width(), Screen::Height());
    const Vec2Int change = glm::abs(size - displayOldSize);
    // Width and height changes add up: 5 and 3 pixels make 8 and are ignored, 5 and 4 make 9 and
    // refresh. The old size starts at zero, so the first update on a normal screen refreshes too.
    if (RendersToTexture() && change.x + change.y >= kResizeThreshold) {
        RenderingRefresh(true);
        // Remembered only after a refresh, so small changes gather until together they reach the
        // threshold.
        displayOldSize = size;
    }
}

void RenderingMaster::_RenderingRefresh(bool applyScreenRes) {
    if (RendersToTexture())
        ReplaceRenderTexture(applyScreenRes);
    else if (!PlatformMaster::PlatformResolutionCanChange())
        Log::Warning("RenderingMaster: Resolution cannot be changed on this platform.");

    renderingBackgroundImage->SetEnabled(RendersToTexture());
    if (renderingRawImage)
        renderingRawImage->SetEnabled(RendersToTexture());
    SplitScreenUpdate();
    // ApplyTateMode measures the raw image through GetRawImageSize, so it needs one assigned.
    if (renderingRawImage)
        ApplyTateMode();
    ApplyCrtFilter();
    // Must follow ReplaceRenderTexture, which released the texture that CameraTarget answered
    // until then.
    if (Master::instance->REND_AUTO_UPDATE_CAMERAS)
        RetargetCameras();
    firstBootUpdated = true;
}

void RenderingMaster::ReplaceRenderTexture(bool applyScreenRes) {
    if (renderTextureCurrent)
        renderTextureCurrent->Release();
    renderTextureCurrent = NewRenderTexture();
    if (renderingRawImage)
        renderingRawImage->texture = renderTextureCurrent;
    if ((applyScreenRes || !firstBootUpdated) && !PlatformMaster::PlatformResolutionCanChange())
        Log::Info("RenderingMaster: While resolution cannot be changed on this platform, we are scaling the render "
                  "texture and its raw image up to the max resolution available!");
}

void RenderingMaster::ApplyTateMode() {
    const TateMode mode = Data::settings().tateMode;
    // When drawing straight to the screen only the mode none goes on, and it resets the turn to
    // angle 0 and scale 1.
    if (!RendersToTexture() && mode != TateMode::none)
        return;
    const float angle = TateAngle(mode);
    const Vec2 size = GetRawImageSize();
    // A picture on its side must fit its width into the height: at 1920 by 1080 the scale is
    // 0.5625, so the 1920 wide side becomes 1080 tall.
    const float scale = std::abs(angle) == 90 ? size.y / size.x : 1;
    tateModeTransform->transform->SetLocalEuler({0, 0, angle});
    tateModeTransform->transform->SetLocalScale({scale, scale, 1});
}

void RenderingMaster::ApplyCrtFilter() {
    const CrtFilter filter = Data::settings().crtFilter;
    // The full filter switches both values on, border and scanlines one each; anything else sets
    // both to 0.
    crtMaterial->SetFloat("_TVBorder", filter == CrtFilter::border || filter == CrtFilter::full ? 1 : 0);
    crtMaterial->SetFloat("_TVEffects", filter == CrtFilter::scanlines || filter == CrtFilter::full ? 1 : 0);
}

void RenderingMaster::RetargetCameras() {
    for (CameraGame* camera : CameraGame::list)
        camera->UpdateRenderingTexture();
    for (CameraUi* camera : CameraUi::list)
        camera->UpdateRenderingTexture();
    if (CameraUiGlobal::instance)
        CameraUiGlobal::instance->UpdateRenderingTexture();
}

} // namespace Brivo
