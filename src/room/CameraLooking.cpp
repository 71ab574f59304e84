// How the player turns the camera: freely while walking, a little at some fixtures, and from side to side at the seat.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "charms/RedButtonScript.h"
#include "engine/touch/Touch.h"
#include "framework/CameraGame.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "persistence/Data.h"
#include "phone/ToyPhoneScript.h"
#include "room/CameraController.h"
#include "room/PlayerScript.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/MainMenuScript.h"
#include "ui/SlotSideUIScript.h"

namespace {

using Side = CameraController::SlotMachineLookingSides;

constexpr std::string_view SLOT_MACHINE_LOOKING_RIGHT_FOV_EXTRA_TAG = "SMLRT";
// Short of 90 degrees, so the free view cannot tip over the vertical.
constexpr float kSteepestPitch = 85;
/// Degrees of glance for each unit of input.
constexpr float kGlance = 15;
/// How far pointer or stick must be pushed to turn to another side.
constexpr float kTurningPush = 0.42f;
// Seconds. It is both how long a tab press overrides pointer and stick and how long a pushed stick
// has to wait after leaving a side.
constexpr float kTurningDelay = 0.3f;

// Corrects by one full turn at most, so the result lies within a half turn only for angles from
// -540 to 540. For example 190 becomes -170 and -200 becomes 160.
float WrapHalfTurn(float angle) {
    if (angle > 180)
        angle -= 360;
    return angle < -180 ? angle + 360 : angle;
}

/// Input, which is right and up, as a turn, which is right and down.
Vec2 AsTurn(Vec2 input) {
    return {input.x, -input.y};
}

// Degrees of yaw, then pitch, with right and down positive: the right side is 65 to the right and
// 4 down, the left side 45 to the left and 12.5 up. Front and undefined are both zero.
Vec2 TurnTo(Side side) {
    return side == Side::right ? Vec2(65, 4) : side == Side::left ? Vec2(-45, -12.5f) : Vec2(0);
}

/// 1 for a push that turns right, -1 for one that turns left.
int DirectionOf(float push) {
    // The difference of two comparisons, of which at most one holds. The pointer is clamped to
    // 0.5, so only the outer 0.08 towards each edge counts as a push, and exactly 0.42 still gives
    // 0.
    return (push > kTurningPush) - (push < -kTurningPush);
}

// Right wins when both tabs are pressed in the same frame.
int TabDirection() {
    if (Controls::ActionButton_PressedGet(CameraController::PLAYER_INDEX, InputAction::menuTabRight))
        return 1;
    return Controls::ActionButton_PressedGet(CameraController::PLAYER_INDEX, InputAction::menuTabLeft) ? -1 : 0;
}

// An element's enabled state and its place in the menu change together, so the menu does not keep
// a disabled lever or button that could be navigated to.
void OfferMachineControls(DiegeticMenuController& menu, bool offered) {
    DiegeticMenuElement* lever = SlotMachineScript::instance->leverMenuElement;
    auto* redButton = RedButtonScript::instance->gameObject->GetInChildren<DiegeticMenuElement>();
    for (DiegeticMenuElement* element : {lever, redButton}) {
        element->SetEnabled(offered);
        if (offered)
            menu.AddElement(element);
        else
            menu.RemoveElement(element);
    }
}

/// Away from the seat all charms belong to the walking menu; at the seat, only those on the side that is looked at.
void OfferCharms(const PowerupScript::List& charms, Side side, Side whereTheyStand) {
    using Menu = PowerupScript::MenuControllerTarget;
    const bool walking = side == Side::undefined;
    for (PowerupScript* charm : charms)
        if (charm)
            charm->DiegeticStateUpdate(walking || side == whereTheyStand, walking ? Menu::Room : Menu::Slot);
}

// The order matters: the hover is dropped before its element may leave the menu, navigation is
// worked out once all elements are in place, and only then is a charm hovered. With undefined this
// empties the seat's menu, since controls, phone and charms all go back to walking.
void FillSlotMenu(Side side) {
    using Connection = ToyPhoneScript::MenuConnectionKind;
    DiegeticMenuController& menu = *DiegeticMenuController::SlotMenu();
    menu.HoveredElementSet(nullptr);
    OfferMachineControls(menu, side == Side::front);
    ToyPhoneScript::instance->MenuConnectionUpdate(side == Side::front ? Connection::slotMenu
                                                                       : Connection::freeRoamMenu);
    OfferCharms(PowerupScript::list_EquippedNormal, side, Side::right);
    OfferCharms(PowerupScript::list_EquippedSkeleton, side, Side::front);
    menu.RecalculateNavigationBetweenMyElements_XZ(0);

    const PowerupScript::List& shelf = PowerupScript::list_EquippedNormal;
    // The list can hold empty slots, so the first real charm need not be the first entry.
    const auto first = std::ranges::find_if(shelf, [](const PowerupScript* charm) { return charm != nullptr; });
    if (side == Side::right && first != shelf.end())
        menu.HoveredElementSet((*first)->DiegeticMenuElement_Get());
}

} // namespace

