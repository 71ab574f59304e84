/*
 * Shows a spinning key icon while the player holds an unused prize and no dialogue or menu is in
 * the way. Update tests the conditions each frame, picks the icon when the holder is about to
 * appear and turns it while it is visible.
 */
#include "room/RewardUIScript.h"

#include "framework/ClassExtensions.h"
#include "framework/Master.h"
#include "framework/Tick.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

// In degrees per second, which makes a full turn every two seconds.
constexpr float ROT_SPD = 180;

bool ShouldShow() {
    return !Master::IsDemo() && GameplayMaster::GetGamePhase() == GamePhase::preparation &&
           !DialogueScript::IsEnabled() && !ScreenMenuScript::IsEnabled() && RewardBoxScript::PlayerHoldsPrize();
}

} // namespace

void RewardUIScript::Update() {
    const bool show = ShouldShow();
    // The holder's own state tells whether the icon is just appearing, so this must run before
    // SetActive changes it.
    if (show && !holder->IsActiveSelf())
        ChooseIcon();
    holder->SetActive(show);
    if (show)
        for (GameObject* icon : {drawerKeyHolder, doorKeyHolder})
            AddLocalYAngle(icon->transform, ROT_SPD * Tick::Time());
}

void RewardUIScript::ChooseIcon() {
    using RewardKind = RewardBoxScript::RewardKind;
    const RewardKind kind = RewardBoxScript::GetRewardKind();
    if (kind == RewardKind::DemoPrize) {
        Log::Error(
            "Demo prize is not meant to be shown here! Infact, we set shouldEnabled to false, here in this update, if we are in a demo.");
        return;
    }
    doorKeyHolder->SetActive(kind == RewardKind::DoorKey);
    drawerKeyHolder->SetActive(kind != RewardKind::DoorKey);
}
