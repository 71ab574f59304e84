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

#include <algorithm>
#include <array>

using namespace Habits;

namespace {

constexpr float kRayLength = 100;
constexpr float kSelectedOutlineTime = 0.2f;

DiegeticMenuElement* ElementOf(const RaycastHit& hit, const DiegeticMenuController& menu) {
    auto* element = hit.collider->gameObject->Get<DiegeticMenuElement>();
    return element && element->myController == &menu && element->IsEnabled() ? element : nullptr;
}

/// Whether the camera draws any of what lights when the element is hovered.
bool HasDrawnShape(const DiegeticMenuElement& element, const Camera& camera) {
    if (!element.myOutline)
        return false;
    return std::ranges::any_of(element.myOutline->gameObject->GetAllInChildren<MeshRenderer>(),
                               [&](const auto* renderer) {
                                   return renderer->IsActiveAndEnabled() && renderer->mesh &&
                                          (camera.cullingMask >> renderer->gameObject->layer & 1);
                               });
}

/// The element of the menu whose shape holds the renderer; of shapes within shapes, the innermost.
DiegeticMenuElement* OwnerOf(const DiegeticMenuController& menu, const MeshRenderer& renderer) {
    for (const GameObject* part = renderer.gameObject; part; part = part->Parent())
        for (DiegeticMenuElement* element : menu.elements)
            if (element && element->IsEnabled() && element->myOutline && element->myOutline->gameObject == part)
                return element;
    return nullptr;
}

/// How far along the ray it enters the box around the shape's drawn meshes; past the end of the ray where it does not.
float EntryIntoShape(const GameObject& shape, const Ray& ray) {
    Bounds bounds;
    for (const MeshRenderer* renderer : shape.GetAllInChildren<MeshRenderer>())
        if (renderer->IsActiveAndEnabled() && renderer->mesh)
            bounds.Add(renderer->WorldBounds());
    return bounds.Entry(ray, kRayLength).value_or(kRayLength + 1);
}

/// An element whose shape is drawn answers just where the nearest thing drawn on the ray is part of that shape: a wall
/// or a shelf in front hides it, and its boxes do not set its edge. It is within reach where one of its boxes is, or
/// the box around its drawn shape: a box may stand before the shape to let it be reached from further off. An element
/// with nothing drawn answers to its box alone, which colliders without an element do not hide.
DiegeticMenuElement* NearestOnRay(const DiegeticMenuController& menu, const Ray& ray, const Camera& camera) {
    const std::optional<SurfaceHit> surface = RaycastDrawn(camera, ray, kRayLength);
    DiegeticMenuElement* drawn = surface ? OwnerOf(menu, *surface->renderer) : nullptr;

    std::array<RaycastHit, 10> hits;
    const int count = Physics::Raycast(ray, hits, kRayLength);
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        DiegeticMenuElement* element = ElementOf(hit, menu);
        if (!element || (element != drawn && HasDrawnShape(*element, camera)))
            continue;
        if (hit.distance <= element->minimumMouseDistance)
            return element;
        if (element != drawn)
            return nullptr;
        break;
    }
    return drawn && EntryIntoShape(*drawn->myOutline->gameObject, ray) <= drawn->minimumMouseDistance ? drawn : nullptr;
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
