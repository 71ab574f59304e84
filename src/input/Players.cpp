/*
 * Keeps the players in step with the seats, works out which device each one touched last, and lets
 * them join and leave. PlayersInit builds the list and picks a starting kind; PlayersUpdate then
 * follows the devices and raises events on a change. A player's index is its place in the list,
 * which follows the order of the seats. Whether someone plays is held twice, as a flag and as
 * membership of playersPlaying, and SplitScreenUpdate brings the two together, going by the flag.
 */
#include "debug/ConsolePrompt.h"
#include "engine/devices/Devices.h"
#include "framework/PlatformMaster.h"
#include "input/Controls.h"

namespace Brivo {
namespace {

// Movement up to this size is ignored, so a slight nudge of the mouse does not switch the prompts.
constexpr float MOUSE_INPUT_CHANGE_DEADZONE = 0.1f;
constexpr bool MOUSE_MOVEMENT_SWITCHES_LAST_INPUT_DEFAULT = true;

bool Holds(const std::vector<PlayerExt*>& list, const PlayerExt* player) {
    return std::ranges::find(list, player) != list.end();
}

bool AnySeatExists() {
    if (Controls::seats.empty())
        Log::Warning("Controls: No players found!");
    return !Controls::seats.empty();
}

bool MouseWasUsed(PlayerExt* player, int playerIndex) {
    if (Mouse::AnyWentDown() || Controls::MouseButton_PressedGet(player, MouseElement::LeftButton) ||
        Mouse::Wheel() != Vec2(0))
        return true;
    const auto moved = [player](MouseElement axis) {
        return std::abs(Controls::MouseAxis_ValueGet(player, axis)) > MOUSE_INPUT_CHANGE_DEADZONE;
    };
    // The setting only governs movement; clicks and the wheel have already counted above.
    return (moved(MouseElement::axisX) || moved(MouseElement::axisY)) &&
           Controls::MouseMovementSwitchesLastInputGet(playerIndex);
}

/// Of several devices touched in one frame, the later one here wins.
void DetectLastUsedDevice(PlayerExt& player, int playerIndex) {
    const Seat& seat = *player.rePlayer;
    if (seat.hasKeyboard && Keyboard::AnyWentDown())
        player.lastInputKindUsed = InputKind::Keyboard;
    if (seat.hasMouse && MouseWasUsed(&player, playerIndex))
        player.lastInputKindUsed = InputKind::Mouse;

    const std::span<const Gamepad> pads = seat.Joysticks();
    for (int index = 0; index < std::ssize(pads); ++index) {
        // When nothing is touched the last kind simply stays. With pads 0 and 2 both touched, pad
        // 2 is recorded.
        if (pads[index].buttons.AnyWentDown() || pads[index].axes != Gamepad::Axes{}) {
            player.lastUsedJoystickIndex = index;
            player.lastJoystickUsed = pads[index].id;
            player.lastInputKindUsed = InputKind::Joystick;
        }
    }
}

} // namespace

std::span<const Gamepad> Seat::Joysticks() const {
    return hasGamepads ? Gamepads::All() : std::span<const Gamepad>();
}

const Gamepad* PlayerExt::lastUsedJoystickTemplate() const {
    return lastJoystickUsed ? Gamepads::Find(*lastJoystickUsed) : nullptr;
}

PlayerArg::PlayerArg(int index) : player(Controls::GetPlayerByIndex(index)) {}

PlayerExt* Controls::GetPlayerByIndex(int index) {
    if (index < 0)
        Log::Error("Controls: Player index is < 0!");
    else if (index >= GetPlayersCount())
        Log::Error("Controls: Player index is >= players count!");
    else
        return playersExtList[index];
    return nullptr;
}

// Null is searched for like any other pointer, and ends in -1 with its own message.
int Controls::GetPlayerIndex(const PlayerExt* player) {
    const auto found = std::ranges::find(playersExtList, player);
    if (found != playersExtList.end())
        return static_cast<int>(found - playersExtList.begin());
    Log::Error(player ? "Controls: Player is not in the list!" : "Controls: Player is null!");
    return -1;
}

bool Controls::PlayerIsUsingKeyboard(PlayerArg player) {
    return player && player->rePlayer->hasKeyboard && player->lastInputKindUsed == InputKind::Keyboard;
}

bool Controls::PlayerIsUsingMouse(PlayerArg player) {
    return player && player->rePlayer->hasMouse && player->lastInputKindUsed == InputKind::Mouse;
}

bool Controls::PlayerIsUsingJoystick(PlayerArg player) {
    // The last kind stays at Joystick after the pad is unplugged, so the pad itself must still be
    // found.
    return player && !player->rePlayer->Joysticks().empty() && player->lastInputKindUsed == InputKind::Joystick &&
           player->lastUsedJoystickTemplate();
}

bool Controls::MouseMovementSwitchesLastInputGet(int playerIndex) {
    // A list of the wrong length is replaced as a whole by the default, which also makes the index
    // test below enough to keep the access in range.
    if (std::ssize(mouseMovementSwitchesLastInput) != MAX_PLAYERS_SUPPORTED)
        mouseMovementSwitchesLastInput.assign(MAX_PLAYERS_SUPPORTED, MOUSE_MOVEMENT_SWITCHES_LAST_INPUT_DEFAULT);
    return playerIndex >= 0 && playerIndex < MAX_PLAYERS_SUPPORTED && mouseMovementSwitchesLastInput[playerIndex];
}

bool Controls::PlayerJoinTry(PlayerArg player) {
    if (!playersCanJoin) {
        Log::Error("Controls: Players can't join session!");
        return false;
    }
    if (player && player->isPlaying) {
        Log::Error("Controls: Player is already playing!");
        return false;
    }
    // Null gets this far and is refused here. The membership test prevents a double entry: a
    // player whose flag was cleared elsewhere stays listed until SplitScreenUpdate runs.
    if (!player || PlayingPlayersCount() >= maxPlayingPlayers || Holds(playersPlaying, player))
        return false;
    player->isPlaying = true;
    playersPlaying.push_back(player);
    return true;
}

bool Controls::PlayerLeaveTry(PlayerArg player) {
    // Player 1 can't leave.
    if (!PlayerIsPlaying(player) || player == p1)
        return false;
    player->isPlaying = false;
    std::erase(playersPlaying, player);
    return true;
}

bool Controls::PlayerIsPlaying(PlayerArg player) {
    return player && player->isPlaying && Holds(playersPlaying, player);
}

void Controls::PlayersInit() const {
    _PlayersListUpdate();
    for (PlayerExt* player : playersExtList) {
        if (PlatformMaster::PlatformIsMobile()) {
            // On mobile the kind is left as it was, and the error is logged for each player.
            constexpr const char* message = "Controls: Mobile platform has not initial input defined!";
            Log::Error(message);
            ConsolePrompt::LogError(message, "");
        } else if (PlatformMaster::PlatformIsComputer() && player->rePlayer->Joysticks().empty()) {
            player->lastInputKindUsed = PLAYER_DESKTOP_PREFERRED_INPUT;
        } else {
            // Reached on a computer with a pad connected and on platforms that are neither mobile
            // nor computer. The old kind is not set here, so the first PlayersUpdate sees a change
            // and raises the events.
            player->lastInputKindUsed = InputKind::Joystick;
        }
    }
}

void Controls::_PlayersListUpdate() {
    if (!AnySeatExists())
        return;
    playersExtList.clear();
    for (const std::shared_ptr<Seat>& seat : seats) {
        // A player is recognized by its seat and keeps its state when the list is rebuilt. The
        // lists hold pointers into the pool, so the pool must not move its elements as it grows.
        const auto known = std::ranges::find(playersPool, seat, &PlayerExt::rePlayer);
        playersExtList.push_back(known != playersPool.end() ? &*known : &playersPool.emplace_back(PlayerExt{seat}));
    }
    // Player 1 is chosen once, from the first seat, and kept through later rebuilds.
    if (!p1 && !playersExtList.empty())
        p1 = playersExtList.front();
    if (p1)
        p1->isPlaying = true;
    else
        Log::Error("Controls: Player 1 is null!");
}

void Controls::PlayersUpdate() {
    if (!AnySeatExists())
        return;
    if (seats.size() != playersExtList.size()) {
        // Done before the loop, so that the indexes below fit the present seats.
        _PlayersListUpdate();
        Log::Warning("Controls: Players count changed! list was updated!");
    }

    bool changed = false;
    for (int index = 0; index < GetPlayersCount(); ++index) {
        PlayerExt& player = *playersExtList[index];
        DetectLastUsedDevice(player, index);
        // The exchange stores the current kind and returns the one before it. The `|=` still
        // evaluates it after a change was found, so no player's old kind is left behind.
        changed |= std::exchange(player.lastInputKindUsedOld, player.lastInputKindUsed) != player.lastInputKindUsed;
    }
    // Raised once after the loop, so listeners find every player already up to date.
    if (changed) {
        onLastInputKindChangedAny.Raise(nullptr);
        onPromptsUpdateRequest.Raise(nullptr);
    }
}

void Controls::SplitScreenUpdate() {
    // Must come before the removal below, which would otherwise drop player 1 for its cleared
    // flag.
    if (p1 && !p1->isPlaying) {
        p1->isPlaying = true;
        if (!Holds(playersPlaying, p1))
            playersPlaying.push_back(p1);
    }
    std::erase_if(playersPlaying,
                  [](const PlayerExt* player) { return !player->isPlaying || !Holds(playersExtList, player); });
    // Players flagged elsewhere, such as player 1 in _PlayersListUpdate, enter the list here,
    // behind those already in it.
    for (PlayerExt* player : playersExtList) {
        if (player->isPlaying && !Holds(playersPlaying, player))
            playersPlaying.push_back(player);
    }
}

} // namespace Brivo
