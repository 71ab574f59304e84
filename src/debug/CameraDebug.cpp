/*
 * Steers the camera by hand or plays it along timed lists of positions and angles. On each frame
 * Update reads the mode keys, then the speed keys, and then runs the branch of the mode that
 * results, so a switch takes effect in the same frame. SetMode prepares what the branches go on
 * from: cleared playheads for a track, or the game camera's pose for free flight. A track that is
 * finished or too short hands over to free flight through SetMode as well.
 */
#include "debug/CameraDebug.h"

#include "framework/CameraGame.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"

namespace {

constexpr int kPlayer = CameraDebug::PLAYER_INDEX;
// Limits of the speed multiplier. The lower one is above zero, so a track keeps moving forward.
constexpr float kSlowest = 0.1f, kFastest = 5;
constexpr float kBoost = 2;

/// The keys and the pad's button that mean the same.
struct Shortcut {
    bool IsPressed() const {
        return std::ranges::any_of(keys, [](Key key) { return Controls::KeyboardButton_PressedGet(kPlayer, key); }) ||
               Controls::JoystickButton_PressedGet(kPlayer, button);
    }
    bool IsHeld() const {
        return std::ranges::any_of(keys, [](Key key) { return Controls::KeyboardButton_HoldGet(kPlayer, key); }) ||
               Controls::JoystickButton_HoldGet(kPlayer, button);
    }

    std::vector<Key> keys;
    JoystickElement button;
};

// The rows are tried in order, and if several fire in one frame the last one wins. No row leads to
// `disabled`.
const std::pair<CameraDebug::Mode, Shortcut> kModeShortcuts[] = {
    {CameraDebug::Mode::track0, {{Key::F1, Key::One}, JoystickElement::DPadRight}},
    {CameraDebug::Mode::track1, {{Key::F2, Key::Two}, JoystickElement::DPadDown}},
    {CameraDebug::Mode::track2, {{Key::F3, Key::Three}, JoystickElement::DPadLeft}},
    {CameraDebug::Mode::track3, {{Key::F4, Key::Four}, JoystickElement::DPadUp}},
    {CameraDebug::Mode::free, {{Key::F10, Key::Zero}, JoystickElement::Select}},
};
const Shortcut kFaster{{Key::Plus, Key::Keypad_Plus}, JoystickElement::RightShoulder};
const Shortcut kSlower{{Key::Minus, Key::Keypad_Minus}, JoystickElement::LeftShoulder};
const Shortcut kNormalSpeed{{Key::Equals, Key::Keypad_Equals}, JoystickElement::RightStickButton};
const Shortcut kRise{{Key::E}, JoystickElement::RightTrigger};
const Shortcut kSink{{Key::Q}, JoystickElement::LeftTrigger};
const Shortcut kHurry{{Key::LeftShift}, JoystickElement::LeftStickButton};

float Axis(InputAction plus, InputAction minus) {
    return Controls::ActionAxisPair_GetValue(kPlayer, plus, minus);
}

/// The same angles, each the short way round from its counterpart in `reference`.
Vec3 AnglesNear(Vec3 reference, Vec3 angles) {
    // With a reference of 350 and an angle of 10 the difference is 20, which gives 370, so a blend
    // turns 20 degrees on and not 340 back.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = reference[axis] + DeltaAngle(reference[axis], angles[axis]);
    return angles;
}

/// The entry at an index and the next, which past the end is the last again.
std::pair<Vec3, Vec3> Segment(const std::vector<Vec4>& entries, size_t index) {
    // Narrowing to Vec3 drops the seconds in `w`. The list must not be empty.
    return {entries[index], entries[std::min(index + 1, entries.size() - 1)]};
}

} // namespace

void CameraDebug::SetMode(Mode mode) {
    if (!PlatformMaster::initialized)
        return;
    if (!instance)
        return Log::Error("CameraDebug.SetMode() - instance is null");

    // Done whatever the new mode is, so choosing a running track again starts it over.
    instance->ResetTrack();
    if (mode == Mode::free) {
        const Transform* eye = CameraGame::list.front()->transform;
        instance->freePosition = eye->Position();
        instance->freeRotation = eye->Euler();
    } else if (mode != Mode::disabled) {
        // An empty list is reported by the track's first frame.
        const Track& track = instance->TrackOf(mode);
        if (!track.positionsAndTime.empty())
            instance->transform->SetPosition(track.positionsAndTime.front());
        if (!track.rotationsAndTime.empty())
            instance->transform->SetEuler(track.rotationsAndTime.front());
    }
    instance->mode = mode;
}

void CameraDebug::Update() {
    if (!PlatformMaster::initialized || mode == Mode::disabled)
        return;
    ReadModeKeys();
    ReadSpeedKeys();
    if (mode == Mode::free)
        UpdateFree();
    else
        UpdateTrack();
}