CameraController::LookInput CameraController::ReadLookInput() const {
    const Vec2 pointer = VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(
        PLAYER_INDEX, myCamera->myCamera->PixelSize());
    return {.byMouse = Controls::GetPlayerByIndex(PLAYER_INDEX)->lastInputKindUsed == InputKind::Mouse,
            .axes = {Touch::Axis("CameraHorizontal"), Touch::Axis("CameraVertical")},
            .sensitivity = Data::settings().CameraSensitivityGet(PLAYER_INDEX),
            .pointer = glm::clamp(pointer, -0.5f, 0.5f)};
}

// Turns input into the walking view and returns the speed for it. The multiplier is cubed, so the
// speed drops steeply below full: 1 gives 8, but 0.5 gives only 1.
float CameraController::FreeLook(const LookInput& input) {
    const GamePhase phase = GameplayMaster::GetGamePhase();
    if (phase == GamePhase::intro || phase == GamePhase::tutorialObsolete)
        return 1;
    _canFreeLook = true;

    float pitch = freeCameraRotation.x, yaw = freeCameraRotation.y;
    // Input is ignored until the multiplier has come back to within 0.05 of 1 and while charm
    // animations play. The stored angles are still applied below, so the view holds still and does
    // not jump.
    if (std::abs(lerpSpeedMultiplier - 1) < 0.05f && !PowerupTriggerAnimController::HasAnimations()) {
        // The mouse reports a movement, which must not be scaled by frame time. The stick reports
        // a rate: fully pushed at sensitivity 1 it turns 180 degrees a second, or 3 degrees in a
        // frame of 1/60 second.
        const float step = input.byMouse ? 0.5f : Tick::Time() * 180;
        // Sensitivity is ordered like the Euler angles, x for pitch and y for yaw, so it is
        // crossed with the axes. Pitch is positive downwards, hence the minus.
        pitch -= step * input.axes.y * input.sensitivity.x;
        yaw += step * input.axes.x * input.sensitivity.y;
    }
    // Wrapping has to come before clamping: a pitch of 350 means 10 degrees up and becomes -10,
    // whereas clamping first would throw the view down to 85.
    freeCameraRotation = {std::clamp(WrapHalfTurn(pitch), -kSteepestPitch, kSteepestPitch), WrapHalfTurn(yaw), 0};

    const Vec3 body = PlayerScript::instanceP1->transform->Position();
    targetTransform->SetEuler(freeCameraRotation);
    // Follows the body across the floor but keeps the target's own height.
    targetTransform->SetPosition({body.x, targetTransform->Position().y, body.z});
    // Reads the pitch stored above, so it must run after the clamping.
    LookUpDown_ScaryRoutine();
    return lerpSpeedMultiplier * lerpSpeedMultiplier * lerpSpeedMultiplier * 8;
}

// Writes only an offset to the fixture's own view. The pointer ignores sensitivity and reaches at
// most 0.5 * 15 = 7.5 degrees; a full stick reaches 15 times the sensitivity.
void CameraController::LookAround(const LookInput& input) {
    const Vec2 scale(input.sensitivity.y, input.sensitivity.x);
    const Vec2 turn = AsTurn(input.byMouse ? input.pointer : input.axes * scale) * kGlance;
    offsetEulers = {turn.y, turn.x, 0};
}

// Returns early when the side is unchanged, so the menu is rebuilt, and its hover lost, only on a
// real change. It can therefore be called every frame.
void CameraController::SlotMachineLook_Set(Side side) {
    if (!instance || instance->_slotMachineLookingOnSides == side)
        return;
    instance->_slotMachineLookingOnSides = side;
    if (side != Side::undefined)
        VirtualCursors::CursorPositionNormalizedSet(PLAYER_INDEX, {0, 0}, true);
    FillSlotMenu(side);
}

Side CameraController::SlotMachineLook_Get() {
    return instance ? instance->_slotMachineLookingOnSides : Side::front;
}

// At the front already, the call below does nothing, but the timer is still cleared so that the
// stick answers at once.
void CameraController::SlotMachineLookingOnSides_Reset() {
    SlotMachineLook_Set(Side::front);
    if (instance)
        instance->_SMLOS_DelayTimer = 0;
}

