#pragma once

#include "framework/Prelude.h"
#include "input/PlayerExt.h"

namespace engine {
class Image;
}

namespace Brivo {

class FrameAnimator;
struct FrameAnimation;

/// The cursor that the game draws and that everything on screen is pointed at with. It is put on the system pointer in
/// every frame, so the setters only last until then. Without an instance, or for a player that has no cursor, every
/// operation does nothing and answers false, zero or nothing.
class VirtualCursors : public Component {
public:
    /// A player, by index or by pointer.
    struct Owner {
        Owner(int playerIndex) : index(playerIndex) {}
        Owner(const PlayerExt* player);

        int index;
    };

    /// The canvas that positions are measured on, from its centre.
    static constexpr Vec2 CANVAS_SIZE{960, 540};

    static inline Ref<VirtualCursors> instance;

    /// False hides the cursor. True only lets it show, which it does once the pointer is moved or pressed.
    static void CursorDesiredVisibilitySet(Owner player, bool value);
    static bool CursorDesiredVisibilityGet(Owner player);
    /// Whether pointer and key activity show and hide the cursor.
    static void CursorSmartVisibility_EnableSet(bool enable) { cursorSmartVisibility_EnableState = enable; }
    static bool CursorSmartVisibility_EnableGet() { return cursorSmartVisibility_EnableState; }
    static bool IsCursorVisible(Owner player, bool considerPlayingState = true);

    static void CursorScale_Set(Owner player, float value);
    static void CursorScale_SetAll(float value);
    static void CursorTargetScale_Set(Owner player, float value);
    static void CursorTargetScale_SetAll(float value);

    /// Switches to the cursor animation of that name.
    static void CursorSet(Owner player, const std::string& spriteName);
    static void CursorSetAll(const std::string& spriteName);
    static void CursorSetDefault(Owner player);
    static void CursorSetDefaultAll();
    static std::string CursorNameGet(Owner player);
    static std::shared_ptr<const FrameAnimation> CursorGet(Owner player);
    static std::shared_ptr<const FrameAnimation> CursorGetDeafault(Owner player);

    /// In canvas units from the centre.
    static Vec2 CursorPositionGet(Owner player);
    /// From (0, 0) at the lower left to (1, 1).
    static Vec2 CursorPositionNormalizedGet(Owner player);
    /// In screen pixels from the lower left.
    static Vec2 CursorPositionScreenGet(Owner player);
    /// From the centre, in the units of another resolution.
    static Vec2 CursorPositionCenteredGet_ReferenceResolution(Owner player, Vec2 resolution);
    static Vec2 CursorPositionCenteredGet_ReferenceResolution(const PlayerExt* player, float resolutionX,
                                                              float resolutionY);
    /// The same as a fraction of that resolution: from -0.5 to 0.5.
    static Vec2 CursorPositionNormalizedCenteredGet_ReferenceResolution(Owner player, Vec2 resolution);
    /// Takes a fraction of the screen from its centre. With `scaleZero` the cursor grows back from nothing.
    static void CursorPositionNormalizedSet(Owner player, Vec2 normalizedPosition, bool scaleZero);
    /// Takes screen pixels from the centre.
    static void CursorPositionScreenSet(Owner player, Vec2 screenPosition, bool scaleZero);

    static void JoystickCursor_RightStickEnabledSet(Owner player, bool canMove);
    static bool JoystickCursor_RightStickEnabledGet(Owner player);
    static void JoystickCursor_LeftStickEnabledSet(Owner player, bool canMove);
    static bool JoystickCursor_LeftStickEnabledGet(Owner player);

    static bool CursorClick_PressedGet(Owner player);
    static bool CursorClick_ReleasedGet(Owner player);
    static bool CursorClick_HoldGet(Owner player);
    /// Whether the mouse or a stick moved it in this frame, and in the one before.
    static bool CursorHasMoved(Owner player);
    static bool CursorHasMovedOld(Owner player);

    /// The monitor's resolution over `referenceResolution`.
    Vec2 GetMouseSpeedMultiplier_FromResolution() const;
    float GetResolutionMaxDiffMult() const;

    /// The monitor on which the cursor's speed and size are 1.
    Vec2 referenceResolution{1920, 1080};
    /// Makes a cursor's image, with a frame animator on it, under the given object.
    std::function<Image*(GameObject* parent)> cursorImageTemplate;
    Event<> onSmartVisibilitySwitch_On;
    Event<> onSmartVisibilitySwitch_Off;

protected:
    void Awake() override;
    void Update() override;
    /// Straight after the input layer, so that a tap is tested where it landed and not where the last one did.
    int ExecutionOrder() const override;

private:
    static constexpr bool SMART_VISIBILITY_INITIAL_FEATURE_STATE = true;
    static constexpr bool JOYSTICK_CURSOR_RIGHT_STICK_DEFAULT = false;
    static constexpr bool JOYSTICK_CURSOR_LEFT_STICK_DEFAULT = false;

    struct Cursor {
        Ref<Image> image;
        Ref<FrameAnimator> animator;
        bool visibleState = false;
        bool cursordDesiredVisibility = false;
        bool cursorLeftClickState = false;
        bool cursorLeftClickStateOld = false;
        bool cursorHasMoved = false;
        bool cursorHasMovedOld = false;
        bool joystickRightStickCanMoveCursor = JOYSTICK_CURSOR_RIGHT_STICK_DEFAULT;
        bool joystickLeftStickCanMoveCursor = JOYSTICK_CURSOR_LEFT_STICK_DEFAULT;
        float scale = 1;
        float scaleTarget = 1;

        bool FollowsAStick() const { return joystickRightStickCanMoveCursor || joystickLeftStickCanMoveCursor; }
    };

    static Cursor* Find(Owner player);
    static int Count();

    void UpdateCursor(Cursor& cursor, int index);
    Vec2 RelativeMotion(const Cursor& cursor, int index) const;
    void EaseScale(Cursor& cursor) const;
    void UpdateSmartVisibility(Cursor& cursor, int index, bool select) const;

    static inline bool cursorSmartVisibility_EnableState = SMART_VISIBILITY_INITIAL_FEATURE_STATE;

    std::vector<Cursor> cursors; ///< By player index.
};

} // namespace Brivo
