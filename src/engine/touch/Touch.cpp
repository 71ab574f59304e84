/*
 * Merges touchscreen, mouse, keyboard and gamepads into named buttons, axes and one primary
 * pointer. Update first offers new contacts to the controls, then refreshes the pointer, then lets
 * the controls follow their fingers and collects the held buttons and the usable stick and pad.
 * The outcome lies in one shared state, which the query functions read. Keys, the right mouse
 * button and gamepads are asked at the moment of the query instead.
 */
#include "engine/touch/Touch.h"

#include "engine/touch/TouchControls.h"

#include <climits>

namespace engine::Touch {
namespace {

/// The frames from a finger's landing to its press: one for the cursor to follow it, one for hovering to notice.
constexpr int kFingerPressDelay = 2;
// Must never equal a real finger's id, since controls recognize their contact by id alone.
constexpr int kMouseId = INT_MIN;

// Walking means that state.stick is set, whether or not the stick is being moved.
enum class Taps { Never, UnlessWalking, Always };

/// What feeds a named button besides its control on the screen.
struct Binding {
    std::string_view name;
    Key key = Key::None;
    bool rightClick = false;
    /// When a finger's press of the primary pointer counts. Unless never, a left click always does.
    Taps taps = Taps::Never;
};

// A name that is not listed is fed by buttons on the screen only. Esc stands twice, so one press
// answers to both names.
constexpr Binding kBindings[] = {
    {.name = "ClickBtn", .taps = Taps::UnlessWalking},
    {.name = "SettingsBtn", .key = Key::Esc},
    {.name = "BackBtn", .key = Key::Esc, .rightClick = true},
    {.name = "StartBtn", .key = Key::Return, .taps = Taps::Always},
    {.name = "ResetLookBtn", .key = Key::R},
};

struct Press {
    bool down = false;
    bool held = false;

    void Include(bool wentDown, bool isHeld) {
        // A press counts as held even if it ended within the same frame. PointerUp relies on this
        // to report the release one frame later.
        down |= wentDown;
        held |= wentDown || isHeld;
    }
};

struct State {
    Vec2 pointerPosition{0};
    // Empty until the first update, which therefore always adopts the mouse's position.
    std::optional<Vec2> lastMousePosition;
    std::optional<int> pointerFinger;
    /// Frames since the pointer's finger landed.
    int fingerAge = kFingerPressDelay + 1;
    bool mouseTaken = false;
    Press click;
    Press tap;
    bool pointerWasHeld = false;