// Undefined means away from the seat, so the first frame here turns it into front, which also
// fills the seat's menu.
float CameraController::LookFromSeat(const LookInput& input) {
    if (MainMenuScript::IsEnabled())
        return 1;
    if (_slotMachineLookingOnSides == Side::undefined)
        SlotMachineLook_Set(Side::front);
    // Both timers run on below zero; their readers only ask whether they are above it or clamp the
    // result.
    _SMLOS_DelayTimer -= Tick::Time();
    _SMLOS_ForceDirectionPersistenceTimer -= Tick::Time();

    // While there is something to watch, sides cannot be changed and the glance is taken around
    // the front. The chosen side is kept and its angles return afterwards.
    const bool watchingReels = SlotMachineScript::IsSpinning() || SlotMachineScript::instance->IsSpinWinTextPlaying();
    const Vec2 turn = watchingReels ? AsTurn(input.byMouse ? input.pointer : input.axes) * kGlance : SteerSides(input);
    offsetEulers = {turn.y, turn.x, 0};

    CameraGame::FieldOfViewExtraSet(SLOT_MACHINE_LOOKING_RIGHT_FOV_EXTRA_TAG, SlotMachineLookingRight() ? 10 : 0);
    if (!SlotMachineLookingFrontOrUndefined())
        SlotSideUIScript::ShowTry();
    return GameplayMaster::GetGamePhase() == GamePhase::gambling ? 2 : 1;
}

// The base is read before any turn, so a turn by pointer or stick shows in the angles one frame
// later. Tabs look the angles up again after turning.
Vec2 CameraController::SteerSides(const LookInput& input) {
    const Vec2 base = TurnTo(_slotMachineLookingOnSides);
    const int tab = TabDirection();
    if (Touch::ButtonDown("ResetLookBtn")) {
        _SMLOS_ForceDirectionPersistenceTimer = 0;
        // Written directly, not through SlotMachineLook_Set, so the menu is not handed to the
        // walking mode for a frame. Until then TurnToward has no effect, as undefined matches none
        // of its cases.
        _slotMachineLookingOnSides = Side::undefined; // The next frame makes it the front.
    }
    if (tab != 0)
        _SMLOS_ForceDirectionPersistenceTimer = kTurningDelay;
    // Pointer and stick are shut out for a moment after a tab press, or one still resting at an
    // edge would undo the turn at once.
    if (_SMLOS_ForceDirectionPersistenceTimer > 0)
        return SteerByTabs(tab);
    return base + (input.byMouse ? SteerByPointer(input.pointer) : SteerByStick(input.axes));
}

// Also called with 0 while the override lasts, and then merely holds the side.
Vec2 CameraController::SteerByTabs(int direction) {
    if (direction != 0) {
        const bool wasAtSide = !SlotMachineLookingFrontOrUndefined();
        TurnToward(direction);
        if (wasAtSide && _slotMachineLookingOnSides == Side::front)
            _SMLOS_DelayTimer = kTurningDelay;
        SlotSideUIScript::ShowTry();
    }
    return TurnTo(_slotMachineLookingOnSides);
}

Vec2 CameraController::SteerByPointer(Vec2 pointer) {
    // The system's pointer cannot be put back in the middle, so it turns the view once for each visit to an edge.
    // Otherwise the way back from one side would carry straight on to the other.
    const int edge = DirectionOf(pointer.x);
    // The stored edge is left alone while the delay runs, so an edge reached meanwhile still
    // counts as new afterwards. From the front, right edge turns right, the middle only resets the
    // edge, and the left edge then leads back to the front.
    if (_SMLOS_DelayTimer <= 0 && std::exchange(pointerEdge, edge) != edge)
        TurnToward(edge);

    // The cursor is hidden while the view is still more than 5 degrees from its goal, and the
    // setter is called only on a change.
    const bool settled = eulersDifferenceMagnitude <= 5;
    if (VirtualCursors::CursorDesiredVisibilityGet(PLAYER_INDEX) != settled)
        VirtualCursors::CursorDesiredVisibilitySet(PLAYER_INDEX, settled);
    if (std::abs(pointer.x) > 0.32f)
        SlotSideUIScript::ShowTry();
    return AsTurn(pointer) * kGlance;
}

Vec2 CameraController::SteerByStick(Vec2 axes) {
    const bool atSide = !SlotMachineLookingFrontOrUndefined();
    // The stick is still pushed when the view comes back to the front, so it gets its reach back gradually.
    const float reach = atSide ? 1 : Clamp01((0.5f - _SMLOS_DelayTimer) * 2);
    if (_SMLOS_DelayTimer <= 0) {
        TurnToward(DirectionOf(axes.x));
        // Rearmed at each reading made at a side, so a return to the front always leaves a pause
        // before a held stick can go on to the opposite side.
        if (atSide)
            _SMLOS_DelayTimer = kTurningDelay;
    }
    if (glm::length(axes) > 0.15f)
        SlotSideUIScript::ShowTry();
    return AsTurn(axes) * (reach * kGlance);
}

// Moves one step along left, front, right, so crossing from one side to the other takes two calls.
// A push further towards the present side does nothing.
void CameraController::TurnToward(int direction) {
    if (direction == 0)
        return;
    if (_slotMachineLookingOnSides == Side::front)
        SlotMachineLook_Set(direction > 0 ? Side::right : Side::left);
    else if (_slotMachineLookingOnSides == (direction > 0 ? Side::left : Side::right))
        SlotMachineLook_Set(Side::front);
}
