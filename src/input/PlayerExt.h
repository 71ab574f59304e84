#pragma once

#include "input/InputAction.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {
struct Gamepad;
}

namespace Brivo {

/// The devices assigned to one player.
struct Seat {
    bool hasKeyboard = true;
    bool hasMouse = true;
    bool hasGamepads = true; ///< Every connected one.

    std::span<const engine::Gamepad> Joysticks() const;
};

/// One input player. Players last as long as the program, so a plain pointer to one is safe to keep.
struct PlayerExt {
    std::shared_ptr<Seat> rePlayer;
    bool isPlaying = false;
    InputKind lastInputKindUsed = InputKind::Noone;
    InputKind lastInputKindUsedOld = InputKind::Noone;
    int lastUsedJoystickIndex = -1;
    std::optional<int> lastJoystickUsed{}; ///< Its id, which unlike its index survives another pad being unplugged.

    /// The state of the gamepad touched last; null before one was, and once it is unplugged.
    const engine::Gamepad* lastUsedJoystickTemplate() const;
};

/// An argument that names a player, by index or by pointer. An index that names nobody logs an error and reads as null.
class PlayerArg {
public:
    PlayerArg(int index);
    PlayerArg(PlayerExt* player) : player(player) {}

    operator PlayerExt*() const { return player; }
    PlayerExt* operator->() const { return player; }

private:
    PlayerExt* player;
};

} // namespace Brivo
