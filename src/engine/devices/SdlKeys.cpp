/*
 * Translates SDL's key numbers into Key, by the key's place or by its symbol. KeyFromScancode
 * searches a table of runs for the place. KeyFromKeycode works out ASCII letters, digits and
 * punctuation from the symbol and falls back to the place for whatever is left.
 */
#include "engine/devices/SdlKeys.h"

#include <SDL_keycode.h>

#include <string_view>

namespace engine {
namespace {

/// Scancodes and keys that count up together.
struct KeyRun {
    SDL_Scancode firstScancode;
    Key firstKey;
    // Within a run both enums must count up without a gap, because only the first pair is stored.
    int length = 1;
};

// Zero stands apart from One to Nine because SDL puts 0 after 9, while Key puts it first; the
// keypad digits differ in the same way. F13 starts a new run because its scancode does not follow
// that of F12.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Zero},
    {SDL_SCANCODE_1, Key::One, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad_0},
    {SDL_SCANCODE_KP_1, Key::Keypad_1, 9},
    {SDL_SCANCODE_KP_PERIOD, Key::Keypad_Dot},
    {SDL_SCANCODE_KP_DIVIDE, Key::Keypad_Slash},
    {SDL_SCANCODE_KP_MULTIPLY, Key::Keypad_Asterisk},
    {SDL_SCANCODE_KP_MINUS, Key::Keypad_Minus},
    {SDL_SCANCODE_KP_PLUS, Key::Keypad_Plus},
    {SDL_SCANCODE_KP_ENTER, Key::Keypad_Enter},
    {SDL_SCANCODE_KP_EQUALS, Key::Keypad_Equals},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_CLEAR, Key::Clear},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_ESCAPE, Key::Esc},
    {SDL_SCANCODE_AC_BACK, Key::Esc}, // Android's back key
    {SDL_SCANCODE_APOSTROPHE, Key::SingleQuote},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_PERIOD, Key::Dot},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::OpenBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::CloseBracket},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_F13, Key::F13, 3},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::Numlock},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_LGUI, Key::LeftWindows},
    {SDL_SCANCODE_RGUI, Key::RightWindows},
    {SDL_SCANCODE_MODE, Key::AltGr},
    {SDL_SCANCODE_HELP, Key::Help},
    {SDL_SCANCODE_PRINTSCREEN, Key::Print},
    {SDL_SCANCODE_SYSREQ, Key::SysReq},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
};

/// The symbols of the keys from ExclamationMark to BackQuote, in their order.
constexpr std::string_view kPunctuation = R"(!"#$&'()*+,-./:;<=>?@[\]^_`)";

constexpr Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// This catches a symbol added or lost on one side only. It does not see two symbols swapped, so
// the order needs care.
static_assert(Offset(Key::ExclamationMark, kPunctuation.size() - 1) == Key::BackQuote);

} // namespace

Key KeyFromScancode(int scancode) {
    for (const KeyRun& run : kKeyRuns) {
        // The scancode of the 3 key lies 2 steps into the run that starts at One, which gives
        // Key::Three. A negative step means the run starts later.
        const int step = scancode - run.firstScancode;
        if (step >= 0 && step < run.length)
            return Offset(run.firstKey, step);
    }
    return Key::None;
}

Key KeyFromKeycode(int keycode, int scancode) {
    // SDL names letter keys by their lower-case character, so 'c' is 2 steps from A and gives
    // Key::C.
    if (keycode >= 'a' && keycode <= 'z')
        return Offset(Key::A, keycode - 'a');
    if (keycode >= '0' && keycode <= '9')
        return Offset(Key::Zero, keycode - '0');
    // The range is checked before the cast, since SDL's codes for other keys do not fit a char and
    // could be cut down to a symbol by chance. Characters without a Key of their own, such as '%',
    // are not found and fall through.
    if (keycode > ' ' && keycode <= '~') {
        if (const auto index = kPunctuation.find(static_cast<char>(keycode)); index != std::string_view::npos)
            return Offset(Key::ExclamationMark, static_cast<int>(index));
    }
    // Arrows, function keys and the keypad end up here, as do letters outside ASCII. A keycode for
    // é with the scancode of the 2 key gives Key::Two, so such a key can still be bound.
    return KeyFromScancode(scancode);
}

} // namespace engine
