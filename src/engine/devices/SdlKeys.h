#pragma once

#include "engine/devices/Key.h"

namespace engine {

/// The key that a US keyboard has at an SDL scancode, or None.
Key KeyFromScancode(int scancode);

/// The key that bears an SDL keycode's symbol. Where that is no symbol of ours, as on a Cyrillic layout or among the
/// keys that print nothing, it is the key at the scancode.
Key KeyFromKeycode(int keycode, int scancode);

} // namespace engine
