#include "ui/DiegeticMenuElement.h"

#include "debug/CameraDebug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/SurfaceRay.h"
#include "framework/CameraGame.h"
#include "framework/Colors.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "mobile/MobileTouchPanel.h"
#include "room/AimCrossScript.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/Habits.h"
#include "ui/PromptGuideScript.h"

#include <array>

using namespace Habits;

namespace {

constexpr float kRayLength = 100;
constexpr float kSelectedOutlineTime = 0.2f;

DiegeticMenuElement* ElementOf(const RaycastHit& hit, const DiegeticMenuController& menu) {
    auto* element = hit.collider->gameObject->Get<DiegeticMenuElement>();
    return element && element->myController == &menu && element->IsEnabled() ? element : nullptr;
}

/// What lights when the element is hovered, if the camera draws any of it.
const GameObject* DrawnShapeOf(const DiegeticMenuElement& element, const Camera& camera) {
    if (!element.myOutline)
        return nullptr;
    const GameObject* shape = element.myOutline->gameObject;
    for (const MeshRenderer* renderer : shape->GetAllInChildren<MeshRenderer>())
        if (renderer->IsActiveAndEnabled() && renderer->mesh && (camera.cullingMask >> renderer->gameObject->layer & 1))
            return shape;
    return nullptr;
}

/// The element of the menu whose shape holds the renderer; of shapes within shapes, the innermost.
const DiegeticMenuElement* OwnerOf(const DiegeticMenuController& menu, const MeshRenderer& renderer) {
    for (const GameObject* part = renderer.gameObject; part; part = part->Parent())
        for (const DiegeticMenuElement* element : menu.elements)
            if (element && element->IsEnabled() && element->myOutline && element->myOutline->gameObject == part)
                return element;
    return nullptr;
}

/// The boxes find the elements that the ray may be on, and their distance is the reach. One that has a drawn shape
/// answers only where the nearest thing drawn on the ray is part of that shape, so a wall or shelf in front hides it
/// and the box does not set its edge. One that has none answers to its box, which colliders without an element do not
/// hide.
DiegeticMenuElement* NearestOnRay(const DiegeticMenuController& menu, const Ray& ray, const Camera& camera) {
    std::array<RaycastHit, 10> hits;
    const int count = Physics::Raycast(ray, hits, kRayLength);
    std::optional<std::optional<SurfaceHit>> surface;
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        DiegeticMenuElement* element = ElementOf(hit, menu);
        if (!element)
            continue;
        if (!DrawnShapeOf(*element, camera))
            return hit.distance <= element->minimumMouseDistance ? element : nullptr;
        if (!surface)
            surface = RaycastDrawn(camera, ray, kRayLength);
        if (*surface && OwnerOf(menu, *(*surface)->renderer) == element)
            return hit.distance <= element->minimumMouseDistance ? element : nullptr;
    }
    return nullptr;
}

} // namespace

DiegeticMenuElement* DiegeticMenuElement::UnderCursor() {
    const DiegeticMenuController* menu = DiegeticMenuController::ActiveMenu();
    if (!menu || !CameraGame::firstInstance)
        return nullptr;
    const Camera& camera = *CameraGame::firstInstance->myCamera;
    if (!CursorPoints())
        return AimCrossScript::IsEnabled() ? NearestOnRay(*menu, camera.ViewportPointToRay(Vec2(0.5f)), camera)
                                           : nullptr;

    for (DiegeticMenuElement* element : menu->elements)
        if (element && element->screenArea && IsUnderCursor(*element->screenArea))
            return element;
    const Vec2 point = VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(0, camera.PixelSize());
    return NearestOnRay(*menu, camera.ViewportPointToRay(point + 0.5f), camera);
}

