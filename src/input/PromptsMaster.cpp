#include "input/PromptsMaster.h"

#include "engine/text/Text.h"
#include "framework/Singleton.h"
#include "input/Controls.h"

namespace {

using PlatformKind = PlatformMaster::PlatformKind;

// A glyph's sprite is named for its sheet and its cell on that sheet.

// clang-format off
constexpr int kKeyboardCells[] = {
    86,                                                               // None
    50, 56, 59, 61, 63, 65, 80, 82, 83, 84, 85, 87, 89,               // A to M
    90, 91, 92, 96, 98, 100, 105, 106, 108, 109, 110, 111, 112,       // N to Z
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49,                           // Zero to Nine
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49,                           // Keypad_0 to Keypad_9
    26, 79, 55, 33, 38, 10, 39,                                       // Keypad_Dot to Keypad_Equals
    0, 1, 18, 117, 10, 6, 64,                                         // Space to Esc
    4, 62, 19, 20, 22, 32, 23, 24, 55, 38, 25, 33, 26, 27,            // ExclamationMark to Slash
    60, 27, 122, 39, 121, 97, 28, 29, 57, 30, 31, 107, 34,            // Colon to BackQuote
    15, 54, 51, 53, 52, 2, 13, 16, 5, 3,                              // Delete to PageDown
    66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 118, 119, 120,    // F1 to F15
    17, 11, 8,                                                        // Numlock to ScrollLock
    9, 9, 12, 12, 14, 14, 104, 104, 104, 104,                         // RightShift to RightWindows
    14, 113, 7, 116, 116, 114,                                        // AltGr to Menu
};
// clang-format on
static_assert(std::ssize(kKeyboardCells) == ToInt(KeyboardElement::Count));

constexpr int kMouseCells[] = {0, 3, 1, 5, 4, 2, 2};
static_assert(std::ssize(kMouseCells) == ToInt(MouseElement::Count));

struct PadCells {
    int xbox, ps4, ps5, nintendoSwitch;
};

constexpr PadCells kPadCells[] = {
    {22, 28, 29, 1},  // ButtonDown
    {23, 23, 24, 0},  // ButtonRight
    {27, 33, 34, 17}, // ButtonLeft
    {28, 39, 40, 16}, // ButtonUp
    {29, 54, 55, 24}, // Start
    {30, 52, 53, 23}, // Select
    {31, 66, 67, 22}, // Home
    {4, 50, 51, 18},  // LeftStickButton
    {9, 56, 57, 19},  // RightStickButton
    {10, 46, 47, 7},  // LeftShoulder
    {11, 48, 49, 9},  // RightShoulder
    {3, 8, 9, 8},     // DPadUp
    {7, 14, 15, 12},  // DPadDown
    {8, 16, 17, 13},  // DPadLeft
    {1, 3, 4, 6},     // DPadRight
    {15, 18, 19, 2},  // LeftStickX
    {16, 20, 21, 3},  // LeftStickY
    {18, 42, 43, 4},  // RightStickX
    {20, 44, 45, 5},  // RightStickY
    {17, 58, 59, 14}, // LeftTrigger
    {21, 60, 61, 15}, // RightTrigger
};
static_assert(std::ssize(kPadCells) == ToInt(JoystickElement::Count));

struct Glyph {
    std::string name;
    std::string tag;

    static Glyph Named(const std::string& name) { return {name, fmt::format("<sprite name=\"{}\">", name)}; }
    SpritePtr FindSprite() const { return !name.empty() && Sprite::Exists(name) ? Sprite::Find(name) : nullptr; }
};

/// The glyphs of one device, by element.
class GlyphTable {
public:
    template <class Cells, class Column = std::identity>
    GlyphTable(std::string_view prefix, const Cells& cells, Column column = {}) {
        for (const auto& cell : cells)
            glyphs.push_back(Glyph::Named(fmt::format("{}{}", prefix, std::invoke(column, cell))));
        glyphs.insert(glyphs.end(), 2, Glyph::Named("prompts_sheet_generic_2")); // For Count and Undefined.
    }

