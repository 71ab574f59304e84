// Looking closely at a charm: its menu, and the camera's zoom.

#include "charms/PowerupScript.h"
#include "engine/canvas/Image.h"
#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "input/VirtualCursors.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/InspectorScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/Strings.h"

namespace {

constexpr std::string_view POWERUP_ZOOM_CAMERA_TAG = "pzct";
constexpr const char* kCameraReason = "PIn";
constexpr float kZoomDegrees = 20;
constexpr float kZoomSpeed = 20;

bool IsGambling() {
    return GameplayMaster::GetGamePhase() == GamePhase::gambling;
}

struct Option {
    std::string text;
    ScreenMenuScript::OptionEvent action;
};

// Splits the options into the two parallel lists that the menu takes, so a text and its action
// cannot get out of step.
void OpenMenu(ScreenMenuScript::Positioning positioning, const std::vector<Option>& options) {
    std::vector<std::string> texts;
    std::vector<ScreenMenuScript::OptionEvent> actions;
    for (const auto& [text, action] : options) {
        texts.push_back(text);
        actions.push_back(action);
    }
    ScreenMenuScript::Open(true, true, 0, positioning, Translation::Get("SCREEN_MENU_TITLE_POWERUP"), texts, actions);
}

/// The angles that look at a charm, each the short way round from the camera's own.
Vec3 AnglesToward(const Transform& camera, Vec3 charm) {
    // A tall panel would cover the charm, which a higher aim puts lower in the picture.
    if (InspectorScript::instance->textBackImage->rectTransform->Size().y > 198)
        charm.y += 0.175f;
    const Vec3 from = camera.Euler();
    const Vec3 to = ToEuler(LookRotation(charm - camera.Position()));
    // Adds the signed difference to the camera's angle, so the result may leave the usual range:
    // from 350 to 10 degrees gives 350 + 20 = 370. Interpolating to 370 turns by 20 degrees, where
    // 10 would swing back through 340.
    return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

} // namespace

// Only one charm is inspected at a time, and none while the reels spin. A charm in a drawer gets
// the menu and the panel but neither zoom nor cursor.
void PowerupScript::Inspect() {
    if (inspectedPowerup || SlotMachineScript::IsSpinning())
        return;
    inspectedPowerup = this;
    OpenInspectionMenu();
    InspectorScript::Open_AsPowerup(this);
    if (inDrawerChached)
        return;
    // A routine still zooming out is left to turn round by itself. A second one would take the
    // half-turned camera for the resting position and leave it there.
    if (!zoomRoutine.IsRunning())
        zoomRoutine = StartRoutine(InspectionCameraZoomRoutine());
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
}

void PowerupScript::OpenInspectionMenu() {
    using enum ScreenMenuScript::Positioning;
    const auto option = [this](std::string text, void (PowerupScript::*action)()) {
        // The action runs long after this function has returned, so it keeps the charm through a
        // Ref instead of capturing a bare pointer.
        return Option{std::move(text), [self = Ref(this), action] { (self.Get()->*action)(); }};
    };
    const Option cancel = option(Translation::Get("SCREEN_MENU_OPTION_POWERUP_CANCEL"), &PowerupScript::_InspectClose);
    Option throwAway =
        option(Translation::Get("SCREEN_MENU_OPTION_POWERUP_THROW_AWAY"), &PowerupScript::_InspectThrowAway);
    if (ResellValueGet() > 0)
        throwAway.text += fmt::format(" +{}{}", ResellValueGet(), Strings::TEXT_SPRITE_DURIZO_TICKET);

    if (inDrawerChached) {
        const std::string equip = Translation::Get("SCREEN_MENU_OPTION_POWERUP_EQUIP");
        OpenMenu(down, {cancel, option(equip, &PowerupScript::_InspectEquipTry), throwAway});
    } else if (category == Category::skeleton) {
        // A skeleton part in its place offers three options that read the same and all just close
        // the menu.
        const Option noChoice{Strings::UiText("SCREEN_MENU_OPTION_POWERUP_CANCEL_SKELETON"), cancel.action};
        OpenMenu(down, {noChoice, noChoice, noChoice});
    } else if (IsGambling()) {
        Sound::Play("SoundMenuPopUp");
        // While gambling, the charm can be looked at but neither put away nor thrown away.
        OpenMenu(downDown, {cancel});
    } else {
        Sound::Play("SoundMenuPopUp");
        const std::string putAway = Translation::Get("SCREEN_MENU_OPTION_POWERUP_PUT_IN_DRAWER");
        OpenMenu(down, {cancel, option(putAway, &PowerupScript::_InspectPutInDrawerTry), throwAway});
    }
}

void PowerupScript::_InspectClose() {
    if (!inspectedPowerup)
        return;
    // Clearing this is also what tells the zoom routine to start its way back.
    inspectedPowerup = nullptr;
    if (!inDrawerChached && !IsGambling())
        VirtualCursors::CursorDesiredVisibilitySet(0, false);
    DrawersScript::CloseAll();
    InspectorScript::Close();
}

void PowerupScript::_InspectEquipTry() {
    _InspectClose();
    Equip(identifier, false, false);
}

void PowerupScript::_InspectPutInDrawerTry() {
    _InspectClose();
    PutInDrawer_Quick(identifier);
}

void PowerupScript::_InspectThrowAway() {
    _InspectClose();
    // Tickets are paid only if the charm was really thrown away, as ThrowAway may refuse.
    if (ThrowAway(identifier, false) && ResellValueGet() > 0)
        GameplayData::DurizoTicketsAdd(ResellValueGet(), true);
}

/// Zooms in while this charm is inspected and out while it is not, so inspecting it again turns the zoom round.
Routine PowerupScript::InspectionCameraZoomRoutine() {
    // The controller is held off for as long as the routine writes the camera's angles itself; the
    // reason has to be removed at the end.
    CameraController::DisableReason_Add(kCameraReason);
    CameraController::DollyZoomEnable(false);
    const Ref<Transform> camera = CameraGame::firstInstance->transform;
    const Vec3 camera_OldEulers = camera->Euler();
    const Vec3 camera_TargetEulers = AnglesToward(*camera, GetBoundingBoxCenter());

    float zoomLevel = 0;
    while (!ForceClosingInspection() && (inspectedPowerup == this || zoomLevel > 0)) {
        const bool closing = inspectedPowerup != this;
        // Covers a share of the remaining way each frame: at 60 frames a second the share is 20 /
        // 60, so the level goes 0, 0.33, 0.56, 0.70. Unscaled time keeps the zoom independent of
        // the game's speed.
        zoomLevel = Lerp(zoomLevel, closing ? 0.0f : 1.0f, Clock::UnscaledDelta() * kZoomSpeed);
        // Such an approach never quite arrives, so the last hundredth is cut off; otherwise the
        // loop would run on long after the zoom looks finished.
        if (closing && zoomLevel < 0.01f)
            zoomLevel = 0;
        CameraGame::FieldOfViewExtraSet(POWERUP_ZOOM_CAMERA_TAG, -kZoomDegrees * zoomLevel);
        camera->SetEuler(Lerp(camera_OldEulers, camera_TargetEulers, zoomLevel));
        co_await NextFrame();
    }

    CameraController::DollyZoomEnable(true);
    camera->SetEuler(camera_OldEulers);
    CameraController::DisableReason_Remove(kCameraReason);
}
