#pragma once

/// What a reel can show; `durizo` is the clover. Saves hold the member names.
enum class SymbolKind { undefined = -1, lemon, cherry, durizo, bell, diamond, coins, seven, six, nine, count };

/// A mark on one symbol of the reels.
enum class SymbolModifier { none, golden, chain, durizoTicket };