void CameraDebug::ReadModeKeys() {
    for (const auto& [wanted, shortcut] : kModeShortcuts)
        if (shortcut.IsPressed())
            SetMode(wanted);
}

void CameraDebug::ReadSpeedKeys() {
    const float change = SPEED_MULTIPLIER_VARIATION_SPEED * Tick::Time();
    if (kFaster.IsHeld())
        speedMultiplier += change;
    if (kSlower.IsHeld())
        speedMultiplier -= change;
    // Read after the other two, so it wins when held together with them.
    if (kNormalSpeed.IsHeld())
        speedMultiplier = 1;
    speedMultiplier = std::clamp(speedMultiplier, kSlowest, kFastest);
}

void CameraDebug::UpdateFree() {
    const float step = speedMultiplier * Tick::Time();
    const float turnSpeed =
        Controls::PlayerIsUsingJoystick(kPlayer) ? GAMEPAD_CAMERA_MULTIPLIER : MOUSE_CAMERA_MULTIPLIER;
    freeRotation.x -= Axis(InputAction::cameraUp, InputAction::cameraDown) * turnSpeed * step;
    freeRotation.y += Axis(InputAction::cameraRight, InputAction::cameraLeft) * turnSpeed * step;
    freePosition += FlightDirection() * freeMovementSpeed * step * (kHurry.IsHeld() ? kBoost : 1);

    // Brings the angles within half a turn of what the transform reports, so they do not pile up
    // over many turns.
    freeRotation = AnglesNear(transform->Euler(), freeRotation);
    transform->SetEuler(freeRotation);
    transform->SetPosition(freePosition);
}

/// Flying ahead or back follows the pitch, while strafing stays level.
Vec3 CameraDebug::FlightDirection() const {
    const Vec2 move(Axis(InputAction::moveRight, InputAction::moveLeft),
                    Axis(InputAction::moveUp, InputAction::moveDown));
    // This is 1, 0 or -1. Both keys together cancel out, and the second term below drops away.
    const auto rise = static_cast<float>(kRise.IsHeld() - kSink.IsHeld());
    // Signed, because a share of 350 degrees is not the same share of -10.
    const float pitch = DeltaAngle(0, freeRotation.x);
    // The pitch is weighted by move.y, so a pure strafe gets none of it and flying back gets it
    // reversed. The length of `move` then scales the speed by how far the stick is pushed.
    const float heading = freeRotation.y + Util::AxisToAngle2D(move.x, -move.y);
    return Util::AngleToAxis3D(heading, -pitch * move.y) * glm::length(move) +
           Util::AngleToAxis3D(freeRotation.y - 90 * rise, pitch + 90 * rise) * std::abs(rise);
}

void CameraDebug::UpdateTrack() {
    const Track& track = TrackOf(mode);
    // Advance and Segment subtract one from a list's size, so an empty list must be stopped here.
    // A single entry leaves nothing to blend towards.
    if (const size_t fewest = std::min(track.positionsAndTime.size(), track.rotationsAndTime.size()); fewest < 2) {
        if (fewest == 0)
            Log::Error("CameraDebug.UpdateTrack() - no positions or no rotations for mode: {}", mode);
        else
            Log::Error("CameraDebug.UpdateTrack() - just 1 position or rotation for mode: {}", mode);
        return SetMode(Mode::free);
    }

    // Each list is drawn on the segment that its playhead has reached, so the camera never steps back to the start
    // of a segment it has just left, and it ends on the track's last entry.
    const float seconds = Tick::Time() * speedMultiplier;
    const bool moving = positions.Advance(track.positionsAndTime, seconds);
    const auto [from, to] = Segment(track.positionsAndTime, positions.trackIndex);
    transform->SetPosition(Lerp(from, to, positions.trackTimer));

    // Both lists advance before the test at the end, so a finished one rests on its last entry
    // while the longer one plays on. With the calls inside that condition, the second could be
    // skipped.
    const bool turning = rotations.Advance(track.rotationsAndTime, seconds);
    const auto [fromAngles, toAngles] = Segment(track.rotationsAndTime, rotations.trackIndex);
    transform->SetEuler(Lerp(fromAngles, AnglesNear(fromAngles, toAngles), rotations.trackTimer));

    if (!moving && !turning)
        SetMode(Mode::free);
}

bool CameraDebug::Playhead::Advance(const std::vector<Vec4>& entries, float seconds) {
    const size_t last = entries.size() - 1;
    if (trackIndex >= last)
        return false;
    // The time belongs to the entry being approached, so the first entry's `w` is not used.
    trackTimer += seconds / entries[trackIndex + 1].w;
    // The excess carries over as a fraction: at 0.9, with 0.4 seconds added on a 2 second segment,
    // the timer reaches 1.1 and goes on at 0.1 of the next. One call passes one entry at most.
    if (trackTimer >= 1) {
        trackTimer -= 1;
        ++trackIndex;
    }
    return trackIndex < last;
}
