/*
 * Runs one on-screen cursor per supported player. Each Update places the cursors on the pointer,
 * works out whether the player is moving them, and from that derives visibility and click state,
 * keeping the previous frame's values so that changes can be detected. The static methods take a
 * player or an index, look the cursor up through Find, and return a neutral value or do nothing
 * when there is none. Setters mostly store a wish that the next Update acts on.
 */
#include "input/VirtualCursors.h"

#include "engine/canvas/Image.h"
#include "engine/devices/Devices.h"
#include "engine/system/Screen.h"
#include "engine/touch/Touch.h"
#include "framework/FrameAnimator.h"
#include "framework/Master.h"
#include "framework/Singleton.h"
#include "input/Controls.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

constexpr float SENSITIVITY_MULT = 4;
constexpr float JOYSTICK_CURSOR_SPEED = 1440;
constexpr float SENSITIVITY_MULT_GAMEPAD = 0.5f;
constexpr float kScaleEaseSpeed = 10;
// Compared with a squared length, which saves a square root: 1e-10 stands for a move of 0.00001.
constexpr float kSmallestMoveSquared = 1e-10f;

// Scaled by frame time, so a held stick covers the same distance at any frame rate. A full push
// over 0.02 seconds gives 1440 * 0.5 * 0.02 = 14.4.
Vec2 StickMotion(int index, JoystickElement x, JoystickElement y) {
    const Vec2 push(Controls::JoystickAxis_ValueGet(index, x), Controls::JoystickAxis_ValueGet(index, y));
    return push * (JOYSTICK_CURSOR_SPEED * SENSITIVITY_MULT_GAMEPAD * Clock::Delta());
}

} // namespace

// Lets callers pass a player where an index is expected. The index is not checked here but in
// Find.
VirtualCursors::Owner::Owner(const PlayerExt* player) : index(Controls::GetPlayerIndex(player)) {}

void VirtualCursors::Awake() {
    // An instance that fails the claim makes no cursors.
    if (!ClaimInstance(instance, this))
        return;
    // A cursor's place in the list is its player's index, which the lookups depend on.
    for (int index = 0; index < Controls::MAX_PLAYERS_SUPPORTED; ++index) {
        Image* image = cursorImageTemplate(gameObject);
        image->gameObject->name = fmt::format("Cursor - player index: {}", index);
        // Stays hidden until the first Update has decided whether it should show.
        image->SetEnabled(false);
        cursors.push_back({.image = image,
                           .animator = image->gameObject->Get<FrameAnimator>(),
                           .visibleState = Master::instance->SHOW_CURSOR_ON_START});
        cursors.back().animator->SetAnimation(cursors.back().animator->defaultAnimation);
    }
}

int VirtualCursors::ExecutionOrder() const {
    return RunsAt::cursor;
}

void VirtualCursors::Update() {
    for (int index = 0; index < Count(); ++index)
        UpdateCursor(cursors[index], index);
    // Player 0's cursor alone decides, so the system cursor is hidden whenever that one is
    // visible.
    Mouse::SetSystemCursorShown(!IsCursorVisible(0));
}