    const Glyph& operator[](int element) const {
        return element >= 0 && element < std::ssize(glyphs) ? glyphs[element] : none;
    }

private:
    std::vector<Glyph> glyphs;
    Glyph none;
};

const Glyph& GlyphOf(KeyboardElement element) {
    static const GlyphTable promptSpriteNames_Keyboard("prompts_sheet_keyboard_", kKeyboardCells);
    return promptSpriteNames_Keyboard[ToInt(element)];
}

const Glyph& GlyphOf(MouseElement element) {
    static const GlyphTable promptSpriteNames_Mouse("prompts_sheet_mouse_", kMouseCells);
    return promptSpriteNames_Mouse[ToInt(element)];
}

const Glyph& GlyphOf(JoystickElement element, PlatformKind platform) {
    static const GlyphTable promptSpriteNames_Joystick_Xbox("prompts_sheet_xbox_", kPadCells, &PadCells::xbox);
    static const GlyphTable promptSpriteNames_Joystick_PS4("prompts_sheet_playstation_", kPadCells, &PadCells::ps4);
    static const GlyphTable promptSpriteNames_Joystick_PS5("prompts_sheet_playstation_", kPadCells, &PadCells::ps5);
    static const GlyphTable promptSpriteNames_Joystick_NintendoSwitch("prompts_sheet_nintendo_switch_", kPadCells,
                                                                      &PadCells::nintendoSwitch);
    switch (platform) {
    case PlatformKind::PS4: return promptSpriteNames_Joystick_PS4[ToInt(element)];
    case PlatformKind::PS5: return promptSpriteNames_Joystick_PS5[ToInt(element)];
    case PlatformKind::NintendoSwitch: return promptSpriteNames_Joystick_NintendoSwitch[ToInt(element)];
    default: return promptSpriteNames_Joystick_Xbox[ToInt(element)];
    }
}

} // namespace

const std::string& PromptsMaster::GetSpriteName_Keyboard(KeyboardElement element) {
    return GlyphOf(element).name;
}

const std::string& PromptsMaster::GetSpriteName_Mouse(MouseElement element) {
    return GlyphOf(element).name;
}

const std::string& PromptsMaster::GetSpriteName_Joystick(JoystickElement element) {
    return GetSpriteName_Joystick(element, PlatformMaster::PlatformKindGet());
}

const std::string& PromptsMaster::GetSpriteName_Joystick(JoystickElement element, PlatformKind platform) {
    return GlyphOf(element, platform).name;
}

SpritePtr PromptsMaster::GetSprite_Keyboard(KeyboardElement element) {
    return GlyphOf(element).FindSprite();
}

SpritePtr PromptsMaster::GetSprite_Mouse(MouseElement element) {
    return GlyphOf(element).FindSprite();
}

SpritePtr PromptsMaster::GetSprite_Joystick(JoystickElement element) {
    return GetSprite_Joystick(element, PlatformMaster::PlatformKindGet());
}

SpritePtr PromptsMaster::GetSprite_Joystick(JoystickElement element, PlatformKind platform) {
    return GlyphOf(element, platform).FindSprite();
}

const std::string& PromptsMaster::GetSpriteString_Keyboard(KeyboardElement element) {
    return GlyphOf(element).tag;
}

const std::string& PromptsMaster::GetSpriteString_Mouse(MouseElement element) {
    return GlyphOf(element).tag;
}

const std::string& PromptsMaster::GetSpriteString_Joystick(JoystickElement element) {
    return GetSpriteString_Joystick(element, PlatformMaster::PlatformKindGet());
}

const std::string& PromptsMaster::GetSpriteString_Joystick(JoystickElement element, PlatformKind platform) {
    return GlyphOf(element, platform).tag;
}

void PromptsMaster::DebugEnableSet(bool value, bool /*forceSet*/) {
    if (std::exchange(debugEnabled, value) != value)
        _debugActionStatesText->gameObject->SetActive(value);
}

void PromptsMaster::Awake() {
    ClaimInstance(instance, this);
}

void PromptsMaster::Update() {
    if (!debugEnabled)
        return;
    std::string lines = "Action States:\n";
    for (int value = 0; value <= ToInt(InputAction::_UNDEFINED); ++value) {
        const auto action = static_cast<InputAction>(value);
        lines += fmt::format("{}: {:d}\n", action, Controls::ActionButton_HoldGet(0, action, true));
    }
    _debugActionStatesText->text = lines;
}
