/*
 * Turns the events of a frame into the input state that the query functions read. Update first
 * ages that state with BeginFrame, then polls the source and hands each event to the Apply
 * overload for its type. Mouse events can be rerouted as finger events, and losing the focus lets
 * everything go. Requests for capture, cursor and rumble travel the other way, to the attached
 * source. It all meets in one shared State, which Attach replaces.
 */
#include "engine/devices/Devices.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The id of the finger that the mouse plays. Its events take the same path as those of other
// fingers.
constexpr int kMouseFingerId = -1;

struct KeyboardState {
    ButtonSet<Key> bySymbol;
    ButtonSet<Key> byPosition;
    std::string typed;
};

struct MouseState {
    ButtonSet<MouseButton> buttons;
    Vec2 position{};
    Vec2 motion{}, previousMotion{};
    Vec2 wheel{}, previousWheel{};
    // What the game asked for. It outlives a loss of focus, while captured holds what ApplyCapture
    // last settled on.
    bool captureWanted = false;
    bool captured = false;
    bool systemCursorShown = true;
};

struct State {
    InputSource* source = nullptr;
    std::vector<InputEvent> events;
    KeyboardState keyboard;
    MouseState mouse;
    std::vector<Finger> fingers;
    std::vector<Gamepad> gamepads;
    bool mouseIsFinger = false;
    // Button events carry no position, so the last one from a move is kept for them.
    Vec2 mouseFingerPosition{};
    bool touched = false;
    bool focused = true;
    bool quitRequested = false;
};

State state;

Gamepad* FindGamepad(int id) {
    const auto found = std::ranges::find(state.gamepads, id, &Gamepad::id);
    return found == state.gamepads.end() ? nullptr : &*found;
}

Finger* FindTouchingFinger(int id) {
    // A lifted finger stays listed until the next frame. Skipping it lets a new touch with the
    // same id start a finger of its own.
    const auto found = std::ranges::find_if(state.fingers, [id](const Finger& f) { return f.id == id && !f.wentUp; });
    return found == state.fingers.end() ? nullptr : &*found;
}

void ApplyCapture() {
    MouseState& mouse = state.mouse;
    const bool captured = mouse.captureWanted && state.focused && !state.mouseIsFinger;
    // The source hears only of changes, so this may be called whenever one of the three conditions
    // might have changed.
    if (captured == mouse.captured)
        return;
    mouse.captured = captured;
    if (state.source)
        state.source->CaptureMouse(captured);
}

void BeginFrame() {
    state.keyboard.bySymbol.BeginFrame();
    state.keyboard.byPosition.BeginFrame();
    state.keyboard.typed.clear();

    MouseState& mouse = state.mouse;
    mouse.buttons.BeginFrame();
    // The exchange hands the old sum to previousMotion and starts the new frame's sum at zero in
    // one step.
    mouse.previousMotion = std::exchange(mouse.motion, Vec2(0));
    mouse.previousWheel = std::exchange(mouse.wheel, Vec2(0));

    // These were shown as lifted for one frame, which is over now.
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.wentUp; });
    for (Finger& finger : state.fingers) {
        finger.wentDown = false;
        finger.motion = Vec2(0);
    }

    for (Gamepad& pad : state.gamepads) {
        pad.buttons.BeginFrame();
        // The axes themselves carry over: a stick keeps its value until an event changes it.
        pad.previousAxes = pad.axes;
    }
}

void Apply(const KeyEvent& event) {
    KeyboardState& keyboard = state.keyboard;
    if (event.symbol != Key::None)
        keyboard.bySymbol.Set(event.symbol, event.down);
    if (event.position != Key::None)
        keyboard.byPosition.Set(event.position, event.down);
    if (!event.down)
        return;
    // This runs for each down event, even one that Set ignored because the key was already held. A
    // Backspace sent down three times without a release thus types three '\b' but goes down once.
    if (event.symbol == Key::Backspace)
        keyboard.typed += '\b';
    else if (event.symbol == Key::Return || event.symbol == Key::Keypad_Enter)
        keyboard.typed += '\n';
    else if (event.symbol == Key::Delete)
        keyboard.typed += '\x7f';
}