void VirtualCursors::UpdateCursor(Cursor& cursor, int index) {
    // Mouse and sticks would move the cursor, but it is put on the pointer whatever they say.
    // Their motion only tells whether the player is using it.
    const Vec2 motion = RelativeMotion(cursor, index);
    // exchange hands the value from the last update to the old flag while the new one is stored.
    cursor.cursorHasMovedOld = std::exchange(cursor.cursorHasMoved, glm::dot(motion, motion) >= kSmallestMoveSquared);
    EaseScale(cursor);
    // Pointer pixels become a share of the screen, then an offset from the centre of the canvas. A
    // pointer at a quarter of the width gives 0.25 - 0.5 = -0.25, a quarter of the canvas left of
    // centre.
    cursor.image->rectTransform->SetAnchoredPosition((Touch::PointerPosition() / Screen::Size() - 0.5f) * CANVAS_SIZE);

    const bool select = Controls::ActionButton_PressedGet(index, InputAction::menuSelect, true);
    if (cursorSmartVisibility_EnableState)
        UpdateSmartVisibility(cursor, index, select);
    // The wish can only hide. Setting it back to true does not bring the cursor back by itself;
    // smart visibility does that at the next motion or left click.
    cursor.visibleState = cursor.visibleState && cursor.cursordDesiredVisibility;
    const bool shown = IsCursorVisible(index);
    cursor.image->SetEnabled(shown);

    // On a pad, select counts as a click only if a stick steers the cursor. Otherwise it belongs
    // to menu navigation.
    const bool padClick =
        select && cursor.FollowsAStick() && Controls::GetPlayerByIndex(index)->lastInputKindUsed == InputKind::Joystick;
    // A hidden cursor cannot click, so hiding it during a held click also ends that click.
    const bool click = shown && (Controls::MouseButton_HoldGet(index, MouseElement::LeftButton) || padClick);
    cursor.cursorLeftClickStateOld = std::exchange(cursor.cursorLeftClickState, click);
}

// Adds the mouse and the enabled sticks, then scales the sum by the player's setting and, per
// axis, by the resolution. A setting of 0.5 gives a factor of 0.5 * 4 = 2.
Vec2 VirtualCursors::RelativeMotion(const Cursor& cursor, int index) const {
    Vec2 motion(Controls::MouseAxis_ValueGet(index, MouseElement::axisX),
                Controls::MouseAxis_ValueGet(index, MouseElement::axisY));
    if (cursor.joystickRightStickCanMoveCursor)
        motion += StickMotion(index, JoystickElement::RightStickX, JoystickElement::RightStickY);
    if (cursor.joystickLeftStickCanMoveCursor)
        motion += StickMotion(index, JoystickElement::LeftStickX, JoystickElement::LeftStickY);
    const float sensitivity = Data::settings().VirtualCursorSensitivityGet(index) * SENSITIVITY_MULT;
    return motion * sensitivity * GetMouseSpeedMultiplier_FromResolution();
}

void VirtualCursors::EaseScale(Cursor& cursor) const {
    // The image still has the state of the previous update here. A hidden cursor keeps its scale,
    // so one set to 0 starts growing only once it is shown. At 0.02 seconds a frame it covers 0.2
    // of the remaining distance: from 0 towards 1 it goes 0.2, then 0.36.
    if (cursor.image->IsEnabled())
        cursor.scale = Lerp(cursor.scale, cursor.scaleTarget, Clock::Delta() * kScaleEaseSpeed);
    const float size = GetResolutionMaxDiffMult() * cursor.scale;
    cursor.image->transform->SetLocalScale({size, size, 1});
}

// Motion or a left click shows the cursor and wins over menu navigation in the same frame. Select
// hides it only for a player who cannot point, since for others it may be a click on something.
// The events are raised on every frame the condition holds, not just when the state changes.
void VirtualCursors::UpdateSmartVisibility(Cursor& cursor, int index, bool select) const {
    const InputKind kind = Controls::GetPlayerByIndex(index)->lastInputKindUsed;
    const bool cannotPoint = kind == InputKind::Keyboard || (kind == InputKind::Joystick && !cursor.FollowsAStick());
    if (cursor.cursorHasMoved || Controls::MouseButton_PressedGet(index, MouseElement::LeftButton)) {
        cursor.visibleState = true;
        onSmartVisibilitySwitch_On.Raise();
    } else if (Controls::MenuDirectionalAny_PressedGet(index) || (select && cannotPoint)) {
        cursor.visibleState = false;
        onSmartVisibilitySwitch_Off.Raise();
    }
}

Vec2 VirtualCursors::GetMouseSpeedMultiplier_FromResolution() const {
    return Vec2(Screen::NativeWidth(), Screen::NativeHeight()) / referenceResolution;
}