bool DiegeticMenuElement::CursorPoints() {
    if (CursorIsVisible())
        return true;
    // A turn of the view hides the cursor, which then shows again only when the mouse moves or clicks; meanwhile the
    // system's pointer stands in its place, and a click there shows the cursor and goes where it is.
    const PlayerExt* player = Controls::GetPlayerByIndex(0);
    return VirtualCursors::CursorDesiredVisibilityGet(0) && Controls::PlayerIsPlaying(0) && player &&
           player->lastInputKindUsed == InputKind::Mouse;
}

void DiegeticMenuElement::SetMyController(DiegeticMenuController* controller) {
    myController = controller;
}

bool DiegeticMenuElement::IsMouseOnMe() const {
    return myController && myController->pointedElement == this;
}

void DiegeticMenuElement::Awake() {
    if (!myOutline)
        myOutline = gameObject->Get<Outline>();
}

void DiegeticMenuElement::Start() {
    if (!myController && !IllGiveYouAMenuLater) {
        Log::Error("DiegeticMenuElement: No menu controller found. Disabling.");
        SetEnabled(false);
    }
}

void DiegeticMenuElement::OnDisable() {
    ShowOutline(false);
}

void DiegeticMenuElement::Update() {
    if (!myController)
        return;
    const bool hovered = myController->IsRunning() && myController->HoveredElement() == this;
    if (!std::exchange(isHoveredOld, hovered) && hovered)
        BeginHover();

    ShowOutline(hovered && WantsOutline() && !CameraDebug::IsEnabled());
    if (hovered && rainbowOutline && myOutline)
        myOutline->color = Colors::GetRainbowColor_Unpausable();
    justSelectedAnimationTimer = std::max(justSelectedAnimationTimer - Tick::Time(), -1.0f);
}

void DiegeticMenuElement::BeginHover() {
    onHoverCallback.Raise();
    if (!soundOnHover.empty() && !CameraDebug::IsEnabled())
        PlaySound(soundOnHover);
    if (vibration_Hover)
        Vibrate();
}

bool DiegeticMenuElement::WantsOutline() const {
    if (hoverVisualBehaviour == HoverVisualBehaviour::onSelectOrMouseHover)
        return justSelectedAnimationTimer > 0 || IsMouseOnMe();
    return hoverVisualBehaviour == HoverVisualBehaviour::onHover;
}

void DiegeticMenuElement::ShowOutline(bool shown) {
    if (myOutline && myOutline->IsEnabled() != shown)
        myOutline->SetEnabled(shown);
}

void DiegeticMenuElement::PlaySound(const std::string& name) const {
    Sound::Play(name, 1, Random::Range(audioPitchMin, audioPitchMax));
}

void DiegeticMenuElement::Select(DiegeticMenuController*) {
    _ignoreConditionTriggered = false;
    onIgnoreConditionCallback.Raise();
    if (_ignoreConditionTriggered || SlotMachineScript::IsSpinning())
        return;

    onSelectCallback.Raise();
    if (!soundOnSelect.empty() && !Sound::IsPlaying(soundOnSelect))
        PlaySound(soundOnSelect);
    justSelectedAnimationTimer = kSelectedOutlineTime;
    if (vibration_Select)
        Vibrate();
}

void DiegeticMenuElement::SetPromptGuide() {
    PromptGuideScript::SetGuideType(promptGuideType);
    if (MobileTouchPanel* panel = TouchPanel())
        panel->ad->SetActive(showAD);
}

void DiegeticMenuElement::SetPromptGuide_Powerup() {
    if (GameplayMaster::GetGamePhase() != GamePhase::gambling)
        PromptGuideScript::SetGuideType(promptGuideType);
}

void DiegeticMenuElement::IgnoreOnSlotSpinning() {
    _ignoreConditionTriggered |= SlotMachineScript::IsSpinning();
}

void DiegeticMenuElement::IgnoreOnSlotAutoSpin() {
    _ignoreConditionTriggered |= SlotMachineScript::instance && SlotMachineScript::instance->IsAutoSpinning();
}