    Ref<TouchStick> stick;
    Ref<TouchPad> pad;
    std::vector<Ref<TouchButton>> pressedButtons;
} state;

/// The fingers, and the left mouse button in the guise of one.
std::vector<Finger> Contacts() {
    const auto fingers = Touchscreen::Fingers();
    std::vector<Finger> contacts(fingers.begin(), fingers.end());
    constexpr MouseButton left = MouseButton::Left;
    // The frame of the release is included, because a Button needs to see the contact go up in
    // order to click.
    if (Mouse::IsHeld(left) || Mouse::WentUp(left))
        contacts.push_back({kMouseId, Mouse::Position(), Mouse::Position(), Mouse::Motion(), Mouse::WentDown(left),
                            !Mouse::IsHeld(left)});
    return contacts;
}

/// Offers a new contact to the controls, and answers whether one keeps it from the primary pointer.
bool IsKeptByControl(const Finger& contact) {
    const auto& controls = Registry<TouchControl>::All();
    // The first control to take the contact ends the search, even if it shares it: a TouchPad
    // follows a finger that remains the primary pointer.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control)
        if ((contact.id != kMouseId || (*control)->TakesMouse()) && (*control)->TryTake(contact))
            return !(*control)->SharesFinger();
    return false;
}

void Land(const Finger& contact) {
    const bool kept = IsKeptByControl(contact);
    if (contact.id == kMouseId) {
        // Decided anew at each press and kept until the next, so a click that began on a Button
        // never reaches the primary pointer.
        state.mouseTaken = kept;
    } else if (!kept) {
        // A newer finger replaces the former one even while that is still down.
        state.pointerFinger = contact.id;
        state.fingerAge = 0;
    }
}

void UpdatePointer() {
    // Has to come before click and tap are cleared, since PointerHeld reads them.
    state.pointerWasHeld = PointerHeld();
    state.click = {};
    if (!state.mouseTaken)
        state.click.Include(Mouse::WentDown(MouseButton::Left), Mouse::IsHeld(MouseButton::Left));
    // A resting mouse leaves the pointer where the last finger put it. The exchange stands first
    // so that it runs in every frame.
    if (std::exchange(state.lastMousePosition, Mouse::Position()) != Mouse::Position() || state.click.down)
        state.pointerPosition = Mouse::Position();

    // Runs after the mouse, so the finger wins when both move in one frame.
    for (const Finger& finger : Touchscreen::Fingers()) {
        if (finger.id != state.pointerFinger)
            continue;
        state.pointerPosition = finger.position;
        if (finger.wentUp)
            state.pointerFinger.reset();
    }
    state.tap = {};
    // The age is 0 in the frame of landing, then 1, then 2, when the press is reported. A finger
    // that has lifted by then still gives its press, held for that one frame. Afterwards the age
    // rests at 3, so the press does not repeat.
    state.tap.Include(state.fingerAge == kFingerPressDelay, state.pointerFinger && state.fingerAge > kFingerPressDelay);
    state.fingerAge = std::min(state.fingerAge, kFingerPressDelay) + 1;
}

void UpdateControls(std::span<const Finger> contacts) {
    state.stick = nullptr;
    state.pad = nullptr;
    state.pressedButtons.clear();
    // A copy, since a button's handlers may enable and disable controls.
    for (TouchControl* control : std::vector(Registry<TouchControl>::All())) {
        // Comes before the tests below, as it is what updates whether a button is held. Of several
        // usable sticks or pads, the last in the registry is kept.
        control->Follow(contacts);
        if (auto* button = dynamic_cast<TouchButton*>(control); button && button->IsHeld())
            state.pressedButtons.emplace_back(button);
        else if (auto* stick = dynamic_cast<TouchStick*>(control); stick && stick->IsUsable())
            state.stick = stick;
        else if (auto* pad = dynamic_cast<TouchPad*>(control); pad && pad->IsUsable())
            state.pad = pad;
    }
}

Press Read(std::string_view name) {
    Press press;
    for (const TouchButton* button : state.pressedButtons)
        if (button && button->name == name)
            press.Include(button->WentDown(), true);

    const Binding* binding = std::ranges::find(kBindings, name, &Binding::name);
    if (binding == std::end(kBindings))
        return press;
    if (binding->key != Key::None)
        press.Include(Keyboard::WentDown(binding->key), Keyboard::IsHeld(binding->key));
    if (binding->rightClick)
        press.Include(Mouse::WentDown(MouseButton::Right), Mouse::IsHeld(MouseButton::Right));
    if (binding->taps != Taps::Never)
        press.Include(state.click.down, state.click.held);
    if (binding->taps == Taps::Always || (binding->taps == Taps::UnlessWalking && !state.stick))
        press.Include(state.tap.down, state.tap.held);
    return press;
}

// Adds up all gamepads without a limit: two sticks at 0.8 give 1.6. Walk shortens its sum, Look
// does not.
Vec2 GamepadSticks(GamepadAxis x, GamepadAxis y) {
    Vec2 sum(0);
    for (const Gamepad& gamepad : Gamepads::All())
        sum += Vec2(gamepad.Axis(x), gamepad.Axis(y));
    return sum;
}

Vec2 Walk() {
    if (!state.stick)
        return Vec2(0);
    // A letter and its arrow together count once, and opposite directions cancel out.
    const auto held = [](Key letter, Key arrow) { return int{Keyboard::IsHeldAt(letter) || Keyboard::IsHeld(arrow)}; };
    const Vec2 keys(held(Key::D, Key::RightArrow) - held(Key::A, Key::LeftArrow),
                    held(Key::W, Key::UpArrow) - held(Key::S, Key::DownArrow));
    const Vec2 sum = state.stick->Deflection() + keys + GamepadSticks(GamepadAxis::LeftX, GamepadAxis::LeftY);
    // Shortens but never lengthens: (1, 1) becomes about (0.71, 0.71), while (0.3, 0) is divided
    // by 1 and stays. The floor of 1 also avoids dividing by zero.
    return sum / std::max(glm::length(sum), 1.0f);
}

Vec2 Look() {
    return (state.pad ? state.pad->Motion() : Vec2(0)) + GamepadSticks(GamepadAxis::RightX, GamepadAxis::RightY);
}

} // namespace

bool ButtonDown(std::string_view name) {
    return Read(name).down;
}

bool ButtonHeld(std::string_view name) {
    return Read(name).held;
}

float Axis(std::string_view name) {
    if (name == "Horizontal")
        return Walk().x;
    if (name == "Vertical")
        return Walk().y;
    if (name == "CameraHorizontal")
        return Look().x;
    return name == "CameraVertical" ? Look().y : 0;
}

Vec2 PointerPosition() {
    return state.pointerPosition;
}

bool PointerDown() {
    return state.click.down || state.tap.down;
}

bool PointerHeld() {
    return state.click.held || state.tap.held;
}

bool PointerWasHeld() {
    return state.pointerWasHeld;
}

bool PointerUp() {
    return state.pointerWasHeld && !PointerHeld();
}

void Update() {
    const std::vector<Finger> contacts = Contacts();
    for (const Finger& contact : contacts)
        if (contact.wentDown)
            Land(contact);
    UpdatePointer();
    UpdateControls(contacts);
    // Comes last because UpdateControls determines the pad. Without a usable one the mouse is let
    // go.
    Mouse::SetCaptured(state.pad && state.pad->WantsMouse());
}

} // namespace engine::Touch
