/*
 * Numbers the keys that events carry and that button sets use as bit indices. Other code reaches a
 * key by counting from the first of its run, so the order within letters, digits, punctuation and
 * function keys matters too.
 */
#pragma once

namespace engine {

// clang-format off
/// A key, named for its symbol. The numbers are stored in saved bindings: only ever append.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
    Keypad_0, Keypad_1, Keypad_2, Keypad_3, Keypad_4, Keypad_5, Keypad_6, Keypad_7, Keypad_8, Keypad_9,
    Keypad_Dot, Keypad_Slash, Keypad_Asterisk, Keypad_Minus, Keypad_Plus, Keypad_Enter, Keypad_Equals,
    Space, Backspace, Tab, Clear, Return, Pause, Esc,
    // From here to BackQuote the order is that of the punctuation string in SdlKeys.cpp.
    ExclamationMark, DoubleQuote, Hash, Dollar, Ampersand, SingleQuote, OpenParenthesis, CloseParenthesis,
    Asterisk, Plus, Comma, Minus, Dot, Slash, Colon, Semicolon, LessThan, Equals, GreaterThan, QuestionMark, At,
    OpenBracket, Backslash, CloseBracket, Caret, Underscore, BackQuote,
    Delete, UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Numlock, CapsLock, ScrollLock,
    RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    RightCommand, LeftCommand, LeftWindows, RightWindows,
    AltGr, Help, Print, SysReq, Break, Menu,
    // Count sizes the button sets. Undefined lies beyond it, so a ButtonSet ignores it.
    Count, Undefined
};
// clang-format on

} // namespace engine
