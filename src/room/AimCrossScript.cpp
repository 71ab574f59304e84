/*
 * Shows the aiming cross while the player can look about, and opens or closes the touch panel's
 * groups to match. Update reads the phase and the camera's state afresh each frame, so the cross
 * and the walking controls follow without being told.
 */
#include "room/AimCrossScript.h"

#include "charms/PowerupTriggerAnimController.h"
#include "debug/ConsolePrompt.h"
#include "engine/canvas/Image.h"
#include "framework/CameraUiGlobal.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "mobile/MobileTouchPanel.h"
#include "room/CameraController.h"
#include "run/GameplayMaster.h"
#include "ui/ScreenMenuScript.h"
#include "ui/SlotSideUIScript.h"

namespace {

// The disabled reasons are asked for separately because CameraController::Update returns before
// clearing its free-look flag while one is set.
bool PlayerIsAiming(GamePhase phase) {
    return CameraController::CanFreeLook() && !CameraController::HasDisabledReasons() && phase != GamePhase::intro &&
           !ScreenMenuScript::IsEnabled() && !PowerupTriggerAnimController::HasAnimations();
}

void CloseGroups(MobileTouchPanel& panel) {
    panel.CloseAimCanvas();
    panel.CloseNormalCanvas();
    panel.CloseResetLookPanelCanvas();
}

void OfferWalking(MobileTouchPanel& panel, bool offered) {
    if (offered) {
        panel.CloseAimCanvas();
        panel.OpenNormalCanvas();
    } else {
        panel.CloseNormalCanvas();
        panel.OpenAimCanvas();
    }
}

} // namespace

void AimCrossScript::Awake() {
    instance = this;
    std::ranges::copy(gameObject->GetAllInChildren<Image>(), std::back_inserter(myImages));
    crossHolder->SetActive(false);
}

void AimCrossScript::Update() {
    const GamePhase phase = GameplayMaster::GetGamePhase();
    MobileTouchPanel* panel = CameraUiGlobal::instance ? CameraUiGlobal::instance->mobileTouchPanel.Get() : nullptr;
    // Comes before the pause check, so the groups close even while the game is halted; the reset
    // group may reopen below.
    if (panel && phase != GamePhase::preparation)
        CloseGroups(*panel);
    if (!Tick::IsGameRunning() || !PlatformMaster::initialized)
        return;

    const bool shown = PlayerIsAiming(phase);
    crossHolder->SetActive(shown);
    if (panel && !CameraController::CanFreeLook() && SlotSideUIScript::IsEnabled())
        panel->OpenResetLookPanelCanvas();
    if (panel && phase == GamePhase::preparation)
        OfferWalking(*panel, shown);
    FollowCaptureMode();
}

void AimCrossScript::FollowCaptureMode() {
    // The exchange yields the mode last seen, so the images are switched on a change alone, and
    // crossHolder stays out of it.
    if (std::exchange(shouldHideImagesOld, ConsolePrompt::captureMode) != ConsolePrompt::captureMode)
        for (Image* image : myImages)
            image->SetEnabled(!ConsolePrompt::captureMode);
}