void Apply(const TextEvent& event) {
    state.keyboard.typed += event.text;
}

void Apply(const FingerEvent& event) {
    Finger* finger = FindTouchingFinger(event.id);
    // Whatever its phase, an event for a touching finger moves it. From x = 10, a move to 14 and a
    // lift at 15 in one frame add up to a motion of 5. For an unknown finger only Down counts; a
    // stray move or lift is dropped.
    if (finger) {
        finger->motion += event.position - finger->position;
        finger->position = event.position;
        finger->wentUp = event.phase == FingerPhase::Up;
    } else if (event.phase == FingerPhase::Down) {
        state.fingers.push_back(
            {.id = event.id, .position = event.position, .startPosition = event.position, .wentDown = true});
        state.touched = true;
    }
}

void Apply(const MouseMoveEvent& event) {
    // The position is remembered even with no button down, so that a later press lands in the
    // right place. The finger event has no effect until then.
    if (state.mouseIsFinger) {
        state.mouseFingerPosition = event.position;
        Apply(FingerEvent{kMouseFingerId, FingerPhase::Moved, event.position});
        return;
    }
    MouseState& mouse = state.mouse;
    // A captured mouse adds motion but leaves the position alone. A warp does the opposite: it can
    // set the position but adds no motion.
    if (!mouse.captured)
        mouse.position = event.position;
    if (!event.warped)
        mouse.motion += event.motion;
}

void Apply(const MouseButtonEvent& event) {
    // While the mouse stands in for a finger, buttons other than the left one do nothing.
    if (!state.mouseIsFinger)
        state.mouse.buttons.Set(event.button, event.down);
    else if (event.button == MouseButton::Left)
        Apply(FingerEvent{kMouseFingerId, event.down ? FingerPhase::Down : FingerPhase::Up, state.mouseFingerPosition});
}

void Apply(const WheelEvent& event) {
    state.mouse.wheel += event.notches;
}

void Apply(const GamepadPlugEvent& event) {
    // Adding or erasing can move the pads in memory, which is why pointers and spans handed out
    // are good for one frame only. A second plug event for a known id changes nothing, so its held
    // buttons survive.
    if (!event.connected)
        std::erase_if(state.gamepads, [&](const Gamepad& pad) { return pad.id == event.id; });
    else if (!FindGamepad(event.id))
        state.gamepads.push_back({.id = event.id});
}

void Apply(const GamepadButtonEvent& event) {
    if (Gamepad* pad = FindGamepad(event.id))
        pad->buttons.Set(event.button, event.down);
}

void Apply(const GamepadAxisEvent& event) {
    if (Gamepad* pad = FindGamepad(event.id))
        pad->axes.at(static_cast<std::size_t>(event.axis)) = event.value;
}

// Releases that happen while another window has the focus are never reported, so everything is let go now.
void ReleaseEverything() {
    state.keyboard.bySymbol.ReleaseAll();
    state.keyboard.byPosition.ReleaseAll();
    state.mouse.buttons.ReleaseAll();
    for (Finger& finger : state.fingers)
        finger.wentUp = true;
    for (Gamepad& pad : state.gamepads) {
        pad.buttons.ReleaseAll();
        // The previous axes are left alone, so a comparison with them still shows the stick
        // returning to rest.
        pad.axes = {};
    }
}

void Apply(const FocusEvent& event) {
    // Must be set before ApplyCapture reads it. Losing the focus gives up the capture, and
    // regaining it takes the mouse again if the game still wants it.
    state.focused = event.focused;
    if (!event.focused)
        ReleaseEverything();
    ApplyCapture();
}

