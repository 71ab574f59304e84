/*
 * Turns an element into a text key and looks that up in the translations. Keyboard keys build
 * theirs from the enum's own name, while mouse and pad elements index tables that must follow the
 * order of their enums. Pad names also depend on the platform the game runs on, not on the pad in
 * use. Elements out of range get a fixed, untranslated text before any table is touched.
 */
#include "engine/core/StringUtil.h"
#include "framework/PlatformMaster.h"
#include "framework/Translation.h"
#include "input/Controls.h"

#include <cctype>

namespace Brivo {
namespace {

using PlatformKind = PlatformMaster::PlatformKind;

// Returned as it is, without a translation lookup.
constexpr const char* kUnknown = "Unknown";

/// The ends of an element's text keys, for each family of pads.
struct PadKeys {
    // A row stands for a position on the pad, not for a letter: the button at the bottom is A in
    // the first column and B in the last.
    std::string_view xbox, playstation, nintendo;
};

/// In the order of JoystickElement.
constexpr PadKeys kPadKeys[] = {
    {"XBOX_A", "PS_CROSS", "NINTENDO_B"},
    {"XBOX_B", "PS_CIRCLE", "NINTENDO_A"},
    {"XBOX_X", "PS_SQUARE", "NINTENDO_Y"},
    {"XBOX_Y", "PS_TRIANGLE", "NINTENDO_X"},
    {"XBOX_START", "PS_OPTIONS", "NINTENDO_PLUS"},
    {"XBOX_SELECT", "PS_SHARE", "NINTENDO_MINUS"},
    {"XBOX_HOME", "PS_PS", "NINTENDO_HOME"},
    {"XBOX_LEFT_STICK_BUTTON", "PS_LEFT_STICK_BUTTON", "NINTENDO_LEFT_STICK_BUTTON"},
    {"XBOX_RIGHT_STICK_BUTTON", "PS_RIGHT_STICK_BUTTON", "NINTENDO_RIGHT_STICK_BUTTON"},
    {"XBOX_LEFT_SHOULDER", "PS_L1", "NINTENDO_L"},
    {"XBOX_RIGHT_SHOULDER", "PS_R1", "NINTENDO_R"},
    {"XBOX_UP", "PS_UP", "NINTENDO_UP"},
    {"XBOX_DOWN", "PS_DOWN", "NINTENDO_DOWN"},
    {"XBOX_LEFT", "PS_LEFT", "NINTENDO_LEFT"},
    {"XBOX_RIGHT", "PS_RIGHT", "NINTENDO_RIGHT"},
    {"XBOX_LEFT_STICK_X", "PS_LEFT_STICK_X", "NINTENDO_LEFT_STICK_X"},
    {"XBOX_LEFT_STICK_Y", "PS_LEFT_STICK_Y", "NINTENDO_LEFT_STICK_Y"},
    {"XBOX_RIGHT_STICK_X", "PS_RIGHT_STICK_X", "NINTENDO_RIGHT_STICK_X"},
    {"XBOX_RIGHT_STICK_Y", "PS_RIGHT_STICK_Y", "NINTENDO_RIGHT_STICK_Y"},
    {"XBOX_LEFT_TRIGGER", "PS_L2", "NINTENDO_ZL"},
    {"XBOX_RIGHT_TRIGGER", "PS_R2", "NINTENDO_ZR"},
};
// Checks the number of rows only. A new element needs its row at the same position as in the enum,
// or the names after it shift.
static_assert(std::ssize(kPadKeys) == ToInt(JoystickElement::Count));

/// In the order of MouseElement.
constexpr const char* kMouseKeys[] = {
    "MOUSE_ELEMENT_NAME_BUTTON_LEFT",
    "MOUSE_ELEMENT_NAME_BUTTON_RIGHT",
    "MOUSE_ELEMENT_NAME_BUTTON_MIDDLE",
    "MOUSE_ELEMENT_NAME_AXIS_WHEEL_VERTICAL",
    "MOUSE_ELEMENT_NAME_AXIS_WHEEL_HORIZONTAL",
    "MOUSE_ELEMENT_NAME_AXIS_X",
    "MOUSE_ELEMENT_NAME_AXIS_Y",
};
static_assert(std::ssize(kMouseKeys) == ToInt(MouseElement::Count));

/// The column of the table for a platform's pads; null for a platform without any.
std::string_view PadKeys::*FamilyOf(PlatformKind platform) {
    // Computers, browsers and phones share the Xbox names.
    switch (platform) {
    case PlatformKind::PC:
    case PlatformKind::Linux:
    case PlatformKind::Mac:
    case PlatformKind::WebGL:
    case PlatformKind::Android:
    case PlatformKind::iOS:
    case PlatformKind::XboxOne:
    case PlatformKind::XboxSeries: return &PadKeys::xbox;
    case PlatformKind::PS4:
    case PlatformKind::PS5: return &PadKeys::playstation;
    case PlatformKind::NintendoSwitch: return &PadKeys::nintendo;
    default: return nullptr;
    }
}

/// "PAGE_UP" for PageUp, but "CAPSLOCK" for CapsLock.
std::string KeyEnding(Key key) {
    // These names have a capital inside but their text keys have no underscore there; AltGr would
    // otherwise become "ALT_GR".
    const bool isOneWord = key == Key::CapsLock || key == Key::ScrollLock || key == Key::AltGr || key == Key::SysReq;
    std::string words;
    for (const char letter : EnumName(key)) {
        // Puts an underscore before a capital, except at the start or after an existing
        // underscore. For PageUp, the P finds an empty string and adds none, and the U finds
        // "Page" and makes it "Page_".
        if (!isOneWord && std::isupper(letter) && !words.empty() && words.back() != '_')
            words += '_';
        words += letter;
    }
    // Upper case comes last, because the loop finds the words by their capitals.
    return ToUpper(words);
}

// The selection and back buttons both ask this, so they swap together and never land on the same
// button.
bool ConfirmsOnTheRight() {
    return PlatformMaster::PlatformKindGet() == PlatformKind::NintendoSwitch;
}

} // namespace

std::string Controls::KeyboardElementName(KeyboardElement element) {
    // Both ends are excluded, since None and Count are no keys with a name.
    if (element <= KeyboardElement::None || element >= KeyboardElement::Count)
        return kUnknown;
    return Translation::Get("KEYBOARD_ELEMENT_NAME_" + KeyEnding(element));
}

std::string Controls::MouseElementName(MouseElement element) {
    if (!MouseElement_IsButton(element) && !MouseElement_IsAxis(element))
        return kUnknown;
    return Translation::Get(kMouseKeys[ToInt(element)]);
}

std::string Controls::JoystickElementName(JoystickElement element) {
    const auto family = FamilyOf(PlatformMaster::PlatformKindGet());
    // Comes before the element is checked, so on a platform without pads even an invalid element
    // gets this text.
    if (!family)
        return "undef joy name";
    // Keeps the index below inside the table.
    if (!JoystickElement_IsButton(element) && !JoystickElement_IsAxis(element))
        return kUnknown;
    // The member pointer picks the column: ButtonDown on PS5 gives
    // "JOYSTICK_ELEMENT_NAME_PS_CROSS".
    return Translation::Get(fmt::format("JOYSTICK_ELEMENT_NAME_{}", kPadKeys[ToInt(element)].*family));
}

// On the Switch the right button is the one labelled A, as the table's second row shows.
JoystickElement Controls::JoystickSelectionButton_GetByPlatform() {
    return ConfirmsOnTheRight() ? JoystickElement::ButtonRight : JoystickElement::ButtonDown;
}

JoystickElement Controls::JoystickBackButton_GetByPlatform() {
    return ConfirmsOnTheRight() ? JoystickElement::ButtonDown : JoystickElement::ButtonRight;
}

} // namespace Brivo