// One factor for both axes keeps the cursor's shape. Axis ratios of 1.33 and 1 give 1.33.
float VirtualCursors::GetResolutionMaxDiffMult() const {
    const Vec2 multiplier = GetMouseSpeedMultiplier_FromResolution();
    return std::max(multiplier.x, multiplier.y);
}

// Zero without an instance, so the loops over all cursors do nothing and Find returns null.
int VirtualCursors::Count() {
    return instance ? static_cast<int>(instance->cursors.size()) : 0;
}

// The pointer leads into the instance's list, so use it within the call and do not store it.
VirtualCursors::Cursor* VirtualCursors::Find(Owner player) {
    return player.index >= 0 && player.index < Count() ? &instance->cursors[player.index] : nullptr;
}

// With considerPlayingState off, the cursor's own state is enough, even for a player who is not
// playing.
bool VirtualCursors::IsCursorVisible(Owner player, bool considerPlayingState) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->visibleState && (!considerPlayingState || Controls::PlayerIsPlaying(player.index));
}

// An empty name or a player who is not playing leaves the current animation as it is.
void VirtualCursors::CursorSet(Owner player, const std::string& spriteName) {
    if (const Cursor* cursor = Find(player); cursor && !spriteName.empty() && Controls::PlayerIsPlaying(player.index))
        cursor->animator->SetAnimationName(spriteName);
}

void VirtualCursors::CursorSetAll(const std::string& spriteName) {
    for (int index = 0; index < Count(); ++index)
        CursorSet(index, spriteName);
}

// Goes through CursorSet by name, so the same conditions apply and an inactive player's cursor is
// not reset.
void VirtualCursors::CursorSetDefault(Owner player) {
    if (const auto animation = CursorGetDeafault(player))
        CursorSet(player, animation->name);
}

void VirtualCursors::CursorSetDefaultAll() {
    for (int index = 0; index < Count(); ++index)
        CursorSetDefault(index);
}

std::string VirtualCursors::CursorNameGet(Owner player) {
    const auto animation = CursorGet(player);
    return animation ? animation->name : "";
}

std::shared_ptr<const FrameAnimation> VirtualCursors::CursorGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor ? cursor->animator->Animation() : nullptr;
}

std::shared_ptr<const FrameAnimation> VirtualCursors::CursorGetDeafault(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor ? cursor->animator->defaultAnimation : nullptr;
}

// Measured from the centre of the canvas. A missing cursor also gives zero, so the result alone
// cannot tell the two apart.
Vec2 VirtualCursors::CursorPositionGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor ? cursor->image->rectTransform->AnchoredPosition() : Vec2(0);
}

// Adding 0.5 moves the origin from the centre, so the centre reads (0.5, 0.5). The cursor is
// looked up first because a missing one would otherwise read as the centre.
Vec2 VirtualCursors::CursorPositionNormalizedGet(Owner player) {
    return Find(player) ? CursorPositionGet(player) / CANVAS_SIZE + 0.5f : Vec2(0);
}

Vec2 VirtualCursors::CursorPositionScreenGet(Owner player) {
    return CursorPositionNormalizedGet(player) * Screen::Size();
}

// The offset from the centre in units of the given resolution.
Vec2 VirtualCursors::CursorPositionCenteredGet_ReferenceResolution(Owner player, Vec2 resolution) {
    return CursorPositionNormalizedCenteredGet_ReferenceResolution(player, resolution) * resolution;
}

Vec2 VirtualCursors::CursorPositionCenteredGet_ReferenceResolution(const PlayerExt* player, float resolutionX,
                                                                   float resolutionY) {
    return CursorPositionCenteredGet_ReferenceResolution(player, Vec2(resolutionX, resolutionY));
}

// Corrects for a resolution whose shape differs from the canvas, changing one axis at most. On a
// 16:9 canvas, 21:9 gives a widening of 1.3125, so y 0.4 becomes 0.525 and x stays. 4:3 gives
// 0.75, so x is divided by 0.75 and y stays. Both parts of the resolution must be above zero.
Vec2 VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(Owner player, Vec2 resolution) {
    const Vec2 centered = CursorPositionGet(player) / CANVAS_SIZE;
    const float widening = (resolution.x / resolution.y) / (CANVAS_SIZE.x / CANVAS_SIZE.y);
    return {centered.x / std::min(widening, 1.0f), centered.y * std::max(widening, 1.0f)};
}

