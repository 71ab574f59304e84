#pragma once

/// How a charm stands in the terminal's collection.
enum class TerminalPowerupState { undefined, owned, offered, locked, outOfStock, justUnlocked };