void Apply(const QuitEvent&) {
    // Stays set through later frames; only Attach clears it.
    state.quitRequested = true;
}

} // namespace

void Devices::Attach(InputSource* source, bool mouseIsFinger) {
    // Starts afresh, forgetting pads and any quit request. A pad is known again once the new
    // source reports it as plugged in.
    state = State{};
    state.source = source;
    state.mouseIsFinger = mouseIsFinger;
}

void Devices::Update() {
    BeginFrame();
    if (!state.source)
        return;
    // Poll appends, so last frame's events must go first or they would be applied twice.
    state.events.clear();
    state.source->Poll(state.events);
    for (const InputEvent& event : state.events)
        std::visit([](const auto& happening) { Apply(happening); }, event);
}

bool Devices::QuitRequested() {
    return state.quitRequested;
}

bool Keyboard::IsHeld(Key key) {
    return state.keyboard.bySymbol.IsHeld(key);
}

bool Keyboard::WentDown(Key key) {
    return state.keyboard.bySymbol.WentDown(key);
}

bool Keyboard::WentUp(Key key) {
    return state.keyboard.bySymbol.WentUp(key);
}

bool Keyboard::AnyWentDown() {
    return state.keyboard.bySymbol.AnyWentDown();
}

bool Keyboard::IsHeldAt(Key position) {
    return state.keyboard.byPosition.IsHeld(position);
}

const std::string& Keyboard::TypedText() {
    return state.keyboard.typed;
}

bool Mouse::IsHeld(MouseButton button) {
    return state.mouse.buttons.IsHeld(button);
}

bool Mouse::WentDown(MouseButton button) {
    return state.mouse.buttons.WentDown(button);
}

bool Mouse::WentUp(MouseButton button) {
    return state.mouse.buttons.WentUp(button);
}

bool Mouse::WasHeld(MouseButton button) {
    return state.mouse.buttons.WasHeld(button);
}

bool Mouse::AnyWentDown() {
    return state.mouse.buttons.AnyWentDown();
}

Vec2 Mouse::Position() {
    return state.mouse.position;
}

Vec2 Mouse::Motion() {
    return state.mouse.motion;
}

Vec2 Mouse::PreviousMotion() {
    return state.mouse.previousMotion;
}

Vec2 Mouse::Wheel() {
    return state.mouse.wheel;
}

Vec2 Mouse::PreviousWheel() {
    return state.mouse.previousWheel;
}

void Mouse::SetCaptured(bool captured) {
    // The wish is stored even when it cannot be granted yet, so that a later focus event can act
    // on it.
    state.mouse.captureWanted = captured;
    ApplyCapture();
}

bool Mouse::IsCaptured() {
    return state.mouse.captured;
}

void Mouse::SetSystemCursorShown(bool shown) {
    // A mouse that stands in for a finger reports no hovering, so only the desktop's arrow shows where it is.
    if (state.mouseIsFinger || std::exchange(state.mouse.systemCursorShown, shown) == shown)
        return;
    if (state.source)
        state.source->ShowSystemCursor(shown);
}

std::span<const Finger> Touchscreen::Fingers() {
    return state.fingers;
}

bool Touchscreen::InUse() {
    return state.touched || state.mouseIsFinger;
}

std::span<const Gamepad> Gamepads::All() {
    return state.gamepads;
}

const Gamepad* Gamepads::Find(int id) {
    return FindGamepad(id);
}

void Gamepads::Rumble(int id, float left, float right) {
    // Clamping keeps the source's promise of levels from 0 to 1: a request for 1.5 runs the motor
    // at 1. An unknown pad is ignored.
    if (state.source && FindGamepad(id))
        state.source->Rumble(id, std::clamp(left, 0.0f, 1.0f), std::clamp(right, 0.0f, 1.0f), kRumbleSeconds);
}

void Gamepads::StopRumble(int id) {
    Rumble(id, 0, 0);
}

} // namespace engine