void VirtualCursors::CursorPositionNormalizedSet(Owner player, Vec2 normalizedPosition, bool scaleZero) {
    CursorPositionScreenSet(player, normalizedPosition * Screen::Size(), scaleZero);
}

// The position holds until the next Update, which puts the cursor on the pointer again. With
// scaleZero the cursor then grows back towards its target scale while it is shown.
void VirtualCursors::CursorPositionScreenSet(Owner player, Vec2 screenPosition, bool scaleZero) {
    Cursor* cursor = Find(player);
    if (!cursor)
        return;
    cursor->image->rectTransform->SetAnchoredPosition(screenPosition * (CANVAS_SIZE / Screen::Size()));
    if (scaleZero) {
        cursor->scale = 0;
        cursor->image->transform->SetLocalScale({0, 0, 1}); // Or it would be drawn for a frame away from the pointer.
    }
}

// Compares the last two updates, so it is true for a single update per click.
bool VirtualCursors::CursorClick_PressedGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->cursorLeftClickState && !cursor->cursorLeftClickStateOld;
}

// Also true when the cursor was hidden in the middle of a click.
bool VirtualCursors::CursorClick_ReleasedGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && !cursor->cursorLeftClickState && cursor->cursorLeftClickStateOld;
}

bool VirtualCursors::CursorClick_HoldGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->cursorLeftClickState;
}

bool VirtualCursors::CursorHasMoved(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->cursorHasMoved;
}

bool VirtualCursors::CursorHasMovedOld(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->cursorHasMovedOld;
}

// The wish as it was set, not whether the cursor shows. IsCursorVisible answers that.
bool VirtualCursors::CursorDesiredVisibilityGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->cursordDesiredVisibility;
}

bool VirtualCursors::JoystickCursor_RightStickEnabledGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->joystickRightStickCanMoveCursor;
}

bool VirtualCursors::JoystickCursor_LeftStickEnabledGet(Owner player) {
    const Cursor* cursor = Find(player);
    return cursor && cursor->joystickLeftStickCanMoveCursor;
}

// Takes effect when the next Update combines it with the visible state.
void VirtualCursors::CursorDesiredVisibilitySet(Owner player, bool value) {
    if (Cursor* cursor = Find(player))
        cursor->cursordDesiredVisibility = value;
}

// Makes the right stick's push count as cursor motion, which can in turn show the cursor.
void VirtualCursors::JoystickCursor_RightStickEnabledSet(Owner player, bool canMove) {
    if (Cursor* cursor = Find(player))
        cursor->joystickRightStickCanMoveCursor = canMove;
}

void VirtualCursors::JoystickCursor_LeftStickEnabledSet(Owner player, bool canMove) {
    if (Cursor* cursor = Find(player))
        cursor->joystickLeftStickCanMoveCursor = canMove;
}

// Sets the current scale at once. Easing then pulls it towards the target, so a lasting size needs
// CursorTargetScale_Set too.
void VirtualCursors::CursorScale_Set(Owner player, float value) {
    if (Cursor* cursor = Find(player))
        cursor->scale = value;
}

// The cursor reaches this gradually, and only while its image is enabled.
void VirtualCursors::CursorTargetScale_Set(Owner player, float value) {
    if (Cursor* cursor = Find(player))
        cursor->scaleTarget = value;
}

void VirtualCursors::CursorScale_SetAll(float value) {
    for (int index = 0; index < Count(); ++index)
        CursorScale_Set(index, value);
}

void VirtualCursors::CursorTargetScale_SetAll(float value) {
    for (int index = 0; index < Count(); ++index)
        CursorTargetScale_Set(index, value);
}

} // namespace Brivo
